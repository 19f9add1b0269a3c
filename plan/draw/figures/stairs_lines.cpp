/*
 * Draws the stairs of every room that has them: the treads and an arrow, broken wherever they
 * would run through certain labels. For each such room it first gathers the grown boxes of those
 * labels from the list, then cuts the treads around them, then finds a place for the arrow's barbs
 * and cuts its shaft. The labels must therefore be in the list before add_stairs_lines runs, as
 * one added later leaves no gap. New lines collect in a separate list and join the caller's at the
 * end.
 */
#include "plan/draw/figures/stairs_lines.hpp"

#include <algorithm>
#include <cstdint>
#include <variant>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/line_spans.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;

// A fraction top / bottom with bottom > 0, compared exactly.
struct Fraction {
  i128 top = 0;
  i128 bottom = 1;
};

// Cross-multiplies instead of dividing, so nothing is rounded; this needs both bottoms positive.
// The products go through Wide because two differences of far-apart coordinates can multiply past
// what i128 holds.
bool less(const Fraction& a, const Fraction& b) {
  return compare(Wide::of(a.top) * Wide::of(b.bottom), Wide::of(b.top) * Wide::of(a.bottom)) < 0;
}

// The closed range of t in which a + t·d lies in [lo, hi] on one axis;
// none when it never does, everything when d is 0 and a lies inside.
std::optional<std::pair<Fraction, Fraction>> axis_range(units::Length a, i128 d, units::Length lo,
                                                        units::Length hi) {
  if (d == 0) {
    if (a < lo || a > hi) return std::nullopt;
    return std::pair{Fraction{0, 1}, Fraction{1, 1}};
  }
  Fraction from{static_cast<i128>(lo) - a, d};
  Fraction to{static_cast<i128>(hi) - a, d};
  // Dividing by a negative d swaps which bound is reached first, and the signs move to the top to
  // keep bottom > 0. With a = 10, d = -10 and [4, 6], the range becomes 4/10 to 6/10.
  if (d < 0) {
    from = {-from.top, -d};
    to = {-to.top, -d};
    std::swap(from, to);
  }
  return std::pair{from, to};
}

PlanPoint offset(PlanPoint p, units::Length dx, units::Length dy) {
  return {base::saturating_sub(p.x, dx), base::saturating_sub(p.y, dy)};
}

// Keeps the from end and pulls the to end in to quarters/4 of the length, rounding the change
// toward zero: from 10 to 3 with 3 quarters gives 10 - 21/4 = 5. Four quarters return the stroke
// unchanged.
StairLine shortened(const StairLine& stroke, std::int64_t quarters) {
  const auto part = [quarters](units::Length from, units::Length to) {
    return base::saturate_to_i64(static_cast<i128>(from) +
                                 (static_cast<i128>(to) - from) * quarters / 4);
  };
  return {stroke.from, {part(stroke.from.x, stroke.to.x), part(stroke.from.y, stroke.to.y)}};
}

// The longer of the stroke's two axis extents, the same measure slide_arrow_end uses for the
// shaft, so the two can be subtracted.
units::Length stroke_reach(const StairLine& s) {
  return static_cast<units::Length>(
      std::max(base::magnitude(base::saturating_sub(s.to.x, s.from.x)),
               base::magnitude(base::saturating_sub(s.to.y, s.from.y))));
}

void add_cut(PlanPoint a, PlanPoint b, std::span<const PlanBox> boxes, std::uint8_t draw_class,
             DrawList& out) {
  for (const Segment& piece : line_pieces_outside_boxes(a, b, boxes)) {
    out.push_back(LineItem{piece.a, piece.b, draw_class, 0});
  }
}

}  // namespace

// A name or area label counts by the group and room index it carries, wherever it stands; a wall
// length carries no match here and counts when its centre lies in the room's outline. Other labels
// are ignored, so strokes may run through them.
std::vector<PlanBox> item_clear_boxes(std::span<const PlanDrawItem> items, const PlanRoom& room,
                                      std::size_t group, std::size_t room_index,
                                      units::Length margin) {
  std::vector<PlanBox> boxes;
  for (const PlanDrawItem& item : items) {
    const auto* label = std::get_if<LabelItem>(&item);
    if (!label) continue;
    const std::uint8_t code = label->subject.code;
    const bool names_room = (code == subject_room_name || code == subject_room_sf) &&
                            label->subject.payload[0] == group &&
                            label->subject.payload[1] == room_index;
    const bool length_inside =
        code == subject_wall_length && point_in_ring(room.outline, label->centre);
    if (names_room || length_inside) {
      boxes.push_back(
          grow_box(box_around(label->centre, label->half_width, label->half_height), margin));
    }
  }
  return boxes;
}

