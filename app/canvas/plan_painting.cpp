#include "app/canvas/plan_painting.hpp"

#include <bit>
#include <memory>

#include "app/canvas/draw_filters.hpp"
#include "app/canvas/item_painter.hpp"
#include "app/canvas/room_highlights.hpp"
#include "plan/draw/finish.hpp"

namespace plyfold::app::canvas {

namespace {

PictureKey picture_key(const PlanPaintInput& input) {
  return {input.change_count, input.ratio.numerator, input.ratio.denominator,
          std::bit_cast<std::uint32_t>(input.pixels_per_point), input.carpet_view};
}

// Only Heights hidden (or nothing): no item to take out.
bool layers_filter_needed(Layers hidden) { return (hidden & ~layer_heights) != 0; }

}  // namespace

screen::CanvasCaches& canvas_caches(screen::JobScreen& screen) {
  if (!screen.canvas_caches) screen.canvas_caches = std::make_shared<screen::CanvasCaches>();
  return *screen.canvas_caches;
}

const plan::draw::PlanDrawing& current_plan_picture(PictureCache& cache,
                                                    const PlanPaintInput& input) {
  const PictureKey key = picture_key(input);
  if (cache.key != key) {
    cache.picture = build_plan_picture(input.plan, input.carpet_view, input.text,
                                       input.ratio.numerator, input.ratio.denominator);
    cache.key = key;
    ++cache.rebuilds;
  }
  return cache.picture;
}

std::int64_t paint_plan_on_canvas(const CanvasPainter& canvas, screen::CanvasCaches& caches,
                                  const PlanPaintInput& input) {
  // 1, 2: the current plan's picture (a drag's preview plan joins here).
  const plan::draw::PlanDrawing& picture = current_plan_picture(caches.picture, input);
  // 3 to 8: the picked room's numbers, the carpet layout's filter, the
  // measured numbers, joists, the hover hint and pattern pairs join here.

  // 9 to 11: the hidden layers, the furniture set aside over the seams (no
  // layout is handed in yet), and the list settled at the drawing ratio.
  PaintedListCache& painted = caches.painted;
  if (painted.key != caches.picture.key || painted.hidden != input.hidden ||
      painted.picture_rebuild != caches.picture.rebuilds) {
    painted.items = picture.items;
    if (layers_filter_needed(input.hidden)) drop_hidden_layer_items(painted.items, input.hidden);
    plan::draw::finish_draw_list(painted.items, {input.ratio.numerator, input.ratio.denominator});
    painted.key = caches.picture.key;
    painted.hidden = input.hidden;
    painted.picture_rebuild = caches.picture.rebuilds;
  }
  // 12, 13: the picked room's handles and start mark join here.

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
  if (input.carpet_view && (input.hidden & layer_dimensions) == 0 && !input.seams_or_cuts_view) {
    left_out =
        static_cast<std::int64_t>(std::min<std::uint64_t>(picture.unplaced_wall_labels, INT64_MAX));
  }
  // 19 to 22: the moving rooms, the rooms a move changes, the seams and
  // the seam highlight join here; without a carpet layout nothing was set
  // aside for them.
  return left_out;
}

}  // namespace plyfold::app::canvas
