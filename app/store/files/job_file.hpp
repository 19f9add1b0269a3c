#pragma once
// A job file on disk: read into a Job together with the exact text read,
// and a Job written over its file with the rules that protect what is
// there. A file written by a newer version is never touched; a file that
// changed since it was read here is not silently replaced; a file of an
// older format is first kept whole beside the job as
// `<stem>.format<n>.json`; and the write itself goes through the safe
// writer, which keeps the previous content as `<name>.bak`.
//
// Where the file lies is not looked at: refusing test cases is the callers'
// rule. Nothing is remembered between calls; the caller keeps the text read
// or written and hands it back for the next save.
//
// Threads: any thread; reading is what the jobs list does on its workers.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "app/os/env.hpp"
#include "app/os/file_ops.hpp"
#include "app/store/files/safe_write.hpp"
#include "job/file/values/file_error.hpp"
#include "job/job.hpp"

namespace plyfold::app::store {
inline namespace files {

// Job files larger than this are not read.
inline constexpr std::uint64_t job_file_limit = 64ull << 20;

struct JobFileRead {
  job::Job job;
  std::string text;  // exactly as read: UTF-8
};

// Why a job file didn't read: a fixed sentence, or the job file reader's
// error.
struct JobReadError {
  struct Message {
    std::string text;
    friend bool operator==(const Message&, const Message&) = default;
  };
  std::variant<Message, job::JobLoadError> error;
  friend bool operator==(const JobReadError&, const JobReadError&) = default;
};

inline constexpr std::string_view job_file_gone_text = "The file isn't there any more.";
inline constexpr std::string_view job_file_not_allowed_text =
    "Plyfold Pro isn't allowed to read the file.";
inline constexpr std::string_view job_file_unreadable_text = "The file can't be read.";
inline constexpr std::string_view job_file_not_text_text = "The file isn't a text file.";

std::expected<JobFileRead, JobReadError> read_job_file(os::FileOps& ops,
                                                       const std::filesystem::path& path);
std::expected<JobFileRead, JobReadError> read_job_file(const std::filesystem::path& path);
std::expected<job::Job, JobReadError> read_job(const std::filesystem::path& path);

// The sentence the user sees.
std::string fmt_job_open_error(const JobReadError& error);

// How a save treats what is in the file now.
struct WriteJobMode {
  // Write over whatever is there.
  struct Unchecked {};
  // The file must still hold exactly this text (as last read or saved
  // here), or be gone.
  struct SameAsRead {
    std::string text;
  };
  // Write over whatever is there, but only when it can be kept as the spare.
  struct KeepSpare {};
  std::variant<Unchecked, SameAsRead, KeepSpare> mode;
};

struct WriteJobError {
  // Turning the job into text failed, or the older format's copy did.
  struct Message {
    std::string text;
    friend bool operator==(const Message&, const Message&) = default;
  };
  struct NewerFormat {
    std::uint32_t format = 0;
    friend bool operator==(const NewerFormat&, const NewerFormat&) = default;
  };
  struct ChangedSinceRead {
    friend bool operator==(const ChangedSinceRead&, const ChangedSinceRead&) = default;
  };
  struct CantReadNow {
    friend bool operator==(const CantReadNow&, const CantReadNow&) = default;
  };
  struct SafeWrite {
    WriteOutcome outcome;
    friend bool operator==(const SafeWrite&, const SafeWrite&) = default;
  };
  std::variant<Message, NewerFormat, ChangedSinceRead, CantReadNow, SafeWrite> error;
  friend bool operator==(const WriteJobError&, const WriteJobError&) = default;
};

struct JobWritten {
  std::string text;                                 // now on disk
  std::optional<std::filesystem::path> older_copy;  // made by this write
  bool was_missing = false;  // gone when read just before (SameAsRead, KeepSpare)
  bool spare_kept = false;   // the previous content is the spare
  friend bool operator==(const JobWritten&, const JobWritten&) = default;
};

std::expected<JobWritten, WriteJobError> write_job_file(os::FileOps& ops,
                                                        const std::filesystem::path& path,
                                                        const job::Job& job,
                                                        const WriteJobMode& mode);
std::expected<JobWritten, WriteJobError> write_job_file(const std::filesystem::path& path,
                                                        const job::Job& job,
                                                        const WriteJobMode& mode);

// The words, to be put inside the caller's sentence.
std::string write_job_error_text(const WriteJobError& error);

// `<stem>.format<n>.json` beside the job file (stem: its name without the
// last extension).
std::filesystem::path older_format_copy_name(const std::filesystem::path& path,
                                             std::uint32_t format);
// "Saved. The file as the older Plyfold Pro saved it is kept beside it:
// <copy's file name>."
std::string older_copy_saved_text(const std::filesystem::path& older_copy);

// PLYFOLD_JOBS, else LATHWORK_JOBS, else the default below.
std::filesystem::path jobs_folder_path(const os::Env& env);
// The home folder (USERPROFILE, else HOME, else an empty path) joined with
// "Plyfold Pro" and "jobs".
std::filesystem::path default_jobs_folder(const os::Env& env);

}  // namespace files
}  // namespace plyfold::app::store
