/*
 * Paints what lies over the finished plan: padlocks, height labels, highlights, rubber bands, the
 * split cut and the picked room's handles. paint_canvas_overlays runs the painters in a fixed
 * order, so that later ones cover earlier ones. They share one list of occupied boxes, which is
 * built from the painted plan's items when first asked for; the Heights step adds to it, later
 * label placement reads it, and the caller gets it back at the end. The geometry behind the
 * padlock's spot, the split cut and the straightened wall sits in functions that paint nothing.
 */
#include "app/canvas/gestures/canvas_overlays.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/canvas/gestures/canvas_clicks.hpp"
#include "app/canvas/gestures/gesture_lookups.hpp"
#include "app/canvas/painters/door_refs.hpp"
#include "app/canvas/painters/handle_painters.hpp"
#include "app/canvas/painters/item_painter.hpp"
#include "app/canvas/painters/label_spot_search.hpp"
#include "app/canvas/painters/layers.hpp"
#include "app/canvas/painters/point_lists.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "app/canvas/scene/plan_painting.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/shapes/measured_edits.hpp"
#include "plan/model/room.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/snap/edge_snap.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"
#include "solve/exact_queries.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

// Runs the maker on the first call only and hands out the same list from then on, by reference.
// What one painter appends is therefore seen by those after it, and a frame that needs the list
// many times pays for it once.
std::vector<ui::Rect>& OccupiedBoxes::boxes() {
  if (!boxes_) boxes_ = make_();
  return *boxes_;
}

std::vector<ui::Rect> occupied_label_boxes(const CanvasPainter& canvas,
                                           std::span<const plan::draw::PlanDrawItem> items) {
  return item_boxes(canvas, items);
}

