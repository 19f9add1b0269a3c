/*
 * Draws a roll as a ruled tape with its cuts, and works out how a long roll is broken into strips
 * that stand side by side on a page. Lengths along the roll are in sixteenths of an inch, 192 to
 * the foot. The strip layout tries scales and strip counts, breaking the roll anew for each scale,
 * and an outer pass repeats it to find the narrowest drawing width with the same result. Hatching
 * and centred text, turned or upright, are helpers for the drawing itself.
 */
#include "report/pdf/pages/roll_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/arith.hpp"
#include "layout/drafts/queries.hpp"
#include "report/pdf/doc/page_shapes.hpp"
#include "report/pdf/doc/scale_floor.hpp"
#include "report/pdf/pages/one_run.hpp"
#include "report/roll_rows.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

using base::saturating_add;
using base::saturating_sub;

TextRun sized_run(const PaperStyle& style, std::uint64_t font, float size, std::string_view text,
                  job::Rgb colour) {
  return scaled_style_run(style, font, size, text, colour, true);
}

void draw_one(PaperContext& paper, PdfDocument& page, const TextRun& run, float x, float y) {
  draw_text_runs(paper.fonts, page, x, y, std::span(&run, 1));
}

// The first multiple of s strictly above v.
std::int64_t multiple_above(std::int64_t v, std::int64_t s) {
  // Floor division keeps this right below zero: for v = -5 and s = 4 the floor is -2, so the
  // result is -4. A v that is itself a multiple moves on to the next one, 8 to 12.
  return base::saturating_mul(saturating_add(base::div_floor(v, s), 1), s);
}

}  // namespace

RollToCut roll_to_cut_from_rows(const RollRows& rows) {
  RollToCut roll{rows.length, {}};
  for (const report::RollRow& row : rows.rows) {
    roll.cuts.push_back(RollToCutCut{row.number, row.position, row.cut_length, row.length_text});
  }
  return roll;
}

// Direction 1 gives the lines x + y = l, any other value the lines x - y = l, for each multiple l
// of s that crosses the inside of the box. Since l counts from the plan's origin and not the box's
// corner, hatching in neighbouring boxes lines up. An empty box or a step below 1 gives nothing,
// and the number of segments is capped.
std::vector<HatchSegment> hatch_segments(std::pair<std::int64_t, std::int64_t> xs,
                                         std::pair<std::int64_t, std::int64_t> ys, std::int64_t s,
                                         std::uint8_t direction) {
  std::vector<HatchSegment> out;
  const auto [x0, x1] = xs;
  const auto [y0, y1] = ys;
  if (!(x0 < x1 && y0 < y1 && s > 0)) return out;
  if (direction == 1) {
    const std::int64_t end = saturating_add(x1, y1);
    // For a box of 0 to 10 both ways and s = 8, l is 8 and 16, giving (0, 8) to (8, 0) and (6, 10)
    // to (10, 6). Lines through only the two extreme corners are left out.
    for (std::int64_t l = multiple_above(saturating_add(x0, y0), s);
         l < end && static_cast<std::int64_t>(out.size()) < shape_repeat_cap;
         l = saturating_add(l, s)) {
      const std::int64_t a = std::max(saturating_sub(l, y1), x0);
      const std::int64_t b = std::min(x1, saturating_sub(l, y0));
      if (a <= b) out.push_back({a, saturating_sub(l, a), b, saturating_sub(l, b)});
      if (l == std::numeric_limits<std::int64_t>::max()) break;
    }
  } else {
    // In the same box the first l above -10 is -8, which gives the segment (0, 8) to (2, 10).
    const std::int64_t end = saturating_sub(x1, y0);
    for (std::int64_t l = multiple_above(saturating_sub(x0, y1), s);
         l < end && static_cast<std::int64_t>(out.size()) < shape_repeat_cap;
         l = saturating_add(l, s)) {
      const std::int64_t a = std::max(saturating_add(l, y0), x0);
      const std::int64_t b = std::min(x1, saturating_add(l, y1));
      if (a <= b) out.push_back({a, saturating_sub(a, l), b, saturating_sub(b, l)});
      if (l == std::numeric_limits<std::int64_t>::max()) break;
    }
  }
  return out;
}

