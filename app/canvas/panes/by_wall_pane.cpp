/*
 * Runs one frame of drawing a room wall by wall, with its state in the screen's by_wall session.
 * serve_draw_by_wall sets the order: a click is applied, the snaps and the pointer are refreshed,
 * the view is moved if the drawing's points changed, and then the drawing is painted. Click and
 * paint both work from commands::by_wall_preview, so a click commits what the preview gives for
 * the clicked spot. Corners are kept in the snapping frame round the plan's centre and are turned
 * back into plan points before they reach the screen or the view's sums. Painting only reads the
 * screen; the steps before it write the session and the view.
 */
#include "app/canvas/panes/by_wall_pane.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/canvas/painters/item_painter.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "app/commands/by_wall_tool.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "base/arith.hpp"
#include "plan/model/geometry.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/typed_wall.hpp"
#include "plan/walls/wall_line_up.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace panes {
namespace {

using screen::ByWallSession;

// Screen points kept free along each side of the canvas, so 96 come off its width and its height.
constexpr float margin = 48;

// The plan points that should stay visible. The next wall's end counts only when it was typed: an
// end that follows the pointer would give new points as the mouse moves, and the view would keep
// shifting under it.
std::vector<geom::PlanPoint> view_points(const screen::JobScreen& screen) {
  std::vector<geom::PlanPoint> points;
  const plan::Plan& plan = screen.editor->plan;
  for (const geom::PlanPoint& c : screen.by_wall->drawing->corners)
    points.push_back(plan::snap::from_snap_frame(plan.centre, c));
  if (const auto preview = commands::by_wall_preview(screen);
      preview && preview->kind == plan::walls::PreviewKind::next_wall && preview->typed)
    points.push_back(plan::snap::from_snap_frame(plan.centre, preview->end));
  return points;
}

void dot(ShapePainter& painter, ScreenPoint at, float radius, ui::Color color) {
  // A ring of half the radius with a stroke as wide as the radius fills the whole disc: for radius
  // 4, a stroke 4 wide round a ring of 2 covers 0 to 4.
  painter.circle(at, radius / 2, color, radius);
}

TextLayout text_in(const ui::Theme& theme, ui::StyleName style, std::string text, ui::Color color) {
  const ui::TypeStyle& type = theme.style(style);
  TextLayout layout;
  layout.sections.push_back(
      TextSection{std::move(text), type.font.family, type.font.size, type.letter_spacing, color});
  return layout;
}

// A point of the tool's drawing (its snapping set's frame) on screen.
ScreenPoint tool_point_on_screen(const CanvasPainter& canvas, geom::PlanPoint centre,
                                 geom::PlanPoint p) {
  return plan_to_screen(canvas, plan::snap::from_snap_frame(centre, p));
}

// The preview's line-ups: a dashed guide from each point it lined up with
// to where the click would go, and the other room's wall face it snapped
// onto, dashed the same way.
void paint_line_ups(const CanvasPainter& canvas, const plan::walls::ByWallPreview& preview,
                    ScreenPoint end, const auto& on_screen, ui::Color accent) {
  for (const plan::walls::LineUp& guide : preview.guides)
    dashed_screen_line(canvas, on_screen(guide.point), end, accent, 1.5f, 6, 4);
  if (const std::optional<plan::snap::RoomOnWall>& wall = preview.place) {
    // Both corners are moved by the match's offset before they go on screen, and the sums hold at
    // the 64-bit limits instead of overflowing.
    const auto face = [&](geom::PlanPoint p) {
      return on_screen(geom::PlanPoint{base::saturating_add(p.x, wall->offset.x),
                                       base::saturating_add(p.y, wall->offset.y)});
    };
    dashed_screen_line(canvas, face(wall->near_corner), face(wall->far_corner), accent, 1.5f, 6, 4);
  }
}

// Twice the signed area of the screen polygon.
double screen_area(std::span<const ScreenPoint> points) {
  double sum = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ScreenPoint& a = points[i];
    // The modulo joins the last point to the first, so the ring need not repeat its start. With y
    // down, (0,0), (10,0), (10,10) gives 100, positive for a clockwise turn on screen; one or two
    // points give 0.
    const ScreenPoint& b = points[(i + 1) % points.size()];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum;
}

}  // namespace

