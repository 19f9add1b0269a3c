/*
 * Answers position questions with plain scans over boxes, points and the plan's nested lists. The
 * corner search hands its comparing to the room merge's search and only prepares the range and
 * converts the result. Results refer to their input by position, so they hold only while that list
 * or plan keeps its order.
 */
#include "plan/edit/facts/plan_spots.hpp"

#include <limits>

#include "base/arith.hpp"
#include "plan/rebuild/merged_rooms.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

namespace {

using base::u128;

constexpr u128 kU128Max = std::numeric_limits<u128>::max();

// The exact distance held at the 128-bit top, which no plan reaches.
u128 held(const SquaredDistance& d) { return d.past_128_bits ? kU128Max : d.low; }

}  // namespace

// One move comes back per box, in the order of the boxes. With side 0, a target whose min_x is 100
// and a box whose min_x is 130 give (-30, 0).
std::vector<geom::PlanPoint> align_offsets(std::span<const geom::PlanBox> boxes,
                                           const geom::PlanBox& target, std::uint8_t side) {
  std::vector<geom::PlanPoint> out;
  out.reserve(boxes.size());
  for (const geom::PlanBox& box : boxes) {
    switch (side) {
      case 0:
        out.push_back({base::saturating_sub(target.min_x, box.min_x), 0});
        break;
      case 1:
        out.push_back({base::saturating_sub(target.max_x, box.max_x), 0});
        break;
      case 3:
        out.push_back({0, base::saturating_sub(target.max_y, box.max_y)});
        break;
      default:
        out.push_back({0, base::saturating_sub(target.min_y, box.min_y)});
        break;
    }
  }
  return out;
}

std::optional<NearestCorner> nearest_corner(std::span<const geom::PlanPoint> points,
                                            std::size_t first, std::size_t end,
                                            geom::PlanPoint target) {
  // The end is cut to the list before the empty test, so past this point `first` is a valid index
  // and can seed the search.
  if (end > points.size()) end = points.size();
  if (first >= end) return std::nullopt;
  // The merge's search, started from the first point of the range.
  const plan::NearestCorner found =
      plan::nearest_corner(points, first + 1, end, target,
                           plan::NearestCorner{squared_distance(points[first], target), first});
  // The distance is capped only after the search has picked its index, so the cap can't turn two
  // different distances into a tie.
  return NearestCorner{found.index, held(found.squared)};
}

std::optional<PlanWindowAt> find_plan_window(const Plan& plan, const WindowKey& key) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const std::vector<PlanRoom>& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      const std::vector<PlacedSpan>& windows = rooms[r].windows;
      for (std::size_t w = 0; w < windows.size(); ++w) {
        const PlacedSpan& span = windows[w];
        // All three fields must agree, since room and number alone don't tell a drawn room's
        // window from another with the same pair.
        if (span.room == key.room && span.number == key.number &&
            span.of_drawn_room == key.of_drawn_room)
          return PlanWindowAt{{g, r}, w};
      }
    }
  }
  return std::nullopt;
}

}  // namespace facts
}  // namespace plyfold::plan::edit
