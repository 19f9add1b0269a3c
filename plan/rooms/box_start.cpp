/*
 * Reads, refits and edits a room's counting start, which is either an outline corner index or a
 * box corner code with an outline corner beside it. start_box_corner and plan_start_spot read the
 * start mark in the plan, room_start_point the entry in the job. For a changed outline,
 * start_entry_for_spot picks the new entry and set_room_start appends it to the job. When a start
 * is read or chosen, an outline corner wins over a box corner at the same point, except where
 * plan_start_spot is told otherwise.
 */
#include "plan/rooms/box_start.hpp"

#include <algorithm>
#include <array>
#include <compare>
#include <string>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "job/checks/lookup.hpp"

namespace plyfold::plan {
inline namespace rooms {

using geom::PlanPoint;

namespace {

// The order a start visits the box corners, and the order they are matched.
constexpr std::array<std::uint8_t, 4> visit_order{0, 3, 2, 1};

std::optional<std::size_t> corner_index_of(std::span<const PlanPoint> outline, PlanPoint point) {
  const auto it = std::find(outline.begin(), outline.end(), point);
  if (it == outline.end()) return std::nullopt;
  return static_cast<std::size_t>(it - outline.begin());
}

// On a flat outline several box corners share a point and the first in visit_order answers: with
// all x equal, codes 0 and 1 coincide and 0 is found. An empty outline matches nothing, because
// box_corner_point then gives no point.
std::uint8_t box_corner_at(std::span<const PlanPoint> outline, PlanPoint point) {
  for (const std::uint8_t code : visit_order) {
    if (box_corner_point(outline, code) == point) return code;
  }
  return no_box_corner;
}

// A squared distance can need 129 bits: the sum of two squares of 64-bit
// differences, each below 2^128.
struct WideSquare {
  // Must stay declared before low: the defaulted comparison goes through the members in this
  // order, so a sum that passed 2^128 ranks above one that did not.
  bool carry = false;
  base::u128 low = 0;

  auto operator<=>(const WideSquare&) const = default;
};

WideSquare squared_distance(PlanPoint a, PlanPoint b) {
  // Widened before subtracting, since two 64-bit coordinates can lie almost 2^64 apart.
  const base::u128 dx = base::magnitude128(static_cast<base::i128>(a.x) - b.x);
  const base::u128 dy = base::magnitude128(static_cast<base::i128>(a.y) - b.y);
  const base::u128 x2 = dx * dx;
  const base::u128 y2 = dy * dy;
  const base::u128 sum = x2 + y2;
  // Unsigned addition wraps, and a wrapped sum is smaller than either addend, so this test
  // recovers the lost 129th bit.
  return {sum < x2, sum};
}

// Reads outline[0] unchecked, so the caller turns an empty outline away first, as
// start_entry_for_spot does. For the L-shaped outline (0,0), (10,0), (10,4), (4,4), (4,10), (0,10)
// and the point (10,10), corners 2 and 4 both lie at squared distance 36, and the strict
// comparison keeps corner 2.
std::size_t nearest_corner(std::span<const PlanPoint> outline, PlanPoint point) {
  std::size_t best = 0;
  WideSquare best_distance = squared_distance(outline[0], point);
  for (std::size_t i = 1; i < outline.size(); ++i) {
    const WideSquare d = squared_distance(outline[i], point);
    if (d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return best;
}

std::optional<std::size_t> start_mark_of(const PlanGroup& group, std::size_t room) {
  for (std::size_t i = 0; i < group.start_marks.size(); ++i) {
    if (group.start_marks[i].room_index == room) return i;
  }
  return std::nullopt;
}

// Changes every entry of the room, not just the first, which is the one room_start_point reads;
// entries without a box corner stay as they are.
template <typename F>
void for_each_start_of(job::Job& job, std::string_view room_id, F&& change) {
  if (!job.starts) return;
  for (job::Start& start : *job.starts) {
    if (start.room == room_id && start.box_corner) start.box_corner = change(*start.box_corner);
  }
}

job::BoxCorner corner_of_code(unsigned code) { return static_cast<job::BoxCorner>(code & 3u); }

}  // namespace

std::optional<PlanPoint> box_corner_point(std::span<const PlanPoint> outline, std::uint8_t code) {
  if (outline.empty()) return std::nullopt;
  PlanPoint least = outline[0];
  PlanPoint most = outline[0];
  for (const PlanPoint& p : outline) {
    least = {std::min(least.x, p.x), std::min(least.y, p.y)};
    most = {std::max(most.x, p.x), std::max(most.y, p.y)};
  }
  switch (code) {
    case 0:
      return PlanPoint{least.x, most.y};
    case 2:
      return PlanPoint{most.x, least.y};
    case 3:
      return least;
    default:
      return most;
  }
}

std::optional<PlanPoint> box_corner_point(std::span<const PlanPoint> outline,
                                          job::BoxCorner corner) {
  return box_corner_point(outline, static_cast<std::uint8_t>(corner));
}

std::vector<BoxCornerSpot> box_corner_spots(std::span<const PlanPoint> outline) {
  std::vector<BoxCornerSpot> spots;
  if (outline.empty()) return spots;
  for (const std::uint8_t code : visit_order) {
    const PlanPoint point = *box_corner_point(outline, code);
    // For the L-shaped outline described at nearest_corner, three box corners are outline corners
    // and only (10,10), code 1, is listed.
    if (!corner_index_of(outline, point)) spots.push_back({corner_of_code(code), point});
  }
  return spots;
}

std::uint8_t start_box_corner(const Plan& plan, RoomRef ref) {
  if (ref.group >= plan.groups.size()) return no_box_corner;
  const PlanGroup& group = plan.groups[ref.group];
  if (ref.room >= group.rooms.size()) return no_box_corner;
  const auto mark = start_mark_of(group, ref.room);
  const Ring& outline = group.rooms[ref.room].outline;
  if (!mark || outline.empty()) return no_box_corner;
  const PlanPoint point = group.start_marks[*mark].corner;
  if (corner_index_of(outline, point)) return no_box_corner;
  return box_corner_at(outline, point);
}

std::optional<PlanStartSpot> plan_start_spot(const Plan& plan, std::string_view room_id,
                                             bool box_even_on_corner) {
  for (const PlanGroup& group : plan.groups) {
    for (std::size_t r = 0; r < group.rooms.size(); ++r) {
      if (group.rooms[r].id != room_id) continue;
      // Only the first room with the id counts, mark or no mark.
      const auto mark = start_mark_of(group, r);
      if (!mark) return std::nullopt;
      const PlanPoint point = group.start_marks[*mark].corner;
      const Ring& outline = group.rooms[r].outline;
      // On that same outline a mark at (0,0) gives no_box_corner here, but code 3 when
      // box_even_on_corner is set.
      if (!box_even_on_corner && corner_index_of(outline, point))
        return PlanStartSpot{point, no_box_corner};
      return PlanStartSpot{point, box_corner_at(outline, point)};
    }
  }
  return std::nullopt;
}

RoomStartPoint room_start_point(const job::Job& job, std::string_view room_id,
                                std::span<const PlanPoint> outline) {
  if (!job.starts) return {};
  const auto entry = std::find_if(job.starts->begin(), job.starts->end(),
                                  [&](const job::Start& s) { return s.room == room_id; });
  // The bound test also turns away an empty outline, as no corner is below size 0, so the box
  // corner point dereferenced further down has a value.
  if (entry == job.starts->end() || entry->corner >= outline.size()) return {};
  const auto corner = static_cast<std::size_t>(entry->corner);
  if (!entry->box_corner || job::merge_of_part(job, room_id) != nullptr) return {corner, {}};
  const PlanPoint point = *box_corner_point(outline, *entry->box_corner);
  if (const auto on = corner_index_of(outline, point)) return {*on, {}};
  return {corner, point};
}

StartEntry start_entry_for_spot(std::span<const PlanPoint> outline, PlanPoint spot,
                                std::optional<job::BoxCorner> box_corner) {
  if (outline.empty()) return {};
  if (const auto on = corner_index_of(outline, spot)) return {*on, {}};
  if (!box_corner) return {nearest_corner(outline, spot), {}};
  const PlanPoint point = *box_corner_point(outline, *box_corner);
  if (const auto on = corner_index_of(outline, point)) return {*on, {}};
  // Nearest is measured from the box point on the new outline, not from the old spot. The corner
  // is kept beside the box corner because room_start_point falls back on it for a part of a merge.
  return {nearest_corner(outline, point), box_corner};
}

void flip_start_box_corner(job::Job& job, std::string_view room_id, bool top_to_bottom) {
  // Top to bottom swaps 0 with 3 and 1 with 2; side to side 0 with 1 and 2
  // with 3.
  const unsigned mask = top_to_bottom ? 3u : 1u;
  for_each_start_of(job, room_id, [&](job::BoxCorner corner) {
    return corner_of_code(static_cast<unsigned>(corner) ^ mask);
  });
}

void turn_start_box_corner(job::Job& job, std::string_view room_id) {
  for_each_start_of(job, room_id, job::box_corner_turned);
}

void set_room_start(job::Job& job, std::string_view id, std::span<const geom::PlanPoint> outline,
                    geom::PlanPoint spot, std::optional<job::BoxCorner> box_corner) {
  const StartEntry entry = start_entry_for_spot(outline, spot, box_corner);
  // Corner 0 without a box corner is what room_start_point answers when there is no entry.
  if (entry.corner == 0 && !entry.box_corner) return;
  if (!job.starts) job.starts.emplace();
  // Entries already held for the id are left in place, and room_start_point reads the first one,
  // so this entry counts only when no earlier one exists.
  job.starts->push_back(job::Start{std::string(id), entry.corner, entry.box_corner});
}

}  // namespace rooms
}  // namespace plyfold::plan