// Puts the click into the session as its pointer first, so the preview is worked out for the
// clicked spot and not for where the mouse stood last frame.
void by_wall_pane_click(screen::JobScreen& screen, commands::CommandHost& host,
                        const screen::ByWallPoint& click) {
  if (!screen.by_wall || !screen.editor) return;
  ByWallSession& s = *screen.by_wall;
  s.pointer = screen::ByWallPointer{
      plan::snap::to_snap_frame(screen.editor->plan.centre, {click.x, click.y}), click.add != 0};
  // Choosing a corner to start off ends here, before the preview is asked for, so the preview is
  // made without that mode.
  if (s.start_mode.kind == screen::ByWallStartMode::Kind::OffCorner) s.start_mode = {};
  // Held by value, so clearing the typed text below doesn't change the end or the step passed to
  // the command. The preview's kind must also agree with the session: a start needs no drawing
  // yet, a next wall needs one, and a mismatch adds nothing.
  const std::optional<plan::walls::ByWallPreview> preview = commands::by_wall_preview(screen);
  // What was typed was for the spot just clicked: the click takes its place.
  if (preview && preview->kind == plan::walls::PreviewKind::start && !s.drawing) {
    s.typed_length.clear();
    s.angled_entry.reset();
    commands::by_wall_start_at(screen, preview->end);
  } else if (preview && preview->kind == plan::walls::PreviewKind::next_wall && s.drawing) {
    s.typed_length.clear();
    s.angled_entry.reset();
    commands::by_wall_click(screen, host, preview->step);
  } else if (!preview && s.fixing_wall) {
    // The click can't stand for a length here, so it only asks for one and leaves what was typed
    // alone.
    commands::set_by_wall_message(screen, "Type the wall's new length, then Enter.");
  }
}

void refresh_by_wall_pointer(screen::JobScreen& screen, const ui::Rect& canvas,
                             std::optional<ScreenPoint> pointer, bool covered, bool shift) {
  if (!screen.by_wall || !screen.editor) return;
  ByWallSession& s = *screen.by_wall;
  // The missing pointer is tested first, since the later tests read it. Clearing the session's
  // pointer keeps the steps that follow from using the spot where the mouse left.
  if (!pointer || covered || !canvas.contains(pointer->x, pointer->y) ||
      screen.legend_rect.contains(pointer->x, pointer->y)) {
    s.pointer.reset();
    return;
  }
  const geom::PlanPoint at = pointer_in_plan(screen.view, canvas, {pointer->x, pointer->y});
  s.pointer =
      screen::ByWallPointer{plan::snap::to_snap_frame(screen.editor->plan.centre, at), shift};
}

// Starts from the count and takes the points in order, so adding, moving or reordering corners
// normally changes it. Unsigned arithmetic wraps, which also covers negative coordinates. No
// points give 0; the single point (2, 3) gives 31000093 + 62 + 3 = 31000158.
std::uint64_t drawing_view_hash(std::span<const geom::PlanPoint> points) {
  std::uint64_t h = points.size();
  for (const geom::PlanPoint& p : points) {
    h = h * 31000093u + static_cast<std::uint64_t>(p.x) * 31u + static_cast<std::uint64_t>(p.y);
  }
  return h;
}

