/*
 * Finds doorways on the two faces of one wall that do not line up, and words the questions about
 * them. misaligned_doorway_pairs drives the work: it lists the wall edges, moves each door's span
 * across its wall to see which room it faces, marks the doors that have a partner, and pairs up
 * those left over. Rooms and doors are named by their indices in the plan, so the results hold
 * only while its groups, rooms and doors keep their places.
 */
#include "plan/walls/doorway_review.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/job_words.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan::walls {

namespace {

using geom::PlanPoint;

// Whether `first` lies on the line of `second` and the two share more than
// a point. A span of no length matches nothing.
bool runs_along_and_overlaps(const PointPair& first, const PointPair& second) {
  return second.start != second.end && lies_on_line(second.start, second.end, first.start) &&
         lies_on_line(second.start, second.end, first.end) &&
         span_overlaps_on_line(second.start, second.end, first.start, first.end);
}

bool span_on_edge(const PointPair& span, const PointPair& edge) {
  return point_on_segment(edge.start, edge.end, span.start) &&
         point_on_segment(edge.start, edge.end, span.end);
}

const PlanRoom& room_of(const Plan& plan, RoomRef ref) {
  return plan.groups[ref.group].rooms[ref.room];
}

void add_edges(std::vector<WallEdge>& edges, RoomRef ref, const Ring& ring) {
  const std::size_t n = ring.size();
  if (n < 2) return;
  // The modulo closes the ring: with 4 corners the last edge runs from corner 3 to corner 0.
  for (std::size_t i = 0; i < n; ++i) edges.push_back({ref, ring[i], ring[(i + 1) % n]});
}

// The shift goes against the normal, whose size does not matter: thickness 4 gives -4 for any
// positive normal and 4 for any negative one.
std::int64_t across(std::int64_t normal, units::Length thickness) {
  if (normal > 0) return base::saturating_sub(0, thickness);
  if (normal < 0) return thickness;
  return 0;
}

// One door can be paired with several others, so a doorway already noted is not added again.
void note_doorway(DoorwayPair& pair, DoorwayRef ref) {
  if (std::ranges::find(pair.doorways, ref) == pair.doorways.end()) pair.doorways.push_back(ref);
}

}  // namespace

std::vector<WallEdge> plan_wall_edges(const Plan& plan) {
  std::vector<WallEdge> edges;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const std::vector<PlanRoom>& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      add_edges(edges, {g, r}, rooms[r].outline);
      for (const Ring& closet : rooms[r].closet_outlines) add_edges(edges, {g, r}, closet);
    }
  }
  return edges;
}

std::optional<FacedEdge> door_faced_edge(std::span<const WallEdge> edges, RoomRef room,
                                         const PlanDoor& door, units::Length wall_thickness) {
  if (!door.span) return std::nullopt;
  // The two tests are equal when both parts are zero or both are non-zero, so only a normal with
  // exactly one non-zero part gets through: (0, 5) passes, (0, 0) and (5, 5) do not.
  if ((door.normal.x != 0) == (door.normal.y != 0)) return std::nullopt;
  const std::int64_t dx = across(door.normal.x, wall_thickness);
  const std::int64_t dy = across(door.normal.y, wall_thickness);
  const auto move = [&](PlanPoint p) {
    return PlanPoint{base::saturating_add(p.x, dx), base::saturating_add(p.y, dy)};
  };
  const PointPair moved{move(door.span->start), move(door.span->end)};
  for (const WallEdge& edge : edges) {
    if (edge.room == room) continue;
    const PointPair faced{edge.from, edge.to};
    // Both ends must lie on the same edge, so a span reaching past a corner faces nothing. Where
    // several edges fit, the order of the edge list decides.
    if (span_on_edge(moved, faced)) return FacedEdge{moved, faced, edge.room};
  }
  return std::nullopt;
}

