/*
 * Works out how wide each opening is and how far the floor runs into its doorway. read_edges comes
 * first and gives one entry per opening, which work_openings then matches by index. work_openings
 * adds up the written widths of each wall, shares what is left among the openings without one,
 * then settles each opening's width and run and notes what it assumed. Faults in a single door go
 * to room_list and the work goes on, while a number that will not fit ends the room through the
 * returned failure.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "solve/exact_queries.hpp"
#include "solve/floor_code.hpp"
#include "solve/measured_parts.hpp"
#include "solve/reference.hpp"

namespace plyfold::solve::measured {

namespace {

using units::Length;

Problems too_big(const RoomSolveState& state) {
  Problems out;
  out.push_back(too_big_problem(state.section, state.label));
  return out;
}

// The openings of one wall as written.
struct WrittenTally {
  // Openings whose width was read, and in sum their total; unwritten also counts an opening whose
  // width text does not parse.
  std::uint64_t written = 0;
  Length sum = 0;
  std::uint64_t unwritten = 0;
};

// What a carpet edge gives: a run, a problem that lets the work go on, or
// a failure that ends the room.
struct EdgeRun {
  // A run means success. No run with fatal false means the problem is already in the room's list,
  // and fatal means the arithmetic did not fit.
  std::optional<Length> run;
  bool fatal = false;
};

EdgeRun edge_run(RoomSolveState& state, const OpeningEdge& edge, std::uint64_t index,
                 const geom::PlanPoint& a, const geom::PlanPoint& b, int orientation,
                 Problems& room_list) {
  // A wall whose ends coincide is taken as running along y here.
  bool along_x = false;
  if (a.x == b.x) {
    along_x = false;
  } else if (a.y == b.y) {
    along_x = true;
  } else {
    room_list.push_back(SolveProblem{problem::EdgeOnAngledWall{state.section, state.label, index}});
    return {};
  }
  const job::Axis across = along_x ? job::Axis::y : job::Axis::x;
  // Only a number measured square to the wall can say how far the edge lies from it, so a wall
  // along x needs a y number.
  if (edge.axis != across) {
    room_list.push_back(SolveProblem{
        problem::EdgeAlongWall{state.section, state.label, along_x, edge.axis, index}});
    return {};
  }
  // Where the edge crosses the line through A square to the wall; its side
  // of the wall says whether the edge lies inside the room.
  const geom::PlanPoint e =
      across == job::Axis::x ? geom::PlanPoint{edge.value, a.y} : geom::PlanPoint{a.x, edge.value};
  using base::i128;
  // The coordinates are widened before the subtraction, so the differences are exact; only the
  // products and their difference need checks.
  const i128 bx = static_cast<i128>(b.x) - a.x;
  const i128 by = static_cast<i128>(b.y) - a.y;
  const i128 ex = static_cast<i128>(e.x) - a.x;
  const i128 ey = static_cast<i128>(e.y) - a.y;
  const auto first = base::checked_mul128(bx, ey);
  const auto second = base::checked_mul128(by, ex);
  if (!first || !second) return {std::nullopt, true};
  const auto cross = base::checked_sub128(*first, *second);
  if (!cross) return {std::nullopt, true};
  const int sign = (*cross > 0) - (*cross < 0);
  // The cross product is positive when the edge lies left of the way from A to B, which is the
  // inside of a ring with positive orientation. For a wall from (0, 0) to (100, 0) and orientation
  // 1, an edge at y = 5 gives 500 and is refused, while y = -5 passes. An edge on the wall line
  // gives 0 and passes with a run of 0.
  if (sign * orientation > 0) {
    room_list.push_back(
        SolveProblem{problem::EdgeInsideRoom{state.section, state.label, edge.mark, index}});
    return {};
  }
  // Both ends of the wall share this coordinate, so measuring from A alone gives the distance to
  // the wall's line.
  const Length from = across == job::Axis::x ? a.x : a.y;
  const i128 difference = static_cast<i128>(edge.value) - from;
  const i128 run = difference < 0 ? -difference : difference;
  if (run > std::numeric_limits<Length>::max()) return {std::nullopt, true};
  return {static_cast<Length>(run), false};
}

}  // namespace

// An entry stays empty when the opening has no carpet-edge mark, or the mark has no value or no
// axis; work_openings then falls back to the settings.
std::vector<std::optional<OpeningEdge>> read_edges(RoomSolveState& state, const job::Room& room) {
  std::vector<std::optional<OpeningEdge>> edges;
  if (!room.openings) return edges;
  for (std::size_t i = 0; i < room.openings->size(); ++i) {
    std::optional<OpeningEdge> edge;
    if (const auto mark = opening_carpet_edge(room, i)) {
      const auto value = state.marks->mark_values.find(*mark);
      if (value != state.marks->mark_values.end()) {
        // The start point and the mark count as used once the value is found, even if the mark
        // turns out to have no axis.
        state.start_points_used.insert(value->second.start_point);
        note_mark_used(state, *mark);
        if (const auto axis = mark_axis(*state.marks, *mark))
          edge = OpeningEdge{*mark, value->second.value, *axis};
      }
    }
    // Pushed even when empty, so that entry i stays with opening i.
    edges.push_back(std::move(edge));
  }
  return edges;
}

std::expected<OpeningsWorked, Problems> work_openings(
    RoomSolveState& state, const job::Room& room, const Ring& outline, int orientation,
    const std::vector<std::optional<OpeningEdge>>& edges, Problems& room_list) {
  OpeningsWorked out;
  if (!room.openings) return out;
  const std::vector<job::Opening>& openings = *room.openings;
  const RoomLabels labels = room_labels(state);
  // All openings are checked before the work begins, because the wall index is used on the outline
  // unchecked from here on.
  for (const job::Opening& opening : openings) {
    // The job check has made every opening's wall one of the room's.
    if (opening.wall.from >= outline.size()) return std::unexpected(too_big(state));
  }

  std::vector<std::optional<Length>> written;
  std::map<std::uint64_t, WrittenTally> tally;
  for (const job::Opening& opening : openings) {
    std::optional<Length> width;
    if (opening.width) {
      // A width that does not parse is left empty and handled as if none were written.
      if (const auto read = units::parse_length(*opening.width)) width = *read;
    }
    WrittenTally& wall = tally[opening.wall.from];
    if (width) {
      ++wall.written;
      const auto sum = base::checked_add(wall.sum, *width);
      if (!sum) return std::unexpected(too_big(state));
      wall.sum = *sum;
    } else {
      ++wall.unwritten;
    }
    written.push_back(width);
  }
  std::map<std::uint64_t, Length> share;
  for (const auto& [wall, counts] : tally) {
    // Skipping walls with no unwritten width also keeps the division below from dividing by zero.
    if (counts.unwritten == 0) continue;
    const auto length = ring_wall_length(labels, outline, wall);
    if (!length) return std::unexpected(length.error());
    // A wall of 100 with 40 written and two widths missing leaves 60, a share of 30 each. When the
    // written widths already overfill the wall, the share is 0, not negative.
    const Length left = std::max<Length>(*length - counts.sum, 0);
    share[wall] = left / static_cast<Length>(counts.unwritten);
  }

  const job::ResolvedSettings& settings = state.settings;
  for (std::size_t i = 0; i < openings.size(); ++i) {
    const job::Opening& opening = openings[i];
    const std::uint64_t index = i;
    const std::uint64_t wall = opening.wall.from;
    const auto length = ring_wall_length(labels, outline, wall);
    if (!length) return std::unexpected(length.error());

    Length width = 0;
    if (!written[i]) {
      const Length setting =
          opening.double_door.value_or(false) ? settings.double_door : settings.door;
      width = setting;
      // The share only ever narrows the door: with a setting of 36 a share of 30 gives 30, and a
      // share of 50 still gives 36.
      if (const auto found = share.find(wall); found != share.end())
        width = std::min(width, found->second);
      state.assumptions.push_back(Assumption{assumption::door_width_assumed{index, width}});
      if (width < setting) {
        state.assumptions.push_back(
            Assumption{assumption::door_width_shrunk{index, setting, width}});
      }
    } else {
      width = *written[i];
      // The problem is noted but the written width is kept as it is, and it still counts in the
      // wall's total.
      if (width > *length) {
        room_list.push_back(SolveProblem{
            problem::DoorWiderThanWall{state.section, state.label, index, width, *length}});
      }
    }
    const auto sum = base::checked_add(out.total[wall], width);
    if (!sum) return std::unexpected(too_big(state));
    out.total[wall] = *sum;

    if (!edges[i]) {
      // Without a carpet edge the run is a setting: 0 when the opening leads to a recognised hard
      // floor and flush is on, else the doorway setting.
      const auto code =
          hard_floor_code(opening.to ? std::optional<std::string_view>(*opening.to) : std::nullopt);
      if (code && settings.flush) {
        out.runs.push_back({index, 0});
        state.assumptions.push_back(Assumption{assumption::flush_at_wall{*code, index}});
      } else {
        out.runs.push_back({index, settings.doorway});
        state.assumptions.push_back(
            Assumption{assumption::doorway_run_assumed{index, settings.doorway}});
      }
      continue;
    }
    const auto [a, b] = wall_end_points(outline, wall);
    const EdgeRun run = edge_run(state, *edges[i], index, a, b, orientation, room_list);
    if (run.fatal) return std::unexpected(too_big(state));
    // An opening whose edge was refused gets no run, so runs can be shorter than the openings;
    // each run carries its opening's index for that reason.
    if (run.run) out.runs.push_back({index, *run.run});
  }

  // Crowded walls: only where two or more written widths overfill a wall,
  // so a single over-wide door is told about once.
  for (const auto& [wall, counts] : tally) {
    const auto length = ring_wall_length(labels, outline, wall);
    if (!length) return std::unexpected(length.error());
    // Only written widths count here, as assumed ones were cut to what was left. On a wall of 100,
    // widths of 60 and 50 are reported, while 60 and 40 just fit.
    if (*length < counts.sum && counts.written >= 2) {
      room_list.push_back(SolveProblem{problem::DoorsOverfillWall{
          state.section, state.label, wall, (wall + 1) % outline.size(), counts.sum, *length}});
    }
  }
  return out;
}

}  // namespace plyfold::solve::measured
