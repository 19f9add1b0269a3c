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

namespace assumption {

// The wall behind a reference had no thickness written; the wall setting
// was taken. `mark` holds the words of the reference crossed from.
struct WallThickness {
  std::string mark;
  units::Length thickness = 0;
  job::Axis axis{};
  bool operator==(const WallThickness&) const = default;
};
struct DoorWidthAssumed {
  std::uint64_t opening = 0;
  units::Length width = 0;
  bool operator==(const DoorWidthAssumed&) const = default;
};
struct DoorWidthShrunk {
  std::uint64_t opening = 0;
  units::Length setting = 0;
  units::Length used = 0;
  bool operator==(const DoorWidthShrunk&) const = default;
};
struct DoorwayRunAssumed {
  std::uint64_t opening = 0;
  units::Length run = 0;
  bool operator==(const DoorwayRunAssumed&) const = default;
};
struct FlushAtWall {
  std::string code;
  std::uint64_t opening = 0;
  bool operator==(const FlushAtWall&) const = default;
};
struct ClosetDoorCentred {
  std::uint64_t closet = 0;
  units::Length width = 0;
  bool narrower = false;
  bool operator==(const ClosetDoorCentred&) const = default;
};
struct FilledMarkUsed {
  std::string mark;
  bool operator==(const FilledMarkUsed&) const = default;
};
struct ApproxMarkUsed {
  std::string mark;
  bool operator==(const ApproxMarkUsed&) const = default;
};

}  // namespace assumption

using Assumption =
    std::variant<assumption::WallThickness, assumption::DoorWidthAssumed,
                 assumption::DoorWidthShrunk, assumption::DoorwayRunAssumed,
                 assumption::FlushAtWall, assumption::ClosetDoorCentred,
                 assumption::FilledMarkUsed, assumption::ApproxMarkUsed>;

// The words of one assumption made for a room of the given section. Marks
// are shown by their value as written on the sheet when the section and
// mark can be found, else by their id.
std::string assumption_texts(const job::Job& job, std::string_view section_id,
                             const Assumption& assumption);

}  // namespace plyfold::solve
