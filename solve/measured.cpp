/*
 * Solves a room from its measured corners, closets and openings, in stages that each rely on the
 * one before. Reading comes first, then the ring checks, then openings, on marks and closets, and
 * last the totals. Ordinary problems gather in one list, tested between stages, so a stage can
 * report several at once while later ones work only on sound input. Arithmetic that grows too big
 * returns at once with its own problems instead of the list.
 */
#include "solve/measured.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "solve/closet.hpp"
#include "solve/measured_parts.hpp"
#include "solve/reference.hpp"
#include "solve/rings.hpp"

namespace plyfold::solve {

namespace {

using measured::ClosetRecord;
using units::Length;

// The result holds this one problem; a caller returning it drops whatever its own list had
// gathered.
Problems too_big(const RoomSolveState& state) {
  Problems out;
  out.push_back(too_big_problem(state.section, state.label));
  return out;
}

void append(Problems& to, Problems from) {
  for (SolveProblem& p : from) to.push_back(std::move(p));
}

// The walls an on mark lies along: both ends use the mark on its axis.
// A mark that no corner names is not this room's and is passed over.
std::expected<std::vector<OnMarkWall>, Problems> on_mark_walls(const RoomSolveState& state,
                                                               const job::Room& room,
                                                               const Ring& outline,
                                                               Problems& room_list) {
  const RoomLabels labels = room_labels(state);
  std::vector<OnMarkWall> walls;
  const std::size_t n = room.corners.size();
  for (const std::string& mark : state.marks->on_marks) {
    // A mark without an axis is passed over without a problem.
    const auto axis = mark_axis(*state.marks, mark);
    if (!axis) continue;
    const bool named = std::any_of(room.corners.begin(), room.corners.end(), [&](const auto& c) {
      return ref_names_mark(c.x, mark) || ref_names_mark(c.y, mark);
    });
    if (!named) continue;
    bool found = false;
    for (std::size_t i = 0; i < n; ++i) {
      // The last corner pairs with the first: with 4 corners, i = 3 gives next = 0, the closing
      // wall.
      const std::size_t next = (i + 1) % n;
      if (!corner_uses_mark(*axis, mark, room.corners[i]) ||
          !corner_uses_mark(*axis, mark, room.corners[next]))
        continue;
      const auto length = ring_wall_length(labels, outline, i);
      if (!length) return std::unexpected(length.error());
      // The search goes on after a match, so one mark can yield several walls.
      walls.push_back({mark, i, next, *length});
      found = true;
    }
    if (!found) {
      // Goes to the caller's list and does not end the search; the remaining marks are still
      // looked at.
      room_list.push_back(SolveProblem{problem::OnMarkOffWall{state.section, state.label, mark}});
    }
  }
  // Puts walls in outline order rather than mark order. Being stable, it keeps two marks on the
  // same wall in the order of on_marks.
  std::stable_sort(walls.begin(), walls.end(), [](const OnMarkWall& l, const OnMarkWall& r) {
    return std::pair{l.from_corner, l.to_corner} < std::pair{r.from_corner, r.to_corner};
  });
  return walls;
}

}  // namespace

std::expected<SolvedRoom, Problems> solve_measured_room(const job::Section& section,
                                                        const job::Room& room,
                                                        const SectionMarks& marks) {
  RoomSolveState state = room_solve_state(section, room, marks);
  const RoomLabels labels = room_labels(state);
  Problems list;
  // Moves the list out, so it may only be called as the function returns.
  const auto fail = [&] { return std::unexpected(std::move(list)); };

  // A failed read does not return yet: closets and edges are still read, so their problems are
  // reported in the same pass.
  const std::optional<Ring> read = measured::read_corners(state, room.corners);
  std::vector<ClosetRecord> closets = measured::read_closets(state, room, read, list);
  const auto edges = measured::read_edges(state, room);

  // Has to wait until the reads above are done, as it judges the start points the whole room used.
  // Two different ones are a problem; none is allowed.
  if (state.start_points_used.size() > 1) {
    state.problems.push_back(SolveProblem{problem::ManyStartPoints{
        state.section, state.label,
        std::vector<std::string>(state.start_points_used.begin(), state.start_points_used.end())}});
  }
  append(list, std::move(state.problems));
  // A moved-from vector has no promised contents, and state is passed on to later steps, so it is
  // emptied explicitly.
  state.problems.clear();

  const bool closets_known = std::all_of(closets.begin(), closets.end(), [](const auto& c) {
    return c.outline.has_value() && c.door_worked_out;
  });
  // Past this point the outline, every closet outline and every closet door can be used without
  // testing them again.
  if (!read || !closets_known || !list.empty()) return fail();
  const Ring& outline = *read;

  // The outline and each closet must enclose floor without crossing walls.
  units::Area outline_area = 0;
  const auto room_area = check_ring(labels, outline, std::nullopt);
  if (room_area) {
    outline_area = *room_area;
  } else {
    append(list, room_area.error());
  }
  // Closets are checked even when the room's own ring failed, so one pass reports every bad ring.
  // The areas stored here are used once the closets are placed.
  for (ClosetRecord& closet : closets) {
    const auto area = check_ring(labels, *closet.outline, closet.index);
    if (area) {
      closet.area = *area;
    } else {
      append(list, area.error());
    }
  }
  if (!room_area || !list.empty()) return fail();

  // Starting j at i + 1 tries each pair once and never a closet against itself: three closets give
  // 0-1, 0-2 and 1-2.
  for (std::size_t i = 0; i < closets.size(); ++i) {
    for (std::size_t j = i + 1; j < closets.size(); ++j) {
      const geom::Crossing overlap = rings_overlap(*closets[i].outline, *closets[j].outline);
      if (overlap == geom::Crossing::TooBig) return std::unexpected(too_big(state));
      if (overlap == geom::Crossing::Meet) {
        list.push_back(SolveProblem{problem::ClosetsOverlap{state.section, state.label,
                                                            closets[i].index, closets[j].index}});
      }
    }
  }
  if (!list.empty()) return fail();

  const auto doubled = ring_double_area(outline);
  if (!doubled) return std::unexpected(too_big(state));
  // Reduces the doubled area to its sign, 1, 0 or -1: a doubled area of -5000 gives 0 - 1 = -1.
  const int orientation = (*doubled > 0) - (*doubled < 0);
  const auto perimeter = outline_perimeter(outline);
  if (!perimeter) return std::unexpected(too_big(state));

  auto openings = measured::work_openings(state, room, outline, orientation, edges, list);
  if (!openings) return std::unexpected(std::move(openings.error()));

  auto on_walls = on_mark_walls(state, room, outline, list);
  if (!on_walls) return std::unexpected(std::move(on_walls.error()));

  // The openings' total is taken off the perimeter with a checked subtraction; the full perimeter
  // is kept as well, since the result carries both.
  const auto taken = opening_totals(labels, outline, openings->total);
  if (!taken) return std::unexpected(taken.error());
  const auto less_openings = base::checked_sub(*perimeter, *taken);
  if (!less_openings) return std::unexpected(too_big(state));

  std::vector<PlacedCloset> placed;
  for (const ClosetRecord& closet : closets) {
    // The wall is named by its starting corner, which must be within the outline before its end
    // points are looked up.
    const std::uint64_t first = closet.closet->wall.from;
    if (first >= outline.size()) {
      // The job check has made every closet's wall one of the room's.
      append(list, closet_too_big_problem(closet.index, state.section, state.label));
      continue;
    }
    const auto [a, b] = wall_end_points(outline, first);
    auto done =
        solve_closet(labels, state.settings, closet.index, *closet.outline, closet.closet->corners,
                     closet.door, ClosetWall{outline, orientation, a, b});
    if (!done) {
      // A closet that cannot be placed does not stop the others; each adds its own problems.
      append(list, std::move(done.error()));
      continue;
    }
    done->floor_area = closet.area;
    placed.push_back(std::move(*done));
  }
  // Catches what the openings, on marks and closets added to the list. Without this test a room
  // lacking a failed closet would go on to be totalled.
  if (!list.empty()) return fail();

  const auto floor_area = room_floor_total(outline_area, placed);
  if (!floor_area) return std::unexpected(too_big(state));

  std::vector<Assumption> assumptions = std::move(state.assumptions);
  // Marks used follow the assumptions already gathered, filled ones before approximate ones.
  for (const std::string& mark : state.filled_marks_used)
    assumptions.push_back(Assumption{assumption::filled_mark_used{mark}});
  for (const std::string& mark : state.approx_marks_used)
    assumptions.push_back(Assumption{assumption::approx_mark_used{mark}});

  SolvedRoom solved;
  solved.section = section.id;
  solved.name = room.name;
  // More than one start point was reported as a problem earlier, so the first is the only one
  // here.
  if (!state.start_points_used.empty()) solved.start_point = *state.start_points_used.begin();
  solved.outline = outline;
  solved.closets = std::move(placed);
  solved.on_walls = std::move(*on_walls);
  solved.doorway_runs = std::move(openings->runs);
  solved.assumptions = std::move(assumptions);
  solved.id = room.id;
  solved.floor_area = *floor_area;
  solved.outline_area = outline_area;
  solved.perimeter = *perimeter;
  solved.perimeter_less_openings = *less_openings;
  return solved;
}

}  // namespace plyfold::solve
