#pragma once
// The picked leftover wall's panel: "Leftover wall", why it is there and
// whether Delete takes it out, its Length, Thickness and the floor taking
// it out adds, and the "Room: <name>" and "Delete wall" buttons. It
// changes nothing: it gives one action for the frame, Delete over the room
// pick. Delete wall is inactive, its hover the reason, for a locked room
// first, then a merged room that keeps its parts, then a measured room.
// The sizes are the wall's extent on each axis whichever way round its
// ends are given, saturating, never negative.
//
// Interface thread only, inside a window; leftover_wall_refusal and
// leftover_wall_sizes are pure.
#include <optional>
#include <string>

#include "app/props/rows/panel_requests.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "plan/model/refusal.hpp"
#include "plan/walls/leftover_walls.hpp"
#include "units/length.hpp"

namespace plyfold::app::props {
inline namespace sections {

// The room as the panel reads it.
struct LeftoverWallRoom {
  std::string id;
  std::string name;
  bool locked = false;
  bool merged = false;
  bool drawn = false;
};

// Why the wall can't be taken out; none when it can.
std::optional<plan::RefusalCode> leftover_wall_refusal(const LeftoverWallRoom& room);

struct LeftoverWallSizes {
  units::Length length = 0;  // along the wall
  units::Length thickness = 0;
  units::Area floor = 0;  // square sixteenths
  friend bool operator==(const LeftoverWallSizes&, const LeftoverWallSizes&) = default;
};
LeftoverWallSizes leftover_wall_sizes(const plan::walls::LeftoverWall& wall);

std::optional<LeftoverWallAction> leftover_wall_panel(ui::FrameContext& ctx, const ui::UiLook& look,
                                                      const ui::Theme& theme,
                                                      const ui::ThemeColors& colors, ui::UiId area,
                                                      const LeftoverWallRoom& room,
                                                      const plan::walls::LeftoverWall& wall);

}  // namespace sections
}  // namespace plyfold::app::props
