/*
 * Works out from the job screen's drag or press which rooms move, what the plan would look like
 * after the drop, and the status line for it. A move carries its own groups and preview, which are
 * read or pointed to; the other drags get a copy of the plan with one item changed, or an outline
 * worked out again. The status line takes the moving rooms as an argument, so drag_moving_rooms
 * has to run before it. Without an editor each of the three gives an empty result.
 */
#include "app/canvas/gestures/drag_previews.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

#include "app/canvas/gestures/click_results.hpp"
#include "app/canvas/painters/layers.hpp"
#include "app/canvas/painters/point_lists.hpp"
#include "app/commands/command.hpp"
#include "plan/edit/facts/wall_drag.hpp"
#include "plan/edit/moves/picked_moves.hpp"
#include "plan/edit/shapes/measured_reshape.hpp"
#include "plan/model/job_words.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rooms/window_fit.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/door_drag.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

namespace {

using namespace screen::hit_kinds;

using plan::RefusalCode;
using screen::JobScreen;

// The pointer leads into screen.canvas_drag, so it is good only until that drag is replaced or
// ended.
const screen::MoveDrag* move_drag(const JobScreen& screen) {
  return screen.canvas_drag ? std::get_if<screen::MoveDrag>(&*screen.canvas_drag) : nullptr;
}

void add_group_rooms(const plan::Plan& plan, std::span<const std::size_t> groups,
                     std::vector<plan::RoomRef>& out) {
  for (const std::size_t g : groups) {
    // A group index past the plan's end is skipped, so groups noted by the drag cannot read
    // outside the plan in force.
    if (g >= plan.groups.size()) continue;
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) out.push_back({g, r});
  }
}

// A press on a picked room, before its drag starts, moves these.
bool press_would_move(const JobScreen& screen) {
  // Tests only what was hit and how. Whether the rooms may move at all is settled in
  // drag_moving_rooms, by press_pick and can_move_picked.
  const std::optional<screen::CanvasPress>& press = screen.canvas_press;
  return !screen.canvas_drag &&
         screen.plan_tool == static_cast<std::uint8_t>(commands::PlanTool::select) && press &&
         !press->seam && !press->space && press->hit.kind == hit_room;
}

// What the move snapped or lined up to, with the lines that go with it.
std::optional<std::string> snap_part(const screen::MoveDrag& move, units::Length wall) {
  const plan::snap::LineUpResult& line_up = move.line_up;
  if (line_up.hint == 255) return std::nullopt;
  const std::optional<std::string_view> name =
      line_up.lined_up_with ? std::optional<std::string_view>(*line_up.lined_up_with)
                            : std::nullopt;
  std::string words = snap_text(line_up.hint, name, wall);
  // Without words for the hint the whole part is left out, lines included.
  if (words.empty()) return std::nullopt;
  const std::vector<std::string> lines = drag_status_lines(
      line_up.hint,
      DragSnap{line_up.shared_wall_alternative, line_up.gap_room, line_up.gap, move.ctrl});
  // Words alone come back without a full stop. With lines, each piece ends in one: "A" with "b"
  // and "c" gives "A. b. c."
  if (lines.empty()) return words;
  words += ". ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) words += ". ";
    words += lines[i];
  }
  return words + ".";
}

bool same_box(const geom::PlanBox& a, const geom::PlanBox& b) {
  return a.min_x == b.min_x && a.min_y == b.min_y && a.max_x == b.max_x && a.max_y == b.max_y;
}

// The plan with a furniture piece's box replaced, when the indices still
// name it.
std::optional<plan::Plan> with_furniture_box(const plan::Plan& plan, plan::RoomRef room,
                                             std::size_t piece, const geom::PlanBox& box) {
  // Indices that no longer name a piece give an unchanged copy, not an empty result.
  plan::Plan copy = plan;
  if (room.group < copy.groups.size() && room.room < copy.groups[room.group].rooms.size()) {
    std::vector<plan::PlanFurniture>& pieces = copy.groups[room.group].rooms[room.room].furniture;
    if (piece < pieces.size()) pieces[piece].box = box;
  }
  return copy;
}

std::optional<std::size_t> group_of(const plan::Plan& plan, std::string_view room_id) {
  const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(plan, room_id);
  if (!ref) return std::nullopt;
  return ref->group;
}

