/*
 * Finds the thin floorless strips between two facing square walls of one room, and words what the
 * panels and hints say about them. Ring edges become faces that know which way leads off the
 * floor. leftover_walls pairs facing ones, drops a pair with the room's own floor in between,
 * joins the remaining pieces and then drops strips that another placed room's floor overlaps. The
 * lookups by point, by outline wall and by earlier result run that search afresh and keep nothing
 * between calls.
 */
#include "plan/walls/leftover_walls.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "geom/box.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/rooms/sort_orders.hpp"
#include "plan/snap/room_refs.hpp"

namespace plyfold::plan::walls {

namespace {

using base::i128;
using geom::PlanPoint;
using units::Length;

constexpr Length top = std::numeric_limits<Length>::max();
constexpr Length bottom = std::numeric_limits<Length>::min();

int sign_of(std::int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The floor inside a ring with a positive cross sum lies to the left of each edge: an edge going
// up has its floor at smaller x, so away is +1, and an edge going right has it at larger y, so
// away is -1. Slanted and zero-length edges give no face.
void add_faces(std::vector<WallFace>& faces, const Ring& ring, bool hole) {
  const bool positive = ring_cross_sum(ring, 0) > 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const PlanPoint a = ring[i];
    const PlanPoint b = ring[(i + 1) % ring.size()];
    const PlanVector u =
        unit_direction(base::saturating_sub(b.x, a.x), base::saturating_sub(b.y, a.y));
    WallFace face;
    if (a.x == b.x && a.y != b.y) {
      face = {a.x, std::min(a.y, b.y), std::max(a.y, b.y), sign_of(u.y), true};
    } else if (a.y == b.y && a.x != b.x) {
      face = {a.y, std::min(a.x, b.x), std::max(a.x, b.x), -sign_of(u.x), false};
    } else {
      continue;
    }
    // Around a hole the floor is outside the ring, so the side turns over. The ring's own
    // direction turns it separately, so a hole with a negative cross sum is flipped twice and
    // keeps the first sign.
    if (hole) face.away = -face.away;
    if (!positive) face.away = -face.away;
    faces.push_back(face);
  }
}

geom::Shape box_shape(PlanPoint low, PlanPoint high) {
  const PlanPoint corners[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
  return geom::shape_from_outline(corners);
}

// An inside-out box, with its minimum at the largest length and its maximum at the smallest.
// boxes_share_area answers false for it against any rectangle.
geom::PlanBox empty_box() { return {top, top, bottom, bottom}; }

// Strict on all four sides, so boxes that only touch don't count: one ending at x 10 and one
// starting at x 10 share nothing.
bool boxes_share_area(const geom::PlanBox& a, PlanPoint low, PlanPoint high) {
  return a.min_y < high.y && low.y < a.max_y && a.min_x < high.x && low.x < a.max_x;
}

// Null when either index is past its list. The pointer leads into the plan, so it holds only while
// the plan's rooms stay put.
const PlanRoom* checked_room(const Plan& plan, const RoomRef& ref) {
  if (ref.group >= plan.groups.size()) return nullptr;
  const PlanGroup& group = plan.groups[ref.group];
  if (ref.room >= group.rooms.size()) return nullptr;
  return &group.rooms[ref.room];
}

// The rooms another room's floor may reach a wall from, with their boxes
// and their floors built on first need.
struct OtherFloor {
  const PlanRoom* room = nullptr;
  geom::PlanBox box;
  // Nothing means not built yet; an empty list means built with no shapes, and isn't built again.
  std::optional<std::vector<geom::Shape>> floor;
};

std::vector<OtherFloor> other_floor_rooms(const Plan& plan, const RoomRef& ref) {
  std::vector<OtherFloor> others;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const PlanGroup& group = plan.groups[g];
    if (group.kind == PlanGroupKind::unplaced) continue;
    for (std::size_t r = 0; r < group.rooms.size(); ++r) {
      // Compared by position, not by id, so another room that carries the same id still counts as
      // another room.
      if (g == ref.group && r == ref.room) continue;
      const PlanRoom& room = group.rooms[r];
      // The box takes in the closets too, so the quick box test can't pass over a closet that
      // reaches beyond the outline.
      others.push_back({&room,
                        snap::rings_bounds(&room.outline, room.closet_outlines, {}, empty_box()),
                        std::nullopt});
    }
  }
  return others;
}

// The list is changed on purpose: a floor built for one strip stays in it for the later strips of
// the same call.
bool gap_clear_of_other_rooms(std::vector<OtherFloor>& others, PlanPoint low, PlanPoint high) {
  const std::vector<geom::Shape> rect{box_shape(low, high)};
  for (OtherFloor& other : others) {
    if (!boxes_share_area(other.box, low, high)) continue;
    if (!other.floor) other.floor = room_floor_shapes(*other.room);
    if (shapes_overlap(rect, *other.floor)) return false;
  }
  return true;
}

}  // namespace

std::vector<WallFace> room_wall_faces(const PlanRoom& room) {
  std::vector<WallFace> faces;
  add_faces(faces, room.outline, false);
  for (const Ring& hole : room.holes) add_faces(faces, hole, true);
  return faces;
}

std::vector<LeftoverWall> leftover_walls(const Plan& plan, const RoomRef& ref) {
  const PlanRoom* room = checked_room(plan, ref);
  // The order matters: groups[ref.group] may be indexed only because checked_room has accepted the
  // ref by then.
  if (!room || plan.wall_thickness <= 0 || room->stairs ||
      plan.groups[ref.group].kind == PlanGroupKind::unplaced) {
    return {};
  }
  const std::vector<WallFace> faces = room_wall_faces(*room);
  std::optional<std::vector<geom::Shape>> floor;
  std::vector<LeftoverPiece> gaps;
  for (const WallFace& p : faces) {
    // p has its floor on the smaller side and q on the larger, so two faces pair in one order only
    // and a strip isn't met again with its faces swapped.
    if (p.away != 1) continue;
    for (const WallFace& q : faces) {
      if (q.away != -1 || q.vertical != p.vertical) continue;
      const Length from = std::max(p.from, q.from);
      const Length to = std::min(p.to, q.to);
      const Length thickness = base::saturating_sub(q.at, p.at);
      // With a wall setting of 4, p at x 100 from y 0 to 50 and q at x 104 from y 30 to 80 give a
      // strip 4 thick from y 30 to 50. Spans that only meet end to end have from equal to to and
      // are dropped.
      if (thickness <= 0 || thickness > plan.wall_thickness || from >= to) continue;
      const PlanPoint low = p.vertical ? PlanPoint{p.at, from} : PlanPoint{from, p.at};
      const PlanPoint high = p.vertical ? PlanPoint{q.at, to} : PlanPoint{to, q.at};
      if (!floor) floor = room_floor_shapes(*room);
      const std::vector<geom::Shape> rect{box_shape(low, high)};
      if (shapes_overlap(rect, *floor)) continue;
      gaps.push_back({p.at, q.at, p.vertical, from, to});
    }
  }
  if (gaps.empty()) return {};

  std::vector<LeftoverWall> walls;
  std::vector<OtherFloor> others = other_floor_rooms(plan, ref);
  std::vector<std::pair<PlanPoint, PlanPoint>> seen;
  // Pieces are joined before the test against other rooms, so a strip that another floor overlaps
  // anywhere is dropped whole, not trimmed. gaps is moved from here and must not be read
  // afterwards.
  for (const LeftoverPiece& gap : join_leftover_pieces(std::move(gaps))) {
    const PlanPoint low =
        gap.vertical ? PlanPoint{gap.first_face, gap.start} : PlanPoint{gap.start, gap.first_face};
    const PlanPoint high =
        gap.vertical ? PlanPoint{gap.second_face, gap.end} : PlanPoint{gap.end, gap.second_face};
    if (std::ranges::find(seen, std::pair{low, high}) != seen.end()) continue;
    // Noted before the test below, so a repeated box that was turned down isn't tested again.
    seen.emplace_back(low, high);
    if (!gap_clear_of_other_rooms(others, low, high)) continue;
    // The size is read before the push, so the numbers run 0, 1, 2 over the kept walls and skip
    // nothing for dropped ones.
    walls.push_back({room->id, ref, walls.size(), low, high, gap.vertical});
  }
  return walls;
}

std::optional<LeftoverWall> find_leftover_wall(const Plan& plan, const LeftoverWall& wall) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const std::vector<PlanRoom>& rooms = plan.groups[g].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      if (rooms[r].id != wall.room_id) continue;
      for (const LeftoverWall& found : leftover_walls(plan, {g, r})) {
        // Equality leaves out the ref and number, so found is returned and not wall: it carries
        // the values for this plan.
        if (found == wall) return found;
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<LeftoverWall> leftover_wall_at(const Plan& plan, PlanPoint point, Length band) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      for (const LeftoverWall& wall : leftover_walls(plan, {g, r})) {
        const Length near = wall.vertical ? wall.low.x : wall.low.y;
        const Length far = wall.vertical ? wall.high.x : wall.high.y;
        const Length lo = wall.vertical ? wall.low.y : wall.low.x;
        const Length hi = wall.vertical ? wall.high.y : wall.high.x;
        const Length across = wall.vertical ? point.x : point.y;
        const Length along = wall.vertical ? point.y : point.x;
        const Length thickness = base::saturating_sub(far, near);
        // A strip 4 thick with a band of 12 gets (12 - 4) / 2 = 4 more on each side; one thicker
        // than the band gets 0 and isn't narrowed. The ends along the strip are not widened.
        const Length pad = std::max<Length>(base::saturating_sub(band, thickness) / 2, 0);
        if (across >= base::saturating_sub(near, pad) && across <= base::saturating_add(far, pad) &&
            along >= lo && along <= hi) {
          return wall;
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<LeftoverWall> leftover_wall_on_wall(const Plan& plan, const RoomRef& ref,
                                                  std::size_t corner) {
  const PlanRoom* room = checked_room(plan, ref);
  // Refusing the corner first also keeps an empty outline from reaching the modulo by its size
  // below.
  if (!room || corner >= room->outline.size()) return std::nullopt;
  const PlanPoint a = room->outline[corner];
  const PlanPoint b = room->outline[(corner + 1) % room->outline.size()];
  if (a.x != b.x && a.y != b.y) return std::nullopt;
  // The strict comparisons ask for a shared stretch, not just a shared end. Either long face may
  // lie on the edge, since the room's wall can bound the strip from either side.
  const auto vertical_match = [&](const LeftoverWall& w) {
    return w.low.y < std::max(a.y, b.y) && std::min(a.y, b.y) < w.high.y &&
           (w.low.x == a.x || w.high.x == a.x);
  };
  const auto level_match = [&](const LeftoverWall& w) {
    return w.low.x < std::max(a.x, b.x) && std::min(a.x, b.x) < w.high.x &&
           (w.low.y == a.y || w.high.y == a.y);
  };
  for (const LeftoverWall& wall : leftover_walls(plan, ref)) {
    // A zero-length edge also lands here and is tried against strips of both directions; a level
    // edge of real length matches level strips only.
    if (a.y == b.y) {
      if (!wall.vertical && level_match(wall)) return wall;
      if (wall.vertical && a.x == b.x && vertical_match(wall)) return wall;
    } else if (wall.vertical && vertical_match(wall)) {
      return wall;
    }
  }
  return std::nullopt;
}

geom::Shape leftover_wall_shape(const LeftoverWall& wall) { return box_shape(wall.low, wall.high); }

// Which side is long follows from wall.vertical, not from size: a strip 2 along and 4 across still
// reads as 2 long and 4 thick.
std::string leftover_wall_size_text(const LeftoverWall& wall) {
  const Length along = wall.vertical ? base::saturating_sub(wall.high.y, wall.low.y)
                                     : base::saturating_sub(wall.high.x, wall.low.x);
  const Length across = wall.vertical ? base::saturating_sub(wall.high.x, wall.low.x)
                                      : base::saturating_sub(wall.high.y, wall.low.y);
  std::string text = units::length_text(along);
  text.append(" long, ").append(units::fmt_length(across)).append(" thick");
  return text;
}

std::string leftover_wall_note(std::string_view room_name, std::optional<RefusalCode> code) {
  std::string text = job::possessive(room_name);
  text.append(" floor is on both sides of it. ");
  if (!code) return text.append("Delete takes it out: the floor fills in.");
  return text.append(wall_not_removable_text(*code, room_name));
}

// Any code other than locked and merged_room gets the measured room's sentence, here and in
// wall_not_removable_text, so a new code needs a branch in both.
std::string leftover_wall_not_removable_text(RefusalCode code, std::string_view room_name) {
  if (code == RefusalCode::locked) {
    std::string text = "Leftover wall of a locked room: it can't be taken out. Unlock ";
    return text.append(room_name).append(" first.");
  }
  if (code == RefusalCode::merged_room) {
    return "Leftover wall of a merged room that keeps its parts: it can't be taken out. Draw a "
           "box over the wall and merge it in.";
  }
  return "Leftover wall of a measured room: it can't be taken out.";
}

std::string wall_not_removable_text(RefusalCode code, std::string_view room_name) {
  std::string text(room_name);
  if (code == RefusalCode::locked) {
    return text.append(" is locked: this wall can't be taken out. Unlock ")
        .append(room_name)
        .append(" first.");
  }
  if (code == RefusalCode::merged_room) {
    return text.append(
        " is a merged room that keeps its parts: this wall can't be taken out. Draw a box over "
        "the wall and merge it in.");
  }
  return text.append(" is a measured room: this wall can't be taken out.");
}

std::string wall_removed_text(units::Area area, std::string_view room_name) {
  std::string text = "Wall removed. ";
  return text.append(units::fmt_area(area)).append(" added to ").append(room_name).append(".");
}

// The entries own copies of their texts, so a list taken before an edit can still be compared with
// one taken after it.
std::vector<OtherRoomLessDoors> other_rooms_less_doors(const Plan& plan, std::string_view id) {
  std::vector<OtherRoomLessDoors> rooms;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (room.id == id) continue;
      rooms.push_back({room.id, room.name, room.wall_base, room.wall_base_text});
    }
  }
  return rooms;
}

}  // namespace plyfold::plan::walls
