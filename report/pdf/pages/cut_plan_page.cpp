/*
 * Draws one page of the cut plan into the open document, with the roll's parts side by side and a
 * column of brackets beside each. Each part is painted from the ground up: grey, hatch, trim, then
 * the cuts with their pieces. The cuts fill the part's obstacle and deferred-label lists on the
 * way, and the labels that did not fit are placed from those lists before the clip is lifted.
 * Brackets follow in two steps, measured first and drawn once their texts have been spread apart.
 * Positions on the roll are in sixteenths and pass through the part's frame or transform to reach
 * the page.
 */
#include "report/pdf/pages/cut_plan_page.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/arith.hpp"
#include "geom/fill.hpp"
#include "report/pdf/doc/page_shapes.hpp"
#include "report/pdf/doc/plan_items.hpp"
#include "report/pdf/doc/row_labels.hpp"
#include "report/pdf/doc/scale_floor.hpp"
#include "report/pdf/pages/cut_labels.hpp"
#include "report/pdf/pages/plain_ink.hpp"
#include "report/pdf/pages/roll_drawing.hpp"
#include "report/separators.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

using base::saturating_add;

// Rounds halves away from zero, so 2.5 gives 3 and −2.5 gives −3. NaN has no whole value and
// becomes 0.
std::int64_t whole(float v) { return std::isnan(v) ? 0 : base::saturating_i64(std::round(v)); }

void note(LegendKind kind) { add_drawn_key({static_cast<std::uint8_t>(kind), 0}); }

