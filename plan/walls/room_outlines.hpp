#pragma once
// Every room's outline as the plan holds it, taken before and after an
// edit so that the edit can tell which rooms it changed (and word the Less
// doors note for those it changed only by the way). A record copies what a
// person would see change: the shape and its rings, each wall's label and
// ends, the doors' places and the Less doors figure.
//
// Reads the plan only. Thread rule: pure; any thread.
#include <string>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/rooms/doors.hpp"

namespace plyfold::plan::walls {

// One record per room of the plan: groups in order, rooms in order.
std::vector<RoomOutline> room_outline_records(const Plan& plan);

// A door's place on its wall as a record compares it: its two ends and
// its width, or "none" when no spot on the wall fits it.
std::string door_summary(const PlanDoor& door);

}  // namespace plyfold::plan::walls