namespace {

// The size that lock_badge_spot finds room for and that is logged for the screen reader.
// paint_lock_badge draws to the same 12 by 15 with its own numbers, so the two must be changed
// together.
constexpr float badge_width = 12, badge_height = 15;

// How many steps of 6 points fit along an extent, at most 40: 100 points give 16, and 600 give 40
// and not 100. The limit is applied before the cast, because turning a float too large for 64 bits
// into an integer is undefined.
std::int64_t badge_steps(float extent) {
  const float q = extent / 6;
  // A negative or not-a-number quotient counts 0.
  if (!(q > 0)) return 0;
  return static_cast<std::int64_t>(std::trunc(std::min(q, 40.0f)));
}

std::vector<ScreenPoint> ring_on_screen(const CanvasPainter& canvas,
                                        std::span<const geom::PlanPoint> ring) {
  std::vector<ScreenPoint> out;
  out.reserve(ring.size());
  for (const geom::PlanPoint& p : ring) out.push_back(plan_to_screen(canvas, p));
  return out;
}

// Starts inside out, at plus and minus infinity, so that the first point sets all four sides.
// Without points it stays that way.
ui::Rect screen_bounds(std::span<const ScreenPoint> points) {
  ui::Rect r{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const ScreenPoint p : points) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

}  // namespace

// Tries spots on a grid of 6 points, starting 10 points in from the top left of the outline's
// bounds, and takes the first that lies in the room and clear of the labels. The bounds are only a
// frame for the search: in an L-shaped room many grid spots lie outside the outline and are turned
// down. If none fits, the first spot is used even where it covers something.
ScreenPoint lock_badge_spot(std::span<const ScreenPoint> outline,
                            std::span<const ui::Rect> occupied) {
  const ui::Rect bound = screen_bounds(outline);
  const ScreenPoint first{bound.left + 10, bound.top + 10};
  if (outline.empty()) return first;
  const std::int64_t nx = badge_steps(bound.right - bound.left);
  const std::int64_t ny = badge_steps(bound.bottom - bound.top);
  // Grown once here and not for every spot, as the search may try up to 41 by 41 of them.
  std::vector<ui::Rect> grown;
  grown.reserve(occupied.size());
  for (const ui::Rect& o : occupied) grown.push_back(grown_box(o, 4));
  // Goes by diagonals, so spots near the top-left corner come first. The limits on i keep both i
  // and j within the grid: with nx 2 and ny 1 the order of (i, j) is (0,0), (0,1), (1,0), (1,1),
  // (2,0), (2,1).
  for (std::int64_t sum = 0; sum <= nx + ny; ++sum) {
    for (std::int64_t i = std::max<std::int64_t>(0, sum - ny); i <= std::min(sum, nx); ++i) {
      const std::int64_t j = sum - i;
      const ScreenPoint p{first.x + 6.0f * static_cast<float>(i),
                          first.y + 6.0f * static_cast<float>(j)};
      const ui::Rect box{p.x, p.y, p.x + badge_width, p.y + badge_height};
      const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
      // Both tests must pass: the whole badge with outline_clearance, and its centre, given as a
      // box of no size, with no clearance.
      if (!box_inside_outline(box, outline_clearance, outline) ||
          !box_inside_outline({cx, cy, cx, cy}, 0, outline))
        continue;
      if (std::ranges::any_of(grown, [&](const ui::Rect& o) { return boxes_meet(o, box); }))
        continue;
      return p;
    }
  }
  return first;
}

// p is the top-left corner of the whole badge. The body fills the lower 9 of its 15 points and
// leaves the upper 6 to the shackle, an open line.
void paint_lock_badge(const CanvasPainter& canvas, ScreenPoint p) {
  const ui::Color muted = canvas.colors.muted;
  const ui::Rect body{p.x, p.y + 6, p.x + 12, p.y + 15};
  fill_convex_shape(canvas.painter, rounded_box_points(body, 2), muted);
  const std::vector<ScreenPoint> shackle = arc_points(p, 0, 12);
  canvas.painter.polyline(shackle, false, muted, 1.6f);
}

// Gives a wall that leans slightly one shared coordinate, so that it paints exactly upright or
// level. An upright wall from (100, 0) to (103, 500) becomes x 101 from 0 to 500. Only the painted
// line changes; the wall passed in stays as it was.
std::pair<geom::PlanPoint, geom::PlanPoint> straightened_leftover_wall(
    const plan::walls::LeftoverWall& wall) {
  // Halved toward zero, as C++ divides.
  const auto mean = [](std::int64_t a, std::int64_t b) {
    // Added in 128 bits, since the sum of two 64-bit coordinates can overflow before it is halved.
    return static_cast<std::int64_t>((base::i128(a) + b) / 2);
  };
  if (wall.vertical) {
    const std::int64_t x = mean(wall.low.x, wall.high.x);
    return {{x, wall.low.y}, {x, wall.high.y}};
  }
  const std::int64_t y = mean(wall.low.y, wall.high.y);
  return {{wall.low.x, y}, {wall.high.x, y}};
}

// Finds where a click would put the next end of the cut. The draft names its room by id, so the
// room is looked up in the plan on each call, and a room that is gone gives no preview.
std::optional<SplitCutPreview> split_cut_preview(const plan::Plan& plan,
                                                 const screen::SplitDraft& split,
                                                 geom::PlanPoint pointer, std::int64_t tolerance,
                                                 bool alt) {
  const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(plan, split.room_id);
  if (!ref) return std::nullopt;
  // The first end is the anchor, so the second snaps to 45° and 90°.
  const plan::snap::PointSnap snap =
      plan::snap::snap_to_room_edges(plan, *ref, pointer.x, pointer.y, split.first, tolerance, alt);
  // A cut has to end on the room's edge, so any snap other than a corner or a wall shows nothing.
  if (snap.kind != plan::snap::SnapKind::corner && snap.kind != plan::snap::SnapKind::wall) {
    return std::nullopt;
  }
  return SplitCutPreview{snap.point, split.first, snap};
}

// "?" stands both for a cut without a first end and for a distance that point_distance can't give,
// so the label always has something to show.
std::string split_cut_length_text(const SplitCutPreview& cut) {
  if (!cut.first) return "?";
  const std::optional<units::Length> d =
      solve::point_distance(cut.first->x, cut.first->y, cut.snapped.x, cut.snapped.y);
  return d ? units::length_text_whole_inches(*d) : "?";
}

namespace {

// A dashed path whose dashes run on round its corners.
void dashed_path(const CanvasPainter& canvas, std::span<const ScreenPoint> points, ui::Color color,
                 float width, float dash, float gap) {
  // Kept across the segments. With a dash of 8 and a gap of 5, a first side of 10 points ends 2
  // points into the gap; the next side leaves 3 points blank before its first dash. Starting again
  // at each corner would bunch the dashes on a ring with many short sides.
  float phase = 0;  // how far into the current dash and gap
  const float period = dash + gap;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const ScreenPoint a = points[i], b = points[i + 1];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // A side without length would divide by zero below, and an infinite one would never end the
    // loop. Both are skipped, and the phase stays as it was.
    if (!(length > 0) || !std::isfinite(length)) continue;
    const float ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    float t = 0;
    while (t < length) {
      if (phase < dash) {
        const float end = std::min(length, t + dash - phase);
        canvas.painter.line({a.x + ux * t, a.y + uy * t}, {a.x + ux * end, a.y + uy * end}, color,
                            width);
        phase += end - t;
        t = end;
      } else {
        // The rest of the gap is passed over without painting. A side that ends within it leaves
        // the remainder to the next side.
        const float end = std::min(length, t + period - phase);
        phase += end - t;
        t = end;
      }
      if (phase >= period) phase = 0;
    }
  }
}

// Each side is a dashed line of its own, so no phase is carried round the corners as it is in
// dashed_path. The remainder in the index joins the last corner to the first.
void dashed_box(const CanvasPainter& canvas, const ui::Rect& box, float width) {
  const std::vector<ScreenPoint> c = box_corner_points(box);
  for (std::size_t i = 0; i < c.size(); ++i) {
    dashed_screen_line(canvas, c[i], c[(i + 1) % c.size()], canvas.colors.accent, width, 6, 4);
  }
}

// Takes any two opposite corners. A band can be dragged in any direction, and the painters and box
// tests need left before right and top before bottom.
ui::Rect ordered_box(ScreenPoint a, ScreenPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A picked door's or window's span with a handle on each end.
void paint_picked_span(const CanvasPainter& canvas, geom::PlanPoint from, geom::PlanPoint to) {
  const ScreenPoint a = plan_to_screen(canvas, from), b = plan_to_screen(canvas, to);
  canvas.painter.line(a, b, canvas.colors.accent, 6);
  for (const ScreenPoint end : {a, b}) {
    // The ring goes on first and the accent dot after it, so that the dot isn't covered by the
    // ring's stroke.
    canvas.painter.circle(end, 2, canvas.colors.panel, 4);
    fill_disc(canvas.painter, end, 2, canvas.colors.accent);
  }
}

void paint_leftover_wall(const CanvasPainter& canvas, const plan::walls::LeftoverWall& wall,
                         float width) {
  const auto [a, b] = straightened_leftover_wall(wall);
  canvas.painter.line(plan_to_screen(canvas, a), plan_to_screen(canvas, b), canvas.colors.accent,
                      width);
}

// 1: a padlock in every locked room, logged for the screen reader and
// the window scripts.
void paint_lock_badges(ui::FrameContext& ctx, const CanvasPainter& canvas, const plan::Plan& plan,
                       OccupiedBoxes& occupied) {
  // Asks for the occupied boxes only when it meets a locked room, so a plan without one doesn't
  // build the list here. The badge's own box isn't added to that list. The logged id uses the
  // room's id and not its position, so it stays the same when other rooms come or go.
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      if (!room.locked) continue;
      const std::vector<ScreenPoint> outline = ring_on_screen(canvas, room.outline);
      const ScreenPoint at = lock_badge_spot(outline, occupied.boxes());
      paint_lock_badge(canvas, at);
      ctx.log_node(ui::UiId{}.with("plan canvas").with("lock").with(room.id), ui::AccessRole::image,
                   room.name + " is locked", {at.x, at.y, at.x + badge_width, at.y + badge_height});
    }
  }
}

