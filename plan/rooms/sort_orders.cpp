/*
 * Pairs comparison functions with the sorts and joining sweeps built on them, so that two items
 * can be tested by the same rule that orders a whole list. The sorts go through stable_sort_small,
 * or through std::sort where tied items are identical and their order cannot show. Sorting by room
 * size or plan position first builds a list of keys beside the items, sorts that, and writes the
 * items back into the caller's vector. The joining functions sort first and then look at just the
 * last item kept, so they depend on the exact order their comparison gives. The plan is only read,
 * and a reference or id it does not hold gets a fallback key.
 */
#include "plan/rooms/sort_orders.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>

#include "base/arith.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using base::i128;

// |dy| times (x at y0 plus x at y1), and |dy|.
struct BandKey {
  Wide n;
  Wide height;
};

// Twice the x at the band's middle is the x at y0 plus the x at y1, and scaling by dy avoids the
// division. For the edge (0, 0) to (10, 10) with y0 = 2 and y1 = 4, n is 20 + 40 = 60 and the
// height 10, and 60 / 10 is 2 + 4.
BandKey band_key(const Segment& e, units::Length y0, units::Length y1) {
  const i128 dy = static_cast<i128>(e.b.y) - e.a.y;
  const Wide xa_dy = Wide::of(e.a.x) * Wide::of(dy);
  const Wide run = Wide::of(static_cast<i128>(e.b.x) - e.a.x);
  Wide n = (xa_dy + run * Wide::of(static_cast<i128>(y0) - e.a.y)) +
           (xa_dy + run * Wide::of(static_cast<i128>(y1) - e.a.y));
  // An edge drawn downwards has both parts negated, so it gets the same key as its reverse: (10,
  // 10) to (0, 0) first gives -60 over -10. The height must be positive because band_edge_order
  // multiplies across by it, and a negative factor would turn the comparison round.
  if (dy < 0) return {-n, Wide::of(-dy)};
  return {n, Wide::of(dy)};
}

}  // namespace

bool band_edge_order(const Segment& e, const Segment& f, units::Length y0, units::Length y1) {
  const BandKey ke = band_key(e, y0, y1);
  const BandKey kf = band_key(f, y0, y1);
  return compare(ke.n * kf.height, kf.n * ke.height) < 0;
}

void sort_band_edges(std::vector<Segment>& edges, units::Length y0, units::Length y1) {
  stable_sort_small(edges, [y0, y1](const Segment& e, const Segment& f) {
    return band_edge_order(e, f, y0, y1);
  });
}

bool cover_box_order(const geom::PlanBox& a, const geom::PlanBox& b) {
  return std::tie(a.min_x, a.max_x, a.min_y) < std::tie(b.min_x, b.max_x, b.min_y);
}

std::vector<geom::PlanBox> join_boxes_upward(std::vector<geom::PlanBox> boxes) {
  stable_sort_small(boxes, cover_box_order);
  std::vector<geom::PlanBox> kept;
  for (const geom::PlanBox& box : boxes) {
    if (!kept.empty()) {
      geom::PlanBox& last = kept.back();
      // The sort puts boxes of one x extent next to each other by min_y, so checking the last kept
      // box is enough. The edges must meet exactly: over one x extent, y 0 to 3 and 3 to 7 become
      // 0 to 7, while a box starting at 2 or 4 stays separate.
      if (box.min_x == last.min_x && box.max_x == last.max_x && box.min_y == last.max_y) {
        last.max_y = box.max_y;
        continue;
      }
    }
    kept.push_back(box);
  }
  return kept;
}

void sort_points_xy(std::vector<Interval>& points) {
  // Equal pairs are identical, so stability cannot show.
  if (points.size() <= 20) {
    stable_sort_small(points, std::less<Interval>{});
  } else {
    std::sort(points.begin(), points.end());
  }
}

std::vector<Interval> merge_touching_intervals(std::vector<Interval> intervals) {
  sort_points_xy(intervals);
  std::vector<Interval> merged;
  for (const Interval& iv : intervals) {
    if (!merged.empty() && iv.first <= merged.back().second) {
      // The maximum matters when an interval lies inside the kept one: (1, 10) followed by (2, 3)
      // must stay (1, 10). Intervals that only touch join as well, so (1, 4) and (4, 6) give (1,
      // 6).
      merged.back().second = std::max(merged.back().second, iv.second);
      continue;
    }
    merged.push_back(iv);
  }
  return merged;
}

namespace {

using base::u128;

// Null when either index is out of range, so the callers can give such a ref the size 0. The
// pointer leads into the plan's own vectors and holds only while those are not changed.
const PlanRoom* room_at(const Plan& plan, const RoomRef& ref) {
  if (ref.group >= plan.groups.size()) return nullptr;
  const PlanGroup& group = plan.groups[ref.group];
  if (ref.room >= group.rooms.size()) return nullptr;
  return &group.rooms[ref.room];
}

u128 squared_spot_distance(geom::PlanPoint from, geom::PlanPoint to) {
  return squared_length(held_difference(from, to));
}

// Byte by byte on unsigned bytes, the shorter first on a prefix.
bool text_less(std::string_view a, std::string_view b) { return a.compare(b) < 0; }

}  // namespace

