#pragma once
// The plan bar's step button: the call to action at the right end of the
// bar over the plan (the bar that also holds the Running / Wall lengths
// switch and Fit plan), labelled with the job's next step ("Print", "Draw
// a box", "Quote it"). The bar owns what the button shows and reads the
// click from the response; the button changes nothing itself.
//
// While the open job's file did not open the button is greyed and its
// hover says so, whatever hover the bar gave.
//
// Interface thread only, inside a window; step_button_rect is pure.
#include <optional>
#include <string>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

struct StepButton {
  std::string hover;
  std::string label;
  bool plain = false;   // a plain button, else the accent button
  bool enabled = true;  // false while the open job's file did not open
};

inline constexpr std::string_view step_button_disabled_hover =
    "This job's file didn't open. Go back to Jobs.";

// Draws the button filling `rect` (at least that wide and tall), its label
// in the `body` style: plain in `ink`, else filled `accent` (`accent-hover`
// under the pointer, `accent-pressed` held) in `on-accent`. The cursor is
// left where it was.
Response step_button(FrameContext& ctx, const UiLook& look, const Theme& theme,
                     const ThemeColors& colors, const StepButton& button, const Rect& rect);

// Where the bar puts the button: its right edge 8 inside the bar's, as
// tall as 34 less the rule and twice `space-1`, centred on the bar's
// height; none when the bar's other items, 20, the button and 8 do not
// fit the bar's width.
std::optional<Rect> step_button_rect(const Rect& bar, float items_width, float button_width,
                                     float stroke_rule, float space_1);

}  // namespace widgets
}  // namespace plyfold::app::ui
