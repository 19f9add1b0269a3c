#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// The job value written out again to find where it fails to read: the
// lines of the pretty form (one member or element a line, "{}" and "[]" on
// the line of their key, closing brackets alone, a final line feed) without
// its indentation. Only the lines matter to the search, and the indent
// would grow the text with the depth of every line: a short file of deeply
// nested lists would otherwise take a hundred times its size.
#include <string>

#include "base/json_value.hpp"

namespace plyfold::job {
inline namespace values {

std::string job_lines_text(const base::JsonValue& value);

}  // namespace values
}  // namespace plyfold::job
