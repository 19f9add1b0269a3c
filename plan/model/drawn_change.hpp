#pragma once
// Changes of one drawn room put back into the job. Pure edits of the job
// given; any thread.
#include <string_view>

#include "job/drawn.hpp"
#include "job/job.hpp"

namespace plyfold::plan {
inline namespace model {

// The room takes the place of the job's drawn room with that id; without a
// drawn list or such a room the given room is dropped and the job stays as
// it was.
void replace_drawn_room(job::Job& job, std::string_view id, job::DrawnRoom room);

}  // namespace model
}  // namespace plyfold::plan
