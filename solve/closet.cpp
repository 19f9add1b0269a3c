/*
 * Places a closet behind one wall of its room and gives its outline with the opening through that
 * wall, or the problems that prevent it. The work is done in along and across coordinates relative
 * to the wall, so walls along x and y share one path, and `point_of` turns the results back into
 * plan points. Most failures return at once, but the three position checks are gathered and
 * reported together. Sums that could overflow are checked and end as the too big problem.
 */
#include "solve/closet.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "solve/rings.hpp"

namespace plyfold::solve {

namespace {

using units::Length;

// The along and across coordinates of a point for a wall along x or y.
Length along_of(const geom::PlanPoint& p, bool along_x) { return along_x ? p.x : p.y; }
Length across_of(const geom::PlanPoint& p, bool along_x) { return along_x ? p.y : p.x; }

// The inverse of `along_of` and `across_of`; all three must be called with the same `along_x`.
geom::PlanPoint point_of(Length along, Length across, bool along_x) {
  return along_x ? geom::PlanPoint{along, across} : geom::PlanPoint{across, along};
}

const job::Ref& across_ref(const job::Corner& corner, bool along_x) {
  return along_x ? corner.y : corner.x;
}

}  // namespace

std::expected<PlacedCloset, Problems> solve_closet(const RoomLabels& labels,
                                                   const job::ResolvedSettings& settings,
                                                   std::uint64_t closet, const Ring& outline,
                                                   const std::vector<job::Corner>& corners,
                                                   const std::optional<ClosetDoorSpan>& door,
                                                   const ClosetWall& wall) {
  const auto too_big = [&] {
    return std::unexpected(closet_too_big_problem(closet, labels.section, labels.label));
  };
  const geom::PlanPoint a = wall.a;
  const geom::PlanPoint b = wall.b;
  if (a.x != b.x && a.y != b.y) {
    return std::unexpected(
        one_problem(SolveProblem{problem::ClosetAngledWall{labels.section, labels.label, closet}}));
  }
  const bool along_x = a.y == b.y;
  const Length wall_line = across_of(a, along_x);

  std::vector<Length> along;
  std::vector<Length> across;
  for (const geom::PlanPoint& p : outline) {
    along.push_back(along_of(p, along_x));
    across.push_back(across_of(p, along_x));
  }
  // Must come before the extremes are read, because on empty lists the iterators below would point
  // at the end and could not be dereferenced.
  if (outline.empty())
    return std::unexpected(one_problem(problem_in_closet(
        true, closet, SolveProblem{problem::NoFloorArea{labels.section, labels.label}})));
  const auto [least_along, greatest_along] = std::minmax_element(along.begin(), along.end());
  const auto [least_across, greatest_across] = std::minmax_element(across.begin(), across.end());

  // Which side of the wall line the room's outside lies on.
  const base::i128 direction =
      along_x ? static_cast<base::i128>(b.x) - a.x : -(static_cast<base::i128>(b.y) - a.y);
  // The sign combines the wall's direction with the ring's orientation. A wall from x 0 to 100
  // with orientation 1 gives 100, so the outside is at lower y; walked the other way it gives -100
  // and the outside is at higher y.
  const auto side = base::checked_mul128(direction, wall.orientation);
  if (!side) return too_big();
  const bool high_side = *side < 0;
  // The closet's side that faces the wall: its lowest across value when it lies on the high side,
  // else its highest.
  const Length near_side = high_side ? *least_across : *greatest_across;

  // The wall's thickness as the numbers on the closet's near side cross it;
  // failing those, as any of the closet's numbers cross it.
  const std::size_t counted = std::min(corners.size(), outline.size());
  // Corner i is taken to describe outline point i, so only indexes present in both lists are read.
  std::vector<Length> thicknesses;
  for (std::size_t i = 0; i < counted; ++i) {
    if (across[i] == near_side)
      ref_wall_thicknesses(across_ref(corners[i], along_x), settings.wall, thicknesses);
  }
  if (thicknesses.empty()) {
    for (std::size_t i = 0; i < counted; ++i)
      ref_wall_thicknesses(across_ref(corners[i], along_x), settings.wall, thicknesses);
  }
  // Repeats of one thickness count once: 4, 4, 4 leaves a single value, while 4, 6 leaves two and
  // is reported as a conflict.
  std::sort(thicknesses.begin(), thicknesses.end());
  thicknesses.erase(std::unique(thicknesses.begin(), thicknesses.end()), thicknesses.end());
  if (thicknesses.empty()) {
    return std::unexpected(one_problem(
        SolveProblem{problem::ClosetNoThickness{labels.section, labels.label, closet}}));
  }
  if (thicknesses.size() > 1) {
    return std::unexpected(one_problem(SolveProblem{
        problem::ClosetThicknesses{labels.section, labels.label, thicknesses, closet}}));
  }
  const Length thickness = thicknesses.front();

  Length low = 0;
  Length high = 0;
  if (door) {
    low = std::min(door->from, door->to);
    high = std::max(door->from, door->to);
  } else {
    // With no door the opening spans the closet less the inset at each end: a closet from 0 to 600
    // with an inset of 50 opens from 50 to 550.
    const auto inset_low = base::checked_add(*least_along, settings.connector_inset);
    const auto inset_high = base::checked_sub(*greatest_along, settings.connector_inset);
    if (!inset_low || !inset_high) return too_big();
    low = *inset_low;
    high = *inset_high;
  }

  const geom::Crossing overlap = rings_overlap(wall.room, outline);
  if (overlap == geom::Crossing::TooBig) return too_big();
  if (overlap == geom::Crossing::Meet) {
    return std::unexpected(one_problem(
        SolveProblem{problem::ClosetOverlapsRoom{labels.section, labels.label, closet}}));
  }

  Problems found;
  // The closet must start exactly one thickness beyond the wall line. With the line at 1000, a
  // thickness of 100 and the closet on the high side, its near side has to be at 1100.
  const auto wall_puts =
      high_side ? base::checked_add(wall_line, thickness) : base::checked_sub(wall_line, thickness);
  if (!wall_puts) return too_big();
  if (*wall_puts != near_side) {
    found.push_back(SolveProblem{problem::ClosetNearSide{labels.section, labels.label, closet,
                                                         wall_line, *wall_puts, near_side}});
  }
  const Length wall_low = std::min(along_of(a, along_x), along_of(b, along_x));
  const Length wall_high = std::max(along_of(a, along_x), along_of(b, along_x));
  if (low < wall_low || high > wall_high) {
    found.push_back(SolveProblem{problem::ClosetOpeningPastWall{
        labels.section, labels.label, closet, low, high, wall_low, wall_high}});
  }
  // Checked only for a given door, since without one the range was derived from the closet's own
  // extent.
  if (door && (low < *least_along || high > *greatest_along)) {
    found.push_back(SolveProblem{problem::ClosetDoorPastCloset{
        labels.section, labels.label, closet, low, high, *least_along, *greatest_along}});
  }
  if (!found.empty()) return std::unexpected(std::move(found));

  const auto length = base::checked_sub(high, low);
  if (!length) return too_big();
  // Reached when a door has equal ends or the insets cross: a closet from 0 to 80 with an inset of
  // 50 gives low 50 and high 30, a length of -20.
  if (*length <= 0) {
    return std::unexpected(one_problem(problem_in_closet(
        true, closet, SolveProblem{problem::NoFloorArea{labels.section, labels.label}})));
  }
  const auto area = base::checked_mul(*length, thickness);
  if (!area) return too_big();

  // The near side check has already passed, so for a positive thickness this face coincides with
  // the closet's near side.
  const auto far_face = *least_across >= wall_line ? base::checked_add(wall_line, thickness)
                                                   : base::checked_sub(wall_line, thickness);
  if (!far_face) return too_big();

  PlacedCloset placed;
  placed.opening = ClosetOpening{*length, thickness, *area};
  placed.outline = outline;
  // The corners run low to high on the room's face and back high to low on the far face, so they
  // form a ring in order.
  placed.opening_corners = {point_of(low, wall_line, along_x), point_of(high, wall_line, along_x),
                            point_of(high, *far_face, along_x), point_of(low, *far_face, along_x)};
  return placed;
}

}  // namespace plyfold::solve
