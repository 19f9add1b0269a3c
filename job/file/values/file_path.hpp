#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Paths to one value of a job file (drawn[0].doors[1].kind), and the path
// that stands on a line of the job's pretty text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plyfold::job {
inline namespace values {

// A key, or a list position counted from 0.
using PathStep = std::variant<std::string, std::uint64_t>;
using FieldPath = std::vector<PathStep>;

// Keys joined by ".", positions written "[n]" with no dot before them.
std::string field_path_text(const FieldPath& path);

// The path of what stands on `line` (from 1) of a job's text laid out one
// member or element per line, as the pretty writer lays it out: a line
// that closes an object or list stands for what it closes. With no line,
// or a line the text does not reach, the path of the containers still open
// at the end (none, for a well-formed text). The job's own object has no
// step, so its keys are named bare. Indentation plays no part.
FieldPath field_path_at_line(std::string_view text, std::optional<std::uint64_t> line);

}  // namespace values
}  // namespace plyfold::job
