#pragma once
// Putting a group where it stands on the plan: turning and moving every
// point it holds, placing a room split out of a section group by its own
// saved position, and working out a group's box. Also the maker of the
// one-room groups of drawn rooms, merges and stairs.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/checks/placement_read.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

// The box extended with every corner of the rooms (outline, holes, closet
// outlines and closet doorway rings) and with the extra point when given.
// With no box and no point the answer stays empty.
std::optional<geom::PlanBox> bounds_of_rooms(std::optional<geom::PlanBox> box,
                                             std::span<const PlanRoom> rooms,
                                             std::optional<geom::PlanPoint> extra);

// The group's box as it stands now: its rooms' corners and, unless hidden,
// its start point. Worked out afresh; `bounds` is not read.
std::optional<geom::PlanBox> group_box(const PlanGroup& group);

// Sets `bounds` from group_box, all zero when there is nothing to bound.
void recompute_group_bounds(PlanGroup& group);

// Each coordinate (min + max) / 2 rounded toward zero, without overflow:
// the centre a group keeps as built.
geom::PlanPoint box_middle(const geom::PlanBox& box);

// Turns every point of the group by the quarter-turn code (only its low
// two bits count; one quarter maps (x, y) to (-y, x), clockwise on the
// screen) about (0, 0), then moves it by (dx, dy), saturating: the rooms
// with their rings, holes, walls, doors, windows, furniture and stairs
// drawing, the start marks and the start point. Directions (the start
// point's and start marks', walls' inward vectors, doors' and windows'
// normals) are turned only. Each mark's line turns with the group (the
// x-line at c becomes the y-line at c under one quarter, the y-line at c
// the x-line at -c) and then moves by the offset along its new axis; the
// points where a mark is drawn are not touched, since whoever moves a
// placed group moves those itself. `bounds` is worked out again; `centre`
// and `turn` are left alone.
void turn_and_move_group(PlanGroup& group, unsigned code, units::Length dx, units::Length dy);

// The middle of the box around every room's outline, closet outlines and
// closet doorway rings, each coordinate the floor of the mean of least and
// greatest; (0, 0) when they hold no point. A placed group turns about it.
geom::PlanPoint group_turn_centre(const PlanGroup& group);

// Places a group that stands by itself by its saved position, when it has
// one: the group's `own_placement` records the id, the turn centre, the
// saved x with the saved y negated (the job counts y upwards), the start
// point before the move and the turn. A saved position other than (0, 0)
// unturned turns the group about its turn centre and then moves it by the
// saved position; otherwise only `bounds` is worked out again.
void place_plan_group(PlanGroup& group, std::string_view id,
                      const std::optional<job::UsableRoom>& placed);

// A one-room group for the drawn-room, merge and stairs builders. A room
// with a start corner gets its start mark there (at `start_at` when given,
// else at that outline corner), and the group's start point follows it;
// otherwise the start point is (0, 0) growing (1, 0) and (0, 1).
PlanGroup new_plan_group(std::string name, std::string source_id, PlanGroupKind kind,
                         job::QuarterTurn turn, PlanRoom room,
                         std::optional<geom::PlanPoint> start_at);

}  // namespace rooms
}  // namespace plyfold::plan