// The picked room's handle boxes on the screen, grown by 3.
void add_handle_boxes(const CanvasPainter& canvas, const plan::Plan& plan, plan::RoomRef ref,
                      std::vector<ui::Rect>& boxes) {
  // The handle boxes are worked out in plan units for the current zoom, which is why the view's
  // ratio goes in and the result is then mapped back to the screen.
  const screen::ExactRatio ratio = drawing_ratio(canvas.view);
  const plan::draw::HandleBoxes handles =
      plan::draw::room_handle_boxes(plan, ref, {ratio.numerator, ratio.denominator});
  for (const geom::PlanBox& b : handles.boxes) {
    const ScreenPoint lo = plan_to_screen(canvas, {b.min_x, b.min_y});
    const ScreenPoint hi = plan_to_screen(canvas, {b.max_x, b.max_y});
    boxes.push_back(grown_box(ordered_box(lo, hi), 3));
  }
}

// 3: the Heights labels, their leaders and their boxes.
void paint_heights_labels(screen::JobScreen& screen, ui::FrameContext& ctx,
                          const CanvasPainter& canvas, const OverlayFrame& frame,
                          OccupiedBoxes& occupied, std::span<const ui::Rect> tags) {
  // Needs screen.editor to be set; paint_canvas_overlays returns before this when it isn't.
  const plan::PlanEditor& editor = *screen.editor;
  std::vector<ui::Rect>& boxes = occupied.boxes();
  // The tags and the picked room's handles must be in the list before any label is placed, or the
  // labels could land on them. While a move is under way no handles are painted, so none are
  // added.
  boxes.insert(boxes.end(), tags.begin(), tags.end());
  const std::optional<plan::RoomRef> single =
      frame.moving ? std::nullopt
                   : plan::walls::single_picked_room(screen.picked_rooms, frame.plan);
  if (single) add_handle_boxes(canvas, frame.plan, *single, boxes);
  const units::ThicknessUnit unit = plan::editor_settings_in_force(editor).thickness_unit;
  const HeightsInput input{frame.plan, editor.job, unit, boxes};
  // Declared outside the branches because labels may point at it until the end of the function.
  std::vector<HeightsLabel> afresh;
  const std::vector<HeightsLabel>* labels = nullptr;
  // Compares addresses, not contents. change_count speaks only for the editor's own plan; a
  // preview is another object whose contents can change while the count stays the same, so
  // remembered labels would lag behind the drag.
  if (&frame.plan == &editor.plan) {
    // Holds what the placing of the labels depends on. Anything new that can move or reword a
    // label has to join the key, or the old labels stay on the screen after it changes.
    HeightsLabelKey key{editor.change_count,
                        canvas.view,
                        canvas.rect,
                        boxes,
                        single,
                        screen.hidden_layers,
                        unit,
                        &canvas.theme,
                        canvas.theme.style(ui::StyleName::small).font.size};
    labels =
        &memo_heights_labels(canvas_caches(screen).heights, canvas, input, std::move(key), boxes);
  } else {
    // A drag's preview changes from frame to frame: placed afresh.
    std::vector<ui::Rect> kept = boxes;
    // Works on a copy, as input was itself built from the shared list. The copy then replaces that
    // list, so that later painters also see what was added to it.
    afresh = heights_labels(canvas, input, kept);
    boxes = std::move(kept);
    labels = &afresh;
  }
  // All leaders are painted before the first label, so that no leader crosses the face of a label
  // painted earlier.
  for (const HeightsLabel& label : *labels) {
    if (label.leader)
      canvas.painter.line(label.leader->first, label.leader->second, canvas.colors.muted, 1.5f);
  }
  const float radius =
      std::clamp(std::round(canvas.theme.length(ui::LengthName::radius_sm)), 0.0f, 255.0f);
  const ui::TypeStyle& style = canvas.theme.style(ui::StyleName::small);
  for (const HeightsLabel& label : *labels) {
    const std::vector<ScreenPoint> edge = rounded_box_points(label.box, radius);
    fill_convex_shape(canvas.painter, edge, canvas.colors.panel);
    canvas.painter.polyline(edge, true, canvas.colors.plan_edge, 1);
    TextLayout layout;
    layout.sections.push_back(TextSection{label.text, style.font.family, style.font.size,
                                          style.letter_spacing, canvas.colors.ink, 0});
    canvas.painter.text(PaintedText{layout, {label.box.left + 5, label.box.top + 2}});
    ctx.log_node(ui::UiId{}
                     .with("plan canvas")
                     .with("height")
                     .with(label.doorway.room_id)
                     .with(label.doorway.opening_id)
                     .with(std::to_string(label.doorway.number)),
                 ui::AccessRole::label, label.text, label.box);
  }
}

