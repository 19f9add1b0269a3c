#pragma once
// The label point of interior_point (plan/model/geometry.hpp) found in one
// sweep up the shape instead of band by band: the walls crossing each band
// are kept in their order across the shape, and a span between two of them
// is weighed once for all the bands it lasts, not once per band. The
// answer is the band-by-band one to the sixteenth; where the sweep could
// not be sure of that it says so and the caller works band by band.
// Pure; any thread.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/room.hpp"
#include "solve/sweep.hpp"

namespace plyfold::plan {
inline namespace model {

// What the sweep found: `swept` is false when it could not stand in for
// the band-by-band search (coordinates beyond ±2^40, walls that meet other
// than at the corner two neighbours share, rings of fewer than three
// corners); else `at` is the point, nothing when no band and span are wide
// enough.
struct SweptInterior {
  bool swept = false;
  std::optional<geom::PlanPoint> at;
};

// O(n log n) for n corners when the spans are between upright walls, plus
// the bands a span between slanted walls lasts, plus the walls crossing
// each band where two walls come so near that the rounding of their
// crossings swaps them (that band is weighed whole).
SweptInterior swept_interior_point(std::span<const geom::PlanPoint> outline,
                                   std::span<const Ring> holes);

// Whether no two walls of the rings have a point in common, but the corner
// that two neighbouring walls of one ring share (which may not fold back
// along each other), and every ring has three corners or more. Within
// ±2^60 only (false beyond). O(n log n) plus the pairs of walls whose boxes
// overlap.
bool rings_apart(std::span<const std::span<const geom::PlanPoint>> rings);

// Whether meet(e, f) answers true for a pair of the boxes (by index) that
// share a point, trying only such pairs, each once, in no set order.
// O(n log n) for n boxes plus the pairs tried.
template <typename Meet>
bool some_boxes_meet(std::span<const solve::Box> boxes, Meet&& meet) {
  const std::size_t n = boxes.size();
  std::vector<std::int64_t> ys;
  ys.reserve(2 * n);
  for (const solve::Box& b : boxes) {
    ys.push_back(b.y_low);
    ys.push_back(b.y_high);
  }
  const solve::Ranks rank_y(std::move(ys));
  const std::vector<std::size_t> by_left =
      solve::indices_by(n, [&](std::size_t e) { return boxes[e].x_low; });
  const std::vector<std::size_t> by_right =
      solve::indices_by(n, [&](std::size_t e) { return boxes[e].x_high; });
  solve::OpenRanges open(rank_y.size(), n);
  std::size_t closed = 0;
  for (const std::size_t e : by_left) {
    const solve::Box& box = boxes[e];
    for (; closed < n && boxes[by_right[closed]].x_high < box.x_low; ++closed) {
      if (open.contains(by_right[closed])) open.erase(by_right[closed]);
    }
    const std::size_t low = rank_y.of(box.y_low);
    const std::size_t high = rank_y.of(box.y_high);
    if (!open.each_meeting(low, high, [&](std::size_t f) { return !meet(e, f); })) return true;
    open.insert(e, low, high);
  }
  return false;
}

}  // namespace model
}  // namespace plyfold::plan
