#pragma once
// The words a customer is shown by: the display name, the one title line of
// the job panel's customer row, and the up to three lines of its summary
// (the row's hover help and the Jobs home's preview). Every text is trimmed
// of white space first; a blank one counts as absent.
//
// Pure; any thread.
#include <optional>
#include <string>
#include <vector>

#include "job/job.hpp"

namespace plyfold::job {
inline namespace derived {

// "<first> <last>", either alone, else the job file's one name box; none
// when all three are blank.
std::optional<std::string> customer_display_name(const std::optional<Customer>& customer);

// "<display name>, <address>", either alone, or none. The city is left out.
std::optional<std::string> customer_title_line(const std::optional<Customer>& customer);

// The display name; "<address>, <city>" (either alone); "Entry code <code>,
// prints for the installer". Each line only when it has words.
std::vector<std::string> customer_summary_text(const std::optional<Customer>& customer);

}  // namespace derived
}  // namespace plyfold::job
