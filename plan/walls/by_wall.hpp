#pragma once
// The plan side of the Draw by wall tool: each step takes the drawing (its
// corners and the snapping set) and either changes the corners or answers
// one sentence saying why not. Rooms never overlap and a room's walls
// never cross, so every step checks the new path for crossings, for walls
// running into rooms and, on closing, for a room covering another. A step
// is (dx, dy) in sixteenths, dx to the right and dy counted the way the
// tool shows it: the next corner is (x + dx, y - dy). Everything is in the
// snapping set's frame. Pure apart from the drawing handed in; any thread.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/by_wall_drawing.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// A new wall that runs into a room, and the step that would stop it at
// the room when one can be offered.
struct RunsInto {
  bool stop_offered = false;
  PlanVector stop;  // from the wall's start; zero when not offered
  std::string room_name;
  units::Length thickness = 0;

  bool operator==(const RunsInto&) const = default;
};

enum class ByWallCode : std::uint8_t {
  runs_into = 0,   // no stop can be offered
  could_stop = 1,  // it could stop at the room's wall
  added = 2,       // the corners changed
  closed = 3,      // the room closed
  refused = 4,     // with one sentence
};

struct ByWallStep {
  ByWallCode code = ByWallCode::refused;
  std::optional<RunsInto> runs_into;
  std::string sentence;

  bool operator==(const ByWallStep&) const = default;
};

// How the room would close: kind 1 when one square wall closes it cleanly,
// kind 2 otherwise; the step from the last corner to the start.
struct ClosingWalls {
  std::uint8_t kind = 2;
  PlanVector step;

  bool operator==(const ClosingWalls&) const = default;
};

// Done, or the sentence that refuses.
using ByWallClose = std::expected<void, std::string>;

// One step per wall between neighbouring corners.
std::vector<PlanVector> wall_tool_steps(std::span<const geom::PlanPoint> corners);
ByWallStep by_wall_add_wall(ByWallDrawing& drawing, std::int64_t dx, std::int64_t dy);
// Wall `wall` (from 0) given a new step; every later corner moves with it.
ByWallStep by_wall_edit_wall(ByWallDrawing& drawing, std::size_t wall, std::int64_t dx,
                             std::int64_t dy);
std::optional<ClosingWalls> closing_walls(const ByWallDrawing& drawing);
ByWallClose by_wall_close_command(const ByWallDrawing& drawing);
ByWallClose by_wall_close_on_start(const ByWallDrawing& drawing);
ByWallClose close_with_one_wall(const ByWallDrawing& drawing);
std::optional<RunsInto> wall_runs_into_room(const ByWallDrawing& drawing, geom::PlanPoint from,
                                            geom::PlanPoint to);
// "Then wall <n> runs into <wall>. Rooms never overlap." for the first
// wall of the path that enters a room.
std::optional<std::string> path_runs_into_room(std::span<const snap::SnapRoom> set,
                                               std::span<const geom::PlanPoint> corners,
                                               bool closed);
std::optional<std::string> room_would_cover(std::span<const snap::SnapRoom> set,
                                            std::span<const geom::PlanPoint> corners);
// The largest wall thickness among the set's rooms, never below 0; 0 for
// none.
units::Length snap_set_max_number(std::span<const snap::SnapRoom> set);
units::Length snap_set_max_number(const ByWallDrawing& drawing);
// "Left 2'0", "Down 1'6", "2'0 right, 1'6 up", y growing downward.
std::string offset_direction_text(std::int64_t dx, std::int64_t dy);

}  // namespace plyfold::plan::walls
