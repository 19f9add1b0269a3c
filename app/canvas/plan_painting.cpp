#include "app/canvas/plan_painting.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#include "app/canvas/draw_filters.hpp"
#include "app/canvas/item_painter.hpp"
#include "app/canvas/room_highlights.hpp"
#include "app/canvas/view_fit.hpp"
#include "base/arith.hpp"
#include "plan/draw/finish.hpp"
#include "plan/draw/handle_clearing.hpp"
#include "plan/draw/handles.hpp"

namespace plyfold::app::canvas {

namespace {

PictureKey picture_key(const PlanPaintInput& input) {
  return {input.change_count, input.ratio.numerator, input.ratio.denominator,
          std::bit_cast<std::uint32_t>(input.pixels_per_point), input.carpet_view};
}

bool box_holds(const geom::PlanBox& outer, const geom::PlanBox& inner) {
  return outer.min_x <= inner.min_x && outer.min_y <= inner.min_y && inner.max_x <= outer.max_x &&
         inner.max_y <= outer.max_y;
}

// The plan box the canvas shows, its sides rounded outward; none for a
// view that gives no finite box.
std::optional<geom::PlanBox> visible_plan_box(const CanvasPainter& canvas) {
  const PlanPosition a =
      screen_to_plan(canvas.view, canvas.rect, {canvas.rect.left, canvas.rect.top});
  const PlanPosition b =
      screen_to_plan(canvas.view, canvas.rect, {canvas.rect.right, canvas.rect.bottom});
  for (const float v : {a.x, a.y, b.x, b.y}) {
    if (!std::isfinite(v)) return std::nullopt;
  }
  const auto low = [](float p, float q) {
    return base::saturating_i64(std::floor(std::min(p, q)));
  };
  const auto high = [](float p, float q) {
    return base::saturating_i64(std::ceil(std::max(p, q)));
  };
  return geom::PlanBox{low(a.x, b.x), low(a.y, b.y), high(a.x, b.x), high(a.y, b.y)};
}

// Only Heights hidden (or nothing): no item to take out.
bool layers_filter_needed(Layers hidden) { return (hidden & ~layer_heights) != 0; }

}  // namespace

screen::CanvasCaches& canvas_caches(screen::JobScreen& screen) {
  if (!screen.canvas_caches) screen.canvas_caches = std::make_shared<screen::CanvasCaches>();
  return *screen.canvas_caches;
}

std::optional<geom::PlanBox> picture_hatch_window(const plan::Plan& plan,
                                                  const std::optional<geom::PlanBox>& visible) {
  if (!visible) return std::nullopt;
  const std::int64_t w = base::saturating_sub(visible->max_x, visible->min_x);
  const std::int64_t h = base::saturating_sub(visible->max_y, visible->min_y);
  const geom::PlanBox window{
      base::saturating_sub(visible->min_x, w), base::saturating_sub(visible->min_y, h),
      base::saturating_add(visible->max_x, w), base::saturating_add(visible->max_y, h)};
  // Wall bands lie outside the rooms, at most a wall thickness or two.
  const std::int64_t reach = base::saturating_add(
      base::saturating_mul(std::max<std::int64_t>(plan.wall_thickness, 0), 2), std::int64_t{16});
  const geom::PlanBox rooms = plan_fit_box(plan);
  const geom::PlanBox walls{
      base::saturating_sub(rooms.min_x, reach), base::saturating_sub(rooms.min_y, reach),
      base::saturating_add(rooms.max_x, reach), base::saturating_add(rooms.max_y, reach)};
  if (box_holds(window, walls)) return std::nullopt;
  return window;
}

const plan::draw::PlanDrawing& current_plan_picture(PictureCache& cache,
                                                    const PlanPaintInput& input) {
  const PictureKey key = picture_key(input);
  const bool hatch_covers =
      !cache.hatch_window || (input.visible && box_holds(*cache.hatch_window, *input.visible));
  if (cache.key != key || !hatch_covers) {
    cache.hatch_window = picture_hatch_window(input.plan, input.visible);
    cache.picture = build_plan_picture(
        input.plan, input.carpet_view, input.text, input.ratio.numerator, input.ratio.denominator,
        plan::draw::plan_canvas_options, whole_plane, cache.hatch_window);
    cache.key = key;
    ++cache.rebuilds;
  }
  return cache.picture;
}

const plan::draw::PlacedMarks& current_measured_marks(MeasuredMarksCache& cache,
                                                      const PlanPaintInput& input,
                                                      const plan::draw::PlanDrawing& picture,
                                                      const std::optional<plan::RoomRef>& picked) {
  MeasuredMarksKey key{input.change_count, input.ratio.numerator, input.ratio.denominator,
                       std::nullopt};
  if (cache.all.key != key) {
    const ScreenPlanPainter painter(input.text);
    cache.all.placed = plan::draw::measured_marks_without_outcomes(input.plan, picture, painter);
    cache.all.key = key;
    cache.picked.key.reset();
    ++cache.layouts;
  }
  if (!picked) return cache.all.placed;
  key.picked = picked;
  if (cache.picked.key != key) {
    const plan::RoomRef rooms[] = {*picked};
    cache.picked.placed =
        plan::draw::clear_labels_from_handles(input.plan, picture, cache.all.placed, rooms);
    cache.picked.key = key;
    ++cache.layouts;
  }
  return cache.picked.placed;
}

namespace {

// 3, 12: with the wall lengths shown, the one picked room's lengths moved
// off its handles, in a copy of the picture kept for that room.
const plan::draw::PlanDrawing& picture_with_picked_room(PickedPictureCache& cache,
                                                        const PictureCache& main,
                                                        const plan::Plan& plan,
                                                        plan::RoomRef picked) {
  if (cache.key != main.key || cache.picture_rebuild != main.rebuilds || cache.room != picked) {
    cache.picture = main.picture;
    const plan::RoomRef rooms[] = {picked};
    plan::draw::move_wall_labels_off_handles(plan, cache.picture, rooms);
    cache.key = main.key;
    cache.picture_rebuild = main.rebuilds;
    cache.room = picked;
    ++cache.rebuilds;
  }
  return cache.picture;
}

}  // namespace

std::int64_t paint_plan_on_canvas(const CanvasPainter& canvas, screen::CanvasCaches& caches,
                                  const PlanPaintInput& given) {
  PlanPaintInput input = given;
  if (!input.visible) input.visible = visible_plan_box(canvas);
  // 1, 2: the current plan's picture (a drag's preview plan joins here).
  const plan::draw::PlanDrawing& picture = current_plan_picture(caches.picture, input);
  const std::optional<plan::RoomRef> single = input.picked.size() == 1 && !input.moving
                                                  ? std::optional(input.picked.front())
                                                  : std::nullopt;
  // 3: with the carpet view on, the picked room's wall lengths moved off
  // its handles.
  const plan::draw::PlanDrawing& shown =
      input.carpet_view && single
          ? picture_with_picked_room(caches.picked_picture, caches.picture, input.plan, *single)
          : picture;
  // 5: with it off, the measured numbers (the picked room's moved off its
  // handles); the carpet layout's filter, joists, the hover hint and
  // pattern pairs join here.
  const plan::draw::PlacedMarks* marks =
      input.carpet_view ? nullptr : &current_measured_marks(caches.marks, input, picture, single);

  // 9 to 13: the hidden layers, the furniture set aside over the seams (no
  // layout is handed in yet), the list settled at the drawing ratio, and
  // the labels under the picked room's handles (its start mark joins here).
  PaintedListCache& painted = caches.painted;
  if (painted.key != caches.picture.key || painted.hidden != input.hidden ||
      painted.picture_rebuild != caches.picture.rebuilds ||
      painted.picked_rebuild != caches.picked_picture.rebuilds ||
      painted.mark_layouts != caches.marks.layouts || painted.picked != single ||
      painted.marks != (marks != nullptr)) {
    painted.items = shown.items;
    if (marks) add_mark_label_items(painted.items, input.plan, picture.options, *marks);
    if (layers_filter_needed(input.hidden)) drop_hidden_layer_items(painted.items, input.hidden);
    const plan::draw::DrawScale scale{input.ratio.numerator, input.ratio.denominator};
    plan::draw::finish_draw_list(painted.items, scale);
    painted.under_handles = single ? drop_labels_under_handles(
                                         painted.items, input.plan,
                                         plan::draw::room_handle_boxes(input.plan, *single, scale),
                                         *single, std::nullopt)
                                   : 0;
    painted.key = caches.picture.key;
    painted.hidden = input.hidden;
    painted.picture_rebuild = caches.picture.rebuilds;
    painted.picked_rebuild = caches.picked_picture.rebuilds;
    painted.mark_layouts = caches.marks.layouts;
    painted.picked = single;
    painted.marks = marks != nullptr;
  }

  // 14: fills first, then the rest.
  ItemRefs refs;
  refs.reserve(painted.items.size());
  for (const plan::draw::PlanDrawItem& item : painted.items) refs.push_back(&item);
  auto [fills, rest] = split_fills_first(std::move(refs));

  // 15, 16: the graph paper, then the floors over it.
  if ((input.hidden & layer_grid) == 0) {
    paint_plan_grid(canvas, caches.grid, input.pixels_per_point, input.ratio);
  }
  paint_plan_item_list(canvas, std::move(fills));
  // 17: the picked room under the pointer (not a locked one); the lit
  // rooms and outlines join here.
  if (input.hovered_room && input.hovered_room->group < input.plan.groups.size() &&
      input.hovered_room->room < input.plan.groups[input.hovered_room->group].rooms.size()) {
    const plan::PlanRoom& room =
        input.plan.groups[input.hovered_room->group].rooms[input.hovered_room->room];
    if (!room.locked) room_overlay_fill(canvas, room, picture.items);
  }
  // 18: walls, lines, texts, rings and furniture.
  paint_plan_item_list(canvas, std::move(rest));

  // 23: the labels left out. With the carpet view on, the picture's own
  // count while the Dimensions layer shows outside the Seams and Cuts
  // views; the measured numbers' count with it off joins with them.
  std::int64_t left_out = 0;
  if ((input.hidden & layer_dimensions) == 0) {
    if (marks) {
      left_out = static_cast<std::int64_t>(
          std::min<std::size_t>(plan::draw::hidden_label_count(marks->plan_marks), INT64_MAX));
    } else if (!input.seams_or_cuts_view) {
      left_out = static_cast<std::int64_t>(
          std::min<std::uint64_t>(picture.unplaced_wall_labels, INT64_MAX));
    }
  }
  left_out = base::saturating_add(left_out, painted.under_handles);
  // 19 to 22: the moving rooms, the rooms a move changes, the seams and
  // the seam highlight join here; without a carpet layout nothing was set
  // aside for them.
  return left_out;
}

}  // namespace plyfold::app::canvas
