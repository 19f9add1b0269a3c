/*
 * Adds up the rolls' areas as whole hundredths and words the total once, at the end.
 */
#include "layout/job_area_sy_text.hpp"

#include "base/arith.hpp"
#include "layout/area_sy_text.hpp"

namespace plyfold::layout {

std::string job_area_sy_text(const JobCarpetLayout& job) {
  std::int64_t sum = 0;
  for (const RollLayout& roll : job.rolls)
    sum = base::saturating_add(sum, area_sy_hundredths(roll.layout));
  return sy_hundredths_text(sum);
}

}  // namespace plyfold::layout
