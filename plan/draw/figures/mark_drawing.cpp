/*
 * Turns plan marks, start points and walls into the MarkDrawing records, and holds the wall and
 * ring geometry behind them. A plan mark is first read through plan_mark_view, then
 * plan_mark_drawing picks the segment, label point and normal by its kind. start_point_marks finds
 * a wall for each origin, fills in a view by hand and sends it through that same
 * plan_mark_drawing, so a zero gets the same open-floor handling as a measured number.
 * wall_mark_drawing builds its record straight from the wall. Nothing is kept between calls; the
 * searches pass their best result so far in and out as an argument.
 */
#include "plan/draw/figures/mark_drawing.hpp"

#include <algorithm>
#include <array>

#include "base/arith.hpp"
#include "plan/draw/basics/label_spots.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/mark_place.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

using base::i128;
using geom::PlanPoint;

// 384 squared (384 × 384 = 147,456), so distances are compared as squares and no root is taken.
constexpr i128 two_feet_squared = 147'456;

units::Length on_axis(PlanPoint p, job::Axis axis) { return axis == job::Axis::x ? p.x : p.y; }

// Saturating, because the lowest 64-bit value has no positive counterpart to negate to.
PlanVector reversed(PlanVector v) {
  return {base::saturating_sub(0, v.x), base::saturating_sub(0, v.y)};
}

// The sum is taken in 128 bits so two large coordinates can't overflow. Halves are cut toward
// zero: 3 and 4 give 3, -3 and -4 give -3.
PlanPoint halfway(PlanPoint a, PlanPoint b) {
  return {static_cast<units::Length>((static_cast<i128>(a.x) + b.x) / 2),
          static_cast<units::Length>((static_cast<i128>(a.y) + b.y) / 2)};
}

i128 squared_distance(PlanPoint a, PlanPoint b) {
  return static_cast<i128>(squared_length(held_difference(a, b)));
}

}  // namespace

// Past 2^40 the products would not fit 128 bits.

PlanPoint nearest_point_on_segment(const Segment& s, PlanPoint p) {
  const PlanVector d = held_difference(s.a, s.b);
  const PlanVector w = held_difference(s.a, p);
  const i128 len2 = static_cast<i128>(squared_length(d));
  // A segment without length has one point to offer, and going on would divide by zero below.
  if (len2 == 0) return s.a;
  constexpr std::uint64_t exact_limit = std::uint64_t{1} << 40;
  const bool exact = base::magnitude(d.x) < exact_limit && base::magnitude(d.y) < exact_limit &&
                     base::magnitude(w.x) < exact_limit && base::magnitude(w.y) < exact_limit;
  // The nearer end stands in here, the first end on a tie.
  if (!exact) return squared_distance(s.a, p) <= squared_distance(s.b, p) ? s.a : s.b;
  // dot / len2 is how far along the segment the foot of p lies, 0 at a and 1 at b. The two tests
  // below clamp it without dividing.
  const i128 dot = static_cast<i128>(w.x) * d.x + static_cast<i128>(w.y) * d.y;
  if (dot <= 0) return s.a;
  if (dot >= len2) return s.b;
  // Along an axis the foot is the point's own coordinate: dot * d / len2
  // comes to exactly that, without the divisions.
  if (d.y == 0) return {p.x, s.a.y};
  if (d.x == 0) return {s.a.x, p.y};
  // Multiplies before dividing, since dot / len2 alone would be cut to 0. From (0, 0) to (10, 5)
  // with p = (4, 4): len2 = 125, dot = 60, so x = 600 / 125 = 4 and y = 300 / 125 = 2. Each
  // coordinate is cut by itself, so the point may lie slightly off the line.
  const auto along = [&](units::Length from, std::int64_t dv) {
    return base::saturate_to_i64(static_cast<i128>(from) + dot * dv / len2);
  };
  return {along(s.a.x, d.x), along(s.a.y, d.y)};
}

