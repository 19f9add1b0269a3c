#pragma once
// A job as the day-number rules see it: its date, whose last name (by key)
// and which day number. Pure: safe on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "job/job.hpp"

namespace plyfold::app::store {

struct FolderJob {
  std::string date;      // YYYY-MM-DD, from the case text
  std::string name_key;  // name_key of the trimmed last name
  std::string last_name;
  std::uint32_t day = 1;
  friend bool operator==(const FolderJob&, const FolderJob&) = default;
};

// The words split at white space, joined by single blanks and lower-cased
// (full Unicode rules): two last names are the same when their keys are.
std::string name_key(std::string_view text);

// The ten characters at the start of a text when they are a date form
// (four ASCII digits, "-", two, "-", two) and the text ends there or goes on
// at a character boundary.
std::optional<std::string> leading_date(std::string_view text);

// Nothing for a job without a display name or whose display name has a
// second part, without a last name, or whose case text doesn't begin with
// a date.
std::optional<FolderJob> folder_job_of(const job::Job& job);

}  // namespace plyfold::app::store
