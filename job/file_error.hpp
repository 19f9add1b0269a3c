#pragma once
// Why a job file did not open, and the one sentence the user is shown.
#include <cstdint>
#include <string>
#include <variant>

#include "base/json_scan.hpp"

namespace plyfold::job {

struct JobLoadError {
  // Not well-formed JSON, nested 128 deep, or more than one value.
  struct Damaged {
    std::uint64_t line = 0;  // from 1
    friend bool operator==(const Damaged&, const Damaged&) = default;
  };
  // Saved by a newer program: the format number is above the current one.
  struct NewerFormat {
    std::uint32_t format = 0;
    friend bool operator==(const NewerFormat&, const NewerFormat&) = default;
  };
  // A key that its record does not have, named by its path.
  struct Unknown {
    std::string what;
    friend bool operator==(const Unknown&, const Unknown&) = default;
  };
  // One object holds the same key twice.
  struct WrittenTwice {
    std::string key;  // as read, escapes resolved
    std::uint64_t line = 0;
    friend bool operator==(const WrittenTwice&, const WrittenTwice&) = default;
  };
  // JSON but not a job, a bad format number, or a part that does not convert.
  struct Unreadable {
    std::string field;  // a path as text; empty when no field could be named
    std::string detail;  // the reader's message
    friend bool operator==(const Unreadable&, const Unreadable&) = default;
  };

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

}  // namespace plyfold::job