void draw_hatch_lines(const PlanTransform& t, PdfDocument& page,
                      std::pair<std::int64_t, std::int64_t> xs,
                      std::pair<std::int64_t, std::int64_t> ys, std::int64_t step,
                      std::uint8_t direction) {
  const StrokeStyle line{0, 0, 0, 0.6f, job::Rgb{0, 0, 0}};
  for (const HatchSegment& h : hatch_segments(xs, ys, step, direction)) {
    draw_polyline(page, {map_plan_point(t, {h.x0, h.y0}), map_plan_point(t, {h.x1, h.y1})}, line);
  }
}

void draw_hatched_box(const PlanTransform& t, std::pair<units::Length, units::Length> visible,
                      PdfDocument& page, std::pair<std::int64_t, std::int64_t> across,
                      std::pair<std::int64_t, std::int64_t> along) {
  const std::int64_t low = std::max(along.first, visible.first);
  const std::int64_t high = std::min(along.second, visible.second);
  if (!(low < high) || !(across.first < across.second)) return;
  // Noted only once something is sure to be drawn, so a box clipped away entirely adds no legend
  // key.
  add_drawn_key({static_cast<std::uint8_t>(LegendKind::Gap), 0});
  const PagePoint a = map_plan_point(t, {across.first, low});
  const PagePoint b = map_plan_point(t, {across.second, high});
  // The white fill covers whatever was drawn under the box, so it has to come before the hatching.
  fill_polygon(page, {a, {b.x, a.y}, b, {a.x, b.y}}, 0xFFFFFF);
  // The step is measured along an axis; square to the diagonals the gap is the step over the root
  // of 2, about 4 page units. At scale 0.5 the raw value is 11.3 and the step 11. A scale so large
  // that the step rounds to 0, or one that is not a number, leaves the box white without lines.
  const float raw = 5.656854f / std::max(t.scale, smallest_normal);
  const std::int64_t step = std::isnan(raw) ? 0 : base::saturating_i64(std::round(raw));
  draw_hatch_lines(t, page, across, {low, high}, step, 1);
  draw_hatch_lines(t, page, across, {low, high}, step, 0);
}

void draw_roll_tape(PaperContext& paper, PdfDocument& page, const RollToCut& roll, float x, float y,
                    float w) {
  const PaperTheme& th = paper.theme;
  // At least 1, because every position on the tape is divided by it. A roll of 1920 on a tape 500
  // wide has 50 page units to the foot.
  const float v = std::max(static_cast<float>(roll.length), 1.0f);
  const float base = y + 16;
  const float per_foot = 192 * w / v;
  const std::string total = roll_ruler_label(roll.length / 192);
  const std::int64_t e = base::saturating_i64(
      std::ceil(measure_one(paper.fonts, sized_run(th.paper_label, 1, 9, total, th.ink(2))).width));
  // Ten times the width of a foot, so that rounding to a whole number still keeps one decimal.
  const std::int64_t g = base::saturating_i64(std::round(10 * per_foot));
  const std::int64_t label_step = ruler_step(g, e);
  for (const FootMark& mark : foot_marks(0, std::max<units::Length>(roll.length, 0) / 192)) {
    const float fx = static_cast<float>(mark.foot) * 192 / v * w + x;
    // Foot ticks of the lowest weight vanish, with any label they had, once a foot is narrower
    // than 2.5 units.
    if (mark.weight == 0 && per_foot < 2.5f) continue;
    const float tick = mark.weight == 0 ? 3 : mark.weight == 1 ? 6 : 9;
    const job::Rgb ink = mark.weight == 0 ? th.ink(3) : th.ink(2);
    draw_polyline(page, {{fx, base - tick}, {fx, base}}, StrokeStyle{0, 0, 0, 0.75f, ink});
    if (mark.foot % label_step == 0) {
      const std::string label = roll_ruler_label(mark.foot);
      const TextRun run = sized_run(th.paper_label, 1, 9, label, th.ink(2));
      const LineMetrics m = measure_one(paper.fonts, run);
      // A label that would run past the right end of the tape is dropped, while its tick stays.
      if (fx + 2 + m.width <= x + w) draw_one(paper, page, run, fx + 2, base - 6.5f - m.height);
    }
  }
  draw_polyline(page, {{x, base}, {x + w, base}}, StrokeStyle{0, 0, 0, 0.75f, th.ink(2)});
  const float top = base + 2;
  const StrokeStyle outline{0, 0, 0, 1, th.ink(1)};
  for (const RollToCutCut& cut : roll.cuts) {
    const float start = static_cast<float>(cut.start);
    const float end = static_cast<float>(saturating_add(cut.start, cut.length));
    // Pulling each side in by 0.75 leaves 1.5 between neighbouring cuts. A cut from 480 to 960 on
    // a 1920 roll drawn 500 wide starts at 125.75 and is 123.5 wide. The floor of 0.5 keeps very
    // short cuts visible.
    const float left = w * (start / v) + x + 0.75f;
    const float bw = std::max(w * end / v - w * start / v - 1.5f, 0.5f);
    const std::vector<PagePoint> box = {
        {left, top}, {left + bw, top}, {left + bw, top + 30}, {left, top + 30}};
    fill_polygon(page, box, 0xFFFFFF);
    draw_polyline(page, {box[0], box[1], box[2], box[3], box[0]}, outline);
    const std::string number = std::to_string(cut.number);
    const TextRun number_run = sized_run(th.paper_label, 2, 9.5f, number, th.ink(1));
    const LineMetrics nm = measure_one(paper.fonts, number_run);
    // A box too narrow for its number gets no size text either.
    if (!(bw >= nm.width + 4)) continue;
    draw_one(paper, page, number_run, left + 2.5f, top + 1.5f);
    const TextRun size_run = sized_run(th.paper_body, 2, 13, cut.size_text, th.ink(1));
    const LineMetrics sm = measure_one(paper.fonts, size_run);
    if (!(bw >= sm.width + 6)) continue;
    // The size goes in the middle if it clears the number, otherwise against the right edge,
    // otherwise nowhere. In a box 60 wide with a number 10 wide and a size 40 wide, clear is 16.5
    // from the left, centred is 10 and flush is 17, so the text is set flush right.
    const float clear = left + 2.5f + nm.width + 4;
    const float centred = left + (bw - sm.width) / 2;
    const float flush = left + bw - 3 - sm.width;
    const float sy = top + (30 - sm.height) / 2;
    if (!(centred < clear)) {
      draw_one(paper, page, size_run, centred, sy);
    } else if (!(flush < clear)) {
      draw_one(paper, page, size_run, flush, sy);
    }
  }
}

