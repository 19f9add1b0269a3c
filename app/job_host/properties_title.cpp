/*
 * Turns the job screen's pick into the one line the header shows. properties_title tries the four
 * item rules in a fixed order; a rule answers with nothing when its item is not picked or cannot
 * be placed in the plan, which hands the turn to the next. The picked rooms are looked at last.
 * Nothing is stored: the text is built anew from the screen and its plan at each call.
 */
#include "app/job_host/properties_title.hpp"

#include <optional>
#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "app/job_host/job_host.hpp"
#include "app/store/files/title_text.hpp"
#include "plan/rebuild/room_counts.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/leftover_walls.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app {
inline namespace job_host {

namespace {

// Indexes without a bounds check, so the pair has to come from a lookup in this same plan or be
// tested first, as count_picked_flights does.
const plan::PlanRoom& room_at(const plan::Plan& plan, std::size_t group, std::size_t room) {
  return plan.groups[group].rooms[room];
}

std::string shown(std::string_view name) { return store::middle_dots_to_commas(name); }

// The room decides whether there is a title, the opening just its first word: with the room found
// but not the opening, the text still reads "Door, Kitchen".
std::optional<std::string> door_title(const screen::JobScreen& js, const plan::Plan& plan) {
  if (!js.picked_door) return std::nullopt;
  const std::optional<plan::RoomRef> room =
      plan::snap::room_ref_by_id(plan, js.picked_door->room_id);
  if (!room) return std::nullopt;
  std::string word = "Door";
  if (const std::optional<canvas::DoorAt> at = canvas::find_opening_by_ref(plan, *js.picked_door)) {
    if (room_at(plan, at->group, at->room).doors[at->door].kind == job::DoorKind::doorwall) {
      word = "Doorwall";
    }
  }
  return word + ", " + shown(room_at(plan, room->group, room->room).name);
}

std::optional<std::string> window_title(const screen::JobScreen& js, const plan::Plan& plan) {
  if (!js.picked_window) return std::nullopt;
  const std::optional<canvas::WindowAt> at = canvas::find_window_by_pick(plan, *js.picked_window);
  if (!at) return std::nullopt;
  return "Window, " + shown(room_at(plan, at->group, at->room).name);
}

std::optional<std::string> furniture_title(const screen::JobScreen& js, const plan::Plan& plan) {
  if (!js.picked_furniture) return std::nullopt;
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      for (const plan::PlanFurniture& piece : room.furniture) {
        if (piece.ref != *js.picked_furniture) continue;
        // An empty name or one of spaces, tabs and line ends gives "Furniture, Kitchen" rather
        // than a title that starts with a comma.
        const bool blank = piece.piece.name.find_first_not_of(" \t\r\n") == std::string::npos;
        return (blank ? std::string("Furniture") : shown(piece.piece.name)) + ", " +
               shown(room.name);
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> leftover_title(const screen::JobScreen& js, const plan::Plan& plan) {
  if (!js.picked_leftover_wall) return std::nullopt;
  const std::optional<plan::walls::LeftoverWall> wall = plan::walls::find_leftover_wall(
      plan, screen::leftover_wall_of_pick(*js.picked_leftover_wall));
  if (!wall) return std::nullopt;
  return "Leftover wall, " + shown(room_at(plan, wall->room_ref.group, wall->room_ref.room).name);
}

}  // namespace

// A ref outside the plan is skipped, and a ref adds at most one, so the result never exceeds
// refs.size().
std::size_t count_picked_flights(std::span<const plan::RoomRef> refs, const plan::Plan& plan) {
  std::size_t flights = 0;
  for (const plan::RoomRef& ref : refs) {
    if (ref.group < plan.groups.size() && ref.room < plan.groups[ref.group].rooms.size() &&
        room_at(plan, ref.group, ref.room).stairs) {
      ++flights;
    }
  }
  return flights;
}

bool something_picked(const screen::JobScreen& js) {
  return !js.picked_rooms.ids.empty() || js.picked_door || js.picked_window ||
         js.picked_furniture || js.picked_leftover_wall || js.picked_flight;
}

std::string properties_title(const screen::JobScreen& js) {
  if (js.by_wall) return "By wall";
  if (!js.editor) return "Job";
  const plan::Plan& plan = js.editor->plan;
  for (const auto rule : {door_title, window_title, furniture_title, leftover_title}) {
    if (std::optional<std::string> title = rule(js, plan)) return std::move(*title);
  }
  const std::vector<plan::RoomRef> refs = plan::walls::picked_room_refs(js.picked_rooms, plan);
  if (refs.size() == 1) return shown(room_at(plan, refs[0].group, refs[0].room).name);
  // A measured flight picked by its cut, with no room picked.
  if (refs.empty()) return js.picked_flight ? shown(*js.picked_flight) : "Job";
  // With three refs of which one has stairs, this passes 2 rooms and 1 flight; the subtraction
  // cannot wrap below zero.
  const std::size_t flights = count_picked_flights(refs, plan);
  return plan::rooms_and_flights_text(refs.size() - flights, flights);
}

}  // namespace job_host
}  // namespace plyfold::app
