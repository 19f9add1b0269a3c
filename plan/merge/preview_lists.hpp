#pragma once
// The comparisons and listings a merge's preview is made of: the doors by
// which a set of rooms leads out to other rooms, taken apart one for one
// between before and after; whether two floors touch; the picked rooms
// and their parts; the room whose wall lies under each door; a copy of a
// room, or of a drawn room, brought in line with the merge (what was a
// picked room is now the merged room); the records of a job list that lie
// outside the merge; and the whole-record equality of a plan room.
//
// An id is in the merge when it is the merged room's, a picked room's, or
// a part of a picked merged room. None of these changes a job or a plan:
// each reads what it is given and answers a new value, except the two
// that say they change the copy handed to them.
//
// Thread rule: pure functions; any thread may call them at once.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geom/shape.hpp"
#include "job/details.hpp"
#include "job/drawn.hpp"
#include "job/furniture.hpp"
#include "job/placement.hpp"
#include "plan/model/job_words.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan::merge {

// One door of a set of rooms that leads out of the set, keyed as the
// outward-opening order sorts it: `beyond` is the id of the room on the
// door's other side, `linked` says the door is a door into that room
// (joined across a wall), `open_floor` that it carries that room's name,
// `width` the door's width. Records that compare equal are identical.
using OutwardDoor = OutwardOpeningKey;

// The ids a merge touches: the merged room's id, the picked ids and the
// part ids of the picked merged rooms.
struct MergeIds {
  std::vector<std::string> picked;
  std::string merged;
  std::vector<std::string> picked_parts;

  bool holds(std::string_view id) const;
  bool operator==(const MergeIds&) const = default;
};

// The first room of the plan with the id (groups in order, rooms in
// order) and, when asked, its group; null when no room has it.
const PlanRoom* first_plan_room(const Plan& plan, std::string_view id,
                                const PlanGroup** group = nullptr);

// For each id in order (a repeat adds nothing), the doors of its first
// room that lead out of the set (a door to another room of the set is left
// out; a door naming no room counts only when it is joined or named),
// sorted.
std::vector<OutwardDoor> outward_doors(std::span<const PlanGroup> groups,
                                       std::span<const std::string> ids);

// Takes out of both lists, one for one, every record the other holds, so
// that each keeps only the records the other has no partner for.
void drop_matching_doors(std::vector<OutwardDoor>& before, std::vector<OutwardDoor>& after);

// Floors that overlap or share a stretch of boundary touch: uniting them
// gives fewer pieces than uniting each alone. A union that cannot be made
// counts as not touching.
bool floors_touch(std::span<const geom::Shape> a, std::span<const geom::Shape> b);

// The first room of the plan with each picked id, in pick order; ids on no
// room are left out. The rooms are the plan's: good while it lives.
std::vector<const PlanRoom*> picked_plan_rooms(std::span<const std::string> picked,
                                               const Plan& plan);

// The part ids of those rooms that are merged rooms, room by room.
std::vector<std::string> picked_merged_parts(std::span<const PlanRoom* const> rooms);

// For each door of the room (the first room of the plan with its id), the
// id of the other room whose wall lies along the door's span; nothing for
// a door with no span or over no such wall.
std::vector<std::optional<std::string>> door_wall_rooms(const PlanRoom& room, const Plan& plan);
// The same over a wall list already made of the plan's groups.
std::vector<std::optional<std::string>> door_wall_rooms(const PlanRoom& room,
                                                        std::span<const PlanGroup> groups,
                                                        std::span<const ListedWall> walls);

// Brings `copy` (a room outside the merge as it was before) in line with
// `after` (the same room after the merge): a door whose other side was a
// picked room now leads to the merged room, a door whose wall lay on a
// picked room and now lies on the merged room takes the name it has
// after, and Open floor walls toward picked rooms that are not parts of
// the merged room point at it, repeats dropped. Doors are aligned only up
// to the shorter of the two door lists.
void align_room_with_merge(PlanRoom& copy, const PlanRoom& after,
                           std::span<const std::optional<std::string>> sides_before,
                           std::span<const std::optional<std::string>> sides_after,
                           std::span<const std::string> picked, std::string_view merged_id,
                           std::span<const std::string> merged_parts);

// A drawn room with its open walls set apart and brought in line as a
// plan room's are.
struct AlignedDrawnRoom {
  job::DrawnRoom room;  // `open` absent
  std::vector<job::OpenWall> open;
};
AlignedDrawnRoom align_drawn_room_with_merge(const job::DrawnRoom& room,
                                             std::span<const std::string> picked,
                                             std::string_view merged_id,
                                             std::span<const std::string> merged_parts);
// The drawn rooms compared as saved records, then their set-apart walls.
bool aligned_drawn_rooms_equal(const AlignedDrawnRoom& a, const AlignedDrawnRoom& b);

// The room id each job list is keyed by.
inline const std::string& record_room(const job::DrawnRoom& r) { return r.id; }
inline const std::string& record_room(const job::Merge& r) { return r.id; }
inline const std::string& record_room(const job::Start& r) { return r.room; }
inline const std::string& record_room(const std::string& r) { return r; }
inline const std::string& record_room(const job::PlacedWindow& r) { return r.room; }
inline const std::string& record_room(const job::PlacedDetails& r) { return r.room; }
inline const std::string& record_room(const job::PlacedFurniture& r) { return r.room; }

// The list's records whose room id is not in the merge, copied, in order;
// an absent list gives none.
template <typename T>
std::vector<T> records_outside_merge(const std::optional<std::vector<T>>& list,
                                     const MergeIds& ids) {
  std::vector<T> out;
  if (!list) return out;
  for (const T& record : *list) {
    if (!ids.holds(record_room(record))) out.push_back(record);
  }
  return out;
}

// Every field of both rooms alike: texts byte for byte, rings, doors,
// windows, Open floor walls, areas, the merged-room and stairs data.
bool solved_room_equal(const PlanRoom& a, const PlanRoom& b);

}  // namespace plyfold::plan::merge
