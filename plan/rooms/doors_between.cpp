#include "plan/rooms/doors_between.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/arith.hpp"
#include "plan/model/plan_queries.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using geom::PlanPoint;
using units::Length;

// What the search finds for one door before anything is written, so that
// every door is judged against the plan as it was built.
struct DoorLink {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t door = 0;
  bool across = false;
  std::size_t across_group = 0;
  std::size_t across_room = 0;
  PointPair moved;  // the span carried through the wall
  std::optional<std::string> touching_name;
  std::optional<std::string> across_id;
};

// The one-wall form of the wall-list search, so the touching test has a
// single definition however it is asked.
bool wall_under_span(const ListedWall& wall, std::size_t group, std::size_t room, PlanPoint e0,
                     PlanPoint e1) {
  return room_wall_under_span(std::span<const ListedWall>(&wall, 1), group, room, e0, e1)
      .has_value();
}

const ListedWall* first_wall_under_span(std::span<const ListedWall> walls, std::size_t group,
                                        std::size_t room, PlanPoint e0, PlanPoint e1) {
  for (const ListedWall& wall : walls)
    if (wall_under_span(wall, group, room, e0, e1)) return &wall;
  return nullptr;
}

bool inside_wall_box(const ListedWall& wall, PlanPoint p) {
  return p.x >= std::min(wall.start.x, wall.end.x) && p.x <= std::max(wall.start.x, wall.end.x) &&
         p.y >= std::min(wall.start.y, wall.end.y) && p.y <= std::max(wall.start.y, wall.end.y);
}

// Against the normal by the thickness, for a normal along one axis only.
// Each coordinate moves once, so one saturation is all that can happen.
PlanPoint moved_through_wall(PlanPoint p, PlanVector normal, Length thickness) {
  const auto step = [thickness](Length v, std::int64_t direction) {
    return direction > 0 ? base::saturating_sub(v, thickness) : base::saturating_add(v, thickness);
  };
  if (normal.y == 0) return {step(p.x, normal.x), p.y};
  return {p.x, step(p.y, normal.y)};
}

const ListedWall* first_wall_across(std::span<const ListedWall> walls, std::size_t group,
                                    std::size_t room, PointPair moved) {
  for (const ListedWall& wall : walls) {
    if (wall.group == group && wall.room == room) continue;
    if (lies_on_line(wall.start, wall.end, moved.start) &&
        lies_on_line(wall.start, wall.end, moved.end) && inside_wall_box(wall, moved.start) &&
        inside_wall_box(wall, moved.end))
      return &wall;
  }
  return nullptr;
}

DoorLink link_of_door(std::span<const PlanGroup> groups, std::span<const ListedWall> walls,
                      std::size_t g, std::size_t r, std::size_t d, Length thickness) {
  DoorLink link;
  link.group = g;
  link.room = r;
  link.door = d;
  const PlanDoor& door = groups[g].rooms[r].doors[d];
  if (!door.span) return link;
  const PlanPoint e0 = door.span->start;
  const PlanPoint e1 = door.span->end;
  const auto room_at = [groups](const ListedWall& wall) -> const PlanRoom& {
    return groups[wall.group].rooms[wall.room];
  };

  // The same wall answers the touching question and, when nothing is found
  // through the wall, the fallback for the room beyond.
  const ListedWall* under = first_wall_under_span(walls, g, r, e0, e1);
  // With no thickness a room on the same line is the room beyond, not one
  // the door's wall merely touches.
  if (thickness >= 1 && under != nullptr) link.touching_name = room_at(*under).name;

  // Only a door on an axis-parallel wall can be carried square through it.
  if ((door.normal.x == 0) != (door.normal.y == 0)) {
    const PointPair moved{moved_through_wall(e0, door.normal, thickness),
                          moved_through_wall(e1, door.normal, thickness)};
    if (const ListedWall* across = first_wall_across(walls, g, r, moved)) {
      link.across = true;
      link.across_group = across->group;
      link.across_room = across->room;
      link.moved = moved;
      if (!across->stairs) link.across_id = room_at(*across).id;
    }
  }
  if (!link.across_id && under != nullptr) link.across_id = room_at(*under).id;
  return link;
}

