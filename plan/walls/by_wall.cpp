/*
 * Checks each wall drawn by hand before it goes into the drawing, and decides how the room may
 * close. An added or edited wall makes a trial path, tested for reach, then for crossing itself,
 * then against the rooms in snap_rooms; the corners are replaced only once all of that has passed.
 * A wall that lands on the start closes the room, and then the floor it encloses is tested too.
 * The close calls run the crossing and room tests on a drawing they leave unchanged. Steps count y
 * downward and corners count it upward, so each conversion flips the sign.
 */
#include "plan/walls/by_wall.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "geom/shape.hpp"
#include "plan/model/geometry.hpp"
#include "plan/snap/run_into.hpp"
#include "plan/walls/trace.hpp"
#include "plan/walls/wall_words.hpp"

namespace plyfold::plan::walls {

namespace {

using base::i128;
using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;

constexpr units::Length farthest = 192000;  // 1000 feet from the start

const char* const needs_length = "A wall needs a length: type one, or point farther.";
const char* const too_far = "That wall runs over 1000'0 from the start: no room runs that far.";
const char* const crosses = "That wall crosses or runs back over another: a room's walls never do.";
const char* const too_few = "Draw two walls or more first: then C closes the room.";
const char* const bad_close =
    "Closing here would cross or run back over another wall. Fix a wall, or take one back.";

ByWallStep refused(std::string sentence) {
  return ByWallStep{ByWallCode::refused, std::nullopt, std::move(sentence)};
}

// The y is subtracted because of the flipped count: a step of (0, 16) from (5, 100) lands on (5,
// 84).
PlanPoint stepped(PlanPoint from, std::int64_t dx, std::int64_t dy) {
  return {saturating_add(from.x, dx), saturating_sub(from.y, dy)};
}

// Each axis is held to the limit by itself, so a slanted wall may end farther off in a straight
// line. Exactly 192000 away still passes.
bool beyond_reach(PlanPoint start, PlanPoint p) {
  const auto off = [](std::int64_t a, std::int64_t b) {
    return base::magnitude(saturating_sub(a, b)) > static_cast<std::uint64_t>(farthest);
  };
  return off(p.x, start.x) || off(p.y, start.y);
}

bool simple(std::span<const PlanPoint> corners, bool closed) {
  return path_is_simple(corners, closed) == PathCheck::yes;
}

ByWallStep runs_into_step(RunsInto hit) {
  const ByWallCode code = hit.stop_offered ? ByWallCode::could_stop : ByWallCode::runs_into;
  return ByWallStep{code, std::move(hit), {}};
}

std::string run_into_sentence(const snap::SnapRoom& room) {
  return wall_name_text(room.name, room.thickness);
}

// num·d / den as a whole number, or nothing when the product overflows, leaves a remainder or
// gives a quotient past 64 bits: 3·48 / 4 is 36, while 3·50 / 4 has no answer. The den must not be
// zero.
std::optional<i128> exact_quotient(i128 num, std::int64_t d, i128 den) {
  const auto product = base::checked_mul128(num, d);
  if (!product || *product % den != 0) return std::nullopt;
  const i128 q = *product / den;
  if (!fits_i64(q)) return std::nullopt;
  return q;
}

}  // namespace

std::vector<PlanVector> wall_tool_steps(std::span<const PlanPoint> corners) {
  std::vector<PlanVector> steps;
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    steps.push_back({saturating_sub(corners[i + 1].x, corners[i].x),
                     saturating_sub(corners[i].y, corners[i + 1].y)});
  }
  return steps;
}

// Only the branch that answers added changes the drawing. A close leaves the corners as they are,
// since the wall back to the start is implied by the list.
ByWallStep by_wall_add_wall(ByWallDrawing& drawing, std::int64_t dx, std::int64_t dy) {
  if (dx == 0 && dy == 0) return refused(needs_length);
  if (drawing.corners.empty()) return refused(too_few);
  const PlanPoint start = drawing.corners.front();
  const PlanPoint last = drawing.corners.back();
  const PlanPoint next = stepped(last, dx, dy);
  if (beyond_reach(start, next)) return refused(too_far);
  if (next != start) {
    std::vector<PlanPoint> path = drawing.corners;
    path.push_back(next);
    if (!simple(path, false)) return refused(crosses);
    // Only the new wall is tested against the rooms, as the earlier ones have not moved.
    if (auto hit = wall_runs_into_room(drawing, last, next)) return runs_into_step(std::move(*hit));
    drawing.corners = std::move(path);
    return ByWallStep{ByWallCode::added, std::nullopt, {}};
  }
  if (drawing.corners.size() < 3) return refused(too_few);
  if (!simple(drawing.corners, true)) return refused(bad_close);
  if (auto hit = wall_runs_into_room(drawing, last, start)) return runs_into_step(std::move(*hit));
  // Walls can pass right round a room without running into it, so the enclosed floor needs its own
  // test.
  if (auto cover = room_would_cover(drawing.snap_rooms, drawing.corners)) return refused(*cover);
  return ByWallStep{ByWallCode::closed, std::nullopt, {}};
}

