/*
 * Draws vector shapes on the PDF surface and mirrors each one in this thread's page state, from
 * which the page's record is later built. `new_pdf_page` empties that state and starts the page,
 * the drawing functions add to it, and `finish_page_record` moves it out along with the texts
 * logged by the fonts. Plain lines and polygons go through `stroke_points` and `fill_polygon`;
 * rounded boxes and discs paint real curves but record them as many-sided outlines. Each drawer
 * sets both fill and stroke before painting, so no setting of an earlier shape carries over.
 */
#include "report/pdf/doc/page_shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/arith.hpp"

namespace plyfold::report::pdf {
inline namespace doc {
namespace {

// Values of `LegendKind`, here `CarpetGoesDown` to `FillCut`. The carpet kinds 0 to 2 stand in
// neither list, so they never reach a record's `drawn_keys`.
constexpr std::array<std::uint8_t, 5> cut_plan_keys = {12, 13, 14, 15, 16};
constexpr std::array<std::uint8_t, 9> seam_plan_keys = {10, 11, 8, 3, 4, 5, 6, 7, 9};

// The title must match exactly, case included; any other title gives no keys, and the page's
// `drawn_keys` then come out empty. Product 0 is only a filler, as these kinds compare by kind
// alone.
std::vector<LegendKey> title_keys(std::string_view title) {
  std::vector<LegendKey> keys;
  if (title == "Cut plan") {
    for (const std::uint8_t k : cut_plan_keys) keys.push_back({k, 0});
  } else if (title == "Seam plan") {
    for (const std::uint8_t k : seam_plan_keys) keys.push_back({k, 0});
  }
  return keys;
}

// Starts inside out so that the first point sets every side. `fmin` and `fmax` pass over NaN, so
// if no point has a usable x, `min_x` stays above `max_x` and the callers leave the content box
// alone.
struct Bounds {
  float min_x = std::numeric_limits<float>::infinity();
  float min_y = std::numeric_limits<float>::infinity();
  float max_x = -std::numeric_limits<float>::infinity();
  float max_y = -std::numeric_limits<float>::infinity();
};

Bounds bounds_of(const std::vector<PagePoint>& points) {
  Bounds b;
  for (const PagePoint& p : points) {
    b.min_x = std::fmin(b.min_x, p.x);
    b.min_y = std::fmin(b.min_y, p.y);
    b.max_x = std::fmax(b.max_x, p.x);
    b.max_y = std::fmax(b.max_y, p.y);
  }
  return b;
}

// Gives nothing when there are no points or the builder yields no path; the callers then return
// before recording, so the record gains no shape that was not painted.
std::optional<PdfPath> open_path(const std::vector<PagePoint>& points, bool closed) {
  if (points.empty()) return std::nullopt;
  PathBuilder b;
  b.move_to(points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) b.line_to(points[i].x, points[i].y);
  if (closed) b.close();
  return b.finish();
}

// The radius is held to half the shorter side and never falls below 0: a 20 by 10 box asked for
// radius 8 gets 5.
float corner_radius(const PageRect& r, float radius) {
  return std::max(std::min({radius, r.width / 2, r.height / 2}), 0.0f);
}

// A count held between 0 and the 32-bit limit.
std::int64_t held_count(float v) {
  return std::clamp<std::int64_t>(base::saturating_i64(v), 0,
                                  std::numeric_limits<std::int32_t>::max());
}

Fill fill_of(std::uint32_t colour) { return Fill{paint_of(unpack_rgb(colour)), 1}; }

}  // namespace

std::expected<void, std::string> new_pdf_page(PdfDocument& document, float width, float height) {
  // Page units are 1/96 inch and PDF points 1/72, hence 0.75: a width of 816 becomes 612. The
  // state is reset only after the size is accepted, so a refused size leaves the earlier page's
  // state untouched.
  const auto settings = page_settings(width * 0.75f, height * 0.75f);
  if (!settings) return std::unexpected(std::string("page size won't do"));
  reset_page_state();
  document.start_page(*settings);
  return {};
}

PageRecord finish_page_record(PdfFonts& fonts, std::string_view title, float width, float height) {
  PageRecord record;
  // This has to come before the drawn keys are cleared below, because `kept` is picked by looking
  // at them. It also has to stay outside the `with_page_state` call, since it borrows the same
  // state and a second borrow stops the program.
  TakenPageText taken = take_page_text_state(title_keys(title));
  record.legend_keys = std::move(taken.taken);
  record.drawn_keys = std::move(taken.kept);
  with_page_state([&](PageState& s) {
    s.clips.clear();
    s.drawn_keys.clear();
    if (s.content_box) {
      // The box is emptied as it is read, and its sides are rounded outward so that the whole box
      // still covers the drawing: 10.2 to 99.1 becomes 10 to 100.
      const BoxF b = *std::exchange(s.content_box, std::nullopt);
      record.content_box = TextBox{
          base::saturating_i64(std::floor(b.left)), base::saturating_i64(std::floor(b.top)),
          base::saturating_i64(std::ceil(b.right)), base::saturating_i64(std::ceil(b.bottom))};
    }
    record.polylines = std::exchange(s.polylines, {});
    record.items = std::exchange(s.items, {});
  });
  record.drawn_texts = fonts.drawn_texts.take();
  record.text_boxes = fonts.text_boxes.take();
  record.title = std::string(title);
  record.landscape = width > height;
  return record;
}

// On true the caller owes both `surface.pop()` and `pop_clip_record()`, as `hatch_rect` does at
// its end. On false nothing was pushed, so neither may be called.
bool push_clip_rect(PdfDocument& surface, const PageRect& rect) {
  const auto path = PathBuilder().rect(rect.x, rect.y, rect.width, rect.height).finish();
  if (!path) return false;
  surface.push_clip(*path);
  push_clip_record(rect);
  return true;
}

Stroke stroke_from_style(const StrokeStyle& style) {
  Stroke s;
  s.paint = paint_of(style.colour);
  s.width = style.width;
  s.miter_limit = 10;
  s.opacity = 1;
  if (style.dashed != 0) s.dash = {style.dash_on, style.dash_off};
  return s;
}

namespace {

void stroke_points(PdfDocument& surface, const std::vector<PagePoint>& points,
                   const StrokeStyle& style, bool closed) {
  const auto path = open_path(points, closed);
  if (!path) return;
  const Bounds b = bounds_of(points);
  if (b.min_x <= b.max_x) {
    const float half = style.width / 2;
    grow_content_box(b.min_x - half, b.min_y - half, b.max_x + half, b.max_y + half);
  }
  record_polyline_points(points);
  push_page_item(item::Polyline{points, style, static_cast<std::uint8_t>(closed), style.colour});
  surface.set_fill(std::nullopt);
  surface.set_stroke(stroke_from_style(style));
  surface.draw_path(*path);
}

}  // namespace

void draw_polyline(PdfDocument& surface, const std::vector<PagePoint>& points,
                   const StrokeStyle& style) {
  stroke_points(surface, points, style, false);
}

void draw_closed_polyline(PdfDocument& surface, const std::vector<PagePoint>& points,
                          const StrokeStyle& style) {
  stroke_points(surface, points, style, true);
}

void fill_polygon(PdfDocument& surface, const std::vector<PagePoint>& points,
                  std::uint32_t colour) {
  const auto path = open_path(points, true);
  if (!path) return;
  const Bounds b = bounds_of(points);
  if (b.min_x <= b.max_x) grow_content_box(b.min_x, b.min_y, b.max_x, b.max_y);
  push_page_item(item::Polygon{points, unpack_rgb(colour)});
  surface.set_stroke(std::nullopt);
  surface.set_fill(fill_of(colour));
  surface.draw_path(*path);
}

bool fill_drawing_area(PdfDocument& surface, const PageRect& box, std::uint32_t colour) {
  // Written as a negated "all good" test so that NaN is refused too. A zero width or height
  // passes.
  if (!(std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.width) &&
        std::isfinite(box.height) && box.width >= 0 && box.height >= 0)) {
    return false;
  }
  fill_polygon(surface,
               {{box.x, box.y},
                {box.x + box.width, box.y},
                {box.x + box.width, box.y + box.height},
                {box.x, box.y + box.height}},
               colour);
  return true;
}

std::optional<PdfPath> rounded_rect_path(const PageRect& rect, float radius) {
  const float x = rect.x;
  const float y = rect.y;
  const float w = rect.width;
  const float h = rect.height;
  const float r = corner_radius(rect, radius);
  // The control point distance with which a cubic curve closely follows a quarter circle. At
  // radius 0 the four curves shrink to points and the path is a plain rectangle.
  const float k = 0.5522848f * r;
  PathBuilder b;
  b.move_to(x + r, y)
      .line_to(x + w - r, y)
      .cubic_to(x + w - r + k, y, x + w, y + r - k, x + w, y + r)
      .line_to(x + w, y + h - r)
      .cubic_to(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h)
      .line_to(x + r, y + h)
      .cubic_to(x + r - k, y + h, x, y + h - r + k, x, y + h - r)
      .line_to(x, y + r)
      .cubic_to(x, y + r - k, x + r - k, y, x + r, y)
      .close();
  return b.finish();
}

void fill_check_disc(PdfDocument& surface, PagePoint c, std::uint32_t colour) {
  // A square of side 14 with corner radius 7 has no straight edges left, so the rounded path is a
  // full circle. The record holds it as 32 points, 11.25 degrees apart.
  const PageRect square{c.x - 7, c.y - 7, 14, 14};
  const auto path = rounded_rect_path(square, 7);
  if (!path) return;
  grow_content_box(square.x, square.y, square.x + 14, square.y + 14);
  std::vector<PagePoint> ring;
  ring.reserve(32);
  for (int i = 0; i < 32; ++i) {
    const float a = 11.25f * static_cast<float>(i) * 0.017453292f;
    ring.push_back({c.x + 7 * std::cos(a), c.y + 7 * std::sin(a)});
  }
  push_page_item(item::Polygon{std::move(ring), unpack_rgb(colour)});
  surface.set_stroke(std::nullopt);
  surface.set_fill(fill_of(colour));
  surface.draw_path(*path);
}

// `fill` is packed differently from `stroke_colour`: its low byte says whether to fill at all, and
// the colour sits in the 24 bits above, red lowest. So 0x0000FF01 fills with pure red, and 0
// leaves the inside unpainted.
void draw_rounded_rect(PdfDocument& surface, const PageRect& rect, std::uint32_t fill,
                       std::uint32_t stroke_colour, float radius, float stroke_width) {
  const auto path = rounded_rect_path(rect, radius);
  if (!path) return;
  const float x = rect.x;
  const float y = rect.y;
  const float w = rect.width;
  const float h = rect.height;
  grow_content_box(x, y, x + w, y + h);
  const float r = corner_radius(rect, radius);
  std::vector<PagePoint> outline;
  if (r > 0) {
    // Centres run from top right to bottom right, bottom left and top left. With y growing
    // downward, rising angles turn clockwise, so the arcs starting at -90, 0, 90 and 180 degrees
    // join into one ring of 36 points.
    const std::array<PagePoint, 4> centres = {
        PagePoint{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (std::size_t corner = 0; corner < 4; ++corner) {
      const float start = -90.0f + 90.0f * static_cast<float>(corner);
      for (int step = 0; step <= 8; ++step) {
        const float a = (start + 11.25f * static_cast<float>(step)) * 0.017453292f;
        outline.push_back(
            {centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
      }
    }
  } else {
    outline = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  }
  const bool filled = (fill & 0xFF) != 0;
  const std::uint32_t fill_colour = fill >> 8;
  const StrokeStyle style{0, 0, 0, stroke_width, unpack_rgb(stroke_colour)};
  // The polygon goes in first because the fill lies under the stroke, and it copies the outline
  // before the next line moves it away.
  if (filled) push_page_item(item::Polygon{outline, unpack_rgb(fill_colour)});
  push_page_item(item::Polyline{std::move(outline), style, 1, style.colour});
  surface.set_fill(filled ? std::optional<Fill>(fill_of(fill_colour)) : std::nullopt);
  surface.set_stroke(stroke_from_style(style));
  surface.draw_path(*path);
}

void draw_arrow(PdfDocument& surface, float x0, float y0, float x1, float y1,
                std::uint32_t colour) {
  const float dx = x1 - x0;
  const float dy = y1 - y0;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Stops the division by a near-zero length below; the negated form catches NaN as well.
  if (!(length > 1.1920929e-7f)) return;
  const float ux = dx / length;
  const float uy = dy / length;
  const float head = std::clamp(length * 0.4f, 4.0f, 7.0f);
  const StrokeStyle shaft{0, 0, 0, 1.5f, unpack_rgb(colour)};
  // The shaft ends halfway into the head, so its blunt end stays hidden behind the tip. For an
  // arrow from (0, 0) to (20, 0) the head is 8 held to 7, the shaft ends at x 16.5, and the head's
  // back corners lie at x 13, 4.2 to either side.
  draw_polyline(surface, {{x0, y0}, {x1 - ux * head * 0.5f, y1 - uy * head * 0.5f}}, shaft);
  const float bx = x1 - ux * head;
  const float by = y1 - uy * head;
  const float nx = -uy * 0.6f * head;
  const float ny = ux * 0.6f * head;
  fill_polygon(surface, {{x1, y1}, {bx + nx, by + ny}, {bx - nx, by - ny}}, colour);
}

void draw_dotted_box(PdfDocument& surface, const PageRect& rect) {
  const float x = rect.x;
  const float y = rect.y;
  const float w = rect.width;
  const float h = rect.height;
  fill_polygon(surface, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, 0xF1F1F1);
  // Counts the steps of 5 that fit with at least 2.5 left at each edge; the remainder is split
  // evenly. A width of 23 gives 3 steps, so four columns at 4, 9, 14 and 19. A box narrower than 5
  // gets one centred column.
  const std::int64_t nx = held_count(std::floor((w - 5) / 5));
  const std::int64_t ny = held_count(std::floor((h - 5) / 5));
  const float x0 = x + (w - 5 * static_cast<float>(nx)) / 2;
  const float y0 = y + (h - 5 * static_cast<float>(ny)) / 2;
  std::int64_t dots = 0;
  // Every dot becomes a path and a record item of its own, so the cap on their total bounds both
  // for a huge box.
  for (std::int64_t i = 0; i <= nx && dots < shape_repeat_cap; ++i) {
    for (std::int64_t j = 0; j <= ny && dots < shape_repeat_cap; ++j, ++dots) {
      const float cx = x0 + 5 * static_cast<float>(i);
      const float cy = y0 + 5 * static_cast<float>(j);
      fill_polygon(surface,
                   {{cx - 0.6f, cy - 0.6f},
                    {cx + 0.6f, cy - 0.6f},
                    {cx + 0.6f, cy + 0.6f},
                    {cx - 0.6f, cy + 0.6f}},
                   0x8C8C8C);
    }
  }
  // Drawn last so that the border lies over the background and dots; fill 0 keeps the inside from
  // being painted over.
  draw_rounded_rect(surface, rect, 0, 0x000000, 0, 1);
}

void hatch_rect(PdfDocument& surface, const PageRect& rect, float spacing, bool crossed) {
  if (!push_clip_rect(surface, rect)) return;
  const float x = rect.x;
  const float y = rect.y;
  const float w = rect.width;
  const float h = rect.height;
  const float quotient = (w + h) / spacing;
  // Slanted lines must start up to w + h along the top to reach the far corner. A 30 by 20 box at
  // spacing 10 gives 5, plus 1, so seven lines from j 0 to 6; the clip trims what sticks out. NaN,
  // as from 0 / 0, falls back to 1.
  const std::int64_t n = std::isnan(quotient)
                             ? 1
                             : std::min<std::int64_t>(held_count(std::ceil(quotient)) + 1,
                                                      std::numeric_limits<std::int32_t>::max());
  const StrokeStyle line{0, 0, 0, 0.6f, job::Rgb{0, 0, 0}};
  // Counts across both passes, so a crossed hatch shares a single cap between its two directions.
  std::int64_t drawn = 0;
  for (int pass = 0; pass < (crossed ? 2 : 1); ++pass) {
    for (std::int64_t j = 0; j <= n && drawn < shape_repeat_cap; ++j, ++drawn) {
      const float at = x + static_cast<float>(j) * spacing;
      if (pass == 0) {
        draw_polyline(surface, {{at - h, y + h}, {at, y}}, line);
      } else {
        draw_polyline(surface, {{at - h, y}, {at, y + h}}, line);
      }
    }
  }
  // Undoes both halves of `push_clip_rect`; dropping either would leave the surface's clips and
  // the recorded ones out of step.
  surface.pop();
  pop_clip_record();
}

}  // namespace doc
}  // namespace plyfold::report::pdf