namespace {

// The inward normal of edge a-b of a ring turning the given way: the
// outward normal reversed.
PlanVector inward_normal(PlanPoint a, PlanPoint b, bool positive) {
  const PlanVector d = held_difference(a, b);
  // A quarter turn of the edge, as long as the edge itself and not a unit vector. For (0, 0) to
  // (10, 0) in a ring with a positive cross sum it gives (0, 10), the side the ring lies on.
  return positive ? PlanVector{base::saturating_sub(0, d.y), d.x}
                  : PlanVector{d.y, base::saturating_sub(0, d.x)};
}

// Kind 2: the wall of the mark's corner that runs least along its axis.
void corner_wall(const PlanRoom& room, const PlanMarkView& mark, MarkDrawing& drawing) {
  // Views into the room's own rings, the outline first: a corner shared with a closet is settled
  // by the outline, as the loop stops at the first ring that holds it.
  std::vector<std::span<const PlanPoint>> rings{room.outline};
  for (const Ring& r : room.closet_outlines) rings.emplace_back(r);
  for (const Ring& r : room.closet_openings) rings.emplace_back(r);
  for (const std::span<const PlanPoint> ring : rings) {
    const auto at = std::find(ring.begin(), ring.end(), mark.from);
    // The corner has to equal a ring point exactly. If no ring holds it, the drawing keeps an
    // empty segment and the mark's own normal.
    if (at == ring.end()) continue;
    const std::size_t n = ring.size();
    const std::size_t i = static_cast<std::size_t>(at - ring.begin());
    // Adding n before taking 1 keeps the unsigned index from wrapping: for i = 0 in a ring of 4 it
    // gives 3.
    const PlanPoint before = ring[(i + n - 1) % n];
    const PlanPoint after = ring[(i + 1) % n];
    // Both walls are listed in the ring's direction, which inward_normal relies on. The wall
    // arriving at the corner comes first and so wins a tie.
    const std::array<AlignedLine, 2> walls{AlignedLine{0, {before, mark.from}, 0, 0},
                                           AlignedLine{0, {mark.from, after}, 1, 0}};
    const std::optional<AlignedLine> best =
        best_aligned_line(mark.axis == job::Axis::y, walls, std::nullopt);
    if (!best) return;
    drawing.segment = best->line;
    drawing.normal = inward_normal(best->line.a, best->line.b, ring_cross_sum(ring, 0) > 0);
    return;
  }
}

// Null for no room and for an index past the end, so callers test one pointer for both.
const PlanRoom* room_of(const PlanGroup& group, std::optional<std::size_t> room) {
  return room && *room < group.rooms.size() ? &group.rooms[*room] : nullptr;
}

}  // namespace

// The view's text points into the mark's label, so the view must not outlive the mark.
PlanMarkView plan_mark_view(const PlanGroup& group, const PlanMark& mark) {
  PlanMarkView view;
  const plan::MarkDrawing& spot = mark.drawing;
  view.room = mark.room_index;
  // Other kinds leave the opening empty, which keeps plan_mark_drawing from looking up a door for
  // them.
  if (spot.kind == 0) view.opening = spot.door;
  view.from = spot.first;
  view.to = spot.second;
  view.third = spot.third;
  view.normal = spot.direction;
  view.kind = spot.kind;
  view.first_number = spot.first_number;
  view.second_number = spot.second_number;
  view.text = mark.label;
  view.coordinate = mark.coordinate;
  view.axis = mark.axis;
  view.hidden = mark.spare != 0;
  view.source = mark.mark_class;
  // Takes the first start mark of the same room; with none, start_mark stays empty.
  if (view.source == source_counted && mark.room_index) {
    for (std::size_t i = 0; i < group.start_marks.size(); ++i) {
      if (group.start_marks[i].room_index == *mark.room_index) {
        view.start_mark = i;
        break;
      }
    }
  }
  return view;
}

// plan_mark_view reads every nonzero value as hidden, so hiding a mark replaces such a value with
// 1.
void set_mark_hidden(PlanMark& mark, bool hidden) { mark.spare = hidden ? 1 : 0; }