void keep_drawing_in_view(screen::JobScreen& screen, const ui::Rect& canvas) {
  if (!screen.by_wall || !screen.editor || !screen.by_wall->drawing) return;
  ByWallSession& s = *screen.by_wall;
  const std::vector<geom::PlanPoint> points = view_points(screen);
  const std::uint64_t hash = drawing_view_hash(points);
  // The same points as last time leave the view alone, even if the user has since panned the
  // drawing out of sight.
  if (s.view_key == hash) return;
  const ui::Rect inner{canvas.left + margin, canvas.top + margin, canvas.right - margin,
                       canvas.bottom - margin};
  // Written as "not greater" so that a NaN size is turned away too. The key is stored only after
  // this test, so a canvas too small now gets another try next frame.
  if (!(inner.width() > 0) || !(inner.height() > 0) || points.empty()) return;
  s.view_key = hash;
  const auto [lo_x, hi_x] = std::ranges::minmax(points, {}, &geom::PlanPoint::x);
  const auto [lo_y, hi_y] = std::ranges::minmax(points, {}, &geom::PlanPoint::y);
  const double min_x = static_cast<double>(lo_x.x);
  const double min_y = static_cast<double>(lo_y.y);
  // Each side counts as at least 1, so a lone corner or a straight wall doesn't divide by zero. On
  // an 800 by 600 canvas the inner area is 704 by 504, and a drawing of 1408 by 504 gives min(0.5,
  // 1) = 0.5.
  const double width = std::max(1.0, static_cast<double>(hi_x.x) - min_x);
  const double height = std::max(1.0, static_cast<double>(hi_y.y) - min_y);
  const double fit = std::min(inner.width() / width, inner.height() / height);
  screen::PanZoom& view = screen.view;
  const double scale = std::max<double>(view.scale, least_divisor);
  // Zooms out only; a drawing that would fit at a larger scale is left as it is. A plan x stands
  // on screen at canvas.left + offset + scale × x, and the offsets come from solving that for the
  // box's centre on the inner area's centre.
  if (scale > fit) {
    view.scale = static_cast<float>(fit);
    view.offset.x = static_cast<float>((inner.left + inner.right) / 2.0 - canvas.left -
                                       fit * (min_x + width / 2));
    view.offset.y = static_cast<float>((inner.top + inner.bottom) / 2.0 - canvas.top -
                                       fit * (min_y + height / 2));
    // Both values belong to an earlier fit and would no longer describe this scale and position.
    view.exact_ratio.reset();
    view.fitted_area.reset();
    view.changed = true;
    return;
  }
  // The least pan that brings the box inside on each axis.
  const auto shift = [](double lo, double hi, double in_lo, double in_hi) {
    // The scaled box is no larger than the inner area by now, so it can stick out on one side at
    // most. With an inner range of 48 to 752, a box from 20 to 300 moves by 28 and one from 500 to
    // 780 by −28.
    if (lo < in_lo) return in_lo - lo;
    if (hi > in_hi) return in_hi - hi;
    return 0.0;
  };
  const double left = canvas.left + view.offset.x + scale * min_x;
  const double top = canvas.top + view.offset.y + scale * min_y;
  const double dx = shift(left, left + scale * width, inner.left, inner.right);
  const double dy = shift(top, top + scale * height, inner.top, inner.bottom);
  if (dx != 0 || dy != 0) {
    view.offset.x += static_cast<float>(dx);
    view.offset.y += static_cast<float>(dy);
    // The scale is untouched, so the exact ratio may stay; only the fitted area is dropped.
    view.fitted_area.reset();
    view.changed = true;
  }
}

ScreenPoint preview_label_spot(const CanvasPainter& canvas, const screen::JobScreen& screen,
                               const plan::walls::ByWallPreview& preview) {
  const geom::PlanPoint centre = screen.editor ? screen.editor->plan.centre : geom::PlanPoint{};
  const auto on_screen = [&](geom::PlanPoint p) { return tool_point_on_screen(canvas, centre, p); };
  const ScreenPoint end = on_screen(preview.end);
  if (preview.kind == plan::walls::PreviewKind::start || !screen.by_wall) return end;
  // The label goes by the pointer itself, which need not be where the preview's end landed.
  if (screen.by_wall->pointer) return on_screen(screen.by_wall->pointer->at);
  if (!screen.by_wall->drawing || screen.by_wall->drawing->corners.empty()) return end;
  const ScreenPoint last = on_screen(screen.by_wall->drawing->corners.back());
  return {(last.x + end.x) / 2, (last.y + end.y) / 2};
}

