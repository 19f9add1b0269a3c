/*
 * Finds a place for each seam's distance line and its text. add_seam_dimensions proposes lines
 * room by room: from a seam to a parallel wall, or from a fill's end to its butt seam, at several
 * fractions along the shared stretch. build_seam_dimension accepts the first whose text finds a
 * clear spot. Accepted boxes go into a per-room copy of the occupied list, so seams handled
 * earlier take space from later ones; the text boxes reach the shared list once the room is done.
 */
#include "report/seam_dimensions.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/label_spots.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::report {

namespace {

using geom::PlanBox;
using geom::PlanPoint;
using units::Length;

// Tried in this order, the middle last. Over a stretch from 0 to 80 the tries fall at 20, 60, 10,
// 70 and 40.
constexpr std::pair<std::int64_t, std::int64_t> fractions[] = {
    {1, 4}, {3, 4}, {1, 8}, {7, 8}, {1, 2}};

// The difference of two 64-bit values can need 65 bits, so it is taken in 128 and capped on the
// way back.
Length abs_diff(Length a, Length b) {
  const base::i128 d = static_cast<base::i128>(a) - b;
  const base::i128 m = d < 0 ? -d : d;
  return m > INT64_MAX ? INT64_MAX : static_cast<Length>(m);
}

// Multiplies before dividing to keep the precision: three quarters of 10 gives 30 / 4 = 7, where
// dividing first would give 6.
Length at_fraction(Length s, Length d, std::pair<std::int64_t, std::int64_t> f) {
  const base::i128 t = static_cast<base::i128>(s) + static_cast<base::i128>(d) * f.first / f.second;
  return t > INT64_MAX ? INT64_MAX : t < INT64_MIN ? INT64_MIN : static_cast<Length>(t);
}

// The sum is widened, and the mean of two lengths fits a length again. Halves drop toward zero, so
// -3 and 0 give -1.
Length half_toward_zero(Length a, Length b) {
  return static_cast<Length>((static_cast<base::i128>(a) + b) / 2);
}

// The line with one unit off each end, along its own axis.
SeamSegment shortened(const SeamSegment& l) {
  const auto toward = [](Length from, Length to) {
    return from < to   ? base::saturating_add(from, 1)
           : from > to ? base::saturating_sub(from, 1)
                       : from;
  };
  return {{toward(l.a.x, l.b.x), toward(l.a.y, l.b.y)},
          {toward(l.b.x, l.a.x), toward(l.b.y, l.a.y)}};
}

bool meets_any(const SeamSegment& l, std::span<const SeamSegment> segments) {
  return std::ranges::any_of(
      segments, [&](const SeamSegment& s) { return plan::segments_intersect(l.a, l.b, s.a, s.b); });
}

}  // namespace

// With a best overlap of 80, a wall sharing 40 is in the first group and one sharing 39 is not. A
// short wall close by therefore does not beat a long one further off. The caller must have
// finished computing `best` over all the spans first.
void sort_spans_by_overlap(std::vector<SeamSpan>& spans, Length lo, Length hi, Length best,
                           Length position) {
  const auto first_group = [&](const SeamSpan& s) {
    const base::i128 overlap = static_cast<base::i128>(std::min(s.to, hi)) - std::max(s.from, lo);
    return 2 * overlap >= best;
  };
  std::stable_sort(spans.begin(), spans.end(), [&](const SeamSpan& a, const SeamSpan& b) {
    const bool fa = first_group(a);
    const bool fb = first_group(b);
    if (fa != fb) return fa;
    return abs_diff(a.position, position) < abs_diff(b.position, position);
  });
}

