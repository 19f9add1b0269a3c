#pragma once
// The rows of a room's notes in the Properties panel: a row per vent group,
// per listed appliance or plumbing fixture, per other item the user named
// and per built-in, and what they are made of (the count stepper, the
// "Remove" link, a fixed kind's name, the typed size or name field).
//
// Every row is a strip 28 high as wide as the panel, laid out from the
// right: the Remove link (or its empty room), the stepper, then the name
// or the typed field in the rest. The rows never change the job: they
// report a new count or a Remove click, and a committed typed text adds
// its RoomNoteEdit to the caller's typed-edit list. Typing states live in
// the per-id memory under room_noted_field_id, one per room, list and row.
//
// Interface thread only, inside a window.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "job/checks/note_edits.hpp"
#include "job/details.hpp"

namespace plyfold::app::props {
inline namespace rows {

// The look every note row draws with.
struct NoteLook {
  const ui::UiLook& look;
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
};

using NoteEdits = std::vector<job::RoomNoteEdit>;

// What the user did to a row this frame.
struct RowReport {
  std::optional<std::uint32_t> count;  // the stepper's new count
  bool removed = false;
};

inline constexpr std::uint32_t stepper_most = 99;

// The typed field of one row: "room-noted", the room's id, the key
// ("vent-size", "built-in-name", "appliance-other", "fixture-other") and
// the row's index.
ui::UiId room_noted_field_id(std::string_view room, std::string_view key, std::size_t index);

// "−" and "+" around the count, 90 × 28: nothing, or the new count on the
// frame one was clicked. "−" works only above `minimum`, "+" below 99.
std::optional<std::uint32_t> count_stepper(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id,
                                           std::string_view name, std::uint32_t count,
                                           std::uint32_t minimum);

// The muted word "Remove", ink and underlined under the pointer. With no
// accessible name it takes the same room, draws nothing and is never
// clicked, so that the steppers of every row line up. `at` is its box's
// top-left; the box is row_remove_link_width wide and 28 high.
float row_remove_link_width(const NoteLook& nl);
bool row_remove_link(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id,
                     std::optional<std::string_view> name, std::string_view hover);

// A wrapping note in the small type style and the colour given.
void small_note(ui::FrameContext& ctx, const NoteLook& nl, ui::Color color, std::string_view text);
// A one-line label in the strong type style and ink.
void strong_label(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id, std::string_view text);

// A fixed kind's name, muted, left-aligned in the width (at least 40).
void kind_name_label(ui::FrameContext& ctx, const NoteLook& nl, std::string_view text, float width);

// "Oven (range)", "Refrigerator", "Washer", "Dryer" and "Toilet",
// "Pedestal sink", "Laundry tub", "Floor drain", by kind number.
std::string_view appliance_kind_name(std::uint8_t kind);
std::string_view fixture_kind_name(std::uint8_t kind);

// A listed appliance or fixture: no Remove, the stepper from 0 (0: not
// noted), the kind's name. The stepper's answer.
std::optional<std::uint32_t> appliance_kind_row(ui::FrameContext& ctx, const NoteLook& nl,
                                                std::string_view room, std::uint8_t kind,
                                                std::uint32_t count);
std::optional<std::uint32_t> fixture_kind_row(ui::FrameContext& ctx, const NoteLook& nl,
                                              std::string_view room, std::uint8_t kind,
                                              std::uint32_t count);

struct VentRowNames {
  std::string stepper;  // "Vents, row 2"
  std::string remove;   // "Remove vents, row 2"
  std::string field;    // "Vent size, row 2"
};

// A vent group: a size that reads adds SetVentSize; one that does not
// keeps its text and offers its sentence to `error_line`, which keeps the
// first one offered.
RowReport vent_row(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                   std::size_t index, const job::Vent& vent, const VentRowNames& names,
                   NoteEdits& typed, std::optional<std::string>& error_line);

// A built-in: Remove ("Take this built-in off"), the stepper named
// `row_name`, then the kind's name, or for an other built-in its typed
// name, which adds SetBuiltInWhat.
RowReport built_in_row(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                       std::size_t index, const job::BuiltIn& built_in, std::string_view row_name,
                       std::string_view remove_name, NoteEdits& typed);

// An other appliance (fixtures clear) or fixture: its typed name adds
// SetOtherName. The Remove link reads "Remove " and the row's name.
RowReport other_item_row(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                         bool fixtures, std::size_t index, const job::Named& item,
                         std::string_view row_name, NoteEdits& typed);
// The id of the name field of the other item row `index`.
ui::UiId other_item_field_id(std::string_view room, bool fixtures, std::size_t index);

// A noted field that a button has just put on the panel (a row added, an
// Other picked) gives itself the keyboard the next time it draws, so the
// name typed next goes into it: the button asks with focus_noted_field;
// the field's drawing calls noted_field_takes_focus just before the field
// and, when it gives true (once), puts the keyboard there.
void focus_noted_field(ui::FrameContext& ctx, ui::UiId field);
bool noted_field_takes_focus(ui::FrameContext& ctx, ui::UiId field);

}  // namespace rows
}  // namespace plyfold::app::props
