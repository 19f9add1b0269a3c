/*
 * Works out the plan's summary texts, lists and sums from the placed groups and the solve's
 * flights. Rooms pass through one filter that drops measured flights, and the flight list then
 * adds those, so each source is counted in its own pass. The main routine clears each list before
 * filling it and can be run again on the same plan. Areas are summed as whole hundredths and
 * turned into text at the end.
 */
#include "plan/rebuild/totals.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/arith.hpp"
#include "job/derived/room_product.hpp"
#include "plan/rebuild/placed_furniture.hpp"
#include "plan/rooms/hard_surface.hpp"
#include "plan/rooms/stairs.hpp"
#include "solve/solved_queries.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

using base::saturating_add;

template <typename F>
void for_each_counted_room(std::span<const PlanGroup> groups, F&& f) {
  for (const PlanGroup& group : groups) {
    for (const PlanRoom& room : group.rooms) {
      if (room_count_in_totals(room)) f(room);
    }
  }
}

}  // namespace

// A room with stairs counts only when it has a measured_by value. The other flights are added from
// the solve's list, and counting their rooms as well would add their area twice.
bool room_count_in_totals(const PlanRoom& room) {
  return !room.stairs || room.measured_by.has_value();
}

std::string hundredths_text(std::int64_t hundredths) {
  // The unsigned size lets even the lowest 64-bit value be printed. For -5 the size is 5, the
  // whole part 0 and the digits 0 and 5, giving "-0.05"; the sign is added by hand because a whole
  // part of 0 would lose it.
  const std::uint64_t size = base::magnitude(hundredths);
  const std::uint64_t cents = size % 100;
  std::string text = hundredths < 0 ? "-" : "";
  text += std::to_string(size / 100);
  text += '.';
  text += static_cast<char>('0' + cents / 10);
  text += static_cast<char>('0' + cents % 10);
  return text;
}

std::vector<std::string> stairs_rows(std::span<const PlanGroup> groups,
                                     std::span<const solve::SolvedFlight> flights,
                                     const job::ResolvedSettings& settings) {
  std::vector<std::string> rows;
  for (const solve::SolvedFlight& flight : flights) {
    const std::string width = units::length_text(flight.width);
    // The step is rounded up to the cutting step for the text alone; the area printed is the
    // flight's own and is not recomputed from the rounded size.
    const std::string step =
        units::length_text_whole_inches(job::round_up_to_step(settings, flight.step));
    rows.push_back(flight.id + ": width " + width + ", " + solve::flight_steps_text(flight) +
                   ", cut " + width + " x " + step + " = " + units::fmt_area(flight.area));
  }
  for (const PlanGroup& group : groups) {
    for (const PlanRoom& room : group.rooms) {
      // Flights without measured_by are skipped, as the list above has given them their rows.
      if (!room.stairs || !room.measured_by) continue;
      const solve::SolvedFlight& flight = room.stairs->flight;
      rows.push_back(room.name + ": width " + units::length_text_whole_inches(flight.width) + ", " +
                     solve::flight_steps_text(flight) + ", cut " +
                     step_cut_size_text(*room.stairs) + " = " + units::fmt_area(flight.area));
    }
  }
  return rows;
}

std::vector<HardSurfaceEntry> hard_surface_entries(const job::Job& job,
                                                   std::span<const PlanGroup> groups,
                                                   std::span<const solve::SolvedFlight> flights) {
  std::vector<HardSurfaceEntry> entries;
  for_each_counted_room(groups, [&](const PlanRoom& room) {
    if (auto entry = hard_surface_room_entry(job.layout, job, room)) entries.push_back(*entry);
  });
  for (const solve::SolvedFlight& flight : flights) {
    if (auto entry = hard_surface_flight_entry(job.layout, flight)) entries.push_back(*entry);
  }
  return entries;
}

namespace {

// Only rooms carry a wall base here; the solve's flights add nothing to this sum.
units::Length counted_wall_base(std::span<const PlanGroup> groups) {
  units::Length base_length = 0;
  for_each_counted_room(groups, [&](const PlanRoom& room) {
    base_length = saturating_add(base_length, room.wall_base);
  });
  return base_length;
}

}  // namespace

void refresh_total_base_text(Plan& plan) {
  plan.total_base_text = units::length_text_whole_inches(counted_wall_base(plan.groups));
}

void set_plan_totals(Plan& plan, const job::Job& job, std::span<const solve::SolvedFlight> flights,
                     const job::ResolvedSettings& settings) {
  const std::optional<job::Layout>& layout = job.layout;
  plan.stairs_rows = stairs_rows(plan.groups, flights, settings);
  plan.flight_areas.clear();
  for (const solve::SolvedFlight& flight : flights) {
    // Uses foot_area, as the totals below do, while the stairs rows print the flight's area field;
    // the two must not be swapped.
    plan.flight_areas.emplace_back(flight.id, units::fmt_area(flight.foot_area));
  }

  std::int64_t area = 0;
  units::Length perimeter = 0;
  for_each_counted_room(plan.groups, [&](const PlanRoom& room) {
    area = saturating_add(area, room.area_hundredths);
    perimeter = saturating_add(perimeter, room.perimeter);
  });
  for (const solve::SolvedFlight& flight : flights) {
    area = saturating_add(area, units::area_hundredths_sf(flight.foot_area));
  }
  plan.total_perimeter_text = units::length_text_whole_inches(perimeter);
  refresh_total_base_text(plan);

  // The list must be empty before the first call below, since it doubles as the record of ids
  // already noted.
  plan.carpet_off.clear();
  plan.carpet_off_sf = 0;
  const auto note_off = [&](const std::string& id, std::int64_t hundredths) {
    // An id is listed once, and its area is added only with that first entry; later rooms or
    // flights with the same id change nothing.
    if (job::room_carpeted(layout, id) || room_id_listed(plan.carpet_off, id)) return;
    plan.carpet_off.push_back(id);
    plan.carpet_off_sf = saturating_add(plan.carpet_off_sf, hundredths);
  };
  for_each_counted_room(plan.groups,
                        [&](const PlanRoom& room) { note_off(room.id, room.area_hundredths); });
  for (const solve::SolvedFlight& flight : flights) {
    note_off(flight.id, units::area_hundredths_sf(flight.foot_area));
  }

  plan.hard_surface = hard_surface_entries(job, plan.groups, flights);

  plan.numbered.clear();
  // Carpet counts as on unless a layout says otherwise: no layout, or a layout with no carpet
  // setting, gives true.
  plan.carpet_on = !layout || layout->carpet.value_or(true);
  // With fewer than two products no room can have a product other than the first, so the list
  // stays empty.
  if (layout && layout->products.size() >= 2) {
    const FirstProducts first = first_products(layout);
    for_each_counted_room(plan.groups, [&](const PlanRoom& room) {
      note_room_other_product(plan.numbered, room.id, layout, first);
    });
    for (const solve::SolvedFlight& flight : flights) {
      note_room_other_product(plan.numbered, flight.id, layout, first);
    }
  }

  plan.total_sf_text = hundredths_text(area);
  // Needs both sums complete: 25000 hundredths in all with 5000 off carpet leaves 20000, still in
  // hundredths.
  plan.carpeted_sf = base::saturating_sub(area, plan.carpet_off_sf);
  plan.wall_thickness = settings.wall;
  plan.extra_rows.clear();
}

}  // namespace rebuild
}  // namespace plyfold::plan
