/*
 * Builds the seam plan as data and caches it by scale. seam_plan_page draws the plan first, places
 * the seams around its labels, then moves the furniture's words around the seams, so each step
 * relies on the one before. seam_drawing_size_cached measures a drawing at a trial scale and keeps
 * it if it fits; find lends a kept drawing and take hands it over. A cache entry is matched by the
 * variant's key and the scale's two numbers.
 */
#include "report/pdf/pages/seam_page.hpp"

#include <algorithm>
#include <cstdlib>

#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/composed/furniture_drawing.hpp"
#include "plan/draw/composed/joist_painting.hpp"
#include "plan/draw/figures/finish.hpp"
#include "plan/draw/figures/opening_labels.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

SeamPlanDrawing seam_plan_page(const plan::Plan& plan, const layout::CarpetLayout& layout,
                               const PaperContext& paper, std::int64_t num, std::int64_t den,
                               std::span<const ListedMark> listed) {
  const PaperPlanPainter painter(paper);
  SeamPlanDrawing out;
  out.plan =
      plan::draw::draw_plan(plan, false, painter, num, den, plan::draw::seam_plan_page_options);
  out.plan.items = keep_listed_marks(out.plan.items, plan, listed);
  plan::draw::paint_joists(out.plan, plan, painter);
  const plan::draw::DrawScale scale{num, den};
  plan::draw::finish_draw_list(out.plan.items, scale);
  // Every label of the plan, room names among them, and what else the
  // plan's labels keep clear of.
  std::vector<geom::PlanBox> keep_clear = plan::draw::occupied_boxes(out.plan.items);
  for (const plan::draw::PlanDrawItem& item : out.plan.items) {
    if (const auto* l = std::get_if<plan::draw::LabelItem>(&item)) {
      keep_clear.push_back(plan::draw::box_around(l->centre, l->half_width, l->half_height));
    }
  }
  const SeamInputs inputs = seam_inputs_from_layout(layout);
  SeamDrawing seams = draw_seams(plan, inputs, SeamDrawParams{painter, num, den, paper_seam_sizes},
                                 seam_page_label_options, keep_clear);
  // The furniture's words move clear of the seams drawing's texts and of
  // every seam.
  const auto is_furniture = [](const plan::draw::PlanDrawItem& item) {
    const auto* l = std::get_if<plan::draw::LabelItem>(&item);
    return l != nullptr && l->subject.code == plan::draw::subject_furniture;
  };
  if (std::ranges::any_of(out.plan.items, is_furniture)) {
    // The old words must go before new ones are placed, since the remaining items are passed in as
    // things already on the plan. The list is finished again below because items were appended.
    std::erase_if(out.plan.items, is_furniture);
    const std::vector<plan::draw::CornerBox> seam_boxes = seam_corner_boxes(inputs);
    const plan::draw::DrawContext context{painter, num, den, plan::draw::seam_plan_page_options};
    plan::draw::DrawList moved =
        plan::draw::furniture_labels(plan, context, out.plan.items, seams.items, seam_boxes);
    for (plan::draw::PlanDrawItem& item : moved) out.plan.items.push_back(std::move(item));
    plan::draw::finish_draw_list(out.plan.items, scale);
  }
  // Waits until plan and seam labels have their final places; gaps cut earlier would miss the
  // moved furniture words.
  plan::draw::gap_lines_under_labels(out.plan.items, seams.items, scale);
  // Drops the furniture's fills only; its words and lines stay.
  std::erase_if(out.plan.items, [](const plan::draw::PlanDrawItem& item) {
    const auto* fill = std::get_if<plan::draw::FillItem>(&item);
    return fill != nullptr && fill->draw_class == plan::draw::class_furniture;
  });
  out.piece_fills = seam_page_piece_fills(inputs);

  // Holds tread and stairs-arrow lines only. A seam label touching one of them gets a mask,
  // recorded as the grown box rather than the label's bare one.
  std::vector<SeamSegment> walls;
  for (const plan::draw::PlanDrawItem& item : out.plan.items) {
    const auto* line = std::get_if<plan::draw::LineItem>(&item);
    if (line != nullptr && (line->draw_class == plan::draw::class_tread ||
                            line->draw_class == plan::draw::class_stairs_arrow)) {
      walls.push_back({line->a, line->b});
    }
  }
  const units::Length grow = plan::draw::scale_round_up(num, den, 1);
  for (const plan::draw::PlanDrawItem& item : seams.items) {
    const auto* l = std::get_if<plan::draw::LabelItem>(&item);
    if (l == nullptr) continue;
    const geom::PlanBox box = plan::draw::grow_box(
        plan::draw::box_around(l->centre, l->half_width, l->half_height), grow);
    if (std::ranges::any_of(walls,
                            [&](const SeamSegment& w) { return segment_touches_box(w, box); })) {
      out.text_masks.push_back(box);
    }
  }
  for (const layout::LaidRoom& room : layout.rooms) {
    for (const layout::RoomNote& note : room.notes) {
      // Notes without a spot give no mark point.
      if (note.spot) out.mark_points.push_back(*note.spot);
    }
  }
  for (const SeamRoomView& room : inputs.rooms) {
    if (!room.present) continue;
    for (const layout::SeamLine& s : room.seams)
      out.seam_lines.push_back({{s.x1, s.y1}, {s.x2, s.y2}});
    for (const layout::ButtSeam& s : room.butt_seams) {
      out.seam_lines.push_back({{s.x1, s.y1}, {s.x2, s.y2}});
    }
  }
  // The moves come last because the mask loop above still reads the seam items.
  out.items = std::move(seams.items);
  out.lay_arrows = std::move(seams.lay_arrows);
  out.leaders = std::move(seams.leaders);
  out.dimension_lines = std::move(seams.dimension_lines);
  out.labels = std::move(seams.labels);
  out.unplaced = std::move(seams.unplaced);
  return out;
}

