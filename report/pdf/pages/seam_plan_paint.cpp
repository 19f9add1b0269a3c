/*
 * Turns a prepared seam plan into one finished PDF page and its record. The scale, offset and page
 * layout were settled by the fitting step, so nothing is fitted again here; plan points pass
 * through a single transform to the page. Inside the drawing area the order of the loops decides
 * what covers what, so moving one changes the picture. Pushes and pops on the document have to
 * pair up before the page is finished, and a failure to start or finish the page is returned as
 * text.
 */
#include "report/pdf/pages/seam_plan_paint.hpp"

#include <cmath>

#include "report/pdf/doc/page_frame.hpp"
#include "report/pdf/doc/page_legend.hpp"
#include "report/pdf/doc/page_shapes.hpp"
#include "report/pdf/doc/plan_items.hpp"
#include "report/pdf/doc/text_runs.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

namespace draw = plan::draw;

// Indexed by a piece's shade modulo 3, so shade 4 takes the middle grey. The greys are fixed, not
// taken from the theme's inks.
constexpr std::array<job::Rgb, 3> piece_greys{
    job::Rgb{0xF1, 0xF1, 0xF1}, job::Rgb{0xE3, 0xE3, 0xE3}, job::Rgb{0xD5, 0xD5, 0xD5}};

StrokeStyle solid(float width, job::Rgb colour) { return StrokeStyle{0, 0, 0, width, colour}; }

void draw_dimension_line(PdfDocument& page, PagePoint a, PagePoint b, const StrokeStyle& style) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  // Stops a division by zero below when both ends meet; written as a negation so that a NaN length
  // returns too.
  if (!(len > 1.1920929e-7f)) return;
  draw_polyline(page, {a, b}, style);
  // The line's unit normal times 3, so each tick reaches 3 units to either side. For a line from
  // (0, 0) to (10, 0) the normal is (0, 3), and the first tick runs from (0, -3) to (0, 3).
  const float nx = -dy / len * 3;
  const float ny = dx / len * 3;
  for (const PagePoint p : {a, b})
    draw_polyline(page, {{p.x - nx, p.y - ny}, {p.x + nx, p.y + ny}}, style);
}

}  // namespace

// A custom scale has no round figure to print, so it is shown as not to scale even though the
// drawing itself uses an exact ratio.
Scale seam_page_scale(const SeamPlanScale& scale) {
  switch (scale.form) {
    case SeamPlanScale::Form::standard:
      return PerInch{scale.k};
    case SeamPlanScale::Form::fraction:
      return PerFoot{scale.a, scale.b};
    case SeamPlanScale::Form::custom:
      break;
  }
  return NotToScale{};
}

