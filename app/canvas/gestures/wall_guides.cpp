/*
 * Draws the feedback for placing a wall: dashed guides to the corners a point lines up with, dots
 * at the ends, the draft wall and a plate with its measurements. line_up_guides serves a single
 * snapped point, wall_draft_overlay a wall with one or both ends set. To place the plate, the
 * overlay gathers boxes already taken, existing walls and samples along the draft into one
 * obstacle list, which wall_plate_spot searches around. Both entry points work on a copy of the
 * colours faded by the painter's opacity, and paint nothing at zero opacity.
 */
#include "app/canvas/gestures/wall_guides.hpp"

#include <algorithm>
#include <cmath>

#include "app/canvas/gestures/click_results.hpp"
#include "app/canvas/gestures/gesture_lookups.hpp"
#include "app/canvas/painters/handle_painters.hpp"
#include "app/canvas/painters/item_painter.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "base/arith.hpp"
#include "base/int128.hpp"
#include "solve/exact_queries.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

namespace {

ui::Rect around(ScreenPoint p, float half) {
  return {p.x - half, p.y - half, p.x + half, p.y + half};
}

// The overlap of two boxes, in square points.
double overlap_area(const ui::Rect& a, const ui::Rect& b) {
  const double w = std::min<double>(a.right, b.right) - std::max<double>(a.left, b.left);
  const double h = std::min<double>(a.bottom, b.bottom) - std::max<double>(a.top, b.top);
  // Both sides must be tested: boxes apart on both axes give two negative numbers, such as -5 and
  // -4, whose product would pass for an overlap of 20. Boxes that merely touch count as 0.
  return w > 0 && h > 0 ? w * h : 0;
}

// The note's line as the plate and the tag show it.
std::string note_line(const std::string& hint) {
  // Drops leading tabs and nothing else; a hint made of tabs alone becomes an empty line.
  std::string_view v = hint;
  while (!v.empty() && v.front() == '\t') v.remove_prefix(1);
  return std::string(v);
}

void paint_guides(const CanvasPainter& canvas, const plan::walls::SnappedPoint& note) {
  const ScreenPoint to = plan_to_screen(canvas, note.point);
  for (const geom::PlanPoint& corner : note.guides) {
    dashed_screen_line(canvas, plan_to_screen(canvas, corner), to, canvas.colors.accent, 1.2f, 6,
                       4);
  }
}

void paint_dot(const CanvasPainter& canvas, ScreenPoint at) {
  // The fill goes first, hiding the guides and wall that end here; the ring is then drawn over its
  // rim.
  fill_disc(canvas.painter, at, 4, canvas.colors.panel);
  canvas.painter.circle(at, 4, canvas.colors.accent, 2);
}

TextLayout styled_line(const CanvasPainter& canvas, ui::StyleName name, const std::string& text,
                       ui::Color color) {
  const ui::TypeStyle& style = canvas.theme.style(name);
  TextLayout layout;
  layout.sections.push_back(
      TextSection{text, style.font.family, style.font.size, style.letter_spacing, color, 0});
  return layout;
}

// The colours faded by the painter's opacity.
ui::ThemeColors faded_colors(const CanvasPainter& canvas) {
  ui::ThemeColors c = canvas.colors;
  if (canvas.opacity < 1) {
    const float k = std::max(canvas.opacity, 0.0f);
    // These are the colours that fade; the others keep full strength, so painting here with
    // another colour means adding it to this list.
    for (ui::Color* colour : {&c.accent, &c.accent_soft, &c.panel, &c.ink, &c.muted, &c.plan_edge})
      *colour = ui::scaled(*colour, k);
  }
  return c;
}

}  // namespace

std::optional<WallLabelTexts> wall_label_texts(units::Length x1, units::Length y1, units::Length x2,
                                               units::Length y2) {
  const std::optional<units::Length> d = solve::point_distance(x1, y1, x2, y2);
  // Without a distance there is no label at all, not even the run and rise.
  if (!d) return std::nullopt;
  WallLabelTexts out{units::length_text_whole_inches(*d), std::nullopt};
  const units::Length dx = abs_difference(x1, x2), dy = abs_difference(y1, y2);
  // A wall along an axis has its length as its run, so the second text would add nothing.
  // Differences of 3 and 4 give a length of 5 and both parts; 3 and 0 give the length alone.
  if (dx != 0 && dy != 0) {
    out.run_rise = units::length_text_whole_inches(dx) + " across, " +
                   units::length_text_whole_inches(dy) + " down";
  }
  return out;
}

