/*
 * Turns what lies under the pointer into a sentence and a pointer shape. canvas_hover_hint settles
 * whether the drag, Space, the tool or the hit decides, then takes the sentence from hit_kind_hint
 * and the shape from drag_pointer_shape, cursor_kind_for_hit or a fixed value. Shapes travel as
 * small numbers until canvas_pointer_shape turns them into the toolkit's cursors.
 * measured_number_hint and start_label_hint stand apart from that path and test a plan point
 * against laid-out boxes. Indices are checked against the plan before a name or a mark's kind is
 * read through them, and a stale one gives no text.
 */
#include "app/canvas/gestures/canvas_hints.hpp"

#include <type_traits>
#include <variant>

#include "app/canvas/gestures/canvas_clicks.hpp"
#include "app/canvas/gestures/gesture_lookups.hpp"
#include "base/int128.hpp"
#include "plan/draw/composed/furniture_drawing.hpp"
#include "plan/model/room.hpp"
#include "plan/snap/small_edits.hpp"
#include "plan/walls/leftover_walls.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

namespace {

using commands::PlanTool;

// These values are positions in the table of canvas_pointer_shape, so a change to either needs the
// same change in the other. Position 10, the hand, has no name here because no branch below names
// it.
constexpr std::uint8_t grab_hand = 0, grabbing_hand = 1, move_arrows = 2, left_right = 3,
                       up_down = 4, north_east = 5, north_west = 6, crosshair = 7, arrow = 8,
                       not_allowed = 9;

// Rebuilds a hit from a drag's own data, so that a drag can ask cursor_kind_for_hit for its shape.
// The order of the three indices depends on the kind: item 2 in group 0, room 1 becomes {2, 0, 1}
// with item_first and {0, 1, 2} without. The wrong order would name another item without any
// error.
screen::CanvasHit hit_of(std::uint8_t kind, std::uint8_t part, plan::RoomRef room, std::size_t item,
                         bool item_first) {
  const auto g = static_cast<std::uint64_t>(room.group);
  const auto r = static_cast<std::uint64_t>(room.room);
  const auto i = static_cast<std::uint64_t>(item);
  return item_first ? screen::CanvasHit{kind, part, {i, g, r}}
                    : screen::CanvasHit{kind, part, {g, r, i}};
}

}  // namespace

// The layer is tested before the sentence of use is given, so a tool whose items are hidden never
// invites a click. Door and doorwall share the Doors tick and part only in the final sentence. A
// tool not listed gets no text.
std::optional<std::string> tool_layer_hint(PlanTool tool, Layers hidden) {
  switch (tool) {
    case PlanTool::furniture:
      if (!shown(hidden, layer_furniture))
        return "The furniture is hidden: tick Furniture in Contents to put a piece in.";
      return "Click in a room to put furniture there, then drag it or its corners. Esc: back to "
             "Select.";
    case PlanTool::window:
      if (!shown(hidden, layer_windows))
        return "The windows are hidden: tick Windows and doorwalls in Contents to put one in.";
      return "Click a wall to put a window there, then drag its ends or type its width. Esc: back "
             "to Select.";
    case PlanTool::door:
    case PlanTool::doorwall:
      if (!shown(hidden, layer_doors))
        return "The doors are hidden: tick Doors in Contents to put one in.";
      if (tool == PlanTool::doorwall)
        return "Click a wall to put a doorwall there, then drag its ends or type its width. Esc: "
               "back to Select.";
      return "Click a wall to put a doorway there. Esc: back to Select.";
    default:
      return std::nullopt;
  }
}

// The lock is tested before the room's kind, so a locked drawn room is told about its lock and not
// that Delete would work. Only an unlocked drawn room gets the sentence on removal.
std::optional<std::string> leftover_wall_hint(const plan::Plan& plan, std::uint64_t group,
                                              std::uint64_t room) {
  const plan::PlanRoom* r = room_at(plan, group, room);
  if (!r) return std::nullopt;
  if (r->locked)
    return plan::walls::leftover_wall_not_removable_text(plan::RefusalCode::locked, r->name);
  switch (plan::room_kind(*r)) {
    case plan::RoomKind::merged:
      return plan::walls::leftover_wall_not_removable_text(plan::RefusalCode::merged_room, r->name);
    case plan::RoomKind::drawn:
      return "Leftover wall: this room's floor is on both sides of it. Click it to pick it, then "
             "Delete takes it out.";
    default:
      return plan::walls::leftover_wall_not_removable_text(plan::RefusalCode::measured_room,
                                                           r->name);
  }
}

