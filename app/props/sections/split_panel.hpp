#pragma once
// The Split in two section of the picked room's properties. With the
// Split tool off it offers the tool's "Split" button (disabled, with its
// reason, for a locked room); with the tool on it says how to draw the
// line, warns first when a measured room would become drawn rooms, and
// offers Cancel. It answers what was chosen; the properties panel turns
// that into the change of tool.
//
// Interface thread only, inside the properties panel's window.
#include <cstdint>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "plan/model/room.hpp"

namespace plyfold::app::props {
inline namespace sections {

enum class SplitPanelAnswer : std::uint8_t { none = 0, start = 1, cancel = 2 };

SplitPanelAnswer split_room_panel(ui::FrameContext& ctx, const ui::UiLook& look,
                                  const ui::Theme& theme, const ui::ThemeColors& colors,
                                  const plan::PlanRoom& room, bool locked, bool tool_on);

}  // namespace sections
}  // namespace plyfold::app::props
