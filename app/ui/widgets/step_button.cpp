/*
 * Builds the plain or the accent look and has styled_button draw it at a given rectangle, and
 * separately works out where in the bar such a rectangle fits. The two functions share no state;
 * the rectangle is the only link between them.
 */
#include "app/ui/widgets/step_button.hpp"

#include <imgui.h>

#include "app/ui/widgets/button.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

Response step_button(FrameContext& ctx, const UiLook& look, const Theme& theme,
                     const ThemeColors& colors, const StepButton& button, const Rect& rect) {
  ButtonStyle style;
  if (button.plain) {
    style = plain_button_style(look, colors.is_dark ? ThemeKind::dark : ThemeKind::light);
    // Only the three enabled states take the ink, so a disabled plain button keeps the text colour
    // of its own style.
    style.rest.text = style.hovered.text = style.pressed.text = colors.ink;
  } else {
    const WidgetLook& widgets = look.look(colors.is_dark ? ThemeKind::dark : ThemeKind::light);
    const float radius = widgets.states.rest.radius;
    style.rest = {colors.accent, {}, 0, colors.on_accent, radius};
    style.hovered = {colors.accent_hover, {}, 0, colors.on_accent, radius};
    style.pressed = {colors.accent_pressed, {}, 0, colors.on_accent, radius};
    // Greyed as the plain button is: an accent fill would still read as
    // something to press.
    style.disabled =
        plain_button_style(look, colors.is_dark ? ThemeKind::dark : ThemeKind::light).disabled;
  }
  style.font = theme.style(StyleName::body).font;

  const ImVec2 cursor = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({rect.left, rect.top});
  const Response r = styled_button(ctx, look, id("step button"), button.label, style,
                                   button.enabled, rect.width(), rect.height());
  ImGui::SetCursorScreenPos(cursor);
  const std::string_view hover = button.enabled ? button.hover : step_button_disabled_hover;
  return with_hover_help(ctx, r, hover, look.font(look.text.small));
}

// With a stroke_rule of 1 and a space_1 of 4 the height is 34 − 1 − 8 = 25. In a bar 400 wide and
// 35 high, starting at 0, a button 80 wide then runs from 312 to 392 and from 5 to 30. It is
// placed while items_width is at most 292, as 292 + 20 + 80 + 8 = 400 just fits.
std::optional<Rect> step_button_rect(const Rect& bar, float items_width, float button_width,
                                     float stroke_rule, float space_1) {
  if (items_width + 20 + button_width + 8 > bar.width()) return std::nullopt;
  const float height = 34 - stroke_rule - 2 * space_1;
  const float right = bar.right - 8;
  const float top = bar.top + (bar.height() - height) / 2;
  return Rect{right - button_width, top, right, top + height};
}

}  // namespace widgets
}  // namespace plyfold::app::ui
