#pragma once
// Splitting a floor in two along a line drawn from wall to wall.
//
// The floor is united first, so touching or overlapping shapes act as one
// area, and then cut by the half-plane to the left of a→b (y up). What
// decides whether the cut is a true split is where the pieces' boundaries
// run along the line: every test is exact in 128 bits, with a tolerance of
// one sixteenth of an inch along and across the line so that crossings the
// boolean operations round to the grid still count as on it.
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <vector>

#include "geom/point.hpp"
#include "geom/shape.hpp"

namespace plyfold::geom {

// Why a drawn line does not split a floor; the numbers are fixed, since the
// room edit words each one.
enum class SplitFailure : std::uint8_t {
  // The two ends are one point, or the coordinates are too large to build
  // the half-plane, to measure along the line or for the booleans.
  NoLine = 0,
  // The floor is empty, or no stretch of the line has floor on both sides.
  NothingToSplit = 1,
  // The line touches or crosses the edge of a hole.
  TouchesHole = 2,
  // Floor lies on both sides in more than one stretch, or the one stretch
  // runs on past an end of the line: it does not run from wall to wall.
  NotWallToWall = 3,
  // The two sides stay joined elsewhere along the line, or some floor
  // would belong to neither side.
  SidesStayJoined = 4,
};

struct SplitSides {
  std::vector<Shape> positive;  // left of a→b with y up
  std::vector<Shape> other;

  friend bool operator==(const SplitSides&, const SplitSides&) = default;
};

// Each side comes back united, with as few shapes as its pieces allow.
// The failures are decided in a fixed order: the same ends, then holes,
// then an empty floor, then the half-plane, then the stretches.
std::expected<SplitSides, SplitFailure> split_shapes_on_line(std::span<const Shape> floor,
                                                             PlanPoint a, PlanPoint b);

// A rectangle holding every point of the box [low, high] that lies on the
// positive side of the line through a and b, one of its edges on that line.
// Nothing when a = b or when some corner would not fit in 64 bits.
std::optional<Shape> half_plane_shape(PlanPoint a, PlanPoint b, PlanPoint box_low,
                                      PlanPoint box_high);

}  // namespace plyfold::geom
