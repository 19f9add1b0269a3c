#pragma once
// A room taking part in an overlap search, with the quick descriptions of
// its floor that let most overlap questions be answered by a few integer
// comparisons: the exact rectangles of a rectilinear floor, rectangles
// that cover it and rectangles inside it, and its bands as trapezoids.
// Each description is worked out the first time a test needs it and then
// kept; entries are made afresh for every search, so nothing goes stale.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "geom/shape.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

// One piece of a floor between two heights, its sides on the lines through
// two edges.
struct FloorTrapezoid {
  Segment left;
  units::Length low_y = 0;
  units::Length high_y = 0;
  Segment right;

  friend bool operator==(const FloorTrapezoid&, const FloorTrapezoid&) = default;
};

struct CoverAndInner {
  std::vector<geom::PlanBox> cover;  // their union holds the whole floor
  std::vector<geom::PlanBox> inner;  // each lies inside the floor

  friend bool operator==(const CoverAndInner&, const CoverAndInner&) = default;
};

struct FloorTrapezoids {
  std::vector<FloorTrapezoid> trapezoids;
  std::vector<Segment> slanted;  // the floor's edges that are neither level nor upright

  friend bool operator==(const FloorTrapezoids&, const FloorTrapezoids&) = default;
};

// A value worked out on first use and kept unchanged after.
template <typename T>
struct Lazy {
  bool built = false;
  T value{};
};

struct OverlapEntry {
  std::optional<geom::PlanBox> bounds;  // every corner of every floor ring; none without corners
  const PlanRoom* room = nullptr;       // borrowed from the plan the search reads
  // None when the floor is not made of upright and level edges only.
  Lazy<std::optional<std::vector<geom::PlanBox>>> rectangles;
  Lazy<std::vector<geom::Shape>> floor_shapes;
  Lazy<CoverAndInner> cover_and_inner;
  // None for a floor the bands cannot describe (holes, rings that cross).
  Lazy<std::optional<FloorTrapezoids>> trapezoids;
};

// An entry for the room with its bounds set and no cache worked out.
OverlapEntry make_overlap_entry(const PlanRoom& room);
// The entry only borrows the room, so it must outlive the call.
OverlapEntry make_overlap_entry(const PlanRoom&& room) = delete;

// The room's floor moved by (dx, dy), each coordinate saturating: the
// outline less its holes, then one shape per closet outline, then one per
// closet doorway.
std::vector<geom::Shape> moved_room_floor_shapes(const PlanRoom& room, units::Length dx,
                                                 units::Length dy);
// The same floor where the room stands.
std::vector<geom::Shape> room_floor_shapes(const PlanRoom& room);

// The descriptions themselves, from the room alone.
std::optional<std::vector<geom::PlanBox>> floor_rectangles(const PlanRoom& room);
CoverAndInner floor_cover_and_inner(const PlanRoom& room);
std::optional<FloorTrapezoids> floor_trapezoids(const PlanRoom& room);

// Fill one cache of the entry unless it is filled already.
void build_rectangles(OverlapEntry& entry);
void build_floor_shapes(OverlapEntry& entry);
void build_cover_and_inner(OverlapEntry& entry);
void build_trapezoids(OverlapEntry& entry);

// Whether the closed segments have a point in common, touching included.
bool segments_meet(const Segment& s, const Segment& t);
// Whether two edges of the ring that share no corner meet.
bool ring_self_crosses(std::span<const geom::PlanPoint> ring);

// Each moving rectangle, moved by any offset with y_from < dy < y_to and
// x_from < dx < x_to, overlaps one rectangle of the other room strictly.
struct PairBlock {
  units::Length y_from = 0;
  units::Length y_to = 0;
  units::Length x_from = 0;
  units::Length x_to = 0;

  friend bool operator==(const PairBlock&, const PairBlock&) = default;
};

// For one (moving, other) pair, the blocks bucketed by vertical offset:
// bucket k holds the blocks reaching into [low + k·step, low + (k+1)·step),
// the first bucket also those below low and the last those above.
struct PairGrid {
  units::Length step = 0;
  std::vector<std::vector<PairBlock>> buckets;
};

// Fills an empty slot with the pair's grid over vertical offsets
// [low, high]; a filled slot is left as it is. The indices must lie within
// their lists.
void build_pair_grid(std::optional<PairGrid>& slot, std::span<OverlapEntry> moving,
                     std::span<OverlapEntry> other, std::size_t moving_index,
                     std::size_t other_index, units::Length low, units::Length high);

// Strict overlap of two rectangles: touching sides do not count.
bool boxes_overlap_strictly(const geom::PlanBox& a, const geom::PlanBox& b);
// The box moved by (dx, dy), each bound saturating.
geom::PlanBox moved_box(const geom::PlanBox& box, units::Length dx, units::Length dy);

}  // namespace rooms
}  // namespace plyfold::plan