// Corners run round from the top left, in a form that serves filling, outlining and the obstacle
// lists alike.
Polygon rect_polygon(const PageBox& b) {
  return {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
}

// One part's drawing: its frame, transform and label lists.
struct PartDrawing {
  CutPartFrame frame;
  // Unlike the frame, this has the part's start worked into its origin, and the hatching helpers
  // take it. Both must describe the same part.
  PlanTransform transform;
  PageBox strip;
  // Grows while the cuts are drawn and is read when the deferred labels are placed, so a shape
  // left out of it can end up under a label.
  LabelObstacles obstacles;
  // These point at pieces in the page's rows, which must outlive the list and stay where they are.
  std::vector<DeferredLabel> deferred;
};

// White fill goes down first to cover the ground's hatch, then the outlines, then the label, so
// that nothing of the piece hides its own text.
void draw_piece(PaperContext& paper, PdfDocument& page, PartDrawing& part, const CutRow& row,
                const CutPiece& piece, std::pair<float, float> cut_span) {
  const auto at = [&](geom::PlanPoint p) { return cut_plan_point(part.frame, p.x, p.y); };
  const PageBox box =
      cut_plan_box(part.frame, piece.x, piece.y, saturating_add(piece.x, piece.width),
                   saturating_add(piece.y, piece.length));
  std::vector<Polygon> fills;
  // A shape may break into several fill rings, and each becomes a polygon of its own. A piece
  // without a shape is its box.
  if (piece.shape) {
    for (const geom::Ring& ring : geom::shape_fill_pieces(*piece.shape)) {
      Polygon p;
      for (const geom::PlanPoint& q : ring) p.push_back(at(q));
      fills.push_back(std::move(p));
    }
  } else {
    fills.push_back(rect_polygon(box));
  }
  for (const Polygon& p : fills) part.obstacles.first.push_back(p);
  // A shaped fill cut blocks its whole box as well as its rings. One without a shape has already
  // put its box in the list, hence the second test.
  if (piece.fill_cut && piece.shape) part.obstacles.first.push_back(rect_polygon(box));
  note(LegendKind::CarpetGoesDown);
  for (const Polygon& p : fills) fill_polygon(page, p, 0xFFFFFF);
  if (piece.shape) {
    for (const std::span<const geom::PlanPoint> contour : geom::shape_contours(*piece.shape)) {
      Polygon p;
      for (const geom::PlanPoint& q : contour) p.push_back(at(q));
      draw_closed_polyline(page, p, StrokeStyle{0, 0, 0, 0.75f, black});
    }
  }
  if (piece.fill_cut) note(LegendKind::FillCut);
  draw_closed_polyline(
      page, rect_polygon(box),
      piece.fill_cut ? StrokeStyle{1, 5, 3, 2, black} : StrokeStyle{0, 0, 0, 2, black});
  // A value comes back only when no label fitted inside. It has to wait, because pieces drawn
  // later may cover the spot it would take.
  if (auto deferred = label_piece_inside(paper, page, part.frame, row.pieces, piece, cut_span)) {
    part.deferred.push_back(*deferred);
  }
}

// Draws the gaps first, then the pieces, then the line at the cut's end, so the line lies over
// both.
void draw_row(PaperContext& paper, PdfDocument& page, PartDrawing& part,
              const CarpetRollSummary& summary, const CutRow& row) {
  const CutPartFrame& f = part.frame;
  const units::Length end = saturating_add(row.start, row.length);
  const units::Length cut_end = saturating_add(row.start, row.cut_length);
  const std::pair<units::Length, units::Length> visible{f.from, f.to};
  // A cut shorter than its row leaves a gap at the end: start 0, length 1600 and cut length 1552
  // hatch 1552 to 1600. The hatch stops at the usable width, while the obstacle runs across the
  // whole roll.
  if (row.cut_length < row.length) {
    draw_hatched_box(part.transform, visible, page, {0, summary.usable_width}, {cut_end, end});
    part.obstacles.second.push_back(rect_polygon(
        cut_plan_box(f, 0, std::max(cut_end, f.from), summary.roll_width, std::min(end, f.to))));
  }
  // Side gaps stop at the cut's end, where the end gap takes over, so the two hatches do not
  // overlap. They are not added to the obstacles.
  for (const auto& [x0, x1] : row.side_gaps) {
    draw_hatched_box(part.transform, visible, page, {x0, x1}, {row.start, cut_end});
  }
  // Held to the part, as this is the stretch a label may be asked to keep within. It includes the
  // end gap.
  const float span_top = cut_plan_point(f, 0, std::max(row.start, f.from)).y;
  const float span_bottom = cut_plan_point(f, 0, std::min(end, f.to)).y;
  for (const CutPiece& piece : row.pieces) {
    // A piece of a cut running on over parts is drawn (and labelled) only
    // in the parts it reaches into.
    if (saturating_add(piece.y, piece.length) <= f.from || piece.y >= f.to) continue;
    draw_piece(paper, page, part, row, piece, {span_top, span_bottom});
  }
  // The end is not held to the part here. For a cut that runs on into the next part, the clip set
  // by cut_plan_page keeps the line off the page below.
  const float y = cut_plan_point(f, 0, end).y;
  draw_polyline(page, {{f.x0, y}, {part.strip.right, y}},
                StrokeStyle{0, 0, 0, 1, paper.theme.ink(2)});
  // A line has no area to collide with, so labels are given a band 3 high around it.
  part.obstacles.second.push_back(rect_polygon({f.x0, y - 1.5f, part.strip.right, y + 1.5f}));
}

// Keeps what was measured for one cut until the heights of the part's other labels are known,
// since a label's place depends on its neighbours.
struct Bracket {
  const CutRow* row = nullptr;
  CutRowLabel label;
  units::Length from = 0;
  units::Length to = 0;
  float top = 0;
  float bottom = 0;
  float height = 0;
};

}  // namespace

HeaderFigure cut_plan_figure(const CarpetRollSummary& summary,
                             const std::optional<std::string>& waste_text) {
  const std::string length = units::length_text_whole_inches(summary.length);
  if (!waste_text) return HeaderFigure{"Roll", length, summary.sy_text};
  const std::string_view w = *waste_text;
  // "Waste 12.5%" gives "12.5%"; a text without that start is kept whole.
  const std::string value(w.starts_with("Waste ") ? w.substr(6) : w);
  return HeaderFigure{"Waste", value, "of " + length + std::string(middle_dot) + summary.sy_text};
}

// The first pass pushes texts down, the second pulls them up from the bottom. With tops 100, 105
// and 200, heights of 10 and a bottom of 125, the first gives 100, 112, 200 and the second 91,
// 103, 115. Nothing limits the rise, so a crowded column can climb past its first top. Empty input
// gives an empty list.
std::vector<float> kept_apart(std::vector<std::pair<float, float>> texts, float bottom) {
  std::vector<float> ys;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    float y = texts[i].first;
    if (i > 0) y = std::max(y, ys[i - 1] + texts[i - 1].second + 2);
    ys.push_back(y);
  }
  for (std::size_t k = texts.size(); k-- > 0;) {
    const float limit = k + 1 == texts.size() ? bottom : ys[k + 1] - 2;
    ys[k] = std::min(ys[k], limit - texts[k].second);
  }
  return ys;
}

