/*
 * Finds what lies under the pointer, records it when the button goes down, and turns it into picks
 * or an action when the button is let go without a drag. The screen's state is first gathered into
 * a hit context, with the start marks if there are any; the hit test reads that context, and the
 * press stores the hit on the screen together with the plan's change count. The click then takes
 * the stored press and works from its hit without testing again, which holds because a press from
 * before a plan change is dropped.
 */
#include "app/canvas/gestures/canvas_clicks.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "app/canvas/gestures/click_results.hpp"
#include "app/canvas/gestures/gesture_lookups.hpp"
#include "app/canvas/gestures/measure_points.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "app/commands/run_command.hpp"
#include "base/arith.hpp"
#include "base/int128.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/snap/edge_snap.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/leftover_walls.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

namespace {

using namespace screen::hit_kinds;

using screen::CanvasHit;

bool listed(std::span<const std::string> ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

// Squared distance, enough for comparing and free of rounding. The coordinates are widened before
// the subtraction so that it cannot overflow.
base::i128 distance2(geom::PlanPoint a, geom::PlanPoint b) {
  const base::i128 dx = base::i128{a.x} - b.x;
  const base::i128 dy = base::i128{a.y} - b.y;
  return dx * dx + dy * dy;
}
// A point exactly at the radius counts as within it.
bool within(geom::PlanPoint a, geom::PlanPoint b, std::int64_t r) {
  return distance2(a, b) <= base::i128{r} * r;
}

// The wall index must be within the outline; the last wall ends at the first corner. The sum is
// made in 128 bits, and the division drops a half: 3 and 6 give 4.
geom::PlanPoint wall_middle(const plan::PlanRoom& room, std::size_t wall) {
  const geom::PlanPoint a = room.outline[wall];
  const geom::PlanPoint b = room.outline[(wall + 1) % room.outline.size()];
  return {static_cast<std::int64_t>((base::i128{a.x} + b.x) / 2),
          static_cast<std::int64_t>((base::i128{a.y} + b.y) / 2)};
}

// The plan's pick as a hit: rooms 1 (2 locked), stairs as rooms; an
// unpicked room is no hit.
CanvasHit hit_of(const plan::Plan& plan, const plan::walls::PickedItem& item,
                 std::span<const std::string> picked_ids) {
  // Two index orders leave this function: a room gives group, room and 0, while a thing in a room
  // gives its own index, then group and room. Readers of a hit must look at its kind before its
  // indices.
  const auto g = static_cast<std::uint64_t>(item.room.group);
  const auto r = static_cast<std::uint64_t>(item.room.room);
  const auto i = static_cast<std::uint64_t>(item.index);
  switch (item.kind) {
    case plan::walls::PickedKind::room:
    case plan::walls::PickedKind::stairs: {
      // Read without a bounds check, so the item must come from a pick over this same plan.
      const plan::PlanRoom& room = plan.groups[item.room.group].rooms[item.room.room];
      if (!listed(picked_ids, room.id)) return {};
      return {room.locked ? hit_locked_room : hit_room, 0, {g, r, 0}};
    }
    case plan::walls::PickedKind::door:
      return {hit_door, 0, {i, g, r}};
    case plan::walls::PickedKind::corner:
      return {hit_corner, 0, {i, g, r}};
    case plan::walls::PickedKind::wall_handle:
      return {hit_wall, 0, {i, g, r}};
    case plan::walls::PickedKind::window:
      return {hit_window, 0, {i, g, r}};
    case plan::walls::PickedKind::item:
      return {hit_furniture, 0, {i, g, r}};
    case plan::walls::PickedKind::leftover_wall:
      return {hit_leftover_wall, 0, {i, g, r}};
    case plan::walls::PickedKind::nothing:
      break;
  }
  return {};
}

// The first picked room under the point, as a hit.
CanvasHit picked_room_hit(const plan::Plan& plan, geom::PlanPoint point,
                          std::span<const std::string> picked_ids) {
  // Where picked rooms overlap, the order of the rooms found at the point decides which one is
  // hit.
  for (const plan::RoomRef& ref : plan::snap::rooms_at_point(plan, point)) {
    const plan::PlanRoom& room = plan.groups[ref.group].rooms[ref.room];
    if (listed(picked_ids, room.id)) {
      return {room.locked ? hit_locked_room : hit_room, 0, {ref.group, ref.room, 0}};
    }
  }
  return {};
}

// The picked piece's corners, then the picked window's and door's ends.
std::optional<CanvasHit> handle_hit(const HitContext& c, geom::PlanPoint point) {
  // Tries the handles of the things already picked. The first handle within reach answers, not the
  // nearest, so the order of the blocks below is the order of precedence.
  const plan::Plan& plan = *c.plan;
  const bool select = c.tool == PlanTool::select;
  if ((select || c.tool == PlanTool::furniture) && shown(c.hidden, layer_furniture) &&
      c.furniture) {
    const plan::PlanRoom* room = room_at(plan, c.furniture->room.group, c.furniture->room.room);
    // The index is checked against the room's present list before the box is read.
    if (room && c.furniture->index < room->furniture.size()) {
      const geom::PlanBox& b = room->furniture[c.furniture->index].box;
      // The position in this array becomes the hit's part, clockwise from the top left. The cursor
      // choice relies on it: parts 0 and 2 share one diagonal, 1 and 3 the other.
      const geom::PlanPoint corners[] = {
          {b.min_x, b.min_y}, {b.max_x, b.min_y}, {b.max_x, b.max_y}, {b.min_x, b.max_y}};
      for (std::uint8_t k = 0; k < 4; ++k) {
        if (within(point, corners[k], c.near.pick))
          return CanvasHit{hit_furniture_corner,
                           k,
                           {c.furniture->index, c.furniture->room.group, c.furniture->room.room}};
      }
    }
  }
  const bool opening_tool = select || c.tool == PlanTool::door || c.tool == PlanTool::doorwall ||
                            c.tool == PlanTool::window;
  // The remaining handles belong to openings, which the Furniture tool does not offer.
  if (!opening_tool) return std::nullopt;
  if (c.window && shown(c.hidden, layer_windows)) {
    const plan::PlanRoom* room = room_at(plan, c.window->group, c.window->room);
    // A locked room offers no window ends, and the door block below keeps the same rule.
    if (room && !room->locked && c.window->window < room->windows.size()) {
      const plan::PlacedSpan& w = room->windows[c.window->window];
      for (std::uint8_t end = 0; end < 2; ++end) {
        if (within(point, end == 0 ? w.start : w.end, c.near.pick))
          return CanvasHit{
              hit_window_end, end, {c.window->group, c.window->room, c.window->window}};
      }
    }
  }
  if (c.door && shown(c.hidden, layer_doors)) {
    const plan::PlanRoom* room = room_at(plan, c.door->group, c.door->room);
    if (room && !room->locked && c.door->door < room->doors.size()) {
      const plan::PlanDoor& d = room->doors[c.door->door];
      // A door without a span has no ends on the plan to grab.
      if (d.span) {
        for (std::uint8_t end = 0; end < 2; ++end) {
          if (within(point, end == 0 ? d.span->start : d.span->end, c.near.pick))
            return CanvasHit{hit_door_end, end, {c.door->group, c.door->room, c.door->door}};
        }
      }
    }
  }
  return std::nullopt;
}

// The start mark and box corners against what the plan's pick found.
CanvasHit with_start_marks(const HitContext& c, geom::PlanPoint point, CanvasHit found) {
  // The caller must have checked that the context has start targets.
  const StartTargets& s = *c.start;
  const auto g = static_cast<std::uint64_t>(s.room.group);
  const auto r = static_cast<std::uint64_t>(s.room.room);
  std::optional<CanvasHit> mark;
  base::i128 mark_d2 = 0;
  for (const plan::BoxCornerSpot& spot : s.box_corners) {
    const base::i128 d2 = distance2(point, spot.point);
    // Of the box corners within reach the nearest wins; at equal distances the earlier one in the
    // list stays.
    if (d2 > base::i128{c.near.pick} * c.near.pick) continue;
    if (!mark || d2 < mark_d2) {
      mark = CanvasHit{hit_box_corner, static_cast<std::uint8_t>(spot.corner), {g, r, 0}};
      mark_d2 = d2;
    }
  }
  // The start has a grab radius of its own and must be strictly nearer than the best box corner,
  // so a tie goes to the box corner. The distance is taken from the start's recorded corner, not
  // from the place where the mark is painted.
  if (const base::i128 d2 = distance2(point, s.start);
      d2 <= base::i128{c.near.start_grab} * c.near.start_grab && (!mark || d2 < mark_d2)) {
    mark = CanvasHit{hit_start_mark, 0, {g, r, 0}};
    mark_d2 = d2;
  }
  if (mark) {
    // Corner and wall hits carry their own index first, then group and room.
    if (found.kind == hit_corner || found.kind == hit_wall) {
      const plan::PlanRoom* room = room_at(*c.plan, found.index[1], found.index[2]);
      if (room && found.index[0] < room->outline.size()) {
        const auto i = static_cast<std::size_t>(found.index[0]);
        const geom::PlanPoint at =
            found.kind == hit_corner ? room->outline[i] : wall_middle(*room, i);
        // Squared distances are compared: a corner 3 units away against a mark 5 away gives 9 <
        // 25, and the corner keeps the press. At equal distances the mark takes it.
        if (distance2(point, at) < mark_d2) return found;
      }
    }
    // A mark within reach is drawn over everything else the plan offers
    // there: only a nearer corner or wall middle of the room stays.
    return *mark;
  }
  // The painted mark may stand away from its corner, so it is tested too, but just where the press
  // would otherwise grab that same unlocked room. A door, a wall or another room under it keeps
  // the press.
  if (found.kind == hit_room && found.index[0] == g && found.index[1] == r &&
      within(point, s.mark, c.near.start_grab))
    return CanvasHit{hit_start_mark, 0, {g, r, 0}};
  return found;
}

}  // namespace

// Gives the start mark and the box corners that can be grabbed, or nothing unless the Select tool
// is in use outside the seams view, with rooms and dimensions shown and a single unlocked room
// picked.
std::optional<StartTargets> start_targets(const screen::JobScreen& screen,
                                          const CanvasTolerances& /*near*/) {
  if (!screen.editor || tool_of(screen) != PlanTool::select || screen.seams_view)
    return std::nullopt;
  const Layers hidden = screen.hidden_layers;
  if (!shown(hidden, layer_rooms) || !shown(hidden, layer_dimensions)) return std::nullopt;
  const plan::Plan& plan = screen.editor->plan;
  const std::optional<plan::RoomRef> ref =
      plan::walls::single_picked_room(screen.picked_rooms, plan);
  if (!ref) return std::nullopt;
  const plan::PlanGroup& group = plan.groups[ref->group];
  const plan::PlanRoom& room = group.rooms[ref->room];
  if (room.locked) return std::nullopt;
  // Start marks are kept by group and name their room by its index in that group; a room without a
  // record has no start to grab.
  const auto record = std::ranges::find_if(
      group.start_marks, [&](const plan::StartMarkRecord& m) { return m.room_index == ref->room; });
  if (record == group.start_marks.end()) return std::nullopt;
  // A room too small at this zoom to hold the mark clear of its own name
  // and wall lengths shows none, as its handles count none: zooming in
  // brings it back.
  const screen::ExactRatio ratio = drawing_ratio(screen.view);
  // Called just to learn whether the mark fits at this zoom; the position it works out is not used
  // here.
  if (!plan::draw::room_start_mark(plan, *ref, {ratio.numerator, ratio.denominator})) {
    return std::nullopt;
  }
  StartTargets out;
  out.room = *ref;
  out.start = record->corner;
  out.mark = record->corner;
  // The mark stands where the canvas paints it: on the box corner its
  // start sits on, else 24 points out along its arrows from its corner.
  const std::uint8_t on_box = plan::start_box_corner(plan, *ref);
  const std::optional<geom::PlanPoint> box_corner =
      on_box != plan::no_box_corner ? plan::box_corner_point(room.outline, on_box) : std::nullopt;
  if (box_corner) {
    out.mark = *box_corner;
  } else {
    // The offset is a screen distance, so the point is found on the screen and then turned back
    // into plan units, the units of the hit tests.
    const ScreenPoint at =
        anchor_screen_point({record->corner, record->x_direction, record->y_direction, 255},
                            screen.view, screen.canvas_rect);
    out.mark = pointer_in_plan(screen.view, screen.canvas_rect, at);
  }
  // Box corners are offered when the room's corners may be edited. The one the start already sits
  // on is left out, as moving the start there would change nothing.
  if (plan::edit::corner_edit_refusal(*screen.editor, room.id) == plan::RefusalCode::done) {
    for (const plan::BoxCornerSpot& spot : plan::box_corner_spots(room.outline)) {
      if (static_cast<std::uint8_t>(spot.corner) != on_box) out.box_corners.push_back(spot);
    }
  }
  return out;
}

// Gathers what the hit test needs. The screen must have an editor, which is read here without a
// check. The result points at the plan and at the start targets, so it is to be used before either
// changes or goes away.
HitContext hit_context(const screen::JobScreen& screen, const CanvasTolerances& near,
                       const StartTargets* start) {
  HitContext c;
  c.tool = tool_of(screen);
  c.hidden = screen.hidden_layers;
  c.plan = &screen.editor->plan;
  c.picked_ids = screen.picked_rooms.ids;
  // Picks are looked up again in the present plan, which turns them into indices that fit it.
  if (screen.picked_door && door_code_offers_ends(screen.picked_door->code))
    c.door = find_opening_by_ref(*c.plan, *screen.picked_door);
  if (screen.picked_window) c.window = find_window_by_pick(*c.plan, *screen.picked_window);
  if (screen.picked_furniture)
    c.furniture = plan::edit::find_plan_furniture(*c.plan, *screen.picked_furniture);
  c.start = start;
  c.near = near;
  return c;
}

CanvasHit canvas_hit_at(const HitContext& c, geom::PlanPoint point) {
  if (!c.plan) return {};
  const plan::Plan& plan = *c.plan;
  // Handles of a picked thing come before whatever the plan's pick finds, so an end can be grabbed
  // even where it lies over a wall or a room.
  if (const std::optional<CanvasHit> handle = handle_hit(c, point)) return *handle;
  // A locked room's corners and walls are no handles: its outline stays
  // put, so a press there grabs the locked room. The plan's pick offers
  // handles only for one picked room; without the ids it offers none, and
  // the picked room under the point is found from the ids afterwards.
  std::vector<plan::RoomRef> refs;
  // Ids that no longer name a room in the plan are passed over.
  for (const std::string& id : c.picked_ids) {
    if (const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(plan, id))
      refs.push_back(*ref);
  }
  // False just when a single room is picked and it is locked. The size test must stay first, as it
  // guards the reads of the first element.
  const bool handles = refs.size() != 1 || !plan.groups[refs[0].group].rooms[refs[0].room].locked;
  const std::span<const std::string> offered =
      handles ? c.picked_ids : std::span<const std::string>{};
  // The plan's pick may get the empty list, but the conversion gets the real ids, since it needs
  // them to tell whether a room is picked.
  CanvasHit pick =
      hit_of(plan, plan::walls::pick_at_point(plan, offered, point, c.near.pick, c.near.seam_pick),
             c.picked_ids);
  // A door, window or other item found in a locked room stands; an empty or room result is
  // replaced by the picked room under the point.
  if (!handles && (pick.kind == 0 || pick.kind == hit_room || pick.kind == hit_locked_room))
    pick = picked_room_hit(plan, point, c.picked_ids);
  switch (c.tool) {
    case PlanTool::select: {
      const bool fails = (pick.kind == hit_door && !shown(c.hidden, layer_doors)) ||
                         (pick.kind == hit_window && !shown(c.hidden, layer_windows)) ||
                         (pick.kind == hit_furniture && !shown(c.hidden, layer_furniture));
      const bool own_layer =
          pick.kind == hit_door || pick.kind == hit_window || pick.kind == hit_furniture;
      // Doors, windows and furniture answer to their own layers, the rest to the rooms layer. With
      // rooms hidden and doors shown a door is still hit, but a corner gives nothing; a hidden
      // door over hidden rooms gives nothing either.
      if ((fails || !own_layer) && !shown(c.hidden, layer_rooms)) return {};
      // A hidden item gives way to the picked room under it, over which
      // the start marks still lie.
      if (fails) pick = picked_room_hit(plan, point, c.picked_ids);
      return c.start ? with_start_marks(c, point, pick) : pick;
    }
    case PlanTool::door:
    case PlanTool::doorwall:
    case PlanTool::window:
      // The three opening tools share this case, so the Door tool can also hit a window and the
      // Window tool a door.
      if (pick.kind == hit_door && shown(c.hidden, layer_doors)) return pick;
      if (pick.kind == hit_window && shown(c.hidden, layer_windows)) return pick;
      return {};
    case PlanTool::furniture:
      if (pick.kind == hit_furniture && shown(c.hidden, layer_furniture)) return pick;
      return {};
    // The other tools work from the pressed point and get no hit.
    default:
      return {};
  }
}

// Picks the pointer's shape number for a hit. Indices that do not fit the plan give the fallback
// number instead of an out-of-range read.
std::uint8_t cursor_kind_for_hit(const plan::Plan& plan, const CanvasHit& hit) {
  constexpr std::uint8_t other = 10;
  const auto room_of_hit = [&](std::uint64_t g, std::uint64_t r) { return room_at(plan, g, r); };
  switch (hit.kind) {
    case 0:
      return 0;
    case hit_room: {
      if (hit.index[0] >= plan.groups.size()) return other;
      const plan::PlanGroup& group = plan.groups[hit.index[0]];
      // A room in an anchor group without its own placement gets the same pointer as a locked
      // room.
      const bool anchors = group.kind == plan::PlanGroupKind::anchor && !group.own_placement;
      return anchors ? 8 : 2;
    }
    case hit_locked_room:
      return 8;
    case hit_furniture:
      return 2;
    case hit_corner:
      return 7;
    case hit_wall: {
      const plan::PlanRoom* room = room_of_hit(hit.index[1], hit.index[2]);
      if (!room || hit.index[0] >= room->outline.size()) return other;
      const auto i = static_cast<std::size_t>(hit.index[0]);
      // The wall's direction decides the pointer; the last wall wraps round to the first corner.
      return across_wall(room->outline[i], room->outline[(i + 1) % room->outline.size()]);
    }
    case hit_door:
    case hit_door_end:
    case hit_window:
    case hit_window_end: {
      // An end's indices run group, room, item; the item's own item first.
      const bool end = hit.kind == hit_door_end || hit.kind == hit_window_end;
      const plan::PlanRoom* room =
          end ? room_of_hit(hit.index[0], hit.index[1]) : room_of_hit(hit.index[1], hit.index[2]);
      const std::uint64_t i = end ? hit.index[2] : hit.index[0];
      if (!room) return other;
      if (hit.kind == hit_door || hit.kind == hit_door_end) {
        if (i >= room->doors.size() || !room->doors[i].span) return other;
        // The door's two ends lie along its wall.
        return across_wall(room->doors[i].span->start, room->doors[i].span->end);
      }
      if (i >= room->windows.size()) return other;
      return across_wall(room->windows[i].wall_start, room->windows[i].wall_end);
    }
    case hit_furniture_corner:
      // Corners run clockwise from the top left: the top-left and
      // bottom-right ones pull along one diagonal, the others along the
      // other.
      return hit.part % 2 == 0 ? 6 : 5;
    default:
      return other;
  }
}

// Looks for a carpet seam under the press. There is none without a layout, with Space held, with
// another tool than Select or with the seams layer hidden.
std::optional<screen::PressedSeam> seam_under_press(const HitContext& c,
                                                    const layout::CarpetLayout* carpet,
                                                    geom::PlanPoint point, bool space) {
  if (!carpet || space || c.tool != PlanTool::select || !shown(c.hidden, layer_seams))
    return std::nullopt;
  const std::optional<layout::SeamPick> seam =
      layout::seam_at_point(carpet->rooms, point, c.near.seam_pick);
  if (!seam) return std::nullopt;
  // A cut between a fill's pieces is a butt seam: the fill and the cut
  // find it again; a seam between strips goes by its room alone.
  const bool fill = seam->kind == layout::SeamKind::butt;
  // Indices are unsigned in the layout and signed in the press; one too large for the signed type
  // is held at its greatest value instead of turning negative.
  const auto value = [](std::uint64_t v) {
    return static_cast<std::int64_t>(std::min<std::uint64_t>(v, INT64_MAX));
  };
  // For a seam between strips the first two numbers stay 0; the kind and the room are given for
  // both sorts.
  return screen::PressedSeam{static_cast<std::uint8_t>(fill ? 1 : 0),
                             seam->room,
                             {fill ? value(seam->narrow_strip) : 0, fill ? value(seam->cut) : 0,
                              static_cast<std::int64_t>(seam->kind), value(seam->room)}};
}

void press_on_canvas(screen::JobScreen& screen, float x, float y, geom::PlanPoint point, bool shift,
                     bool space, const HitContext& context, const layout::CarpetLayout* carpet) {
  if (!screen.editor) return;
  const PlanTool tool = tool_of(screen);
  const Layers hidden = screen.hidden_layers;
  screen::CanvasPress press;
  press.seam = seam_under_press(context, carpet, point, space);
  // Found before the picks below are cleared, as the hit's kind decides which of them stay.
  press.hit = canvas_hit_at(context, point);
  const std::uint8_t k = press.hit.kind;
  // A press on a picked thing's own end or corner keeps that pick, so a drag can go on to change
  // it, while a press elsewhere lets go of it. Measure leaves the picks alone.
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
  // With the Select tool, Shift adds to the picks just while the rooms are shown; other tools take
  // it as it is.
  press.add = shift && (rooms_shown || tool != PlanTool::select);
  press.space = space;
  press.rooms_pickable = tool == PlanTool::select && rooms_shown;
  // Lets the click see that the plan has changed since, in which case the stored indices may mean
  // something else.
  press.change_count = screen.editor->change_count;
  screen.canvas_press = press;
}

namespace {

// The Split tool's click: the first end, or the line from it.
screen::CanvasAction split_click(screen::JobScreen& screen, const screen::CanvasPress& press,
                                 const CanvasTolerances& near, const CanvasRelease& release) {
  // The caller must have made sure that a split is under way. Its room is found again by id, and a
  // room that is gone ends the click without an action.
  const plan::Plan& plan = screen.editor->plan;
  const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(plan, screen.split->room_id);
  if (!ref) return screen::NoCanvasAction{};
  const std::optional<geom::PlanPoint> first = screen.split->first;
  const geom::PlanPoint pressed =
      plan::snap::snap_to_room_edges(plan, *ref, press.plan_x, press.plan_y, first, near.edge_snap,
                                     release.alt)
          .point;
  const float dx = release.x - press.x;
  const float dy = release.y - press.y;
  // With no first end yet, a release within 5 screen units of the press sets it: 3 across and 4
  // down gives 25 and still counts. A longer pull falls through and gives both ends at once.
  if (!first && dx * dx + dy * dy <= 25.0f) {
    screen.split->first = pressed;
    return screen::NoCanvasAction{};
  }
  // The line starts at the end set by an earlier click, or at this press if there was none.
  const geom::PlanPoint from = first.value_or(pressed);
  // Snapped with the line's start at hand, so the start has to be settled first.
  const geom::PlanPoint to =
      plan::snap::snap_to_room_edges(plan, *ref, release.point.x, release.point.y, from,
                                     near.edge_snap, release.alt)
          .point;
  return screen::SplitRoom{screen.split->room_id, from, to};
}

}  // namespace

screen::CanvasAction click_on_canvas(screen::JobScreen& screen, const CanvasTolerances& near,
                                     const CanvasRelease& release) {
  // Taken off the screen whatever follows, so one press cannot give two clicks.
  const std::optional<screen::CanvasPress> taken = std::exchange(screen.canvas_press, {});
  if (!taken || !screen.editor || taken->change_count != screen.editor->change_count)
    return screen::NoCanvasAction{};
  const screen::CanvasPress& press = *taken;
  const plan::Plan& plan = screen.editor->plan;
  const PlanTool tool = tool_of(screen);
  const Layers hidden = screen.hidden_layers;
  const geom::PlanPoint at{press.plan_x, press.plan_y};
  // With Space held, the tools other than Select do nothing on a click.
  if (press.space && tool != PlanTool::select) return screen::NoCanvasAction{};
  switch (tool) {
    case PlanTool::split:
      if (screen.split) return split_click(screen, press, near, release);
      // No room to cut yet: the click picks as Select's does, and one room
      // picked becomes the one the tool cuts.
      break;
    case PlanTool::measure: {
      // The snap points are cached by the plan's change count, so repeated clicks on an unchanged
      // plan can share them.
      const SnapRooms set = cached_measure_snaps(screen.measure, plan, screen.editor->change_count);
      measure_click(screen.measure, plan, *set, near.measure, at, release.alt);
      return screen::NoCanvasAction{};
    }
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
  // Named for hits that carry their own index first. Rooms and the ends of openings use another
  // order, but these names are not read for them: end hits return early and a room hit is passed
  // on whole.
  const std::uint8_t k = press.hit.kind;
  const auto i = static_cast<std::size_t>(press.hit.index[0]);
  const auto g = static_cast<std::size_t>(press.hit.index[1]);
  const auto r = static_cast<std::size_t>(press.hit.index[2]);
  if (k == hit_door) {
    // The pick is kept as a reference to the opening, not as the hit's indices, and it replaces
    // the picked rooms and window.
    if (std::optional<screen::OpeningRef> ref = measured_opening_ref(plan.groups, g, r, i)) {
      plan::walls::clear_picked_rooms(screen.picked_rooms);
      screen.picked_door = std::move(*ref);
      screen.picked_window.reset();
      return screen::NoCanvasAction{};
    }
    // A door with no id cannot be picked: the Select click picks the
    // rooms under it instead.
    if (tool != PlanTool::select) return screen::NoCanvasAction{};
  }
  if (k == hit_furniture) {
    // If the piece is not found the picks stay as they are, and the click still ends here without
    // putting in a new one.
    if (const plan::PlanRoom* room = room_at(plan, g, r); room && i < room->furniture.size()) {
      plan::walls::clear_picked_rooms(screen.picked_rooms);
      screen.picked_door.reset();
      screen.picked_window.reset();
      screen.picked_furniture = room->furniture[i].ref;
    }
    return screen::NoCanvasAction{};
  }
  // A corner is there to be dragged; a plain click on it leaves the piece picked.
  if (k == hit_furniture_corner) return screen::NoCanvasAction{};
  // Comes after the furniture hits, so clicking an existing piece picks it and just a click
  // elsewhere asks for a new one.
  if (tool == PlanTool::furniture) {
    if (!shown(hidden, layer_furniture)) {
      return screen::CanvasMessage{
          "The furniture is hidden: tick Furniture in Contents to put a piece in."};
    }
    // Carries both places: the plan point for the piece and the screen point for the list that
    // opens there.
    return screen::FurnitureSpot{at, press.x, press.y};
  }
  // As with furniture corners, a click on an end without a drag changes nothing.
  if (k == hit_door_end || k == hit_window_end) return screen::NoCanvasAction{};
  if (k == hit_window) {
    if (const plan::PlanRoom* room = room_at(plan, g, r); room && i < room->windows.size()) {
      plan::walls::clear_picked_rooms(screen.picked_rooms);
      screen.picked_door.reset();
      screen.picked_window = window_pick_of(room->windows[i]);
    }
    return screen::NoCanvasAction{};
  }
  if (k == hit_leftover_wall && tool == PlanTool::select) {
    if (room_at(plan, g, r)) {
      // The list is worked out anew and the hit's index read into it, which relies on the plan
      // being unchanged since the press. The pick keeps the room's id and the stretch of wall
      // instead of the index.
      const std::vector<plan::walls::LeftoverWall> walls =
          plan::walls::leftover_walls(plan, plan::RoomRef{g, r});
      if (i < walls.size()) {
        plan::walls::clear_picked_rooms(screen.picked_rooms);
        screen.picked_door.reset();
        screen.picked_window.reset();
        screen.picked_furniture.reset();
        screen.picked_leftover_wall =
            screen::LeftoverWallPick{walls[i].room_id, walls[i].low, walls[i].high};
      }
    }
    return screen::NoCanvasAction{};
  }
  // What reaches this point with an opening tool has hit no opening, so the click asks for a new
  // one on a wall. The first number tells the sort: 0 for a door, 1 for a doorwall, 2 for a
  // window.
  switch (tool) {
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
      return screen::AddOnWall{static_cast<std::uint8_t>(tool == PlanTool::door ? 0 : 1), at,
                               near.placing};
    default:
      break;
  }
  // With the rooms hidden there is nothing to pick, so a Select click lets go of the picked rooms;
  // so does a Split click with no room to cut.
  if (!shown(hidden, layer_rooms)) {
    plan::walls::clear_picked_rooms(screen.picked_rooms);
    return screen::NoCanvasAction{};
  }
  // Reached by Select and by Split without a room. The screen place goes along rounded to whole
  // units, held within the 64-bit range, beside the exact plan point.
  screen::CanvasAction action = click_on_hit(
      plan, screen.picked_rooms, screen.room_wall_edit, press.hit, at,
      base::saturating_i64(std::round(press.x)), base::saturating_i64(std::round(press.y)));
  // Must follow the click above, which settles the picked rooms that the Split tool takes its room
  // from.
  if (tool == PlanTool::split) commands::split_tool_room(screen);
  return action;
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