// 4 to 9: the hovered and picked doors, leftover walls, window and piece.
void paint_item_highlights(const screen::JobScreen& screen, const CanvasPainter& canvas,
                           const plan::Plan& plan) {
  // Hovered items come as indices from a hit and picked ones as references that are looked up
  // again. Either may have outlived its item, so each is checked or searched for before use, and
  // nothing is painted when it is gone.
  const ui::Color accent = canvas.colors.accent;
  const std::optional<screen::CanvasHit>& hit = screen.hovered_hit;
  if (hit && hit->kind == screen::hit_kinds::hit_door) {
    if (const plan::PlanRoom* room = room_at(plan, hit->index[1], hit->index[2]);
        room && hit->index[0] < room->doors.size() && room->doors[hit->index[0]].span) {
      const plan::PointPair& span = *room->doors[hit->index[0]].span;
      canvas.painter.line(plan_to_screen(canvas, span.start), plan_to_screen(canvas, span.end),
                          accent, 5);
    }
  }
  if (screen.picked_door) {
    if (const std::optional<DoorAt> at = find_opening_by_ref(plan, *screen.picked_door)) {
      const plan::PlanDoor& door = plan.groups[at->group].rooms[at->room].doors[at->door];
      if (door.span) paint_picked_span(canvas, door.span->start, door.span->end);
    }
  }
  if (hit && hit->kind == screen::hit_kinds::hit_leftover_wall &&
      room_at(plan, hit->index[1], hit->index[2])) {
    // The hit's first index is a position in this list, so it names the right wall only while
    // leftover_walls gives the room's walls in the order the hit was made with.
    const std::vector<plan::walls::LeftoverWall> walls =
        plan::walls::leftover_walls(plan, plan::RoomRef{static_cast<std::size_t>(hit->index[1]),
                                                        static_cast<std::size_t>(hit->index[2])});
    if (hit->index[0] < walls.size()) paint_leftover_wall(canvas, walls[hit->index[0]], 5);
  }
  if (screen.picked_leftover_wall) {
    // Only a search key: the room and the two ends are filled in, and the wall that gets painted
    // is the one found in the plan.
    plan::walls::LeftoverWall wanted;
    wanted.room_id = screen.picked_leftover_wall->room_id;
    wanted.low = screen.picked_leftover_wall->from;
    wanted.high = screen.picked_leftover_wall->to;
    if (const auto wall = plan::walls::find_leftover_wall(plan, wanted))
      paint_leftover_wall(canvas, *wall, 6);
  }
  if (screen.picked_window) {
    if (const std::optional<WindowAt> at = find_window_by_pick(plan, *screen.picked_window)) {
      const plan::PlacedSpan& w = plan.groups[at->group].rooms[at->room].windows[at->window];
      paint_picked_span(canvas, w.start, w.end);
    }
  }
  // A pick can outlast the tick that hides the furniture, so the layer is tested here to keep a
  // frame from showing round an unseen piece.
  if (screen.picked_furniture && (screen.hidden_layers & layer_furniture) == 0) {
    if (const auto at = plan::edit::find_plan_furniture(plan, *screen.picked_furniture)) {
      const geom::PlanBox& b =
          plan.groups[at->room.group].rooms[at->room.room].furniture[at->index].box;
      const ui::Rect box = ordered_box(plan_to_screen(canvas, {b.min_x, b.min_y}),
                                       plan_to_screen(canvas, {b.max_x, b.max_y}));
      const std::vector<ScreenPoint> corners = box_corner_points(box);
      canvas.painter.polyline(corners, true, accent, 2);
      for (const ScreenPoint c : corners) {
        // The corner handles are squares of 11 points on the screen at every zoom, filled with the
        // panel colour so that the plan doesn't show through.
        const std::vector<ScreenPoint> square =
            box_corner_points({c.x - 5.5f, c.y - 5.5f, c.x + 5.5f, c.y + 5.5f});
        fill_convex_shape(canvas.painter, square, canvas.colors.panel);
        canvas.painter.polyline(square, true, accent, 2);
      }
    }
  }
}

