/*
 * Turns the saved placement into lists of usable positions plus a list of problems, without
 * stopping at a bad entry. read_placement checks the frame, then runs the origin, door and room
 * passes, which append to one PlacementRead. Each pass resolves names, notes repeats and reads
 * numbers, and keeps an entry only if all of that succeeded. Names are compared through views into
 * the job, so the job must outlive a pass and any AnchorOrigin taken from it. The single-list
 * functions at the end rerun the whole read.
 */
#include "job/checks/placement_read.hpp"

#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "job/checks/lookup.hpp"

namespace plyfold::job {
inline namespace checks {
namespace {

bool has_origin(const Section& section, std::string_view origin) {
  for (const Origin& o : section.origins) {
    if (o.id == origin) return true;
  }
  return false;
}

struct MeasuredRoomAt {
  std::uint64_t section = 0;
  std::uint64_t room = 0;
  const Room* record = nullptr;
};

// The first match in section order wins when a name occurs twice. The returned record points into
// the job and is valid only while its room lists stay unchanged.
std::optional<MeasuredRoomAt> find_room(const Job& job, std::string_view name) {
  for (std::size_t s = 0; s < job.sections.size(); ++s) {
    const auto& rooms = job.sections[s].rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      if (room_id_or_name(rooms[r]) == name) return MeasuredRoomAt{s, r, &rooms[r]};
    }
  }
  return std::nullopt;
}

void read_origins(const Job& job, const Placement& placement, PlacementRead& out) {
  const std::optional<AnchorOrigin> anchor = anchor_origin(job);
  std::set<std::pair<std::string_view, std::string_view>> seen;
  for (const PlacedOrigin& entry : placement.origins) {
    // path is passed on by copy, since the x and y readings below still need it.
    std::string path = "placement origin " + entry.origin;
    const bool found =
        find_saved_start_point(job.sections, entry.section, entry.origin, path, out.problems);
    const bool is_anchor =
        anchor && anchor->section == entry.section && anchor->origin == entry.origin;
    if (is_anchor) out.problems.push_back(problem::AnchorMoved{entry.origin, entry.section});
    // A pair counts as seen even when it names nothing, so a second entry
    // for it is still reported as a repeat.
    const bool repeat = !seen.emplace(entry.section, entry.origin).second;
    if (repeat) out.problems.push_back(problem::StartSavedTwice{entry.origin, entry.section});
    // The numbers and the turn are read even for an entry that is already ruled out, so one pass
    // reports everything wrong with it.
    const auto x = read_placed_length(out.problems, path, "x", entry.x);
    const auto y = read_placed_length(out.problems, path, "y", entry.y);
    const auto turns = quarter_turn_from_degrees(entry.turn);
    if (!turns) {
      out.problems.push_back(problem::StartTurnNotQuarter{entry.origin, entry.turn, entry.section});
    }
    if (found && !is_anchor && !repeat && x && y && turns) {
      out.origins.push_back(UsableOrigin{entry.section, entry.origin, *x, *y, *turns});
    }
  }
}

void read_doors(const Job& job, const Placement& placement, PlacementRead& out) {
  std::set<std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>> seen;
  for (const PlacedDoor& entry : placement.doors) {
    const auto at = find_room(job, entry.room);
    if (!at) {
      out.problems.push_back(problem::SavedRoomMissing{entry.room});
      continue;
    }
    const auto& openings = at->record->openings;
    // An opening equal to the list's size is already past the end: with 2 openings, 0 and 1 are
    // good. A room with no openings record has no doors at all.
    if (!openings || entry.opening >= openings->size()) {
      out.problems.push_back(problem::SavedDoorMissing{entry.room, entry.opening});
      continue;
    }
    // Only entries that resolve reach this set; a missing door saved twice gives two missing-door
    // problems and no repeat.
    const bool repeat = !seen.emplace(at->section, at->room, entry.opening).second;
    if (repeat) out.problems.push_back(problem::DoorSavedTwice{entry.room, entry.opening});
    const auto from = units::parse_length(entry.from_corner);
    if (!from) {
      // The path holds the opening's position as saved, counted from 0, while the problem
      // sentences count doors from 1.
      out.problems.push_back(problem::SavedNumberNotLength{
          "placement door " + entry.room + " " + std::to_string(entry.opening) + " from_corner",
          entry.from_corner, from.error()});
    }
    if (from && !repeat) {
      out.doors.push_back(UsableDoor{entry.room, at->section, at->room, entry.opening, *from});
    }
  }
}

void read_rooms(const Job& job, const Placement& placement, PlacementRead& out) {
  std::set<std::string_view> seen;
  for (const PlacedRoom& entry : placement.rooms) {
    // find_room searches the sections' room lists only, so a flight of stairs needs the second
    // test to be accepted.
    if (!find_room(job, entry.room) && !is_measured_flight(job, entry.room)) {
      out.problems.push_back(problem::SavedRoomMissing{entry.room});
      continue;
    }
    const bool repeat = !seen.insert(entry.room).second;
    if (repeat) out.problems.push_back(problem::RoomSavedTwice{entry.room});
    const auto x = read_placed_room_length(out.problems, entry.room, "x", entry.x);
    const auto y = read_placed_room_length(out.problems, entry.room, "y", entry.y);
    const auto turns = quarter_turn_from_degrees(entry.turn);
    // x and y have been read by now, so their problems are listed before the turn's, and leaving
    // here loses none of them.
    if (!turns) {
      out.problems.push_back(problem::RoomTurnNotQuarter{entry.room, entry.turn});
      continue;
    }
    if (x && y && !repeat) out.rooms.push_back(UsableRoom{entry.room, *x, *y, *turns});
  }
}

}  // namespace

std::optional<AnchorOrigin> anchor_origin(const Job& job) {
  // A frame that names nothing real isn't reported here: control falls through to the default
  // start point, and read_placement adds the problem.
  if (job.placement && job.placement->frame) {
    if (job.sections.empty()) return std::nullopt;
    const OriginId& frame = *job.placement->frame;
    for (const Section& s : job.sections) {
      if (s.id != frame.section) continue;
      for (const Origin& o : s.origins) {
        if (o.id == frame.origin) return AnchorOrigin{s.id, o.id};
      }
    }
  }
  // Only the first section is looked at: a later section's start points
  // are placed relative to the plan, never anchor it.
  if (!job.sections.empty() && !job.sections.front().origins.empty()) {
    const Section& first = job.sections.front();
    return AnchorOrigin{first.id, first.origins.front().id};
  }
  return std::nullopt;
}

bool find_saved_start_point(const std::vector<Section>& sections, std::string_view section,
                            std::string_view origin, std::string path,
                            std::vector<JobProblem>& problems) {
  // The first section with that id settles the answer. A failure adds exactly one problem: a
  // missing start point when the section exists, a missing section when none matches.
  for (const Section& s : sections) {
    if (s.id != section) continue;
    if (has_origin(s, origin)) return true;
    problems.push_back(
        problem::SavedStartMissing{std::string(origin), std::move(path), std::string(section)});
    return false;
  }
  problems.push_back(problem::SavedSectionMissing{std::string(section), std::move(path)});
  return false;
}

std::optional<units::Length> read_placed_length(std::vector<JobProblem>& problems,
                                                std::string_view path, std::string_view axis,
                                                std::string_view text) {
  const auto n = units::parse_signed_length(text);
  if (n) return *n;
  // For path "placement origin A" and axis "x" the problem names "placement origin A x".
  std::string where(path);
  where += ' ';
  where += axis;
  problems.push_back(problem::SavedNumberNotLength{std::move(where), std::string(text), n.error()});
  return std::nullopt;
}

std::optional<units::Length> read_placed_room_length(std::vector<JobProblem>& problems,
                                                     std::string_view room, std::string_view axis,
                                                     std::string_view text) {
  std::string path = "placement room ";
  path += room;
  return read_placed_length(problems, path, axis, text);
}

PlacementRead read_placement(const Job& job) {
  PlacementRead out;
  if (!job.placement) return out;
  const Placement& placement = *job.placement;
  // Only the problem this may add matters, so the returned bool is dropped; a job with a bad frame
  // still has its origins, doors and rooms read.
  if (placement.frame) {
    find_saved_start_point(job.sections, placement.frame->section, placement.frame->origin,
                           "placement frame", out.problems);
  }
  read_origins(job, placement, out);
  read_doors(job, placement, out);
  read_rooms(job, placement, out);
  return out;
}

std::vector<JobProblem> placement_problems(const Job& job) { return read_placement(job).problems; }
std::vector<UsableOrigin> placed_origins(const Job& job) { return read_placement(job).origins; }
std::vector<UsableDoor> placed_doors(const Job& job) { return read_placement(job).doors; }
std::vector<UsableRoom> placed_rooms(const Job& job) { return read_placement(job).rooms; }

}  // namespace checks
}  // namespace plyfold::job
