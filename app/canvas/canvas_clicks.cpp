/*
 * Turns a press on the plan, and the click that completes it, into a change of picks or one action
 * for the canvas to carry out. The press finds what lies under the pointer for the current tool
 * and the hidden layers, drops picks of other kinds and leaves a record on the job screen. The
 * click takes that record and works from its position and hit, not from a fresh look at the
 * pointer, so without a press before it nothing happens. The editor's change count ties the two
 * together: an edit in between voids the click.
 */
#include "app/canvas/canvas_clicks.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "base/arith.hpp"
#include "plan/picking.hpp"
#include "plan/snap_set.hpp"

namespace plyfold::app::canvas {

namespace {

using screen::CanvasHit;

// These values travel in CanvasHit::kind. Corners and wall handles use 4 and 5, written as plain
// numbers in hit_of, so neither is free for a new kind.
constexpr std::uint8_t hit_nothing = 0;
constexpr std::uint8_t hit_room = 1;
constexpr std::uint8_t hit_locked_room = 2;
constexpr std::uint8_t hit_door = 3;
constexpr std::uint8_t hit_window = 8;
constexpr std::uint8_t hit_door_end = 9;
constexpr std::uint8_t hit_window_end = 10;
constexpr std::uint8_t hit_furniture = 11;
constexpr std::uint8_t hit_furniture_corner = 12;
constexpr std::uint8_t hit_leftover_wall = 15;

// A set bit means hidden, so a layer shows while its bit is clear.
bool shown(Layers hidden, Layers layer) { return (hidden & layer) == 0; }

bool listed(std::span<const std::string> ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

// The screen holds the tool as a plain number; anything above 10 acts as Select, so the switches
// below never see a value cast from outside that range.
PlanTool tool_of(const screen::JobScreen& screen) {
  return screen.plan_tool <= 10 ? static_cast<PlanTool>(screen.plan_tool) : PlanTool::select;
}

// The plan's pick as a hit: rooms 1 (2 locked), stairs as rooms; an
// unpicked room is no hit.
CanvasHit hit_of(const plan::Plan& plan, const plan::PickedItem& item,
                 std::span<const std::string> picked_ids) {
  const auto g = static_cast<std::uint64_t>(item.room.group);
  const auto r = static_cast<std::uint64_t>(item.room.room);
  const auto i = static_cast<std::uint64_t>(item.index);
  switch (item.kind) {
    case plan::PickedKind::room:
    case plan::PickedKind::stairs: {
      const plan::PlanRoom& room = plan.groups[item.room.group].rooms[item.room.room];
      if (!listed(picked_ids, room.id)) return {};
      return {room.locked ? hit_locked_room : hit_room, 0, {g, r, 0}};
    }
    // From here on the item's own index comes first, then group and room, whereas rooms above give
    // group and room first. Door 3 in room 1 of group 0 becomes {3, 0, 1}; click_on_canvas reads
    // furniture back in this order.
    case plan::PickedKind::door:
      return {hit_door, 0, {i, g, r}};
    case plan::PickedKind::corner:
      return {4, 0, {i, g, r}};
    case plan::PickedKind::wall_handle:
      return {5, 0, {i, g, r}};
    case plan::PickedKind::window:
      return {hit_window, 0, {i, g, r}};
    case plan::PickedKind::item:
      return {hit_furniture, 0, {i, g, r}};
    case plan::PickedKind::leftover_wall:
      return {hit_leftover_wall, 0, {i, g, r}};
    case plan::PickedKind::nothing:
      break;
  }
  return {};
}

// The first picked room under the point, as a hit.
CanvasHit picked_room_hit(const plan::Plan& plan, geom::PlanPoint point,
                          std::span<const std::string> picked_ids) {
  // Unpicked rooms are passed over rather than ending the search, so a picked room still answers
  // when an unpicked one lies in front of it.
  for (const plan::RoomRef& ref : plan::rooms_at_point(plan, point)) {
    const plan::PlanRoom& room = plan.groups[ref.group].rooms[ref.room];
    if (listed(picked_ids, room.id)) {
      return {room.locked ? hit_locked_room : hit_room, 0, {ref.group, ref.room, 0}};
    }
  }
  return {};
}

}  // namespace

// The pick is made without regard to layers; each tool then decides whether it counts. Tools
// without a case here get an empty hit wherever the press lands.
CanvasHit canvas_hit_at(PlanTool tool, Layers hidden, const plan::Plan& plan, geom::PlanPoint point,
                        std::span<const std::string> picked_ids, const CanvasTolerances& near) {
  // The ends of the picked door and window, and the picked piece's
  // corners, join here with the door and window drags.
  const CanvasHit pick = hit_of(
      plan, plan::pick_at_point(plan, picked_ids, point, near.pick, near.seam_pick), picked_ids);
  switch (tool) {
    case PlanTool::select: {
      // An item on a hidden layer must not catch the press. With doors hidden, pressing a door
      // inside a picked room gives that room, and inside an unpicked room gives nothing.
      const bool fails = (pick.kind == hit_door && !shown(hidden, layer_doors)) ||
                         (pick.kind == hit_window && !shown(hidden, layer_windows)) ||
                         (pick.kind == hit_furniture && !shown(hidden, layer_furniture));
      if (fails) {
        return shown(hidden, layer_rooms) ? picked_room_hit(plan, point, picked_ids) : CanvasHit{};
      }
      // Doors, windows and furniture answer to their own layers and stay pickable while rooms are
      // hidden; rooms, corners, wall handles and leftover walls go with the rooms layer.
      const bool own_layer =
          pick.kind == hit_door || pick.kind == hit_window || pick.kind == hit_furniture;
      if (!own_layer && !shown(hidden, layer_rooms)) return {};
      // The start mark and the box corners a start could move to join here.
      return pick;
    }
    // All three tools take both doors and windows as hits, so a click on an opening that shows
    // adds no second one over it.
    case PlanTool::door:
    case PlanTool::doorwall:
    case PlanTool::window:
      if (pick.kind == hit_door && shown(hidden, layer_doors)) return pick;
      if (pick.kind == hit_window && shown(hidden, layer_windows)) return pick;
      return {};
    case PlanTool::furniture:
      if (pick.kind == hit_furniture && shown(hidden, layer_furniture)) return pick;
      return {};
    default:
      return {};
  }
}

void press_on_canvas(screen::JobScreen& screen, float x, float y, geom::PlanPoint point, bool shift,
                     const CanvasTolerances& near) {
  if (!screen.editor) return;
  const PlanTool tool = tool_of(screen);
  const Layers hidden = screen.hidden_layers;
  screen::CanvasPress press;
  press.hit =
      canvas_hit_at(tool, hidden, screen.editor->plan, point, screen.picked_rooms.ids, near);
  const std::uint8_t k = press.hit.kind;
  // A pick survives only a press on its own kind: pressing furniture keeps the picked piece but
  // drops door, window and leftover wall. Measure leaves all picks alone, and picked rooms wait
  // for the click.
  if (tool != PlanTool::measure) {
    if (k != hit_door && k != hit_door_end) screen.picked_door.reset();
    if (k == hit_door || (k != hit_window && k != hit_window_end)) screen.picked_window.reset();
    if (k != hit_furniture && k != hit_furniture_corner) screen.picked_furniture.reset();
    if (k != hit_leftover_wall) screen.picked_leftover_wall.reset();
  }
  press.x = x;
  press.y = y;
  press.plan_x = point.x;
  press.plan_y = point.y;
  const bool rooms_shown = shown(hidden, layer_rooms);
  // Shift counts with every tool except Select while rooms are hidden; Draw by wall passes it on
  // as 1.
  press.add = shift && (rooms_shown || tool != PlanTool::select);
  press.rooms_pickable = tool == PlanTool::select && rooms_shown;
  press.change_count = screen.editor->change_count;
  screen.canvas_press = press;
}

screen::CanvasAction click_on_canvas(screen::JobScreen& screen, const CanvasTolerances& near) {
  // Taking the record out spends it even when the click is then refused, so one press can't serve
  // two clicks.
  const std::optional<screen::CanvasPress> taken = std::exchange(screen.canvas_press, {});
  // The hit holds indices into the plan, which may mean other items after an edit.
  if (!taken || !screen.editor || taken->change_count != screen.editor->change_count)
    return screen::NoCanvasAction{};
  const screen::CanvasPress& press = *taken;
  const plan::Plan& plan = screen.editor->plan;
  const PlanTool tool = tool_of(screen);
  const Layers hidden = screen.hidden_layers;
  const geom::PlanPoint at{press.plan_x, press.plan_y};
  if (press.space) return screen::NoCanvasAction{};
  // The Split and Measure tools' points join here with their Parts.
  switch (tool) {
    case PlanTool::by_wall:
      return screen::ByWallPoint{at.x, at.y, static_cast<std::uint8_t>(press.add ? 1 : 0)};
    case PlanTool::stairs:
      return screen::PlaceStairs{at, near.edge_snap};
    case PlanTool::select:
    case PlanTool::door:
    case PlanTool::doorwall:
    case PlanTool::window:
    case PlanTool::furniture:
      break;
    default:
      return screen::NoCanvasAction{};
  }
  const std::uint8_t k = press.hit.kind;
  // Each index is checked before the next one is looked up through it. The pick keeps the piece's
  // ref instead of its position in the list, and replaces any picked rooms, door or window.
  if (k == hit_furniture) {
    const auto g = static_cast<std::size_t>(press.hit.index[1]);
    const auto r = static_cast<std::size_t>(press.hit.index[2]);
    const auto i = static_cast<std::size_t>(press.hit.index[0]);
    if (g < plan.groups.size() && r < plan.groups[g].rooms.size() &&
        i < plan.groups[g].rooms[r].furniture.size()) {
      plan::clear_picked_rooms(screen.picked_rooms);
      screen.picked_door.reset();
      screen.picked_window.reset();
      screen.picked_furniture = plan.groups[g].rooms[r].furniture[i].ref;
    }
    return screen::NoCanvasAction{};
  }
  if (k == hit_furniture_corner || k == hit_door_end || k == hit_window_end)
    return screen::NoCanvasAction{};
  // A door, a window or a leftover wall is picked once its look-up by
  // reference joins; until then the click on one does nothing.
  if (k == hit_door || k == hit_window || k == hit_leftover_wall) return screen::NoCanvasAction{};
  // The placing tools get here only with an empty hit. On a hidden layer they answer with a
  // message, since the new piece would not show.
  switch (tool) {
    case PlanTool::furniture:
      if (!shown(hidden, layer_furniture)) {
        return screen::CanvasMessage{
            "The furniture is hidden: tick Furniture in Contents to put a piece in."};
      }
      return screen::FurnitureSpot{at, press.x, press.y};
    case PlanTool::window:
      if (!shown(hidden, layer_windows)) {
        return screen::CanvasMessage{
            "The windows are hidden: tick Windows and doorwalls in Contents to put one in."};
      }
      return screen::AddOnWall{2, at, near.placing};
    case PlanTool::door:
    case PlanTool::doorwall:
      if (!shown(hidden, layer_doors)) {
        return screen::CanvasMessage{"The doors are hidden: tick Doors in Contents to put one in."};
      }
      // The first value tells the kinds apart: 0 door, 1 doorwall, and 2 for the window above.
      return screen::AddOnWall{static_cast<std::uint8_t>(tool == PlanTool::door ? 0 : 1), at,
                               near.placing};
    default:
      break;
  }
  // The Select click. Corners, walls, the start mark and box corners give
  // their actions once those hits join.
  if (!shown(hidden, layer_rooms)) {
    plan::clear_picked_rooms(screen.picked_rooms);
    return screen::NoCanvasAction{};
  }
  // Only the screen position is rounded, halves away from zero (120.5 gives 121); the plan point
  // goes in exact. The picks change in place, so no action is returned.
  plan::pick_rooms_at_point(screen.picked_rooms, plan, base::saturating_i64(std::round(press.x)),
                            base::saturating_i64(std::round(press.y)), at);
  return screen::NoCanvasAction{};
}

}  // namespace plyfold::app::canvas
