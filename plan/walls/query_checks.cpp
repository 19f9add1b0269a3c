/*
 * Answers yes-or-no and look-up questions about groups, doors and shared walls, and works out the
 * tick drawn across a wall. Nothing is stored and each result depends on the arguments alone. The
 * shared-wall search rests on lies_along, and the tick on the two shifted helpers, which multiply
 * in 128 bits and give the starting value back when the result is too large.
 */
#include "plan/walls/query_checks.hpp"

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/job_words.hpp"

namespace plyfold::plan::walls {

namespace {

using base::i128;
using base::saturating_add;

// Whether `first` lies on the line of `second` and they share more than a
// point, both having length.
bool lies_along(const PointPair& first, const PointPair& second) {
  // Two equal points fix no line, so walls without length are ruled out before the line tests.
  // Walls that merely touch end to end fail the overlap test.
  return first.start != first.end && second.start != second.end &&
         lies_on_line(second.start, second.end, first.start) &&
         lies_on_line(second.start, second.end, first.end) &&
         span_overlaps_on_line(first.start, first.end, second.start, second.end);
}

// v + (k * u >> 10); v itself when the shifted product does not fit.
std::int64_t shifted_add(std::int64_t v, std::int64_t k, std::int64_t u) {
  // The shift rounds toward minus infinity: 3 * 500 gives 1, but 3 * -500 gives -2.
  const i128 share = (static_cast<i128>(k) * u) >> 10;
  if (!fits_i64(share)) return v;
  return saturating_add(v, static_cast<std::int64_t>(share));
}

// v - (k * u >> 10); v itself when the shifted product does not fit.
std::int64_t shifted_sub(std::int64_t v, std::int64_t k, std::int64_t u) {
  // Not the same as shifted_add with u negated: for k 3 and u 500 this gives v - 1, while adding
  // with -500 gives v - 2.
  const i128 share = (static_cast<i128>(k) * u) >> 10;
  if (!fits_i64(share)) return v;
  return base::saturating_sub(v, static_cast<std::int64_t>(share));
}

}  // namespace

bool group_is_placed(const PlanGroup& group) { return group.kind != PlanGroupKind::unplaced; }

bool group_is_not_placed(const PlanGroup& group) { return group.kind == PlanGroupKind::unplaced; }

bool room_lacks_start_corner(std::span<const PlanRoom> rooms, std::size_t position) {
  return position >= rooms.size() || !rooms[position].start_corner;
}

// Both ends must match exactly; a door span that only covers part of the segment does not count.
bool has_door_on_span(std::span<const PlanDoor> doors, const PointPair& segment) {
  for (const PlanDoor& door : doors) {
    if (!door.source || !door.span) continue;
    const PointPair& s = *door.span;
    if ((s.start == segment.start && s.end == segment.end) ||
        (s.start == segment.end && s.end == segment.start)) {
      return true;
    }
  }
  return false;
}

std::optional<std::size_t> shared_wall_elsewhere(std::span<const SharedWallRecord> records,
                                                 std::size_t from, RoomRef me,
                                                 const std::optional<RoomWall>& other_wall,
                                                 const PointPair& second_wall) {
  for (std::size_t i = from; i < records.size(); ++i) {
    const SharedWallRecord& r = records[i];
    // Records of the room itself are passed over, or its own wall would be found as the match.
    if (r.room == me) continue;
    if (other_wall && other_wall->room == r.room && lies_along(r.wall, other_wall->wall)) return i;
    // Here the record is seen from the far side: another room names this one as its neighbour.
    // Both optionals are tested before either is read.
    if (r.other_room && r.other_wall && *r.other_room == me &&
        lies_along(*r.other_wall, second_wall)) {
      return i;
    }
  }
  return std::nullopt;
}

PointPair wall_cross_tick(geom::PlanPoint start, PlanVector direction, units::Length distance,
                          units::Length size, PlanVector normal) {
  // For start (0,0), direction (1024,0), distance 100, size 2 and normal (0,1024), p is (100,0)
  // and the tick runs from (100,6) to (100,-8).
  const geom::PlanPoint p{shifted_add(start.x, distance, direction.x),
                          shifted_add(start.y, distance, direction.y)};
  const units::Length in = base::saturating_mul(3, size);
  const units::Length out = base::saturating_mul(4, size);
  return {{shifted_add(p.x, in, normal.x), shifted_add(p.y, in, normal.y)},
          {shifted_sub(p.x, out, normal.x), shifted_sub(p.y, out, normal.y)}};
}

}  // namespace plyfold::plan::walls