// A wall or corner drag's preview: the drawn room's, else the measured
// room's numbers solved again; none while the outline is as it was.
void outline_preview(const JobScreen& screen, std::string_view room_id,
                     std::span<const geom::PlanPoint> corners,
                     std::span<const geom::PlanPoint> moved, const plan::walls::WallMove* wall,
                     DragPreview& out) {
  // Leaves `out` as it was when nothing moved, which the canvas reads as no preview.
  if (moved.empty() || std::ranges::equal(moved, corners)) return;
  const plan::PlanEditor& editor = *screen.editor;
  // The wall pointer picks the route: a wall drag hands over its whole WallMove, a corner drag
  // only the moved corners.
  out.made = wall ? plan::edit::drawn_wall_drag_preview(editor.job, editor.plan, room_id, *wall)
                  : plan::edit::drawn_corner_drag_preview(editor.job, editor.plan, room_id, moved);
  // Noted before out.made is filled again: once the measured preview is in, out.made no longer
  // tells which route produced it, and the group below is set for the measured one only.
  const bool measured = !out.made;
  if (measured) {
    out.made = plan::edit::measured_drag_preview(editor.job, editor.plan, room_id, moved,
                                                 plan::editor_settings_in_force(editor));
  }
  // Both routes can come back empty. The flag then stays false, so it is never set without a plan
  // to draw.
  if (!out.made) return;
  out.wall_or_corner = true;
  if (measured) out.group = group_of(editor.plan, room_id);
}

}  // namespace

std::vector<plan::RoomRef> drag_moving_rooms(const JobScreen& screen) {
  std::vector<plan::RoomRef> out;
  if (!screen.editor) return out;
  const plan::PlanEditor& editor = *screen.editor;
  if (const screen::MoveDrag* move = move_drag(screen)) {
    add_group_rooms(editor.plan, move->groups, out);
    return out;
  }
  if (press_would_move(screen)) {
    const screen::CanvasPress& press = *screen.canvas_press;
    // The press is tried on a copy of the pick, so asking which rooms would move leaves the
    // screen's own pick alone.
    plan::walls::PickedRooms picked = screen.picked_rooms;
    press_pick(picked, editor.plan, press.hit.index[0], press.hit.index[1], press.add);
    const std::vector<std::size_t> groups = plan::walls::picked_groups(picked, editor.plan);
    // A refused move lists no rooms, so nothing is shown as moving that the drag could not take
    // along.
    if (plan::edit::can_move_picked(editor, groups) == RefusalCode::done)
      add_group_rooms(editor.plan, groups, out);
    return out;
  }
  const screen::BoxSelectDrag* box =
      screen.canvas_drag ? std::get_if<screen::BoxSelectDrag>(&*screen.canvas_drag) : nullptr;
  // With the rooms layer hidden a box select lists nothing, since its rooms cannot be seen.
  if (box && (screen.hidden_layers & layer_rooms) == 0) {
    // An adding box starts from the present pick, so rooms picked earlier stay in the list;
    // otherwise only those in the box count.
    plan::walls::PickedRooms picked = box->add ? screen.picked_rooms : plan::walls::PickedRooms{};
    plan::walls::pick_rooms_in_box(picked, editor.plan, box->start, box->current);
    return plan::walls::picked_room_refs(picked, editor.plan);
  }
  return out;
}

std::optional<std::string> drag_status_line_text(const JobScreen& screen,
                                                 std::span<const plan::RoomRef> moving) {
  if (!screen.editor) return std::nullopt;
  const plan::Plan& plan = screen.editor->plan;
  const screen::MoveDrag* move = move_drag(screen);
  std::vector<std::string> parts;
  // `changed` holds the rooms that would land beside the plan; this warning comes first in the
  // line.
  if (move && !move->changed.empty()) {
    const std::vector<std::string> names = room_names_at(move->changed, plan, std::nullopt);
    parts.push_back("Let go here and " + plan::join_with_and(names) +
                    (move->changed.size() == 1 ? " moves" : " move") +
                    " beside the plan: this lands on a start point not placed yet.");
  }
  if ((move || press_would_move(screen)) && screen.canvas_press) {
    const screen::CanvasHit& hit = screen.canvas_press->hit;
    // When the press did not hit a room this stays empty, equals no ref below, and so all moving
    // rooms count as others.
    const std::optional<plan::RoomRef> pressed =
        hit.kind == hit_room ? std::optional(plan::RoomRef{static_cast<std::size_t>(hit.index[0]),
                                                           static_cast<std::size_t>(hit.index[1])})
                             : std::nullopt;
    std::vector<plan::RoomRef> others;
    for (const plan::RoomRef& ref : moving) {
      if (ref != pressed) others.push_back(ref);
    }
    if (!others.empty()) {
      // With Hall pressed and Den picked too, this reads "Moves with Den: it's picked too."
      parts.push_back("Moves with " +
                      plan::join_with_and(room_names_at(others, plan, std::nullopt)) + ": " +
                      (others.size() == 1 ? "it's picked too." : "they're picked too."));
    }
  }
  if (move) {
    // The preview's wall thickness comes first, so the words fit the plan being drawn; before
    // there is a preview the present plan's is used.
    const units::Length wall = move->preview ? move->preview->wall_thickness : plan.wall_thickness;
    if (std::optional<std::string> snapped = snap_part(*move, wall))
      parts.push_back(std::move(*snapped));
  }
  if (parts.empty()) return std::nullopt;
  std::string line = parts[0];
  for (std::size_t i = 1; i < parts.size(); ++i) line += " " + parts[i];
  return line;
}

