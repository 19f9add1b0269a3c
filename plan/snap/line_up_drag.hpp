#pragma once
// The drag of picked groups on the plan, asked on every pointer move: where
// they land and what the canvas tells the user. The per-group snaps are
// kept (door to door, shared wall, on the wall); dragged walls continue the
// line of other rooms' walls facing the same way within reach and 8 feet
// along; a shared wall becomes floor to floor while Ctrl is held; a landing
// that would overlap another room is replaced by a clear one; and the
// answer carries the hint code, guides, names and the gap to a room. Alt
// only rounds. Nothing here changes the job; the canvas moves the groups by
// the offset when the drag ends. Interface thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

struct LineUpResult {
  std::vector<PointPair> guide_lines;
  units::Length offset_x = 0;
  units::Length offset_y = 0;
  std::uint8_t hint = 255;
  std::vector<PointPair> moved_walls_on_line;
  std::vector<geom::PlanBox> shared_wall_boxes;
  std::optional<std::string> lined_up_with;
  std::optional<std::string> gap_room;
  units::Length gap = 0;
  std::optional<std::string> shared_wall_alternative;
  // With Ctrl held and hint 8: letting go of Ctrl would share the wall
  // without overlapping any room.
  bool ctrl_release_shares_wall = false;

  bool operator==(const LineUpResult&) const = default;
};

// `free` while Alt is held, `no_wall` while Ctrl is (and Alt is not).
LineUpResult line_up_drag(const Plan& plan, std::span<const std::size_t> picked, units::Length dx,
                          units::Length dy, units::Length reach, bool free, bool no_wall);
// The search itself; it runs itself once more with no_wall off to tell
// whether letting go of Ctrl would share the wall.
LineUpResult line_up_search(const Plan& plan, std::span<const std::size_t> picked, units::Length dx,
                            units::Length dy, units::Length reach, bool free, bool no_wall);

// Whether the middle of one of the room's door spans lies on the segment,
// ends included (exact, in doubled coordinates).
bool room_door_on_segment(const PlanRoom& room, const PointPair& segment);

}  // namespace plyfold::plan::snap
