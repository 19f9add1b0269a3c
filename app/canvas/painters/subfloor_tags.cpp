/*
 * Places and paints the warning tags for rooms with subfloor problems. subfloor_tags first records
 * the lock marks of locked rooms in the shared list of taken boxes, then walks the rooms again and
 * asks find_tag_spot for a free place, first for the wide tag and then for the small one.
 * find_tag_spot tries the centres from tag_candidates in order and returns the first box that
 * box_fits accepts. Each placed tag joins the taken list at once, so rooms earlier in the plan get
 * the first choice and later tags keep clear of them.
 */
#include "app/canvas/painters/subfloor_tags.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/canvas/painters/handle_painters.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/room_details.hpp"

namespace plyfold::app::canvas {
inline namespace painters {
namespace {

constexpr std::string_view tag_word = "Subfloor";

TagBox grown(const TagBox& b, float by) {
  return {b.min_x - by, b.min_y - by, b.max_x + by, b.max_y + by};
}

// Whether the two boxes touch or overlap (edges count).
bool meets(const TagBox& a, const TagBox& b) {
  return a.min_x <= b.max_x && b.min_x <= a.max_x && a.min_y <= b.max_y && b.min_y <= a.max_y;
}

// Gives nothing for an empty outline or one with an infinite or NaN corner. Each corner is checked
// before it enters the minimum and maximum, because comparisons with NaN are false and would let
// it slip by.
std::optional<TagBox> bounds_of(std::span<const ScreenPoint> outline) {
  if (outline.empty()) return std::nullopt;
  TagBox b{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
  for (const ScreenPoint p : outline) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    b = {std::min(b.min_x, p.x), std::min(b.min_y, p.y), std::max(b.max_x, p.x),
         std::max(b.max_y, p.y)};
  }
  return b;
}

// Even–odd: a ray to the right crosses the edges, the closing one too.
bool inside(std::span<const ScreenPoint> outline, ScreenPoint p) {
  bool in = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const ScreenPoint a = outline[i], b = outline[j];
    // Counting one end as above and the other as not above makes a corner exactly at the ray's
    // height count once for the two edges passing through it. It also skips level edges, so the
    // division below never has a zero divisor.
    if ((a.y > p.y) != (b.y > p.y)) {
      const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) in = !in;
    }
  }
  return in;
}

// Twice the signed area of the triangle o, a, b: its sign tells on which side of the line through
// o and a the point b lies, and 0 means on that line.
float cross(ScreenPoint o, ScreenPoint a, ScreenPoint b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool segments_meet(ScreenPoint a, ScreenPoint b, ScreenPoint c, ScreenPoint d) {
  const float d1 = cross(c, d, a), d2 = cross(c, d, b);
  const float d3 = cross(a, b, c), d4 = cross(a, b, d);
  // A proper crossing has the ends of each segment on opposite sides of the other. For (0,0)–(4,4)
  // and (0,4)–(4,0) the values are -16 and 16, then 16 and -16.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  // Only compares r with the rectangle spanned by p and q, so it proves that r is on the segment
  // only together with a cross product of 0.
  const auto on = [](ScreenPoint p, ScreenPoint q, ScreenPoint r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (d1 == 0 && on(c, d, a)) || (d2 == 0 && on(c, d, b)) || (d3 == 0 && on(a, b, c)) ||
         (d4 == 0 && on(a, b, d));
}

// The segment meets the box: an end inside it, or it crosses an edge.
bool segment_meets_box(ScreenPoint a, ScreenPoint b, const TagBox& box) {
  const auto in = [&](ScreenPoint p) {
    return p.x >= box.min_x && p.x <= box.max_x && p.y >= box.min_y && p.y <= box.max_y;
  };
  // Needed for a segment lying wholly inside the box, which crosses none of its edges.
  if (in(a) || in(b)) return true;
  const ScreenPoint c[] = {{box.min_x, box.min_y},
                           {box.max_x, box.min_y},
                           {box.max_x, box.max_y},
                           {box.min_x, box.max_y}};
  for (int i = 0; i < 4; ++i)
    if (segments_meet(a, b, c[i], c[(i + 1) % 4])) return true;
  return false;
}

bool box_fits(std::span<const ScreenPoint> outline, const TagBox& box,
              std::span<const TagBox> nearby) {
  // The corners are tested 1 point inside the box, away from the edges where the even–odd test
  // could go either way.
  const ScreenPoint corners[] = {{box.min_x + 1, box.min_y + 1},
                                 {box.max_x - 1, box.min_y + 1},
                                 {box.max_x - 1, box.max_y - 1},
                                 {box.min_x + 1, box.max_y - 1}};
  for (const ScreenPoint p : corners)
    if (!inside(outline, p)) return false;
  // The corner test alone would miss a wall that juts in between two corners of the box, as in an
  // L-shaped or notched room. Touching the grown box already counts as too close.
  const TagBox off_walls = grown(box, 2);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (segment_meets_box(outline[i], outline[(i + 1) % outline.size()], off_walls)) return false;
  }
  const TagBox clear = grown(box, 4);
  for (const TagBox& t : nearby)
    if (meets(clear, t)) return false;
  return true;
}

TextLayout word_layout(const CanvasPainter& canvas) {
  const ui::TypeStyle& style = canvas.theme.style(ui::StyleName::small);
  TextLayout layout;
  layout.sections.push_back(TextSection{std::string(tag_word), style.font.family, style.font.size,
                                        style.letter_spacing, canvas.colors.warn_ink, 0});
  return layout;
}

// A null word means the small tag, with the diamond in the middle. With a word, the diamond spans
// 6 to 17 points from the left edge and the text starts at 22. The fill goes down first so that
// the outline and the diamond stay visible on top.
void paint_tag(const CanvasPainter& canvas, const TagBox& box, const TextLayout* word,
               const TextExtent& word_size) {
  const ui::Rect r{box.min_x, box.min_y, box.max_x, box.max_y};
  const std::vector<ScreenPoint> edge = rounded_box_points(r, 2);
  fill_convex_shape(canvas.painter, edge, canvas.colors.plan);
  canvas.painter.polyline(edge, true, canvas.colors.warn_ink, 1);
  const float middle = (box.min_y + box.max_y) / 2;
  const ScreenPoint c{word ? box.min_x + 11.5f : (box.min_x + box.max_x) / 2, middle};
  const ScreenPoint diamond[] = {
      {c.x, c.y - 5.5f}, {c.x + 5.5f, c.y}, {c.x, c.y + 5.5f}, {c.x - 5.5f, c.y}};
  canvas.painter.polyline(diamond, true, canvas.colors.warn_ink, 1.6f);
  if (word)
    canvas.painter.text(PaintedText{*word, {box.min_x + 22, middle - word_size.height / 2}});
}

}  // namespace

// An unusable outline gives an all-zero box, so callers that collect boxes must check the outline
// first, as subfloor_tags does. A least corner of (100, 50) gives a box from (110, 60) to (122,
// 75).
TagBox lock_mark_box(std::span<const ScreenPoint> outline) {
  const std::optional<TagBox> b = bounds_of(outline);
  if (!b) return {};
  return {b->min_x + 10, b->min_y + 10, b->min_x + 22, b->min_y + 25};
}

std::vector<TagBox> nearby_taken_boxes(const TagBox& bounds, std::span<const TagBox> taken) {
  std::vector<TagBox> out;
  // This margin must be no smaller than the clearance in box_fits, or a box dropped here could
  // still be too close to a tag.
  const TagBox near = grown(bounds, 4);
  for (const TagBox& t : taken)
    if (meets(near, t)) out.push_back(t);
  return out;
}

std::vector<ScreenPoint> tag_candidates(const TagBox& bounds, float w, float h) {
  const float width = bounds.max_x - bounds.min_x;
  const float height = bounds.max_y - bounds.min_y;
  // A room of 200 × 100 would step by 5, raised to 6. For a 60 × 20 tag the centres then start 38
  // right and 18 down from the corner and make 22 columns by 12 rows.
  const float step = std::max(std::max(width, height) / 40, 6.0f);
  std::vector<ScreenPoint> out;
  float y = bounds.min_y + h / 2 + 8;
  // The step count also ends the loop when coordinates are so large that adding the step no longer
  // changes them.
  for (std::size_t row = 0; row < most_tag_steps && y <= bounds.max_y - h / 2 - 4;
       ++row, y += step) {
    float x = bounds.min_x + w / 2 + 8;
    for (std::size_t col = 0; col < most_tag_steps && x <= bounds.max_x - w / 2 - 4;
         ++col, x += step) {
      out.push_back({x, y});
    }
  }
  if (out.empty()) return out;
  const ScreenPoint first = out.front();
  const auto distance = [&](ScreenPoint p) {
    const double dx = p.x - first.x, dy = p.y - first.y;
    return dx * dx + dy * dy;
  };
  // Squared distances order the same as distances, so no root is needed. The stable sort keeps
  // equally distant centres in row order, which makes the chosen spot repeatable.
  std::stable_sort(out.begin(), out.end(),
                   [&](ScreenPoint a, ScreenPoint b) { return distance(a) < distance(b); });
  return out;
}

std::optional<TagBox> find_tag_spot(std::span<const ScreenPoint> outline, float w, float h,
                                    std::span<const TagBox> taken) {
  if (outline.size() < 3) return std::nullopt;
  const std::optional<TagBox> bounds = bounds_of(outline);
  if (!bounds) return std::nullopt;
  // A cheap way out before any list is built. Candidates need 8 points on the left and top and 4
  // on the right and bottom, so a room can pass here and still have none.
  if (w + 8 > bounds->max_x - bounds->min_x || h + 8 > bounds->max_y - bounds->min_y) {
    return std::nullopt;
  }
  const std::vector<TagBox> nearby = nearby_taken_boxes(*bounds, taken);
  for (const ScreenPoint c : tag_candidates(*bounds, w, h)) {
    const TagBox box{c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2};
    if (box_fits(outline, box, nearby)) return box;
  }
  return std::nullopt;
}

std::vector<TagBox> subfloor_tags(const CanvasPainter& canvas, const plan::Plan& plan,
                                  const job::Job& job, std::vector<TagBox>& taken) {
  const TextLayout word = word_layout(canvas);
  const TextExtent word_size = canvas.painter.measure(word);
  // 22 points before the word, where paint_tag starts it, and 6 after it; the two must change
  // together.
  const float tag_width = word_size.width + 28;
  const auto on_screen = [&](const plan::PlanRoom& room) {
    std::vector<ScreenPoint> points;
    points.reserve(room.outline.size());
    for (const geom::PlanPoint p : room.outline) points.push_back(plan_to_screen(canvas, p));
    return points;
  };
  // A separate pass ahead of the tags, because a tag must also avoid the lock mark of a room that
  // comes later in the plan.
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      if (!(room.locked || job::is_locked(job, room.id)) || room.outline.empty()) continue;
      const std::vector<ScreenPoint> outline = on_screen(room);
      // Without this check an outline with a non-finite corner would add the all-zero box and
      // block the screen's origin.
      if (bounds_of(outline)) taken.push_back(lock_mark_box(outline));
    }
  }
  std::vector<TagBox> placed;
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      if (room.stairs) continue;
      // A room with merge set skips the lookup and can be tagged itself; a room that the job lists
      // as part of a merge is passed over.
      if (!room.merge && job::merge_of_part(job, room.id)) continue;
      if (!plan::has_subfloor_problems(job, room.id)) continue;
      const std::vector<ScreenPoint> outline = on_screen(room);
      bool full = true;
      std::optional<TagBox> box = find_tag_spot(outline, tag_width, tag_height, taken);
      if (!box) {
        full = false;
        box = find_tag_spot(outline, small_tag_side, small_tag_side, taken);
      }
      if (!box) continue;
      paint_tag(canvas, *box, full ? &word : nullptr, word_size);
      taken.push_back(*box);
      placed.push_back(*box);
    }
  }
  return placed;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