// Kind 0 has no item, so the tool speaks for it. `seams` changes the wording of kind 2 alone. A
// kind without a case gives no text, so a new kind stays silent until it gets one here.
std::optional<std::string> hit_kind_hint(const plan::Plan& plan, const screen::CanvasHit& hit,
                                         PlanTool tool, Layers hidden, bool seams) {
  constexpr const char* free = " Alt drags free.";
  switch (hit.kind) {
    case 0:
      return tool_layer_hint(tool, hidden);
    case 2:
      return seams ? "Locked: unlock it with Edit > Lock or unlock."
                   : "Locked: press L to unlock it.";
    case 3:
      return std::string("Drag the door along its wall, or click it to pick it.") + free;
    case 4:
      return std::string("Drag the corner, or click: this room's numbers count from here.") + free;
    case 5:
      return std::string("Drag the wall, or click it and type its length.") + free;
    case 8:
      return std::string("Drag the window along its wall, or click it to pick it.") + free;
    case 9:
    case 10:
      return std::string("Drag the end to make it wider or narrower.") + free;
    // For furniture the indices run piece, group, room. Both the room and the piece are checked,
    // because the hit may have been worked out before the plan changed.
    case 11: {
      const plan::PlanRoom* room = room_at(plan, hit.index[1], hit.index[2]);
      if (!room || hit.index[0] >= room->furniture.size()) return std::nullopt;
      return plan::draw::furniture_label(room->furniture[hit.index[0]]) +
             ": drag it to move it, or click it to pick it." + free;
    }
    case 12:
      return std::string("Drag the corner to size the piece.") + free;
    case 13:
      return "Start mark: drag it to another corner, and this room's numbers count from there.";
    case 14:
      return "A corner of the room's box, outside the room: click, and this room's numbers count "
             "from here.";
    case 15:
      return leftover_wall_hint(plan, hit.index[1], hit.index[2]);
    default:
      return std::nullopt;
  }
}

std::optional<std::string> measured_number_hint(const plan::Plan& plan,
                                                const plan::draw::PlacedMarks& marks,
                                                geom::PlanPoint point) {
  // The order of this table is the numbering of mark_class: class 0 reads the first text, class 6
  // the last, and 7 or more gives none. Inserting a text in the middle would shift the meaning of
  // those after it.
  constexpr const char* words[] = {"Measured number",
                                   "Doorway number, with its floor code",
                                   "On (over nose), says on",
                                   "An estimate (ISH)",
                                   "Filled in by you, not measured",
                                   "Measured number you changed",
                                   "Counted from your start corner"};
  for (const plan::draw::PlacedPlanMark& m : marks.plan_marks) {
    if (m.set_at_fallback) continue;
    // The edges count as inside: a centre at x 100 with a half width of 20 holds 80 to 120, both
    // included.
    const bool holds =
        point.x >= m.centre.x - m.half_width && point.x <= m.centre.x + m.half_width &&
        point.y >= m.centre.y - m.half_height && point.y <= m.centre.y + m.half_height;
    if (!holds) continue;
    // The search ends here and doesn't go on to a later mark, so a number lying beneath a stale
    // one is not reported in its place.
    if (m.group >= plan.groups.size() || m.item >= plan.groups[m.group].marks.size())
      return std::nullopt;
    const std::uint8_t kind = plan.groups[m.group].marks[m.item].mark_class;
    if (kind >= std::size(words)) return std::nullopt;
    return words[kind];
  }
  return std::nullopt;
}

std::optional<std::string> start_label_hint(const plan::Plan& plan,
                                            std::span<const plan::draw::PlanDrawItem> items,
                                            geom::PlanPoint point) {
  // Walked from the back, since the items are painted in order and the last one lies on top.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const auto* label = std::get_if<plan::draw::LabelItem>(&*it);
    if (!label) continue;
    const std::uint8_t code = label->subject.code;
    if (code != plan::draw::subject_group_name && code != plan::draw::subject_zero_mark) continue;
    // The differences are taken in 128 bits, because two 64-bit coordinates far apart on opposite
    // sides of zero can differ by more than 64 bits hold.
    const base::i128 dx = base::i128{point.x} - label->centre.x;
    const base::i128 dy = base::i128{point.y} - label->centre.y;
    if (dx < -label->half_width || dx > label->half_width || dy < -label->half_height ||
        dy > label->half_height)
      continue;
    const std::uint64_t g = label->subject.payload[0];
    if (g >= plan.groups.size()) return std::nullopt;
    const plan::PlanGroup& group = plan.groups[g];
    if (code == plan::draw::subject_group_name) {
      return "Start point " + group.name +
             ": the measured numbers count from this corner, the way its arrows point.";
    }
    // A group with start marks of its own gets the text without the start point's name, as its
    // numbers may count from another corner than that one.
    if (!group.start_marks.empty()) return "0: the numbers along this wall count from here.";
    return "0: the measured numbers along this wall count from here (start point " + group.name +
           ").";
  }
  return std::nullopt;
}