// Text and source come apart from the view, which lets start_point_marks draw "0" from a view it
// made itself. The source passed here decides only the italic flag; the view's own source is not
// read.
MarkDrawing plan_mark_drawing(const PlanGroup& group, const PlanMarkView& mark,
                              std::size_t group_index, std::size_t item, std::string_view text,
                              std::uint8_t source) {
  MarkDrawing d;
  d.italic = source == source_filled_in ? 1 : 0;
  d.room = mark.room;
  const PlanRoom* room = room_of(group, mark.room);
  const PlanDoor* door = nullptr;
  // An opening index past the room's doors is dropped, and the mark's own ends then serve as the
  // segment.
  if (room && mark.opening && *mark.opening < room->doors.size()) {
    d.opening = mark.opening;
    door = &room->doors[*mark.opening];
  }
  d.from = mark.from;
  d.to = mark.to;
  d.middle = mark.third;
  d.kind = mark.kind;
  d.first_number = mark.first_number;
  d.second_number = mark.second_number;
  d.group = group_index;
  d.item = item;
  d.text = std::string(text);
  d.label_point = mark.third;
  d.normal = mark.normal;
  switch (mark.kind) {
    case 0: {
      const Segment segment =
          door ? Segment{door->wall_start, door->wall_end} : Segment{mark.from, mark.to};
      d.segment = segment;
      const units::Length h = on_axis(segment.a, mark.axis);
      const units::Length g = on_axis(segment.b, mark.axis);
      const units::Length l = mark.coordinate;
      // The label point moves to where the mark's coordinate crosses the segment. The first test
      // guards the division, the others keep the point between the ends; otherwise it stays at the
      // mark's third point. On the x axis, (0, 0) to (100, 50) with coordinate 40 gives y = 50 ×
      // 40 / 100 = 20, so (40, 20).
      if (g != h && std::min(h, g) <= l && l <= std::max(h, g)) {
        const auto across = [&](units::Length start, units::Length end) {
          const i128 q = (static_cast<i128>(end) - start) * (static_cast<i128>(l) - h) /
                         (static_cast<i128>(g) - h);
          return base::saturate_to_i64(static_cast<i128>(start) + q);
        };
        d.label_point = mark.axis == job::Axis::x ? PlanPoint{l, across(segment.a.y, segment.b.y)}
                                                  : PlanPoint{across(segment.a.x, segment.b.x), l};
      }
      // Negative when the measured point lies against the normal as seen from the label point. If
      // the two points coincide the product is 0 and the flag stays clear.
      const PlanVector to_measured = held_difference(d.label_point, mark.third);
      const i128 dot = static_cast<i128>(to_measured.x) * mark.normal.x +
                       static_cast<i128>(to_measured.y) * mark.normal.y;
      d.other_side = dot < 0;
      break;
    }
    case 2:
      if (room) corner_wall(*room, mark, d);
      break;
    // No segment is set for this kind, so readers must allow for an empty one.
    case 4:
      d.other_side = true;
      break;
    default:
      d.segment = Segment{mark.from, mark.to};
      break;
  }
  // Comes after the switch and touches only kinds 1 and 3, whose segment is the mark's from and
  // to. Without a room there is nothing to ask, so the normal stays as given.
  if ((mark.kind == 1 || mark.kind == 3) && room && mark.from != mark.to &&
      is_open_floor_wall(*room, mark.from, mark.to)) {
    d.normal = reversed(d.normal);
    d.flipped = true;
  }
  d.turned = mark.axis == job::Axis::y;
  return d;
}

