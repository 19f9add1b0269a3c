/*
 * Paints the order pages' blocks from the top down with y as a cursor: a drawing routine takes the
 * top of its block and hands back the y below it, which becomes the top of the next.
 * draw_page_block picks the routine by the block's kind, and draw_block_column walks a list with
 * it, except that check items go straight to draw_note_box because their box depends on the
 * neighbours. The text helpers either centre a run on a middle line or hang it from a top line.
 */
#include "report/pdf/pages/block_drawing.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "report/pdf/doc/page_shapes.hpp"
#include "report/pdf/pages/one_run.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

// Centres the run on the line at mid. It is measured first because text is placed by its top edge:
// mid 100 and height 16 start it at 92.
void draw_left(PaperContext& paper, PdfDocument& page, const TextRun& run, float x, float mid) {
  const LineMetrics m = measure_one(paper.fonts, run);
  draw_text_runs(paper.fonts, page, x, mid - m.height / 2, std::span(&run, 1));
}

void draw_right(PaperContext& paper, PdfDocument& page, const TextRun& run, float right,
                float mid) {
  const LineMetrics m = measure_one(paper.fonts, run);
  draw_text_runs(paper.fonts, page, right - m.width, mid - m.height / 2, std::span(&run, 1));
}

void draw_top(PaperContext& paper, PdfDocument& page, const TextRun& run, float x, float top) {
  draw_text_runs(paper.fonts, page, x, top, std::span(&run, 1));
}

void rule(PdfDocument& page, float x, float width, float y, job::Rgb colour, float line) {
  draw_polyline(page, {{x, y}, {x + width, y}}, StrokeStyle{0, 0, 0, line, colour});
}

TextRun small_bold(const PaperTheme& t, std::string_view text) {
  return TextRun{2, t.paper_small.size, t.paper_small.spacing, text, t.ink(1), 0};
}

TextRun body_bold(const PaperTheme& t, std::string_view text, bool tabular) {
  return TextRun{2,    t.paper_body.size, t.paper_body.spacing,
                 text, t.ink(1),          static_cast<std::uint8_t>(tabular)};
}

// The closing line of a cut list: its text at the left, the waste, when
// there is one, flush right.
float draw_foot(PaperContext& paper, PdfDocument& page, std::string_view text,
                const std::optional<std::string>& waste, float x, float width, float y) {
  const PaperTheme& t = paper.theme;
  // The 60 indent is the one draw_cut_entry gives the length text, so the foot lines up under the
  // lengths.
  draw_left(paper, page, body_bold(t, text, true), x + 60, y + 18);
  if (waste) {
    draw_right(paper, page, style_run(t.paper_small, *waste, t.ink(2), true), x + width, y + 18);
  }
  return y + 32;
}

float draw_cut_entry(PaperContext& paper, PdfDocument& page, const OrderSummaryView& summary,
                     const PageBlock& b, float x, float width, float y) {
  if (b.cut >= summary.cuts.size()) return y;
  const PaperTheme& t = paper.theme;
  const RollLine& cut = summary.cuts[b.cut];
  const float h = block_height(b);
  // Middle of the first line. The 14 by 14 box from y + 13 to y + 27 is centred on it too.
  const float mid = y + 20;
  draw_rounded_rect(page, PageRect{x, y + 13, 14, 14}, 0, pack_rgb(t.ink(1)), 2, 1.5f);
  const std::string number = std::to_string(cut.number);
  draw_left(paper, page, TextRun{2, t.paper_label.size, t.paper_label.spacing, number, t.ink(2), 1},
            x + 30, mid);
  draw_left(paper, page, scaled_style_run(t.paper_body, 2, 22, cut.length_text, t.ink(1), true),
            x + 60, mid);
  for (std::size_t j = 0; j < b.lines.size(); ++j) {
    draw_left(paper, page, style_run(t.paper_body, b.lines[j], t.ink(1), false), x + 152,
              mid + 20 * static_cast<float>(j));
  }
  // The rule sits on the bottom edge that block_height gives, not under the last line drawn, so a
  // change to the line step above must be matched in that function.
  rule(page, x, width, y + h, t.ink(3), 1.0f);
  return y + h;
}