std::expected<PageRecord, std::string> draw_seam_plan_page(const PreparedSeamPlan& prepared,
                                                           PageContext& context,
                                                           PdfDocument& document,
                                                           const SeamPlanPageFacts& facts) {
  const PageLayout& layout = prepared.page;
  PaperContext& paper = context.paper;
  const PaperTheme& t = paper.theme;
  // Returns before anything is pushed, so there is nothing to undo.
  if (const auto started = new_pdf_page(document, layout.page_width, layout.page_height);
      !started) {
    return std::unexpected(started.error());
  }
  // Holds until the last pop before the page is finished: a length of 100 in layout units comes
  // out as 75.
  document.push_scale(0.75f);
  const std::string title_line = "Seam plan, page " + std::to_string(facts.page);
  draw_page_header(context, document, layout.page_width, facts.big_title, title_line,
                   measured_printed_text(facts.job, facts.printed_date, true),
                   HeaderFigure{"Pieces", pieces_count_text(facts.whole), ""}, t.ink(2), false);
  const PageRect box{layout.drawing_x, layout.drawing_y, layout.drawing_width,
                     layout.drawing_height};
  const SeamPlanDrawing& d = prepared.drawing;
  // The same ratio and offset the fitting step worked out for this drawing; another ratio would
  // move it off centre.
  const PlanTransform tr{
      prepared.offset.x, prepared.offset.y,
      static_cast<float>(prepared.choice.num) / static_cast<float>(prepared.choice.den)};
  const auto at = [&](geom::PlanPoint p) { return map_plan_point(tr, p); };
  if (fill_drawing_area(document, box, pack_rgb(t.ink(5)))) {
    if (push_clip_rect(document, box)) {
      // The floors first, then the pieces over them, then the rest of the
      // plan over the pieces.
      std::vector<bool> done(d.plan.items.size(), false);
      for (std::size_t i = 0; i < d.plan.items.size(); ++i) {
        const draw::PlanDrawItem& item = d.plan.items[i];
        const std::uint8_t kind = draw::draw_item_kind(item);
        // Relies on items of kind 2 and above standing first in the list. One standing after a
        // lower kind would not be seen here and would be drawn over the pieces by the later loop.
        if (kind < 2) break;
        const auto* fill = std::get_if<draw::FillItem>(&item);
        // Other items of a higher kind stay unmarked in `done` and are drawn after the pieces.
        if (kind == 2 || (fill && (fill->draw_class == 1 || fill->draw_class == 2 ||
                                   fill->draw_class == 3 || fill->draw_class == 19))) {
          draw_plan_item(paper, document, tr, item, 1);
          done[i] = true;
        }
      }
      for (const PieceFill& piece : d.piece_fills) {
        std::vector<PagePoint> outline;
        for (const geom::PlanPoint& p : piece.polygon) outline.push_back(at(p));
        fill_polygon(document, outline, pack_rgb(piece_greys[piece.shade % 3]));
      }
      // Draws what the first loop left, in list order, so each item is painted exactly once.
      for (std::size_t i = 0; i < d.plan.items.size(); ++i) {
        if (!done[i]) draw_plan_item(paper, document, tr, d.plan.items[i], 1);
      }
      for (const SeamSegment& s : d.seam_lines) {
        // Added beside the drawing itself, so a plan without seam lines does not add the seam key.
        add_drawn_key({static_cast<std::uint8_t>(LegendKind::Seam), 0});
        draw_polyline(document, {at(s.a), at(s.b)}, StrokeStyle{1, 6, 4, 2, job::Rgb{0, 0, 0}});
      }
      for (const SeamSegment& s : d.lay_arrows) {
        add_drawn_key({static_cast<std::uint8_t>(LegendKind::LayDirection), 0});
        const PagePoint a = at(s.a);
        const PagePoint b = at(s.b);
        draw_arrow(document, a.x, a.y, b.x, b.y, pack_rgb(t.ink(4)));
      }
      for (const SeamSegment& s : d.dimension_lines) {
        draw_dimension_line(document, at(s.a), at(s.b), solid(0.75f, t.ink(4)));
      }
      for (const SeamSegment& s : d.leaders) {
        draw_polyline(document, {at(s.a), at(s.b)}, solid(0.75f, t.ink(2)));
      }
      // Filled with the same ink as the drawing area's ground. They must follow the lines, which
      // they interrupt, and precede the labels, which they would otherwise cover.
      for (const geom::PlanBox& m : d.text_masks) {
        fill_polygon(document,
                     {at({m.min_x, m.min_y}), at({m.max_x, m.min_y}), at({m.max_x, m.max_y}),
                      at({m.min_x, m.max_y})},
                     pack_rgb(t.ink(5)));
      }
      // Only the labels of this list are painted; its other items are passed over.
      for (const draw::PlanDrawItem& item : d.items) {
        if (const auto* label = std::get_if<draw::LabelItem>(&item)) {
          draw_plan_text_item(paper, document, tr, *label);
        }
      }
      for (const geom::PlanPoint& p : d.mark_points) {
        const PagePoint c = at(p);
        fill_check_disc(document, c, pack_rgb(t.ink(27)));
        const TextRun run = style_run(t.paper_label, "!", t.ink(25), false);
        // Measured first so the mark can be centred on its disc: a run 4 wide and 10 high at (50,
        // 50) starts at (48, 45).
        const LineMetrics m = measure_text_runs(paper.fonts, std::span(&run, 1));
        draw_text_runs(paper.fonts, document, c.x - m.width / 2, c.y - m.height / 2,
                       std::span(&run, 1));
      }
      // Both undo the clip, and so sit inside the branch where pushing it succeeded.
      document.pop();
      pop_clip_record();
    }
  }
  if (facts.job.north) draw_compass(paper, document, box, *facts.job.north);
  const std::string footer =
      "Page " + std::to_string(facts.page) + " of " + std::to_string(facts.page_count);
  // Takes the notes and legend from the prepared layout, the ones the drawing area was sized
  // around.
  draw_page_frame(context, document, layout.page_width, layout.page_height, layout.block_top,
                  layout.block_top + 8, layout.notes, layout.legend, std::nullopt,
                  seam_page_scale(prepared.scale), footer);
  // Undoes the page scale, which has to happen before the page is finished.
  document.pop();
  if (!document.finish_page()) {
    return std::unexpected(std::string(pdf_failure_text));
  }
  PageRecord record =
      finish_page_record(paper.fonts, "Seam plan", layout.page_width, layout.page_height);
  // Agrees with `prepared.page`, which was picked by the same flag.
  record.landscape = prepared.choice.turned;
  return record;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
