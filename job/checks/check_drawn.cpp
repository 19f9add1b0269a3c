// The plan's part of the job check: drawn rooms and their doors, merges,
// start corners, and the locked and redrawn lists.
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>

#include "job/checks/check.hpp"
#include "job/checks/lookup.hpp"

namespace plyfold::job {
inline namespace checks {
namespace {

using Names = std::unordered_set<std::string_view>;

// Looks only at measured rooms, so a room that exists just in the drawn list gives false.
bool is_measured_room(const Job& job, std::string_view name) {
  for (const Section& s : job.sections) {
    for (const Room& r : s.rooms) {
      if (room_id_or_name(r) == name) return true;
    }
  }
  return false;
}

// The pointer leads into the job's own list and lasts only as long as that list is unchanged. When
// two drawn rooms share an id, the earlier one is found.
const DrawnRoom* drawn_room(const Job& job, std::string_view id) {
  if (!job.drawn) return nullptr;
  for (const DrawnRoom& d : *job.drawn) {
    if (d.id == id) return &d;
  }
  return nullptr;
}

bool is_drawn_stairs(const Job& job, std::string_view id) {
  const DrawnRoom* d = drawn_room(job, id);
  return d && d->flight;
}

bool in_any_merge(const Job& job, std::string_view name) {
  if (!job.merges) return false;
  for (const Merge& m : *job.merges) {
    if (std::find(m.parts.begin(), m.parts.end(), name) != m.parts.end()) return true;
  }
  return false;
}

// Lets callers loop over an optional list without testing it. The empty list is static so that the
// returned reference outlives the call; a set list is returned in place, so the optional must
// outlive the reference.
template <typename T>
const std::vector<T>& or_empty(const std::optional<std::vector<T>>& list) {
  static const std::vector<T> empty;
  return list ? *list : empty;
}

// The corners of the room's outline, or of its hole `hole`.
void read_points(std::vector<JobProblem>& problems, const std::string& path,
                 std::optional<std::size_t> hole, const std::vector<TextPoint>& points) {
  // The corner's path is spelled out only for a problem: a room of
  // thousands of holes is checked on every rebuild.
  const auto corner = [&](std::size_t i, const char* axis) {
    // Holes and corners count from 0: path "drawn den", hole 1, corner 2 gives "drawn den hole 1
    // corner 2 x", while the outline's own corner gives "drawn den corner 2 x".
    const std::string ring = hole ? path + " hole " + std::to_string(*hole) : path;
    return ring + " corner " + std::to_string(i) + axis;
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Corner coordinates may be negative, hence the signed parse. x and y are tested separately,
    // so one corner can add two problems.
    if (const auto x = units::parse_signed_length(points[i].x); !x) {
      problems.push_back(problem::DrawnNumberNotLength{corner(i, " x"), points[i].x, x.error()});
    }
    if (const auto y = units::parse_signed_length(points[i].y); !y) {
      problems.push_back(problem::DrawnNumberNotLength{corner(i, " y"), points[i].y, y.error()});
    }
  }
}

// Parses an unsigned length, adding a problem when it does not read.
std::optional<units::Length> read_drawn_length(std::vector<JobProblem>& problems, std::string path,
                                               const std::string& text) {
  const auto n = units::parse_length(text);
  if (n) return *n;
  problems.push_back(problem::DrawnNumberNotLength{std::move(path), text, n.error()});
  return std::nullopt;
}

// Expects names_in_use to hold the measured and drawn names already, so a merge id that repeats a
// room's name is caught as well as one that repeats an earlier merge.
void check_merges(const Job& job, Names& names_in_use, std::vector<JobProblem>& problems) {
  Names parts_seen;
  for (const Merge& merge : or_empty(job.merges)) {
    if (!names_in_use.insert(merge.id).second)
      problems.push_back(problem::RoomNamedTwice{merge.id});
    for (const std::string& part : merge.parts) {
      if (!drawn_room(job, part) && !is_measured_room(job, part)) {
        problems.push_back(problem::MergePartMissing{merge.id, part});
        // A missing part is not recorded as seen, so naming it again reports it as missing again
        // and not as shared.
        continue;
      }
      // The set spans all merges, so a part repeated within a single merge is reported here too.
      if (!parts_seen.insert(part).second)
        problems.push_back(problem::PartInTwoMerges{merge.id, part});
    }
    if (!merge.start) continue;
    const MergeStart& start = *merge.start;
    if (std::find(merge.parts.begin(), merge.parts.end(), start.part) == merge.parts.end()) {
      problems.push_back(problem::MergeStartNotPart{merge.id, start.part});
      // Without a valid part there is no corner count worth comparing, so the corner test is
      // skipped.
      continue;
    }
    const auto count = room_corner_count(job, start.part);
    // Corners count from 0: a room with 4 corners accepts 0 to 3 and reports 4. No count means the
    // part names no room, which the loop above has already reported.
    if (count && start.corner >= *count) {
      problems.push_back(
          problem::MergeStartCornerMissing{merge.id, start.corner, start.part, *count});
    }
  }
}

void check_starts(const Job& job, std::vector<JobProblem>& problems) {
  Names rooms_with_start;
  for (const Start& start : or_empty(job.starts)) {
    const auto count = room_corner_count(job, start.room);
    if (!count) {
      problems.push_back(problem::StartRoomMissing{start.room});
      continue;
    }
    // A repeated start is reported but not skipped, so its corner is still checked below.
    if (!rooms_with_start.insert(start.room).second)
      problems.push_back(problem::StartSetTwice{start.room});
    if (start.corner >= *count) {
      problems.push_back(problem::StartCornerMissing{start.room, start.corner, *count});
    }
    // From here on only a start with a box corner matters. It passes when the room belongs to a
    // merge or is drawn without a flight.
    if (!start.box_corner) continue;
    if (in_any_merge(job, start.room)) continue;
    const DrawnRoom* drawn = drawn_room(job, start.room);
    if (drawn && !drawn->flight) continue;
    // The last value tells the two remaining cases apart: true for drawn stairs, false for a room
    // that is only measured.
    problems.push_back(problem::BoxStartNotDrawn{start.room, start.corner, drawn != nullptr});
  }
}

// A locked name may be a drawn or a measured room, but a redrawn one must be measured. Only names
// that were found enter the sets, so a repeated unknown name is reported as missing each time.
void check_locked_and_redrawn(const Job& job, std::vector<JobProblem>& problems) {
  Names locked;
  for (const std::string& name : or_empty(job.locked)) {
    if (!room_corner_count(job, name)) {
      problems.push_back(problem::LockedMissing{name});
    } else if (!locked.insert(name).second) {
      problems.push_back(problem::LockedTwice{name});
    }
  }
  Names redrawn;
  for (const std::string& name : or_empty(job.baked)) {
    if (!is_measured_room(job, name)) {
      problems.push_back(problem::RedrawnNotMeasured{name});
    } else if (!redrawn.insert(name).second) {
      problems.push_back(problem::RedrawnTwice{name});
    }
  }
}

void check_merged_parts(const Job& job, std::vector<JobProblem>& problems) {
  const auto& baked = or_empty(job.baked);
  for (const Merge& merge : or_empty(job.merges)) {
    for (const std::string& part : merge.parts) {
      if (std::find(baked.begin(), baked.end(), part) != baked.end()) {
        problems.push_back(problem::MergePartRedrawn{merge.id, part});
      }
    }
    // A second pass over the same parts keeps all of a merge's redrawn problems ahead of its
    // stairs problems.
    for (const std::string& part : merge.parts) {
      if (is_drawn_stairs(job, part)) problems.push_back(problem::StairsMerged{merge.id, part});
    }
  }
}

}  // namespace

// A drawn room hides a measured one of the same name. The count is of listed corners, whether or
// not their numbers read, and can be 0, which is different from no room at all.
std::optional<std::uint64_t> room_corner_count(const Job& job, std::string_view name) {
  if (const DrawnRoom* d = drawn_room(job, name)) return d->corners.size();
  for (const Section& s : job.sections) {
    for (const Room& r : s.rooms) {
      if (room_id_or_name(r) == name) return r.corners.size();
    }
  }
  return std::nullopt;
}

std::vector<JobProblem> read_drawn_room(const DrawnRoom& room) {
  std::vector<JobProblem> problems;
  const std::string path = "drawn " + room.id;
  if (room.corners.size() < 3)
    problems.push_back(problem::DrawnTooFewCorners{room.id, room.corners.size()});
  read_points(problems, path, std::nullopt, room.corners);
  const auto& holes = or_empty(room.holes);
  for (std::size_t h = 0; h < holes.size(); ++h) {
    if (holes[h].size() < 3)
      problems.push_back(problem::HoleTooFewCorners{room.id, h, holes[h].size()});
    read_points(problems, path, h, holes[h]);
  }
  if (room.flight) {
    const DrawnFlight& flight = *room.flight;
    // Step counts from 1 to 99 pass.
    if (flight.steps == 0) {
      problems.push_back(problem::StairsNoSteps{room.id});
    } else if (flight.steps >= 100) {
      problems.push_back(problem::StairsTooManySteps{room.id, flight.steps});
    }
    // The tread is kept for the zero test below. An unreadable one comes back empty, so it gets
    // one problem and not a second for being zero.
    const auto tread = read_drawn_length(problems, path + " flight tread", flight.tread);
    read_drawn_length(problems, path + " flight riser", flight.riser);
    if (flight.top_riser)
      read_drawn_length(problems, path + " flight top_riser", *flight.top_riser);
    if (tread && *tread == 0) problems.push_back(problem::StairsNoTread{room.id});
  }
  return problems;
}

std::vector<JobProblem> check_drawn_doors(const DrawnRoom& room) {
  std::vector<JobProblem> problems;
  const auto& doors = or_empty(room.doors);
  for (std::size_t i = 0; i < doors.size(); ++i) {
    const DrawnDoor& door = doors[i];
    // The outline closes on itself, so it has as many walls as corners: with 4 corners, walls 0 to
    // 3 exist. A door on a missing wall still has its lengths read.
    if (door.wall >= room.corners.size()) {
      problems.push_back(problem::DrawnDoorNoWall{room.id, i, room.corners.size(), door.wall});
    }
    const std::string path = "drawn " + room.id + " door " + std::to_string(i);
    read_drawn_length(problems, path + " from_corner", door.from_corner);
    read_drawn_length(problems, path + " width", door.width);
  }
  return problems;
}

// The order of the calls fixes the order of the problem list. Names are gathered from measured
// rooms, then drawn rooms, then merges, and the later user of a name is the one reported.
std::vector<JobProblem> check_drawn_rooms(const Job& job) {
  std::vector<JobProblem> problems;
  Names names_in_use;
  for (const Section& s : job.sections) {
    // The insert result is ignored, so two measured rooms sharing a name add no problem here.
    for (const Room& r : s.rooms) names_in_use.insert(room_id_or_name(r));
  }
  for (const DrawnRoom& room : or_empty(job.drawn)) {
    if (!names_in_use.insert(room.id).second) problems.push_back(problem::RoomNamedTwice{room.id});
    for (auto& p : read_drawn_room(room)) problems.push_back(std::move(p));
    for (auto& p : check_drawn_doors(room)) problems.push_back(std::move(p));
  }
  // Runs after the drawn rooms because it relies on their ids being in names_in_use.
  check_merges(job, names_in_use, problems);
  check_starts(job, problems);
  check_locked_and_redrawn(job, problems);
  check_merged_parts(job, problems);
  // A loop of its own, so that these name clashes come after every other problem found here.
  for (const DrawnRoom& room : or_empty(job.drawn)) {
    if (is_measured_flight(job, room.id)) problems.push_back(problem::RoomAndFlightName{room.id});
  }
  return problems;
}

}  // namespace checks
}  // namespace plyfold::job
