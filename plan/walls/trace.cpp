#include "plan/walls/trace.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/interior_sweep.hpp"
#include "solve/sweep.hpp"

namespace plyfold::plan::walls {

namespace {

using base::i128;
using geom::PlanPoint;

WidePoint minus(PlanPoint b, PlanPoint a) {
  return {static_cast<i128>(b.x) - a.x, static_cast<i128>(b.y) - a.y};
}

// The sign of (b - a) × (x - a); nothing when it does not fit.
std::optional<int> orientation(PlanPoint a, PlanPoint b, PlanPoint x) {
  const auto c = checked_cross(minus(b, a), minus(x, a));
  if (!c) return std::nullopt;
  return (*c > 0) - (*c < 0);
}

bool in_box(PlanPoint x, PlanPoint a, PlanPoint b) {
  return x.x >= std::min(a.x, b.x) && x.x <= std::max(a.x, b.x) && x.y >= std::min(a.y, b.y) &&
         x.y <= std::max(a.y, b.y);
}

// Whether walls p-q and s-t meet; nothing when it cannot tell.
std::optional<bool> walls_meet(PlanPoint p, PlanPoint q, PlanPoint s, PlanPoint t) {
  const auto o1 = orientation(p, q, s);
  const auto o2 = orientation(p, q, t);
  const auto o3 = orientation(s, t, p);
  const auto o4 = orientation(s, t, q);
  if (!o1 || !o2 || !o3 || !o4) return std::nullopt;
  if (*o1 * *o2 < 0 && *o3 * *o4 < 0) return true;
  return (*o1 == 0 && in_box(s, p, q)) || (*o2 == 0 && in_box(t, p, q)) ||
         (*o3 == 0 && in_box(p, s, t)) || (*o4 == 0 && in_box(q, s, t));
}

// The same answer within ±2^60, where no test is too big to tell: only
// walls whose boxes share a point are tried.
PathCheck no_walls_meet_swept(std::span<const PlanPoint> corners, bool closed) {
  const std::size_t n = corners.size();
  const std::size_t walls = closed ? n : n - 1;
  std::vector<solve::Box> boxes(walls);
  for (std::size_t i = 0; i < walls; ++i)
    boxes[i] = solve::box_of(corners[i], corners[(i + 1) % n]);
  const bool met = some_boxes_meet(boxes, [&](std::size_t e, std::size_t f) {
    const std::size_t i = std::min(e, f);
    const std::size_t j = std::max(e, f);
    if (j < i + 2 || (closed && i == 0 && j == walls - 1)) return false;
    return walls_meet(corners[i], corners[i + 1], corners[j], corners[(j + 1) % n]).value_or(true);
  });
  return met ? PathCheck::no : PathCheck::yes;
}

// Walls of no length and walls turning straight back over the one
// before, in order; then, when pairwise, each wall against every later one
// it does not share a corner with, before the next wall's own test.
PathCheck path_checked(std::span<const PlanPoint> corners, bool closed, bool pairwise) {
  const std::size_t n = corners.size();
  const std::size_t walls = closed ? n : n - 1;
  for (std::size_t i = 0; i < walls; ++i) {
    const PlanPoint p = corners[i];
    const PlanPoint q = corners[(i + 1) % n];
    if (p == q) return PathCheck::no;
    if (closed || i + 1 < walls) {
      const WidePoint d = minus(q, p);
      const WidePoint e = minus(corners[(i + 2) % n], q);
      const auto turn = checked_cross(d, e);
      if (!turn) return PathCheck::cannot_tell;
      if (*turn == 0) {
        const auto along = checked_dot(d, e);
        if (!along) return PathCheck::cannot_tell;
        if (*along < 0) return PathCheck::no;
      }
    }
    if (!pairwise) continue;
    for (std::size_t j = i + 2; j < walls; ++j) {
      if (closed && i == 0 && j == walls - 1) continue;
      const auto meet = walls_meet(p, q, corners[j], corners[(j + 1) % n]);
      if (!meet) return PathCheck::cannot_tell;
      if (*meet) return PathCheck::no;
    }
  }
  return PathCheck::yes;
}

}  // namespace

PathCheck path_is_simple(std::span<const PlanPoint> corners, bool closed) {
  const std::size_t n = corners.size();
  if (closed && n < 3) return PathCheck::no;
  if (!closed && n < 2) return PathCheck::yes;
  // Beyond the bound a product may leave 128 bits, and then the order the
  // walls are tried in decides between "cannot tell" and an answer.
  if (!solve::within_sweep_bound(corners)) return path_checked(corners, closed, true);
  const PathCheck own = path_checked(corners, closed, false);
  return own == PathCheck::yes ? no_walls_meet_swept(corners, closed) : own;
}

}  // namespace plyfold::plan::walls
