#pragma once
// The start mark of a measured section: a small ring at the start point
// and two arrows leaving it along the two counting directions. Plain, the
// mark sits on the start point at full size; fitted (the paper pages), it
// shrinks to two thirds near room texts, its arrows stop short of them,
// and it moves off the walls and doorway bars it would sit on.
//
// Appends to the draw list it is given, after reading it for obstacles;
// keeps nothing. Exact integer geometry; every sum saturates.
#include <cstdint>
#include <optional>
#include <span>

#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/model/door.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// The arms of a mark: present or not, their lengths, and the mark's size
// factor in thousandths (1000 full, 667 two thirds).
struct StartArms {
  bool present = false;
  units::Length arm0 = 0;
  units::Length arm1 = 0;
  std::int64_t factor = 1000;

  friend bool operator==(const StartArms&, const StartArms&) = default;
};

// Where the mark went and at what size.
struct PlacedStartMark {
  geom::PlanPoint spot;
  std::int64_t factor = 1000;

  friend bool operator==(const PlacedStartMark&, const PlacedStartMark&) = default;
};

// Draws the mark (plain or fitted) for the start point and its two
// directions; a further start mark passes its room's outline, which the
// mark's search stays inside.
PlacedStartMark place_start_mark(geom::PlanPoint start, PlanVector direction0,
                                 PlanVector direction1, DrawScale scale, bool fitted,
                                 std::optional<std::span<const geom::PlanPoint>> ring,
                                 DrawList& list);

// The ring, then for each present arm its shaft and two head strokes
// (class 7). With `short_heads` a shortened arm's head is the arm's
// default length less the gap instead of 18 units.
void draw_start_mark(geom::PlanPoint spot, PlanVector direction0, PlanVector direction1,
                     DrawScale scale, const StartArms& arms, bool short_heads, DrawList& list);

// The start point when the mark's footprint there meets no wall line or
// doorway bar, else the first free spot searched along the diagonal (or,
// with a ring, the four diagonals, inside it), else 8 units along the
// diagonal.
geom::PlanPoint start_mark_spot(geom::PlanPoint start, PlanVector direction0, PlanVector direction1,
                                DrawScale scale, const StartArms& arms,
                                std::span<const PlanDrawItem> items,
                                std::optional<std::span<const geom::PlanPoint>> ring);

// Each arm as long as it may be before the room texts in its lane (4 units
// short of them), at most the default length; no arms when either comes
// out shorter than the gap plus half the rest.
StartArms fit_start_mark_arms(geom::PlanPoint spot, PlanVector direction0, PlanVector direction1,
                              DrawScale scale, std::int64_t factor,
                              std::span<const PlanDrawItem> items);

}  // namespace figures
}  // namespace plyfold::plan::draw
