#pragma once
// The five practice jobs that come with the program, built as records: the
// shop's own kinds of work, measured the way a salesperson takes them on
// site. `make_samples` writes them with the job file writer into
// assets/samples/, and the build carries those files inside the program;
// a test checks that the files kept there are still exactly what the
// writer makes of these records.
//
// Pure functions; any thread.
#include <string>
#include <vector>

#include "job/job.hpp"

namespace plyfold::tools {

struct PracticeJob {
  std::string stem;  // the file's name without ".json", as the job's case text
  job::Job job;
};

// In the order of their dates: the whole house, the stairs and hall, the
// main floor, the basement and the main bedroom.
std::vector<PracticeJob> practice_jobs();

}  // namespace plyfold::tools
