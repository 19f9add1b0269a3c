#include "app/canvas/scene/plan_painting.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

#include "app/canvas/painters/item_painter.hpp"
#include "app/canvas/painters/label_spot_search.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "app/canvas/scene/draw_filters.hpp"
#include "app/canvas/scene/room_highlights.hpp"
#include "app/canvas/scene/seam_pass.hpp"
#include "base/arith.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/composed/handle_clearing.hpp"
#include "plan/draw/composed/joist_painting.hpp"
#include "plan/draw/figures/finish.hpp"
#include "plan/draw/figures/opening_labels.hpp"
#include "plan/model/rooms_only.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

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

plan::draw::PlacedMarks lay_out_marks_on_screen(const plan::Plan& plan,
                                                const plan::draw::PlanDrawing& picture,
                                                const PlanTextContext& text) {
  const ScreenPlanPainter painter(text);
  return plan::draw::measured_marks_without_outcomes(plan, picture, painter);
}

plan::draw::PlacedMarks place_screen_marks(const plan::Plan& plan,
                                           const plan::draw::PlanDrawing& picture,
                                           const PlanTextContext& text,
                                           std::span<const plan::draw::MarkDrawing> drawings,
                                           plan::draw::PlacedMarks layout) {
  const ScreenPlanPainter painter(text);
  return plan::draw::place_marks_after(plan, picture, painter, drawings, std::move(layout));
}

plan::draw::PlacedMarks lay_out_section_marks_on_screen(const plan::Plan& plan,
                                                        const plan::draw::PlanDrawing& picture,
                                                        const PlanTextContext& text,
                                                        std::size_t section,
                                                        const plan::draw::PlacedMarks& previous) {
  std::vector<plan::draw::MarkDrawing> drawings = plan::draw::ordered_drawings(plan);
  std::erase_if(drawings, [&](const plan::draw::MarkDrawing& d) { return d.group != section; });
  plan::draw::PlacedMarks kept;
  for (const plan::draw::PlacedPlanMark& mark : previous.plan_marks) {
    if (mark.group != section) kept.plan_marks.push_back(mark);
  }
  for (const plan::draw::PlacedZeroMark& zero : previous.zero_marks) {
    if (zero.group != section) kept.zero_marks.push_back(zero);
  }
  return place_screen_marks(plan, picture, text, drawings, std::move(kept));
}