std::expected<CutPlanPageDrawn, std::string> cut_plan_page(
    PdfDocument& document, PageContext& context, const CutPlanFacts& facts,
    const CarpetRollSummary& summary, const RollCutPlan& plan, std::span<const CutPlanPart> parts,
    std::uint64_t page_number, std::uint64_t page_total) {
  const PageLayout& layout = plan.heading;
  if (auto started = new_pdf_page(document, layout.page_width, layout.page_height); !started) {
    return std::unexpected(started.error());
  }
  PaperContext& paper = context.paper;
  const PaperTheme& t = paper.theme;
  // The layout counts 96 units to the inch and PDF 72 points, hence 0.75. The pop just before
  // finish_page undoes it.
  document.push_scale(0.75f);
  std::string title = "Cut plan, page " + std::to_string(page_number);
  if (plan.carpet_name) title += std::string(middle_dot) + *plan.carpet_name;
  const PageHeadingFacts heading{facts.job, facts.big_title, facts.printed_date};
  draw_dated_page_header(context, document, layout.page_width, title, heading,
                         cut_plan_figure(summary, facts.waste_text));
  {
    const TextRun check = style_run(
        t.paper_small,
        "Check all measurements, products, quantities, seams and cuts before you order material "
        "or cut.",
        t.ink(2), false);
    draw_text_runs(paper.fonts, document, 50, 123, std::span(&check, 1));
  }
  // Brackets and deferred labels hold pointers into these rows, so they must not change until the
  // last part is done.
  const std::vector<CutRow> rows = cut_rows_from_roll_summary(summary);
  // Kept above zero because the hatch spacing below divides by it.
  const float scale = std::max(plan.scale, smallest_normal);
  const float strip_width = scale * static_cast<float>(summary.roll_width);
  const float c = plan.label_column_width + strip_width;
  const float pitch = c + 24;
  const float n = static_cast<float>(parts.size());
  // Centres the group of parts. Two parts with c at 200 take 424 with the 24 between them, so a
  // width of 700 leaves 138 on either side. A group wider than the area starts at its left edge.
  const float first_x =
      layout.drawing_x +
      std::max(0.0f, (layout.drawing_width - (std::max(n - 1, 0.0f) * 24 + c * n)) / 2);
  const float y_top = layout.drawing_y + 16;
  const float area_bottom = layout.drawing_y + layout.drawing_height;
  std::vector<CutMark> marks;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const CutPlanPart& p = parts[i];
    PartDrawing part;
    part.frame = CutPartFrame{
        first_x + static_cast<float>(i) * pitch, y_top, scale, p.from, p.to, summary.roll_width};
    // The origin sits above the strip by the part's start, so that roll position p.from lands on
    // y_top: from 1600 at scale 0.375 puts it 600 higher.
    part.transform =
        PlanTransform{part.frame.x0, y_top - scale * static_cast<float>(p.from), scale};
    part.strip = cut_plan_box(part.frame, 0, p.from, summary.roll_width, p.to);
    const CutPartFrame& f = part.frame;
    // Counted over the whole plan, so a page with a single part still names it when other pages
    // hold more. The index starts at 0 and is printed from 1.
    if (plan.parts_total > 1) {
      const std::string label =
          "Part " + std::to_string(p.index + 1) + " of " + std::to_string(plan.parts_total);
      const TextRun run = style_run(t.paper_label, label, t.ink(2), false);
      const LineMetrics m = measure_text_runs(paper.fonts, std::span(&run, 1));
      draw_text_runs(paper.fonts, document, f.x0, y_top - 4 - m.height, std::span(&run, 1));
    }
    const Polygon ground = rect_polygon(part.strip);
    fill_polygon(document, ground, 0xC6C6C6);
    const PageRect clip{part.strip.left, part.strip.top, part.strip.right - part.strip.left,
                        part.strip.bottom - part.strip.top};
    const bool clipped = push_clip_rect(document, clip);
    note(LegendKind::Waste);
    // Turns a spacing on the page into sixteenths of roll, so the hatch looks equally dense at any
    // scale: at 0.375 it is 22.6, rounded to 23.
    const std::int64_t hatch = whole(8.485281f / scale);
    draw_hatch_lines(part.transform, document, {0, summary.roll_width}, {p.from, p.to}, hatch, 1);
    if (summary.usable_width < summary.roll_width) {
      note(LegendKind::TrimEdge);
      fill_polygon(
          document,
          rect_polygon(cut_plan_box(f, summary.usable_width, p.from, summary.roll_width, p.to)),
          0x000000);
    }
    for (const CutRow& row : rows) {
      const units::Length end = saturating_add(row.start, row.length);
      // A cut that only touches the part's edge does not count: one ending at p.from belongs to
      // the part before, one starting at p.to to the part after. The bracket loop below uses the
      // same test, so each cut drawn gets its bracket.
      if (end > p.from && row.start < p.to) draw_row(paper, document, part, summary, row);
    }
    // Must follow the last row, when the obstacle lists are complete.
    place_deferred_labels(paper, document, part.deferred, part.strip, part.obstacles);
    // Popping without a clip in place would undo the page scale instead.
    if (clipped) {
      document.pop();
      pop_clip_record();
    }
    // Drawn after the clip is gone, which would otherwise cut off the outer half of the line.
    draw_closed_polyline(document, ground, StrokeStyle{0, 0, 0, 1.25f, black});

    std::vector<Bracket> brackets;
    for (const CutRow& row : rows) {
      const units::Length end = saturating_add(row.start, row.length);
      if (!(end > p.from && row.start < p.to)) continue;
      Bracket b;
      b.row = &row;
      // For a part from 3200 to 6400, a cut from 3000 to 4000 reads "continues" and its bracket
      // spans 3200 to 4000. A cut that begins here shows its full length, even if it runs past the
      // part.
      b.label.begins_here = row.start >= p.from;
      b.label.text =
          b.label.begins_here ? units::length_text_whole_inches(row.length) : "continues";
      b.from = std::max(row.start, p.from);
      b.to = std::min(p.to, end);
      b.top = cut_plan_point(f, 0, b.from).y;
      b.bottom = cut_plan_point(f, 0, b.to).y;
      const TextRun run = cut_row_label_run(t, b.label);
      b.height = measure_text_runs(paper.fonts, std::span(&run, 1)).height;
      brackets.push_back(std::move(b));
    }
    std::vector<std::pair<float, float>> places;
    for (const Bracket& b : brackets)
      places.push_back({(b.top + b.bottom) / 2 - b.height / 2, b.height});
    // Each text wants the middle of its bracket; short cuts in a row would overlap there, so they
    // are spread.
    const std::vector<float> ys = kept_apart(places, area_bottom - plan.label_bottom_allowance);
    const float bx = part.strip.right + 8;
    const StrokeStyle bracket_line{0, 0, 0, 0.75f, t.ink(2)};
    for (std::size_t k = 0; k < brackets.size(); ++k) {
      const Bracket& b = brackets[k];
      // Ticks mark true ends of the cut, and a side cut off by the part has none. The inset of 1.5
      // leaves 3 between neighbouring brackets: one cut ending at 300 stops at 298.5 and the next
      // starts at 301.5.
      const bool starts = b.from == b.row->start;
      const bool ends = b.to == saturating_add(b.row->start, b.row->length);
      const float top = b.top + (starts ? 1.5f : 0);
      const float bottom = b.bottom - (ends ? 1.5f : 0);
      draw_polyline(document, {{bx, top}, {bx, bottom}}, bracket_line);
      if (starts) draw_polyline(document, {{bx, top}, {bx - 5, top}}, bracket_line);
      if (ends) draw_polyline(document, {{bx, bottom}, {bx - 5, bottom}}, bracket_line);
      // Read before the text is drawn, while the size is still the index that text will get.
      const std::size_t index =
          paper.fonts.drawn_texts.borrow([](std::vector<std::string>& v) { return v.size(); });
      // Made afresh from the stored label, because a run points into its text and the label has
      // moved into the vector since it was measured.
      const TextRun run = cut_row_label_run(t, b.label);
      draw_text_runs(paper.fonts, document, bx + 6, ys[k], std::span(&run, 1));
      marks.push_back(CutMark{b.row->number, p.index, b.from, b.to, whole(bx), whole(top),
                              whole(bottom), index, b.label.begins_here});
    }
  }
  const std::string footer =
      "Page " + std::to_string(page_number) + " of " + std::to_string(page_total);
  draw_page_heading(context, document, layout, std::nullopt, plan.heading_line, footer);
  document.pop();
  if (!document.finish_page()) {
    return std::unexpected(std::string(pdf_failure_text));
  }
  CutPlanPageDrawn out;
  out.record = finish_page_record(paper.fonts, "Cut plan", layout.page_width, layout.page_height);
  out.marks = std::move(marks);
  return out;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
