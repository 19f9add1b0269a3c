#pragma once
// Doors and windows kept as a wall number, an offset and a width, laid on a
// room's ring of corners, and the small exact questions the editors and
// the line-up ask about spans on walls: where a span sits along a wall,
// whether it lies on one, and where a line first meets a ring. Every
// quotient that places a point or a distance here rounds half up.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "plan/model/door.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

// A door or window as the job stores it: wall i runs from corner i to the
// next; the two lengths are still the texts that were typed. `number` is
// its place in the list it came from and is carried onto the placed span.
struct SpanRecord {
  std::size_t number = 0;
  std::uint64_t wall = 0;
  std::string from_corner;
  std::string width;
  std::string room{};  // the room the stored window belongs to
  units::Length shift = 0;
  bool of_drawn_room = false;

  bool operator==(const SpanRecord&) const = default;
};

SpanRecord span_record_of(const job::Window& window, std::size_t number);
SpanRecord span_record_of(const job::PlacedWindow& window, std::size_t number);

// A window handed to the door fitting step as a door would be: its two
// ends (already through the caller's point rule), the wall the fitter may
// fall back to, and the window's own offset and width texts.
struct FitRecord {
  std::optional<std::uint64_t> wall;
  std::string from_corner;
  std::string width;
  geom::PlanPoint start;
  geom::PlanPoint end;

  bool operator==(const FitRecord&) const = default;
};

using PointRule = std::function<geom::PlanPoint(geom::PlanPoint)>;
using WallNamingRule = std::function<std::optional<std::uint64_t>(std::uint64_t)>;

// One record on wall `wall` of the ring, its inward normal by the ring's
// sense (true: the ring turns with a positive cross sum). Nothing when a
// text does not read, the wall is not on the ring, the offset is negative,
// the width not positive, or the span runs past the wall's end.
std::optional<PlacedSpan> place_door_on_wall(std::span<const geom::PlanPoint> ring,
                                             bool positive_sense, SpanRecord record);

// Every record that fits, in order; none at all on a ring of fewer than
// three corners, which has no sense to point a normal by.
std::vector<PlacedSpan> doors_onto_ring(std::span<const geom::PlanPoint> ring,
                                        std::vector<SpanRecord> records);

std::optional<FitRecord> window_span_on_wall(std::span<const geom::PlanPoint> ring,
                                             const PointRule& point_rule,
                                             const WallNamingRule& wall_naming,
                                             const job::Window& window);

// Fitted records back into windows, in order. A record the fitter left on
// no wall has no window to become and is left out.
std::vector<job::Window> spans_back_to_windows(std::span<const FitRecord> fitted);
void append_spans_as_windows(std::vector<job::Window>& windows, std::span<const FitRecord> fitted);

// The stretch (lesser, greater) that a door or window takes along the
// measuring segment, counted from its start, when the item is on the
// placed wall (its own wall is that wall, either way round) or when its
// span and its own wall all lie on the containing segment. A measuring
// segment of no length gives (0, 0). A door without a span gives nothing.
std::optional<AlongSpan> door_span_along_wall(const PointPair& placed_wall,
                                              const PointPair& containing,
                                              const PointPair& measuring, const PlanDoor& door);
std::optional<AlongSpan> door_span_along_wall(const PointPair& placed_wall,
                                              const PointPair& containing,
                                              const PointPair& measuring, const PlacedSpan& span);

// Whether the item's own wall is the placed wall (either way round), or
// both its span ends lie on the containing segment.
bool door_lies_on_wall(const PointPair& placed_wall, const PointPair& containing,
                       const PlanDoor& door);
bool door_lies_on_wall(const PointPair& placed_wall, const PointPair& containing,
                       const PlacedSpan& span);

// Distances from `from` to where `segment` crosses the ring's edges, the
// excluded edge (either way round) not tested. A crossing at `from` itself
// never counts. The nearest one not above the bound (the bound when there
// is none), or the first one in edge order.
units::Length nearest_ring_crossing(std::span<const geom::PlanPoint> ring,
                                    const PointPair& excluded, const PointPair& segment,
                                    geom::PlanPoint from, units::Length bound);
std::optional<units::Length> first_ring_crossing(std::span<const geom::PlanPoint> ring,
                                                 const PointPair& excluded,
                                                 const PointPair& segment, geom::PlanPoint from);

// Where segment a-b crosses segment c-d, touching at an end included;
// nothing when they are parallel or overlap along one line, and nothing
// when the exact working would leave 128 bits. Each coordinate is the
// Euclidean quotient (remainder never negative) of the exact working.
std::optional<geom::PlanPoint> segment_intersection_exact(const PointPair& first,
                                                          const PointPair& second);

// The whole part of the distance, never above the greatest 64-bit value.
std::int64_t point_distance_floor(geom::PlanPoint a, geom::PlanPoint b);

}  // namespace rooms
}  // namespace plyfold::plan
