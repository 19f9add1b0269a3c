/*
 * Flattens the rooms of a plan into three lists kept in step, so that one index gives an outline,
 * its hole flag and its fill.
 */
#include "plan/draw/composed/outline_list.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

PlanOutlines plan_outlines(const Plan& plan) {
  PlanOutlines out;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      out.outlines.push_back(room.outline);
      out.outlines.insert(out.outlines.end(), room.holes.begin(), room.holes.end());
      out.outlines.insert(out.outlines.end(), room.closet_outlines.begin(),
                          room.closet_outlines.end());
      out.outlines.insert(out.outlines.end(), room.closet_openings.begin(),
                          room.closet_openings.end());
      // The flags must follow the order of the outlines above: one hole and two closets give
      // false, true, false, false.
      out.holes.push_back(false);
      out.holes.insert(out.holes.end(), room.holes.size(), true);
      out.holes.insert(out.holes.end(), room.closet_outlines.size() + room.closet_openings.size(),
                       false);
      // Resizing fills just the entries this room added; earlier rooms keep their fills.
      out.fills.resize(out.outlines.size(), room_fill_class(plan, room));
    }
  }
  return out;
}

}  // namespace composed
}  // namespace plyfold::plan::draw
