/*
 * Answers small questions about walls, doors and rooms from the values it is handed, as new lists,
 * yes-or-no answers or a view into its input. Offsets and widths kept as text go through
 * units::parse_length, and a record that does not read is skipped instead of failing the whole
 * pass. The span builders and the placed-door test work along one wall, while the room search
 * compares bounding boxes within a margin. Coordinate sums and products saturate, so extreme
 * values stop at the type's limit instead of wrapping round.
 */
#include "plan/edit/facts/wall_passes.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rebuild/room_floor.hpp"
#include "solve/solved_queries.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

namespace {

// Closet rings count only for a room without an outline, so a closet reaching outside the outline
// does not widen the box.
geom::PlanBox room_box(const PlanRoom& room) {
  std::optional<geom::PlanBox> box;
  if (!room.outline.empty()) {
    geom::widen_box(box, room.outline);
  } else {
    for (const Ring& ring : room.closet_outlines) geom::widen_box(box, ring);
    for (const Ring& ring : room.closet_openings) geom::widen_box(box, ring);
  }
  return box.value_or(geom::PlanBox{});
}

// Adding the margin to the far side of each box in turn tests that the gap on both axes is at most
// the margin, without counting it twice. With a margin of 4, x ranges 0 to 10 and 14 to 20 meet,
// since 10 + 4 >= 14; a range starting at 15 would not.
bool boxes_meet(const geom::PlanBox& a, const geom::PlanBox& b, units::Length margin) {
  using base::saturating_add;
  return saturating_add(a.max_x, margin) >= b.min_x && saturating_add(b.max_x, margin) >= a.min_x &&
         saturating_add(a.max_y, margin) >= b.min_y && saturating_add(b.max_y, margin) >= a.min_y;
}

// Appends the stretch of each record on the wall whose two texts read.
template <typename Record>
void append_spans(std::vector<AlongSpan>& out, std::span<const Record> records,
                  std::uint64_t wall) {
  for (const Record& record : records) {
    if (record.wall != wall) continue;
    const auto at = units::parse_length(record.from_corner);
    const auto width = units::parse_length(record.width);
    if (!at || !width) continue;
    out.push_back(AlongSpan{*at, base::saturating_add(*at, *width)});
  }
}

}  // namespace

std::vector<AlongSpan> door_spans_on_wall(std::span<const job::DrawnDoor> doors,
                                          std::uint64_t wall) {
  std::vector<AlongSpan> out;
  append_spans(out, doors, wall);
  return out;
}

std::vector<AlongSpan> opening_spans_on_wall(std::vector<AlongSpan> spans,
                                             std::span<const job::Window> openings,
                                             std::uint64_t wall) {
  append_spans(spans, openings, wall);
  return spans;
}

// Signed: the result is negative when one axis rises and the other falls. From (0, 0) to (3, -2)
// it is -6.
units::Area rect_area(geom::PlanPoint first, geom::PlanPoint second) {
  return base::saturating_mul(base::saturating_sub(second.x, first.x),
                              base::saturating_sub(second.y, first.y));
}

std::vector<PlanRoom> rooms_near_boxes(std::span<const PlanGroup> groups,
                                       std::span<const RoomRef> left_out,
                                       std::span<const geom::PlanBox> boxes, units::Length margin) {
  std::vector<PlanRoom> out;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) {
      if (std::find(left_out.begin(), left_out.end(), RoomRef{g, r}) != left_out.end()) continue;
      const PlanRoom& room = groups[g].rooms[r];
      const geom::PlanBox box = room_box(room);
      if (std::any_of(boxes.begin(), boxes.end(),
                      [&](const geom::PlanBox& b) { return boxes_meet(b, box, margin); }))
        out.push_back(room);
    }
  }
  return out;
}

std::vector<DoorSpotCandidate> sort_by_distance_then_id(std::vector<DoorSpotCandidate> candidates) {
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const DoorSpotCandidate& a, const DoorSpotCandidate& b) {
                     if (a.distance != b.distance) return a.distance < b.distance;
                     return a.id < b.id;
                   });
  return candidates;
}

std::vector<DoorOnOutline> placed_openings(const job::DrawnRoom& room,
                                           std::span<const geom::PlanPoint> outline,
                                           std::size_t first, std::size_t end) {
  std::vector<DoorOnOutline> out;
  for (std::size_t i = first; i < end; ++i)
    if (auto door = door_on_outline_from_drawn(room, outline, i)) out.push_back(std::move(*door));
  return out;
}

std::vector<geom::PlanPoint> collinear_corners(std::span<const geom::PlanPoint> outline,
                                               std::size_t count, std::size_t first,
                                               std::size_t end) {
  std::vector<geom::PlanPoint> out;
  // Clamping the count to the outline, and the end to the count, keeps the indexing in bounds; a
  // first corner at or past the count gives an empty list.
  count = std::min(count, outline.size());
  for (std::size_t i = first; i < std::min(end, count); ++i)
    if (corner_is_straight(outline, count, i)) out.push_back(outline[i]);
  return out;
}

// The door's own record is skipped by its opening number, so a new spot is not refused for
// overlapping the door's present one. Numbers past the end of the list are skipped before they are
// used as an index. For a door from 10 to 40 and another from 40 to 70, the test 40 < 40 fails and
// they do not overlap.
bool other_placed_door_overlaps(std::string_view room, std::uint64_t opening,
                                std::span<const job::Opening> openings,
                                const solve::SolvedRoom& solved, const job::WallPair& wall,
                                units::Length start, units::Length width,
                                std::span<const job::PlacedDoor> placed) {
  const units::Length end = base::saturating_add(start, width);
  for (const job::PlacedDoor& door : placed) {
    if (door.room != room || door.opening == opening || door.opening >= openings.size()) continue;
    const job::Opening& other = openings[door.opening];
    if (!(other.wall == wall)) continue;
    const auto at = units::parse_length(door.from_corner);
    if (!at) continue;
    const units::Length far =
        base::saturating_add(*at, solve::opening_width(other, solved, door.opening));
    if (start < far && *at < end) return true;
  }
  return false;
}

// The span looks into the room's own rings, so it is valid only while the room lives and its rings
// stay unchanged.
std::optional<std::span<const geom::PlanPoint>> ring_holding_point(const PlanRoom& room,
                                                                   geom::PlanPoint point) {
  const auto holds = [&](const Ring& ring) {
    return ring.size() > 2 && point_in_ring(ring, point);
  };
  if (holds(room.outline)) return std::span<const geom::PlanPoint>(room.outline);
  for (const Ring& ring : room.closet_outlines)
    if (holds(ring)) return std::span<const geom::PlanPoint>(ring);
  for (const Ring& ring : room.closet_openings)
    if (holds(ring)) return std::span<const geom::PlanPoint>(ring);
  return std::nullopt;
}

}  // namespace facts
}  // namespace plyfold::plan::edit