float draw_paragraph(PaperContext& paper, PdfDocument& page, const PageBlock& b, float x,
                     float width, float y) {
  const PaperTheme& t = paper.theme;
  // An empty paragraph still takes one line, which leaves room for a label that stands alone.
  const std::size_t n = std::max<std::size_t>(b.lines.size(), 1);
  const float top = y + (b.sub_item ? 4.0f : 14.0f);
  // Flagged text moves in by 26 to clear the sign, which reaches from x + 7 to x + 20.
  const float text_x = b.flagged ? x + 26 : x;
  const float lines_h = 19.5f * static_cast<float>(n);
  if (b.flagged) {
    const StrokeStyle frame{0, 0, 0, 1.0f, t.ink(1)};
    // For two lines that are no sub item, top is y + 14 and lines_h is 39: the frame runs from y +
    // 7 to y + 57.5 and the block ends at y + 60.
    const float bottom = top - 7 + lines_h + 11.5f;
    draw_closed_polyline(
        page, {{x, top - 7}, {x + width, top - 7}, {x + width, bottom}, {x, bottom}}, frame);
    const StrokeStyle sign{0, 0, 0, 1.25f, t.ink(1)};
    // A triangle with an exclamation mark in it: a short stroke and a square dot, both centred on
    // x + 13.5 under the tip.
    draw_closed_polyline(
        page, {{x + 13.5f, top + 2.5f}, {x + 20, top + 14.5f}, {x + 7, top + 14.5f}}, sign);
    draw_polyline(page, {{x + 13.5f, top + 6}, {x + 13.5f, top + 10.5f}}, sign);
    fill_polygon(page,
                 {{x + 12.7f, top + 11.9f},
                  {x + 14.3f, top + 11.9f},
                  {x + 14.3f, top + 13.5f},
                  {x + 12.7f, top + 13.5f}},
                 pack_rgb(t.ink(1)));
  }
  const std::string first = b.lines.empty() ? std::string() : b.lines[0];
  // A label shares the first line with the text. Without a label the first line is drawn alone,
  // even when empty; without text the label is, with no trailing space.
  if (b.label.empty()) {
    draw_top(paper, page, style_run(t.paper_small, first, t.ink(1), true), text_x, top);
  } else if (first.empty()) {
    draw_top(paper, page, small_bold(t, b.label), text_x, top);
  } else {
    const std::string rest = " " + first;
    const TextRun runs[2] = {small_bold(t, b.label),
                             style_run(t.paper_small, rest, t.ink(1), true)};
    draw_text_runs(paper.fonts, page, text_x, top, runs);
  }
  for (std::size_t i = 1; i < b.lines.size(); ++i) {
    draw_top(paper, page, style_run(t.paper_small, b.lines[i], t.ink(1), true), text_x,
             top + 19.5f * static_cast<float>(i));
  }
  return top + lines_h + (b.flagged ? 7.0f : 0.0f);
}

float draw_table(PaperContext& paper, PdfDocument& page, const PageBlock& b, float x, float width,
                 float y) {
  const PaperTheme& t = paper.theme;
  const TableSpec& spec = b.spec;
  const std::size_t columns = spec.widths.size();
  // Column sides, one more than there are columns, so edges[i + 1] exists for each. Widths are
  // shares: 0.5, 0.25 and 0.25 of 400 give x, x + 200, x + 300 and x + 400.
  std::vector<float> edges = {x};
  for (std::size_t i = 0; i < columns; ++i) edges.push_back(edges.back() + width * spec.widths[i]);
  const auto flush_right = [&](std::size_t i) {
    return std::ranges::find(spec.right_aligned, i) != spec.right_aligned.end();
  };
  const auto place = [&](const TextRun& run, std::size_t i, float mid) {
    if (!flush_right(i)) return draw_left(paper, page, run, edges[i] + 6, mid);
    // A right-aligned last column ends on the table's own edge, whatever the widths add up to; the
    // others stop 8 short of the next column.
    draw_right(paper, page, run, i + 1 == columns ? x + width : edges[i + 1] - 8, mid);
  };
  fill_polygon(page, {{x, y}, {x + width, y}, {x + width, y + 26}, {x, y + 26}},
               pack_rgb(t.ink(6)));
  // Headings beyond the columns are dropped, and columns beyond the headings stay blank.
  for (std::size_t i = 0; i < columns && i < spec.headings.size(); ++i) {
    place(small_bold(t, spec.headings[i]), i, y + 13);
  }
  float top = y + 26;
  for (const TableRow& row : b.rows) {
    // Line count of the tallest cell, at least 1, so the notes start under the deepest text and a
    // row of empty cells still keeps a line free above them.
    std::size_t most = 1;
    for (const auto& cell : row.cells) most = std::max(most, cell.size());
    const float h = table_row_height(row);
    for (std::size_t i = 0; i < row.cells.size() && i < columns; ++i) {
      for (std::size_t j = 0; j < row.cells[i].size(); ++j) {
        // Lines are 16 high below a gap of 5 and are placed by their middle: the first at top +
        // 13, the second at top + 29.
        place(style_run(t.paper_small, row.cells[i][j], t.ink(1), flush_right(i)), i,
              top + 5 + 16 * (static_cast<float>(j) + 0.5f));
      }
    }
    for (std::size_t k = 0; k < row.note.size(); ++k) {
      // Notes count on from the tallest cell: under a cell of two lines the first note is centred
      // at top + 45.
      draw_left(paper, page, style_run(t.paper_small, row.note[k], t.ink(2), false), x + 6,
                top + 5 + 16 * (static_cast<float>(most + k) + 0.5f));
    }
    rule(page, x, width, top + h, t.ink(3), 0.75f);
    top += h;
  }
  return top;
}