// 10: the rubber bands of Draw a box and box select.
void paint_rubber_bands(const screen::JobScreen& screen, const CanvasPainter& canvas) {
  // Both bands keep plan points and are mapped to the screen on each frame, so they stay on the
  // plan when the view moves or zooms during the drag.
  if (!screen.canvas_drag) return;
  if (const auto* draw = std::get_if<screen::DrawBoxDrag>(&*screen.canvas_drag)) {
    const ScreenPoint a = plan_to_screen(canvas, draw->first);
    const ScreenPoint b = plan_to_screen(canvas, draw->snap.point);
    dashed_box(canvas, ordered_box(a, b), 1.6f);
    const std::int64_t w = abs_difference(draw->snap.point.x, draw->first.x);
    const std::int64_t l = abs_difference(draw->snap.point.y, draw->first.y);
    // The size stands at the moving corner, the extent along x first and then along y, whichever
    // way the box was drawn.
    corner_label(canvas, b,
                 units::length_text_whole_inches(w) + " x " + units::length_text_whole_inches(l));
  } else if (const auto* box = std::get_if<screen::BoxSelectDrag>(&*screen.canvas_drag)) {
    const ui::Rect r =
        ordered_box(plan_to_screen(canvas, box->start), plan_to_screen(canvas, box->current));
    fill_convex_shape(canvas.painter, box_corner_points(r),
                      ui::scaled(canvas.colors.accent, 0.08f));
    dashed_box(canvas, r, 1.4f);
  }
}

