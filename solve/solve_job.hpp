#pragma once
// The one way into the measurement solver: a whole job's measure sheet
// worked out into every measured room and flight, or every problem that
// stops it, all at once.
//
// Only the measure sheet is solved here. Rooms drawn on the plan are never
// seen by this solver: the plan's rebuild works them out with the
// drawn-room solver, so a job's drawn rooms neither add rooms to the
// result nor stop it.
#include "job/job.hpp"
#include "job/settings.hpp"
#include "solve/solved.hpp"

namespace plyfold::solve {

// A pure function of its inputs; callers pass the settings in force, or
// the built-in defaults to learn whether those are what stops the job.
SolvedJob solve_job(const job::Job& job, const job::ResolvedSettings& settings);

}  // namespace plyfold::solve