ZeroMarks start_point_marks(const PlanGroup& group, std::size_t group_index) {
  ZeroMarks out;
  // An empty start_mark tells the group's own start point from a room's start mark; the test for
  // counting marks below depends on it.
  struct Origin {
    PlanPoint at;
    std::optional<std::size_t> room;
    std::optional<std::size_t> start_mark;
  };
  std::vector<Origin> origins;
  if (static_cast<std::uint8_t>(group.kind) <= 2 && !group.start_hidden) {
    origins.push_back({group.start_point.at, std::nullopt, std::nullopt});
  }
  for (std::size_t i = 0; i < group.start_marks.size(); ++i) {
    origins.push_back({group.start_marks[i].corner, group.start_marks[i].room_index, i});
  }
  for (const Origin& origin : origins) {
    for (const job::Axis axis : {job::Axis::x, job::Axis::y}) {
      // The group's start point needs a visible mark on this axis that is not a counted one; a
      // start mark needs a visible counted one of its own room. Without either, neither a zero nor
      // a start line is made.
      const bool counted =
          std::any_of(group.marks.begin(), group.marks.end(), [&](const PlanMark& m) {
            const PlanMarkView view = plan_mark_view(group, m);
            if (view.hidden || view.axis != axis) return false;
            if (!origin.start_mark) return view.source != source_counted;
            return view.source == source_counted && view.room == origin.room;
          });
      if (!counted) continue;
      const units::Length c = on_axis(origin.at, axis);
      const PlanRoom* room = room_of(group, origin.room);
      const bool corner_of_room = room && std::find(room->outline.begin(), room->outline.end(),
                                                    origin.at) != room->outline.end();
      std::optional<WallPointBest> found;
      // A start mark away from its room's outline corners may take a wall at any distance. A
      // corner, or an origin without a room, must have one within two feet.
      if (room && !corner_of_room) {
        found = nearest_wall_point_on_line(axis == job::Axis::y, c, true, origin.at, origin.at, {},
                                           group, origin.room, {}, std::nullopt);
      } else {
        found = nearest_wall_point_on_line(axis == job::Axis::y, c, false, origin.at, origin.at, {},
                                           group, origin.room, {}, std::nullopt);
      }
      // No wall lies on the axis line, so a probe mark with the origin's coordinate is located
      // like a plan item. Its spot counts only if it is of kind 1 to 3 and within two feet of the
      // origin.
      if (!found) {
        PlanMark probe;
        probe.axis = axis;
        probe.coordinate = c;
        const std::optional<std::size_t> only = origin.room;
        const MarkSpot spot =
            locate_plan_item(group, probe, [&](std::size_t r) { return !only || r == *only; });
        const auto kind = static_cast<std::uint8_t>(spot.kind);
        if (kind >= 1 && kind <= 3 &&
            squared_distance(spot.middle, origin.at) <= two_feet_squared) {
          found = WallPointBest{squared_distance(spot.middle, origin.at),
                                spot.middle,
                                {spot.first_end, spot.second_end},
                                spot.direction};
        }
      }
      // Pushed even when no wall was found: the line then ends at its own origin and wall_found is
      // false.
      out.lines.push_back(
          {origin.at, group_index, found ? found->point : origin.at, axis, found.has_value()});
      if (!found) continue;
      PlanMarkView zero;
      zero.room = origin.room;
      zero.from = found->wall.a;
      zero.to = found->wall.b;
      zero.third = found->point;
      zero.normal = found->inward;
      // Kind 1 makes the found wall the segment and lets the open-floor test turn the normal.
      zero.kind = 1;
      zero.axis = axis;
      zero.coordinate = c;
      MarkDrawing mark = plan_mark_drawing(group, zero, group_index, out.marks.size(), "0", 0);
      // plan_mark_drawing leaves the id kind at plan_mark and turns marks on the y axis, so both
      // are set again afterwards.
      mark.id_kind = MarkIdKind::zero_mark;
      mark.turned = false;
      out.marks.push_back(std::move(mark));
    }
  }
  return out;
}

std::vector<MarkDrawing> measured_mark_drawings(const Plan& plan) {
  std::vector<MarkDrawing> drawings;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const PlanGroup& group = plan.groups[g];
    // The index counts hidden marks too, so item still finds the mark in the group's list: with
    // mark 1 of three hidden, the items are 0 and 2.
    for (std::size_t i = 0; i < group.marks.size(); ++i) {
      const PlanMarkView view = plan_mark_view(group, group.marks[i]);
      if (view.hidden) continue;
      drawings.push_back(plan_mark_drawing(group, view, g, i, view.text, view.source));
    }
  }
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    // Binding the marks member keeps the whole temporary alive for the loop, so its drawings can
    // be moved out.
    for (MarkDrawing& zero : start_point_marks(plan.groups[g], g).marks) {
      drawings.push_back(std::move(zero));
    }
  }
  return drawings;
}

