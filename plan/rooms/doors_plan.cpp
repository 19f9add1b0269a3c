// The plan's own record of a drawn room's door, and the wall nearest to a
// point for a door placed by pointing.
#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/rooms/doors.hpp"
#include "solve/exact_queries.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using base::i128;
using base::u128;
using geom::PlanPoint;
using units::Length;

std::string run_words(bool measured, Length run) {
  const std::string source = measured ? "measured edge, carried" : "from Settings";
  if (run == 0) return "Flush at the wall (" + source + ")";
  return length_label_whole_inches(run) + " (" + source + ")";
}

// a*b + c*d and a*b - c*d, held at the 128-bit ends in the corners where
// they leave them (both terms then share the first one's sign).
i128 saturating_sum_of_products(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  const i128 first = static_cast<i128>(a) * b;
  if (const auto sum = base::checked_add128(first, static_cast<i128>(c) * d)) return *sum;
  return first > 0 ? base::i128_max : base::i128_min;
}

i128 saturating_difference_of_products(std::int64_t a, std::int64_t b, std::int64_t c,
                                       std::int64_t d) {
  const i128 first = static_cast<i128>(a) * b;
  if (const auto diff = base::checked_sub128(first, static_cast<i128>(c) * d)) return *diff;
  return first > 0 ? base::i128_max : base::i128_min;
}

// The full 256-bit product as (high, low) halves, so that a squared
// distance times a squared length compares exactly.
std::pair<u128, u128> wide_product(u128 a, u128 b) {
  constexpr u128 low_mask = ~static_cast<u128>(0) >> 64;
  const u128 a0 = a & low_mask;
  const u128 a1 = a >> 64;
  const u128 b0 = b & low_mask;
  const u128 b1 = b >> 64;
  const u128 lo = a0 * b0;
  const u128 mid1 = a0 * b1;
  const u128 mid2 = a1 * b0;
  const u128 carry = (lo >> 64) + (mid1 & low_mask) + (mid2 & low_mask);
  const u128 low = (lo & low_mask) | (carry << 64);
  const u128 high = a1 * b1 + (mid1 >> 64) + (mid2 >> 64) + (carry >> 64);
  return {high, low};
}

u128 saturating_square(u128 m) {
  if (m >> 64 != 0) return ~static_cast<u128>(0);
  return m * m;
}

// How one wall of a room lies from the point.
struct WallDistance {
  bool within = false;
  u128 line_score = 0;  // squared distance to the wall's line, rounded down
  Length along = 0;
};

WallDistance wall_distance(PlanPoint a, PlanPoint b, PlanPoint p, u128 reach_squared) {
  const PlanVector e = held_difference(a, b);
  const u128 e_squared = squared_length(e);
  const PlanVector r = held_difference(a, p);
  const i128 s = saturating_sum_of_products(r.x, e.x, r.y, e.y);
  const u128 cross = base::magnitude128(saturating_difference_of_products(r.x, e.y, r.y, e.x));

  WallDistance out;
  if (s <= 0) {
    out.within = squared_length(r) <= reach_squared;
  } else if (static_cast<u128>(s) >= e_squared) {
    out.within = squared_length(held_difference(b, p)) <= reach_squared;
  } else {
    // The foot is on the wall: cross^2 against reach^2 |e|^2, exactly,
    // since either side may need more than 128 bits.
    out.within = wide_product(cross, cross) <= wide_product(reach_squared, e_squared);
  }
  out.line_score = saturating_square(cross) / std::max<u128>(e_squared, 1);
  if (s > 0) {
    const Length wall_length = solve::point_distance(a.x, a.y, b.x, b.y).value_or(0);
    out.along =
        std::clamp(distance_along_segment(a, b, p), Length{0}, std::max(wall_length, Length{0}));
  }
  return out;
}

}  // namespace

std::optional<PlanDoor> plan_door_for_drawn_room(std::span<const PlanPoint> outline, bool positive,
                                                 std::string_view room_id,
                                                 const solve::SolvedDrawnDoor& door) {
  if (door.wall >= outline.size()) return std::nullopt;
  const PlanPoint a = outline[door.wall];
  const PlanPoint b = outline[(door.wall + 1) % outline.size()];
  // A run below 0 is no measured run: the job's reader lets one through.
  const bool measured = door.into.has_value() && *door.into >= 0;
  const Length run = measured ? *door.into : door.doorway_run;
  const Length half = base::div_trunc(door.width, Length{2});
  const PlanVector u =
      unit_direction(base::saturating_sub(b.x, a.x), base::saturating_sub(b.y, a.y));

  PlanDoor out;
  out.centre = point_along_segment(a, b, base::saturating_add(door.from_corner, half));
  out.placed_offset = door.from_corner;
  out.span =
      PointPair{point_along_segment(a, b, door.from_corner),
                point_along_segment(a, b, base::saturating_add(door.from_corner, door.width))};
  out.width_words = units::length_text(door.width);
  out.edge_words = run_words(measured, run);
  out.leads_to = door.to;
  out.source = DoorSource{.room_id = std::string(room_id),
                          .opening = static_cast<std::size_t>(door.index),
                          .offset_base = 0,
                          .drawn = true,
                          .yours = false};
  out.exterior = door.exterior;
  out.heights = door.heights;
  out.wall_start = a;
  out.wall_end = b;
  out.wall_length = solve::point_distance(a.x, a.y, b.x, b.y).value_or(0);
  out.width = door.width;
  out.normal = positive ? PlanVector{base::saturating_sub(0, u.y), u.x}
                        : PlanVector{u.y, base::saturating_sub(0, u.x)};
  out.edge_run = run;
  out.edge_written = measured;
  out.kind = door.kind;
  return out;
}

std::optional<WallSpot> nearest_wall_spot(const Plan& plan, PlanPoint point, Length reach) {
  const u128 reach_squared =
      static_cast<u128>(base::magnitude(reach)) * static_cast<u128>(base::magnitude(reach));
  std::optional<WallSpot> best;
  u128 best_score = 0;
  bool best_drawn = false;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const std::vector<PlanRoom>& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      const Ring& outline = rooms[r].outline;
      const bool drawn = rooms[r].measured_by.has_value();
      for (std::size_t i = 0; i < outline.size(); ++i) {
        const PlanPoint a = outline[i];
        const PlanPoint b = outline[(i + 1) % outline.size()];
        if (a == b) continue;
        const WallDistance d = wall_distance(a, b, point, reach_squared);
        if (!d.within) continue;
        const bool better = !best || d.line_score < best_score ||
                            (d.line_score == best_score && drawn && !best_drawn);
        if (!better) continue;
        best = WallSpot{RoomRef{g, r}, i, d.along};
        best_score = d.line_score;
        best_drawn = drawn;
      }
    }
  }
  return best;
}

}  // namespace rooms
}  // namespace plyfold::plan
