/*
 * Reads a room's closets into records: each one's corner outline and, when it has a door, the
 * door's span along the room wall it opens through. The span comes from the door's own numbers
 * when both sides are given, else from where the closet's outline meets the wall. Wrong-axis and
 * angled-wall problems go to state.problems, while a closet of neither kind goes to room_list. The
 * room's outline may be missing: corners are still read then, but no door is worked out.
 * state.closet carries the closet's index while its numbers are read.
 */
#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "solve/measured_parts.hpp"
#include "solve/reference.hpp"

namespace plyfold::solve::measured {

namespace {

using units::Length;

// Both sides given: each side's numbers must run along the wall, and only
// when both do are the sides read.
std::optional<ClosetDoorSpan> measured_door(RoomSolveState& state, std::uint64_t index,
                                            const job::Door& door, job::Axis wall_axis) {
  bool wrong = false;
  // Both sides are checked even when the first is wrong, and the break keeps it to one problem a
  // side however many wrong-axis numbers that side uses.
  for (const auto& [side, ref] : {std::pair{"from", &*door.from}, std::pair{"to", &*door.to}}) {
    for (const job::Axis axis : ref_axes(*ref, *state.marks)) {
      if (axis == wall_axis) continue;
      state.problems.push_back(SolveProblem{
          problem::ClosetDoorWrongAxis{state.section, state.label, side, index, wall_axis, axis}});
      wrong = true;
      break;
    }
  }
  if (wrong) return std::nullopt;
  // Both sides are read before either is tested, so a from that fails does not keep to from being
  // read.
  const auto from = ref_coordinate(state, WorkedOut{std::string("from")}, wall_axis, *door.from);
  const auto to = ref_coordinate(state, WorkedOut{std::string("to")}, wall_axis, *door.to);
  if (!from || !to) return std::nullopt;
  return ClosetDoorSpan{from->value, to->value};
}

// No door numbers: a door of the usual width centred on the closet's
// stretch of the wall, or all of a stretch narrower than that.
std::optional<ClosetDoorSpan> centred_door(RoomSolveState& state, std::uint64_t index,
                                           const Ring& closet, bool along_x, geom::PlanPoint a,
                                           geom::PlanPoint b) {
  if (closet.empty()) return std::nullopt;
  const auto along = [&](const geom::PlanPoint& p) { return along_x ? p.x : p.y; };
  Length closet_low = along(closet.front());
  Length closet_high = closet_low;
  for (const geom::PlanPoint& p : closet) {
    closet_low = std::min(closet_low, along(p));
    closet_high = std::max(closet_high, along(p));
  }
  // The stretch is the overlap of the closet's range and the wall's. A closet from 0 to 40 on a
  // wall from 10 to 100 gives 10 to 40.
  Length low = std::max(closet_low, std::min(along(a), along(b)));
  Length high = std::min(closet_high, std::max(along(a), along(b)));
  if (high <= low) {
    // The closet misses the wall altogether: its own range is all there is.
    low = closet_low;
    high = closet_high;
  }
  const auto length = base::checked_sub(high, low);
  if (!length) return std::nullopt;
  const Length setting = state.settings.door;
  const Length width = std::min(*length, setting);
  // With a stretch from 10 to 40 and a setting of 20, the start is 10 + 10 / 2 = 15 and the end
  // 35. An odd remainder is rounded down, so the spare unit falls after the door.
  const auto start = base::checked_add(low, (*length - width) / 2);
  if (!start) return std::nullopt;
  const auto end = base::checked_add(*start, width);
  if (!end) return std::nullopt;
  state.assumptions.push_back(
      Assumption{assumption::closet_door_centred{index, width, *length < setting}});
  return ClosetDoorSpan{*start, *end};
}

void read_door(RoomSolveState& state, ClosetRecord& record, const std::optional<Ring>& room) {
  const job::Closet& closet = *record.closet;
  // Cleared first and set again only with a span, so each early return below leaves the door
  // marked as not worked out.
  record.door_worked_out = false;
  const std::uint64_t first = closet.wall.from;
  if (!room || first >= room->size()) return;
  const geom::PlanPoint a = (*room)[first];
  // The remainder brings the last wall back to the first corner.
  const geom::PlanPoint b = (*room)[(first + 1) % room->size()];
  if (a.x != b.x && a.y != b.y) {
    state.problems.push_back(
        SolveProblem{problem::ClosetAngledWall{state.section, state.label, record.index}});
    return;
  }
  // A wall whose ends coincide is taken as running along x here.
  const bool along_x = a.y == b.y;
  const job::Axis wall_axis = along_x ? job::Axis::x : job::Axis::y;
  const job::Door& door = *closet.door;
  std::optional<ClosetDoorSpan> span;
  // A door with only one side written is treated like one with none: it is centred, provided the
  // closet's corners all worked out.
  if (door.from && door.to) {
    span = measured_door(state, record.index, door, wall_axis);
  } else if (record.outline) {
    span = centred_door(state, record.index, *record.outline, along_x, a, b);
  }
  if (span) {
    record.door = span;
    record.door_worked_out = true;
  }
}

}  // namespace

// An empty corner list gives an empty ring rather than nothing, which is why centred_door tests
// for one.
std::optional<Ring> read_corners(RoomSolveState& state, const std::vector<job::Corner>& corners) {
  Ring ring;
  bool all = true;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const WorkedOut what{static_cast<std::uint64_t>(i)};
    const auto x = ref_coordinate(state, what, job::Axis::x, corners[i].x);
    const auto y = ref_coordinate(state, what, job::Axis::y, corners[i].y);
    if (x && y) {
      ring.push_back({x->value, y->value});
    } else {
      all = false;
    }
  }
  if (!all) return std::nullopt;
  return ring;
}

std::vector<ClosetRecord> read_closets(RoomSolveState& state, const job::Room& room,
                                       const std::optional<Ring>& outline, Problems& room_list) {
  std::vector<ClosetRecord> records;
  if (!room.closets) return records;
  for (std::size_t i = 0; i < room.closets->size(); ++i) {
    const job::Closet& closet = (*room.closets)[i];
    const std::uint64_t index = i;
    if (!closet.bifold && !closet.door) {
      room_list.push_back(SolveProblem{problem::ClosetUnruled{state.section, state.label, index}});
      continue;
    }
    state.closet = index;
    ClosetRecord record;
    // The record points into the room's own closet list, so the room must outlive the records.
    record.closet = &closet;
    // The index is the place in the room's list, not in the records: if closet 1 of three is
    // skipped, the records hold 0 and 2.
    record.index = index;
    record.outline = read_corners(state, closet.corners);
    if (closet.door) read_door(state, record, outline);
    records.push_back(std::move(record));
  }
  // Reset after the loop so that later work on the room does not still carry the last closet's
  // index.
  state.closet.reset();
  return records;
}

}  // namespace plyfold::solve::measured