// 11: the Split tool's cut to the pointer.
void paint_split_preview(const screen::JobScreen& screen, const CanvasPainter& canvas,
                         const OverlayFrame& frame) {
  // Painted only with the Split tool on, a room chosen and the pointer over the window. Before the
  // first end is set, the dot alone shows where it would go; after that the dashed line and its
  // length join it.
  if (screen.plan_tool != static_cast<std::uint8_t>(PlanTool::split) || !screen.split ||
      !frame.pointer)
    return;
  const std::optional<SplitCutPreview> cut =
      split_cut_preview(frame.plan, *screen.split, *frame.pointer, frame.edge_snap, frame.alt);
  if (!cut) return;
  const ui::Color accent = canvas.colors.accent;
  const ScreenPoint at = plan_to_screen(canvas, cut->snapped);
  fill_disc(canvas.painter, at, 1.8f, accent);
  if (!cut->first) return;
  const ScreenPoint first = plan_to_screen(canvas, *cut->first);
  // A dot as wide as a 3.5-point stroke.
  fill_disc(canvas.painter, first, 1.75f, accent);
  dashed_screen_line(canvas, first, at, accent, 1.8f, 6, 4);
  corner_label(canvas, at, split_cut_length_text(*cut));
}

// 12: the merge being edited, its floor dashed.
void paint_focus_merge(const CanvasPainter& canvas, const plan::Plan& plan) {
  if (!plan.focus_merge) return;
  for (const plan::Ring& ring : plan.focus_merge->floor) {
    // The path is closed by repeating its first point, and taking the front of an empty ring would
    // be undefined.
    if (ring.empty()) continue;
    std::vector<ScreenPoint> path = ring_on_screen(canvas, ring);
    path.push_back(path.front());
    dashed_path(canvas, path, canvas.colors.accent, 2, 8, 5);
  }
}