void paint_by_wall_drawing(const CanvasPainter& canvas, const screen::JobScreen& screen,
                           const ui::UiLook* look) {
  if (!screen.by_wall || !screen.editor) return;
  const ByWallSession& s = *screen.by_wall;
  const plan::Plan& plan = screen.editor->plan;
  const ui::ThemeColors& c = canvas.colors;
  ShapePainter& painter = canvas.painter;
  const auto on_screen = [&](geom::PlanPoint p) {
    return tool_point_on_screen(canvas, plan.centre, p);
  };
  const std::optional<plan::walls::ByWallPreview> preview = commands::by_wall_preview(screen);
  const auto paint_label = [&](const plan::walls::ByWallPreview& shown) {
    // Only the preview's words need the look's fonts; the wall lengths go through the painter and
    // show without it.
    if (!look) return;
    const ScreenPoint at = preview_label_spot(canvas, screen, shown);
    commands::plan_text_label(*ImGui::GetWindowDrawList(),
                              ui::style_font(*look, canvas.theme, ui::StyleName::strong),
                              ui::im_color(c.accent), ui::im_color(c.on_accent), at.x, at.y,
                              plan::walls::by_wall_pointer_label(shown));
  };

  // Choosing a room corner to start off: its ring, and the start a typed
  // offset would give.
  if (s.start_mode.kind == screen::ByWallStartMode::Kind::OffCorner) {
    const std::vector<plan::walls::NamedPoint> corners = plan::walls::plan_corner_points(plan);
    // The candidate is an index into a list built afresh from the plan, so it is checked against
    // the present count.
    if (s.start_mode.candidate < corners.size()) {
      const geom::PlanPoint corner = corners[s.start_mode.candidate].point;
      const ScreenPoint at = on_screen(corner);
      painter.circle(at, 14, c.this_one_edge, 2.5f);
      std::optional<plan::PlanVector> toward;
      // An offset counts y the other way from the points, so y is flipped here and again where the
      // offset is applied: from the corner (100, 200) an offset of (48, 96) lands on (148, 104).
      if (s.pointer)
        toward = plan::PlanVector{base::saturating_sub(s.pointer->at.x, corner.x),
                                  base::saturating_sub(corner.y, s.pointer->at.y)};
      // A missing entry is turned into an error, so it paints nothing, just as text that doesn't
      // parse.
      const auto offset =
          s.angled_entry
              ? plan::walls::parse_start_offset(*s.angled_entry, toward)
              : std::expected<plan::PlanVector, std::string>(std::unexpected(std::string()));
      if (offset && (offset->x != 0 || offset->y != 0)) {
        const ScreenPoint start = on_screen(
            {base::saturating_add(corner.x, offset->x), base::saturating_sub(corner.y, offset->y)});
        dashed_screen_line(canvas, at, start, c.accent, 1.5f, 6, 4);
        painter.circle(start, 7, c.accent, 2.5f);
      }
    }
  }

  if (!s.drawing) {
    if (!preview) return;
    const ScreenPoint at = on_screen(preview->end);
    paint_line_ups(canvas, *preview, at, on_screen, c.accent);
    painter.circle(at, 7, preview->note ? c.warn_ink : c.accent, 2.5f);
    paint_label(*preview);
    return;
  }
  const std::vector<geom::PlanPoint>& corners = s.drawing->corners;
  std::vector<ScreenPoint> points;
  for (const geom::PlanPoint& p : corners) points.push_back(on_screen(p));
  const bool next = preview && preview->kind == plan::walls::PreviewKind::next_wall;

  // The walls so far, each length outside the room.
  std::vector<ScreenPoint> ring = points;
  // The previewed end joins the ring, so a single wall already has a turning direction, and the
  // lengths can change sides as the pointer crosses the wall's line.
  if (next) ring.push_back(on_screen(preview->end));
  const double area = screen_area(ring);
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    // An empty fixing_wall equals no index, so the walls then stay in ink.
    const bool fixing = s.fixing_wall == i;
    painter.line(points[i], points[i + 1], fixing ? c.accent : c.ink, 4);
    const std::int64_t dx = base::saturating_sub(corners[i + 1].x, corners[i].x);
    const std::int64_t dy = base::saturating_sub(corners[i + 1].y, corners[i].y);
    // The smallest 64-bit value has no positive counterpart, so it holds at the largest one
    // instead of overflowing.
    const auto magnitude = [](std::int64_t v) {
      return v == std::numeric_limits<std::int64_t>::min()
                 ? std::numeric_limits<std::int64_t>::max()
                 : (v < 0 ? -v : v);
    };
    // A straight wall shows its exact length, as dx 0 and dy −1920 give 1920 sixteenths, or 10
    // feet. Only a slanted one goes through the whole-inch distance.
    const units::Length length = dx == 0   ? magnitude(dy)
                                 : dy == 0 ? magnitude(dx)
                                           : plan::distance_whole_inches(dx, dy);
    const TextLayout label =
        text_in(canvas.theme, ui::StyleName::strong, units::length_text(length), c.ink);
    const TextExtent size = painter.measure(label);
    const float ex = points[i + 1].x - points[i].x;
    const float ey = points[i + 1].y - points[i].y;
    const float len = std::sqrt(ex * ex + ey * ey);
    // Ends that fall on the same screen point have no direction; leaving out the label avoids a
    // division by zero.
    if (!(len > 0)) continue;
    // The normal to the wall's right on screen points into a drawing that
    // turns clockwise on screen (y down, a positive area there), and out
    // of one that does not.
    float nx = -ey / len;
    float ny = ex / len;
    if (area > 0) {
      nx = -nx;
      ny = -ny;
    }
    // A gap of 8 plus half the label's reach along the normal, so the text clears the wall at any
    // slope. A label of 60 by 16 stands 16 away from a level wall and 38 from an upright one.
    const float away = 8 + (std::abs(nx) * size.width + std::abs(ny) * size.height) / 2;
    const float mx = (points[i].x + points[i + 1].x) / 2 + nx * away;
    const float my = (points[i].y + points[i + 1].y) / 2 + ny * away;
    painter.text(PaintedText{label, {mx - size.width / 2, my - size.height / 2}});
  }
  // Begins at 1 because the first corner gets the larger start mark below.
  for (std::size_t i = 1; i < points.size(); ++i) dot(painter, points[i], 4, c.ink);
  dot(painter, points[0], 7, c.plan);
  painter.circle(points[0], 7, c.ink, 2.5f);
  {
    const TextLayout word = text_in(canvas.theme, ui::StyleName::small, "start", c.muted);
    const TextExtent size = painter.measure(word);
    painter.text(
        PaintedText{word, {points[0].x - 12 - size.width, points[0].y - 10 - size.height}});
  }
  // A start set off a room's corner: the way from that corner to where it
  // landed.
  if (s.start_offset && (s.start_offset->x != 0 || s.start_offset->y != 0)) {
    const geom::PlanPoint start = corners.front();
    // Undoes the offset with the signs reversed, the opposite of how the typed offset is applied
    // above.
    const ScreenPoint corner = on_screen({base::saturating_sub(start.x, s.start_offset->x),
                                          base::saturating_add(start.y, s.start_offset->y)});
    painter.line(corner, points[0], c.accent, 3);
    painter.circle(points[0], 9, c.accent, 2.5f);
  }
  // The closing guide back to the start.
  const std::size_t walls = corners.size() - 1 + (next ? 1 : 0);
  // With a single wall the guide would run straight back along it, so it waits for the second,
  // counting the previewed one.
  if (walls >= 2) {
    const ScreenPoint from = next ? on_screen(preview->end) : points.back();
    dashed_screen_line(canvas, from, points[0], c.accent, 1.5f, 3, 6);
  }
  if (next) {
    const ScreenPoint end = on_screen(preview->end);
    paint_line_ups(canvas, *preview, end, on_screen, c.accent);
    painter.line(points.back(), end, preview->note ? c.warn_ink : c.accent, 3);
    // An open ring tells the user that this wall closes the room; a filled dot marks an ordinary
    // corner.
    if (preview->closes) {
      painter.circle(end, 11, c.accent, 2.5f);
    } else {
      dot(painter, end, 5, c.accent);
    }
    paint_label(*preview);
  }
}

void serve_draw_by_wall(screen::JobScreen& screen, commands::CommandHost& host,
                        const CanvasPainter* canvas, const ui::UiLook* look,
                        std::optional<ScreenPoint> pointer, bool covered, bool shift) {
  // Served before the session is tested, because the click's command gets the whole screen and may
  // leave it without a session. The click also sets the pointer, which the refresh below then
  // replaces with this frame's.
  if (const auto* click = std::get_if<screen::ByWallPoint>(&screen.canvas_action))
    by_wall_pane_click(screen, host, *click);
  if (!screen.by_wall || !screen.editor) return;
  commands::refresh_by_wall_snaps(screen);
  refresh_by_wall_pointer(screen, screen.canvas_rect, pointer, covered, shift);
  keep_drawing_in_view(screen, screen.canvas_rect);
  // Without a canvas the session and the view are still kept up; only the painting is left out.
  if (canvas) paint_by_wall_drawing(*canvas, screen, look);
}

}  // namespace panes
}  // namespace plyfold::app::canvas