// The other walls keep their steps and the corners are laid out again from the start. For corners
// (0, 0), (100, 0), (100, -50), giving wall 0 the step (120, 0) moves the last two to (120, 0) and
// (120, -50).
ByWallStep by_wall_edit_wall(ByWallDrawing& drawing, std::size_t wall, std::int64_t dx,
                             std::int64_t dy) {
  std::vector<PlanVector> steps = wall_tool_steps(drawing.corners);
  // Passing this test also means there are at least two corners, so front() below is valid.
  if (wall >= steps.size()) return refused("There's no such wall.");
  if (dx == 0 && dy == 0) return refused(needs_length);
  steps[wall] = {dx, dy};
  const PlanPoint start = drawing.corners.front();
  std::vector<PlanPoint> path{start};
  for (const PlanVector& s : steps) {
    const PlanPoint next = stepped(path.back(), s.x, s.y);
    if (beyond_reach(start, next)) return refused(too_far);
    path.push_back(next);
  }
  if (path.back() == start) {
    // The start comes off the end again, because the drawing's corners must not repeat it.
    path.pop_back();
    if (!simple(path, true)) return refused(bad_close);
    // Walls after the edited one have shifted too, so the whole path is tested.
    if (auto ran = path_runs_into_room(drawing.snap_rooms, path, true)) return refused(*ran);
    if (auto cover = room_would_cover(drawing.snap_rooms, path)) return refused(*cover);
    drawing.corners = std::move(path);
    return ByWallStep{ByWallCode::closed, std::nullopt, {}};
  }
  if (!simple(path, false)) return refused(crosses);
  if (auto ran = path_runs_into_room(drawing.snap_rooms, path, false)) return refused(*ran);
  drawing.corners = std::move(path);
  return ByWallStep{ByWallCode::added, std::nullopt, {}};
}

std::optional<ClosingWalls> closing_walls(const ByWallDrawing& drawing) {
  const std::vector<PlanPoint>& corners = drawing.corners;
  if (corners.size() < 3) return std::nullopt;
  const PlanPoint start = corners.front();
  const PlanPoint last = corners.back();
  const PlanVector c{saturating_sub(start.x, last.x), saturating_sub(last.y, start.y)};
  const std::vector<PlanVector> steps = wall_tool_steps(corners);
  // A cross product of zero means parallel. It is taken in 128 bits because a product of two
  // 64-bit values can pass 64.
  const auto parallel = [&](const PlanVector& s) {
    return static_cast<i128>(c.x) * s.y - static_cast<i128>(c.y) * s.x == 0;
  };
  // Square means exactly one part of the step is zero. The closing wall must also turn at both
  // ends, or it would carry on or double back along a neighbour. Corners (0, 0), (100, 0), (100,
  // -50), (0, -50) close with the step (0, -50), square to both neighbours.
  const bool square = (c.x == 0) != (c.y == 0);
  const bool clean =
      square && !parallel(steps.back()) && !parallel(steps.front()) && simple(corners, true);
  return ClosingWalls{static_cast<std::uint8_t>(clean ? 1 : 2), c};
}

ByWallClose by_wall_close_command(const ByWallDrawing& drawing) {
  const std::optional<ClosingWalls> closing = closing_walls(drawing);
  if (!closing) return std::unexpected(std::string(too_few));
  // The tool asks only after kind 1; a slanted or unclean close goes the
  // way of a close on the start, which checks the path first.
  if (closing->kind != 1) return by_wall_close_on_start(drawing);
  // Kind 1 has already passed the crossing test inside closing_walls.
  return close_with_one_wall(drawing);
}

ByWallClose by_wall_close_on_start(const ByWallDrawing& drawing) {
  if (drawing.corners.size() < 3) return std::unexpected(std::string(too_few));
  if (!simple(drawing.corners, true)) return std::unexpected(std::string(bad_close));
  return close_with_one_wall(drawing);
}

