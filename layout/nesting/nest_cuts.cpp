// First-fit nesting of a list of pieces into cuts of the roll, and the
// longest strip each cut could still take. The cheap tests come first: one
// rectangle check to stand beside, width, length and free area before any
// search, and no second search of a size that just failed in an unchanged
// cut.
#include <algorithm>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/nesting/orders.hpp"

namespace plyfold::layout {
inline namespace nesting {

using base::i128;
using base::saturating_add;
using base::saturating_sub;

namespace {

// 2·U·L − area2 ≥ 2·length·width, exact: the products and their difference
// may pass 128 bits only where the answer is plain from the signs.
bool free_area_enough(Length usable, Length cut_length, i128 area2, Length length, Length width) {
  // Compared doubled because area2 is already a doubled area, so nothing is halved. With U 100, L
  // 50, area2 6000 and a 30 × 20 piece: (5000 − 600) · 2 = 8800 ≥ 6000, so the search is worth
  // running.
  const i128 room = static_cast<i128>(usable) * cut_length;
  const i128 need = static_cast<i128>(length) * width;
  const auto diff = base::checked_sub128(room, need);
  if (!diff) return room > need;
  const auto twice = base::checked_mul128(*diff, 2);
  if (!twice) return *diff > 0;
  return *twice >= area2;
}

// Nested pieces leave used_width alone and may lie to its right, so the width test is not enough
// and the shapes are checked too. With used_width 96, gx 4 and width 60 the piece covers 100 to
// 160, and the strip from 96 to 164 must be clear; only the 160 has to fit the roll.
bool stands_beside(const NestCut& cut, Length usable, Length gx, Length gy, Length width,
                   Length length) {
  const Length x = saturating_add(cut.used_width, gx);
  const Length far = saturating_add(x, width);
  return far <= usable && rect_clear_of_shapes(cut.shapes, cut.used_width, -gy,
                                               saturating_add(far, gx), saturating_add(length, gy));
}

bool refused_before(const NestCut& cut, Length width, Length length) {
  return std::find(cut.refused.begin(), cut.refused.end(), std::make_pair(width, length)) !=
         cut.refused.end();
}

}  // namespace

std::vector<NestCut> nest_candidates(std::span<const NestPiece> pieces, const LayoutRules& rules,
                                     bool by_area) {
  const RollValues v = roll_values(rules);
  std::vector<PieceSize> sizes;
  sizes.reserve(pieces.size());
  for (const NestPiece& p : pieces) sizes.push_back({p.length, p.width});
  std::vector<NestCut> cuts;
  // i indexes the caller's list, not the sorted one, and that is what each cut records.
  for (const std::size_t i : piece_order(sizes, by_area)) {
    const NestPiece& piece = pieces[i];
    bool placed = false;
    if (!piece.own_cut) {
      // Every cut is tried for standing beside before any cut is searched for free room, so a
      // place beside in a late cut wins over a hole in an early one.
      for (NestCut& cut : cuts) {
        if (cut.own_cut) continue;
        if (stands_beside(cut, v.usable, v.gap_across, v.gap_along, piece.width, piece.length)) {
          add_to_cut(cut, i, piece, {saturating_add(cut.used_width, v.gap_across), 0}, false);
          placed = true;
          break;
        }
      }
    }
    if (!placed) {
      for (NestCut& cut : cuts) {
        // A piece with own_cut skips the pass above but takes this one; only a cut it has to start
        // itself is closed to others.
        if (cut.own_cut || piece.width > v.usable || piece.length > cut.length) continue;
        if (!free_area_enough(v.usable, cut.length, cut.area2, piece.length, piece.width)) {
          continue;
        }
        if (refused_before(cut, piece.width, piece.length)) continue;
        const auto at =
            nest_at_positions(cut, piece, v.usable, v.gap_across, v.gap_along, v.repeat);
        if (at) {
          add_to_cut(cut, i, piece, *at, true);
          placed = true;
          break;
        }
        cut.refused.emplace_back(piece.width, piece.length);
      }
    }
    if (!placed) {
      NestCut& cut = cuts.emplace_back();
      cut.length = piece.length;
      cut.own_cut = piece.own_cut;
      add_to_cut(cut, i, piece, {0, 0}, false);
    }
  }
  return cuts;
}

std::vector<Length> longest_fits_per_cut(std::span<const NestPiece> pieces,
                                         const LayoutRules& rules, Length b, Length c) {
  const RollValues v = roll_values(rules);
  const Length step = c >= 2 ? c : 1;
  std::vector<Length> out;
  if (b > v.usable) return out;
  for (const NestCut& cut : nest_candidates(pieces, rules, false)) {
    if (cut.own_cut) continue;
    const Length n = cut.length / step;
    if (n <= 0) continue;
    Length lo = 0;
    Length hi = n;
    // Bisection for the greatest count that fits, taking a fit to imply that all shorter strips
    // fit. With n 5 and 3 the answer, mid goes 3, 4 and lo ends at 3. Rounding mid up matters: at
    // lo 3, hi 4 rounding down would test 3 forever.
    while (lo < hi) {
      const Length mid = lo + (hi - lo + 1) / 2;
      const NestPiece test{std::nullopt, mid * step, b, false};
      const bool fits =
          stands_beside(cut, v.usable, v.gap_across, v.gap_along, b, test.length) ||
          nest_at_positions(cut, test, v.usable, v.gap_across, v.gap_along, v.repeat).has_value();
      if (fits) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    // lo is still 0 when not even one step fitted, and such a cut adds nothing.
    if (lo > 0) out.push_back(lo * step);
  }
  sort_descending_unique(out);
  return out;
}

}  // namespace nesting
}  // namespace plyfold::layout
