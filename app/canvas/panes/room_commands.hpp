#pragma once
// The commands that act on the picked rooms of the plan: the actions on the
// one picked room and its picked wall (Split, Edit parts, Unmerge, start
// corners, corner and wall steps, putting a measured number back), locking,
// lining rooms up and cutting a hole. Each change goes through one plan
// edit, and what the user reads is that edit's refusal words or a sentence
// of its own, put into the message strip.
//
// Nothing here fails: a command that can't act either says why in the
// message strip or does nothing. It never draws.
// Interface thread only, inside one frame.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/commands/command.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

// The actions of the one picked room, by code: 0 start Split, 1 back to
// Select, 2 Edit parts, 3 Unmerge, 6 leave the picked wall, 7 next start
// corner, 8 measured start, 9 flip the picked wall's arrow, 10 add a point,
// 11 delete a point, 12 previous wall, 13 next wall, 14 put back the
// room's measured number at position `mark` of its changed numbers. Codes
// 9 to 13 need a picked wall, 6 a room in wall editing; 4, 5 and any other
// code do nothing.
void picked_room_action(screen::JobScreen& js, std::uint8_t code, std::size_t mark);

// The picked rooms that can be locked, in pick order: all but a measured
// flight of stairs, whose lock nothing reads.
std::vector<std::string> lockable_room_ids(std::span<const plan::RoomRef> picked,
                                           std::span<const plan::PlanGroup> groups);

// The lockable picked rooms locked or unlocked as one step; the message
// strip is cleared then. With none of them picked nothing changes.
void set_picked_locked(screen::JobScreen& js, bool lock);

// The picked rooms lined up with the first picked along the side; a pick
// the Align items show disabled does nothing.
void align_command(screen::JobScreen& js, commands::Side side);

// First use: a 36-inch square hole placed in the one picked room with its
// size box open; once sized and dragged, the next use cuts it out of the
// room under it. A second click within a second of the first on the same
// room is the rest of a double click and does nothing.
void cut_hole(screen::JobScreen& js, ui::FrameContext& ctx, bool from_properties);

}  // namespace panes
}  // namespace plyfold::app::canvas