void draw_centred_lines(PdfFonts& fonts, PdfDocument& page, float x, float y,
                        std::span<const TextRun> lines,
                        std::span<const std::pair<float, float>> sizes, bool turned) {
  // The turn goes to both the page and the recorded items, and both are undone after the text;
  // leaving out either one would put the two out of step.
  if (turned) {
    page.push_turn(-90, x, y);
    push_page_item(item::Turn{x, y});
  }
  const std::size_t n = std::min(lines.size(), sizes.size());
  float total = 0;
  // All the heights are summed first so that the block is centred on y; each line is then centred
  // on x by its own width.
  for (const auto& s : sizes) total += s.second;
  float top = y - total / 2;
  for (std::size_t i = 0; i < n; ++i) {
    draw_text_runs(fonts, page, x - sizes[i].first / 2, top, lines.subspan(i, 1));
    top += sizes[i].second;
  }
  if (!turned) return;
  page.pop();
  push_page_item(item::Unturn{});
  const std::int64_t cx = base::saturating_i64(std::round(x));
  const std::int64_t cy = base::saturating_i64(std::round(y));
  // The text boxes were recorded as if unturned, so the newest ones, one for each line, are turned
  // about the rounded centre here. Around (100, 50), a box from 90 to 110 across and 45 to 55 down
  // becomes 95 to 105 across and 40 to 60 down. This counts on each line having added exactly one
  // box.
  fonts.text_boxes.borrow([&](std::vector<TextBox>& boxes) {
    const std::size_t from = boxes.size() > lines.size() ? boxes.size() - lines.size() : 0;
    for (std::size_t i = from; i < boxes.size(); ++i) {
      const TextBox b = boxes[i];
      boxes[i] = TextBox{saturating_add(saturating_sub(cx, cy), b.top),
                         saturating_sub(saturating_add(cx, cy), b.right),
                         saturating_add(saturating_sub(cx, cy), b.bottom),
                         saturating_sub(saturating_add(cx, cy), b.left)};
    }
  });
}

