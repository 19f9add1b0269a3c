#pragma once
// The job file writer: a job as the whole text of its job file, in the one
// fixed pretty form (two-space indent, one member or element a line, line
// feeds only, a final line feed), "format" first.
//
// A job the program writes must open again, so the writer refuses what the
// job file's readers would refuse (text that isn't UTF-8, a count of 0, a
// turn that is no quarter turn, a thickness that doesn't read, nesting past
// the readers' limit...) and names the field; it then writes nothing.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "base/json_value.hpp"

namespace plyfold::job {

struct Job;

// The format number this writer writes.
inline constexpr std::uint32_t job_format = 6;

// Lists and records nest at most this deep, the top object counting as
// one: the readers refuse a deeper level.
inline constexpr std::size_t job_nesting_max = 127;

// Why a job could not be written: the field's path in the file
// (drawn[0].doors[1].width) and what is wrong with its value.
struct WriteFailure {
  std::string message;

  friend bool operator==(const WriteFailure&, const WriteFailure&) = default;
};

// The job file's whole text, or the first value that would not read back.
std::expected<std::string, WriteFailure> write_job_text(const Job& job);

}  // namespace plyfold::job
