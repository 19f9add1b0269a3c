#pragma once
// Edits of the job's list of changed numbers (`overrides`), the user's own
// values that stand in for measured marks. The list keeps the order of
// what it keeps; whether an emptied list becomes absent is the caller's
// choice.
//
// Thread rule: pure functions over the list they are given.
#include <string_view>
#include <vector>

#include "job/job.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// Takes out every changed number of mark `mark` of section `section`, so
// the measured number is back in force.
void remove_changed_number(std::vector<job::Override>& overrides, std::string_view section,
                           std::string_view mark);

}  // namespace facts
}  // namespace plyfold::plan::edit
