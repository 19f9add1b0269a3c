/*
 * Works out what a plan line or label must keep clear of and what is left once that is taken away.
 * Lines share one measure: covered_span turns an obstacle into a range of dot-product positions,
 * clip_line_clear sorts those ranges and sweeps them into free pieces, and part_line_offset shifts
 * a pair of lines until that clipping leaves both untouched. One walk over a room's rings feeds
 * both the clearance edges and the point-in-room tests. The wall-label steps chain by index:
 * walls_meeting_boxes yields entry indices that label_items_for_walls can turn into draw-list
 * positions. No state is kept between calls.
 */
#include "plan/draw/composed/collection_steps.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/label_spots.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/mark_orders.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;
using units::Length;

constexpr Length length_cap = std::numeric_limits<Length>::max();

// A difference saturated to ±(2^63 − 1), so that a dot product of two
// such pairs always fits in 128 bits.
i128 capped_difference(Length a, Length b) {
  return std::clamp<Length>(base::saturating_sub(a, b), -length_cap, length_cap);
}

// Positions are scaled by the line's length, not in plan units: a itself gives 0 and b gives |b −
// a|². On the line (0,0)-(10,0) the point (4,3) gives 40, since its distance off the line drops
// out.
i128 position_on(PlanPoint a, i128 vx, i128 vy, PlanPoint p) {
  return capped_difference(p.x, a.x) * vx + capped_difference(p.y, a.y) * vy;
}

// Both clearance_segments and point_in_room_rings walk a room through here, so a ring kind added
// or dropped changes the edges labels avoid and the room tests together.
template <typename Visit>
void each_room_ring_with_holes(const PlanRoom& room, Visit&& visit) {
  visit(room.outline);
  for (const Ring& ring : room.holes) visit(ring);
  for (const Ring& ring : room.closet_outlines) visit(ring);
  for (const Ring& ring : room.closet_openings) visit(ring);
}

void append_ring_edges(const Ring& ring, std::vector<Segment>& out) {
  // The modulo closes the ring by joining the last corner to the first. An empty ring never enters
  // the loop, so the division by its size is not reached.
  for (std::size_t i = 0; i < ring.size(); ++i)
    out.push_back({ring[i], ring[(i + 1) % ring.size()]});
}

// The coordinate a + v × t / l, truncated toward zero; when the product
// leaves 128 bits (only for lines far longer than any plan) it is taken in
// long double and saturated.
Length coordinate_at(Length a, i128 v, i128 t, i128 l) {
  i128 product = 0;
  // With capped differences, t can be close to 2^127, so the product may overflow although v and t
  // each fit. The exact path is taken whenever it does not.
  if (!__builtin_mul_overflow(v, t, &product)) {
    return base::saturate_to_i64(static_cast<i128>(a) + base::div_trunc(product, l));
  }
  const long double shift =
      static_cast<long double>(v) * static_cast<long double>(t) / static_cast<long double>(l);
  const long double at = static_cast<long double>(a) + shift;
  // The limits are tested before the cast because converting a floating value outside the 64-bit
  // range is undefined.
  if (at >= static_cast<long double>(length_cap)) return length_cap;
  if (at <= static_cast<long double>(std::numeric_limits<Length>::min())) {
    return std::numeric_limits<Length>::min();
  }
  return static_cast<Length>(at);
}

// The shift is truncated before it is subtracted, so opposite components move a point by equal
// amounts: c = 100, d = 6, divisor = 5 gives 97 for a component of 3 (18 / 5 = 3) and 103 for −3.
// The product is formed in 128 bits because two full-range lengths would overflow 64.
Length moved_back(Length c, Length d, Length component, Length divisor) {
  const i128 div = divisor == 0 ? 1 : divisor;
  const i128 shift = base::div_trunc(static_cast<i128>(d) * component, div);
  return base::saturate_to_i64(static_cast<i128>(c) - shift);
}

