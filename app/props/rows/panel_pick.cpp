/*
 * Settles the panel's kind by a chain of early returns over the job screen's pick fields, so a
 * field further down is not looked up once an earlier one has given a kind. What each lookup finds
 * is kept in the PanelPick beside the kind.
 */
#include "app/props/rows/panel_pick.hpp"

#include "plan/walls/picking.hpp"

namespace plyfold::app::props {
inline namespace rows {

PanelPick decide_panel_pick(const screen::JobScreen& js) {
  PanelPick pick;
  if (!js.editor) {
    pick.kind = js.solver_problem_count > 0 ? PickKind::problems : PickKind::nothing;
    return pick;
  }
  const plan::PlanEditor& editor = *js.editor;
  const plan::Plan& plan = editor.plan;
  // The count that matters is of rooms found on the plan, not of ids picked: three picked ids with
  // one still found give one_room or one_flight, not several_rooms.
  pick.rooms = plan::walls::picked_room_refs(js.picked_rooms, plan);
  if (pick.rooms.size() >= 2) {
    pick.kind = PickKind::several_rooms;
    return pick;
  }
  if (pick.rooms.size() == 1) {
    const plan::RoomRef ref = pick.rooms.front();
    pick.kind =
        plan.groups[ref.group].rooms[ref.room].stairs ? PickKind::one_flight : PickKind::one_room;
    return pick;
  }
  if (js.picked_furniture) {
    pick.furniture = plan::edit::plan_furniture_with_frame(editor, *js.picked_furniture);
    if (pick.furniture) {
      pick.kind = PickKind::furniture;
      return pick;
    }
  }
  if (js.picked_leftover_wall) {
    pick.leftover_wall = plan::walls::find_leftover_wall(
        plan, screen::leftover_wall_of_pick(*js.picked_leftover_wall));
    if (pick.leftover_wall) {
      pick.kind = PickKind::leftover_wall;
      return pick;
    }
  }
  if (js.picked_window) {
    pick.window = canvas::find_window_by_pick(plan, *js.picked_window);
    if (pick.window) {
      pick.kind = PickKind::window;
      return pick;
    }
  }
  if (js.picked_door) {
    pick.door = canvas::find_opening_by_ref(plan, *js.picked_door);
    if (pick.door) {
      pick.kind = PickKind::door;
      return pick;
    }
  }
  if (js.picked_flight) {
    const auto& flights = editor.solved.flights;
    // The flight is kept as an index, so it holds only while editor.solved.flights stays as it is.
    // An id no longer in the list leaves the kind at nothing.
    for (std::size_t i = 0; i < flights.size(); ++i) {
      if (flights[i].id == *js.picked_flight) {
        pick.flight = i;
        pick.kind = PickKind::measured_flight;
        return pick;
      }
    }
  }
  return pick;
}

}  // namespace rows
}  // namespace plyfold::app::props
