#pragma once
// The search of a spot along one direction: anchors at growing distances
// from a base point, each kept only when it lies in the room ring (when
// one is given) and a set of sample discs around it stays clear of the
// drawing's walls and doorway bars. The start marks search their spot with
// it; the room label search of the canvas can too.
//
// Exact: distances are compared as squares in 256 bits; sums saturate.
// Pure; allocates only the lists it returns.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/model/door.hpp"
#include "plan/model/exact_edge.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

// A line of the drawing that spots keep clear of; `flagged` for a doorway
// bar, which only the anchor sample minds.
struct ClearanceSegment {
  Segment segment;
  bool flagged = false;

  friend bool operator==(const ClearanceSegment&, const ClearanceSegment&) = default;
};

// p + d × t on each axis, the products and sums held at the 64-bit ends.
geom::PlanPoint point_along(geom::PlanPoint p, PlanVector d, units::Length t);

// Every wall line (classes 3 and 4) and every doorway bar (classes 0 and
// 1) or other door line (class 6), flagged, in list order.
std::vector<ClearanceSegment> line_item_segments(std::span<const PlanDrawItem> items);

// Whether the disc of radius r round p stays clear of segment a-b: the
// squared distance to its nearest point (ends included) is greater than
// r². A disc that only touches is not clear.
bool disc_clear_of_segment(geom::PlanPoint p, units::Length r, const Segment& segment);

// One side of the label along which samples are set: its direction (parts
// −1, 0 or 1, or any vector; each move is the part times the distance) and
// its length.
struct SampleSide {
  PlanVector direction;
  units::Length length = 0;
};

// How the samples round an anchor are set: the anchor's radii against
// plain and flagged segments; along each side, samples from D0 (6 drawing
// units times the per-mille factor) every `spacing` while within the
// side's length, then one at its end, each of `side_radius`.
struct SampleSetup {
  units::Length anchor_radius = 0;
  units::Length anchor_flagged_radius = 0;
  std::vector<SampleSide> sides;
  units::Length side_radius = 0;
  units::Length spacing = 1;
  std::int64_t per_mille = 1000;
};

// Whether every sample round the anchor is clear of every segment.
bool samples_clear(geom::PlanPoint anchor, const SampleSetup& setup, DrawScale scale,
                   std::span<const ClearanceSegment> segments);

// For g = first … end − 1, the anchor base + direction × (offset + g ×
// step): the first inside the ring (when given; its edge counts as inside)
// whose samples are clear; nothing when none is.
std::optional<geom::PlanPoint> label_spot_along_path(
    PlanVector direction, units::Length offset, units::Length step, std::int64_t first,
    std::int64_t end, geom::PlanPoint base, std::optional<std::span<const geom::PlanPoint>> ring,
    const SampleSetup& setup, DrawScale scale, std::span<const ClearanceSegment> segments);

}  // namespace basics
}  // namespace plyfold::plan::draw
