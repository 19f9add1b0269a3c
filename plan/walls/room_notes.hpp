#pragma once
// What on the plan still wants a decision or a warning before the job goes
// to the installer: stairs without a tread thickness, what the rooms'
// details call for, and doors whose bottoms will not clear the new floor.
// Worked out from the job and its plan on each call; nothing is stored.
// Any thread.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "plan/walls/doorway_levels.hpp"
#include "units/thick.hpp"

namespace plyfold::plan::walls {

struct TreadNote {
  std::string room;  // the room's id
  std::string text;

  bool operator==(const TreadNote&) const = default;
};

struct RoomNote {
  std::string room;
  std::string text;
  bool flagged = false;

  bool operator==(const RoomNote&) const = default;
};

struct DoorNote {
  std::string room;
  std::string text;
  std::size_t opening = 0;  // in the room's openings, from 0

  bool operator==(const DoorNote&) const = default;
};

// For each hard-surface flight without a recorded tread thickness.
std::vector<TreadNote> tread_thickness_notes(const Plan& plan, const job::Job& job);
// "Back stairs: tread thickness not measured. Hardwood and vinyl stairs need it."
std::string tread_thickness_note(std::string_view name);

// Subfloor problems, a ceramic tile base, built-ins without a base noted, a
// floor drain on a subfloor that is not concrete, and the joists question
// of a nailed floor, room by room.
std::vector<RoomNote> room_detail_notes(const Plan& plan, const job::Job& job);

// For each threshold whose door bottom sits below the room's new floor.
std::vector<DoorNote> doorway_height_notes(const Plan& plan, const job::Job& job,
                                           units::ThicknessUnit unit);
// "Hall door", "Kitchen doorwall".
std::string door_place_words(const PlanRoom& room, const PlanDoor& opening);
std::string door_trim_note(std::string_view place, const job::FloorStack& floor,
                           units::Thickness door_bottom, units::ThicknessUnit unit);

}  // namespace plyfold::plan::walls
