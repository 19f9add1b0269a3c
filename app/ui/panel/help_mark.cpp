/*
 * Passes on to ui::help_mark with an id made from the help text within the current scope.
 */
#include "app/ui/panel/help_mark.hpp"

#include "app/ui/widgets/cards.hpp"

namespace plyfold::app::ui::panel {

Response help_mark(FrameContext& ctx, const UiLook& look, const ThemeColors& colors,
                   std::string_view help) {
  return ui::help_mark(ctx, look, colors, id("help mark", help), help);
}

}  // namespace plyfold::app::ui::panel
