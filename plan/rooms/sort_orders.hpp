#pragma once
// The fixed orders the plan sorts its lists by: rooms under the pointer,
// carried wall entries, doorway pairs, nudges and spots, room ids in plan
// order, marks near a mark, merge effects, outward openings, the edges,
// boxes and intervals of the floor-overlap caches, leftover wall pieces,
// wall stretches, line-up candidates and positions along an axis. Where
// keys can tie the sort is stable, so equal items keep the order they were
// collected in (as a rule plan order) and every pick, list and tie comes
// out the same everywhere. Exact keys are taken in 128 bits and never
// divided; texts compare byte by byte, the shorter first on a prefix.
// Pure functions, any thread; nothing here allocates beyond its result.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/int128.hpp"
#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/model/doorway_pair.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

// A stable sort: insertion for short lists, where it is quickest, a merge
// sort above. Both give the same order.
template <typename T, typename Less>
void stable_sort_small(std::vector<T>& items, Less less) {
  if (items.size() > 20) {
    std::stable_sort(items.begin(), items.end(), less);
    return;
  }
  for (std::size_t i = 1; i < items.size(); ++i) {
    T item = std::move(items[i]);
    std::size_t j = i;
    while (j > 0 && less(item, items[j - 1])) {
      items[j] = std::move(items[j - 1]);
      --j;
    }
    items[j] = std::move(item);
  }
}

// Sorts values upwards and drops the repeats.
void sort_unique(std::vector<units::Length>& values);

// Whether edge e comes before edge f in the band between heights y0 and
// y1: by x at the band's middle, compared exactly without dividing. Both
// edges must cross the band, so neither is level.
bool band_edge_order(const Segment& e, const Segment& f, units::Length y0, units::Length y1);
void sort_band_edges(std::vector<Segment>& edges, units::Length y0, units::Length y1);

// By least x, then greatest x, then least y.
bool cover_box_order(const geom::PlanBox& a, const geom::PlanBox& b);
// The boxes in cover_box_order, each box that continues the last kept one
// straight upward (same x extent, starting where it ends) joined into it.
std::vector<geom::PlanBox> join_boxes_upward(std::vector<geom::PlanBox> boxes);

using Interval = std::pair<std::int64_t, std::int64_t>;

// Ascending by the first value, then the second.
void sort_points_xy(std::vector<Interval>& points);
// The intervals sorted, then each one that starts at or before the end of
// the last kept one joined into it.
std::vector<Interval> merge_touching_intervals(std::vector<Interval> intervals);

// A stretch along one straight line, positions exact in 128 bits.
struct WallInterval {
  base::i128 start = 0;
  base::i128 end = 0;
  std::uint8_t flag = 0;
  std::int64_t index = 0;

  bool operator==(const WallInterval&) const = default;
};
// Start, end, flag, then index; intervals alike in all four are alike, so
// the sort need not be stable.
bool wall_interval_order(const WallInterval& a, const WallInterval& b);
void sort_wall_intervals(std::vector<WallInterval>& intervals);

// Plain ascending; equal numbers are alike.
void sort_u32(std::vector<std::uint32_t>& values);

// Twice the area of every floor ring of the room (outline, closet outlines,
// closet doorway rings; holes not counted), each taken positive and added
// unsigned. A room lying inside another's hole has the smaller key.
base::u128 room_size_key(const PlanRoom& room);
// Smaller rooms first; a ref the plan does not hold counts as size 0.
bool room_size_order(const Plan& plan, const RoomRef& a, const RoomRef& b);
// Stable: rooms of one size keep the order given (plan order).
void sort_rooms_by_size(std::vector<RoomRef>& refs, const Plan& plan);

// An entry carried along with the number of the wall it belongs to.
struct WallNumbered {
  std::string text;
  std::uint64_t wall = 0;

  bool operator==(const WallNumbered&) const = default;
};
// By wall number only; the text is never compared.
bool wall_number_order(const WallNumbered& a, const WallNumbered& b);
// Stable: entries of one wall keep the order they were carried in.
void sort_by_wall_number(std::vector<WallNumbered>& entries);

// Plan order: group index, then room index.
bool room_ref_order(const RoomRef& a, const RoomRef& b);
// Group, room, then opening index.
bool doorway_ref_order(const DoorwayRef& a, const DoorwayRef& b);
// Room A, then room B; the pair lists are sorted stable.
bool doorway_pair_order(const DoorwayPair& a, const DoorwayPair& b);

// Smallest shift first: dx² + dy² exactly, then dx, then dy.
bool nudge_order(const PlanVector& a, const PlanVector& b);
void sort_nudges(std::vector<PlanVector>& offsets);