Segment moved_segment(Segment s, Length d, const MoveDirection& m) {
  return {{moved_back(s.a.x, d, m.dx, m.divisor), moved_back(s.a.y, d, m.dy, m.divisor)},
          {moved_back(s.b.x, d, m.dx, m.divisor), moved_back(s.b.y, d, m.dy, m.divisor)}};
}

// Equality with the input relies on clip_line_clear handing back the line's own end points rather
// than computed ones. A segment of no length gives no piece and so counts as not whole.
bool comes_back_whole(Segment s, std::span<const ClearElement> elements) {
  const std::vector<Segment> pieces = clip_line_clear(s, elements);
  return pieces.size() == 1 && pieces.front() == s;
}

// The rings are joined, not subtracted: a point inside a hole ring counts as in the room. The
// visitor cannot stop the walk, so once inside is true the short circuit merely skips the
// remaining tests.
bool point_in_room_rings(const PlanRoom& room, PlanPoint point) {
  bool inside = false;
  each_room_ring_with_holes(room, [&](const Ring& ring) {
    inside = inside || (!ring.empty() && point_in_ring(ring, point));
  });
  return inside;
}

bool point_in_groups(std::span<const PlanGroup> groups, PlanPoint point) {
  for (const PlanGroup& group : groups) {
    for (const PlanRoom& room : group.rooms) {
      if (point_in_room_rings(room, point)) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<Segment> clearance_segments(std::span<const PlanDrawItem> items,
                                        std::span<const PlanGroup> groups,
                                        std::span<const PlanRoom> further_rooms,
                                        std::span<const Ring> further_rings) {
  std::vector<Segment> segments;
  for (const PlanDrawItem& item : items) {
    const auto* line = std::get_if<LineItem>(&item);
    // get_if gives null for items that are not lines, so fills and labels add no segment here.
    if (line && line->draw_class != class_paper_line) segments.push_back({line->a, line->b});
  }
  const auto add_room = [&](const PlanRoom& room) {
    each_room_ring_with_holes(room, [&](const Ring& ring) { append_ring_edges(ring, segments); });
  };
  for (const PlanGroup& group : groups) {
    for (const PlanRoom& room : group.rooms) add_room(room);
  }
  for (const PlanRoom& room : further_rooms) add_room(room);
  for (const Ring& ring : further_rings) append_ring_edges(ring, segments);
  return segments;
}

std::optional<CoveredSpan> covered_span(PlanPoint a, PlanPoint b, const ClearElement& element) {
  const i128 vx = capped_difference(b.x, a.x);
  const i128 vy = capped_difference(b.y, a.y);
  if (vx == 0 && vy == 0) return std::nullopt;
  if (const auto* box = std::get_if<PlanBox>(&element)) {
    // This test must come before the projection: a box well to one side of the line still projects
    // onto it and would otherwise cut a gap where nothing is crossed.
    if (!segment_meets_box(*box, a, b)) return std::nullopt;
    const PlanPoint corners[4] = {{box->min_x, box->min_y},
                                  {box->max_x, box->min_y},
                                  {box->max_x, box->max_y},
                                  {box->min_x, box->max_y}};
    CoveredSpan span{position_on(a, vx, vy, corners[0]), position_on(a, vx, vy, corners[0])};
    // Position is linear in x and y, so its extremes over a box lie at corners. On a slanted line
    // the range can exceed the actual crossing: for (0,0)-(10,10) and the box (4,2)-(6,6) the
    // corners give 60 to 120, so cover starts at (3,3) although the line enters the box at (4,4).
    for (const PlanPoint& c : corners) {
      const i128 t = position_on(a, vx, vy, c);
      span.start = std::min(span.start, t);
      span.end = std::max(span.end, t);
    }
    return span;
  }
  const Segment& s = std::get<Segment>(element);
  // The two sides of the cross product are compared rather than subtracted, which keeps the
  // collinearity test exact. A segment that only crosses the line has an end off it and covers
  // nothing.
  const auto on_line = [&](PlanPoint p) {
    return capped_difference(p.x, a.x) * vy == capped_difference(p.y, a.y) * vx;
  };
  if (!on_line(s.a) || !on_line(s.b)) return std::nullopt;
  const i128 ta = position_on(a, vx, vy, s.a);
  const i128 tb = position_on(a, vx, vy, s.b);
  // The range is not cut to the line: a collinear segment lying before a gives negative positions,
  // and one beyond b gives positions above |b − a|². clip_line_clear copes with both.
  return CoveredSpan{std::min(ta, tb), std::max(ta, tb)};
}

std::vector<CoveredSpan> covered_spans_on_line(PlanPoint a, PlanPoint b,
                                               std::span<const ClearElement> elements) {
  std::vector<CoveredSpan> spans;
  for (const ClearElement& element : elements) {
    if (const std::optional<CoveredSpan> span = covered_span(a, b, element)) spans.push_back(*span);
  }
  return spans;
}

std::vector<Segment> clip_line_clear(Segment line, std::span<const ClearElement> elements) {
  const i128 vx = capped_difference(line.b.x, line.a.x);
  const i128 vy = capped_difference(line.b.y, line.a.y);
  if (vx == 0 && vy == 0) return {};
  std::vector<CoveredSpan> spans = covered_spans_on_line(line.a, line.b, elements);
  // The sweep below keeps a single running end, so it needs the spans in rising order of start.
  // Unsorted, it would report pieces that a later span covers.
  stable_sort_small(spans, covered_span_order);
  const i128 whole = vx * vx + vy * vy;
  // The ends return the stored points instead of being recomputed, since capped differences or
  // rounding could miss b and comes_back_whole would then fail for an unobstructed line.
  const auto at = [&](i128 t) {
    if (t <= 0) return line.a;
    if (t >= whole) return line.b;
    return PlanPoint{coordinate_at(line.a.x, vx, t, whole), coordinate_at(line.a.y, vy, t, whole)};
  };
  std::vector<Segment> pieces;
  i128 lo = 0;
  // lo is the position up to which everything has been dealt with. For (0,0)-(10,0), whole is 100;
  // a box covering 20 to 40 yields the piece (0,0)-(2,0), sets lo to 40, and the rest (4,0)-(10,0)
  // is added after the loop. A span of a single position strictly between the ends still splits
  // the line in two.
  for (const CoveredSpan& span : spans) {
    if (lo >= whole) break;
    if (lo < span.start) pieces.push_back({at(lo), at(std::min(whole, span.start))});
    // Taking the greater end matters for nested spans: after 20 to 80, a span of 30 to 40 must not
    // pull lo back.
    lo = std::max(lo, span.end);
  }
  if (lo < whole) pieces.push_back({at(lo), at(whole)});
  return pieces;
}

void add_merge_part_lines(const Plan& plan, std::int64_t num, std::int64_t den, DrawList& list) {
  static_cast<void>(plan);
  static_cast<void>(num);
  static_cast<void>(den);
  static_cast<void>(list);
}

std::optional<PartLineMove> part_line_offset(Length step, Length span, Segment first,
                                             Segment second, MoveDirection move,
                                             std::span<const ClearElement> elements,
                                             bool& gave_up) {
  // Offsets are tried in rising order, so the smallest workable one wins. With step 5 and span 12
  // the tries are 0, 5 and 10, and 15 ends the search. A negative span fails before the first try.
  for (Length k = 0;; ++k) {
    const Length d = base::saturating_mul(k, std::max<Length>(step, 0));
    if (d > span || (k > 0 && step <= 0)) break;
    const Segment a = moved_segment(first, d, move);
    if (!comes_back_whole(a, elements)) {
      // A saturated d cannot grow further, and when the span is also the greatest length d never
      // exceeds it. Without this stop, here and after the second segment, the loop would not end.
      if (d == length_cap) break;
      continue;
    }
    const Segment b = moved_segment(second, d, move);
    if (comes_back_whole(b, elements)) return PartLineMove{d, a, b};
    if (d == length_cap) break;
  }
  gave_up = true;
  return std::nullopt;
}

std::optional<Segment> open_run_piece(const PlanBox& box, const Ring& run) {
  if (run.empty()) return std::nullopt;
  const PlanBox bounds = points_bounds(run);
  // Without this test, boxes that lie apart would produce corners with the least above the
  // greatest.
  if (!boxes_meet(box, bounds)) return std::nullopt;
  // These are the corners of the overlap, not a line along the run. A box of 0 to 10 both ways and
  // run bounds of 4 to 20 by 3 to 5 give (4,3) and (10,5). Bounds that merely touch give a piece
  // of no width or height.
  return Segment{{std::max(box.min_x, bounds.min_x), std::max(box.min_y, bounds.min_y)},
                 {std::min(box.max_x, bounds.max_x), std::min(box.max_y, bounds.max_y)}};
}

std::vector<Segment> open_run_pieces(const PlanBox& box, std::span<const PlanGroup> groups,
                                     std::span<const PlanRoom> further_rooms,
                                     std::span<const Ring> trailing_runs) {
  std::vector<Segment> pieces;
  const auto add = [&](const Ring& run) {
    if (const std::optional<Segment> piece = open_run_piece(box, run)) pieces.push_back(*piece);
  };
  const auto add_room = [&](const PlanRoom& room) {
    for (const Ring& run : open_floor_runs(room)) add(run);
  };
  for (const PlanGroup& group : groups) {
    for (const PlanRoom& room : group.rooms) add_room(room);
  }
  for (const PlanRoom& room : further_rooms) add_room(room);
  for (const Ring& run : trailing_runs) add(run);
  return pieces;
}

bool point_in_any_ring(PlanPoint point, const Ring* first, std::span<const Ring> rings,
                       std::span<const Ring> more_rings) {
  // Empty rings are turned away before point_in_ring is called, as in point_in_room_rings.
  const auto in = [&](const Ring& ring) { return !ring.empty() && point_in_ring(ring, point); };
  if (first != nullptr && in(*first)) return true;
  return std::ranges::any_of(rings, in) || std::ranges::any_of(more_rings, in);
}

bool points_in_any_room(const Plan& plan, std::span<const PlanPoint> points,
                        std::optional<PlanPoint> extra, std::span<const PlanGroup> extra_groups) {
  for (const PlanPoint& p : points) {
    if (point_in_groups(plan.groups, p)) return true;
  }
  // The extra point is checked against the extra groups alone, not the plan's own; without an
  // extra point those groups are ignored.
  return extra.has_value() && point_in_groups(extra_groups, *extra);
}

std::optional<PlanBox> grown_points_bounds(std::span<const PlanPoint> leading,
                                           std::span<const PlanPoint> points, Length half_width,
                                           Length half_height, std::span<const PlanPoint> trailing,
                                           std::optional<PlanBox> extra) {
  // Starting from the optional extra box lets the first taken box stand alone when there is none,
  // so no made-up origin stretches the bounds.
  std::optional<PlanBox> box = extra;
  const auto take = [&](const PlanBox& b) { box = box ? merge_boxes(*box, b) : b; };
  for (const PlanPoint& p : leading) take({p.x, p.y, p.x, p.y});
  for (const PlanPoint& p : points) take(box_around(p, half_width, half_height));
  for (const PlanPoint& p : trailing) take({p.x, p.y, p.x, p.y});
  return box;
}

std::vector<PlanPoint> segment_end_points(std::span<const PlanPoint> leading,
                                          std::span<const Segment> segments,
                                          std::span<const PlanPoint> trailing) {
  std::vector<PlanPoint> points(leading.begin(), leading.end());
  for (const Segment& s : segments) {
    points.push_back(s.a);
    points.push_back(s.b);
  }
  points.insert(points.end(), trailing.begin(), trailing.end());
  return points;
}

bool handle_entry_wanted(const WallLabelEntry& entry, std::optional<std::size_t> excluded,
                         std::span<const std::vector<std::size_t>> sets) {
  // Exclusion is decided first and wins even when a set lists the section. With no sets, no entry
  // is wanted.
  if (excluded && entry.group == *excluded) return false;
  return std::ranges::any_of(sets, [&](const std::vector<std::size_t>& set) {
    return std::ranges::find(set, entry.group) != set.end();
  });
}

std::vector<HandleRecord> handle_boxes(std::span<const WallLabelEntry> entries,
                                       std::optional<std::size_t> excluded,
                                       std::span<const std::vector<std::size_t>> sets) {
  std::vector<HandleRecord> handles;
  for (const WallLabelEntry& e : entries) {
    if (!handle_entry_wanted(e, excluded, sets)) continue;
    handles.push_back(
        {box_around(e.centre, e.half_width, e.half_height), handle_kind_wall_label, e.group});
  }
  return handles;
}

std::vector<std::size_t> walls_meeting_boxes(const Plan& plan,
                                             std::span<const WallLabelEntry> entries,
                                             std::size_t first, std::size_t last,
                                             std::span<const MarginBox> obstacles) {
  std::vector<std::size_t> hits;
  // last is cut to the entry count, so a caller may pass a larger bound; a first at or past it
  // gives an empty result.
  for (std::size_t i = first; i < std::min(last, entries.size()); ++i) {
    const WallLabelEntry& e = entries[i];
    const PlanBox label = box_around(e.centre, e.half_width, e.half_height);
    if (std::ranges::any_of(obstacles, [&](const MarginBox& o) {
          return boxes_overlap(label, grow_box(o.box, o.margin));
        })) {
      hits.push_back(i);
    }
  }
  const auto ref = [&](std::size_t i) {
    return WallRef{entries[i].group, entries[i].room, entries[i].wall};
  };
  // What is sorted are indices into entries, and ref looks up the wall behind each one. They stay
  // valid only for that same entry list.
  stable_sort_small(
      hits, [&](std::size_t a, std::size_t b) { return wall_length_order(plan, ref(a), ref(b)); });
  return hits;
}

std::vector<std::pair<std::uint8_t, std::size_t>> label_items_for_walls(
    std::span<const PlanDrawItem> items, std::span<const WallLabelEntry> entries,
    std::span<const std::size_t> sorted) {
  std::vector<std::pair<std::uint8_t, std::size_t>> found;
  for (const std::size_t i : sorted) {
    // An index past the entries is recorded as a miss rather than dropped, so the result keeps one
    // pair for each input and can be read side by side with it.
    if (i >= entries.size()) {
      found.emplace_back(0, items.size());
      continue;
    }
    const WallLabelEntry& e = entries[i];
    // Labels carry no link back to their entry here, so they are matched by exact centre and half
    // sizes. Moving or resizing a label without updating its entry turns a match into a miss.
    const auto it = std::ranges::find_if(items, [&](const PlanDrawItem& item) {
      const auto* label = std::get_if<LabelItem>(&item);
      return label != nullptr && label->subject.code == subject_wall_length &&
             label->centre == e.centre && label->half_width == e.half_width &&
             label->half_height == e.half_height;
    });
    if (it == items.end()) {
      found.emplace_back(0, items.size());
    } else {
      found.emplace_back(1, static_cast<std::size_t>(it - items.begin()));
    }
  }
  return found;
}

void points_as_kind6(std::span<const PlanPoint> points,
                     std::vector<std::pair<PlanPoint, std::uint8_t>>& out) {
  // Appends to whatever out already holds; it is not cleared first.
  for (const PlanPoint& p : points) out.emplace_back(p, std::uint8_t{6});
}

}  // namespace composed
}  // namespace plyfold::plan::draw
