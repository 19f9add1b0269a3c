#pragma once
// The user's changed numbers put in place of the measured ones, so that
// everything downstream reads one set of mark values.
#include "job/job.hpp"

namespace plyfold::job {
inline namespace checks {

// A copy of the job in which every mark takes the value text of the first
// override naming its section and mark, when that text reads as a length.
// A mark whose first override does not read keeps its own value, even when
// a later override for it would read: the first one is the user's change.
Job apply_changed_numbers(const Job& job);

}  // namespace checks
}  // namespace plyfold::job