u128 room_size_key(const PlanRoom& room) {
  u128 sum = 0;
  for_each_floor_ring(room, [&](std::span<const geom::PlanPoint> ring) {
    if (ring.empty()) return;
    // The magnitude is taken ring by ring, before adding, so rings wound in opposite directions
    // cannot cancel. A 4 by 3 outline with a 1 by 2 closet gives 24 + 4 = 28 whichever way each is
    // wound.
    sum += base::magnitude128(ring_cross_sum(ring, 0));
  });
  return sum;
}

bool room_size_order(const Plan& plan, const RoomRef& a, const RoomRef& b) {
  const PlanRoom* ra = room_at(plan, a);
  const PlanRoom* rb = room_at(plan, b);
  const u128 ka = ra ? room_size_key(*ra) : 0;
  const u128 kb = rb ? room_size_key(*rb) : 0;
  return ka < kb;
}

void sort_rooms_by_size(std::vector<RoomRef>& refs, const Plan& plan) {
  // Each key is worked out once, not once per comparison.
  std::vector<std::pair<u128, RoomRef>> keyed;
  keyed.reserve(refs.size());
  for (const RoomRef& ref : refs) {
    const PlanRoom* room = room_at(plan, ref);
    keyed.emplace_back(room ? room_size_key(*room) : 0, ref);
  }
  // Only the key is compared. Comparing whole pairs would bring the ref into it and break the rule
  // that rooms of one size keep the order given.
  stable_sort_small(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < refs.size(); ++i) refs[i] = keyed[i].second;
}

bool wall_number_order(const WallNumbered& a, const WallNumbered& b) { return a.wall < b.wall; }

void sort_by_wall_number(std::vector<WallNumbered>& entries) {
  stable_sort_small(entries, wall_number_order);
}

bool room_ref_order(const RoomRef& a, const RoomRef& b) {
  return std::tie(a.group, a.room) < std::tie(b.group, b.room);
}

bool doorway_ref_order(const DoorwayRef& a, const DoorwayRef& b) {
  return std::tie(a.group, a.room, a.opening) < std::tie(b.group, b.room, b.opening);
}

bool doorway_pair_order(const DoorwayPair& a, const DoorwayPair& b) {
  if (a.room_a != b.room_a) return room_ref_order(a.room_a, b.room_a);
  return room_ref_order(a.room_b, b.room_b);
}

bool nudge_order(const PlanVector& a, const PlanVector& b) {
  const u128 la = squared_length(a);
  const u128 lb = squared_length(b);
  // The shift (2, 2) has 8 and so comes before (0, -3) with 9. Shifts of one length fall through
  // to x and y: (-1, 0), (0, -1), (0, 1), (1, 0).
  if (la != lb) return la < lb;
  return std::tie(a.x, a.y) < std::tie(b.x, b.y);
}

void sort_nudges(std::vector<PlanVector>& offsets) { stable_sort_small(offsets, nudge_order); }

bool spot_order(geom::PlanPoint preferred, geom::PlanPoint a, geom::PlanPoint b) {
  return squared_spot_distance(preferred, a) < squared_spot_distance(preferred, b);
}

void sort_spots(std::vector<geom::PlanPoint>& spots, geom::PlanPoint preferred) {
  stable_sort_small(spots, [preferred](geom::PlanPoint a, geom::PlanPoint b) {
    return spot_order(preferred, a, b);
  });
}

std::optional<std::size_t> plan_position(const Plan& plan, std::string_view id) {
  std::size_t position = 0;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      // The count runs on across groups: after a first group of two rooms, the second group's
      // first room stands at 2. When an id occurs twice the earlier room wins. Each call walks the
      // plan from its start, which is why sort_by_plan_position keeps the answers.
      if (room.id == id) return position;
      ++position;
    }
  }
  return std::nullopt;
}

namespace {

// An id no room has stands after every room.
std::uint64_t position_key(const std::optional<std::size_t>& at) {
  return at ? static_cast<std::uint64_t>(*at) : std::numeric_limits<std::uint64_t>::max();
}

}  // namespace

bool plan_position_order(const Plan& plan, std::string_view a, std::string_view b) {
  return position_key(plan_position(plan, a)) < position_key(plan_position(plan, b));
}

void sort_by_plan_position(std::vector<std::string>& ids, const Plan& plan) {
  std::vector<std::pair<std::optional<std::size_t>, std::string>> keyed;
  keyed.reserve(ids.size());
  for (std::string& id : ids) {
    // The lookup has to come before the move on the next line, which leaves id with unspecified
    // contents.
    const std::optional<std::size_t> at = plan_position(plan, id);
    keyed.emplace_back(at, std::move(id));
  }
  // Each position is looked up once; the order is plan_position_order's.
  stable_sort_small(keyed, [](const auto& a, const auto& b) {
    return position_key(a.first) < position_key(b.first);
  });
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = std::move(keyed[i].second);
}

bool nearby_mark_order(const NearbyMark& a, const NearbyMark& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return text_less(a.id, b.id);
}