// Each row runs to the furthest cut start within reach, so that a cut is broken only when it can't
// fit in a row. With length 2000, reach 800 and cuts at 0, 600 and 1300, the rows are 0 to 600,
// 600 to 1300 and 1300 to 2000. A length of 0 gives no rows.
std::vector<std::pair<units::Length, units::Length>> split_roll_rows(
    units::Length length, std::span<const SummaryCut> cuts, units::Length longest) {
  std::vector<std::pair<units::Length, units::Length>> rows;
  // At least one foot, so each pass moves forward even when the page leaves hardly any room.
  const units::Length reach_step = std::max<units::Length>(longest, 192);
  for (units::Length d = 0; d < length;) {
    const units::Length r = saturating_add(d, reach_step);
    if (r >= length) {
      rows.push_back({d, length});
      break;
    }
    std::optional<units::Length> end;
    for (const SummaryCut& c : cuts) {
      if (d < c.position && c.position <= r) end = std::max(end.value_or(c.position), c.position);
    }
    if (!end) {
      // No cut starts within reach, so the row ends inside a cut, at a whole foot where possible:
      // a reach up to 900 is brought back to 768.
      const units::Length f = r / 192 * 192;
      end = f > d ? f : r;
    }
    rows.push_back({d, *end});
    d = *end;
  }
  return rows;
}

float widest_cut_length_label(std::span<const SummaryCut> cuts, const PaperContext& paper,
                              float start) {
  float widest = start;
  for (const SummaryCut& c : cuts) {
    const std::string text = layout::layout_inches_text(c.cut_length);
    const float w =
        measure_one(paper.fonts, sized_run(paper.theme.mark, 2, 21, text, paper.theme.ink(1)))
            .width;
    // A width that is not a number is passed over, so one bad measurement can't spoil the column;
    // start is the least width returned.
    if (!std::isnan(w)) widest = std::max(widest, w);
  }
  return widest;
}

namespace {

// One scale's numbers for the roll.
struct ScaleFacts {
  // Page units for a sixteenth of an inch of roll.
  float per_sixteenth = 0;
  float strip = 0;
  // The longest piece of roll that fits down the page at this scale, in sixteenths.
  units::Length row_length = 0;
  float label_extent = 0;
};

struct RollFit {
  const PageContext& context;
  units::Length roll_width;
  units::Length length;
  std::span<const SummaryCut> cuts;
  float width;   // across the page
  float height;  // down the page
  float longest_label;
  float continues_width;

  ScaleFacts at(std::int64_t k) const {
    ScaleFacts f;
    // A larger k is a smaller drawing. At k = 24 a sixteenth takes 0.25 units, so a height of 622,
    // less the 22 held back, takes 2400 sixteenths, or 12.5 feet.
    f.per_sixteenth = 96.0f / (16.0f * static_cast<float>(k));
    f.strip = static_cast<float>(std::max<units::Length>(roll_width, 1)) * f.per_sixteenth;
    const float reach = (height - 22) / f.per_sixteenth;
    f.row_length = std::isnan(reach) ? 0 : base::saturating_i64(std::floor(reach));
    f.label_extent = longest_label;
    for (const SummaryCut& c : cuts) {
      // A cut longer than a row has to be broken, so the label column must also have room for
      // "continues".
      if (c.cut_length > f.row_length) {
        f.label_extent = std::max(f.label_extent, continues_width);
        break;
      }
    }
    return f;
  }
  bool fits(std::int64_t k, std::size_t parts) const {
    const ScaleFacts f = at(k);
    const float w = static_cast<float>(parts);
    // Each part takes its label column, 14 of space and the strip, with 24 between parts. Labels
    // of 40 and strips of 100 in three parts need 154 * 3 + 48 = 510.
    return (f.label_extent + 14 + f.strip) * w + (w - 1) * 24 <= width;
  }
  std::vector<std::pair<units::Length, units::Length>> rows(units::Length row_length) const {
    return split_roll_rows(length, cuts, std::max<units::Length>(row_length, 192));
  }
};

std::vector<RollRow> numbered(const std::vector<std::pair<units::Length, units::Length>>& rows) {
  std::vector<RollRow> out;
  for (std::size_t i = 0; i < rows.size(); ++i) out.push_back({i, rows[i].first, rows[i].second});
  return out;
}

}  // namespace

