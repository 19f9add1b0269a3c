#pragma once
// What the solver filled in for a room that did solve, so the plan can
// ask the installer to check it on site.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "job/sheet.hpp"
#include "units/length.hpp"

namespace plyfold::job {
struct Job;
}  // namespace plyfold::job

namespace plyfold::solve {

// The variants, named as the rest of the program refers to them.
namespace assumption {

// The wall behind a reference had no thickness written; the wall setting
// was taken. `mark` holds the words of the reference crossed from.
struct wall_thickness {
  std::string mark;
  units::Length thickness = 0;
  job::Axis axis{};
  bool operator==(const wall_thickness&) const = default;
};
struct door_width_assumed {
  std::uint64_t opening = 0;
  units::Length width = 0;
  bool operator==(const door_width_assumed&) const = default;
};
struct door_width_shrunk {
  std::uint64_t opening = 0;
  units::Length setting = 0;
  units::Length used = 0;
  bool operator==(const door_width_shrunk&) const = default;
};
struct doorway_run_assumed {
  std::uint64_t opening = 0;
  units::Length run = 0;
  bool operator==(const doorway_run_assumed&) const = default;
};
struct flush_at_wall {
  std::string code;
  std::uint64_t opening = 0;
  bool operator==(const flush_at_wall&) const = default;
};
struct closet_door_centred {
  std::uint64_t closet = 0;
  units::Length width = 0;
  bool narrower = false;
  bool operator==(const closet_door_centred&) const = default;
};
struct filled_mark_used {
  std::string mark;
  bool operator==(const filled_mark_used&) const = default;
};
struct approx_mark_used {
  std::string mark;
  bool operator==(const approx_mark_used&) const = default;
};

}  // namespace assumption

using Assumption = std::variant<assumption::wall_thickness, assumption::door_width_assumed,
                                assumption::door_width_shrunk, assumption::doorway_run_assumed,
                                assumption::flush_at_wall, assumption::closet_door_centred,
                                assumption::filled_mark_used, assumption::approx_mark_used>;

// The words of one assumption made for a room of the given section. Marks
// are shown by their value as written on the sheet when the section and
// mark can be found, else by their id.
std::string assumption_texts(const job::Job& job, std::string_view section_id,
                             const Assumption& assumption);

}  // namespace plyfold::solve
