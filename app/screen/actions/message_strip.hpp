#pragma once
// The job screen's message strip: one message at a time near the bottom of
// the plan, made into a toast when it is set, faded in, timed out (unless
// it stays) and carrying its buttons (open the PDF, show it in its folder,
// mark the job handed off, undo or redo, dismiss). Inside the strip the
// words and buttons share one row, or stack when the words would be left
// under 160 points; words of more than six lines scroll in a box six lines
// high.
//
// Interface thread only, inside the frame; the layout rules are pure.
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/screen/session/job_screen.hpp"
#include "app/screen/session/toast.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// The two forms of one message inside the strip.
struct StripForm {
  bool stacked = false;
  float words_width = 0;
};
// W the content's width, cap the widest the words may be (NaN: no cap), B
// the buttons' width.
StripForm message_strip_form(float width, float cap, float buttons_width, bool any_actions);

// 6 lines or fewer are a label; 7 or more a box six lines high.
inline constexpr int message_label_lines = 6;

// The words as drawn by the strip: a caption in a style and a colour.
struct CaptionText {
  std::string text;
  ui::FontId font;
  ui::Color color;
};
CaptionText toast_caption_text(std::string_view text, ui::FontId font, ui::Color color);
// Every caption but "Dismiss" in the style and colour given; "Dismiss" in the
// plain button style.
CaptionText toast_action_caption(ToastAction action, const ui::UiLook& look, ui::FontId font,
                                 ui::Color color);

// How a strip button is filled and lettered: Dismiss as a plain button;
// the others in the theme's strip-button colour, lettered in whichever of
// the two inks reads better on it, its fill going further from that ink
// under the pointer and when pressed.
ui::ButtonStyle toast_action_style(const ui::UiLook& look, const ui::Theme& theme,
                                   ui::ThemeKind kind, ToastAction action);
// One button of the strip with its hover text; Dismiss a small plain one,
// the others at least 24 high.
ui::Response toast_actions(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           ui::UiId area, ToastAction action, ui::FontId font);

// The words at width w: a wrapping label, or the scrolling box.
void draw_message_words(ui::FrameContext& ctx, const ui::UiLook& look, ui::UiId area,
                        const CaptionText& words, float width);
// The buttons left to right; the one clicked this frame.
std::optional<ToastAction> message_action_buttons(ui::FrameContext& ctx, const ui::UiLook& look,
                                                  const ui::Theme& theme, ui::UiId area,
                                                  std::span<const ToastAction> actions,
                                                  ui::FontId font);
// The message laid out in one row or stacked; the button clicked.
std::optional<ToastAction> message_strip_content(ui::FrameContext& ctx, const ui::UiLook& look,
                                                 const ui::Theme& theme, ui::UiId area, float width,
                                                 float cap, const CaptionText& words,
                                                 std::span<const ToastAction> actions);

// Where the strip's bottom stands in its rectangle: the bottom less the
// edge spacing, lifted to stand above each of the plan pane's floating
// boxes that overlaps the rectangle by the item spacing, at least 8.
float message_strip_baseline(const ui::Rect& place, float edge_spacing, float item_spacing,
                             std::span<const ui::Rect> boxes);

// Puts a step mark on the job (kind 0 quoted, 1 handed off) with the
// offer's flag: the print steps' own, handed in by the frame.
using SetStepMark = std::function<void(JobScreen&, std::uint8_t kind, std::uint8_t flag)>;

// One frame of the strip, last of the job screen's frame. `area` is the
// plan pane's rectangle for it; one that isn't finite means the screen.
// For the checks of the real window only, PLYFOLD_TEST_HOLD_TOASTS=<file>
// keeps a message on show past its time for as long as that file exists,
// so that a check can look at it and use its buttons on any machine; the
// variable is read once, and nothing else sets it.
void show_message_strip(JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                        const ui::Theme& theme, ui::ThemeKind kind, const ui::Rect& area,
                        const SetStepMark& set_step_mark = {});

}  // namespace actions
}  // namespace plyfold::app::screen
