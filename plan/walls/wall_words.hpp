#pragma once
// The fixed phrasings the wall tools, hover hints and the properties panel
// use of walls and rooms: a wall named after its room and length, a wall
// that runs into another room, how far an outline misses closing, and a
// pick of rooms summed up with its square feet. Pure functions, any
// thread; they never look anything up beyond the plan they are given.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plan/model/plan.hpp"
#include "plan/walls/by_wall.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// The magnitude of the length (the most negative value shows as the
// largest): with inch marks under a foot (6 3/8"), else 12'6 3/8.
std::string length_label(units::Length x);
// "Kitchen's wall (12'6)"; the bare name for a length under a sixteenth.
std::string wall_name_text(std::string_view name, units::Length length);
// The refusal, or the offer of a stop, for a wall running into the room.
std::string runs_into_text(std::string_view name, units::Length length, bool offer_stop);
// "1 1/2" short across, 2'0 short down", the zero pieces left out; empty
// when both are zero.
std::string short_by_text(units::Length across, units::Length down);
// "3 rooms · 412.05 SF": how many refs were given, flights counted apart,
// and the summed area of those that name a room of the plan.
std::string rooms_summary_text(std::span<const RoomRef> refs, const Plan& plan);

// A wall drawn wall by wall, as its step (dx, dy), dy downward: "Right",
// "Left", "Down" or "Up" for a square wall, "Angled" for any other step
// (the step (0, 0) too).
std::string wall_direction_word(std::int64_t dx, std::int64_t dy);
// The wall's length as the list of walls shows it: a square wall's exact
// length ("1'3"), an angled one's to the whole inch with where it goes
// ("1'5  (1'0 right, 1'0 up)").
std::string wall_row_length_text(std::int64_t dx, std::int64_t dy);
// What closing the room would take, under "To close": "Two walls or more,
// then C closes it." with fewer than two walls, "One wall down, 8'0, back
// to the start. C closes." when one square wall closes it, else "The start
// is 1'0 left and 2" up from here.".
std::string by_wall_start_text(const std::optional<ClosingWalls>& closing);

}  // namespace plyfold::plan::walls
