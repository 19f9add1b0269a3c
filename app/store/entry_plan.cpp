/*
 * Sums the floor areas of the solved rooms and collects their outlines, then adds the job's drawn
 * rooms to the counts alone. A job with only drawn rooms therefore counts as drawn with a zero
 * area and no outlines.
 */
#include "app/store/entry_plan.hpp"

#include "base/arith.hpp"
#include "units/length.hpp"

namespace plyfold::app::store {

EntryPlan entry_plan(const job::Job& job, const solve::SolveSuccess& solved,
                     const job::Settings& /*shop*/) {
  EntryPlan out;
  units::Area area = 0;
  for (const solve::SolvedRoom& room : solved.rooms) {
    // Holds at the largest area instead of wrapping round.
    area = base::saturating_add(area, room.floor_area);
    out.outlines.push_back(room.outline);
  }
  out.rooms = solved.rooms.size();
  out.flights = solved.flights.size();
  if (job.drawn) {
    for (const job::DrawnRoom& d : *job.drawn) {
      if (d.flight) {
        ++out.flights;
      } else {
        ++out.rooms;
      }
    }
  }
  out.area_text = units::fmt_area(area);
  out.drawn = out.rooms > 0 || out.flights > 0;
  return out;
}

}  // namespace plyfold::app::store
