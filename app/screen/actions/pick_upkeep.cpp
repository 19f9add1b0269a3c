#include "app/screen/actions/pick_upkeep.hpp"

#include "plan/walls/picking.hpp"

namespace plyfold::app::screen {
inline namespace actions {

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

std::size_t furniture_piece_count(const plan::Plan& plan) {
  std::size_t count = 0;
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) count += room.furniture.size();
  }
  return count;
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
  // 5. The Furniture tool's click waiting for its list, while the tool, its
  // layer and the plan's pieces stay: a piece added or taken away under
  // it (an undo, say) leaves the click standing on another plan.
  constexpr std::uint8_t furniture_tool = 10;
  if (screen.pending_furniture &&
      (screen.plan_tool != furniture_tool || !layer_shown(screen, furniture_layer) ||
       furniture_piece_count(plan) != screen.pending_furniture->furniture_count)) {
    screen.pending_furniture.reset();
  }
  // 6. Stairs are picked by id with the rooms, so the plan losing them is
  // rule 7's.
  // 7. Rooms that left the plan.
  plan::walls::prune_picked_rooms(screen.picked_rooms, plan);
}

std::optional<PendingRename> stray_rename(const JobScreen& screen) {
  if (!screen.editor || !screen.pending_rename) return std::nullopt;
  const plan::Plan& plan = screen.editor->plan;
  const std::optional<plan::RoomRef> one =
      plan::walls::single_picked_room(screen.picked_rooms, plan);
  if (one && plan.groups[one->group].rooms[one->room].id == screen.pending_rename->room_id) {
    return std::nullopt;
  }
  return screen.pending_rename;
}

void keep_one_picked_room_in_step(JobScreen& screen, ui::UiMemory& memory) {
  if (!screen.editor) return;
  if (stray_rename(screen)) screen.pending_rename.reset();
  const plan::Plan& plan = screen.editor->plan;
  const std::optional<plan::RoomRef> one =
      plan::walls::single_picked_room(screen.picked_rooms, plan);
  const std::optional<std::string> id =
      one ? std::optional<std::string>(plan.groups[one->group].rooms[one->room].id) : std::nullopt;
  if (id && id != screen.name_field_room) ui::forget_room_name_draft(memory, *id);
  screen.name_field_room = id;
  // The picked room's wall editing follows the pick: a room newly the one
  // picked is chosen with no wall picked, and with no one room there is
  // nothing to edit. Without this Tab and a typed length never reach the
  // picked room's walls.
  RoomWallEdit& walls = screen.room_wall_edit;
  if (!id) {
    if (walls != RoomWallEdit{}) walls = RoomWallEdit{};
  } else if (*id != walls.room_id) {
    walls = RoomWallEdit{{WallEditState::Kind::Room, 0}, *id, {}, true};
  }
  constexpr std::uint8_t split_tool = 5;
  if (screen.split && screen.plan_tool == split_tool && (!id || *id != screen.split->room_id)) {
    screen.split.reset();
  }
}

}  // namespace actions
}  // namespace plyfold::app::screen