// Whether the room beyond already shows this doorway: one of its doors lies
// along the span carried through the wall.
bool room_shows_doorway(const PlanRoom& beyond, PointPair moved) {
  if (moved.start == moved.end) return false;
  return std::any_of(beyond.doors.begin(), beyond.doors.end(), [moved](const PlanDoor& other) {
    if (!other.span || other.span->start == other.span->end) return false;
    return lies_on_line(moved.start, moved.end, other.span->start) &&
           lies_on_line(moved.start, moved.end, other.span->end) &&
           span_overlaps_on_line(other.span->start, other.span->end, moved.start, moved.end);
  });
}

void write_back(PlanDoor& door, const DoorLink& link, Length thickness) {
  door.across_wall = link.across;
  door.touching_room = link.touching_name;
  door.across_room = link.across_id;
  if (!door.kept_edge) return;
  if (link.across && door.kept_edge->run != thickness) {
    const bool yours = door.source && door.source->yours;
    door.edge_run = thickness;
    door.edge_words = length_label_whole_inches(thickness) +
                      (yours ? " (through the wall)" : " (through the wall, none measured)");
  } else {
    door.edge_words = door.kept_edge->words;
    door.edge_run = door.kept_edge->run;
  }
}

}  // namespace

std::vector<ListedWall> plan_wall_list(std::span<const PlanGroup> groups) {
  std::vector<ListedWall> walls;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) {
      const PlanRoom& room = groups[g].rooms[r];
      for (const PlanWall& wall : room.walls)
        walls.push_back({.group = g,
                         .room = r,
                         .start = wall.start,
                         .end = wall.end,
                         .stairs = room.stairs.has_value()});
    }
  }
  return walls;
}

std::vector<ListedWall> plan_wall_list(const Plan& plan) { return plan_wall_list(plan.groups); }

std::optional<PointPair> room_wall_under_span(std::span<const PlanGroup> groups, std::size_t group,
                                              std::size_t room, PlanPoint e0, PlanPoint e1) {
  return room_wall_under_span(plan_wall_list(groups), group, room, e0, e1);
}

void link_doors_between_rooms(std::vector<PlanGroup>& groups, Length wall_thickness) {
  const std::vector<ListedWall> walls = plan_wall_list(groups);

  std::vector<DoorLink> links;
  std::vector<std::vector<Length>> totals(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    totals[g].assign(groups[g].rooms.size(), 0);
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r)
      for (std::size_t d = 0; d < groups[g].rooms[r].doors.size(); ++d)
        links.push_back(link_of_door(groups, walls, g, r, d, wall_thickness));
  }

  // A doorway both rooms show is already off both wall bases; one only
  // this side shows still runs along the wall base of the room beyond.
  for (const DoorLink& link : links) {
    if (!link.across) continue;
    const PlanRoom& beyond = groups[link.across_group].rooms[link.across_room];
    if (beyond.stairs || room_shows_doorway(beyond, link.moved)) continue;
    const PlanDoor& door = groups[link.group].rooms[link.room].doors[link.door];
    Length& total = totals[link.across_group][link.across_room];
    total = base::saturating_add(total, std::min(door.wall_length, door.width));
  }

  for (const DoorLink& link : links)
    write_back(groups[link.group].rooms[link.room].doors[link.door], link, wall_thickness);

  // Whatever an earlier run took off is put back first, so a second run
  // over the same plan leaves every wall base where the first put it.
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) {
      PlanRoom& room = groups[g].rooms[r];
      const Length total = totals[g][r];
      if (total == room.doors_between) continue;
      room.wall_base =
          base::saturating_sub(base::saturating_add(room.wall_base, room.doors_between), total);
      room.wall_base_text = units::length_text_whole_inches(room.wall_base);
      room.doors_between = total;
    }
  }
}

}  // namespace rooms
}  // namespace plyfold::plan