MarkDrawing wall_mark_drawing(std::size_t group_index, std::size_t room_index, const PlanRoom& room,
                              const PlanWall& wall, units::Length offset) {
  MarkDrawing d;
  // The only builder here that clears the flag; the others leave it at 1.
  d.flag = 0;
  d.id_kind = MarkIdKind::wall_mark;
  d.group = group_index;
  d.room = room_index;
  d.from = wall.start;
  d.to = wall.end;
  d.middle = halfway(wall.start, wall.end);
  d.label_point = d.middle;
  d.segment = Segment{wall.start, wall.end};
  d.kind = 1;
  d.normal = wall.inward;
  d.offset = offset;
  d.text = wall.label;
  if (wall.start != wall.end && is_open_floor_wall(room, wall.start, wall.end)) {
    d.normal = reversed(d.normal);
    d.flipped = true;
  }
  return d;
}

MarkOrderKey mark_order_key(const MarkDrawing& drawing) {
  // Zero marks carry kind 1, so the id kind is tested first; otherwise they would rank with the
  // wall kind.
  const std::uint8_t priority =
      drawing.id_kind == MarkIdKind::zero_mark ? 0 : mark_kind_priority(drawing.kind);
  return {priority, manhattan_length(drawing.from, drawing.to)};
}

// The best so far goes in and comes out, so searches can be chained. Distances to the anchor only
// admit a wall; distances to the reference rank it.
std::optional<WallPointBest> nearest_wall_point_on_line(
    bool axis_y, units::Length coordinate, bool any_distance, PlanPoint anchor, PlanPoint reference,
    std::span<const Segment> leading, const PlanGroup& group, std::optional<std::size_t> room,
    std::span<const Segment> trailing, std::optional<WallPointBest> best) {
  const auto consider = [&](const Segment& wall, PlanVector inward) {
    const auto on_line = [&](PlanPoint p) { return (axis_y ? p.y : p.x) == coordinate; };
    // With both ends on the line, only walls parallel to it remain, and those without length are
    // dropped.
    if (!on_line(wall.a) || !on_line(wall.b) || wall.a == wall.b) return;
    if (!any_distance &&
        squared_distance(nearest_point_on_segment(wall, anchor), anchor) > two_feet_squared) {
      return;
    }
    const PlanPoint near = nearest_point_on_segment(wall, reference);
    const i128 squared = squared_distance(near, reference);
    // Strictly less, so an equally near wall found later doesn't displace the earlier one.
    if (!best || squared < best->squared) best = WallPointBest{squared, near, wall, inward};
  };
  for (const Segment& wall : leading) consider(wall, {});
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    if (room && r != *room) continue;
    for (const PlanWall& wall : group.rooms[r].walls) consider({wall.start, wall.end}, wall.inward);
  }
  for (const Segment& wall : trailing) consider(wall, {});
  return best;
}

// For (0, 0) to (30, 10) the key is 1000 × 10 / 40 = 250 along y and 750 along x. The sum is held
// to at least 1, so a line without length gives 0 and not a division by zero.
base::i128 aligned_line_key(bool axis_y, const Segment& line) {
  const base::u128 dx = base::magnitude(base::saturating_sub(line.b.x, line.a.x));
  const base::u128 dy = base::magnitude(base::saturating_sub(line.b.y, line.a.y));
  const base::u128 sum = std::max<base::u128>(1, std::min<base::u128>(dx + dy, UINT64_MAX));
  return static_cast<i128>(1000 * (axis_y ? dy : dx) / sum);
}

std::optional<AlignedLine> best_aligned_line(bool axis_y, std::span<const AlignedLine> candidates,
                                             std::optional<AlignedLine> best) {
  for (const AlignedLine& candidate : candidates) {
    // Its key would be 0 and beat every real line.
    if (candidate.line.a == candidate.line.b) continue;
    const i128 key = aligned_line_key(axis_y, candidate.line);
    // A best passed in is compared by the key it carries, so that key must come from the same
    // axis. Keys in the candidates are ignored and overwritten.
    if (!best || key < best->key) {
      best = candidate;
      best->key = key;
    }
  }
  return best;
}