// One branch for each kind of drag, chosen while compiling. Items that slide or stretch ask
// cursor_kind_for_hit about the hit they stand for, so their shape follows the same rule as when
// the pointer merely rests on them.
std::uint8_t drag_pointer_shape(const plan::Plan& plan, const screen::CanvasDrag& drag) {
  return std::visit(
      [&](const auto& d) -> std::uint8_t {
        using D = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<D, screen::PanDrag> ||
                      std::is_same_v<D, screen::StartMarkDrag>) {
          return grabbing_hand;
        } else if constexpr (std::is_same_v<D, screen::SeamLineDrag>) {
          return d.along_y ? up_down : left_right;
        } else if constexpr (std::is_same_v<D, screen::BoxSelectDrag> ||
                             std::is_same_v<D, screen::MeasureDrag> ||
                             std::is_same_v<D, screen::DrawBoxDrag> ||
                             std::is_same_v<D, screen::RoomCornerDrag>) {
          return crosshair;
        } else if constexpr (std::is_same_v<D, screen::MoveDrag> ||
                             std::is_same_v<D, screen::FurnitureMoveDrag>) {
          return move_arrows;
        } else if constexpr (std::is_same_v<D, screen::InertDrag>) {
          return not_allowed;
        } else if constexpr (std::is_same_v<D, screen::DoorSlideDrag>) {
          return cursor_kind_for_hit(plan, hit_of(3, 0, d.room, d.door, true));
        } else if constexpr (std::is_same_v<D, screen::WindowSlideDrag>) {
          return cursor_kind_for_hit(plan, hit_of(8, 0, d.room, d.window, true));
        } else if constexpr (std::is_same_v<D, screen::OpeningEndDrag>) {
          // Opening ends are the one case here whose hit puts group and room before the item. The
          // kind is 10 for a window's end and 9 for a door's.
          return cursor_kind_for_hit(plan, hit_of(d.window ? 10 : 9, d.end, d.room, d.item, false));
        } else if constexpr (std::is_same_v<D, screen::FurnitureCornerDrag>) {
          return cursor_kind_for_hit(plan, hit_of(12, d.corner, d.room, d.piece, true));
        } else {
          // The last branch accepts only a wall drag, so a kind of drag added to the variant
          // without a shape here fails to compile and can't fall through as a wall.
          static_assert(std::is_same_v<D, screen::RoomWallDrag>);
          // The shape comes from the corners that the drag itself holds and not from the plan. A
          // wall number past them gives the plain arrow.
          if (d.wall >= d.corners.size()) return arrow;
          const auto [i, j] = plan::snap::wall_ends(d.corners.size(), d.wall);
          return across_wall(d.corners[i], d.corners[j]);
        }
      },
      drag);
}

CanvasHover canvas_hover_hint(const plan::Plan& plan, const std::optional<screen::CanvasHit>& hit,
                              const screen::CanvasDrag* drag, bool space, PlanTool tool,
                              Layers hidden, bool seams) {
  // Worked out only on the branches that call it, and none without a hit.
  const auto hint = [&] {
    return hit ? hit_kind_hint(plan, *hit, tool, hidden, seams) : std::nullopt;
  };
  if (drag) return {drag_pointer_shape(plan, *drag), hint()};
  if (space) return {grab_hand, hint()};
  // The three opening tools treat doors, windows and their ends alike: with the door tool, a
  // window under the pointer still shows its own shape and not the crosshair, as it can be
  // dragged.
  const bool opening_tool =
      tool == PlanTool::door || tool == PlanTool::doorwall || tool == PlanTool::window;
  if (hit &&
      ((opening_tool && (hit->kind == 3 || hit->kind == 8 || hit->kind == 9 || hit->kind == 10)) ||
       (tool == PlanTool::furniture && (hit->kind == 11 || hit->kind == 12)))) {
    return {cursor_kind_for_hit(plan, *hit), hint()};
  }
  if (!hit) return {tool == PlanTool::select ? arrow : crosshair, std::nullopt};
  // A placing tool keeps its crosshair over whatever else it meets, yet still says what is there.
  // Over a locked room that is a crosshair with the sentence about unlocking.
  if (tool != PlanTool::select) return {crosshair, hint()};
  if (hit->kind == 0 && shown(hidden, layer_rooms)) return {arrow, std::nullopt};
  return {cursor_kind_for_hit(plan, *hit), hint()};
}

ui::CursorShape canvas_pointer_shape(std::uint8_t shape) {
  using ui::CursorShape;
  constexpr CursorShape shapes[] = {CursorShape::grab,
                                    CursorShape::grabbing,
                                    CursorShape::move,
                                    CursorShape::resize_horizontal,
                                    CursorShape::resize_vertical,
                                    CursorShape::resize_antidiagonal,
                                    CursorShape::resize_diagonal,
                                    CursorShape::crosshair,
                                    CursorShape::arrow,
                                    CursorShape::not_allowed,
                                    CursorShape::hand};
  // A number past the table, 11 or more, gives the hand, the same as 10.
  return shape < std::size(shapes) ? shapes[shape] : CursorShape::hand;
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
