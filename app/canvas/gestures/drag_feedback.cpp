/*
 * Paints a canvas drag's feedback in a fixed order: line-up marks, then dashed guides with their
 * tag, then the Measure tool's points. Whatever is being dragged is first reduced to a FrameSnap,
 * so one routine draws the guides of moves, new boxes, corners, walls and the split tool. The job
 * screen is the shared state: painting empties snap_tag_boxes and measure_plate before refilling
 * them, so neither outlives its frame. The label text and the keep-clear list are worked out from
 * their arguments alone.
 */
#include "app/canvas/gestures/drag_feedback.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/canvas/gestures/canvas_clicks.hpp"
#include "app/canvas/gestures/canvas_overlays.hpp"
#include "app/canvas/gestures/click_results.hpp"
#include "app/canvas/gestures/drag_previews.hpp"
#include "app/canvas/gestures/measure_points.hpp"
#include "app/canvas/gestures/wall_guides.hpp"
#include "app/canvas/painters/handle_painters.hpp"
#include "app/canvas/painters/item_painter.hpp"
#include "app/canvas/painters/point_lists.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "base/arith.hpp"
#include "plan/snap/small_edits.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

namespace {

constexpr std::string_view new_box_hint =
    "W x L: type the room's size, like 12'6 x 14', then Enter. Esc cancels.";
constexpr std::string_view resize_tail =
    ". Type W x L, Enter. Enter alone keeps it, Esc takes it back.";

// A box with zero width or height, or with its edges crossed, counts as not shown.
bool shown(const ui::Rect& r) { return r.left < r.right && r.top < r.bottom; }

// Sorts each axis by itself, so any two opposite corners will do: (30, 5) and (10, 40) give left
// 10, top 5, right 30, bottom 40.
ui::Rect ordered(ScreenPoint a, ScreenPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// What the frame's drag snapped to: its guides, its kind for snap_text
// and the other room's name when it has one.
struct FrameSnap {
  std::vector<std::pair<geom::PlanPoint, geom::PlanPoint>> guides;
  // 255 means no snap, the same value a move's line_up.hint uses, so the hint can be copied over
  // unchanged.
  std::uint8_t kind = 255;
  std::optional<std::string> name;
  bool move = false;
};

FrameSnap point_snap(const plan::snap::PointSnap& snap) {
  FrameSnap out;
  if (snap.kind == plan::snap::SnapKind::none) return out;
  out.kind = static_cast<std::uint8_t>(snap.kind);
  for (const plan::snap::SnapLine& line : snap.lines) out.guides.emplace_back(line.from, line.to);
  return out;
}

FrameSnap frame_snap(const screen::JobScreen& screen, const DragFeedbackFrame& frame) {
  // The split tool shows its cut while the pointer only hovers, so it is the one case with guides
  // and no drag. Each path in this block returns, which is what lets the visit below dereference
  // canvas_drag.
  if (!screen.canvas_drag) {
    if (screen.plan_tool != static_cast<std::uint8_t>(PlanTool::split) || !screen.split ||
        !frame.pointer || !frame.over)
      return {};
    const geom::PlanPoint at = pointer_in_plan(screen.view, screen.canvas_rect, *frame.pointer);
    const std::optional<SplitCutPreview> cut =
        split_cut_preview(frame.plan, *screen.split, at, frame.edge_snap, frame.alt);
    return cut ? point_snap(cut->snap) : FrameSnap{};
  }
  return std::visit(
      [&](const auto& drag) -> FrameSnap {
        using D = std::decay_t<decltype(drag)>;
        if constexpr (std::is_same_v<D, screen::MoveDrag>) {
          const plan::snap::LineUpResult& line_up = drag.line_up;
          if (line_up.hint == 255) return {};
          FrameSnap out;
          out.kind = line_up.hint;
          out.name = line_up.lined_up_with;
          out.move = true;
          for (const plan::PointPair& g : line_up.guide_lines)
            out.guides.emplace_back(g.start, g.end);
          return out;
        } else if constexpr (std::is_same_v<D, screen::DrawBoxDrag> ||
                             std::is_same_v<D, screen::RoomCornerDrag>) {
          return point_snap(drag.snap);
        } else if constexpr (std::is_same_v<D, screen::RoomWallDrag>) {
          if (drag.snap == plan::snap::SnapKind::none) return {};
          FrameSnap out;
          out.kind = static_cast<std::uint8_t>(drag.snap);
          // update_wall empties the edges when a neighbouring corner's line wins at another
          // position. The kind can then be set with no guides, and paint_snap_feedback draws no
          // tag.
          for (const plan::snap::SnapLine& line : drag.edges)
            out.guides.emplace_back(line.from, line.to);
          return out;
        } else {
          // A door slid along its wall keeps no snap of its own; pan, seam,
          // box select, measure, start mark and the rest have none.
          return {};
        }
      },
      *screen.canvas_drag);
}

// 2: the move's line-up marks.
void paint_line_up_marks(const screen::JobScreen& screen, const CanvasPainter& canvas) {
  const auto* move =
      screen.canvas_drag ? std::get_if<screen::MoveDrag>(&*screen.canvas_drag) : nullptr;
  if (!move) return;
  const ui::Color faint = ui::scaled(canvas.colors.accent, 0.32f);
  for (const geom::PlanBox& b : move->line_up.shared_wall_boxes) {
    const ui::Rect r = ordered(plan_to_screen(canvas, {b.min_x, b.min_y}),
                               plan_to_screen(canvas, {b.max_x, b.max_y}));
    fill_convex_shape(canvas.painter, box_corner_points(r), faint);
  }
  // Drawn after the faint fills, so the lines stay on top where a moved wall runs along a shared
  // one.
  for (const plan::PointPair& s : move->line_up.moved_walls_on_line) {
    canvas.painter.line(plan_to_screen(canvas, s.start), plan_to_screen(canvas, s.end),
                        canvas.colors.accent, 5);
  }
}

// 3, 4: the guides, and the tag saying what they are.
void paint_snap_feedback(screen::JobScreen& screen, const CanvasPainter& canvas,
                         const DragFeedbackFrame& frame) {
  const FrameSnap snap = frame_snap(screen, frame);
  for (const auto& [from, to] : snap.guides) {
    dashed_screen_line(canvas, plan_to_screen(canvas, from), plan_to_screen(canvas, to),
                       canvas.colors.accent, 1.4f, 6, 4);
  }
  // Emptied before the early returns below; otherwise the last tag's boxes would stay on the
  // screen after the snap ended.
  screen.snap_tag_boxes.clear();
  if (snap.guides.empty() || !frame.pointer) return;
  const std::string words =
      snap_text(snap.kind, snap.name ? std::optional<std::string_view>(*snap.name) : std::nullopt,
                frame.plan.wall_thickness);
  if (words.empty()) return;
  std::optional<std::string> second;
  if (snap.move) {
    // However many rooms move, just the first name goes to the tag.
    const std::vector<std::string> names =
        room_names_at(drag_moving_rooms(screen), frame.plan, std::nullopt);
    if (!names.empty()) second = names.front();
  }
  const bool north = screen.editor && screen.editor->job.north.has_value();
  const std::vector<ui::Rect> keep =
      snap_keep_clear_boxes(frame.occupied, screen.scale_bar_rect, north, canvas.rect);
  for (const PlacedTag& tag :
       snap_tag(canvas, *frame.pointer, words,
                second ? std::optional<std::string_view>(*second) : std::nullopt, keep)) {
    screen.snap_tag_boxes.push_back({tag.box, tag.text});
  }
}

// 5: the Measure tool's points and line.
void paint_measure(screen::JobScreen& screen, const CanvasPainter& canvas,
                   const DragFeedbackFrame& frame) {
  // Reset before the tool is checked, so switching away from Measure drops the plate too.
  screen.measure_plate.reset();
  if (screen.plan_tool != static_cast<std::uint8_t>(PlanTool::measure) || !screen.editor) return;
  const plan::Plan& plan = screen.editor->plan;
  const SnapRooms set = cached_measure_snaps(screen.measure, plan, screen.editor->change_count);
  // The floor keeps a zero scale from becoming the divisor below.
  const float scale = std::max(canvas.view.scale, least_divisor);
  // Eight screen units turned into plan units, so the pull feels the same at each zoom. At scale
  // 0.5 that is 16; at scale 20 it rounds to 0 and is raised to 1.
  const units::Length reach =
      std::max<std::int64_t>(base::saturating_i64(std::round(8.0f / scale)), 1);
  std::vector<ui::Rect> keep(frame.occupied.begin(), frame.occupied.end());
  if (shown(screen.scale_bar_rect)) keep.push_back(screen.scale_bar_rect);
  if (frame.reserved) keep.push_back(*frame.reserved);
  // Hovering counts only over the canvas. A running measure drag reads frame.pointer itself, so
  // its end still follows the pointer past the canvas's edge.
  const std::optional<ScreenPoint> over =
      frame.over && frame.pointer ? frame.pointer : std::nullopt;
  // Dereferences frame.pointer, so call it only behind a check of `over` or of the pointer, as the
  // calls below do.
  const auto at_pointer = [&](std::optional<geom::PlanPoint> from) {
    return measure_note(plan, *set, reach, from,
                        pointer_in_plan(canvas.view, canvas.rect, *frame.pointer), frame.alt);
  };
  const screen::MeasurePoints& points = screen.measure;
  const bool measuring =
      screen.canvas_drag && std::holds_alternative<screen::MeasureDrag>(*screen.canvas_drag);
  std::optional<WallLabel> plate;
  // Nothing is measured yet: only the hover guides show, and no plate. A drag of another kind,
  // such as a pan, does not stop here, so points already set stay drawn during it.
  if (!screen.canvas_drag && !points.first && !points.second) {
    if (over) line_up_guides(canvas, at_pointer(std::nullopt), *over, keep);
    return;
  }
  // The start is snapped again on each frame from where the press landed, so holding or letting go
  // of Alt in mid-drag changes the start as well as the end.
  if (measuring && screen.canvas_press) {
    const plan::walls::SnappedPoint start =
        measure_note(plan, *set, reach, std::nullopt,
                     {screen.canvas_press->plan_x, screen.canvas_press->plan_y}, frame.alt);
    std::optional<plan::walls::SnappedPoint> end;
    if (frame.pointer) end = at_pointer(start.point);
    plate = wall_draft_overlay(canvas, plan, start, end, frame.pointer, keep);
  } else if (points.first && points.second) {
    // A finished measurement gets no pointer: it stays put while the pointer moves on.
    plate = wall_draft_overlay(canvas, plan, *points.first, points.second, std::nullopt, keep);
  } else if (points.first) {
    std::optional<plan::walls::SnappedPoint> end;
    if (over) end = at_pointer(points.first->point);
    plate = wall_draft_overlay(canvas, plan, *points.first, end, over, keep);
  }
  if (plate) screen.measure_plate = screen::ScreenLabel{plate->box, plate->words};
}

}  // namespace

std::string typed_box_label_text(const plan::Plan& plan, const screen::TypedBox& box) {
  // Typed text wins over the room's present size. While the text does not read as two lengths yet,
  // only the text and its cursor show.
  if (!box.text.empty()) {
    std::string out = "W x L  " + box.text + "|";
    if (const auto size = plan::snap::parse_size_w_x_l(box.text)) {
      out += "   = " + units::length_text(size->width) + " x " + units::length_text(size->length);
    }
    return out;
  }
  // An empty room id stands for a new box, which has no present size to show.
  if (box.room.empty()) return std::string(new_box_hint);
  std::string current;
  // Only a drawn group can match. When none does, `current` stays empty and the resize tail
  // follows at once.
  for (const plan::PlanGroup& group : plan.groups) {
    if (group.kind != plan::PlanGroupKind::drawn || group.source_id != box.room) continue;
    const geom::PlanBox& b = group.bounds;
    current = units::length_text(base::saturating_sub(b.max_x, b.min_x)) + " x " +
              units::length_text(base::saturating_sub(b.max_y, b.min_y));
    break;
  }
  return "W x L  " + current + std::string(resize_tail);
}

std::vector<ui::Rect> snap_keep_clear_boxes(std::span<const ui::Rect> occupied,
                                            const ui::Rect& scale_bar, bool north,
                                            const ui::Rect& canvas) {
  std::vector<ui::Rect> out(occupied.begin(), occupied.end());
  if (shown(scale_bar)) out.push_back(scale_bar);
  // With the canvas's right at 1000 and its top at 40, this is 932, 40, 1000, 108.
  if (north) out.push_back({canvas.right - 68, canvas.top, canvas.right, canvas.top + 68});
  return out;
}

// The order is the stacking order: the line-up fills go down first so that the guides, the tag and
// the measure plate are not covered by them.
void paint_drag_feedback(screen::JobScreen& screen, const CanvasPainter& canvas,
                         const DragFeedbackFrame& frame) {
  paint_line_up_marks(screen, canvas);
  paint_snap_feedback(screen, canvas, frame);
  paint_measure(screen, canvas, frame);
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