// Entry i points i × 22.5 degrees round, and its opposite is eight entries on. The array is
// static, so the reference stays valid.
const std::array<PlanVector, ring_directions>& ring_direction_vectors() {
  static constexpr std::array<PlanVector, ring_directions> directions{{{1024, 0},
                                                                       {946, 392},
                                                                       {724, 724},
                                                                       {392, 946},
                                                                       {0, 1024},
                                                                       {-392, 946},
                                                                       {-724, 724},
                                                                       {-946, 392},
                                                                       {-1024, 0},
                                                                       {-946, -392},
                                                                       {-724, -724},
                                                                       {-392, -946},
                                                                       {0, -1024},
                                                                       {392, -946},
                                                                       {724, -724},
                                                                       {946, -392}}};
  return directions;
}

std::array<i128, ring_directions> ring_reaches(units::Length half_width,
                                               units::Length half_height) {
  std::array<i128, ring_directions> reaches{};
  for (std::size_t i = 0; i < ring_directions; ++i) {
    const PlanVector d = ring_direction_vectors()[i];
    // Adding 1023 rounds up, so the reach is never short. Half sizes 100 and 40 along direction 1
    // give (946 × 100 + 392 × 40 + 1023) / 1024 = 108, where the exact value is about 107.7.
    reaches[i] = (static_cast<i128>(base::magnitude(d.x)) * base::magnitude(half_width) +
                  static_cast<i128>(base::magnitude(d.y)) * base::magnitude(half_height) + 1023) /
                 1024;
  }
  return reaches;
}

// The direction indexes the table unchecked and must be below ring_directions. A move of 100 along
// direction 1 shifts the centre by 94,600 / 1024 = 92 and 39,200 / 1024 = 38.
PlanPoint ring_spot(PlanPoint centre, i128 move, std::size_t direction) {
  const PlanVector d = ring_direction_vectors()[direction];
  // Moves under 2^52 from a centre under 2^61 stay in 64 bits, where the
  // division truncates as the wide one does.
  constexpr std::int64_t small_move = std::int64_t{1} << 52;
  constexpr std::int64_t small_centre = std::int64_t{1} << 61;
  // Within these bounds a product stays within 2^62 and the shift within 2^52, so neither the
  // multiplication nor the sum can overflow.
  if (centre.x > -small_centre && centre.x < small_centre && centre.y > -small_centre &&
      centre.y < small_centre && move > -small_move && move < small_move) {
    const auto m = static_cast<std::int64_t>(move);
    return {centre.x + m * d.x / 1024, centre.y + m * d.y / 1024};
  }
  return {base::saturate_to_i64(centre.x + move * d.x / 1024),
          base::saturate_to_i64(centre.y + move * d.y / 1024)};
}

units::Length ring_radius(DrawScale scale, std::int64_t step, std::int64_t k) {
  return scale_round_up(scale.num, scale.den, base::saturating_mul(step, k));
}

// Spots come innermost ring first, so ring k in direction i is entry (k - 1) × 16 + i: ring 2,
// direction 3 is entry 19.
std::vector<PlanPoint> ring_spots(PlanPoint centre, units::Length half_width,
                                  units::Length half_height, DrawScale scale, std::int64_t rings,
                                  std::int64_t step) {
  // How far the box reaches along each direction, the same on every ring.
  const std::array<i128, ring_directions> reaches = ring_reaches(half_width, half_height);
  std::vector<PlanPoint> spots;
  // A negative ring count is raised to 0 before the cast, which would otherwise ask for a huge
  // reserve; the result is then empty.
  spots.reserve(static_cast<std::size_t>(std::max<std::int64_t>(rings, 0)) * ring_directions);
  for (std::int64_t k = 1; k <= rings; ++k) {
    const units::Length radius = ring_radius(scale, step, k);
    for (std::size_t i = 0; i < ring_directions; ++i) {
      // Adding the reach keeps the box's near side about a radius from the centre, whatever its
      // shape.
      spots.push_back(ring_spot(centre, static_cast<i128>(radius) + reaches[i], i));
    }
  }
  return spots;
}

}  // namespace figures
}  // namespace plyfold::plan::draw