// Looks for the smallest k from 24 to 96 that gets the whole roll on one page in one to four
// strips. If none does, it settles for k = 96 and spreads the rows over several pages.
RollRowsLayout lay_out_roll_rows(const PageContext& context, const RollPageFrame& frame,
                                 units::Length roll_width, units::Length length,
                                 std::span<const SummaryCut> cuts, float narrowing) {
  RollRowsLayout out;
  out.frame = lay_out_page_blocks(context, frame.landscape, frame.notes, frame.cells, frame.legend,
                                  frame.caption, frame.scale_shown);
  // The top moves down by 16 and the height shrinks by as much, so the bottom edge stays put. Of
  // the 16 taken from the width, narrowing gives a part back: 0 keeps the full cut, 16 cancels it.
  out.frame.drawing_y += 16;
  out.frame.drawing_height -= 16;
  out.frame.drawing_width = out.frame.drawing_width - 16 + narrowing;
  out.narrowing = narrowing;
  const PaperTheme& th = context.paper.theme;
  const TextRun continues = style_run(th.paper_small, "continues", th.ink(2), false);
  const RollFit fit{context,
                    roll_width,
                    length,
                    cuts,
                    out.frame.drawing_width,
                    out.frame.drawing_height,
                    widest_cut_length_label(cuts, context.paper, 0),
                    measure_one(context.paper.fonts, continues).width};
  std::optional<std::int64_t> best;
  std::vector<std::pair<units::Length, units::Length>> best_rows;
  if (fit.height > 22) {
    for (std::size_t w = 1; w <= 4; ++w) {
      if (!fit.fits(96, w) || fit.rows(fit.at(96).row_length).size() > w) continue;
      const bool at_24 = fit.fits(24, w) && fit.rows(fit.at(24).row_length).size() <= w;
      std::int64_t hi = at_24 ? 24 : 96;
      std::int64_t lo = 24;
      // hi is a k that works and lo one that doesn't, so hi ends as the smallest that works; if 24
      // works, both are 24 and the loop is skipped. With 40 as the answer the tries are 60, 42,
      // 33, 37, 39 and 40. This relies on every k above a working one working too.
      while (hi - lo >= 2) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (!fit.fits(mid, w) || fit.rows(fit.at(mid).row_length).size() > w) {
          lo = mid;
        } else {
          hi = mid;
        }
      }
      // Strictly smaller, so on a tie the layout with fewer strips stays.
      if (!best || hi < *best) {
        best = hi;
        best_rows = fit.rows(fit.at(hi).row_length);
      }
    }
  }
  if (best) {
    out.k = *best;
    out.pages.push_back(numbered(best_rows));
  } else {
    out.k = 96;
    // One strip a page is the fallback even when a single strip is too wide for the page.
    std::size_t per_page = 1;
    for (const std::size_t c : {4u, 3u, 2u}) {
      if (fit.fits(96, c)) {
        per_page = c;
        break;
      }
    }
    // Rows are numbered before they are shared out, so the numbers run on across pages: seven rows
    // at three a page make pages of 3, 3 and 1.
    const std::vector<RollRow> all = numbered(fit.rows(fit.at(96).row_length));
    for (std::size_t i = 0; i < all.size(); i += per_page) {
      out.pages.emplace_back(
          all.begin() + static_cast<std::ptrdiff_t>(i),
          all.begin() + static_cast<std::ptrdiff_t>(std::min(i + per_page, all.size())));
    }
  }
  out.label_band = fit.at(out.k).label_extent + 14;
  return out;
}

// The run at 16, the full width, sets the result to match. Narrowings from 0 up are then tried,
// and the first with the same scale, rows and label band is returned, so the drawing gives up as
// much width as it can without changing. That takes at most 17 layouts, counted in runs when it is
// given.
RollRowsLayout tightest_roll_rows(const PageContext& context, const RollPageFrame& frame,
                                  units::Length roll_width, units::Length length,
                                  std::span<const SummaryCut> cuts, std::uint32_t* runs) {
  const auto run = [&](float narrowing) {
    if (runs) ++*runs;
    return lay_out_roll_rows(context, frame, roll_width, length, cuts, narrowing);
  };
  RollRowsLayout reference = run(16);
  for (int n = 0; n < 16; ++n) {
    RollRowsLayout candidate = run(static_cast<float>(n));
    if (candidate.k == reference.k && candidate.pages == reference.pages &&
        candidate.label_band == reference.label_band) {
      return candidate;
    }
  }
  return reference;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
