#pragma once
// A closet placed behind its room's wall, with the opening through it.
#include <optional>
#include <vector>

#include "geom/point.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

// The opening through the wall: its length along the wall, the wall's
// thickness there, and length x thickness.
struct ClosetOpening {
  units::Length length = 0;
  units::Length thickness = 0;
  units::Area area = 0;
  bool operator==(const ClosetOpening&) const = default;
};

struct PlacedCloset {
  std::optional<ClosetOpening> opening;
  std::vector<geom::PlanPoint> outline;
  // The opening as a rectangle: (low, wall line), (high, wall line),
  // (high, far face), (low, far face) in along/across terms.
  std::vector<geom::PlanPoint> opening_corners;
  units::Area floor_area = 0;
  bool operator==(const PlacedCloset&) const = default;
};

}  // namespace plyfold::solve