std::string_view area_without_unit(std::string_view area) {
  // Takes off exactly a space and SF, so "120 SF" gives "120"; other endings stay. The result
  // views the caller's characters and must not outlive them.
  if (area.ends_with(" SF")) area.remove_suffix(3);
  return area;
}

}  // namespace

float draw_page_block(PaperContext& paper, PdfDocument& page, const OrderSummaryView& summary,
                      const PageBlock& b, float x, float width, float y) {
  const PaperTheme& t = paper.theme;
  // No default case: a kind that matches none reaches the last return and takes no room.
  switch (b.kind) {
    case BlockKind::Heading:
      draw_top(paper, page, scaled_style_run(t.paper_body, 2, 16, b.text, t.ink(1), false), x, y);
      return y + 28;
    case BlockKind::CutEntry:
      return draw_cut_entry(paper, page, summary, b, x, width, y);
    case BlockKind::RollFoot:
      return draw_foot(paper, page, summary.roll_foot_text, summary.waste_text, x, width, y);
    case BlockKind::CarpetFoot: {
      if (b.carpet >= summary.carpets.size()) return y;
      const OrderCarpetView& carpet = summary.carpets[b.carpet];
      return draw_foot(paper, page, carpet.foot_text, carpet.waste_text, x, width, y);
    }
    case BlockKind::RoomRow: {
      if (b.row >= summary.room_rows.size()) return y;
      const SummaryRoomRow& room = summary.room_rows[b.row];
      draw_left_right_line(paper, page, x, width, y + 12,
                           style_run(t.paper_small, room.label, t.ink(1), false),
                           style_run(t.paper_small, area_without_unit(room.area), t.ink(1), true));
      return y + 24;
    }
    case BlockKind::RoomsTotal:
      rule(page, x, width, y + 3, t.ink(10), 1.5f);
      draw_left_right_line(paper, page, x, width, y + 17.5f, body_bold(t, "Floor", false),
                           body_bold(t, summary.floor_total_text, true));
      return y + 32;
    case BlockKind::LabelledValue:
      draw_left_right_line(paper, page, x, width, y + 12,
                           style_run(t.paper_small, b.label, t.ink(2), false),
                           style_run(t.paper_small, b.value, t.ink(1), true));
      return y + 24;
    case BlockKind::Gap:
      return y + 18;
    case BlockKind::Paragraph:
      return draw_paragraph(paper, page, b, x, width, y);
    case BlockKind::Table:
      return draw_table(paper, page, b, x, width, y);
    case BlockKind::CheckItem:
      // Drawn by itself, a check item both opens and closes its box. draw_note_box gives a height,
      // not a y, hence the sum.
      return y + draw_note_box(paper, page, b.label, b.lines, x, width, y, true, true);
  }
  return y;
}

float draw_block_column(PaperContext& paper, PdfDocument& page, const OrderSummaryView& summary,
                        const std::vector<PageBlock>& blocks, float x, float width, float y) {
  const auto is_check = [&](std::size_t i) { return blocks[i].kind == BlockKind::CheckItem; };
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (!is_check(i)) {
      y = draw_page_block(paper, page, summary, blocks[i], x, width, y);
      continue;
    }
    // In table, check, check, gap, item 1 opens the box and item 2 closes it. The tests for the
    // ends of the list come first, so that no index outside it is read.
    const bool first = i == 0 || !is_check(i - 1);
    const bool last = i + 1 == blocks.size() || !is_check(i + 1);
    y += draw_note_box(paper, page, blocks[i].label, blocks[i].lines, x, width, y, first, last);
  }
  return y;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