// 13: the one picked room's corner and wall handles: not for a locked or
// merged room, nor while its move is pending. A measured room's in the
// muted colour unless the wall entry names it; a drawn room's, or the
// named one's, in the accent with the entry's wall and typed text, the
// hovered handle filled. Each handle is logged for the screen reader and
// the window scripts.
void paint_picked_room_handles(screen::JobScreen& screen, ui::FrameContext& ctx,
                               const CanvasPainter& canvas, bool moving, OccupiedBoxes& occupied) {
  // The handles are worked out on the editor's own plan and not on the frame's preview; the
  // corners of a running drag replace the outline further down.
  const plan::PlanEditor& editor = *screen.editor;
  if (moving || (screen.hidden_layers & layer_rooms) != 0) return;
  const std::optional<plan::RoomRef> ref =
      plan::walls::single_picked_room(screen.picked_rooms, editor.plan);
  if (!ref) return;
  const plan::PlanRoom& room = editor.plan.groups[ref->group].rooms[ref->room];
  if (room.locked || plan::room_kind(room) == plan::RoomKind::merged) return;
  const screen::RoomWallEdit& entry = screen.room_wall_edit;
  // The wall entry may belong to another room or not name a wall at all; a measured room then
  // stays muted.
  const bool named =
      entry.room_id == room.id && entry.state.kind == screen::WallEditState::Kind::Wall;
  const bool drawn = plan::room_kind(room) == plan::RoomKind::drawn;
  std::vector<geom::PlanPoint> outline = room.outline;
  std::optional<WallBeingSet> wall;
  HandleHighlight lit;
  if (drawn || named) {
    // Where corners can be edited, the handles stand on the corners that an edit would use. If the
    // editor gives none, the cleared outline leaves no handle to paint or to log.
    if (auto corners = plan::edit::room_corners_for_edit(editor, room.id)) {
      outline.assign(corners->begin(), corners->end());
    } else {
      outline.clear();
    }
    // While a wall or corner is dragged, its moved outline takes over so that the handles follow
    // the pointer. Before the drag has produced one, the corners from the plan stay in use.
    if (screen.canvas_drag) {
      if (const auto* w = std::get_if<screen::RoomWallDrag>(&*screen.canvas_drag); w && w->moved)
        outline = w->moved->outline;
      if (const auto* c = std::get_if<screen::RoomCornerDrag>(&*screen.canvas_drag);
          c && !c->moved.empty())
        outline = c->moved;
    }
    if (named) wall = WallBeingSet{entry.state.wall, entry.typed, entry.keep_start};
    const std::optional<screen::CanvasHit>& hit = screen.hovered_hit;
    if (drawn && hit && (hit->kind == 4 || hit->kind == 5) && hit->index[1] == ref->group &&
        hit->index[2] == ref->room) {
      // Part 0 lights a corner and 1 a wall. The group and the room of the hit were compared
      // first, because the same corner number in another room would otherwise light up here.
      lit = {static_cast<std::uint8_t>(hit->kind == 4 ? 0 : 1),
             static_cast<std::size_t>(hit->index[0])};
    }
  }
  const ui::Color colour = drawn || named ? canvas.colors.accent : canvas.colors.muted;
  // The length label and its arrow keep clear of the words already on
  // the plan.
  std::vector<ui::Rect> obstacles;
  // Only a wall being set has a label to place, so without one the list isn't asked for here.
  if (wall) obstacles = occupied.boxes();
  paint_outline_handles(canvas, outline, wall, colour, lit, obstacles);
  // A corner on the move says its angle.
  if (screen.canvas_drag) {
    if (const auto* c = std::get_if<screen::RoomCornerDrag>(&*screen.canvas_drag);
        c && (drawn || named) && !c->moved.empty())
      corner_angle_label(canvas, c->moved, c->corner);
  }
  // Wall i runs from corner i to the next, and the last one back to the first: in a room of four,
  // wall 4 joins corners 4 and 1. Names count from 1, and a wall's logged box is centred on its
  // midpoint, halved in 128 bits against overflow.
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const ScreenPoint c = plan_to_screen(canvas, outline[i]);
    const geom::PlanPoint a = outline[i], b = outline[(i + 1) % outline.size()];
    const ScreenPoint m =
        plan_to_screen(canvas, {static_cast<std::int64_t>((base::i128(a.x) + b.x) / 2),
                                static_cast<std::int64_t>((base::i128(a.y) + b.y) / 2)});
    const std::string n = std::to_string(i + 1);
    ctx.log_node(ui::UiId{}.with("plan canvas").with("corner").with(n), ui::AccessRole::button,
                 room.name + " corner " + n, {c.x - 5, c.y - 5, c.x + 5, c.y + 5});
    ctx.log_node(ui::UiId{}.with("plan canvas").with("wall").with(n), ui::AccessRole::button,
                 room.name + " wall " + n, {m.x - 4.5f, m.y - 4.5f, m.x + 4.5f, m.y + 4.5f});
  }
}

}  // namespace

