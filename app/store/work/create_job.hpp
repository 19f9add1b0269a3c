#pragma once
// Making a new job's file in the jobs folder, with its measure-sheet photo
// beside it, under a name that no other desk takes even when several desks
// make jobs in one shared folder at the same moment. The job file is
// claimed by a link, which never replaces a file; only then is the photo
// linked onto its `_sheet` name, which never replaces one either. A desk
// that meets a name taken meanwhile removes only what it made itself and
// tries again with fresh names, three attempts in all. A failed creation
// leaves no job file and no photo behind (a folder it made stays).
//
// Threads: the interface thread; nothing is kept between calls.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/file_ops.hpp"
#include "app/store/work/new_job.hpp"
#include "job/job.hpp"

namespace plyfold::app::store {
inline namespace work {

struct NewJobMade {
  std::filesystem::path job_path;
  std::optional<std::filesystem::path> sheet_path;  // with a photo
  friend bool operator==(const NewJobMade&, const NewJobMade&) = default;
};

inline constexpr std::string_view job_names_raced_text =
    "The job wasn't made: jobs of that name were being made at another desk just then. Click "
    "Create again.";

// Photos larger than this are not copied.
inline constexpr std::uint64_t photo_copy_limit = 536'870'912;

// The job given (as new_job_record makes it), under the free case name,
// named by last name, with the day number after the customer's other jobs
// of that date in the folder. One sentence when it isn't made: the form's
// or the folder's refusal, "The photo didn't copy: <error>", "The job
// wasn't made: <words>. <hint>", or job_names_raced_text.
std::expected<NewJobMade, std::string> create_job_file(
    os::FileOps& ops, const std::filesystem::path& jobs_folder, const NewJobEntries& entries,
    const job::Job& job, const std::optional<std::filesystem::path>& photo);
std::expected<NewJobMade, std::string> create_job_file(
    const std::filesystem::path& jobs_folder, const NewJobEntries& entries, const job::Job& job,
    const std::optional<std::filesystem::path>& photo);

// Makes the folder and every missing parent: nothing when it is there now,
// else "<path>: <the system's words>".
std::optional<std::string> make_folder(const std::filesystem::path& path);

}  // namespace work
}  // namespace plyfold::app::store
