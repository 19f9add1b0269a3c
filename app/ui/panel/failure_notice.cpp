/*
 * Stacks the message, a gap and a button, and answers true when the button reports a click; the
 * retry itself is the caller's.
 */
#include "app/ui/panel/failure_notice.hpp"

#include <imgui.h>

#include "app/ui/core/fonts.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui::panel {

bool failure_notice(FrameContext& ctx, const UiLook& look, const Theme& theme,
                    const ThemeColors& colors, UiId id, std::string_view words,
                    std::string_view try_again_help) {
  // Both ids are derived from `id`, so notices shown together need different ones.
  wrapped_text(ctx, look, theme, StyleName::body, colors.warn_ink, words, id.with("words"));
  ImGui::Dummy({0, theme.length(LengthName::space_1)});
  const Response again = text_button(ctx, look, id.with("try again"), "Try again");
  with_hover_help(ctx, again, try_again_help, style_font(look, theme, StyleName::small));
  return again.clicked;
}

}  // namespace plyfold::app::ui::panel
