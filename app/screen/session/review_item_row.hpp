#pragma once
// One review item as a row: a dot, the item's words wrapped in `body`
// with their hover help, and under them a line of small text buttons
// ("Show", "Mark looked at", "Look again", the photo buttons). The
// needs-a-look list, the room carpet panel and the Jobs home's preview
// draw their items with it.
//
// It only draws and reports: what a click does is the caller's. Each
// button's widget id is made from its id text, which holds the item's
// words, so the same button on two rows stays apart; the words are only
// ever pushed as ids and painted, never read as a format or label string.
//
// Interface thread only, inside an ImGui window.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::screen {
inline namespace session {

struct RowButton {
  std::string label;
  std::string id_text;  // tells this button apart from the same one on other rows
};

struct ReviewRowResult {
  ui::Response words;                  // the words' response (hover, click)
  std::optional<std::string> clicked;  // the label of the button clicked this frame
};

// The help a row button shows under the pointer, by its label.
std::string_view row_button_help(std::string_view label);

// Draws the row at the cursor. `hover` stands in for the words as their
// hover help; the dot is `lead` for `muted` words, `warn-ink` otherwise.
ReviewRowResult review_item_row(ui::FrameContext& ctx, const ui::UiLook& look,
                                const ui::Theme& theme, const ui::ThemeColors& colors,
                                std::string_view text, const std::optional<std::string>& hover,
                                ui::Color text_colour, std::span<const RowButton> buttons);

}  // namespace session
}  // namespace plyfold::app::screen