std::vector<ui::Rect> near_axis_wall_boxes(const CanvasPainter& canvas, const plan::Plan& plan) {
  std::vector<ui::Rect> out;
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      const std::size_t n = room.outline.size();
      for (std::size_t i = 0; i < n; ++i) {
        const ScreenPoint a = plan_to_screen(canvas, room.outline[i]);
        // The index wraps so that the last corner joins the first. An empty outline never enters
        // the loop, so the remainder is never taken by 0.
        const ScreenPoint b = plan_to_screen(canvas, room.outline[(i + 1) % n]);
        const ui::Rect box{std::min(a.x, b.x) - 3, std::min(a.y, b.y) - 3, std::max(a.x, b.x) + 3,
                           std::max(a.y, b.y) + 3};
        // The box of a long slanting wall would block a large empty area, so it is left out. With
        // 3 points added on each side, a wall from (100, 50) to (200, 54) has a box 10 high and is
        // kept; one ending at (200, 60) has a box 16 high and is not.
        if (box.width() < 12 || box.height() < 12) out.push_back(box);
      }
    }
  }
  return out;
}

std::vector<ui::Rect> wall_sample_boxes(ScreenPoint a, ScreenPoint b, std::size_t n) {
  std::vector<ui::Rect> out;
  // At least one step, so the division below is never by zero; n steps give n + 1 boxes, with both
  // ends included.
  const std::size_t steps = std::max<std::size_t>(n, 1);
  out.reserve(steps + 1);
  for (std::size_t i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    out.push_back(around({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, 4));
  }
  return out;
}

ScreenPoint wall_plate_spot(const ui::Rect& canvas, ScreenPoint anchor, float w, float h,
                            std::span<const ui::Rect> obstacles) {
  const ui::Rect area{canvas.left + 4, canvas.top + 4, canvas.right - 4, canvas.bottom - 4};
  std::optional<ScreenPoint> best;
  double best_cost = 0;
  const float ax = anchor.x, ay = anchor.y;
  for (int k = 0; k < 24; ++k) {
    // Looks outward in 24 rounds, from 14 to 198 points from the anchor, at eight spots each: four
    // diagonal, then right, left, below and above. For an anchor at (100, 100) and a plate 60 by
    // 20, the first spots are (114, 114) and (26, 114).
    const float r = 14.0f + 8.0f * static_cast<float>(k);
    const ScreenPoint spots[] = {
        {ax + r, ay + r},         {ax - r - w, ay + r},     {ax + r, ay - r - h},
        {ax - r - w, ay - r - h}, {ax + r, ay - h / 2},     {ax - r - w, ay - h / 2},
        {ax - w / 2, ay + r},     {ax - w / 2, ay - r - h},
    };
    for (const ScreenPoint c : spots) {
      // A spot counts only if the whole plate fits inside the pane less 4 points on each side.
      if (!(c.x >= area.left && c.y >= area.top && c.x + w <= area.right && c.y + h <= area.bottom))
        continue;
      const ui::Rect grown{c.x - 6, c.y - 6, c.x + w + 6, c.y + h + 6};
      double cost = 0;
      for (const ui::Rect& o : obstacles) cost += overlap_area(o, grown);
      // The first clear spot ends the search, so order decides between clear ones. Failing that,
      // the least overlap wins, and the strict comparison below keeps the earlier, nearer spot on
      // a tie. Obstacles that overlap each other are counted separately.
      if (cost == 0) return c;
      if (!best || cost < best_cost) {
        best = c;
        best_cost = cost;
      }
    }
  }
  if (best) return *best;
  // Reached when no spot tried fits in the pane, for instance when the plate is wider than the
  // area.
  return tag_spot(canvas, anchor, w, h, obstacles);
}

void line_up_guides(const CanvasPainter& given, const plan::walls::SnappedPoint& note,
                    ScreenPoint pointer, std::span<const ui::Rect> taken) {
  // A painter that shows nothing gets nothing.
  if (!(given.opacity > 0)) return;
  const ui::ThemeColors colors = faded_colors(given);
  const CanvasPainter canvas{given.view, given.painter, given.theme,
                             colors,     given.rect,    given.opacity};
  paint_guides(canvas, note);
  paint_dot(canvas, plan_to_screen(canvas, note.point));
  if (note.hint) snap_tag(canvas, pointer, note_line(*note.hint), std::nullopt, taken);
}

std::optional<WallLabel> wall_draft_overlay(const CanvasPainter& given, const plan::Plan& plan,
                                            const plan::walls::SnappedPoint& first,
                                            const std::optional<plan::walls::SnappedPoint>& second,
                                            std::optional<ScreenPoint> pointer,
                                            std::span<const ui::Rect> taken) {
  if (!(given.opacity > 0)) return std::nullopt;
  const ui::ThemeColors colors = faded_colors(given);
  const CanvasPainter canvas{given.view, given.painter, given.theme,
                             colors,     given.rect,    given.opacity};
  paint_guides(canvas, first);
  // With one end set there is no wall to measure: its guides and dot are painted and no label is
  // returned.
  if (!second) {
    paint_dot(canvas, plan_to_screen(canvas, first.point));
    return std::nullopt;
  }
  paint_guides(canvas, *second);
  const ScreenPoint a = plan_to_screen(canvas, first.point);
  const ScreenPoint b = plan_to_screen(canvas, second->point);
  const ScreenPoint d{b.x - a.x, b.y - a.y};
  const float length = std::hypot(d.x, d.y);
  const ui::Color accent = canvas.colors.accent;
  // Ends that fall on nearly the same spot have no usable direction, and dividing by their
  // distance could divide by zero.
  if (length > 0.5f) {
    canvas.painter.line(a, b, accent, 2);
    // The wall's direction turned a quarter and scaled to 8, for a bar 16 points long across each
    // end. With d = (30, 40) the length is 50 and n is (-6.4, 4.8).
    const ScreenPoint n{-d.y / length * 8, d.x / length * 8};
    for (const ScreenPoint p : {a, b})
      canvas.painter.line({p.x - n.x, p.y - n.y}, {p.x + n.x, p.y + n.y}, accent, 2);
  }
  paint_dot(canvas, a);
  paint_dot(canvas, b);

  const std::optional<WallLabelTexts> words =
      wall_label_texts(first.point.x, first.point.y, second->point.x, second->point.y);
  if (!words) return std::nullopt;
  std::vector<TextLayout> lines{
      styled_line(canvas, ui::StyleName::strong, words->length, canvas.colors.ink)};
  if (words->run_rise)
    lines.push_back(
        styled_line(canvas, ui::StyleName::small, *words->run_rise, canvas.colors.muted));
  // The snap hint joins the plate only while there is a pointer; it is left out of the text
  // returned at the end.
  if (pointer && second->hint)
    lines.push_back(
        styled_line(canvas, ui::StyleName::small, note_line(*second->hint), canvas.colors.muted));
  std::vector<TextExtent> sizes;
  float widest = 0, tall = 0;
  for (const TextLayout& line : lines) {
    sizes.push_back(canvas.painter.measure(line));
    widest = std::max(widest, sizes.back().width);
    tall += sizes.back().height;
  }
  const float w = widest + 16;
  // One point between lines and 4 above and below: heights of 16 and 12 give 28 + 1 + 8 = 37. The
  // length line is always present, so the subtraction cannot wrap.
  const float h = tall + static_cast<float>(lines.size() - 1) + 8;

  std::vector<ui::Rect> obstacles;
  for (const ui::Rect& t : taken)
    obstacles.push_back({t.left - 3, t.top - 3, t.right + 3, t.bottom + 3});
  const std::vector<ui::Rect> walls = near_axis_wall_boxes(canvas, plan);
  obstacles.insert(obstacles.end(), walls.begin(), walls.end());
  // Steps of at most 8 points, the width of a sample box, let the boxes follow a slanting wall
  // closely: a length of 20 gives 3 steps and 4 boxes. The cap keeps the conversion in range and
  // the list bounded when a deep zoom makes the wall very long on screen.
  const std::size_t n =
      std::max<std::size_t>(static_cast<std::size_t>(std::ceil(std::min(length / 8, 1.0e6f))), 1);
  const std::vector<ui::Rect> samples = wall_sample_boxes(a, b, n);
  obstacles.insert(obstacles.end(), samples.begin(), samples.end());

  const ScreenPoint anchor = pointer ? *pointer : ScreenPoint{a.x + d.x / 2, a.y + d.y / 2};
  const ScreenPoint at = wall_plate_spot(canvas.rect, anchor, w, h, obstacles);
  const ui::Rect plate{at.x, at.y, at.x + w, at.y + h};
  const std::vector<ScreenPoint> edge = rounded_box_points(plate, 5);
  fill_convex_shape(canvas.painter, edge, canvas.colors.panel);
  // The outline is drawn half a point in, so its 1-point stroke stays within the plate that was
  // fitted and is returned.
  canvas.painter.polyline(
      rounded_box_points(
          {plate.left + 0.5f, plate.top + 0.5f, plate.right - 0.5f, plate.bottom - 0.5f}, 4.5f),
      true, accent, 1);
  float y = plate.top + 4;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Each line is centred by its own measured width; the steps in y must match the sum behind
    // `h`, or the text leaves the plate.
    canvas.painter.text(PaintedText{lines[i], {plate.left + (w - sizes[i].width) / 2, y}});
    y += sizes[i].height + 1;
  }
  std::string all = words->length;
  if (words->run_rise) all += ", " + *words->run_rise;
  return WallLabel{all, plate};
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
