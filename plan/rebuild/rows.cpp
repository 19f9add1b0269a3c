/*
 * Sets boxes out in rows and picks the row width that gives the most compact whole for a wanted
 * ratio. The box sizes yield a list of candidate row widths, each is laid out in full and scored,
 * and the lowest score wins. For groups, the sizes are read first, the positions worked out from
 * (0, 0), and each group is then shifted to its place. Coordinates saturate instead of
 * overflowing.
 */
#include "plan/rebuild/rows.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "geom/box.hpp"
#include "plan/rooms/place_group.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;
using units::Length;

// Widths of 100 and 200 give 100, 200 and 100 + 1152 + 200 = 1452. The list must leave here in
// ascending order, because the choice between tied layouts relies on it.
std::vector<Length> candidate_widths(std::span<const BoxSize> sizes) {
  std::vector<Length> widths;
  widths.reserve(sizes.size() * (sizes.size() + 1) / 2);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    Length run = sizes[i].width;
    widths.push_back(run);
    for (std::size_t j = i + 1; j < sizes.size(); ++j) {
      run = saturating_add(saturating_add(run, row_gap_across), sizes[j].width);
      widths.push_back(run);
    }
  }
  std::sort(widths.begin(), widths.end());
  widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
  return widths;
}

struct Layout {
  std::vector<PlanPoint> positions;
  base::i128 score = 0;
};

Layout lay_out(std::span<const BoxSize> sizes, PlanPoint start, Length row_width, RowRatio ratio) {
  Layout layout;
  layout.positions.reserve(sizes.size());
  Length x = start.x;
  Length y = start.y;
  Length row_height = 0;
  std::optional<geom::PlanBox> overall;
  for (const BoxSize& size : sizes) {
    // The first test keeps a box wider than the row from wrapping when it already starts one;
    // without it such a box would leave an empty row above itself.
    if (x > start.x && saturating_add(saturating_sub(x, start.x), size.width) > row_width) {
      y = saturating_add(saturating_add(y, row_height), row_gap_down);
      x = start.x;
      row_height = 0;
    }
    layout.positions.push_back(PlanPoint{x, y});
    const Length far_x = saturating_add(x, size.width);
    const Length far_y = saturating_add(y, size.height);
    const geom::PlanBox placed{std::min(x, far_x), std::min(y, far_y), std::max(x, far_x),
                               std::max(y, far_y)};
    if (!overall) {
      overall = placed;
    } else {
      overall->min_x = std::min(overall->min_x, placed.min_x);
      overall->min_y = std::min(overall->min_y, placed.min_y);
      overall->max_x = std::max(overall->max_x, placed.max_x);
      overall->max_y = std::max(overall->max_y, placed.max_y);
    }
    x = saturating_add(far_x, row_gap_across);
    row_height = std::max(row_height, size.height);
  }
  const geom::PlanBox box = overall.value_or(geom::PlanBox{});
  // Two 64-bit factors keep both products exact in 128 bits.
  const base::i128 w = saturating_sub(box.max_x, box.min_x);
  const base::i128 h = saturating_sub(box.max_y, box.min_y);
  // The score grows with the smallest box of the wanted ratio that encloses the layout. At 4 by 3,
  // a layout of 4000 x 1500 scores max(12000, 6000) and one of 2000 x 3000 scores max(6000,
  // 12000), a tie.
  layout.score = std::max(w * ratio.down, h * ratio.across);
  return layout;
}

}  // namespace

std::optional<std::vector<PlanPoint>> arrange_in_rows(std::span<const BoxSize> sizes,
                                                      PlanPoint start, RowRatio ratio) {
  if (sizes.empty()) return std::nullopt;
  std::optional<Layout> best;
  for (const Length width : candidate_widths(sizes)) {
    Layout layout = lay_out(sizes, start, width, ratio);
    // Only a strictly better score replaces the best, so the narrower
    // layout keeps a tie.
    if (!best || layout.score < best->score) best = std::move(layout);
  }
  // With at least one box there is at least one candidate width, so a best layout exists here.
  return std::move(best->positions);
}

std::vector<BoxSize> group_sizes(std::span<const PlanGroup> groups) {
  std::vector<BoxSize> sizes;
  sizes.reserve(groups.size());
  for (const PlanGroup& group : groups) {
    const geom::PlanBox box = group_box(group).value_or(geom::PlanBox{});
    sizes.push_back(
        BoxSize{saturating_sub(box.max_x, box.min_x), saturating_sub(box.max_y, box.min_y)});
  }
  return sizes;
}

void arrange_groups_in_rows(std::span<PlanGroup> groups) {
  const std::vector<BoxSize> sizes = group_sizes(groups);
  const auto positions = arrange_in_rows(sizes, PlanPoint{0, 0}, RowRatio{4, 3});
  if (!positions) return;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const geom::PlanBox box = group_box(groups[i]).value_or(geom::PlanBox{});
    const PlanPoint at = (*positions)[i];
    // The shift is measured from the box's corner, not the group's own zero: a box starting at
    // (-200, 50) and due at (1352, 0) moves by (1552, -50).
    turn_and_move_group(groups[i], 0, saturating_sub(at.x, box.min_x),
                        saturating_sub(at.y, box.min_y));
  }
}

}  // namespace rebuild
}  // namespace plyfold::plan
