/*
 * Turns a group of rooms by quarter turns about the origin and then shifts it, applying one Mover
 * to its rooms, marks, start records and start point. Placing a group first works out the shift
 * that makes the turn happen about the group's own centre, then hands over to the general move.
 * Bounds are worked out from the points, so they are refreshed after the points have moved. A new
 * group holds one room, with start marks if the room has a start corner.
 */
#include "plan/rooms/place_group.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rooms/start_marks.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;

// Turning a box's two corners can swap which is least on either axis.
geom::PlanBox turned_box(const geom::PlanBox& box, unsigned turns, PlanPoint offset) {
  const PlanPoint a = turn_move_point({box.min_x, box.min_y}, turns, offset);
  const PlanPoint b = turn_move_point({box.max_x, box.max_y}, turns, offset);
  return geom::PlanBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                       std::max(a.y, b.y)};
}

// Points are turned and shifted; vectors are directions, so they are turned only.
struct Mover {
  unsigned turns;
  PlanPoint offset;

  void point(PlanPoint& p) const { p = turn_move_point(p, turns, offset); }
  void vector(PlanVector& v) const { v = quarter_turn(v, turns); }
  void pair(PointPair& pair) const {
    point(pair.start);
    point(pair.end);
  }
  void line(StairLine& line) const {
    point(line.from);
    point(line.to);
  }
};

void place_door(PlanDoor& door, const Mover& m) {
  // A door that found no spot on its wall has no position to move, but its wall ends and normal
  // still turn with the room.
  if (door.centre) m.point(*door.centre);
  if (door.span) m.pair(*door.span);
  m.point(door.wall_start);
  m.point(door.wall_end);
  m.vector(door.normal);
}

void place_window(PlacedSpan& window, const Mover& m) {
  m.point(window.start);
  m.point(window.end);
  m.point(window.wall_start);
  m.point(window.wall_end);
  m.vector(window.inward);
}

void place_room(PlanRoom& room, const Mover& m) {
  // This call comes first and moves points of its own; a point it covers must not be added below,
  // or it would be turned twice.
  turn_move_room_points(room, m.turns, m.offset);
  // One or three quarter turns swap the axes, which flips the flags below; a half turn leaves
  // them.
  const bool odd = m.turns % 2 == 1;
  for (Ring& hole : room.holes) {
    for (PlanPoint& p : hole) m.point(p);
  }
  for (PlanWall& wall : room.walls) {
    m.point(wall.start);
    m.point(wall.end);
    m.vector(wall.inward);
  }
  for (PlanDoor& door : room.doors) place_door(door, m);
  for (PlacedSpan& window : room.windows) place_window(window, m);
  for (PlanFurniture& piece : room.furniture) {
    piece.box = turned_box(piece.box, m.turns, m.offset);
    if (odd) piece.turned_on_plan = !piece.turned_on_plan;
  }
  for (PointPair& pair : room.on_walls) m.pair(pair);
  if (room.stairs) {
    PlanStairs& stairs = *room.stairs;
    for (StairLine& line : stairs.step_lines) m.line(line);
    m.line(stairs.arrow.shaft);
    m.line(stairs.arrow.first_barb);
    m.line(stairs.arrow.second_barb);
    if (odd) stairs.run_along_y = !stairs.run_along_y;
  }
  m.point(room.label_point);
}

// A mark stands on the line x = c (axis x) or y = c (axis y). A quarter
// turn takes (x, y) to (-y, x), so the x-line at c becomes the y-line at c
// and the y-line at c the x-line at -c; the other turns follow from it.
void turn_move_mark_line(PlanMark& mark, unsigned turns, PlanPoint offset) {
  bool on_x = mark.axis == job::Axis::x;
  units::Length c = mark.coordinate;
  for (unsigned q = 0; q < turns; ++q) {
    // The sign changes only when a y-line turns, so the test comes before the flip. The y-line at
    // 5 becomes the x-line at -5 after one turn, and an offset of (20, 0) then puts it at 15.
    if (!on_x) c = saturating_sub(0, c);
    on_x = !on_x;
  }
  mark.coordinate = saturating_add(c, on_x ? offset.x : offset.y);
  mark.axis = on_x ? job::Axis::x : job::Axis::y;
  mark.axis_again = mark.axis;
}

}  // namespace

std::optional<geom::PlanBox> bounds_of_rooms(std::optional<geom::PlanBox> box,
                                             std::span<const PlanRoom> rooms,
                                             std::optional<PlanPoint> extra) {
  for (const PlanRoom& room : rooms) {
    geom::widen_box(box, room.outline);
    for (const Ring& ring : room.holes) geom::widen_box(box, ring);
    for (const Ring& ring : room.closet_outlines) geom::widen_box(box, ring);
    for (const Ring& ring : room.closet_openings) geom::widen_box(box, ring);
  }
  if (extra) geom::widen_box(box, *extra);
  return box;
}

std::optional<geom::PlanBox> group_box(const PlanGroup& group) {
  std::optional<PlanPoint> start;
  // A hidden start point must not stretch the bounds beyond the rooms.
  if (!group.start_hidden) start = group.start_point.at;
  return bounds_of_rooms(std::nullopt, group.rooms, start);
}

