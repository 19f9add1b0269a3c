#pragma once
// Which way joists and planks run, in words: across or up-down on the plan,
// or north-south and east-west once the plan has a north.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "job/details.hpp"
#include "job/sheet.hpp"

namespace plyfold::job {
inline namespace derived {

enum class Compass : std::uint8_t { north_south = 0, east_west = 1 };

// True when a north of so many degrees is nearer the plan's up-down than
// its across; exactly 45 degrees off still counts as up-down.
bool north_counts_up_down(std::int64_t north_degrees);

// "across the plan" / "up-down on the plan" with no north; "north-south" /
// "east-west" with one.
std::string_view axis_direction_words(Axis axis, std::optional<std::int16_t> north);

// The plan axis a compass direction runs along, and back.
Axis compass_to_plan_axis(Compass compass, std::int16_t north);
Compass compass_to_plan_axis(Axis axis, std::int16_t north);

// "joists across the plan, planks up-down on the plan" or, for joists not
// measured, "joists NOT MEASURED, planks across the joists". Planks not
// noted run across, as the order pages count them.
std::string joists_planks_text(std::optional<Joists> joists, std::optional<Planks> planks,
                               std::optional<std::int16_t> north);

}  // namespace derived
}  // namespace plyfold::job
