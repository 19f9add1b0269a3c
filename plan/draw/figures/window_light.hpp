#pragma once
// The daylight a window throws into its room: a wedge that starts on the
// window and widens into the room by a quarter of its depth on each side,
// as deep as three quarters of the window's width or three fifths of the
// room straight across from it, at most four feet, and cut to the room
// where it runs into a closet or a jog of the outline.
//
// Exact integer geometry (cross products in 128 bits); every sum
// saturates. Pure: appends to the list it is given and keeps nothing.
#include <optional>

#include "plan/draw/basics/draw_item.hpp"
#include "plan/model/door.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// How far the room runs straight across from the middle of the wall from
// wall_start to wall_end, along the inward direction: the least distance
// (rounded down) to another edge of the outline that a 1,000-foot line from
// the wall's middle meets. The wall's own edge (either way round), parallel
// edges and meetings at the middle itself do not count; nothing when no
// edge is met.
std::optional<units::Length> wall_clear_depth(const PlanRoom& room, geom::PlanPoint wall_start,
                                              geom::PlanPoint wall_end, PlanVector inward);

// Appends the window's light (one fill of class 20) to the list, or
// nothing for a window too narrow or too shallow for a wedge of a
// sixteenth, or one cut away to two corners or fewer.
void window_light_items(const PlanRoom& room, const PlacedSpan& window, DrawList& list);

}  // namespace figures
}  // namespace plyfold::plan::draw
