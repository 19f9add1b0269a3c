/*
 * Draws the value rows of the stairs and door sections, and the typing card that replaces a row
 * while its value is being typed. The typed text comes in from the caller and is only shown here
 * as a label with a cursor mark; no key is read. Clicks go out through the caller's slot as
 * requests to open or close a field, and the row changes its look once the caller passes a
 * matching open value. The hint and command button helpers at the top are shared with other rows
 * of the panel.
 */
#include "app/props/rows/typing_rows.hpp"

#include <imgui.h>

#include "app/props/rows/item_texts.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/cards.hpp"

namespace plyfold::app::props {
inline namespace rows {
namespace {

// Put after the typed text to stand for the caret, since the line is a plain label and not an edit
// box.
constexpr std::string_view cursor_mark = "\u258f";
constexpr std::string_view cancel_help = "Close the field and keep the old value";
// Starts with a space because it is joined straight to the room's name: "Kitchen" gives "Kitchen
// is locked: pick the room and press L to unlock it."
constexpr std::string_view lock_tail = " is locked: pick the room and press L to unlock it.";
// Shared by the riser card and the stairs fields with code 3 and up.
constexpr std::string_view inches_hint = "Type inches (10, 7 1/2) or a length, Enter. Esc cancels.";

void typed_line(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                const ui::ThemeColors& colors, ui::UiId id, std::string_view line) {
  item_label(ctx, look, theme, colors.ink, ui::StyleName::mark, id, line);
}

// "Cancel" under an open field: true when it was clicked.
bool cancel_button(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                   ui::UiId id) {
  // Only reports the click. The Esc named in the help is not handled here, and each caller puts
  // its own close request in its slot.
  const ui::Response cancel = ui::text_button(ctx, look, id, "Cancel");
  ui::with_hover_help_and_key(ctx, cancel, cancel_help, "Esc",
                              ui::style_font(look, theme, ui::StyleName::small));
  return cancel.clicked;
}

}  // namespace

ui::Response panel_hint(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        ui::UiId id, std::string_view text, ui::Color colour) {
  return ui::wrapped_text(ctx, look, theme, ui::StyleName::small, colour, text, id);
}

ui::Response muted_hint(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, ui::UiId id, std::string_view text) {
  return panel_hint(ctx, look, theme, id, text, colors.muted);
}

// The slot is left alone without a click, so a row of buttons can share it. The second value is
// fixed at 0; a command that needs an index has to fill the slot itself.
ui::Response command_button(ui::FrameContext& ctx, const ui::UiLook& look, ui::UiId id,
                            std::string_view label, std::uint8_t code,
                            std::optional<PickedRoomAction>& slot, bool enabled) {
  const ui::Response r = ui::text_button(ctx, look, id, label, enabled);
  if (r.clicked) slot = PickedRoomAction{code, 0};
  return r;
}

// The rows pass lambdas that capture their locals by reference, so contents must be run during
// this call and not kept for later.
ui::Rect typing_card(const ui::Theme& theme, const ui::ThemeColors& colors,
                     const std::function<void()>& contents) {
  return ui::card_frame(theme, colors.accent_soft,
                        ui::CardEdge{static_cast<float>(colors.stroke_control), colors.accent},
                        contents);
}

// Codes 0, 1 and 2 have hints of their own; all others are lengths typed in inches.
// stairs_typed_line splits the codes the same way, so a new code needs a look at both.
std::string_view stairs_field_hint(std::uint8_t code) {
  switch (code) {
    case 0:
      return "Type a name, Enter. Esc cancels.";
    case 1:
      return "Type how many steps, Enter. Esc cancels.";
    case 2:
      return "Type a length (3'0, 3'6), Enter. Esc cancels.";
    default:
      return inches_hint;
  }
}

// Label "Width", typed "3'6" and code 2 give "Width: 3'6", the cursor mark, then the length echo.
// A name (0) or a step count (1) ends at the mark, as neither is a length.
std::string stairs_typed_line(std::string_view label, std::string_view typed, std::uint8_t code) {
  std::string line = std::string(label) + ": " + std::string(typed) + std::string(cursor_mark);
  if (code == 2) line += ui::length_echo(typed, false);
  // The flag is true for the same codes that get the inches hint, and false for code 2.
  if (code >= 3) line += ui::length_echo(typed, true);
  return line;
}

void stairs_typing_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, ui::UiId id, std::string_view label,
                        std::string_view typed, std::uint8_t code) {
  typed_line(ctx, look, theme, colors, id.with("typed"), stairs_typed_line(label, typed, code));
  muted_hint(ctx, look, theme, colors, id.with("hint"), stairs_field_hint(code));
}

void door_typing_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, ui::UiId id, std::string_view label,
                      std::string_view typed) {
  // The echo takes the same false flag as the stairs' code 2, whose hint also asks for a length in
  // feet and inches.
  const std::string line = std::string(label) + ": " + std::string(typed) +
                           std::string(cursor_mark) + ui::length_echo(typed, false);
  typed_line(ctx, look, theme, colors, id.with("typed"), line);
  muted_hint(ctx, look, theme, colors, id.with("hint"),
             "Type a length (3'0, 3-0, 2'8 1/2), Enter. Esc cancels.");
}

