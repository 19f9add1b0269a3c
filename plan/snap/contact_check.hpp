#pragma once
// The contact check of a drag: a shared-wall snap puts the dragged group
// one wall thickness from another room, which on a crowded plan may push
// it into some third room. For each axis whose snap shares a wall, when
// the snapped position overlaps other rooms, this offers a replacement
// coordinate that clears at least one of those overlaps and adds none
// that plainly dropping the snap would not. Nothing here changes the job;
// the lists are built for the call. Interface thread.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/snap/drag_stop.hpp"
#include "plan/snap/overlap.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

struct ContactFix {
  std::optional<units::Length> fix_x;
  std::optional<units::Length> fix_y;

  bool operator==(const ContactFix&) const = default;
};

// The candidate offset (x, y) of the picked groups, the rounded one
// (sx, sy), and per axis whether its snap shares a wall.
struct ContactInput {
  units::Length x = 0;
  units::Length y = 0;
  units::Length sx = 0;
  units::Length sy = 0;
  bool shared_x = false;
  bool shared_y = false;

  bool operator==(const ContactInput&) const = default;
};

ContactFix contact_check(const Plan& plan, std::span<const std::size_t> picked,
                         const ContactInput& input);

// The positions, in list order, of the other rooms the moving rooms moved
// by (dx, dy) share floor with.
std::vector<std::size_t> overlapped_rooms(std::span<const PlanRoom* const> moving,
                                          std::span<const ObstacleFloor> others, units::Length dx,
                                          units::Length dy);
// Whether every room overlapped at a is overlapped at b too (always when
// a is b).
bool no_new_overlap(std::span<const PlanRoom* const> moving, std::span<const ObstacleFloor> others,
                    geom::PlanPoint a, geom::PlanPoint b);
// The coordinates tried on axis 0 (x) or 1 (y): 0 when the candidate is
// within a wall thickness of it and the group stood face to face with
// another room before the drag, then the rounded coordinate.
std::vector<units::Length> axis_candidates(const DragStopScene& scene, const ContactInput& input,
                                           int axis);

}  // namespace plyfold::plan::snap
