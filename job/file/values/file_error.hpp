#pragma once
// Why a job file did not open, and the one sentence the user is shown.
#include <cstdint>
#include <string>
#include <variant>

#include "base/json_scan.hpp"

namespace plyfold::job {
inline namespace values {

// The kinds of JobLoadError; they stand outside it so that an error can be
// made empty (Damaged at line 0) and filled in later.
// Not well-formed JSON, nested 128 deep, or more than one value.
struct JobLoadDamaged {
  std::uint64_t line = 0;  // from 1
  friend bool operator==(const JobLoadDamaged&, const JobLoadDamaged&) = default;
};
// Saved by a newer program: the format number is above the current one.
struct JobLoadNewerFormat {
  std::uint32_t format = 0;
  friend bool operator==(const JobLoadNewerFormat&, const JobLoadNewerFormat&) = default;
};
// A key that its record does not have, named by its path.
struct JobLoadUnknown {
  std::string what;
  friend bool operator==(const JobLoadUnknown&, const JobLoadUnknown&) = default;
};
// One object holds the same key twice.
struct JobLoadWrittenTwice {
  std::string key;  // as read, escapes resolved
  std::uint64_t line = 0;
  friend bool operator==(const JobLoadWrittenTwice&, const JobLoadWrittenTwice&) = default;
};
// JSON but not a job, a bad format number, or a part that does not convert.
struct JobLoadUnreadable {
  std::string field;   // a path as text; empty when no field could be named
  std::string detail;  // the reader's message
  friend bool operator==(const JobLoadUnreadable&, const JobLoadUnreadable&) = default;
};

struct JobLoadError {
  using Damaged = JobLoadDamaged;
  using NewerFormat = JobLoadNewerFormat;
  using Unknown = JobLoadUnknown;
  using WrittenTwice = JobLoadWrittenTwice;
  using Unreadable = JobLoadUnreadable;

  std::variant<Damaged, NewerFormat, Unknown, WrittenTwice, Unreadable> kind;
  friend bool operator==(const JobLoadError&, const JobLoadError&) = default;
};

std::string load_error_text(const JobLoadError& error);
// "This job was saved by a newer Plyfold Pro (format 7). Update Plyfold Pro
// to open it."
std::string newer_format_text(std::uint32_t format);

// A failed reading of the value tree as a load error: the repeated-key test
// gives WrittenTwice, every other failure Damaged at its line.
JobLoadError load_error_from_json(const base::JsonError& error);

}  // namespace values
}  // namespace plyfold::job
