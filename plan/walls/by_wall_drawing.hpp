#pragma once
// The room the Draw by wall tool is drawing: its corners so far, the first
// being the start, and the snapping set of the plan's rooms it was started
// on. Both are in the snapping set's frame (x right, y up from the plan's
// centre). A plain value; the tool owns it.
#include <vector>

#include "geom/point.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::walls {

struct ByWallDrawing {
  std::vector<geom::PlanPoint> corners;  // never repeats the start at the end
  std::vector<snap::SnapRoom> snap_rooms;

  bool operator==(const ByWallDrawing&) const = default;
};

}  // namespace plyfold::plan::walls
