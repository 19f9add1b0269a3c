// The free-position search: candidates at the snapped corners of the
// placed shapes, axis-parallel edges turned into index ranges on the sorted
// x candidates and swept row by row, slanted edges clipped to each row
// exactly, and a centre test for a rectangle lying wholly inside a shape.
#include <algorithm>
#include <limits>
#include <numeric>

#include "base/arith.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/nesting/orders.hpp"

namespace plyfold::layout {
inline namespace nesting {

using base::i128;
using base::saturating_add;
using base::saturating_sub;
using base::u128;

std::vector<Length> repeat_offsets(Length r, Length k) {
  std::vector<Length> out;
  if (k < 0) return out;
  // The reservation is capped at 65537 entries, so a huge k does not claim its memory up front;
  // the list still grows to k + 1.
  out.reserve(static_cast<std::size_t>(std::min<Length>(k, 1 << 16)) + 1);
  for (Length i = 0; i <= k; ++i) {
    out.push_back(base::saturating_mul(i, r));
    // Leaves before ++i, which would overflow when k is the greatest Length.
    if (i == k) break;
  }
  return out;
}

// A block holds for ylo < y < yhi, so its first blocked row is ylo + 1 and its first free one yhi.
// Slanted edges give no event for their start, because the search examines every candidate row
// inside their ranges anyway.
std::vector<Length> row_events(std::span<const RowBlock> blocks,
                               std::span<const SlantedEdge> slanted) {
  std::vector<Length> events;
  events.reserve(blocks.size() * 2 + slanted.size());
  for (const RowBlock& b : blocks) {
    events.push_back(saturating_add(b.ylo, 1));
    events.push_back(b.yhi);
  }
  for (const SlantedEdge& e : slanted) events.push_back(saturating_add(e.hi, 1));
  return events;
}

namespace {

// px + (y - py)·dx/dy rounded down and up, exact. y lies within the edge's
// y range, so |y - py| ≤ |dy| and the product of magnitudes fits 128 bits.
struct XAt {
  i128 floor = 0;
  i128 ceil = 0;
};

// The edge must not be horizontal, as dy is the divisor. Magnitudes are divided and the sign
// applied afterwards, so rounding goes the right way on both sides of zero. From (10, 0) to (0, 3)
// at y 1: 10 / 3 is 3 with a rest, the sign is negative, so floor is 6 and ceil 7 around the true
// 6.67.
XAt x_at(PlanPoint p, PlanPoint q, Length y) {
  const i128 dy = static_cast<i128>(q.y) - p.y;
  const i128 dx = static_cast<i128>(q.x) - p.x;
  const i128 ty = static_cast<i128>(y) - p.y;
  const u128 prod = base::magnitude128(ty) * base::magnitude128(dx);
  const u128 c = base::magnitude128(dy);
  const i128 whole = static_cast<i128>(prod / c);
  const bool rest = prod % c != 0;
  const bool negative = (((ty < 0) != (dx < 0)) != (dy < 0)) && ty != 0 && dx != 0;
  XAt out;
  if (negative) {
    out.floor = p.x - whole - (rest ? 1 : 0);
    out.ceil = p.x - whole;
  } else {
    out.floor = p.x + whole;
    out.ceil = p.x + whole + (rest ? 1 : 0);
  }
  return out;
}

}  // namespace

std::optional<XSpan> slant_blocked_span(PlanPoint p, PlanPoint q, Length band_lo, Length band_hi,
                                        Length gap_across, Length grown_width) {
  const Length ey_min = std::min(p.y, q.y);
  const Length ey_max = std::max(p.y, q.y);
  // The band is open, so an edge that only touches its border blocks nothing.
  if (!(band_lo < ey_max && ey_min < band_hi)) return std::nullopt;
  if (p.y == q.y) return std::nullopt;
  const Length ya = std::max(ey_min, band_lo);
  const Length yb = std::min(ey_max, band_hi);
  const XAt a = x_at(p, q, ya);
  const XAt b = x_at(p, q, yb);
  // x runs linearly along the edge, so its extremes lie at the two clipped ends. Rounding outward
  // keeps the span from missing a blocked corner. With x from 6 to 10, gap 0 and grown_width 5 the
  // span is [2, 9]: at 1 the piece ends at 6, at 10 it starts there, and both only touch.
  const Length lesser = base::saturate_to_i64(std::min(a.floor, b.floor));
  const Length greater = base::saturate_to_i64(std::max(a.ceil, b.ceil));
  const XSpan span{saturating_add(saturating_sub(lesser, grown_width), 1),
                   saturating_sub(saturating_add(greater, gap_across), 1)};
  if (span.hi < span.lo) return std::nullopt;
  return span;
}

namespace {

std::size_t count_below(const std::vector<Length>& xs, Length v) {
  return static_cast<std::size_t>(std::lower_bound(xs.begin(), xs.end(), v) - xs.begin());
}

std::size_t count_not_above(const std::vector<Length>& xs, Length v) {
  return static_cast<std::size_t>(std::upper_bound(xs.begin(), xs.end(), v) - xs.begin());
}

std::optional<PlanPoint> search(const NestCut& cut, const NestPiece& piece, Length usable,
                                Length gx, Length gy, Length repeat) {
  const Length width = piece.width;
  const Length length = piece.length;
  const Length max_x = saturating_sub(usable, width);
  Length max_y = saturating_sub(cut.length, length);
  // Patterned carpet keeps the exact limit, since its rows are repeats and not whole inches.
  // Flooring keeps a negative limit negative, so the test below still catches a piece that is too
  // long.
  if (repeat <= 0) max_y = floor16(max_y);
  if (max_x < 0 || max_y < 0) return std::nullopt;
  const Length top_x = floor16(max_x);

  // 0 and the limit always survive the filtering below, so neither list is ever empty and front()
  // is valid.
  std::vector<Length> xs{0, top_x};
  std::vector<Length> ys{0, max_y};
  for (const PlacedShape& placed : cut.shapes) {
    for_each_contour(placed.shape, [&](std::span<const PlanPoint> contour) {
      for (const PlanPoint p : contour) {
        // Snapping goes away from the corner so the gap is never cut short. For a corner at x 100,
        // gx 4 and width 40 the piece may start at 104, snapped to 112, or end at 96, starting at
        // 56, snapped to 48.
        xs.push_back(ceil16(saturating_add(p.x, gx)));
        xs.push_back(floor16(saturating_sub(saturating_sub(p.x, gx), width)));
        if (repeat <= 0) {
          ys.push_back(ceil16(saturating_add(p.y, gy)));
          ys.push_back(floor16(saturating_sub(saturating_sub(p.y, gy), length)));
        }
      }
    });
  }
  if (repeat > 0) ys = repeat_offsets(repeat, max_y / repeat);
  std::erase_if(xs, [&](Length x) { return x < 0 || x > top_x; });
  std::erase_if(ys, [&](Length y) { return y < 0 || y > max_y; });
  // From here on xs must stay as it is: the blocks hold index ranges into it, found by binary
  // search.
  sort_unique_ascending(xs);
  sort_unique_ascending(ys);

  const Length grown_length = saturating_add(length, gy);
  const Length grown_width = saturating_add(width, gx);
  // The rectangle grown by the gaps on both sides is empty, so no shape can reach into it and the
  // first candidate is the answer.
  if (saturating_add(grown_length, gy) < 1 || saturating_add(grown_width, gx) < 1) {
    return PlanPoint{xs.front(), ys.front()};
  }

  std::vector<RowBlock> blocks;
  std::vector<SlantedEdge> slanted;
  for (const PlacedShape& placed : cut.shapes) {
    for_each_contour(placed.shape, [&](std::span<const PlanPoint> contour) {
      for (std::size_t i = 0; i < contour.size(); ++i) {
        const PlanPoint p = contour[i];
        const PlanPoint q = contour[(i + 1) % contour.size()];
        const Length ey_min = std::min(p.y, q.y);
        const Length ey_max = std::max(p.y, q.y);
        // A vertical edge at x 100 from y 0 to 50, with a 40 wide, 30 long piece, gx 4 and gy 0,
        // blocks corners 57 to 103 for −30 < y < 50. The snapped candidates 48 and 112 beside it
        // stay free.
        if (p.y == q.y || p.x == q.x) {
          const Length ylo = saturating_sub(ey_min, grown_length);
          const Length yhi = saturating_add(ey_max, gy);
          const Length lo = saturating_add(saturating_sub(std::min(p.x, q.x), grown_width), 1);
          const Length hi = saturating_sub(saturating_add(std::max(p.x, q.x), gx), 1);
          if (lo > hi) continue;
          const std::size_t first = count_below(xs, lo);
          const std::size_t last = count_not_above(xs, hi);
          if (ylo >= yhi || first >= last) continue;
          blocks.push_back({ylo, yhi, first, last});
        } else {
          slanted.push_back({p, q, saturating_add(saturating_sub(ey_min, grown_length), 1),
                             saturating_sub(saturating_add(ey_max, gy), 1)});
        }
      }
    });
  }

  std::vector<Length> events = row_events(blocks, slanted);
  sort_unique_ascending(events);
  std::vector<std::size_t> add_order(blocks.size());
  std::iota(add_order.begin(), add_order.end(), std::size_t{0});
  sort_small(add_order,
             [&](std::size_t a, std::size_t b) { return blocks[a].ylo < blocks[b].ylo; });
  std::vector<std::size_t> remove_order = add_order;
  sort_small(remove_order,
             [&](std::size_t a, std::size_t b) { return blocks[a].yhi < blocks[b].yhi; });

  std::vector<std::int32_t> counters(xs.size(), 0);
  std::vector<XSpan> spans;
  std::size_t next_event = 0;
  std::size_t next_add = 0;
  std::size_t next_remove = 0;
  for (std::size_t yi = 0; yi < ys.size(); ++yi) {
    const Length y = ys[yi];
    // With no event passed and no slanted range covering y, the edges block the same candidates as
    // in the last examined row, which had no free one, so the row can be skipped.
    bool examine = yi == 0 || (next_event < events.size() && events[next_event] <= y);
    if (!examine) {
      for (const SlantedEdge& e : slanted) {
        if (e.lo <= y && y <= e.hi) {
          examine = true;
          break;
        }
      }
    }
    if (!examine) continue;
    while (next_event < events.size() && events[next_event] <= y) ++next_event;
    // Adding comes before removing, and ylo < yhi holds for every block, so a block that starts
    // and ends between two examined rows is counted in and out again and no counter drops below
    // zero.
    while (next_add < add_order.size() && blocks[add_order[next_add]].ylo < y) {
      const RowBlock& b = blocks[add_order[next_add++]];
      for (std::size_t k = b.first; k < b.last; ++k) ++counters[k];
    }
    while (next_remove < remove_order.size() && blocks[remove_order[next_remove]].yhi <= y) {
      const RowBlock& b = blocks[remove_order[next_remove++]];
      for (std::size_t k = b.first; k < b.last; ++k) --counters[k];
    }
    const Length band_lo = saturating_sub(y, gy);
    const Length band_hi = saturating_add(y, grown_length);
    spans.clear();
    for (const SlantedEdge& e : slanted) {
      if (const auto span = slant_blocked_span(e.p, e.q, band_lo, band_hi, gx, grown_width)) {
        spans.push_back(*span);
      }
    }
    for (std::size_t xi = 0; xi < xs.size(); ++xi) {
      if (counters[xi] != 0) continue;
      const Length x = xs[xi];
      bool blocked = false;
      for (const XSpan& s : spans) {
        if (s.lo <= x && x <= s.hi) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      if (cut.shapes.empty()) return PlanPoint{x, y};
      // The tests above see only edges that cross the grown rectangle. One lying wholly inside a
      // shape, or wholly in a hole, crosses none, so a single point settles it. The centre is
      // taken doubled to stay whole: x 0 and width 5 give 5, meaning 2.5.
      const Length gx0 = saturating_sub(x, gx);
      const Length gx1 = saturating_add(x, grown_width);
      const Length gy0 = band_lo;
      const Length gy1 = band_hi;
      const i128 cx = static_cast<i128>(x) * 2 + width;
      const i128 cy = static_cast<i128>(y) * 2 + length;
      for (const PlacedShape& placed : cut.shapes) {
        const PlanBox& b = placed.bounds;
        if (!(b.min_x < gx1 && gx0 < b.max_x && b.min_y < gy1 && gy0 < b.max_y)) continue;
        if (inside_shape_doubled(placed.shape, cx, cy)) {
          blocked = true;
          break;
        }
      }
      if (!blocked) return PlanPoint{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<PlanPoint> nest_at_positions(const NestCut& cut, const NestPiece& piece,
                                           Length usable, Length gap_across, Length gap_along,
                                           Length repeat) {
  count_layout_event(LayoutCounter::nest_at_positions_calls);
  // A miss leaves this thread's scratch key taken until nest_memo_put, so nothing between the two
  // may look up the memo or return early. An answer of none is stored as well.
  const MemoAnswer known = nest_memo_get(cut, piece, usable, gap_across, gap_along, repeat);
  if (known.hit) return known.position;
  const auto answer = search(cut, piece, usable, gap_across, gap_along, repeat);
  nest_memo_put(answer);
  return answer;
}

}  // namespace nesting
}  // namespace plyfold::layout
