#include "geom/clip_adapter.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <polyclipping/clipper.hpp>

#include "base/arith.hpp"
#include "base/checked128.hpp"

namespace plyfold::geom {

namespace {

using base::i128;
namespace cl = ClipperLib;

constexpr i128 library_limit = cl::hiRange;

struct Shift {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

struct Centred {
  Shift shift;
  bool fits = true;  // every moved point within the library's range
};

// The whole-number centre of the box of every input point; moving by it is
// exact and brings any input no wider or taller than twice the library's
// range inside that range.
std::optional<Centred> centre_of(std::span<const Ring> a, std::span<const Ring> b) {
  bool any = false;
  std::int64_t min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  for (const auto rings : {a, b}) {
    for (const Ring& ring : rings) {
      for (const PlanPoint p : ring) {
        if (!any) {
          min_x = max_x = p.x;
          min_y = max_y = p.y;
          any = true;
          continue;
        }
        min_x = std::min(min_x, p.x);
        max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y);
        max_y = std::max(max_y, p.y);
      }
    }
  }
  if (!any) return std::nullopt;
  const auto mid = [](std::int64_t lo, std::int64_t hi) {
    return static_cast<std::int64_t>(lo + (static_cast<i128>(hi) - lo) / 2);
  };
  const Shift shift{mid(min_x, max_x), mid(min_y, max_y)};
  const auto within = [](std::int64_t lo, std::int64_t hi, std::int64_t centre) {
    return static_cast<i128>(hi) - centre <= library_limit &&
           static_cast<i128>(centre) - lo <= library_limit;
  };
  return Centred{shift, within(min_x, max_x, shift.x) && within(min_y, max_y, shift.y)};
}

// Only called for inputs that fit, so the move is exact.
cl::cInt to_library(std::int64_t v, std::int64_t shift) {
  return static_cast<cl::cInt>(static_cast<i128>(v) - shift);
}

cl::Paths to_paths(std::span<const Ring> rings, Shift shift) {
  cl::Paths paths;
  paths.reserve(rings.size());
  for (const Ring& ring : rings) {
    cl::Path path;
    path.reserve(ring.size());
    for (const PlanPoint p : ring) {
      path.emplace_back(to_library(p.x, shift.x), to_library(p.y, shift.y));
    }
    paths.push_back(std::move(path));
  }
  return paths;
}

bool on_one_line(PlanPoint a, PlanPoint b, PlanPoint c) {
  const i128 ux = static_cast<i128>(b.x) - a.x;
  const i128 uy = static_cast<i128>(b.y) - a.y;
  const i128 vx = static_cast<i128>(c.x) - a.x;
  const i128 vy = static_cast<i128>(c.y) - a.y;
  const auto l = base::checked_mul128(ux, vy);
  const auto r = base::checked_mul128(uy, vx);
  // Products too big to hold come only from points far apart, which a
  // clipped answer never lines up by accident; keep such a point.
  return l && r && *l == *r;
}

// The library already leaves out such points; this makes sure of it after
// the move back, where a point held at a limit could line up anew.
void drop_points_on_a_line(Ring& ring) {
  bool changed = true;
  while (changed && ring.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < ring.size() && ring.size() >= 3;) {
      const std::size_t n = ring.size();
      if (on_one_line(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n])) {
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      } else {
        ++i;
      }
    }
  }
}

std::optional<Ring> from_path(const cl::Path& path, Shift shift) {
  Ring ring;
  ring.reserve(path.size());
  for (const cl::IntPoint& p : path) {
    ring.push_back(PlanPoint{base::saturate_to_i64(static_cast<i128>(p.X) + shift.x),
                             base::saturate_to_i64(static_cast<i128>(p.Y) + shift.y)});
  }
  drop_points_on_a_line(ring);
  if (ring.size() < 3) return std::nullopt;
  return ring;
}

void take_outer(const cl::PolyNode& outer, Shift shift, std::vector<Polygon>& out) {
  if (auto ring = from_path(outer.Contour, shift)) {
    Polygon polygon{std::move(*ring)};
    for (const cl::PolyNode* hole : outer.Childs) {
      if (auto h = from_path(hole->Contour, shift)) polygon.push_back(std::move(*h));
    }
    out.push_back(std::move(polygon));
  }
  for (const cl::PolyNode* hole : outer.Childs) {
    for (const cl::PolyNode* island : hole->Childs) take_outer(*island, shift, out);
  }
}

cl::ClipType library_op(ClipOp op) {
  switch (op) {
    case ClipOp::intersection:
      return cl::ctIntersection;
    case ClipOp::union_of:
      return cl::ctUnion;
    case ClipOp::difference:
      return cl::ctDifference;
  }
  return cl::ctUnion;
}

}  // namespace

std::optional<std::vector<Polygon>> clip_polygons(ClipOp op, std::span<const Ring> subject,
                                                  std::span<const Ring> clip) noexcept {
  try {
    const auto centred = centre_of(subject, clip);
    if (!centred) return std::vector<Polygon>{};
    if (!centred->fits) return std::nullopt;
    const Shift shift = centred->shift;
    cl::Clipper clipper;
    clipper.AddPaths(to_paths(subject, shift), cl::ptSubject, true);
    clipper.AddPaths(to_paths(clip, shift), cl::ptClip, true);
    cl::PolyTree tree;
    if (!clipper.Execute(library_op(op), tree, cl::pftPositive, cl::pftPositive)) {
      return std::vector<Polygon>{};
    }
    std::vector<Polygon> out;
    for (const cl::PolyNode* outer : tree.Childs) take_outer(*outer, shift, out);
    return out;
  } catch (...) {
    return std::vector<Polygon>{};
  }
}

}  // namespace plyfold::geom