// `room_boxes` changes only on success, so a caller can try line after line against the same list.
std::optional<SeamDimension> build_seam_dimension(const SeamDrawParams& params,
                                                  const SeamSegment& line,
                                                  std::vector<PlanBox>& room_boxes,
                                                  std::span<const PlanPoint> ring,
                                                  std::span<const SeamSegment> seams) {
  // One of the two differences is zero for a line along an axis, so the greater one is its length.
  const Length length = std::max(abs_diff(line.b.x, line.a.x), abs_diff(line.b.y, line.a.y));
  if (length == 0) return std::nullopt;
  const Length m = plan::draw::scale_round_up(params.num, params.den, 3);
  const PlanBox line_box = box_from_corners(line.a, line.b);
  const PlanBox grown_line = plan::draw::grow_box(line_box, m);
  const auto overlaps_room = [&](const PlanBox& b, Length grow) {
    return std::ranges::any_of(room_boxes, [&](const PlanBox& o) {
      return plan::draw::boxes_overlap(b, plan::draw::grow_box(o, grow));
    });
  };
  // A line too close to a placed box is dropped before any text is measured, since no position of
  // the text could rescue it.
  if (overlaps_room(grown_line, 0)) return std::nullopt;
  plan::draw::LabelItem text;
  text.size = plan::draw::size_at_scale(params.sizes.size, params.num, params.den);
  text.flag = 1;
  text.style = 0;
  text.text = units::length_text_whole_inches(length);
  text.ink = dimension_text_class;
  const bool horizontal = line.a.y == line.b.y;
  text.turned = horizontal ? 0 : 1;
  const plan::draw::DrawSize size =
      params.measurer.measure_text(text.text, plan::draw::TextStyle{text.size, 1, 0, 0});
  const Length sw = plan::draw::scale_round_up(params.num, params.den, size.width);
  const Length sh = plan::draw::scale_round_up(params.num, params.den, size.height);
  // Text beside a vertical line is turned, so its half extents swap: a scaled size of 40 by 10
  // gives hx 5 and hy 20.
  const Length hx = (horizontal ? sw : sh) / 2;
  const Length hy = (horizontal ? sh : sw) / 2;
  const PlanPoint mid{half_toward_zero(line.a.x, line.b.x), half_toward_zero(line.a.y, line.b.y)};
  const auto add = base::saturating_add;
  const auto sub = base::saturating_sub;
  std::vector<PlanPoint> centres;
  if (horizontal) {
    const Length sg = line.b.x > line.a.x ? 1 : line.b.x < line.a.x ? -1 : 0;
    // The text box starts 2m beyond the line's second end. A line from 0 to 100 with hx 20 and m 3
    // puts the centre at 126 and the box from 106 to 146.
    const Length past = add(line.b.x, base::saturating_mul(sg, add(hx, 2 * m)));
    // Beside the middle, the text must fit within the line with m to spare at both ends; with hx
    // 20 and m 3 the line has to be at least 46 long.
    if (base::saturating_mul(2, add(hx, m)) <= length) {
      centres.push_back({mid.x, sub(sub(mid.y, hy), m)});
      centres.push_back({mid.x, add(add(mid.y, hy), m)});
    }
    centres.push_back({past, sub(sub(mid.y, hy), m)});
    centres.push_back({past, add(add(mid.y, hy), m)});
  } else {
    const Length sg = line.b.y > line.a.y ? 1 : line.b.y < line.a.y ? -1 : 0;
    const Length past = add(line.b.y, base::saturating_mul(sg, add(hy, 2 * m)));
    if (base::saturating_mul(2, add(hy, m)) <= length) {
      centres.push_back({sub(sub(mid.x, hx), m), mid.y});
      centres.push_back({add(add(mid.x, hx), m), mid.y});
    }
    centres.push_back({sub(sub(mid.x, hx), m), past});
    centres.push_back({add(add(mid.x, hx), m), past});
  }
  for (const PlanPoint c : centres) {
    const PlanBox box = plan::draw::box_around(c, hx, hy);
    if (!plan::draw::box_fits_in_ring(ring, box, m) || overlaps_room(box, m)) continue;
    if (std::ranges::any_of(seams,
                            [&](const SeamSegment& s) { return segment_touches_box(s, box); })) {
      continue;
    }
    room_boxes.push_back(box);
    // The line's own box is recorded as well, so a later dimension in this room keeps off the line
    // and not just off its text.
    room_boxes.push_back(line_box);
    text.centre = c;
    text.half_width = hx;
    text.half_height = hy;
    return SeamDimension{line, std::move(text), box};
  }
  return std::nullopt;
}

