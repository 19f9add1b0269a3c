#pragma once
// Two choices the plan makes once per room: what the hard-surface list says
// about a room laid with a boxed product, and which of a section's marks
// go with a room split out into a group of its own.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "job/job.hpp"
#include "job/product.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "solve/solved.hpp"

namespace plyfold::plan {
inline namespace rooms {

// The joists of a nailed or stapled room whose details leave them out.
inline constexpr EntryJoists joists_not_given{std::in_place};
// The install method of a room the nail-down rule leaves alone.
inline constexpr std::uint8_t hard_surface_none = 255;

// The room's entry when it is laid with a boxed product; nothing without a
// layout, a product, or with a roll product. For a nail-down or staple-down
// room (never a flight of stairs) the planks run across the joists unless
// its details say they run along, and that fixes the lay direction.
std::optional<HardSurfaceEntry> hard_surface_room_entry(const std::optional<job::Layout>& layout,
                                                        const job::Job& job, const PlanRoom& room);

// A measured flight's entry when it is laid with a boxed product: its id
// as its name, its steps, planks across, the lay its layout entry gives
// (not given without one) and no joists or install method.
std::optional<HardSurfaceEntry> hard_surface_flight_entry(const std::optional<job::Layout>& layout,
                                                          const solve::SolvedFlight& flight);

// The mark as it goes into the group of room `room` split out of a section
// group, or nothing when it stays out. `found_room` is the room the mark
// was found on; `start_room` the group's start room; `room_placed` whether
// room `room` has a saved position of its own. A mark found on no room
// goes with the start room, and with every room placed by itself, where it
// may only stand on rooms counting from the section's start.
std::optional<PlanMark> mark_for_split_room(const PlanMark& mark,
                                            std::optional<std::size_t> found_room, std::size_t room,
                                            std::size_t start_room, bool room_placed);

}  // namespace rooms
}  // namespace plyfold::plan
