/*
 * Computes new corner lists for a drawn room and renumbers what the job stores by wall or corner
 * number. The outline functions return a fresh list and leave their input alone, while the
 * renumbering functions change the job in place. They are separate steps: an edit that adds,
 * deletes or mirrors corners needs the matching open-wall and corner-reference calls, or the
 * stored numbers point at other walls and corners. Wall k runs from corner k to the next, so the
 * two kinds of number shift by different rules.
 */
#include "plan/snap/corner_edits.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/geometry.hpp"
#include "plan/snap/small_edits.hpp"

namespace plyfold::plan::snap {

namespace {

using base::i128;
using geom::PlanPoint;

constexpr std::uint64_t u64_max = std::numeric_limits<std::uint64_t>::max();

int sign(i128 v) { return (v > 0) - (v < 0); }

std::optional<std::int64_t> as_i64(i128 v) {
  if (!fits_i64(v)) return std::nullopt;
  return static_cast<std::int64_t>(v);
}

// Half the rounded-up root of twice or four times a square: the nearest
// whole number to the root of a quarter of n.
std::int64_t half_root(base::u128 n) {
  // Adding 1 before halving rounds to nearest: for 50 the whole root is 7 and the result 4, as
  // half the true root is about 3.54.
  return static_cast<std::int64_t>((base::isqrt_floor(n) + 1) / 2);
}

// The offset from F that gives the wall from F toward d the new length, or
// nothing when it has none or a value does not fit.
std::optional<std::pair<i128, i128>> length_offset(i128 dx, i128 dy, units::Length length) {
  const int sx = sign(dx);
  const int sy = sign(dy);
  const i128 len = length;
  if (dx == 0 && dy == 0) return std::nullopt;
  if (dy == 0) return std::pair{sx * len, i128{0}};
  if (dx == 0) return std::pair{i128{0}, sy * len};
  const i128 ax = dx < 0 ? -dx : dx;
  const i128 ay = dy < 0 ? -dy : dy;
  const auto square = base::checked_mul128(len, len);
  if (!square) return std::nullopt;
  // On a diagonal both parts equal the length over the root of 2, found without the larger
  // products below. Length 10 gives 200, whole root 14, and so 7 each way.
  if (ax == ay) {
    const auto twice = base::checked_mul128(*square, 2);
    if (!twice) return std::nullopt;
    const i128 h = half_root(static_cast<base::u128>(*twice));
    return std::pair{sx * h, sy * h};
  }
  const auto four = base::checked_mul128(*square, 4);
  const auto dx2 = base::checked_mul128(dx, dx);
  const auto dy2 = base::checked_mul128(dy, dy);
  if (!four || !dx2 || !dy2) return std::nullopt;
  const auto sum = base::checked_add128(*dx2, *dy2);
  const auto nx = base::checked_mul128(*four, *dx2);
  const auto ny = base::checked_mul128(*four, *dy2);
  if (!sum || !nx || !ny) return std::nullopt;
  // Direction (3, 4) with length 10 gives 400 * 9 / 25 = 144 and 400 * 16 / 25 = 256, so the
  // offset is (6, 8). The remainder lost in the division cannot change the whole root. The sum is
  // above zero because both parts of the direction are nonzero here.
  const i128 ox = half_root(static_cast<base::u128>(*nx / *sum));
  const i128 oy = half_root(static_cast<base::u128>(*ny / *sum));
  return std::pair{sx * ox, sy * oy};
}

std::optional<PlanPoint> offset_point(PlanPoint p, i128 ox, i128 oy) {
  const auto x = as_i64(i128{p.x} + ox);
  const auto y = as_i64(i128{p.y} + oy);
  if (!x || !y) return std::nullopt;
  return PlanPoint{*x, *y};
}

// Toward zero, without forming the overflowing sum.
std::int64_t mean_toward_zero(std::int64_t a, std::int64_t b) {
  // The shifts round down, and the last term restores the 1 lost when both values are odd. For -3
  // and 0 this gives -2, and the next line raises it to -1 because the exact mean, -1.5, is
  // negative and not whole.
  std::int64_t floor_mean = (a >> 1) + (b >> 1) + (a & b & 1);
  if (floor_mean < 0 && ((a ^ b) & 1)) ++floor_mean;
  return floor_mean;
}

// Rebuilds the open walls of the drawn room, each entry giving its new
// numbers; repeats are dropped and an emptied list becomes absent.
void renumber_open_walls(job::Job& job, std::string_view id,
                         const std::function<std::vector<std::uint64_t>(std::uint64_t)>& numbers) {
  // The callback may return several numbers for one wall, as when a wall is split. Two walls may
  // also end on one number, which is why repeats are looked for by wall and room together.
  const auto at = job::find_drawn_room(job, id);
  if (!at) return;
  auto& open = (*job.drawn)[*at].open;
  if (!open) return;
  std::vector<job::OpenWall> renumbered;
  for (const job::OpenWall& entry : *open) {
    for (const std::uint64_t wall : numbers(entry.wall)) {
      job::OpenWall next{wall, entry.room};
      if (std::ranges::find(renumbered, next) == renumbered.end()) renumbered.push_back(next);
    }
  }
  if (renumbered.empty()) {
    open.reset();
  } else {
    *open = std::move(renumbered);
  }
}

// A corner number is stored in two places, the room's own start and the start of a merge that
// names this room as its part. Both must shift alike.
void renumber_corner_refs(job::Job& job, std::string_view id,
                          const std::function<std::uint64_t(std::uint64_t)>& number) {
  if (job.starts) {
    for (job::Start& start : *job.starts) {
      if (start.room == id) start.corner = number(start.corner);
    }
  }
  if (job.merges) {
    for (job::Merge& merge : *job.merges) {
      if (merge.start && merge.start->part == id) merge.start->corner = number(merge.start->corner);
    }
  }
}

// The largest value stays put instead of wrapping round to corner 0.
std::uint64_t plus_one(std::uint64_t k) { return k == u64_max ? k : k + 1; }

}  // namespace

std::optional<std::vector<PlanPoint>> wall_length_outline(std::span<const PlanPoint> corners,
                                                          std::uint64_t i, units::Length length,
                                                          bool far_end) {
  const std::uint64_t n = corners.size();
  if (n < 3 || i >= n || length <= 0) return std::nullopt;
  const std::uint64_t next = (i + 1) % n;
  // m is the corner that moves, f the one that stays, and b the neighbour of m on the side away
  // from f. Adding n before subtracting 1 keeps the unsigned value from wrapping when i is 0.
  const std::uint64_t m = far_end ? next : i;
  const std::uint64_t f = far_end ? i : next;
  const std::uint64_t b = far_end ? (i + 2) % n : (n + i - 1) % n;
  const PlanPoint M = corners[m];
  const PlanPoint F = corners[f];
  const auto o = length_offset(i128{M.x} - F.x, i128{M.y} - F.y, length);
  if (!o) return std::nullopt;
  const auto moved = offset_point(F, o->first, o->second);
  if (!moved) return std::nullopt;
  std::vector<PlanPoint> out(corners.begin(), corners.end());
  out[m] = *moved;
  // A box stays a box because the corner beyond moves by the same step. With corners (0,0),
  // (100,0), (100,50), (0,50), wall 0 set to 120 at its far end moves corners 1 and 2 to x = 120.
  // In other outlines one corner moves, so the wall on its other side changes too.
  if (is_axis_box(corners)) {
    const auto beyond = offset_point(corners[b], i128{moved->x} - M.x, i128{moved->y} - M.y);
    if (!beyond) return std::nullopt;
    out[b] = *beyond;
  }
  return out;
}

bool is_axis_box(std::span<const PlanPoint> corners) {
  if (corners.size() != 4) return false;
  bool previous_horizontal = false;
  for (std::size_t k = 0; k < 4; ++k) {
    const PlanPoint a = corners[k];
    const PlanPoint b = corners[(k + 1) % 4];
    if (a == b) return false;
    const bool horizontal = a.y == b.y;
    if (!horizontal && a.x != b.x) return false;
    // Walls must alternate between level and upright, which rules out four corners that double
    // back along a line. The first wall has no predecessor to compare with.
    if (k > 0 && horizontal == previous_horizontal) return false;
    previous_horizontal = horizontal;
  }
  return true;
}

std::vector<PlanPoint> insert_midpoint_corner(std::span<const PlanPoint> corners, std::uint64_t i) {
  std::vector<PlanPoint> out(corners.begin(), corners.end());
  const std::uint64_t n = corners.size();
  if (i >= n) return out;
  const PlanPoint a = corners[i];
  const PlanPoint b = corners[(i + 1) % n];
  // The new corner gets number i + 1 and later ones move up by one. On the closing wall it goes at
  // the end, so corner 0 keeps its number.
  out.insert(out.begin() + static_cast<std::ptrdiff_t>(i + 1),
             PlanPoint{mean_toward_zero(a.x, b.x), mean_toward_zero(a.y, b.y)});
  return out;
}

std::optional<std::vector<PlanPoint>> resize_box_outline(std::span<const PlanPoint> corners,
                                                         units::Length width,
                                                         units::Length length) {
  if (!is_axis_box(corners)) return std::nullopt;
  const PlanPoint p0 = corners[0];
  const PlanPoint p2 = corners[2];
  // Corner 0 stays fixed and the box grows toward the side where corner 2 lies. With corner 0 at x
  // = 100, corner 2 at x = 0 and width 80, the other side lands at x = 20.
  const units::Length w = p2.x < p0.x ? base::saturating_mul(width, -1) : width;
  const units::Length l = p2.y < p0.y ? base::saturating_mul(length, -1) : length;
  std::vector<PlanPoint> ring =
      rectangle_ring(p0.x, p0.y, base::saturating_add(p0.x, w), base::saturating_add(p0.y, l));
  if ((ring_cross_sum(ring, 0) > 0) != (ring_cross_sum(corners, 0) > 0)) {
    // Reversing all but the first entry turns the ring the other way round while its first corner
    // keeps its place.
    std::reverse(ring.begin() + 1, ring.end());
  }
  return ring;
}

void open_walls_after_corner_add(job::Job& job, std::string_view id, std::uint64_t c,
                                 std::uint64_t c_next) {
  renumber_open_walls(job, id, [&](std::uint64_t k) -> std::vector<std::uint64_t> {
    // Both halves of a split open wall stay open. With c = 1 and c_next = 2, wall 1 becomes 1 and
    // 2, and old wall 2 becomes 3.
    if (k == c) return {c, c_next};
    return {k > c ? plus_one(k) : k};
  });
}

void open_walls_after_corner_delete(job::Job& job, std::string_view id, std::uint64_t c,
                                    std::uint64_t m) {
  if (m == 0) return;
  renumber_open_walls(job, id, [&](std::uint64_t k) -> std::vector<std::uint64_t> {
    // Here m is the corner count after the deletion. The wall that began at the deleted corner
    // joins the one before it: with m = 4, c = 2 sends wall 2 to 1, and c = 0 sends wall 0 to 3,
    // where old wall 4 also lands.
    if (k == c) return {(c % m + m - 1) % m};
    return {k > c ? k - 1 : k};
  });
}

void open_walls_after_flip(job::Job& job, std::string_view id, std::uint64_t n) {
  if (n == 0) return;
  renumber_open_walls(job, id, [&](std::uint64_t k) -> std::vector<std::uint64_t> {
    // A flip sends corner k to n - k, so wall k, between k and k + 1, becomes wall n - k - 1. For
    // n = 4, walls 0, 1, 2, 3 become 3, 2, 1, 0.
    return {(n - (k % n + 1) % n) % n};
  });
}

void corner_refs_after_corner_add(job::Job& job, std::string_view id, std::uint64_t i) {
  // Here i is the new corner's own number, so a reference to i itself moves up too. A corner put
  // into wall 1 gets number 2, and references 1 and 2 become 1 and 3.
  renumber_corner_refs(job, id, [&](std::uint64_t k) { return k >= i ? plus_one(k) : k; });
}

void corner_refs_after_corner_delete(job::Job& job, std::string_view id, std::uint64_t c,
                                     std::uint64_t m) {
  renumber_corner_refs(job, id, [&](std::uint64_t k) -> std::uint64_t {
    if (m == 0) return 0;
    // A reference to the deleted corner passes to the one that takes its number. If the last
    // corner goes, the remainder wraps it to corner 0: with c = 4 and m = 4, 4 becomes 0.
    return (k > c ? k - 1 : k) % m;
  });
}

void corner_refs_after_flip(job::Job& job, std::string_view id, std::uint64_t n) {
  renumber_corner_refs(job, id, [&](std::uint64_t k) -> std::uint64_t {
    if (n == 0) return 0;
    // Corner 0 keeps its number and the others swap ends: for n = 4, corners 1, 2, 3 become 3, 2,
    // 1. Reducing k first keeps the subtraction from wrapping.
    return (n - k % n) % n;
  });
}

}  // namespace plyfold::plan::snap
