/*
 * Measures and places the parts of a page before anything is drawn, and draws the scale block and
 * the compass. Notes are wrapped and cells measured first; frame_block_top then works up from the
 * page's bottom to find where the block starts, and the room between y 134 and that line, less a
 * gap of 12, goes to the drawing. The room plan variant also gives part of that room to a totals
 * table. Scales pass through one integer, page units per foot, from which the bar follows. No
 * state is kept here, so measured and drawn sizes agree only while both use the same gaps, styles
 * and tabular flags.
 */
#include "report/pdf/doc/page_layout.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/arith.hpp"
#include "report/pdf/doc/page_shapes.hpp"

namespace plyfold::report::pdf {
inline namespace doc {
namespace {

// Kept in descending order, because scale_bar takes the first length that fits. 1 is absent since
// it is the fallback there, and a length added here also needs a case in that function's switch or
// it gets a single division.
constexpr std::int64_t bar_feet[] = {40, 20, 16, 10, 8, 5, 4, 2};

// The tabular flag must be the one the text is later drawn with, or the reserved width may not
// match: on for scale captions and table figures, off for legend labels.
float width_of(const PaperContext& paper, const PaperStyle& style, std::string_view text,
               bool tabular) {
  return measure_style_text(paper.fonts, style, text, tabular).width;
}

float small_width(const PaperContext& paper, std::string_view text, bool tabular) {
  return width_of(paper, paper.theme.paper_small, text, tabular);
}

// A text drawn in a style with its top-left corner at (x, y).
void draw_style_text(PaperContext& paper, PdfDocument& page, const PaperStyle& style,
                     std::string_view text, job::Rgb colour, bool tabular, float x, float y) {
  const TextRun run = style_run(style, text, colour, tabular);
  draw_text_runs(paper.fonts, page, x, y, std::span(&run, 1));
}

std::vector<std::string> wrapped_notes(const PaperContext& paper,
                                       const std::vector<std::string>& notes, float width) {
  return wrap_each_footer_text(paper, notes, width);
}

}  // namespace

float frame_line_height(const PaperContext& paper) {
  const float ag = measure_style_text(paper.fonts, paper.theme.paper_small, "Ag", false).height;
  return std::max(16.0f, std::ceil(ag));
}

std::int64_t scale_units_per_foot(const Scale& scale) {
  if (const auto* f = std::get_if<PerFoot>(&scale)) {
    const std::int64_t denominator = std::max<std::int64_t>(f->denominator, 1);
    // Multiplying before dividing keeps the fraction: 1/4 gives 192 / 8 = 24 units, 3/16 gives 576
    // / 32 = 18. The division drops its remainder, so 1/5 gives 19.
    return base::saturating_mul(f->numerator, 192) / base::saturating_mul(denominator, 2);
  }
  if (const auto* i = std::get_if<PerInch>(&scale)) {
    // 18432 / 16 is 1152, or 96 units times 12, so 96 inches give 12 units a foot. The result is
    // truncated and reaches 0 above 1152 inches.
    return 18432 / (16 * std::max<std::int64_t>(i->inches, 1));
  }
  return 0;
}

// The fraction is printed as stored, neither reduced nor clamped: 2/8 reads "2/8" although it
// measures the same 24 units a foot as 1/4.
std::string scale_text(const Scale& scale) {
  if (const auto* f = std::get_if<PerFoot>(&scale)) {
    return "Scale " + std::to_string(f->numerator) + "/" + std::to_string(f->denominator) +
           "\" = 1'0\"";
  }
  if (const auto* i = std::get_if<PerInch>(&scale)) {
    // Whole feet, then the inches left over: 100 inches print as 8'4".
    return "Scale 1\" = " + std::to_string(i->inches / 12) + "'" + std::to_string(i->inches % 12) +
           "\"";
  }
  return "Not to scale";
}

ScaleBar scale_bar(const Scale& scale) {
  const std::int64_t u = scale_units_per_foot(scale);
  std::int64_t feet = 1;
  for (const std::int64_t n : bar_feet) {
    // Takes the longest bar within 192 units, two inches on paper. At 24 units a foot, 10 feet
    // need 240 and 8 feet need exactly 192, so 8 is chosen. Above 96 units a foot not even 2 feet
    // fit and the bar stays at 1 foot, whatever its length. With 0 units the first entry matches
    // and the length is 0, which is why the callers here handle NotToScale before asking for a
    // bar.
    if (base::saturating_mul(n, u) <= 192) {
      feet = n;
      break;
    }
  }
  std::int64_t divisions = 1;
  // The divisions are chosen so that each covers whole feet: 40 splits into four tens, 10 into
  // five twos, 8 into four twos.
  switch (feet) {
    case 40:
    case 20:
    case 16:
    case 8:
    case 4:
      divisions = 4;
      break;
    case 10:
    case 5:
      divisions = 5;
      break;
    case 2:
      divisions = 2;
      break;
    default:
      divisions = 1;
  }
  return ScaleBar{feet, divisions, static_cast<float>(base::saturating_mul(feet, u))};
}

// Flows the entries left to right into rows and finds the row that takes the caption. Both the
// height reserved in frame_block_top and the box drawn later come from this result, so a change
// here moves both.
LegendRows legend_rows(const PaperContext& paper, const std::vector<LegendEntry>& entries,
                       bool caption_trails, float caption_width, float available_width) {
  LegendRows out;
  if (entries.empty()) return out;
  // 10 units of padding at each side of the box.
  const float usable = available_width - 20;
  std::uint64_t row = 0;
  float x = 0;
  for (const LegendEntry& e : entries) {
    // The label starts 31 units after its swatch's left edge, the same offset draw_legend_box
    // uses.
    const float width = small_width(paper, e.label, false) + 31;
    // The test on x lets an entry wider than the whole row stand alone at its start instead of
    // leaving an empty row before it. With 724 usable units and entries 300 wide, two sit at 0 and
    // 318; a third would end at 936 and wraps.
    if (x > 0 && x + width > usable) {
      ++row;
      x = 0;
    }
    out.placements.push_back({row, x});
    x = x + width + 18;
  }
  out.trailing_row = row;
  // x already includes the gap of 18 after the last entry, so the caption keeps that distance.
  // When it does not fit it takes a row of its own, and the box grows by one.
  if (x > 0 && caption_trails && x + caption_width > usable) out.trailing_row = row + 1;
  return out;
}

// Subtracts everything below the block from the page height. A portrait page with no legend, a
// scale shown and a block of 37 gives 1056 - 36 - 18 - 18 - 37 - 6 - 8 = 933.
float frame_block_top(const PaperContext& paper, float page_height, float content_width,
                      float block, const std::vector<LegendEntry>& legend,
                      const std::optional<std::string>& caption, bool scale_shown) {
  std::optional<float> caption_width;
  if (!legend.empty() && scale_shown) {
    // The widest scale block any page may end up with.
    caption_width = small_width(paper, "Scale 1\" = 10'10\"", true) + 16 +
                    small_width(paper, "0", false) + 4 + 192 + 4 + small_width(paper, "40'", false);
  } else if (caption) {
    caption_width = small_width(paper, *caption, true);
  }
  float legend_part = 0;
  if (!legend.empty()) {
    const LegendRows rows = legend_rows(paper, legend, caption_width.has_value(),
                                        caption_width.value_or(0), content_width);
    // The box is 18 a row plus 4, as draw_legend_box computes it; the second 4 is extra room
    // outside it.
    legend_part = static_cast<float>(rows.trailing_row + 1) * 18 + 4 + 4;
  }
  // With a legend the scale sits in the legend box; without one it needs a strip of its own.
  const float bottom_scale = legend.empty() && scale_shown ? 18.0f : 0.0f;
  const float below = block + legend_part;
  return page_height - 36 - 18 - bottom_scale - below - (below > 0 ? 6.0f : 0.0f) - 8;
}

PageLayout lay_out_page_blocks(const PageContext& context, bool landscape,
                               const std::vector<std::string>& notes,
                               const std::vector<std::string>& cells,
                               const std::vector<LegendEntry>& legend,
                               const std::optional<std::string>& caption, bool scale_shown) {
  const PaperContext& paper = context.paper;
  PageLayout layout;
  layout.page_width = landscape ? 1056 : 816;
  layout.page_height = landscape ? 816 : 1056;
  const float cw = layout.page_width - 72;
  const float lh = frame_line_height(paper);
  layout.notes = wrapped_notes(paper, notes, cw);
  layout.cells = cells;
  layout.legend = legend;
  float widest = 0;
  for (const std::string& cell : cells) {
    const PaperStyle& small = paper.theme.paper_small;
    const TextRun run{1, small.size, small.spacing, cell, paper.theme.ink(1), 0};
    const float w = measure_text_runs(paper.fonts, std::span(&run, 1)).width;
    if (w > widest) widest = w;
  }
  layout.column_width = widest + 16;
  // The last column needs no gap after it, so 16 is added to the content width. With a widest cell
  // of 100, 760 / 116 gives 6 columns, which take 680 of the 744 units.
  const float fit = std::floor((cw + 16) / layout.column_width);
  // Bounded before the cast, since converting a float beyond the integer's range is undefined; a
  // NaN fails the comparison and counts as 0.
  const std::uint64_t across =
      fit > 0 ? static_cast<std::uint64_t>(std::min(fit, 1e18f)) : std::uint64_t{0};
  // No more columns than cells, and at least one even without cells, because the row count below
  // divides by it.
  layout.columns =
      across == 0 ? 1 : std::min<std::uint64_t>(across, std::max<std::size_t>(cells.size(), 1));
  // Rounds up: 7 cells in 3 columns take 3 rows, and no cells take none.
  const std::uint64_t rows = (cells.size() + layout.columns - 1) / layout.columns;
  const float cells_height = rows > 0 ? static_cast<float>(rows) * lh + 5 : 0.0f;
  const float block = cells_height + static_cast<float>(layout.notes.size()) * lh;
  layout.block_top =
      frame_block_top(paper, layout.page_height, cw, block, legend, caption, scale_shown);
  layout.drawing_width = cw;
  layout.drawing_height = layout.block_top - 12 - 134;
  return layout;
}

// Like lay_out_page_blocks, but without cells or caption and with room for a scale in every case.
// Without totals, table_beside has no effect and the table's size stays 0.
RoomPlanLayout lay_out_room_plan_blocks(const PageContext& context, bool landscape,
                                        bool table_beside, const std::vector<std::string>& notes,
                                        const std::optional<RoomTotals>& totals,
                                        const std::vector<LegendEntry>& legend) {
  const PaperContext& paper = context.paper;
  RoomPlanLayout layout;
  layout.page_width = landscape ? 1056 : 816;
  layout.page_height = landscape ? 816 : 1056;
  const float cw = layout.page_width - 72;
  layout.notes = wrap_each_text(paper, notes, cw);
  layout.legend = legend;
  const float block = static_cast<float>(layout.notes.size()) * frame_line_height(paper);
  layout.block_top =
      frame_block_top(paper, layout.page_height, cw, block, legend, std::nullopt, true);
  if (!totals) {
    layout.drawing_width = cw;
    layout.drawing_height = layout.block_top - 146;
    layout.table_y = layout.block_top;
    return layout;
  }
  static constexpr std::array<std::string_view, 4> heads = {"Room", "SF", "Perimeter",
                                                            "Less doors"};
  const PaperTheme& t = paper.theme;
  for (std::size_t c = 0; c < 4; ++c) {
    const TextRun head = style_run(t.paper_label, heads[c], t.ink(2), false);
    float w = measure_text_runs(paper.fonts, std::span(&head, 1)).width;
    // Each column is as wide as the widest of its heading, its total and its row texts, each
    // measured in its own style.
    w = std::fmax(w, width_of(paper, t.mark, totals->totals[c], true));
    for (const auto& row : totals->rows) w = std::fmax(w, small_width(paper, row[c], true));
    layout.column_widths[c] = w;
  }
  layout.table_width = layout.column_widths[0] + layout.column_widths[1] + layout.column_widths[2] +
                       layout.column_widths[3] + 48;
  // The 2 stands for the heading and totals lines on top of the rows: 5 rows give 7 * 18 + 4 =
  // 130.
  layout.table_height = static_cast<float>(totals->rows.size() + 2) * 18 + 4;
  if (table_beside) {
    layout.table_x = layout.page_width - 36 - layout.table_width;
    layout.table_y = 134;
    // The table's right edge is on the page margin; 48 is the left margin of 36 plus a gap of 12
    // between drawing and table.
    layout.drawing_width = layout.table_x - 48;
    layout.drawing_height = layout.block_top - 146;
  } else {
    layout.table_x = 36;
    // The table ends 12 above the block, and the drawing in turn ends 12 above the table (146 is
    // 134 + 12).
    layout.table_y = layout.block_top - 12 - layout.table_height;
    layout.drawing_width = cw;
    layout.drawing_height = layout.table_y - 146;
  }
  return layout;
}

// Results keep the order of the arrangements, so an index means the same in both arrays. Each is
// laid out afresh because the page width changes how notes and legend wrap.
std::array<RoomPlanLayout, 3> room_plan_layout_candidates(
    const PageContext& context, const std::array<RoomPlanArrangement, 3>& arrangements,
    const std::vector<std::string>& notes, const std::optional<RoomTotals>& totals,
    const std::vector<LegendEntry>& legend, float extra_height) {
  std::array<RoomPlanLayout, 3> out;
  for (std::size_t i = 0; i < 3; ++i) {
    out[i] = lay_out_room_plan_blocks(context, arrangements[i].landscape,
                                      arrangements[i].table_beside, notes, totals, legend);
    // Only the drawing shrinks; the table and the block stay where they were placed.
    if (extra_height > 0) out[i].drawing_height -= extra_height;
  }
  return out;
}

float scale_block_width(const PaperContext& paper, std::string_view caption) {
  return small_width(paper, caption, true);
}

// Must add up the same pieces and gaps as draw_scale_block, since draw_legend_box right-aligns the
// block by this width.
float scale_block_width(const PaperContext& paper, const Scale& scale) {
  const float caption = small_width(paper, scale_text(scale), true);
  if (std::holds_alternative<NotToScale>(scale)) return caption;
  const ScaleBar bar = scale_bar(scale);
  return caption + 16 + small_width(paper, "0", false) + 4 + bar.length + 4 +
         small_width(paper, std::to_string(bar.feet) + "'", false);
}

void draw_scale_block(PaperContext& paper, PdfDocument& page, float x, float middle_y,
                      const Scale& scale) {
  const PaperTheme& t = paper.theme;
  const std::string caption = scale_text(scale);
  const LineMetrics c = measure_style_text(paper.fonts, t.paper_small, caption, true);
  // Each text is centred on middle_y by its own height, so the caption, the figures and the bar
  // share one middle line.
  draw_style_text(paper, page, t.paper_small, caption, t.ink(1), true, x, middle_y - c.height / 2);
  if (std::holds_alternative<NotToScale>(scale)) return;
  const ScaleBar bar = scale_bar(scale);
  const float x0 = x + c.width + 16;
  const LineMetrics zero = measure_style_text(paper.fonts, t.paper_small, "0", false);
  draw_style_text(paper, page, t.paper_small, "0", t.ink(1), false, x0, middle_y - zero.height / 2);
  const float xb = x0 + zero.width + 4;
  const float part = bar.length / static_cast<float>(bar.divisions);
  for (std::int64_t i = 0; i < bar.divisions; ++i) {
    // Dark and light parts alternate, starting dark at zero. The low bit set in the packed fill
    // below keeps it nonzero even for black, unlike the 0 that stands for no fill.
    const job::Rgb fill = i % 2 == 0 ? t.ink(1) : t.ink(5);
    draw_rounded_rect(page, {xb + static_cast<float>(i) * part, middle_y - 3, part, 6},
                      pack_rgb(fill) << 8 | 1, pack_rgb(t.ink(1)), 0, 0.75f);
  }
  const std::string feet = std::to_string(bar.feet) + "'";
  const LineMetrics f = measure_style_text(paper.fonts, t.paper_small, feet, false);
  draw_style_text(paper, page, t.paper_small, feet, t.ink(1), false, xb + bar.length + 4,
                  middle_y - f.height / 2);
}

void draw_compass(PaperContext& paper, PdfDocument& page, const PageRect& box, std::int16_t north) {
  const PaperTheme& t = paper.theme;
  // Degrees to radians.
  const float a = static_cast<float>(north) * 0.0174533f;
  const float cx = box.x + box.width - 32;
  const float cy = box.y + 34;
  std::vector<PagePoint> face;
  // The face is a 32-sided polygon of radius 16, one corner every 11.25 degrees.
  for (int k = 0; k < 32; ++k) {
    const float turn = static_cast<float>(k) * 11.25f * 0.0174533f;
    face.push_back({cx + 16 * std::cos(turn), cy + 16 * std::sin(turn)});
  }
  const StrokeStyle outline{0, 0, 0, 0.75f, t.ink(1)};
  fill_polygon(page, face, pack_rgb(t.ink(5)));
  draw_closed_polyline(page, face, outline);
  const float s = std::sin(a);
  const float c = std::cos(a);
  // With y growing downward, (sin a, -cos a) points to north and (cos a, sin a) runs across it. At
  // 0 degrees the tip is straight above the centre, at 90 straight to its right. This half is
  // filled and the opposite one below only outlined, which tells north from south.
  fill_polygon(page,
               {{cx + 12.8f * s, cy - 12.8f * c},
                {cx + 3.52f * c, cy + 3.52f * s},
                {cx - 3.52f * c, cy - 3.52f * s}},
               pack_rgb(t.ink(1)));
  draw_closed_polyline(page,
                       {{cx - 12.8f * s, cy + 12.8f * c},
                        {cx - 3.52f * c, cy - 3.52f * s},
                        {cx + 3.52f * c, cy + 3.52f * s}},
                       outline);
  constexpr float half_pi = 1.5707964f;
  const struct {
    std::string_view letter;
    float angle;
    bool north;
  } letters[] = {{"N", a, true},
                 {"E", a + half_pi, false},
                 {"S", a + 2 * half_pi, false},
                 {"W", a - half_pi, false}};
  for (const auto& l : letters) {
    const PaperStyle& style = l.north ? t.paper_label : t.paper_small;
    const job::Rgb colour = l.north ? t.ink(1) : t.ink(2);
    const LineMetrics m = measure_style_text(paper.fonts, style, l.letter, false);
    // The letters circle the centre at radius 23, outside the face, and turn with north, but each
    // is drawn upright and centred on its point.
    const float px = cx + 23 * std::sin(l.angle);
    const float py = cy - 23 * std::cos(l.angle);
    draw_style_text(paper, page, style, l.letter, colour, false, px - m.width / 2,
                    py - m.height / 2);
  }
}

}  // namespace doc
}  // namespace plyfold::report::pdf
