#pragma once
// The room's notes in the Properties panel: three foldable sections,
// "Heat vents", "Appliances" and "Plumbing fixtures", then the subfloor
// part its caller hands in (drawn last, feeding the same two lists).
//
// The panel changes nothing: it gives back this frame's edits, the typed
// ones first (a text is committed in the frame its field loses focus,
// often the frame of a click on another row's button, and must land
// before that click moves rows), each paired with the room's id. It shows
// the details as they were when the frame began.
//
// Each section's fold flag is kept per room and title for the run; with
// none stored a section is open exactly when the room is laid with hard
// surface.
//
// Interface thread only, inside the Properties panel; noted_count_text is
// pure.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/props/rows/note_rows.hpp"

namespace plyfold::app::props {
inline namespace sections {

// "none" for 0, else the count.
std::string noted_count_text(std::uint32_t count);

// The summaries of the three headers.
std::string vents_summary(const job::RoomDetails& details);
std::string appliances_summary(const job::RoomDetails& details);
std::string fixtures_summary(const job::RoomDetails& details);

// The header "<title>: <summary>", then the count text (", 2 problems")
// in warn-ink when there is one; whether the section is open.
bool room_notes_fold(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area,
                     std::string_view room, std::string_view title, std::string_view summary,
                     bool default_open, std::optional<std::string_view> count = std::nullopt);

// A gap, then a plain button; whether it was clicked.
bool add_row_button(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id, std::string_view label,
                    std::string_view accessible, std::string_view hover);

// The rows of an other-items list ("appliance" or "fixture"); whether an
// item was removed.
bool noted_items_rows(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                      bool fixtures, const std::vector<job::Named>& items, NoteEdits& typed,
                      NoteEdits& buttons);

// The part drawn after the three sections: the room's id, its details, the
// flag the panel was given, the typed-edit list and the button list.
using SubfloorPart =
    std::function<void(ui::FrameContext&, std::string_view room, const job::RoomDetails&, bool flag,
                       NoteEdits& typed, NoteEdits& buttons)>;

using RoomEdits = std::vector<std::pair<std::string, job::RoomNoteEdit>>;

RoomEdits room_notes_panel(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area,
                           std::string_view room, const job::RoomDetails& details,
                           bool hard_surface, bool subfloor_flag, const SubfloorPart& subfloor);

}  // namespace sections
}  // namespace plyfold::app::props
