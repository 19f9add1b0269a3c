#pragma once
// The job's saved positions checked against the job: every entry that
// names something real, is not a repeat and whose numbers read comes back
// with its names resolved and its numbers read; everything else becomes a
// problem and is left out. The job itself is never changed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/checks/problems.hpp"
#include "job/job.hpp"
#include "units/length.hpp"

namespace plyfold::job {
inline namespace checks {

// A saved start point that can be used.
struct UsableOrigin {
  std::string section;  // the section's id
  std::string origin;   // the start point's id
  units::Length x = 0;
  units::Length y = 0;
  QuarterTurn quarter_turns = QuarterTurn::deg0;

  bool operator==(const UsableOrigin&) const = default;
};

// A saved door spot that can be used, with where its opening stands.
struct UsableDoor {
  std::string room;  // the measured room's name as the job writes it
  std::uint64_t section_position = 0;
  std::uint64_t room_position = 0;
  std::uint64_t opening_position = 0;
  units::Length from_corner = 0;

  bool operator==(const UsableDoor&) const = default;
};

// A saved room spot that can be used.
struct UsableRoom {
  std::string room;
  units::Length x = 0;
  units::Length y = 0;
  QuarterTurn quarter_turns = QuarterTurn::deg0;

  bool operator==(const UsableRoom&) const = default;
};

struct PlacementRead {
  std::vector<JobProblem> problems;  // in the order found
  std::vector<UsableOrigin> origins;
  std::vector<UsableDoor> doors;
  std::vector<UsableRoom> rooms;

  bool operator==(const PlacementRead&) const = default;
};

// The start point the plan is laid out from; its texts are the job's own.
struct AnchorOrigin {
  std::string_view section;
  std::string_view origin;

  bool operator==(const AnchorOrigin&) const = default;
};

PlacementRead read_placement(const Job& job);
// Each of these reads the whole placement and keeps one list.
std::vector<JobProblem> placement_problems(const Job& job);
std::vector<UsableOrigin> placed_origins(const Job& job);
std::vector<UsableDoor> placed_doors(const Job& job);
std::vector<UsableRoom> placed_rooms(const Job& job);

// The frame's start point when it names one that exists, else the first
// start point of the first section, else nothing.
std::optional<AnchorOrigin> anchor_origin(const Job& job);
std::optional<AnchorOrigin> anchor_origin(const Job&& job) = delete;

// True when the section has that start point; otherwise adds why not.
bool find_saved_start_point(const std::vector<Section>& sections, std::string_view section,
                            std::string_view origin, std::string path,
                            std::vector<JobProblem>& problems);

// A saved signed coordinate; a text that does not read adds a problem
// naming "{path} {axis}" and gives nothing.
std::optional<units::Length> read_placed_length(std::vector<JobProblem>& problems,
                                                std::string_view path, std::string_view axis,
                                                std::string_view text);
// The same for a saved room, whose path is "placement room {room} {axis}".
std::optional<units::Length> read_placed_room_length(std::vector<JobProblem>& problems,
                                                     std::string_view room, std::string_view axis,
                                                     std::string_view text);

}  // namespace checks
}  // namespace plyfold::job
