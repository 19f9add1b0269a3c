#pragma once
// The square yards of every roll of a job's carpet, summed. Any thread.
#include <string>

#include "layout/records.hpp"

namespace plyfold::layout {

// Each roll's hundredths of a square yard rounded on its own, then summed
// (held at the 64-bit limit); `whole` is not read. "20.00 SY".
std::string job_area_sy_text(const JobCarpetLayout& job);

}  // namespace plyfold::layout
