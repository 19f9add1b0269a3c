/*
 * Works out what turning a door into an opening would give. The door is first checked against its
 * room, the room beyond and the wall setting; then its span is moved through the wall to give the
 * far side of the opening. The merge preview runs last, on both ids in plan order, and supplies
 * either the joined area or the refusal.
 */
#include "plan/walls/opening_between.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "plan/rooms/sort_orders.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::walls {

namespace {

// Against the sign of the normal's one nonzero component, by the wall.
geom::PlanPoint through_wall(geom::PlanPoint p, PlanVector normal, units::Length t) {
  const auto step = [t](units::Length v, std::int64_t sign) {
    return sign > 0 ? base::saturating_sub(v, t) : base::saturating_add(v, t);
  };
  // With a normal of +x, a thickness of 4 moves x 100 to 96; with -x, to 104. The caller has made
  // sure that exactly one component is nonzero.
  if (normal.x != 0) return {step(p.x, normal.x), p.y};
  return {p.x, step(p.y, normal.y)};
}

// Adds up the doubled areas of all the floors and halves once at the end, so halves of single
// floors aren't lost: 7 and 7 give 7, not 6. The sum stops at the largest i128 instead of
// wrapping.
std::optional<std::string> joined_area(const std::vector<PreviewFloor>& floors,
                                       std::string_view own, bool& own_found) {
  own_found = std::any_of(floors.begin(), floors.end(),
                          [&](const PreviewFloor& f) { return f.room_id == own; });
  if (!own_found) return std::nullopt;
  base::i128 doubled = 0;
  for (const PreviewFloor& f : floors) {
    const base::i128 max = std::numeric_limits<base::i128>::max();
    doubled =
        (f.doubled_area > 0 && doubled > max - f.doubled_area) ? max : doubled + f.doubled_area;
  }
  return units::fmt_area(base::saturate_to_i64(doubled / 2));
}

}  // namespace

std::optional<OpeningBetweenRooms> opening_between_rooms(const PlanEditor& editor,
                                                         std::string_view room, std::size_t opening,
                                                         const JoinPreview& preview) {
  const Plan& plan = editor.plan;
  const auto own_ref = snap::room_ref_by_id(plan, room);
  if (!own_ref) return std::nullopt;
  const PlanRoom& own = plan.groups[own_ref->group].rooms[own_ref->room];
  if (opening >= own.doors.size()) return std::nullopt;
  const PlanDoor& door = own.doors[opening];
  if (!door.source || door.source->drawn || !door.span || door.exterior || !door.across_room)
    return std::nullopt;
  const units::Length t = plan.wall_thickness;
  if (t <= 0 || own.stairs) return std::nullopt;
  const auto beyond_ref = snap::room_ref_by_id(plan, *door.across_room);
  if (!beyond_ref || *beyond_ref == *own_ref) return std::nullopt;
  const PlanRoom& beyond = plan.groups[beyond_ref->group].rooms[beyond_ref->room];
  if (beyond.stairs) return std::nullopt;
  // Refuses a normal with both components set, or neither, since through_wall moves along one
  // axis.
  if ((door.normal.x != 0) == (door.normal.y != 0)) return std::nullopt;

  const geom::PlanPoint a = through_wall(door.span->start, door.normal, t);
  const geom::PlanPoint b = through_wall(door.span->end, door.normal, t);
  OpeningBetweenRooms record;
  record.x1 = a.x;
  record.y1 = a.y;
  record.x2 = b.x;
  record.y2 = b.y;
  record.door_beyond =
      std::any_of(beyond.doors.begin(), beyond.doors.end(), [&](const PlanDoor& d) {
        return d.span && ((d.span->start == a && d.span->end == b) ||
                          (d.span->start == b && d.span->end == a));
      });
  record.area = base::saturating_mul(std::min(door.width, door.wall_length), t);
  record.area_text = units::fmt_area(record.area);
  record.wall_thickness = t;
  record.doorwall = door.kind == job::DoorKind::doorwall;

  const bool own_first = room_ref_order(*own_ref, *beyond_ref);
  const PlanRoom& first = own_first ? own : beyond;
  const PlanRoom& second = own_first ? beyond : own;
  record.first_id = first.id;
  record.first_name = first.name;
  record.second_id = second.id;
  record.second_name = second.name;
  const std::vector<std::string> ids{first.id, second.id};
  const auto floors = preview(editor, ids);
  // A refused merge still gives a record, with the box and its area filled in but no joined area.
  if (!floors) {
    record.refusal = floors.error();
    return record;
  }
  bool own_found = false;
  record.joined_area_text = joined_area(*floors, own.id, own_found);
  // A preview that succeeds without listing the door's own room gives no record.
  if (!own_found) return std::nullopt;
  return record;
}

}  // namespace plyfold::plan::walls
