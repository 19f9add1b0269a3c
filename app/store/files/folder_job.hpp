#pragma once
// A job as the day-number rules see it: its date, whose last name (by key)
// and which day number, and the list of them for a folder's jobs. The
// record functions are pure; the folder lists read the folder's job files
// and may run on any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/file_ops.hpp"
#include "job/job.hpp"

namespace plyfold::app::store {
inline namespace files {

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

// The FolderJobs of the folder's job files, in listing order: regular
// files ending ".json" (any case) that are not older-format copies and
// read as jobs; the others, and a folder that can't be listed, give
// nothing. Not recursive.
std::vector<FolderJob> folder_jobs(os::FileOps& ops, const std::filesystem::path& folder);
// The same without the file whose name, lower-cased, equals `skip`.
std::vector<FolderJob> folder_jobs_except(os::FileOps& ops, const std::filesystem::path& folder,
                                          std::optional<std::string_view> skip);

}  // namespace files
}  // namespace plyfold::app::store
