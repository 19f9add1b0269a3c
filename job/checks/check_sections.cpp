// The measure sheet's part of the job check: room and mark names, marks,
// room corners, openings, closets and flights, section by section.
#include <string>
#include <unordered_set>

#include "base/text.hpp"
#include "job/checks/check.hpp"

namespace plyfold::job {
inline namespace checks {
namespace {

using Names = std::unordered_set<std::string_view>;

// Left and right run along x; any other direction counts as running along y.
bool runs_along(Toward toward, Axis axis) {
  const bool x = toward == Toward::left || toward == Toward::right;
  return x == (axis == Axis::x);
}

// Builds the one table that all references in a section are looked up in. Origins and marks share
// it, so a mark with an origin's id is a repeat. The first entry stays, and because origins go in
// first, the origin wins.
SectionNames name_table(const Section& section, std::vector<JobProblem>& problems) {
  SectionNames names;
  auto put = [&](std::string_view name, SectionName what) {
    if (!names.emplace(name, what).second) {
      problems.push_back(problem::MarkNamedTwice{section.id, std::string(name)});
    }
  };
  // The axis here is only a filler: check_measured_ref returns on a start point before it looks at
  // the axis.
  for (const Origin& o : section.origins) put(o.id, SectionName{true, Axis::x, false});
  for (const Mark& m : section.marks) put(m.id, SectionName{false, m.axis, m.transition});
  return names;
}

// to is from + 1, or 0 from the last corner; nothing else is a wall.
bool is_room_wall(const WallPair& wall, std::uint64_t corner_count) {
  // This test comes first so that from + 1 below cannot wrap, and so that zero corners allow no
  // wall. With 4 corners, 2 to 3 and 3 to 0 are walls; 3 to 4 and 1 to 0 are not.
  if (wall.from >= corner_count) return false;
  if (wall.from + 1 == corner_count) return wall.to == 0;
  return wall.to == wall.from + 1;
}

void check_wall(CheckContext& ctx, std::string path, const WallPair& wall,
                std::uint64_t corner_count) {
  if (is_room_wall(wall, corner_count)) return;
  ctx.problems.push_back(problem::NotARoomWall{std::string(ctx.section), std::move(path), wall.from,
                                               wall.to, corner_count});
}

// The origin must be one of the section's origins; naming another mark is reported just like an
// unknown name. The remaining rules run whatever the origin gives.
void check_mark(CheckContext& ctx, const Mark& mark) {
  const auto origin = ctx.names.find(mark.origin);
  if (origin == ctx.names.end() || !origin->second.start_point) {
    ctx.problems.push_back(
        problem::MarkOriginNotStart{std::string(ctx.section), mark.id, mark.origin});
  }
  check_measured_length(ctx, "mark " + mark.id + " value", mark.value);
  const std::string section(ctx.section);
  if (mark.on && mark.transition)
    ctx.problems.push_back(problem::OnAndTransition{section, mark.id});
  // The rules for a filled mark are independent. One that has a blank reason and is also `on` and
  // a transition adds three problems here, besides OnAndTransition above.
  if (mark.filled) {
    if (base::trim(*mark.filled).empty()) {
      ctx.problems.push_back(problem::FilledWithoutReason{section, mark.id});
    }
    if (mark.transition) ctx.problems.push_back(problem::FilledTransition{section, mark.id});
    if (mark.on) ctx.problems.push_back(problem::FilledOnMark{section, mark.id});
  }
}

// An edge must be a single name that belongs to a transition mark. Origins and ordinary marks give
// EdgeNotTransition, while a list or a wall reference gives EdgeNotMeasured without its contents
// being looked at.
void check_edge(CheckContext& ctx, const std::string& path, const Ref& edge) {
  if (const std::string* name = edge.as_name()) {
    const auto found = ctx.names.find(*name);
    if (found == ctx.names.end()) {
      // The name is already known to be missing, so this call only adds the UnknownMarkName
      // problem; the axis and wall arguments play no part.
      check_measured_ref(ctx, path, edge, std::nullopt, false);
    } else if (found->second.start_point || !found->second.transition) {
      ctx.problems.push_back(problem::EdgeNotTransition{std::string(ctx.section), path, *name});
    }
    return;
  }
  ctx.problems.push_back(problem::EdgeNotMeasured{std::string(ctx.section), path});
}

// `at` is checked with no wanted axis and not as a wall, so a mark of either axis, transitions
// included, may place an opening.
void check_opening(CheckContext& ctx, const std::string& path, const Opening& opening,
                   std::uint64_t corner_count) {
  check_wall(ctx, path + " wall", opening.wall, corner_count);
  if (opening.width) check_measured_length(ctx, path + " width", *opening.width);
  if (opening.at) check_measured_ref(ctx, path + " at", *opening.at, std::nullopt, false);
  if (opening.edge) check_edge(ctx, path + " edge", *opening.edge);
}

void check_closet(CheckContext& ctx, const std::string& path, const Closet& closet,
                  std::uint64_t room_corner_count) {
  check_measured_corners(ctx, path, closet.corners);
  // The closet opens from one of the room's walls, not its own.
  check_wall(ctx, path + " wall", closet.wall, room_corner_count);
  if (!closet.door) return;
  if (closet.bifold)
    ctx.problems.push_back(problem::BifoldDoorCloset{std::string(ctx.section), path});
  const Door& door = *closet.door;
  // Door ends come in pairs. Both are checked as wall positions, which rules out transition marks;
  // one alone is reported and its reference is not examined; a door with neither passes.
  if (door.from && door.to) {
    check_measured_ref(ctx, path + " door from", *door.from, std::nullopt, true);
    check_measured_ref(ctx, path + " door to", *door.to, std::nullopt, true);
  } else if (door.from || door.to) {
    ctx.problems.push_back(problem::OneDoorStub{std::string(ctx.section), path});
  }
}

// The room's corner count is taken once and handed to its openings and closets, whose walls are
// numbered by these corners. Openings and closets are numbered from 0 in the paths.
void check_room(CheckContext& ctx, const Room& room) {
  const std::string path = "room " + (room.id ? *room.id : room.name);
  check_measured_corners(ctx, path, room.corners);
  const std::uint64_t corner_count = room.corners.size();
  if (room.openings) {
    for (std::size_t i = 0; i < room.openings->size(); ++i) {
      check_opening(ctx, path + " opening " + std::to_string(i), (*room.openings)[i], corner_count);
    }
  }
  if (room.closets) {
    for (std::size_t i = 0; i < room.closets->size(); ++i) {
      check_closet(ctx, path + " closet " + std::to_string(i), (*room.closets)[i], corner_count);
    }
  }
}

void check_flight(CheckContext& ctx, const Flight& flight) {
  const std::string path = "flight " + flight.id;
  check_measured_length(ctx, path + " width", flight.width);
  check_measured_length(ctx, path + " step", flight.step);
  if (flight.riser) check_measured_length(ctx, path + " riser", *flight.riser);
  if (flight.top_riser) check_measured_length(ctx, path + " top_riser", *flight.top_riser);
  // Allows 1 to 99 steps.
  if (flight.steps == 0) {
    ctx.problems.push_back(problem::FlightNoSteps{std::string(ctx.section), flight.id});
  } else if (flight.steps >= 100) {
    ctx.problems.push_back(
        problem::FlightTooManySteps{std::string(ctx.section), flight.id, flight.steps});
  }
}

}  // namespace

// Tests only that the text reads as a length; no range is applied.
void check_measured_length(CheckContext& ctx, std::string path, std::string_view text) {
  const auto n = units::parse_length(text);
  if (n) return;
  ctx.problems.push_back(problem::SectionNumberNotLength{std::string(ctx.section), std::move(path),
                                                         std::string(text), n.error()});
}

// Too few corners does not stop the check: those present are still examined, each x against marks
// on the x axis and each y against marks on the y axis.
void check_measured_corners(CheckContext& ctx, const std::string& path,
                            const std::vector<Corner>& corners) {
  if (corners.size() < 4) {
    ctx.problems.push_back(problem::TooFewCorners{std::string(ctx.section), path, corners.size()});
  }
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const std::string corner = path + " corner " + std::to_string(i);
    check_measured_ref(ctx, corner + " x", corners[i].x, Axis::x, true);
    check_measured_ref(ctx, corner + " y", corners[i].y, Axis::y, true);
  }
}

// Walks a reference down to its names. `wanted` and `wall` pass unchanged into list entries and
// into the reference behind a wall, so the rules hold at any depth, and nested problems share the
// outer path. Without `wanted`, the axis rules are skipped.
void check_measured_ref(CheckContext& ctx, const std::string& path, const Ref& ref,
                        std::optional<Axis> wanted, bool wall) {
  if (const auto* list = ref.as_list()) {
    if (list->empty())
      ctx.problems.push_back(problem::NoNumbersGiven{std::string(ctx.section), path});
    for (const Ref& r : *list) check_measured_ref(ctx, path, r, wanted, wall);
    return;
  }
  if (const std::string* name = ref.as_name()) {
    const auto found = ctx.names.find(*name);
    if (found == ctx.names.end()) {
      ctx.problems.push_back(problem::UnknownMarkName{std::string(ctx.section), path, *name});
      return;
    }
    const SectionName& what = found->second;
    // A start point fits either axis and may serve as a wall, so neither rule below applies to it.
    if (what.start_point) return;
    if (wanted && what.axis != *wanted) {
      ctx.problems.push_back(
          problem::WrongAxisMark{std::string(ctx.section), path, *name, what.axis, *wanted});
    }
    // Not an alternative to the axis test: a transition mark on the wrong axis, used as a wall,
    // adds two problems.
    if (wall && what.transition) {
      ctx.problems.push_back(problem::TransitionAsWall{std::string(ctx.section), path, *name});
    }
    return;
  }
  // Only this kind is left once list and name are ruled out, hence the dereference without a test.
  // A further kind of Ref would need its own branch above.
  const Through& through = *ref.as_through();
  // With y wanted, a wall passed toward the left is reported, because left runs along x.
  if (wanted && !runs_along(through.toward, *wanted)) {
    ctx.problems.push_back(
        problem::WrongAxisWall{std::string(ctx.section), path, *wanted, through.toward});
  }
  check_measured_ref(ctx, path, *through.through, wanted, wall);
  if (through.wall) check_measured_length(ctx, path + " wall", *through.wall);
}

// Room ids must be unique over the whole job, so their set outlives the section loop, whereas mark
// names are tabled afresh for each section and may recur in another.
std::vector<JobProblem> check_sections(const Job& job) {
  std::vector<JobProblem> problems;
  Names room_ids;
  for (const Section& section : job.sections) {
    for (const Room& room : section.rooms) {
      if (room.id && !room_ids.insert(*room.id).second) {
        problems.push_back(problem::RoomNamedTwice{*room.id});
      }
    }
    // The table must be complete before any mark or room is checked, because references may name
    // marks listed later.
    const SectionNames names = name_table(section, problems);
    CheckContext ctx{section.id, names, problems};
    for (const Mark& mark : section.marks) check_mark(ctx, mark);
    for (const Room& room : section.rooms) check_room(ctx, room);
    if (section.flights) {
      for (const Flight& flight : *section.flights) check_flight(ctx, flight);
    }
  }
  // Flights get a second pass because room_ids is complete only now: a flight in the first section
  // can share its name with a room in the last. Only room ids are compared, so a room known just
  // by its name does not clash here.
  Names flight_ids;
  for (const Section& section : job.sections) {
    if (!section.flights) continue;
    for (const Flight& flight : *section.flights) {
      if (!flight_ids.insert(flight.id).second)
        problems.push_back(problem::FlightNamedTwice{flight.id});
      if (room_ids.contains(flight.id)) problems.push_back(problem::RoomAndFlightName{flight.id});
    }
  }
  return problems;
}

}  // namespace checks
}  // namespace plyfold::job
