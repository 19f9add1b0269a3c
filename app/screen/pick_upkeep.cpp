#include "app/screen/pick_upkeep.hpp"

#include "plan/picking.hpp"

namespace plyfold::app::screen {

namespace {

bool layer_shown(const JobScreen& screen, std::uint16_t layer) {
  return (screen.hidden_layers & layer) == 0;
}

template <typename Lookup, typename Pick>
bool found(const Lookup& lookup, const plan::Plan& plan, const Pick& pick) {
  return !lookup || lookup(plan, pick);
}

}  // namespace

void show_picked_layers(JobScreen& screen) {
  if (!screen.picked_rooms.ids.empty()) {
    screen.hidden_layers = static_cast<std::uint16_t>(screen.hidden_layers & ~rooms_layer);
  }
  if (screen.picked_door) {
    screen.hidden_layers = static_cast<std::uint16_t>(screen.hidden_layers & ~doors_layer);
  }
}

void keep_picks_in_step(JobScreen& screen, const PickLookups& lookups) {
  if (!screen.editor) return;
  const plan::Plan& plan = screen.editor->plan;
  const bool rooms = !screen.picked_rooms.ids.empty();

  // 1. A door.
  if (screen.picked_door && (rooms || !found(lookups.door, plan, *screen.picked_door))) {
    screen.picked_door.reset();
  }
  // 2. A window or doorwall, alone and on its layer.
  if (screen.picked_window && (rooms || screen.picked_door || !layer_shown(screen, windows_layer) ||
                               !found(lookups.window, plan, *screen.picked_window))) {
    screen.picked_window.reset();
  }
  // 3. A piece of furniture, likewise.
  if (screen.picked_furniture && (rooms || screen.picked_door || screen.picked_window ||
                                  !layer_shown(screen, furniture_layer) ||
                                  !found(lookups.furniture, plan, *screen.picked_furniture))) {
    screen.picked_furniture.reset();
  }
  // 4. A leftover wall: nothing else picked, and the rooms shown.
  if (screen.picked_leftover_wall &&
      (rooms || screen.picked_door || screen.picked_window || screen.picked_furniture ||
       !layer_shown(screen, rooms_layer) ||
       !found(lookups.leftover_wall, plan, *screen.picked_leftover_wall))) {
    screen.picked_leftover_wall.reset();
  }
  // 5. The Furniture tool's click waiting for its list, while the tool and
  // its layer stay.
  constexpr std::uint8_t furniture_tool = 10;
  if (screen.pending_furniture &&
      (screen.plan_tool != furniture_tool || !layer_shown(screen, furniture_layer))) {
    screen.pending_furniture.reset();
  }
  // 6. Stairs are picked by id with the rooms, so the plan losing them is
  // rule 7's.
  // 7. Rooms that left the plan.
  plan::prune_picked_rooms(screen.picked_rooms, plan);
}

void keep_split_with_picked_room(JobScreen& screen) {
  constexpr std::uint8_t split_tool = 5;
  if (!screen.editor || !screen.split || screen.plan_tool != split_tool) return;
  const plan::Plan& plan = screen.editor->plan;
  const std::optional<plan::RoomRef> one = plan::single_picked_room(screen.picked_rooms, plan);
  if (!one || plan.groups[one->group].rooms[one->room].id != screen.split->room_id) {
    screen.split.reset();
  }
}

}  // namespace plyfold::app::screen
