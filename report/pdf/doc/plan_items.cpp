/*
 * Paints single items of a plan's draw list onto a PDF page and, alongside, records them for the
 * page's display list and legend. draw_plan_item picks the painter by the item's type; the painter
 * maps plan units to page units, turns a colour role into an ink, then notes and draws the shape.
 * Classes, styles, roles and inks are separate numberings: a line's class gives a style, the
 * style's row gives a role, and role_inks gives the ink. The page record is shared state, reached
 * through free functions that take no page argument.
 */
#include "report/pdf/doc/plan_items.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <variant>
#include <vector>

#include "report/pdf/doc/page_shapes.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

namespace {

namespace draw = plan::draw;

// The ink of each colour role 0 to 22; role 19 (a product's fill) reads
// the theme's fills instead.
constexpr std::array<std::uint8_t, 23> role_inks = {6, 7,  8,  9,  10, 11, 12, 13, 4,  16, 17, 18,
                                                    2, 19, 20, 21, 22, 23, 24, 7,  14, 5,  15};
// role_colour tests for this role before it indexes the table, so slot 19 there is never read.
constexpr std::uint8_t product_role = 19;
constexpr std::uint8_t underline_role = 18;

// The colour roles of style 6 by its colour number.
constexpr std::array<std::uint8_t, 8> shaded_dash_roles = {13, 14, 15, 16, 17, 18, 12, 0};

// Marks a row that notes no legend key. Zero could not serve, since kind 0 is a real legend kind
// (see fill_legend_key).
constexpr std::uint8_t no_key = 255;

// One row for each style, found by position, so rows must stay in style order. `role` is a colour
// role and not an ink: style 17 has role 8, which role_inks turns into ink 4. Two zero dash
// lengths mean a solid line.
struct StyleRow {
  std::uint8_t role;
  float dash_on;
  float dash_off;
  float width;
  bool scaled;
  std::uint8_t legend_kind;
};

// Styles 4 and 6 take their colour and dash from their flags.
constexpr std::array<StyleRow, 19> line_styles = {{
    {0, 0, 0, 1.0f, false, no_key},   // 0
    {4, 0, 0, 1.0f, true, 4},         // 1
    {4, 0, 0, 1.4f, true, 4},         // 2
    {5, 0, 0, 1.0f, false, no_key},   // 3
    {7, 4, 3, 1.6f, false, no_key},   // 4
    {11, 0, 0, 1.4f, false, no_key},  // 5
    {13, 2, 2, 1.0f, false, no_key},  // 6
    {4, 0, 0, 0.7f, false, no_key},   // 7
    {4, 0, 0, 1.2f, false, no_key},   // 8
    {12, 0, 0, 0.7f, false, no_key},  // 9
    {6, 0, 0, 0.6f, false, 3},        // 10
    {5, 0, 0, 0.6f, false, no_key},   // 11
    {4, 0, 0, 0.8f, false, 5},        // 12
    {4, 0, 0, 1.4f, false, 6},        // 13
    {4, 0, 0, 0.7f, false, no_key},   // 14
    {4, 0, 0, 3.6f, false, 7},        // 15
    {4, 0, 0, 0.8f, false, no_key},   // 16
    {8, 2, 2, 1.0f, false, 8},        // 17
    {9, 0, 0, 1.6f, false, 9},        // 18
}};

std::vector<PagePoint> mapped(const PlanTransform& t, std::span<const geom::PlanPoint> points) {
  std::vector<PagePoint> out;
  out.reserve(points.size());
  for (const geom::PlanPoint& p : points) out.push_back(map_plan_point(t, p));
  return out;
}

void draw_fill(PaperContext& paper, PdfDocument& page, const PlanTransform& t,
               const draw::FillItem& fill) {
  // Must stay ahead of the point check below, which returns early.
  if (const auto key = fill_legend_key(paper.theme, fill.draw_class, fill.shade)) {
    add_drawn_key(*key);
  }
  if (fill.points.size() < 2) return;
  fill_polygon(page, mapped(t, fill.points),
               pack_rgb(role_colour(paper.theme, fill.draw_class, fill.shade)));
}

void draw_line(PaperContext& paper, PdfDocument& page, const PlanTransform& t,
               const draw::LineItem& line, float factor) {
  const PaperLineStyle style = line_item_style(line);
  if (style.legend_kind) add_drawn_key({*style.legend_kind, 0});
  draw_polyline(page, {map_plan_point(t, line.a), map_plan_point(t, line.b)},
                line_item_stroke(paper.theme, line, factor));
}

void draw_ring(PaperContext& paper, PdfDocument& page, const PlanTransform& t,
               const draw::RingItem& ring) {
  const PagePoint c = map_plan_point(t, ring.centre);
  const float r = static_cast<float>(ring.radius) * t.scale;
  // A square of side 2r with corner radius r is a circle. If no path comes back, the ring is
  // neither recorded nor drawn.
  const auto path = rounded_rect_path({c.x - r, c.y - r, 2 * r, 2 * r}, r);
  if (!path) return;
  grow_content_box(c.x - r, c.y - r, c.x + r, c.y + r);
  // Ink 18 itself, not colour role 18, which role_inks maps to ink 24.
  const job::Rgb colour = paper.theme.ink(18);
  const StrokeStyle stroke{0, 0, 0, 1.4f, colour};
  std::vector<PagePoint> points;
  points.reserve(32);
  // The record holds the ring as 32 points an equal angle apart, while the page gets the rounded
  // path. Point 8 is at a quarter turn, (c.x, c.y + r); the start point is not repeated at the
  // end.
  for (int k = 0; k < 32; ++k) {
    const float a = static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / 32.0f;
    points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  push_page_item(item::Polyline{std::move(points), stroke, 1, colour});
  page.set_fill(std::nullopt);
  page.set_stroke(stroke_from_style(stroke));
  page.draw_path(*path);
}

}  // namespace

// With scale 0.5 and offset_x 10, x = 40 lands at 30. Neither axis is flipped.
PagePoint map_plan_point(const PlanTransform& t, geom::PlanPoint p) {
  return {static_cast<float>(p.x) * t.scale + t.offset_x,
          static_cast<float>(p.y) * t.scale + t.offset_y};
}

job::Rgb role_colour(const PaperTheme& theme, std::uint8_t role, std::uint8_t product) {
  if (role == product_role) {
    return product < theme.product_fills.size() ? theme.product_fills[product].fill : theme.ink(7);
  }
  return theme.ink(role < role_inks.size() ? role_inks[role] : 6);
}

PaperLineStyle paper_line_style(std::uint8_t style, bool solid, bool strong,
                                std::uint8_t colour_number) {
  // A style past 18 borrows row 0, but the tests below still see the number passed in, so it never
  // picks up the rules of style 4 or 6.
  const StyleRow& row = line_styles[style < line_styles.size() ? style : 0];
  PaperLineStyle out{row.role, row.dash_on, row.dash_off, row.width, row.scaled, std::nullopt};
  if (row.legend_kind != no_key) out.legend_kind = row.legend_kind;
  // The width stays 1.6 in all four cases: strong changes only the role, from 7 (ink 13) to 17
  // (ink 23), and solid only the dash.
  if (style == 4) {
    out.role = strong ? 17 : 7;
    if (solid) out.dash_on = out.dash_off = 0;
  } else if (style == 6) {
    // Colour number 2 gives role 15 and so ink 21; 8 and above use the last entry, role 0.
    out.role = shaded_dash_roles[colour_number < 8 ? colour_number : 7];
  }
  return out;
}

PaperLineStyle line_item_style(const draw::LineItem& line) {
  if (line.draw_class <= draw::class_doorway_bar_solid) {
    return paper_line_style(4, line.draw_class == draw::class_doorway_bar_solid,
                            (line.shade & 1) != 0, 0);
  }
  // Class 2 is style 0 and class 20 is style 18; class 21 falls back to row 0 in paper_line_style.
  // The shade is passed for each of these classes, but only style 6 reads it.
  return paper_line_style(static_cast<std::uint8_t>(line.draw_class - 2), false, false, line.shade);
}

StrokeStyle line_item_stroke(const PaperTheme& theme, const draw::LineItem& line, float factor) {
  const PaperLineStyle s = line_item_style(line);
  const bool dashed = s.dash_on > 0 || s.dash_off > 0;
  // The factor touches only styles 1 and 2: at factor 2, style 2 is 2.8 wide, while style 13 keeps
  // its 1.4. Product 0 is a filler, as no line style has role 19.
  return StrokeStyle{static_cast<std::uint8_t>(dashed), s.dash_on, s.dash_off,
                     s.scaled ? s.width * factor : s.width, role_colour(theme, s.role, 0)};
}

// Kinds 3, 4 and 8 are also noted by line styles (10; 1 and 2; 17), so a fill and a line can stand
// for the same key.
std::optional<LegendKey> fill_legend_key(const PaperTheme& theme, std::uint8_t role,
                                         std::uint8_t product) {
  switch (role) {
    case 1:
      return LegendKey{0, 0};
    case 2:
      return LegendKey{2, 0};
    case 3:
      return LegendKey{3, 0};
    case 4:
      return LegendKey{4, 0};
    case 22:
      return LegendKey{8, 0};
    case product_role:
      // A product fill of kind 0 shares role 3's key. Any other product gets a key of its own, as
      // does an index past the theme's list, which role_colour paints in ink 7.
      if (product < theme.product_fills.size() && theme.product_fills[product].kind == 0) {
        return LegendKey{3, 0};
      }
      return LegendKey{1, product};
    default:
      return std::nullopt;
  }
}

void draw_plan_item(PaperContext& paper, PdfDocument& page, const PlanTransform& transform,
                    const draw::PlanDrawItem& item, float factor) {
  // An item type with no branch here still compiles and paints nothing, so a new type needs a
  // branch of its own.
  std::visit(
      [&](const auto& it) {
        using T = std::decay_t<decltype(it)>;
        if constexpr (std::is_same_v<T, draw::LabelItem>) {
          draw_plan_text_item(paper, page, transform, it);
        } else if constexpr (std::is_same_v<T, draw::FillItem>) {
          draw_fill(paper, page, transform, it);
        } else if constexpr (std::is_same_v<T, draw::LineItem>) {
          draw_line(paper, page, transform, it, factor);
        } else if constexpr (std::is_same_v<T, draw::RingItem>) {
          draw_ring(paper, page, transform, it);
        }
      },
      item);
}

void draw_plan_text_item(PaperContext& paper, PdfDocument& page, const PlanTransform& transform,
                         const draw::LabelItem& label) {
  const job::Rgb colour = role_colour(paper.theme, label.ink, label.ink_shade);
  const TextRun run = label_text_run(paper.theme, label.text, draw::text_style_of(label), colour);
  const PagePoint p = map_plan_point(transform, label.centre);
  const bool turned = label.turned != 0;
  // The turn is about the label's centre, so the box worked out below for unturned text stays
  // centred after it. Page and record are turned together, and both must be undone at the end.
  if (turned) {
    page.push_turn(-90, p.x, p.y);
    push_page_item(item::Turn{p.x, p.y});
  }
  const std::span<const TextRun> runs(&run, 1);
  const LineMetrics m = measure_text_runs(paper.fonts, runs);
  // A run 40 wide and 12 high at (100, 50) starts at left 80, top 44.
  const float left = p.x - m.width / 2;
  const float top = p.y - m.height / 2;
  draw_text_runs(paper.fonts, page, left, top, runs);
  if (label.ink == underline_role) {
    // A tenth of the type size below the baseline: top 44, ascent 9 and size 10 give y = 54. It is
    // drawn inside the turn, so it turns with the text.
    const float y = top + m.ascent + 0.1f * run.size;
    const StrokeStyle stroke{0, 0, 0, 0.75f, colour};
    const std::vector<PagePoint> ends = {{left, y}, {p.x + m.width / 2, y}};
    push_page_item(item::Polyline{ends, stroke, 0, colour});
    if (const auto path = PathBuilder().move_to(ends[0].x, y).line_to(ends[1].x, y).finish()) {
      page.set_fill(std::nullopt);
      page.set_stroke(stroke_from_style(stroke));
      page.draw_path(*path);
    }
  }
  // No return lies between the push and this pop; an early one would leave later items turned.
  if (turned) {
    page.pop();
    push_page_item(item::Unturn{});
  }
}

}  // namespace doc
}  // namespace plyfold::report::pdf