// Clips the stroke's 0 to 1 range by each box's x and y ranges and asks whether a stretch of some
// length is left. From (0,0) to (10,0), a box with x 4 to 6 and y -1 to 1 leaves 4/10 to 6/10, a
// crossing. Touching a corner leaves one point and doesn't count, but running along an edge does.
bool stroke_crosses_boxes(PlanPoint a, PlanPoint b, std::span<const PlanBox> boxes) {
  const i128 dx = static_cast<i128>(b.x) - a.x;
  const i128 dy = static_cast<i128>(b.y) - a.y;
  // Without this, a stroke of no length inside a box would keep the whole range and count as
  // crossing.
  if (dx == 0 && dy == 0) return false;
  for (const PlanBox& box : boxes) {
    const auto rx = axis_range(a.x, dx, box.min_x, box.max_x);
    const auto ry = axis_range(a.y, dy, box.min_y, box.max_y);
    if (!rx || !ry) continue;
    Fraction lo{0, 1};
    Fraction hi{1, 1};
    for (const auto& [from, to] : {*rx, *ry}) {
      if (less(lo, from)) lo = from;
      if (less(to, hi)) hi = to;
    }
    if (less(lo, hi)) return true;
  }
  return false;
}

// Steps the tip back along the shaft, carrying both barbs, until neither crosses a box. Each step
// is measured on the shaft's longer axis and scaled for the other: with spans 30 and 40 and step
// 5, n = 2 moves by 7 and 10. The shaft itself isn't tested, since the caller cuts it.
std::optional<SlidArrow> slide_arrow_end(const StairLine& shaft, units::Length step,
                                         units::Length reach, const StairLine& first,
                                         const StairLine& second, std::span<const PlanBox> boxes) {
  const i128 span_x = static_cast<i128>(shaft.to.x) - shaft.from.x;
  const i128 span_y = static_cast<i128>(shaft.to.y) - shaft.from.y;
  const i128 extent = std::max(span_x < 0 ? -span_x : span_x, span_y < 0 ? -span_y : span_y);
  if (extent == 0) return std::nullopt;
  // A step of 0 would never advance the loop.
  const i128 s = std::max<units::Length>(step, 1);
  // Stops while the remaining shaft is still at least as long as the barbs' reach; a shaft shorter
  // than that gets no try at all, not even at its own end.
  for (i128 n = 0; n * s <= extent - reach; ++n) {
    const auto dx = base::saturate_to_i64(n * s * span_x / extent);
    const auto dy = base::saturate_to_i64(n * s * span_y / extent);
    const StairLine a{offset(first.from, dx, dy), offset(first.to, dx, dy)};
    const StairLine b{offset(second.from, dx, dy), offset(second.to, dx, dy)};
    if (!stroke_crosses_boxes(a.from, a.to, boxes) && !stroke_crosses_boxes(b.from, b.to, boxes)) {
      return SlidArrow{offset(shaft.to, dx, dy), a, b};
    }
  }
  return std::nullopt;
}

// Full-size barbs anywhere along the shaft win over shorter ones nearer its end; three quarters
// and then half size are tried only after that. Shorter barbs also have less reach, so they may
// slide further: on a shaft of 100, reach 40 allows 60 and reach 20 allows 80.
void add_stairs_arrow(const StairArrow& arrow, DrawScale scale, std::span<const PlanBox> boxes,
                      DrawList& out) {
  const units::Length step = std::max<units::Length>(1, scale_round_up(scale.num, scale.den, 1));
  for (const std::int64_t quarters : {4, 3, 2}) {
    const StairLine first = shortened(arrow.first_barb, quarters);
    const StairLine second = shortened(arrow.second_barb, quarters);
    const units::Length reach = std::max(stroke_reach(first), stroke_reach(second));
    const std::optional<SlidArrow> slid =
        slide_arrow_end(arrow.shaft, step, reach, first, second, boxes);
    if (!slid) continue;
    add_cut(arrow.shaft.from, slid->end, boxes, class_stairs_arrow, out);
    out.push_back(LineItem{slid->first.from, slid->first.to, class_stairs_arrow, 0});
    out.push_back(LineItem{slid->second.from, slid->second.to, class_stairs_arrow, 0});
    return;
  }
  // No size found a clear spot, so the full shaft is drawn without barbs.
  add_cut(arrow.shaft.from, arrow.shaft.to, boxes, class_stairs_arrow, out);
}

void add_stairs_lines(const Plan& plan, DrawScale scale, DrawList& list) {
  const units::Length gap = scale_round_up(scale.num, scale.den, 3);
  DrawList out;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      const PlanRoom& room = plan.groups[g].rooms[r];
      if (!room.stairs) continue;
      const std::vector<PlanBox> boxes = item_clear_boxes(list, room, g, r, gap);
      for (const StairLine& tread : room.stairs->step_lines) {
        add_cut(tread.from, tread.to, boxes, class_tread, out);
      }
      add_stairs_arrow(room.stairs->arrow, scale, boxes, out);
    }
  }
  for (PlanDrawItem& item : out) list.push_back(std::move(item));
}

}  // namespace figures
}  // namespace plyfold::plan::draw
