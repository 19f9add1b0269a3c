#pragma once
// Files of unsaved work ("recovery files"): a copy of the whole job kept
// beside its job file while the job has changes that aren't saved, written
// by the autosave writer and by the panic save. Here: their names and how a
// name is read back, free names, removing one and setting one aside, the
// short list of files being removed, the search of the jobs folder for jobs
// with unsaved work on this desk, the choice of the one file offered when a
// job opens, and the words for when the work was last kept.
//
// A name is `<job file name>.<desk>.<fingerprint><counter>.recover`, the
// counter empty or "." and 1 to 999. Names are bytes: the job file's name
// goes in as the system holds it and is compared byte for byte, so the work
// of a job whose name isn't UTF-8 is still found; only what is shown is
// lossy. A job file whose name doesn't end in ".json" gets recovery files
// that never read back, so they are never listed, offered or removed by
// name.
//
// The removal list is process-wide, behind one lock, and never destroyed
// (the autosave worker may touch it as the program ends); everything else
// runs on the caller's thread. The searches' clock is the monotonic one,
// passed in so that tests can move it.
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/os/file_ops.hpp"
#include "base/hash.hpp"
#include "job/job.hpp"

namespace plyfold::app::store {
inline namespace work {

using base::fnv1a_hex;
using MonotonicTime = std::chrono::steady_clock::time_point;

// What a recovery file's name says; texts as they stand in the name.
struct RecoveryFile {
  std::string job_file;  // the job file's name (ends in ".json", any case)
  std::string desk;
  std::string fingerprint;
  friend bool operator==(const RecoveryFile&, const RecoveryFile&) = default;
};

// The job path's file name, ".", desk, ".", fingerprint, the counter text
// (none for 0, else "." and the number) and ".recover", beside the job.
std::filesystem::path recovery_path(const std::filesystem::path& job_path, std::string_view desk,
                                    std::string_view fingerprint, int counter);
// The first of the counters 0 to 999 whose name is free; nothing when all
// are taken.
std::optional<std::filesystem::path> free_recovery_path(os::FileOps& ops,
                                                        const std::filesystem::path& job_path,
                                                        std::string_view desk,
                                                        std::string_view fingerprint);

std::optional<RecoveryFile> parse_recovery_name(const std::filesystem::path& path);
bool is_recovery_name(const std::filesystem::path& path);
std::optional<std::string> recovery_fingerprint(const std::filesystem::path& path);

// Whether the unsaved work in the file began from another text than the one
// given (an absent text counts as empty): its name's fingerprint is not that
// text's, or its name carries none.
bool recovery_base_differs(std::optional<std::string_view> job_text,
                           const std::filesystem::path& recovery_file);

// Removes the file only when its name is a recovery name (any other path is
// left and counts as done); a file already gone counts as done.
os::SysResult<void> remove_recovery_file(os::FileOps& ops, const std::filesystem::path& path);

struct SetAsideError {
  int number = 0;  // the rename's errno; 0 when no name was left
  std::string text;
  friend bool operator==(const SetAsideError&, const SetAsideError&) = default;
};
inline constexpr std::string_view no_aside_name_text = "no name left to set it aside under";

// Renames the file to `<its name>.<n>.aside` for the first n from 1 to 999
// whose name is free, so it is never offered again but stays beside the job.
std::expected<std::filesystem::path, SetAsideError> set_aside_recovery_file(
    os::FileOps& ops, const std::filesystem::path& path);

// Same components, "." components left out, names compared exactly.
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b);

// The removal list: files of unsaved work queued for removal after a save.
// The searches pass over a file with an entry younger than 30 seconds.
void removal_list_add(const std::filesystem::path& path,
                      MonotonicTime now = std::chrono::steady_clock::now());
bool removal_list_has_young(const std::filesystem::path& path,
                            MonotonicTime now = std::chrono::steady_clock::now());
// Takes out the first entry for the path; false when there was none.
bool removal_list_take_first(const std::filesystem::path& path);

// Unsaved work of this desk waiting for a job, as the jobs list tells of
// it: the job's path and the note ("Unsaved work from … is waiting. …").
struct UnsavedWorkNote {
  std::filesystem::path job;
  std::string text;
};

// A job of the jobs folder with unsaved work on this desk, and the latest
// last-write time among its recovery files.
struct JobWithUnsavedWork {
  std::filesystem::path job_path;
  std::optional<os::FileTime> latest;
  friend bool operator==(const JobWithUnsavedWork&, const JobWithUnsavedWork&) = default;
};

// In order of job path. Files byte-equal to their job file, files of other
// desks, files queued for removal and files of jobs that are gone are
// passed over.
std::vector<JobWithUnsavedWork> find_recovery_files(
    const std::filesystem::path& jobs_folder, std::string_view desk,
    MonotonicTime now = std::chrono::steady_clock::now(), os::FileOps& ops = os::real_file_ops());
// The same among the folder's entries as listed already, so that a reading
// of the folder that lists it for its jobs lists it once.
std::vector<JobWithUnsavedWork> find_recovery_files_among(
    std::span<const os::FolderEntry> entries, const std::filesystem::path& jobs_folder,
    std::string_view desk, MonotonicTime now = std::chrono::steady_clock::now(),
    os::FileOps& ops = os::real_file_ops());

// This desk's recovery files of the job, newest first.
std::vector<std::filesystem::path> recovery_files_of(
    const std::filesystem::path& job_path, std::string_view desk,
    MonotonicTime now = std::chrono::steady_clock::now(), os::FileOps& ops = os::real_file_ops());

// What opening a job finds: the file, its last-write time, and the job it
// holds or the words that say why it doesn't read.
struct UnsavedWork {
  std::filesystem::path path;
  std::optional<os::FileTime> modified;
  std::variant<job::Job, std::string> content;
};

// The newest of this desk's recovery files of the job that holds something
// else than the saved text (by bytes, then as a job); with `remove_same`
// the files passed over on the way are removed.
std::optional<UnsavedWork> unsaved_work_for(const std::filesystem::path& job_path,
                                            std::string_view saved_text, std::string_view desk,
                                            bool remove_same,
                                            MonotonicTime now = std::chrono::steady_clock::now(),
                                            os::FileOps& ops = os::real_file_ops());

// "9:05 AM today", "12:40 PM UTC yesterday", "1:05 PM on 10-02-2026", or
// "earlier" without a time. Times in seconds since 1970; the offset in
// minutes when this computer's is known (" UTC" is shown when it isn't).
std::string when_text(std::optional<std::int64_t> time, std::int64_t now,
                      std::optional<std::int32_t> offset_minutes);

}  // namespace work
}  // namespace plyfold::app::store