void sort_nearby_marks(std::vector<NearbyMark>& marks) {
  stable_sort_small(marks, nearby_mark_order);
}

std::uint8_t merge_effect_rank(std::uint8_t kind) {
  // Fewer doors and an outside door are the effects a merge most needs to
  // say first; the rest go in their declared order.
  static constexpr std::uint8_t ranks[] = {2, 0, 3, 1, 4, 5, 6, 7, 8, 9};
  // The table is indexed by kind number, so kinds 1 and 3 come first, then 0, then 2. A new kind
  // needs its own entry here, or it gets 255 and ties with any other number past the table.
  if (kind >= std::size(ranks)) return 255;
  return ranks[kind];
}

bool merge_problem_order(std::uint8_t a, std::uint8_t b) {
  return merge_effect_rank(a) < merge_effect_rank(b);
}

bool outward_opening_order(const OutwardOpeningKey& a, const OutwardOpeningKey& b) {
  if (a.beyond != b.beyond) {
    // The two differ here, so if one is empty the other is not, and the empty one goes first. Past
    // this line both hold a text and can be read.
    if (!a.beyond || !b.beyond) return !a.beyond;
    return text_less(*a.beyond, *b.beyond);
  }
  return std::tie(a.linked, a.open_floor, a.width) < std::tie(b.linked, b.open_floor, b.width);
}

// The negated flag is a temporary, which std::tie cannot bind to, so the keys are copied with
// make_tuple.
bool leftover_piece_order(const LeftoverPiece& a, const LeftoverPiece& b) {
  // Vertical pieces first: the flag runs the other way round.
  return std::make_tuple(!a.vertical, a.first_face, a.second_face, a.start, a.end) <
         std::make_tuple(!b.vertical, b.first_face, b.second_face, b.start, b.end);
}

std::vector<LeftoverPiece> join_leftover_pieces(std::vector<LeftoverPiece> pieces) {
  stable_sort_small(pieces, leftover_piece_order);
  pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
  std::vector<LeftoverPiece> kept;
  for (const LeftoverPiece& piece : pieces) {
    if (!kept.empty()) {
      LeftoverPiece& last = kept.back();
      if (piece.vertical == last.vertical && piece.first_face == last.first_face &&
          piece.second_face == last.second_face && piece.start <= last.end) {
        // A piece may end before the kept one does, so the greater end is taken. On the same
        // faces, 0 to 8 followed by 2 to 5 stays 0 to 8, and a following 8 to 9 extends it to 9.
        last.end = std::max(last.end, piece.end);
        continue;
      }
    }
    kept.push_back(piece);
  }
  return kept;
}

bool wall_interval_order(const WallInterval& a, const WallInterval& b) {
  return std::tie(a.start, a.end, a.flag, a.index) < std::tie(b.start, b.end, b.flag, b.index);
}

void sort_wall_intervals(std::vector<WallInterval>& intervals) {
  std::sort(intervals.begin(), intervals.end(), wall_interval_order);
}

void sort_u32(std::vector<std::uint32_t>& values) { std::sort(values.begin(), values.end()); }

// For the same start and end, a stretch whose other room comes earlier in the plan goes first,
// since false sorts before true; the offset decides last.
bool wall_stretch_order(const WallStretch& a, const WallStretch& b) {
  return std::tie(a.start, a.end, a.later, a.offset) < std::tie(b.start, b.end, b.later, b.offset);
}

units::Length line_up_distance(units::Length current, units::Length shift) {
  const units::Length d = base::saturating_sub(current, shift);
  // Negating by a saturating subtraction matters at the lowest 64-bit value, which has no positive
  // counterpart; it becomes the greatest value instead of overflowing.
  return d < 0 ? base::saturating_sub(0, d) : d;
}

bool line_up_order(units::Length current, units::Length a_shift, units::Length b_shift) {
  return line_up_distance(current, a_shift) < line_up_distance(current, b_shift);
}

bool nearest_position_order(units::Length current, units::Length a, units::Length b) {
  const auto gap = [current](units::Length p) {
    // Subtracting as unsigned numbers, larger minus smaller, gives the true gap even between the
    // two ends of the 64-bit range, where a signed difference would overflow.
    return p >= current ? static_cast<std::uint64_t>(p) - static_cast<std::uint64_t>(current)
                        : static_cast<std::uint64_t>(current) - static_cast<std::uint64_t>(p);
  };
  const std::uint64_t ga = gap(a);
  const std::uint64_t gb = gap(b);
  if (ga != gb) return ga < gb;
  return a < b;
}

std::vector<units::Length> nearest_positions(std::vector<units::Length> positions,
                                             units::Length current) {
  std::sort(positions.begin(), positions.end(), [current](units::Length a, units::Length b) {
    return nearest_position_order(current, a, b);
  });
  // Only equal positions tie in this order, so repeats end up side by side and unique removes them
  // all. With current 10, the positions 12, 8, 15, 8 come out as 8, 12, 15.
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  return positions;
}

void sort_unique(std::vector<units::Length>& values) {
  stable_sort_small(values, std::less<units::Length>{});
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace rooms
}  // namespace plyfold::plan
