/*
 * Works out marks for how far the wall lines of a room lie from a chosen start point, and which
 * way the room lies from it. start_mark gathers the lines of the outline and holes into WallLines,
 * sorts them without repeats and has add_axis_marks turn them into marks, x before y.
 * start_at_corner runs the same work and keeps just the two directions.
 */
#include "plan/rooms/start_marks.hpp"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/rooms/sort_orders.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using geom::PlanPoint;
using units::Length;

struct WallLines {
  std::vector<Length> xs;
  std::vector<Length> ys;
};

void add_ring_lines(std::span<const PlanPoint> ring, WallLines& lines) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const PlanPoint a = ring[i];
    const PlanPoint b = ring[(i + 1) % ring.size()];
    // An upright wall gives one x and a level one gives one y. Two equal corners in a row also
    // land here and add their x.
    if (a.x == b.x) {
      lines.xs.push_back(a.x);
    } else if (a.y == b.y) {
      lines.ys.push_back(a.y);
    } else {
      // A slanted wall is measured to at both of its ends.
      lines.xs.push_back(a.x);
      lines.xs.push_back(b.x);
      lines.ys.push_back(a.y);
      lines.ys.push_back(b.y);
    }
  }
}

// -1 when the room's doubled middle lies before the doubled start
// coordinate, else +1: both directions point into the room.
std::int64_t direction_towards(Length doubled_middle, Length start) {
  // Doubling both sides keeps half units: a box from 0 to 5 gives 5, below 6 for a start at 3 but
  // not below 4 for a start at 2. A tie gives +1.
  return doubled_middle < base::saturating_add(start, start) ? -1 : 1;
}

Length distance_between(Length u, Length w) {
  // The difference of two 64-bit values can pass 64 bits, so it is taken wider and capped on
  // return.
  const base::i128 d = base::i128{u} - base::i128{w};
  return base::saturate_to_i64(d < 0 ? -d : d);
}

void add_axis_marks(const PlanRoom& room, std::size_t room_index, job::Axis axis,
                    std::string_view letter, Length start, std::span<const Length> lines,
                    std::vector<PlanMark>& marks) {
  for (const Length w : lines) {
    // A wall on the start's own line gets no mark.
    if (w == start) continue;
    const std::string distance = units::length_text_whole_inches(distance_between(start, w));
    PlanMark mark;
    mark.drawing = MarkDrawing{};
    mark.drawing.start_mark = true;
    mark.room_index = room_index;
    mark.id = room.id + " " + std::string(letter) + " " + distance;
    mark.value = distance;
    mark.label = std::string(letter) + " " + distance;
    // The texts hold a distance without its side; this keeps the wall's exact place.
    mark.coordinate = w;
    mark.axis = axis;
    mark.axis_again = axis;
    mark.spare = 0;
    mark.own_start_skip = false;
    mark.mark_class = start_mark_class;
    marks.push_back(std::move(mark));
  }
}

}  // namespace

StartMarks start_mark(const PlanRoom& room, std::size_t room_index, std::size_t corner_index,
                      PlanPoint start) {
  // Doubled middles of the outline's box, so no division rounds them.
  Length mx = 0;
  Length my = 0;
  // An empty outline has no least or greatest corner to read, so the middles stay 0.
  if (!room.outline.empty()) {
    const auto [min_x, max_x] =
        std::minmax_element(room.outline.begin(), room.outline.end(),
                            [](const PlanPoint& a, const PlanPoint& b) { return a.x < b.x; });
    const auto [min_y, max_y] =
        std::minmax_element(room.outline.begin(), room.outline.end(),
                            [](const PlanPoint& a, const PlanPoint& b) { return a.y < b.y; });
    mx = base::saturating_add(min_x->x, max_x->x);
    my = base::saturating_add(min_y->y, max_y->y);
  }

  WallLines lines;
  add_ring_lines(room.outline, lines);
  for (const Ring& hole : room.holes) add_ring_lines(hole, lines);
  sort_unique(lines.xs);
  sort_unique(lines.ys);

  StartMarks out;
  out.record =
      StartMarkRecord{start, PlanVector{direction_towards(mx, start.x), 0},
                      PlanVector{0, direction_towards(my, start.y)}, room_index, corner_index};
  add_axis_marks(room, room_index, job::Axis::x, "X", start.x, lines.xs, out.marks);
  add_axis_marks(room, room_index, job::Axis::y, "Y", start.y, lines.ys, out.marks);
  return out;
}

CornerStart start_at_corner(const PlanRoom& room, PlanPoint corner) {
  // The zeros fill index fields that are not returned, so they have no bearing on the directions.
  const StartMarkRecord record = start_mark(room, 0, 0, corner).record;
  return {record.x_direction, record.y_direction};
}

}  // namespace rooms
}  // namespace plyfold::plan