DragPreview canvas_drag_preview(const JobScreen& screen) {
  DragPreview out;
  if (!screen.editor || !screen.canvas_drag) return out;
  const plan::Plan& plan = screen.editor->plan;
  std::visit(
      [&](const auto& drag) {
        using D = std::decay_t<decltype(drag)>;
        if constexpr (std::is_same_v<D, screen::MoveDrag>) {
          if (drag.preview) {
            // Points into the drag, without a copy. The DragPreview must not be kept past this
            // drag or past a change of its preview.
            out.kept = &*drag.preview;
            out.serial = drag.preview_serial;
          }
        } else if constexpr (std::is_same_v<D, screen::DoorSlideDrag>) {
          // The fourth number of a placement is the door's offset along the wall; the first three
          // are group, room and door. The plan is copied only once that offset differs from the
          // start.
          if (!drag.placement || (*drag.placement)[3] == drag.start_offset) return;
          out.made = plan;
          plan::walls::slide_door_in_plan(*out.made, drag.room, drag.door, (*drag.placement)[3]);
        } else if constexpr (std::is_same_v<D, screen::WindowSlideDrag>) {
          if (drag.offset == drag.start_offset) return;
          out.made = plan;
          plan::move_window_on_plan(*out.made, drag.room, drag.window, drag.offset, drag.width);
        } else if constexpr (std::is_same_v<D, screen::OpeningEndDrag>) {
          // Both are compared because dragging the near end changes offset and width together,
          // while the far end changes the width alone.
          if (drag.offset == drag.start_offset && drag.width == drag.start_width) return;
          out.made = plan;
          if (drag.window) {
            plan::move_window_on_plan(*out.made, drag.room, drag.item, drag.offset, drag.width);
          } else {
            plan::move_opening_on_plan(*out.made, drag.room, drag.item, drag.offset, drag.width);
          }
        } else if constexpr (std::is_same_v<D, screen::FurnitureMoveDrag>) {
          const geom::PlanBox& from = drag.start_box;
          // The piece keeps its size: the old width and depth are added to the new corner. A piece
          // from 100 to 340 dropped at 150 runs to 390.
          const geom::PlanBox box{
              drag.position.x, drag.position.y,
              base::saturating_add(drag.position.x, base::saturating_sub(from.max_x, from.min_x)),
              base::saturating_add(drag.position.y, base::saturating_sub(from.max_y, from.min_y))};
          if (!same_box(box, from)) out.made = with_furniture_box(plan, drag.room, drag.piece, box);
        } else if constexpr (std::is_same_v<D, screen::FurnitureCornerDrag>) {
          if (!same_box(drag.box, drag.start_box))
            out.made = with_furniture_box(plan, drag.room, drag.piece, drag.box);
        } else if constexpr (std::is_same_v<D, screen::RoomWallDrag>) {
          if (drag.moved)
            outline_preview(screen, drag.room_id, drag.corners, drag.moved->outline, &*drag.moved,
                            out);
        } else if constexpr (std::is_same_v<D, screen::RoomCornerDrag>) {
          // No WallMove here, which sends outline_preview down its corner route.
          outline_preview(screen, drag.room_id, drag.corners, drag.moved, nullptr, out);
        }
      },
      *screen.canvas_drag);
  return out;
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
