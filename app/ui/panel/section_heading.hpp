#pragma once
// The heading band of a panel's section ("Install", "Threshold"): a band
// the width of the space left and 28 high, filled `subtle`, the title in
// `strong` and `ink` 8 in from its left, with `space-2` before it and
// `space-1` after.
//
// Interface thread only.
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui::panel {

inline constexpr float section_heading_height = 28;

Response panel_section_heading(FrameContext& ctx, const UiLook& look, const Theme& theme,
                               const ThemeColors& colors, std::string_view title);

}  // namespace plyfold::app::ui::panel
