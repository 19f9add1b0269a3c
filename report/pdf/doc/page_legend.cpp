/*
 * Picks the legend entries a page needs, draws the legend box with swatches, labels and a trailing
 * caption, and hatches outlines for product fills. shown_legend compares the legend with the keys
 * recorded in the page state, so it gives the right answer only after the page's drawing is done.
 * draw_legend_box places its result with legend_rows, the routine that also sizes the reserved
 * room. Hatching turns each pattern into families of parallel lines, clips them to the outline,
 * cuts out the holes and strokes what is left; the carpet swatches use the same path as any other
 * outline.
 */
#include "report/pdf/doc/page_legend.hpp"

#include <algorithm>
#include <cmath>

#include "report/pdf/doc/page_shapes.hpp"

namespace plyfold::report::pdf {
inline namespace doc {
namespace {

// The most lines one family of one outline draws.
constexpr std::int64_t hatch_line_cap = 100000;

// A set of parallel lines. (dx, dy) must have length 1, because positions along a line and the
// spacing between lines are both computed from it as page units.
struct Family {
  float dx;
  float dy;
  float spacing;
  float width;
  float on;  // 0: solid
  float off;
};

// Pattern 0 is dots, made of dashes 1 long and 1 wide at every 5 units; 1 and 2 are the two
// diagonals, and 3 crosses both at a wider spacing. Other values give no family, so nothing is
// hatched.
std::vector<Family> families_of(std::uint8_t hatch) {
  constexpr float r = 0.70710677f;
  switch (hatch) {
    case 0:
      return {{1, 0, 5, 1.0f, 1, 4}};
    case 1:
      return {{r, r, 6, 0.5f, 0, 0}};
    case 2:
      return {{r, -r, 6, 0.5f, 0, 0}};
    case 3:
      return {{r, r, 8, 0.5f, 0, 0}, {r, -r, 8, 0.5f, 0, 0}};
    default:
      return {};
  }
}

// A stretch of one hatch line, as distances along its direction.
struct Span {
  float start;
  float end;
};

// The stretch of the line (positions along it) inside the box; nothing when
// the line misses it or only touches it.
std::optional<Span> inside_box(const Family& f, float c, const BoxF& box) {
  float low = -std::numeric_limits<float>::infinity();
  float high = std::numeric_limits<float>::infinity();
  // Along the line x(s) = s dx - c dy, y(s) = s dy + c dx.
  auto limit = [&](float along, float fixed, float lo, float hi) {
    if (along == 0) {
      // The line runs parallel to this pair of edges, so it lies wholly between them or wholly
      // outside; on an edge counts as between. Setting both ends to 0 marks a miss that a later
      // call cannot undo, as low only rises and high only falls.
      if (!(fixed >= lo && fixed <= hi)) high = low = 0;
      return;
    }
    float a = (lo - fixed) / along;
    float b = (hi - fixed) / along;
    // A negative direction, as in the rising diagonal, meets the far edge first.
    if (a > b) std::swap(a, b);
    low = std::fmax(low, a);
    high = std::fmin(high, b);
  };
  limit(f.dx, -c * f.dy, box.left, box.right);
  limit(f.dy, c * f.dx, box.top, box.bottom);
  // Written as a negation so that a NaN also counts as a miss. For a horizontal line at c = 5 and
  // a box from 10 to 30 across and 0 to 10 down, the result is 10 to 30.
  if (!(high > low)) return std::nullopt;
  return Span{low, high};
}

void hatch_family(PdfDocument& page, const std::vector<PagePoint>& outline,
                  const std::vector<BoxF>& holes, const Family& f, job::Rgb colour) {
  // Spacing divides below, so zero, negative and NaN are turned away here.
  if (!(f.spacing > 0) || outline.size() < 3) return;
  std::vector<float> d;
  d.reserve(outline.size());
  float lo = std::numeric_limits<float>::infinity();
  float hi = -std::numeric_limits<float>::infinity();
  for (const PagePoint& p : outline) {
    // The signed distance of the corner from the family's line through the page origin. Lines sit
    // at multiples of the spacing from that origin, not from the outline, so the hatches of
    // neighbouring outlines join up.
    d.push_back(p.y * f.dx - p.x * f.dy);
    lo = std::fmin(lo, d.back());
    hi = std::fmax(hi, d.back());
  }
  if (!std::isfinite(lo) || !std::isfinite(hi)) return;
  const float k_first = std::ceil(lo / f.spacing);
  const float k_last = std::floor(hi / f.spacing);
  // Beyond the cap the family is left out altogether rather than cut short.
  if (!(k_last - k_first < static_cast<float>(hatch_line_cap))) return;
  const StrokeStyle style{static_cast<std::uint8_t>(f.on > 0), f.on, f.off, f.width, colour};
  for (float kf = k_first; kf <= k_last; kf += 1) {
    const float c = kf * f.spacing;
    std::vector<float> crossings;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const std::size_t j = (i + 1) % outline.size();
      // A corner exactly on the line counts as not above it. A line through a corner is thus
      // crossed once, a mere touch gives none or two, and the number of crossings stays even. It
      // also means the two distances differ, so the division below never has a zero divisor.
      if ((d[i] - c > 0) == (d[j] - c > 0)) continue;
      const float t = (d[i] - c) / (d[i] - d[j]);
      const float x = outline[i].x + (outline[j].x - outline[i].x) * t;
      const float y = outline[i].y + (outline[j].y - outline[i].y) * t;
      // Back to a position along the line, the measure that spans and hole cuts share.
      crossings.push_back(x * f.dx + y * f.dy);
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<Span> segments;
    // Sorted crossings alternate between entering and leaving, so each pair bounds a stretch
    // inside. A concave outline crossed at 2, 10, 14 and 20 gives 2 to 10 and 14 to 20.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      segments.push_back({crossings[i], crossings[i + 1]});
    }
    // Each hole is cut from what the earlier ones left, so overlapping holes work too. A cut of 8
    // to 12 splits 0 to 20 into 0 to 8 and 12 to 20; a cut that misses leaves the span whole, as
    // one of the two pieces comes out empty.
    for (const BoxF& box : holes) {
      const auto cut = inside_box(f, c, box);
      if (!cut) continue;
      std::vector<Span> kept;
      for (const Span& s : segments) {
        const Span before{s.start, std::fmin(s.end, cut->start)};
        const Span after{std::fmax(s.start, cut->end), s.end};
        if (before.end > before.start) kept.push_back(before);
        if (after.end > after.start) kept.push_back(after);
      }
      segments = std::move(kept);
    }
    // fmod keeps the sign of its argument, so without fabs the odd lines of negative number would
    // be taken for even.
    const bool odd = std::fmod(std::fabs(kf), 2.0f) == 1.0f;
    for (Span s : segments) {
      if (f.on > 0) {
        const float period = f.on + f.off;
        // Odd lines shift by half a period, which staggers the dots.
        const float grid = odd ? 0.5f * period : 0.0f;
        // Spans are trimmed to whole dashes on a grid fixed to the page, so no dot is cut by an
        // outline or a hole. With dashes of 1 every 5, a span from 3 to 21 on an even line becomes
        // 5 to 21, with dots at 5, 10, 15 and 20. A span from 6 to 9 holds no whole dash (start
        // 10, last 5) and is skipped.
        const float start = grid + std::ceil((s.start - grid) / period) * period;
        const float last = grid + std::floor((s.end - f.on - grid) / period) * period;
        if (last < start) continue;
        s = {start, last + f.on};
      } else if (!(s.end > s.start)) {
        continue;
      }
      // Turns positions along the line back into page points, by the same formula as in
      // inside_box.
      draw_polyline(page,
                    {{s.start * f.dx - c * f.dy, s.start * f.dy + c * f.dx},
                     {s.end * f.dx - c * f.dy, s.end * f.dy + c * f.dx}},
                    style);
    }
  }
}

std::vector<PagePoint> box_points(float x, float y, float w, float h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

void filled_box(PdfDocument& page, float x, float y, float w, float h, job::Rgb fill) {
  fill_polygon(page, box_points(x, y, w, h), pack_rgb(fill));
}

void outline_box(PdfDocument& page, float x, float y, float w, float h, job::Rgb colour,
                 float width) {
  draw_rounded_rect(page, {x, y, w, h}, 0, pack_rgb(colour), 0, width);
}

void line(PdfDocument& page, float x0, float y0, float x1, float y1, float width, job::Rgb colour,
          float on = 0, float off = 0) {
  draw_polyline(page, {{x0, y0}, {x1, y1}},
                StrokeStyle{static_cast<std::uint8_t>(on > 0), on, off, width, colour});
}

// Draws one sample in a cell 24 wide and 11 high with its top-left corner at (x, y). Fills come
// before hatches and outlines, which would otherwise be covered. A kind without a case draws
// nothing, but its label still appears.
void draw_swatch(PageContext& context, PdfDocument& page, const LegendEntry& entry, float x,
                 float y, bool seams_shown) {
  const PaperTheme& t = context.paper.theme;
  const float m = y + 5.5f;
  const job::Rgb black{0, 0, 0};
  const job::Rgb white{255, 255, 255};
  const job::Rgb grey_8c{0x8C, 0x8C, 0x8C};
  switch (static_cast<LegendKind>(entry.kind)) {
    case LegendKind::Carpet:
      filled_box(page, x, y, 24, 11, t.ink(7));
      outline_box(page, x, y, 24, 11, grey_8c, 0.75f);
      break;
    case LegendKind::CarpetN: {
      // A product index past the theme's list gets a plain grey fill instead of reading outside
      // it.
      const ProductFill fill = entry.product < t.product_fills.size()
                                   ? t.product_fills[entry.product]
                                   : ProductFill{1, no_hatch, t.ink(7), {0x80, 0x80, 0x80}};
      filled_box(page, x, y, 24, 11, fill.fill);
      // The hatch area is inset by 1 on each side, which keeps the lines clear of the outline.
      draw_fill_hatch(page, box_points(x + 1, y + 1, 22, 9), {}, fill);
      outline_box(page, x, y, 24, 11, grey_8c, 0.75f);
      break;
    }
    case LegendKind::NoCarpet:
      filled_box(page, x, y, 24, 11, t.ink(8));
      outline_box(page, x, y, 24, 11, grey_8c, 0.75f);
      break;
    case LegendKind::HardSurface:
      filled_box(page, x, y, 24, 11, t.ink(9));
      line(page, x, y + 11.0f / 3, x + 24, y + 11.0f / 3, 0.6f, t.ink(12));
      line(page, x, y + 22.0f / 3, x + 24, y + 22.0f / 3, 0.6f, t.ink(12));
      line(page, x + 13.2f, y + 11.0f / 3, x + 13.2f, y + 22.0f / 3, 0.6f, t.ink(12));
      outline_box(page, x, y, 24, 11, grey_8c, 0.75f);
      break;
    case LegendKind::Wall:
      // The report's drawing options give no wall width: 3 on paper.
      filled_box(page, x, m - 1.5f, 24, 3, t.ink(10));
      break;
    case LegendKind::Window:
      filled_box(page, x, m - 3, 24, 6, white);
      outline_box(page, x, m - 3, 24, 6, t.ink(10), 0.8f);
      line(page, x, m, x + 24, m, 0.8f, t.ink(10));
      break;
    case LegendKind::Doorwall:
      // Two panels that overlap in the middle, from 9.6 to 14.4, on either side of the centre
      // line.
      line(page, x, m - 1.5f, x + 14.4f, m - 1.5f, 1.4f, t.ink(10));
      line(page, x + 9.6f, m + 1.5f, x + 24, m + 1.5f, 1.4f, t.ink(10));
      break;
    case LegendKind::ExteriorDoor:
      line(page, x, y + 9.2f, x + 24, y + 9.2f, 3.6f, t.ink(10));
      line(page, x + 2, y + 7.4f, x + 2, y, 0.8f, t.ink(10));
      break;
    case LegendKind::Furniture:
      // The grey fill is dropped when the legend also shows seams or the lay direction; the dashed
      // outline is drawn either way.
      if (!seams_shown) filled_box(page, x, y, 24, 11, t.ink(15));
      draw_closed_polyline(page, box_points(x, y, 24, 11), StrokeStyle{1, 2, 2, 1, t.ink(4)});
      break;
    case LegendKind::Joists: {
      const job::Rgb ink = t.ink(16);
      line(page, x + 1, m, x + 23, m, 1.2f, ink);
      const StrokeStyle s{0, 0, 0, 1.2f, ink};
      draw_polyline(page, {{x + 5, m - 3}, {x + 1, m}, {x + 5, m + 3}}, s);
      draw_polyline(page, {{x + 19, m - 3}, {x + 23, m}, {x + 19, m + 3}}, s);
      for (const float tick : {6.0f, 12.0f, 18.0f})
        line(page, x + tick, m - 3, x + tick, m + 3, 1.2f, ink);
      break;
    }
    case LegendKind::Seam:
      line(page, x, m, x + 24, m, 2, black, 6, 4);
      break;
    case LegendKind::LayDirection:
      draw_arrow(page, x, m, x + 24, m, 0x000000);
      break;
    case LegendKind::CarpetGoesDown:
      filled_box(page, x, y, 24, 11, white);
      outline_box(page, x, y, 24, 11, black, 2);
      break;
    case LegendKind::Waste:
      filled_box(page, x, y, 24, 11, {0xC6, 0xC6, 0xC6});
      hatch_rect(page, {x, y, 24, 11}, 6, false);
      outline_box(page, x, y, 24, 11, black, 0.75f);
      break;
    case LegendKind::TrimEdge:
      filled_box(page, x, y, 24, 11, black);
      break;
    case LegendKind::Gap:
      filled_box(page, x, y, 24, 11, white);
      hatch_rect(page, {x, y, 24, 11}, 4, true);
      outline_box(page, x, y, 24, 11, black, 0.75f);
      break;
    case LegendKind::FillCut:
      filled_box(page, x, y, 24, 11, white);
      draw_closed_polyline(page, box_points(x, y, 24, 11), StrokeStyle{1, 5, 3, 2, black});
      break;
  }
}

void draw_small(PageContext& context, PdfDocument& page, std::string_view text, bool tabular,
                float x, float y) {
  const TextRun run =
      style_run(context.paper.theme.paper_small, text, context.paper.theme.ink(1), tabular);
  draw_text_runs(context.paper.fonts, page, x, y, std::span(&run, 1));
}

}  // namespace

// Keeps the legend's order, not the order of drawing. A key that was drawn but has no legend entry
// adds nothing.
std::vector<LegendEntry> shown_legend(const std::vector<LegendEntry>& legend) {
  const std::vector<LegendKey> drawn = page_state_copy().drawn_keys;
  // The product tells entries apart only for CarpetN; for other kinds it is ignored, so one drawn
  // key of the kind is enough.
  auto same = [](std::uint8_t kind, std::uint8_t product, const LegendEntry& e) {
    return e.kind == kind &&
           (kind != static_cast<std::uint8_t>(LegendKind::CarpetN) || e.product == product);
  };
  std::vector<LegendEntry> shown;
  for (const LegendEntry& e : legend) {
    const bool was_drawn = std::any_of(
        drawn.begin(), drawn.end(), [&](const LegendKey& k) { return same(k.kind, k.product, e); });
    if (!was_drawn) continue;
    // Entries that count as the same all show the first one's label. They are not merged: two
    // matching entries give two copies of the first.
    const auto first = std::find_if(legend.begin(), legend.end(), [&](const LegendEntry& g) {
      return same(e.kind, e.product, g);
    });
    shown.push_back(*first);
  }
  return shown;
}

void draw_legend_box(PageContext& context, PdfDocument& page, float box_top, float content_width,
                     const std::vector<LegendEntry>& shown, const LegendCaption& caption) {
  PaperContext& paper = context.paper;
  const PaperTheme& t = paper.theme;
  // The content width leaves out the margins of 36 at both sides.
  const float page_width = content_width + 72;
  // Stays empty when the caption is neither a scale nor a text; no room is then kept for it and
  // the function ends after the entries.
  std::optional<float> caption_width;
  if (const auto* scale = std::get_if<Scale>(&caption)) {
    caption_width = scale_block_width(paper, *scale);
  } else if (const auto* text = std::get_if<std::string>(&caption)) {
    caption_width = measure_style_text(paper.fonts, t.paper_small, *text, true).width;
  }
  const LegendRows rows = legend_rows(paper, shown, caption_width.has_value(),
                                      caption_width.value_or(0), content_width);
  // The trailing row is the last one, whether it holds entries or only the caption, so it sets the
  // height: two rows give 40. An empty list still draws a box of one row, 22 high.
  const float height = static_cast<float>(rows.trailing_row + 1) * 18 + 4;
  draw_rounded_rect(page, {36, box_top, content_width, height}, pack_rgb(t.ink(5)) << 8 | 1,
                    pack_rgb(t.ink(1)), 0, 1.25f);
  const bool seams_shown = std::any_of(shown.begin(), shown.end(), [](const LegendEntry& e) {
    return e.kind == static_cast<std::uint8_t>(LegendKind::Seam) ||
           e.kind == static_cast<std::uint8_t>(LegendKind::LayDirection);
  });
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const LegendPlacement& p = rows.placements[i];
    // The margin of 36 plus the box's inner padding of 10.
    const float x = 46 + p.x;
    const float y = box_top + 5.5f + 18 * static_cast<float>(p.row);
    draw_swatch(context, page, shown[i], x, y, seams_shown);
    const LineMetrics label = measure_style_text(paper.fonts, t.paper_small, shown[i].label, false);
    // The label is centred on the swatch's middle, 5.5 below its top.
    draw_small(context, page, shown[i].label, false, x + 31, y + 5.5f - label.height / 2);
  }
  if (!caption_width) return;
  // Right-aligned, 10 inside the box's right edge.
  const float x = page_width - 46 - *caption_width;
  // 2 + 9 puts the caption's middle 11 below the row's top, the same height as the swatch middles
  // at 5.5 + 5.5, so caption and entries line up.
  const float middle = box_top + 2 + 18 * static_cast<float>(rows.trailing_row) + 9;
  if (const auto* scale = std::get_if<Scale>(&caption)) {
    draw_scale_block(paper, page, x, middle, *scale);
  } else {
    const std::string& text = std::get<std::string>(caption);
    const LineMetrics m = measure_style_text(paper.fonts, t.paper_small, text, true);
    draw_small(context, page, text, true, x, middle - m.height / 2);
  }
}

// Draws only the lines, in the fill's line colour. The background must already be painted, and
// areas under the holes stay unhatched.
void draw_fill_hatch(PdfDocument& page, const std::vector<PagePoint>& outline,
                     const std::vector<BoxF>& holes, const ProductFill& fill) {
  for (const Family& f : families_of(fill.hatch)) hatch_family(page, outline, holes, f, fill.line);
}

}  // namespace doc
}  // namespace plyfold::report::pdf
