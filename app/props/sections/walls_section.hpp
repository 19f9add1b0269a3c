#pragma once
// The picked room's "Walls" section: where its walls come from ("Typed in
// (measured)" or "Drawn by you", and who measured a drawn room) and, while
// one of its walls is picked for typing its length, that wall's length,
// what a leftover wall along it means, the step buttons and Done. A merged
// room shows "Merged" instead: its parts, with Edit parts and Unmerge.
// Nothing here edits the job: the buttons leave a picked-room command.
//
// A picked wall past the room's last wall (an undo took corners away)
// shows as no wall picked, with Done to leave it.
//
// Interface thread only, inside a window; merged_parts_line and
// picked_wall_length_text are pure.
#include <cstddef>
#include <optional>
#include <string>

#include "app/props/rows/panel_requests.hpp"
#include "app/screen/session/by_wall_session.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "plan/model/plan.hpp"
#include "plan/walls/leftover_walls.hpp"

namespace plyfold::app::props {
inline namespace sections {

// "3 parts, measured by Ann. One outline: SF is the union's."; without
// who measured, "3 parts. One outline: …".
std::string merged_parts_line(const plan::MergeComposition& merge);

// Wall `wall`'s length in whole inches, "?" when it can't be worked out;
// nothing for an index past the outline's last wall.
std::optional<std::string> picked_wall_length_text(const plan::PlanRoom& room, std::size_t wall);

// The hint over a picked wall that a leftover wall lies along.
std::string leftover_wall_hint(const plan::walls::LeftoverWall& wall, const plan::PlanRoom& room,
                               bool locked);

struct WallsSectionInputs {
  const plan::Plan& plan;
  plan::RoomRef at;
  bool locked = false;
  const screen::RoomWallEdit& wall_edit;
};

void walls_section(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                   const ui::ThemeColors& colors, ui::UiId area, const WallsSectionInputs& in,
                   std::optional<PickedRoomAction>& slot);

}  // namespace sections
}  // namespace plyfold::app::props