std::vector<DoorFacing> door_facings(const Plan& plan, std::span<const WallEdge> edges) {
  std::vector<DoorFacing> facings;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const std::vector<PlanRoom>& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      const std::vector<PlanDoor>& doors = rooms[r].doors;
      for (std::size_t d = 0; d < doors.size(); ++d) {
        // Doors without a span are left out, so a facing's index is not its door's index; the
        // opening field keeps the latter.
        if (!doors[d].span) continue;
        facings.push_back({*doors[d].span,
                           {g, r},
                           d,
                           door_faced_edge(edges, {g, r}, doors[d], plan.wall_thickness)});
      }
    }
  }
  return facings;
}

// Looks from both sides, since either door may lack a faced edge of its own. If a door's moved
// span covers 0 to 30 along the wall, a door at 20 to 50 on the other face is a partner, while one
// at 40 to 70 is not.
bool door_matched_across(std::span<const DoorFacing> facings, std::size_t index) {
  if (index >= facings.size()) return false;
  const DoorFacing& f = facings[index];
  for (std::size_t i = 0; i < facings.size(); ++i) {
    const DoorFacing& g = facings[i];
    if (i == index || g.room == f.room) continue;
    if (f.faced && g.room == f.faced->room &&
        runs_along_and_overlaps(g.span, f.faced->moved_span)) {
      return true;
    }
    if (g.faced && g.faced->room == f.room &&
        runs_along_and_overlaps(g.faced->moved_span, f.span)) {
      return true;
    }
  }
  return false;
}

std::vector<DoorwayPair> misaligned_doorway_pairs(const Plan& plan) {
  const std::vector<WallEdge> edges = plan_wall_edges(plan);
  const std::vector<DoorFacing> facings = door_facings(plan, edges);
  std::vector<bool> matched(facings.size());
  // Worked out for all facings before pairing starts, because the loop below also asks it of doors
  // that come later.
  for (std::size_t i = 0; i < facings.size(); ++i) matched[i] = door_matched_across(facings, i);

  std::vector<DoorwayPair> pairs;
  for (std::size_t fi = 0; fi < facings.size(); ++fi) {
    const DoorFacing& f = facings[fi];
    if (!f.faced || matched[fi]) continue;
    if (room_of(plan, f.room).stairs || room_of(plan, f.faced->room).stairs) continue;
    for (std::size_t pi = 0; pi < facings.size(); ++pi) {
      const DoorFacing& p = facings[pi];
      if (p.room != f.faced->room || matched[pi]) continue;
      if (!span_on_edge(p.span, f.faced->edge)) continue;
      // A door that faces a third room belongs with that room; one that faces nothing is still
      // accepted.
      if (p.faced && p.faced->room != f.room) continue;
      RoomRef a = f.room;
      RoomRef b = f.faced->room;
      // Puts the two rooms in one order, so that a pair found again from its other side lands in
      // the same entry.
      if (room_ref_order(b, a)) std::swap(a, b);
      auto pair = std::ranges::find_if(
          pairs, [&](const DoorwayPair& q) { return q.room_a == a && q.room_b == b; });
      // insert returns an iterator to the new entry, which stays usable even if the vector had to
      // move its storage.
      if (pair == pairs.end()) pair = pairs.insert(pairs.end(), DoorwayPair{{}, a, b});
      note_doorway(*pair, {f.room.group, f.room.room, f.opening});
      note_doorway(*pair, {p.room.group, p.room.room, p.opening});
    }
  }
  for (DoorwayPair& pair : pairs) std::ranges::sort(pair.doorways, doorway_ref_order);
  stable_sort_small(pairs, doorway_pair_order);
  return pairs;
}

std::string doorways_on_one_wall_text(std::string_view room_a, std::string_view room_b) {
  return std::string(room_a) + " and " + std::string(room_b) +
         ": two doorways on one wall. Same one?";
}

std::string door_on_open_floor_text(std::string_view room, std::string_view neighbour) {
  return std::string(room) + " has a door on open floor: no wall between it and " +
         std::string(neighbour) + ". Open floor needs no door.";
}

}  // namespace plyfold::plan::walls
