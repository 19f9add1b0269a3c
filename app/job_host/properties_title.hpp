#pragma once
// What the Properties panel's header names: "By wall" while a room is drawn
// wall by wall, else the picked door ("Door, Kitchen" or "Doorwall, …"),
// window, furniture piece, leftover wall or named item with its room, else
// the one picked room's name or the count of rooms and flights picked,
// else "Job". A picked item the plan no longer holds is passed over for
// the next rule. Names pass " · " as ", ".
//
// Pure over the screen's pick and plan; interface thread (it reads the
// job screen).
#include <cstddef>
#include <span>
#include <string>

#include "app/screen/session/job_screen.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app {
inline namespace job_host {

std::string properties_title(const screen::JobScreen& js);

// How many of the rooms are flights of stairs.
std::size_t count_picked_flights(std::span<const plan::RoomRef> refs, const plan::Plan& plan);

// Anything is picked: a room, a door, a window, a furniture piece, a
// leftover wall or a named item.
bool something_picked(const screen::JobScreen& js);

}  // namespace job_host
}  // namespace plyfold::app
