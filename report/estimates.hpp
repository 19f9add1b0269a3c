#pragma once
// The lines of estimated numbers ("ISH" marks) that the plan notes list for
// checking on site. Pure; any thread.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "plan/model/plan.hpp"

namespace plyfold::report {

// Where a walk over the marks of the plan's groups stands.
struct MarkCursor {
  std::size_t group = 0;
  std::size_t mark = 0;
};

// The next "<value> (start <start name>)" line, for a mark labelled with a
// trailing " ISH", moving the cursor past it; none when the marks are used
// up.
std::optional<std::string> estimate_line(const plan::Plan& plan, MarkCursor& cursor);

// Every estimate line of the plan, in plan order.
std::vector<std::string> estimated_marks(const plan::Plan& plan);

}  // namespace plyfold::report
