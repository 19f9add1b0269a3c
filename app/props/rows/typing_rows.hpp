#pragma once
// The click-to-type values of Properties: a door's Width and From corner,
// a drawn flight's Name, Steps, Width, Tread and Riser, and the top
// riser's height. None is a text box: a value shows as a value field, a
// click asks for its field to be opened, and while it is open the row is
// a typing card (what is typed so far, the "▏" mark for the cursor, how
// the text reads as a length, a hint line) with "Cancel" under it. The
// keys themselves are the job screen's typing handler's; the rows only
// leave open and close requests in the caller's slot.
//
// Also the small pieces the room sections share: a hint line, the muted
// hint, and the plain button that leaves a picked-room command.
//
// Interface thread only, inside a window; stairs_field_hint and
// stairs_typed_line are pure.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/props/rows/panel_requests.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::props {
inline namespace rows {

// One line of `small` text in the colour, wrapping at the panel's width.
ui::Response panel_hint(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        ui::UiId id, std::string_view text, ui::Color colour);
// The same in `muted`.
ui::Response muted_hint(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, ui::UiId id, std::string_view text);

// A plain button; a click leaves the picked-room command `code` in the
// slot. Gives the button's response.
ui::Response command_button(ui::FrameContext& ctx, const ui::UiLook& look, ui::UiId id,
                            std::string_view label, std::uint8_t code,
                            std::optional<PickedRoomAction>& slot, bool enabled = true);

// The typing card's frame round the contents: `accent-soft`, edged in
// `accent` at `stroke-control`.
ui::Rect typing_card(const ui::Theme& theme, const ui::ThemeColors& colors,
                     const std::function<void()>& contents);

// The hint line of a flight's field while it is open (codes 0 Name to 5
// the top riser), and the card's first line: "<label>: <typed>▏" and the
// echo (lengths for codes 2 to 4: Width feet first, Tread and Riser bare
// numbers as inches).
std::string_view stairs_field_hint(std::uint8_t code);
std::string stairs_typed_line(std::string_view label, std::string_view typed, std::uint8_t code);

void stairs_typing_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, ui::UiId id, std::string_view label,
                        std::string_view typed, std::uint8_t code);
void door_typing_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, ui::UiId id, std::string_view label,
                      std::string_view typed);
// The top riser's card body: "Riser height: <typed>▏", no echo, and its
// hint; the caller frames it.
void riser_typing_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, ui::UiId id, std::string_view typed);

// A flight's row: the card and Cancel while its field is the open one,
// else a plain row when read-only, else a value field to click.
struct StairsField {
  std::uint8_t code = 0;
  std::string_view label;
  std::string_view value;
  bool read_only = false;
};
void stairs_field_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, ui::UiId area,
                      const std::optional<screen::TypedStairsValue>& open, const StairsField& field,
                      std::optional<StairsAction>& slot);

// A door's row: the card and Cancel while its field is the open one; a
// typeable field of a locked room is a plain row whose hover names the
// room; else a value field to click, or a plain row with the fixed help.
struct DoorField {
  std::uint8_t code = 0;
  std::string_view label;
  std::string value;
  bool typeable = false;
  std::string_view typeable_help;
  std::string_view fixed_help;
};
void door_field_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, ui::UiId area,
                    const std::optional<screen::TypedDoorValue>& open, const DoorField& field,
                    std::optional<std::string_view> locked_room,
                    std::optional<DoorSectionAction>& slot);

}  // namespace rows
}  // namespace plyfold::app::props