// Works on a copy, with the seam items after the plan's so that they paint on top.
plan::draw::PlanDrawing seam_page_plan_drawing(const SeamPlanDrawing& drawing) {
  plan::draw::PlanDrawing out = drawing.plan;
  out.items.insert(out.items.end(), drawing.items.begin(), drawing.items.end());
  return out;
}

// Paper, listed marks and maxima are not part of the match, so calls sharing a cache should agree
// on them. On a hit nothing is drawn and the maxima are not looked at.
plan::draw::DrawSize seam_drawing_size_cached(SeamDrawingCache& cache, std::size_t v,
                                              std::int64_t a, std::int64_t b,
                                              std::int64_t max_width, std::int64_t max_height,
                                              std::span<const SeamPageSource, 3> sources,
                                              const PaperContext& paper,
                                              std::span<const ListedMark> listed) {
  if (v > 2) std::abort();
  for (const SeamDrawingCache::Entry& e : cache.entries_) {
    if (e.key == cache.keys_[v] && e.a == a && e.b == b) return e.size;
  }
  SeamPlanDrawing drawn = seam_plan_page(sources[v].plan, sources[v].layout, paper, a, b, listed);
  ++cache.made_;
  const plan::draw::DrawSize size = plan::draw::drawing_extent(seam_page_plan_drawing(drawn));
  SeamDrawingCache::Entry entry{cache.keys_[v], a, b, size, std::nullopt};
  // A size equal to the maximum still fits. With maxima 700 by 500, a 720 by 400 drawing leaves
  // only its size behind, enough to answer the same question again without redrawing.
  if (size.width <= max_width && size.height <= max_height) entry.drawing = std::move(drawn);
  cache.entries_.push_back(std::move(entry));
  return size;
}

// Null means either that the scale was not tried or that its drawing was not kept or has been
// taken. The pointer reaches into the entry, so don't use it after take or after another size call
// adds an entry.
const SeamPlanDrawing* SeamDrawingCache::find(std::size_t v, std::int64_t a, std::int64_t b) const {
  if (v > 2) std::abort();
  for (const Entry& e : entries_) {
    if (e.key == keys_[v] && e.a == a && e.b == b) return e.drawing ? &*e.drawing : nullptr;
  }
  return nullptr;
}

std::optional<SeamPlanDrawing> SeamDrawingCache::take(std::size_t v, std::int64_t a,
                                                      std::int64_t b) {
  if (v > 2) std::abort();
  for (Entry& e : entries_) {
    // The entry and its size remain, so later size calls still hit. Exchanging with nullopt,
    // rather than just moving, makes find return null and a second take return nothing instead of
    // a moved-from drawing.
    if (e.key == keys_[v] && e.a == a && e.b == b) return std::exchange(e.drawing, std::nullopt);
  }
  return std::nullopt;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