void riser_typing_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, ui::UiId id, std::string_view typed) {
  // Unlike the stairs and door cards, this line carries no length echo.
  typed_line(ctx, look, theme, colors, id.with("typed"),
             "Riser height: " + std::string(typed) + std::string(cursor_mark));
  muted_hint(ctx, look, theme, colors, id.with("hint"), inches_hint);
}

// Draws one of three forms: the typing card with Cancel, a plain read-only row, or a clickable
// field. The open test comes first, so a field being typed shows its card even if it is marked
// read-only.
void stairs_field_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, ui::UiId area,
                      const std::optional<screen::TypedStairsValue>& open, const StairsField& field,
                      std::optional<StairsAction>& slot) {
  // The label is part of the id, so two fields under the same area must not share one.
  const ui::UiId row = area.with("stairs value").with(field.label);
  // open describes the one stairs value being typed; a row with another code falls through and is
  // drawn as usual.
  if (open && open->what == field.code) {
    typing_card(theme, colors, [&] {
      stairs_typing_card(ctx, look, theme, colors, row, field.label, open->text, field.code);
    });
    if (cancel_button(ctx, look, theme, row.with("cancel"))) {
      slot = StairsAction{StairsAction::Kind::close_field, field.code, {}};
    }
    return;
  }
  if (field.read_only) {
    ui::properties_value_row(ctx, look, theme, colors, area, field.label, field.value);
    return;
  }
  const ui::Response r =
      ui::properties_value_field(ctx, look, theme, colors, area, row, field.label, field.value);
  ui::with_hover_help(ctx, r, "Click to type a new value, then press Enter",
                      ui::style_font(look, theme, ui::StyleName::small));
  // Only asks for the field to open. The card appears when open comes back holding this field's
  // code.
  if (r.clicked) slot = StairsAction{StairsAction::Kind::open_field, field.code, {}};
}

// The four forms are tested in order: being typed, typeable but locked, typeable, fixed. A field
// already open therefore keeps its card and Cancel even when locked_room is set.
void door_field_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, ui::UiId area,
                    const std::optional<screen::TypedDoorValue>& open, const DoorField& field,
                    std::optional<std::string_view> locked_room,
                    std::optional<DoorSectionAction>& slot) {
  const ui::UiId row = area.with("door value").with(field.label);
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  if (open && open->what == field.code) {
    typing_card(theme, colors,
                [&] { door_typing_card(ctx, look, theme, colors, row, field.label, open->text); });
    if (cancel_button(ctx, look, theme, row.with("cancel"))) slot = CloseDoorField{};
    return;
  }
  // The lock matters only for a field that could be typed. In a locked room a fixed field still
  // reaches the last case and explains itself with fixed_help.
  if (field.typeable && locked_room) {
    // Drawn as a value row instead of a field, and its response is used just for the hover help,
    // so a click here never asks to open it.
    const ui::Response r =
        ui::properties_value_row(ctx, look, theme, colors, area, field.label, field.value);
    ui::with_hover_help(ctx, r, std::string(*locked_room) + std::string(lock_tail), small);
    return;
  }
  if (field.typeable) {
    const ui::Response r =
        ui::properties_value_field(ctx, look, theme, colors, area, row, field.label, field.value);
    ui::with_hover_help(ctx, r, field.typeable_help, small);
    if (r.clicked) slot = OpenDoorField{field.code};
    return;
  }
  const ui::Response r =
      ui::properties_value_row(ctx, look, theme, colors, area, field.label, field.value);
  ui::with_hover_help(ctx, r, field.fixed_help, small);
}

}  // namespace rows
}  // namespace plyfold::app::props