void recompute_group_bounds(PlanGroup& group) {
  group.bounds = group_box(group).value_or(geom::PlanBox{});
}

PlanPoint box_middle(const geom::PlanBox& box) {
  // The sum of two 64-bit values fits 128 bits, and half of it fits 64.
  const auto middle = [](units::Length lo, units::Length hi) {
    // Rounds toward zero: -3 and 0 give -1, where floor_mean below gives -2, so the two are not
    // interchangeable.
    return static_cast<units::Length>(base::div_trunc(base::i128{lo} + base::i128{hi}, 2));
  };
  return PlanPoint{middle(box.min_x, box.max_x), middle(box.min_y, box.max_y)};
}

void turn_and_move_group(PlanGroup& group, unsigned code, units::Length dx, units::Length dy) {
  const Mover m{code % 4, PlanPoint{dx, dy}};
  for (PlanRoom& room : group.rooms) place_room(room, m);
  for (PlanMark& mark : group.marks) turn_move_mark_line(mark, m.turns, m.offset);
  for (StartMarkRecord& record : group.start_marks) {
    m.point(record.corner);
    m.vector(record.x_direction);
    m.vector(record.y_direction);
  }
  m.point(group.start_point.at);
  m.vector(group.start_point.x_direction);
  m.vector(group.start_point.y_direction);
  recompute_group_bounds(group);
}

// Leaves out the start point, so showing or hiding it does not shift the centre a group turns
// about. A group without points gets the default point.
PlanPoint group_turn_centre(const PlanGroup& group) {
  std::optional<geom::PlanBox> box;
  for (const PlanRoom& room : group.rooms) {
    geom::widen_box(box, room.outline);
    for (const Ring& ring : room.closet_outlines) geom::widen_box(box, ring);
    for (const Ring& ring : room.closet_openings) geom::widen_box(box, ring);
  }
  if (!box) return PlanPoint{};
  // Floor of the mean without overflow: the shared bits plus half of the
  // differing ones, shifted arithmetically.
  const auto floor_mean = [](units::Length a, units::Length b) {
    return static_cast<units::Length>((a & b) + ((a ^ b) >> 1));
  };
  return PlanPoint{floor_mean(box->min_x, box->max_x), floor_mean(box->min_y, box->max_y)};
}

void place_plan_group(PlanGroup& group, std::string_view id,
                      const std::optional<job::UsableRoom>& placed) {
  // Measured and recorded before anything moves, since the record describes the group as it stood.
  const PlanPoint c = group_turn_centre(group);
  const job::QuarterTurn turn = placed ? placed->quarter_turns : job::QuarterTurn::deg0;
  const auto code = static_cast<unsigned>(turn);
  // The saved y has the opposite sign from the plan's: a saved 30 becomes -30.
  const PlanPoint saved = placed ? PlanPoint{placed->x, saturating_sub(0, placed->y)} : PlanPoint{};
  group.own_placement = GroupPlacement{
      .room_id = std::string(id),
      .centre = c,
      .saved = saved,
      .start_before = group.start_point.at,
      .turn = turn,
  };

  if (!placed || (code == 0 && placed->x == 0 && placed->y == 0)) {
    recompute_group_bounds(group);
    return;
  }
  // Turning about (0, 0) and then adding c - R(c) turns the group about c.
  PlanPoint move = saved;
  // With c = (10, 4) and one quarter turn, R(c) is (-4, 10) and the shift gains (14, -6), which
  // brings the turned centre back to (10, 4) before the saved offset counts.
  if (code % 4 != 0) {
    const PlanPoint turned_c = quarter_turn(c, code);
    move.x = saturating_add(move.x, saturating_sub(c.x, turned_c.x));
    move.y = saturating_add(move.y, saturating_sub(c.y, turned_c.y));
  }
  turn_and_move_group(group, code, move.x, move.y);
}

PlanGroup new_plan_group(std::string name, std::string source_id, PlanGroupKind kind,
                         job::QuarterTurn turn, PlanRoom room, std::optional<PlanPoint> start_at) {
  PlanGroup group;
  group.source_id = std::move(source_id);
  group.name = std::move(name);
  group.kind = kind;
  group.turn = turn;
  // Without a start corner the group gets no marks and its start point stays at its default.
  if (room.start_corner) {
    const std::size_t index = *room.start_corner;
    // An index beyond the outline falls back to a default point, and a given start_at takes the
    // place of the corner either way.
    const PlanPoint corner = index < room.outline.size() ? room.outline[index] : PlanPoint{};
    StartMarks marks = start_mark(room, 0, index, start_at.value_or(corner));
    group.start_point =
        StartPoint{marks.record.corner, marks.record.x_direction, marks.record.y_direction};
    group.start_marks.push_back(marks.record);
    for (PlanMark& mark : marks.marks) group.marks.push_back(std::move(mark));
  }
  // The room is moved in only now, because start_mark reads it above; the box below needs the room
  // in the list and the start point set.
  group.rooms.push_back(std::move(room));
  const std::optional<geom::PlanBox> box = group_box(group);
  group.bounds = box.value_or(geom::PlanBox{});
  group.centre = box ? box_middle(*box) : PlanPoint{};
  return group;
}

}  // namespace rooms
}  // namespace plyfold::plan