void add_seam_dimensions(const plan::Plan& plan, const SeamInputs& layout,
                         const SeamDrawParams& params, std::vector<PlanBox>& occupied,
                         SeamDrawing& out) {
  for (const SeamRoomView& room : layout.rooms) {
    if (!room.present || room.group >= plan.groups.size() ||
        room.room >= plan.groups[room.group].rooms.size()) {
      continue;
    }
    const geom::Ring& ring = plan.groups[room.group].rooms[room.room].outline;
    const std::vector<SeamSegment> walls = ring_walls(ring);
    std::vector<SeamSegment> seams;
    for (const layout::SeamLine& s : room.seams) seams.push_back({{s.x1, s.y1}, {s.x2, s.y2}});
    for (const layout::ButtSeam& s : room.butt_seams) seams.push_back({{s.x1, s.y1}, {s.x2, s.y2}});
    // A private copy: line boxes added while this room is worked on do not reach the shared list.
    std::vector<PlanBox> room_boxes = occupied;
    std::vector<SeamDimension> found;

    for (const layout::SeamLine& seam : room.seams) {
      const bool vertical = seam.x1 == seam.x2;
      if (!vertical && seam.y1 != seam.y2) continue;
      const Length p = vertical ? seam.x1 : seam.y1;
      const Length lo = vertical ? std::min(seam.y1, seam.y2) : std::min(seam.x1, seam.x2);
      const Length hi = vertical ? std::max(seam.y1, seam.y2) : std::max(seam.x1, seam.x2);
      std::vector<SeamSpan> spans;
      Length best = 0;
      for (const SeamSegment& w : walls) {
        const bool parallel = vertical ? w.a.x == w.b.x : w.a.y == w.b.y;
        if (!parallel) continue;
        const Length position = vertical ? w.a.x : w.a.y;
        const Length from = vertical ? std::min(w.a.y, w.b.y) : std::min(w.a.x, w.b.x);
        const Length to = vertical ? std::max(w.a.y, w.b.y) : std::max(w.a.x, w.b.x);
        // A wall on the seam's own coordinate would give a distance of zero, and one that meets
        // the seam's range at a single point shares no stretch to draw across.
        if (position == p || std::min(to, hi) <= std::max(from, lo)) continue;
        spans.push_back({position, from, to});
        best = std::max(best, base::saturating_sub(std::min(to, hi), std::max(from, lo)));
      }
      sort_spans_by_overlap(spans, lo, hi, best, p);
      bool done = false;
      for (const SeamSpan& span : spans) {
        const Length s = std::max(span.from, lo);
        const Length d = base::saturating_sub(std::min(span.to, hi), s);
        for (const auto& f : fractions) {
          const Length t = at_fraction(s, d, f);
          const SeamSegment line = vertical ? SeamSegment{{p, t}, {span.position, t}}
                                            : SeamSegment{{t, p}, {t, span.position}};
          const PlanPoint mid{half_toward_zero(line.a.x, line.b.x),
                              half_toward_zero(line.a.y, line.b.y)};
          // The middle of the line must lie in the room, which rules out walls reached across the
          // outside of a bent outline.
          if (!plan::point_in_ring(ring, mid)) continue;
          // The full line ends on the seam and on the wall, so it would meet both. Taking a unit
          // off each end leaves only real crossings to refuse it.
          const SeamSegment inner = shortened(line);
          if (meets_any(inner, walls) || meets_any(inner, seams)) continue;
          if (auto dim = build_seam_dimension(params, line, room_boxes, ring, seams)) {
            found.push_back(std::move(*dim));
            done = true;
            break;
          }
        }
        if (done) break;
      }
    }

    for (const layout::ButtSeam& butt : room.butt_seams) {
      if (butt.narrow_strip >= room.fills.size()) continue;
      const bool along_x = room.lay == layout::lay_along_x;
      const Length lo = along_x ? std::min(butt.y1, butt.y2) : std::min(butt.x1, butt.x2);
      const Length hi = along_x ? std::max(butt.y1, butt.y2) : std::max(butt.x1, butt.x2);
      const Length e = room.fills[butt.narrow_strip].end;
      const Length d = base::saturating_sub(hi, lo);
      for (const auto& f : fractions) {
        const Length t = at_fraction(lo, d, f);
        // The line runs from the fill's end to the butt seam, so text that does not fit beside it
        // goes beyond the seam. No wall or seam crossing is tested for this line, unlike the seams
        // above.
        const SeamSegment line =
            along_x ? SeamSegment{{e, t}, {butt.x1, t}} : SeamSegment{{t, e}, {t, butt.y1}};
        if (auto dim = build_seam_dimension(params, line, room_boxes, ring, seams)) {
          found.push_back(std::move(*dim));
          break;
        }
      }
    }

    for (SeamDimension& dim : found) {
      // Only now do the text boxes become visible to the rooms that follow.
      occupied.push_back(dim.box);
      out.dimension_lines.push_back(dim.line);
      out.items.push_back(std::move(dim.text));
    }
  }
}

}  // namespace plyfold::report
