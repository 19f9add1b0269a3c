#pragma once
// A carpet layout that lays the editing fixture job's Den (drawn room D1)
// up and down in one strip of a 12' roll, its one seam 5" across from the
// strip's edge, for the tests of the seam and fill-cut edits.
#include <vector>

#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "layout/nesting/records.hpp"

namespace plyfold::app::screen {

inline layout::CarpetLayout den_carpet_layout() {
  layout::CarpetLayout carpet;
  carpet.rules.roll = 2'304;
  layout::LaidRoom& den = carpet.rooms.emplace_back();
  den.id = "D1";
  den.name = "Den";
  den.lay = layout::lay_along_y;
  den.strips = {geom::shape_from_outline(
      std::vector<geom::PlanPoint>{{0, 0}, {2'304, 0}, {2'304, 1'920}, {0, 1'920}})};
  den.seams = {layout::SeamLine{80, 0, 80, 1'920}};
  return carpet;
}

}  // namespace plyfold::app::screen
