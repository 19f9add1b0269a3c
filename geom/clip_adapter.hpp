#pragma once
// The one door to the polygon clipping library. Callers hand over plain
// rings and get back polygons, each an outer ring followed by its holes;
// no library type is seen outside this pair of files.
//
// Both operands are read with the positive fill rule. Every answer ring
// has no point on the straight line through its two neighbours, and rings
// of fewer than three points are dropped, as is a polygon whose outer ring
// goes. An island inside a hole comes back as a polygon of its own.
//
// The library refuses coordinates beyond 2^62 - 1 in size and reports that
// by throwing, while plan coordinates may use the whole 64-bit range. So
// the input is moved, exactly, by the whole-number centre of its box before
// clipping and the answer moved back after, which keeps every input whose
// width and height fit in the library's range unchanged. Input wider or
// taller than that (about 2^63) gets no answer rather than a wrong one: it
// is never held at the range's edge. An answer moved back past the 64-bit
// limits is held there. No exception leaves this file: if the library
// throws anyway the answer is empty.
#include <optional>
#include <span>
#include <vector>

#include "geom/shape.hpp"

namespace plyfold::geom {

enum class ClipOp { intersection, union_of, difference };

// One polygon of an answer: the outer ring first, then its holes.
using Polygon = std::vector<Ring>;

// Subject op clip, in the library's order of polygons; nothing when the
// input is too wide or tall. Rings are taken as they stand: nothing is
// closed, scaled or dropped beforehand.
std::optional<std::vector<Polygon>> clip_polygons(ClipOp op, std::span<const Ring> subject,
                                                  std::span<const Ring> clip) noexcept;

}  // namespace plyfold::geom
