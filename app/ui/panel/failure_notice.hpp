#pragma once
// A background run that ended without its result, told where its result
// would show: the sentence in `body` and `warn-ink`, wrapping at the
// area's width, and under it a "Try again" button whose hover help says
// what it does. The carpet layout's failure in the Quote view and the job
// summary.
//
// Interface thread only.
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/core/widget_look.hpp"

namespace plyfold::app::ui::panel {

// True in the frame Try again is clicked.
bool failure_notice(FrameContext& ctx, const UiLook& look, const Theme& theme,
                    const ThemeColors& colors, UiId id, std::string_view words,
                    std::string_view try_again_help);

}  // namespace plyfold::app::ui::panel