// Nearest the preferred spot first, by exact squared distance (each
// difference held at the 64-bit ends). Stable: spots of one distance keep
// the order the grid was made in.
bool spot_order(geom::PlanPoint preferred, geom::PlanPoint a, geom::PlanPoint b);
void sort_spots(std::vector<geom::PlanPoint>& spots, geom::PlanPoint preferred);

// Where the first room with the id stands counting rooms group by group;
// nothing when no room has it.
std::optional<std::size_t> plan_position(const Plan& plan, std::string_view id);
// Whether id a's room stands before id b's in the plan; an id no room has
// stands after every room.
bool plan_position_order(const Plan& plan, std::string_view a, std::string_view b);
// Ids in the order their rooms stand in the plan; ids no room has come
// after every other, in the order given (stable).
void sort_by_plan_position(std::vector<std::string>& ids, const Plan& plan);

// A measured mark near another, with its distance from it.
struct NearbyMark {
  std::string id;
  units::Length distance = 0;

  bool operator==(const NearbyMark&) const = default;
};
// Nearest first, then by id text. Stable.
bool nearby_mark_order(const NearbyMark& a, const NearbyMark& b);
void sort_nearby_marks(std::vector<NearbyMark>& marks);

// The rank of a merge effect by its kind's number in declared order (0 to
// 9): the first effect after a stable sort by rank is the one a merge
// reports. A number past the kinds ranks after all of them.
std::uint8_t merge_effect_rank(std::uint8_t kind);
// Kind a before kind b by their ranks; problems of one kind tie.
bool merge_problem_order(std::uint8_t a, std::uint8_t b);
// The effects (or references to them) stable by the rank of their kind, so
// that effects of one kind keep the order the preview found them in.
// kind_of gives an effect's kind number in declared order.
template <typename T, typename KindOf>
void sort_merge_effects(std::vector<T>& effects, KindOf kind_of) {
  stable_sort_small(
      effects, [&](const T& a, const T& b) { return merge_problem_order(kind_of(a), kind_of(b)); });
}

// The keys an outward opening of a merge is listed by: the id of the room
// beyond (none first, then by text), the flag linking its door across a
// wall sets, whether it has an open-floor neighbour, then its width.
struct OutwardOpeningKey {
  std::optional<std::string> beyond;
  bool linked = false;
  bool open_floor = false;
  units::Length width = 0;

  bool operator==(const OutwardOpeningKey&) const = default;
};
bool outward_opening_order(const OutwardOpeningKey& a, const OutwardOpeningKey& b);

// A candidate piece of a leftover wall between two faces.
struct LeftoverPiece {
  units::Length first_face = 0;
  units::Length second_face = 0;
  bool vertical = false;
  units::Length start = 0;
  units::Length end = 0;

  bool operator==(const LeftoverPiece&) const = default;
};
// Vertical pieces first, then first face, second face, start, end.
bool leftover_piece_order(const LeftoverPiece& a, const LeftoverPiece& b);
// The pieces sorted, exact repeats dropped, and each piece on the same
// faces and axis as the last kept one that starts at or before its end
// joined into it.
std::vector<LeftoverPiece> join_leftover_pieces(std::vector<LeftoverPiece> pieces);

// A stretch of one wall along which another room's wall runs close by.
struct WallStretch {
  units::Length start = 0;
  units::Length end = 0;
  bool later = false;  // the other room comes after this one in plan order
  units::Length offset = 0;

  bool operator==(const WallStretch&) const = default;
};
bool wall_stretch_order(const WallStretch& a, const WallStretch& b);

// |current - shift|, saturating: how far a line-up candidate moves the drag.
units::Length line_up_distance(units::Length current, units::Length shift);
// The candidate needing the least extra move first.
bool line_up_order(units::Length current, units::Length a_shift, units::Length b_shift);
// Stable by line_up_distance of each candidate's shift, so candidates at
// one distance keep the order they were found in.
template <typename T, typename ShiftOf>
void sort_line_up(std::vector<T>& candidates, units::Length current, ShiftOf shift_of) {
  stable_sort_small(candidates, [&](const T& a, const T& b) {
    return line_up_order(current, shift_of(a), shift_of(b));
  });
}

// Nearest the current position first, by unsigned |position - current|,
// then the smaller position.
bool nearest_position_order(units::Length current, units::Length a, units::Length b);
// The positions in that order with repeats dropped.
std::vector<units::Length> nearest_positions(std::vector<units::Length> positions,
                                             units::Length current);

}  // namespace rooms
}  // namespace plyfold::plan