const plan::draw::PlacedMarks& current_measured_marks(MeasuredMarksCache& cache,
                                                      const PlanPaintInput& input,
                                                      const plan::draw::PlanDrawing& picture,
                                                      const std::optional<plan::RoomRef>& picked) {
  MeasuredMarksKey key{input.change_count, input.ratio.numerator, input.ratio.denominator,
                       std::nullopt};
  if (cache.all.key != key) {
    cache.all.placed = lay_out_marks_on_screen(input.plan, picture, input.text);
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

void pattern_pair_items(plan::draw::DrawList& items, const report::PatternPlan& pattern,
                        const plan::Plan& plan, const screen::ExactRatio& ratio) {
  const units::Length smallest = plan::draw::scale_round_up(ratio.numerator, ratio.denominator, 3);
  report::set_pattern_lines(items, report::moved_pattern_lines(pattern, plan, smallest));
}

std::optional<plan::draw::PlacedMarks> dragged_section_marks(
    const PlanPaintInput& input, const plan::draw::PlanDrawing& picture,
    const plan::draw::PlacedMarks* current) {
  if (!current || !input.preview || !input.wall_or_corner_drag || !input.dragged_section) {
    return std::nullopt;
  }
  return lay_out_section_marks_on_screen(*input.preview, picture, input.text,
                                         *input.dragged_section, *current);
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

namespace {

bool listed(std::span<const plan::RoomRef> rooms, const plan::RoomRef& ref) {
  return std::ranges::find(rooms, ref) != rooms.end();
}

struct PaintedList {
  plan::draw::DrawList items;
  FurnitureAside aside;
  std::int64_t under_handles = 0;
};

// 4 to 13: the picture's list as this frame paints it.
PaintedList painted_list(const PlanPaintInput& input, const plan::Plan& drawn,
                         const plan::draw::PlanDrawing& shown, const plan::draw::PlacedMarks* marks,
                         const plan::Plan& marks_plan, const std::optional<plan::RoomRef>& single) {
  PaintedList out;
  out.items = shown.items;
  const plan::draw::DrawScale scale{input.ratio.numerator, input.ratio.denominator};
  // 4: over a carpet layout the labels that belong to the plan views only go.
  if (input.carpet_layout) drop_carpet_view_items(out.items, drawn);
  // 5: the measured numbers (those of the groups on the move shifted with
  // them), then the furniture words placed again clear of them.
  if (marks) {
    std::vector<plan::draw::GroupShift> shifts;
    if (input.move_offset) {
      for (const std::size_t group : input.moving_groups)
        shifts.push_back({group, input.move_offset->x, input.move_offset->y});
    }
    add_mark_label_items(out.items, marks_plan, shown.options, *marks, shifts);
    refresh_furniture_labels(out.items, drawn, input.text, shown.options, scale.num, scale.den);
  }
  // 6: the joists.
  {
    plan::draw::PlanDrawing joists;
    joists.options = shown.options;
    joists.num = shown.num;
    joists.den = shown.den;
    joists.items = std::move(out.items);
    const ScreenPlanPainter painter(input.text);
    plan::draw::paint_joists(joists, drawn, painter);
    out.items = std::move(joists.items);
  }
  // 7: the hover hint is the pane's. 8: the pattern pairs.
  if (input.pattern) pattern_pair_items(out.items, *input.pattern, drawn, input.ratio);
  // 9: the hidden layers.
  if (layers_filter_needed(input.hidden)) drop_hidden_layer_items(out.items, input.hidden);
  // 10: the furniture goes over the seams.
  if (input.carpet_layout && (input.hidden & layer_seams) == 0) {
    out.aside = set_furniture_aside(out.items);
    plan::draw::gap_lines_under_labels(out.aside.lines, out.aside.labels, scale);
  }
  // 11, 12: settled, then the labels under the picked room's handles out.
  plan::draw::finish_draw_list(out.items, scale);
  if (single) {
    out.under_handles = drop_labels_under_handles(
        out.items, drawn, plan::draw::room_handle_boxes(drawn, *single, scale), *single,
        input.canvas_start);
  }
  // 13: the start mark the canvas draws itself.
  if (input.canvas_start && !input.moving && !input.wall_or_corner_drag) {
    drop_picked_start_mark(out.items, drawn, *input.canvas_start, scale.num, scale.den);
  }
  return out;
}

// The list's room fills, and the rest, each in the list's order.
std::pair<ItemRefs, ItemRefs> fills_and_rest(const plan::draw::DrawList& items) {
  ItemRefs refs;
  refs.reserve(items.size());
  for (const plan::draw::PlanDrawItem& item : items) refs.push_back(&item);
  return split_fill_items(std::move(refs));
}

void paint_split(const CanvasPainter& canvas, const plan::draw::DrawList& items,
                 const std::function<void()>& between) {
  auto [fills, rest] = fills_and_rest(items);
  paint_plan_item_list(canvas, std::move(fills));
  between();
  paint_plan_item_list(canvas, std::move(rest));
}

// 19: the rooms on the move drawn again over the plan, with their pattern
// lines and what of the painted list goes with them, then outlined.
void paint_moving_rooms(const CanvasPainter& canvas, const PlanPaintInput& input,
                        const plan::Plan& drawn, const plan::draw::DrawList& painted) {
  if (input.moving_rooms.empty()) return;
  if (input.box_select && (input.hidden & layer_rooms) != 0) return;
  const plan::Plan only = plan::plan_of_rooms(drawn, input.moving_rooms);
  plan::draw::PlanDrawing picture = build_plan_picture(
      only, input.carpet_view, input.text, input.ratio.numerator, input.ratio.denominator,
      plan::draw::plan_canvas_options, whole_plane, picture_hatch_window(only, input.visible));
  if (input.pattern) pattern_pair_items(picture.items, *input.pattern, only, input.ratio);
  drop_for_moving_rooms(picture.items, only, input.carpet_layout != nullptr, input.hidden);
  // The numbers travel with a move while they are shown.
  MovedRooms moved;
  moved.rooms = input.moving_rooms;
  moved.groups = input.moving_groups;
  for (const plan::RoomRef& ref : input.moving_rooms) {
    if (const plan::PlanRoom* room = room_of(drawn, ref)) moved.outlines.push_back(room->outline);
  }
  moved.marks = moved.leaders = !input.box_select && !input.carpet_view;
  plan::draw::DrawList along = moving_items(painted, moved);
  picture.items.insert(picture.items.end(), std::make_move_iterator(along.begin()),
                       std::make_move_iterator(along.end()));
  plan::draw::finish_draw_list(picture.items, {input.ratio.numerator, input.ratio.denominator});
  paint_split(canvas, picture.items, [&] {
    paint_lit_outlines(canvas, drawn, input.lit_outlines, input.moving_rooms, true, picture.items);
  });
  outline_moving_rooms(canvas, drawn, input.moving_rooms);
}

// 14: the graph paper, unless its layer is hidden.
void paint_grid(const CanvasPainter& canvas, screen::CanvasCaches& caches,
                const PlanPaintInput& input) {
  if ((input.hidden & layer_grid) == 0) {
    paint_plan_grid(canvas, caches.grid, input.pixels_per_point, input.ratio);
  }
}

// 14 to 18 as kept pictures: one layer with nothing picked or lit, else
// the paper and fills under the lights and the rest over them. False when
// the back end keeps none (or a preview is drawn), with nothing painted.
bool paint_plan_kept(const CanvasPainter& canvas, screen::CanvasCaches& caches,
                     const PlanPaintInput& input, const plan::draw::DrawList& items,
                     const std::function<void()>& paint_lights) {
  const KeptCanvas& kept = input.kept;
  if (!kept.layers || input.preview) return false;
  const bool two = !input.picked.empty() || !input.lit_rooms.empty() ||
                   !input.lit_outlines.empty() || !input.moving_rooms.empty();
  const KeptPlanKey key{
      .painted_list = caches.painted.builds,
      .scale_bits = std::bit_cast<std::uint32_t>(canvas.view.scale),
      .width_bits = std::bit_cast<std::uint32_t>(canvas.rect.width()),
      .height_bits = std::bit_cast<std::uint32_t>(canvas.rect.height()),
      .pixels_per_point_bits = std::bit_cast<std::uint32_t>(input.pixels_per_point),
      .opacity_bits = std::bit_cast<std::uint32_t>(canvas.opacity),
      .hidden = input.hidden,
      .ratio_a = input.ratio.numerator,
      .ratio_b = input.ratio.denominator,
      .two_layers = two,
      .theme = &canvas.theme,
      .fonts = kept.fonts,
      .colors = canvas.colors,
  };
  const std::uint64_t content = kept_plan_content(caches.kept, *kept.layers, key);
  if (!caches.kept.keep) return false;
  // The bottom layer is drawn over the plan's paper, the centre panel's
  // own fill, and so covers the canvas.
  const std::optional<ui::Color> paper =
      canvas.colors.plan.a == 255 ? std::optional(canvas.colors.plan) : std::nullopt;
  if (!two) {
    return paint_kept_layer(kept, canvas, 0, content, paper, [&](const CanvasPainter& c) {
      paint_grid(c, caches, input);
      paint_split(c, items, [] {});
    });
  }
  if (!paint_kept_layer(kept, canvas, 0, content, paper, [&](const CanvasPainter& c) {
        paint_grid(c, caches, input);
        paint_plan_item_list(c, fills_and_rest(items).first);
      })) {
    return false;
  }
  paint_lights();
  const auto paint_rest = [&](const CanvasPainter& c) {
    paint_plan_item_list(c, fills_and_rest(items).second);
  };
  if (!paint_kept_layer(kept, canvas, 1, content, std::nullopt, paint_rest)) paint_rest(canvas);
  return true;
}

// 1: a preview that stays the same plan keeps its picture.
const plan::draw::PlanDrawing& kept_preview_picture(PreviewPictureCache& cache,
                                                    const PlanPaintInput& input) {
  PictureKey key = picture_key(input);
  key.change_count = 0;
  const bool hatch_covers =
      !cache.hatch_window || (input.visible && box_holds(*cache.hatch_window, *input.visible));
  if (cache.serial != input.preview_serial || cache.key != key || !hatch_covers) {
    cache.hatch_window = picture_hatch_window(*input.preview, input.visible);
    cache.picture = build_plan_picture(
        *input.preview, input.carpet_view, input.text, input.ratio.numerator,
        input.ratio.denominator, plan::draw::plan_canvas_options, whole_plane, cache.hatch_window);
    cache.serial = input.preview_serial;
    cache.key = key;
    ++cache.rebuilds;
  }
  return cache.picture;
}

bool seams_drawn(const PlanPaintInput& input) {
  return input.carpet_layout && !input.preview && (input.hidden & layer_seams) == 0;
}

SeamsKey seams_key(const PlanPaintInput& input) {
  return {input.change_count, input.ratio.numerator, input.ratio.denominator, input.picked};
}

// 21: with a carpet layout, no preview and the Seams layer shown, the
// seams drawing (kept while the layout and the ratio hold), the furniture
// set aside with its lines cut where the seam labels sit and its words
// placed again clear of the seams, then the seam pass, faded while the
// layout is out of date; else only the furniture.
void paint_seams_step(const CanvasPainter& canvas, screen::CanvasCaches& caches,
                      const PlanPaintInput& input, const plan::draw::DrawList& items,
                      const FurnitureAside& aside) {
  if (!seams_drawn(input)) {
    paint_plan_items(canvas, aside.lines);
    paint_plan_items(canvas, aside.labels);
    return;
  }
  const report::SeamDrawing& seams = cached_seams_drawing(
      caches.seams, seams_key(input), input.plan, *input.carpet_layout, input.text, items);
  const FurnitureAside& furniture =
      cached_furniture_over_seams(caches.seams, caches.painted.builds, input.plan, input.text,
                                  plan::draw::plan_canvas_options, items, aside);
  paint_plan_items(canvas, furniture.lines);
  paint_plan_items(canvas, furniture.labels);
  CanvasPainter faded = canvas;
  faded.opacity = canvas.opacity * seam_pass_opacity(input.stale_layout);
  paint_seam_pass(faded, *input.carpet_layout, seams);
}

}  // namespace

std::int64_t paint_plan_on_canvas(const CanvasPainter& canvas, screen::CanvasCaches& caches,
                                  const PlanPaintInput& given) {
  PlanPaintInput input = given;
  if (!input.visible) input.visible = visible_plan_box(canvas);
  // 1, 2: the current plan's picture, from the cache; a drag's preview plan
  // is drawn in its place, built afresh every frame.
  const plan::draw::PlanDrawing& current = current_plan_picture(caches.picture, input);
  std::optional<plan::draw::PlanDrawing> preview_picture;
  if (input.preview && !input.preview_serial) {
    preview_picture =
        build_plan_picture(*input.preview, input.carpet_view, input.text, input.ratio.numerator,
                           input.ratio.denominator, plan::draw::plan_canvas_options, whole_plane,
                           picture_hatch_window(*input.preview, input.visible));
  }
  const plan::draw::PlanDrawing* kept_preview =
      input.preview && input.preview_serial ? &kept_preview_picture(caches.preview_picture, input)
                                            : nullptr;
  const plan::Plan& drawn = input.preview ? *input.preview : input.plan;
  const plan::draw::PlanDrawing& picture = preview_picture ? *preview_picture
                                           : kept_preview  ? *kept_preview
                                                           : current;
  const std::optional<plan::RoomRef> single = input.picked.size() == 1 && !input.moving
                                                  ? std::optional(input.picked.front())
                                                  : std::nullopt;
  // 3: with the carpet view on and no layout, the picked room's wall
  // lengths moved off its handles.
  std::optional<plan::draw::PlanDrawing> preview_shown;
  const plan::draw::PlanDrawing* shown = &picture;
  if (input.carpet_view && single && !input.carpet_layout) {
    if (input.preview) {
      preview_shown = picture;
      const plan::RoomRef rooms[] = {*single};
      plan::draw::move_wall_labels_off_handles(drawn, *preview_shown, rooms);
      shown = &*preview_shown;
    } else {
      shown = &picture_with_picked_room(caches.picked_picture, caches.picture, input.plan, *single);
    }
  }
  // 5: with it off, the measured numbers of the current plan (the picked
  // room's moved off its handles).
  const plan::draw::PlacedMarks* marks =
      input.carpet_view ? nullptr : &current_measured_marks(caches.marks, input, current, single);
  // 5.2: over a wall or corner drag's preview, the dragged section's
  // numbers laid out against it.
  const std::optional<plan::draw::PlacedMarks> dragged =
      dragged_section_marks(input, picture, marks);
  if (dragged) marks = &*dragged;
  const plan::Plan& marks_plan = dragged ? drawn : input.plan;

  // 4 to 13, kept while still or panned; a preview's made each frame.
  std::optional<PaintedList> fresh;
  const PaintedListKey made_for{input.hidden, input.carpet_layout != nullptr, input.canvas_start,
                                input.canvas_start && !input.moving && !input.wall_or_corner_drag};
  PaintedListCache& painted = caches.painted;
  const auto make_painted = [&] {
    PaintedList list = painted_list(input, drawn, *shown, marks, marks_plan, single);
    painted.items = std::move(list.items);
    painted.aside = std::move(list.aside);
    painted.under_handles = list.under_handles;
    painted.key = caches.picture.key;
    painted.made_for = made_for;
    painted.picture_rebuild = caches.picture.rebuilds;
    painted.picked_rebuild = caches.picked_picture.rebuilds;
    painted.mark_layouts = caches.marks.layouts;
    painted.picked = single;
    painted.marks = marks != nullptr;
    painted.pattern = input.pattern ? std::optional(*input.pattern) : std::nullopt;
    painted.cleared_for.reset();
    ++painted.builds;
  };
  if (input.preview) {
    fresh = painted_list(input, drawn, *shown, marks, marks_plan, single);
  } else if (painted.key != caches.picture.key || painted.made_for != made_for ||
             painted.picture_rebuild != caches.picture.rebuilds ||
             painted.picked_rebuild != caches.picked_picture.rebuilds ||
             painted.mark_layouts != caches.marks.layouts || painted.picked != single ||
             painted.marks != (marks != nullptr) ||
             (input.pattern ? !painted.pattern || *painted.pattern != *input.pattern
                            : painted.pattern.has_value())) {
    make_painted();
  }
  // 21's drawing, made before the list is painted: the plan's texts and
  // start marks keep off its piece labels. A list cleared for another
  // drawing starts again as made.
  if (seams_drawn(input)) {
    const report::SeamDrawing& seams =
        cached_seams_drawing(caches.seams, seams_key(input), input.plan, *input.carpet_layout,
                             input.text, painted.items);
    if (painted.cleared_for != caches.seams.builds) {
      if (painted.cleared_for) make_painted();
      clear_piece_labels(painted.items, input.plan, seams,
                         {input.ratio.numerator, input.ratio.denominator});
      painted.cleared_for = caches.seams.builds;
      ++painted.builds;
    }
  }
  const plan::draw::DrawList& items = fresh ? fresh->items : painted.items;
  const FurnitureAside& aside = fresh ? fresh->aside : painted.aside;
  const std::int64_t under_handles = fresh ? fresh->under_handles : painted.under_handles;

  // 14 to 18: the graph paper, the fills over it, the lit and hovered
  // rooms, then walls, lines, texts, rings and furniture.
  const std::span<const plan::RoomRef> on_top =
      input.box_select && (input.hidden & layer_rooms) != 0
          ? std::span<const plan::RoomRef>{}
          : std::span<const plan::RoomRef>(input.moving_rooms);
  const std::optional<plan::RoomRef> hovered =
      input.hovered_room && room_of(drawn, *input.hovered_room) &&
              !room_of(drawn, *input.hovered_room)->locked && !listed(on_top, *input.hovered_room)
          ? input.hovered_room
          : std::nullopt;
  const auto paint_lights = [&] {
    for (const plan::RoomRef& ref : input.lit_rooms) {
      const plan::PlanRoom* room = room_of(drawn, ref);
      if (!room || listed(on_top, ref) || ref == hovered) continue;
      room_overlay_fill(canvas, *room, picture.items);
    }
    paint_lit_outlines(canvas, drawn, input.lit_outlines, on_top, false, picture.items);
    if (hovered) room_overlay_fill(canvas, *room_of(drawn, *hovered), picture.items);
  };
  if (!paint_plan_kept(canvas, caches, input, items, paint_lights)) {
    paint_grid(canvas, caches, input);
    paint_split(canvas, items, paint_lights);
  }

  // 23: the labels left out. With the carpet view on, the picture's own
  // count while the Dimensions layer shows outside the Seams and Cuts
  // views; with it off, the measured numbers'.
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
  left_out = base::saturating_add(left_out, under_handles);

  // 19, 20: the rooms on the move over the plan, and the rooms the move
  // would change.
  paint_moving_rooms(canvas, input, drawn, items);
  mark_changed_rooms(canvas, drawn, input.changed_rooms);
  // 21: the seams and the furniture over them.
  paint_seams_step(canvas, caches, input, items, aside);
  // 22: the seam being dragged, at its new place.
  paint_seam_highlight(canvas, input.seam_segments, input.seam_across, input.seam_offset);
  return left_out;
}

}  // namespace scene
}  // namespace plyfold::app::canvas
