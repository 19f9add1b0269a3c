#pragma once
// A room's details and a stairs room's tread thickness by the room's id,
// wherever the job keeps them: in a drawn room's own record, else in the
// job's list keyed by id. Reads only; any thread.
#include <optional>
#include <string_view>

#include "job/job.hpp"
#include "units/thick.hpp"

namespace plyfold::plan {

// A copy of the room's details; the empty details when it has none.
job::RoomDetails room_details_of(const job::Job& job, std::string_view room_id);

// The recorded tread thickness of a stairs room, text and value.
std::optional<units::TypedThickness> stair_tread_thickness(const job::Job& job,
                                                           std::string_view room_id);

}  // namespace plyfold::plan