// The plan's items must already be painted into the cache for this frame, since the occupied boxes
// are read from them. Without an editor there is nothing to paint and the list is empty.
std::vector<ui::Rect> paint_canvas_overlays(screen::JobScreen& screen, ui::FrameContext& ctx,
                                            const CanvasPainter& canvas,
                                            const OverlayFrame& frame) {
  if (!screen.editor) return {};
  const plan::Plan& plan = frame.plan;
  OccupiedBoxes occupied(
      [&] { return occupied_label_boxes(canvas, canvas_caches(screen).painted.items); });
  paint_lock_badges(ctx, canvas, plan, occupied);
  // 2: the subfloor tags, only over the plan without a carpet layout.
  std::vector<ui::Rect> tags;
  // The tags paint first and return their boxes, which join the shared list inside
  // paint_heights_labels and not here.
  if ((screen.hidden_layers & layer_subfloor) == 0 && !frame.carpet_layout && frame.subfloor_tags)
    tags = frame.subfloor_tags(canvas, plan, screen.editor->job, occupied.boxes());
  if ((screen.hidden_layers & layer_heights) == 0)
    paint_heights_labels(screen, ctx, canvas, frame, occupied, tags);
  paint_item_highlights(screen, canvas, plan);
  paint_rubber_bands(screen, canvas);
  paint_split_preview(screen, canvas, frame);
  paint_focus_merge(canvas, plan);
  paint_picked_room_handles(screen, ctx, canvas, frame.moving, occupied);
  // Builds the list now if no painter asked for it, so the caller gets the plan's label boxes even
  // on a frame without overlays. The move is spelled out because boxes() returns a reference,
  // which would otherwise be copied.
  return std::move(occupied.boxes());
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
