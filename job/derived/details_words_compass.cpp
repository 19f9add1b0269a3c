/*
 * Turns a plan axis and an optional north into direction words. The compass conversions and the
 * wording all go through north_counts_up_down, so they agree on which plan axis counts as
 * north-south. joists_planks_text settles both plan axes first and puts them into words last.
 */
#include "job/derived/details_words_compass.hpp"

#include <algorithm>

namespace plyfold::job {
inline namespace derived {
namespace {

Axis other_axis(Axis axis) { return axis == Axis::x ? Axis::y : Axis::x; }

// The axis the north runs along.
Axis north_axis(std::int64_t north) { return north_counts_up_down(north) ? Axis::y : Axis::x; }

}  // namespace

bool north_counts_up_down(std::int64_t north_degrees) {
  // North and south share a line, so degrees fold to a half turn. The remainder of a negative
  // number is negative in C++, hence the added 180: -60 becomes 120, which is 60 from the nearest
  // multiple of 180, so north runs across.
  std::int64_t a = north_degrees % 180;
  if (a < 0) a += 180;
  return std::min(a, 180 - a) <= 45;
}

std::string_view axis_direction_words(Axis axis, std::optional<std::int16_t> north) {
  if (!north) return axis == Axis::x ? "across the plan" : "up-down on the plan";
  return axis == north_axis(*north) ? "north-south" : "east-west";
}

Axis compass_to_plan_axis(Compass compass, std::int16_t north) {
  const Axis ns = north_axis(north);
  return compass == Compass::north_south ? ns : other_axis(ns);
}

Compass compass_to_plan_axis(Axis axis, std::int16_t north) {
  return axis == north_axis(north) ? Compass::north_south : Compass::east_west;
}

std::string joists_planks_text(std::optional<Joists> joists, std::optional<Planks> planks,
                               std::optional<std::int16_t> north) {
  // An absent planks value compares unequal to along, so it takes the across branch.
  const bool along = planks == Planks::along;
  if (!joists || *joists == Joists::unknown) {
    return along ? "joists NOT MEASURED - Planks along the joists"
                 : "joists NOT MEASURED, planks across the joists";
  }
  const Axis joist_axis = *joists == Joists::x ? Axis::x : Axis::y;
  const Axis plank_axis = along ? joist_axis : other_axis(joist_axis);
  std::string text = "joists ";
  text += axis_direction_words(joist_axis, north);
  text += ", planks ";
  text += axis_direction_words(plank_axis, north);
  if (along) text += " - Planks along the joists";
  return text;
}

}  // namespace derived
}  // namespace plyfold::job