// Tests only the closing wall and the enclosed floor against the rooms, so the path must be
// checked for crossings beforehand. An empty drawing is refused first because front() and back()
// need a corner.
ByWallClose close_with_one_wall(const ByWallDrawing& drawing) {
  if (drawing.corners.empty()) return std::unexpected(std::string(too_few));
  if (auto hit = wall_runs_into_room(drawing, drawing.corners.back(), drawing.corners.front())) {
    return std::unexpected(runs_into_text(hit->room_name, hit->thickness, false));
  }
  if (auto cover = room_would_cover(drawing.snap_rooms, drawing.corners)) {
    return std::unexpected(std::move(*cover));
  }
  return {};
}

std::optional<RunsInto> wall_runs_into_room(const ByWallDrawing& drawing, PlanPoint from,
                                            PlanPoint to) {
  const std::optional<snap::RoomRunInto> hit = first_room_run_into(drawing.snap_rooms, from, to);
  if (!hit) return std::nullopt;
  const snap::SnapRoom& room = drawing.snap_rooms[hit->room];
  const PlanVector d{saturating_sub(to.x, from.x), saturating_sub(from.y, to.y)};
  RunsInto answer{false, {0, 0}, room.name, room.thickness};
  // A hit right at the wall's start leaves no length to stop at. Otherwise the stop is the step
  // scaled by t, offered only when both parts come out whole: (48, 0) at 3/4 stops at (36, 0).
  if (hit->t.num > 0) {
    const auto sx = exact_quotient(hit->t.num, d.x, hit->t.den);
    const auto sy = exact_quotient(hit->t.num, d.y, hit->t.den);
    if (sx && sy) {
      answer.stop_offered = true;
      answer.stop = {static_cast<std::int64_t>(*sx), static_cast<std::int64_t>(*sy)};
    }
  }
  return answer;
}

std::optional<std::string> path_runs_into_room(std::span<const snap::SnapRoom> set,
                                               std::span<const PlanPoint> corners, bool closed) {
  const std::size_t n = corners.size();
  // A closed path has one wall more, from the last corner back to the first. The zero case keeps n
  // - 1 from wrapping round to a huge count.
  const std::size_t walls = closed ? n : (n == 0 ? 0 : n - 1);
  for (std::size_t i = 0; i < walls; ++i) {
    const auto hit = first_room_run_into(set, corners[i], corners[(i + 1) % n]);
    if (!hit) continue;
    return "Then wall " + std::to_string(i + 1) + " runs into " +
           run_into_sentence(set[hit->room]) + ". Rooms never overlap.";
  }
  return std::nullopt;
}

std::optional<std::string> room_would_cover(std::span<const snap::SnapRoom> set,
                                            std::span<const PlanPoint> corners) {
  const std::vector<geom::Shape> drawn{geom::shape_from_outline(corners)};
  // All the rings of a room are compared together as one floor, and the first overlapping room in
  // the set's order is the one named.
  for (const snap::SnapRoom& room : set) {
    std::vector<geom::Shape> floor;
    floor.reserve(room.rings.size());
    for (const Ring& ring : room.rings) floor.push_back(geom::shape_from_outline(ring));
    if (shapes_overlap(drawn, floor)) {
      return "That room would cover " + room.name + ". Rooms never overlap.";
    }
  }
  return std::nullopt;
}

units::Length snap_set_max_number(std::span<const snap::SnapRoom> set) {
  units::Length most = 0;
  for (const snap::SnapRoom& room : set) most = std::max(most, room.thickness);
  return most;
}

units::Length snap_set_max_number(const ByWallDrawing& drawing) {
  return snap_set_max_number(drawing.snap_rooms);
}

std::string offset_direction_text(std::int64_t dx, std::int64_t dy) {
  // Negating by a saturating subtraction keeps the lowest 64-bit value from overflowing.
  const auto size = [](std::int64_t v) {
    return units::length_text(v < 0 ? saturating_sub(0, v) : v);
  };
  const std::string across = dx > 0 ? "right" : (dx < 0 ? "left" : "");
  const std::string down = dy > 0 ? "down" : (dy < 0 ? "up" : "");
  const auto capital = [](std::string word) {
    if (!word.empty()) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
  };
  if (dx != 0 && dy == 0) return capital(across) + " " + size(dx);
  if (dx == 0 && dy != 0) return capital(down) + " " + size(dy);
  return size(dx) + " " + across + ", " + size(dy) + " " + down;
}

}  // namespace plyfold::plan::walls
