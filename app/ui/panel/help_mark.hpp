#pragma once
// The round "?" mark after a heading or a note, whose hover help explains
// it: 20 × 20, a `subtle` disc with a 1-point ring and the "?" in `ink`
// while pointed at or focused, else `muted`. The help text is also the
// mark's accessible label.
//
// Interface thread only.
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui::panel {

// The help mark of app/ui/cards, named by its help text.
Response help_mark(FrameContext& ctx, const UiLook& look, const ThemeColors& colors,
                   std::string_view help);

}  // namespace plyfold::app::ui::panel
