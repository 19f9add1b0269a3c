#pragma once
// Day numbers: two jobs of one customer on one date are told apart by the
// number shown in brackets behind the last name ("Lee (2)"). The number is
// one more than the highest of that customer's jobs on that date, chosen
// when a job is made, when its customer changes and when it is saved into
// another folder.
//
// Threads: any thread; the folder functions read the folder's job files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/store/files/folder_job.hpp"
#include "job/job.hpp"

namespace plyfold::app::store {
inline namespace files {

// When a job has the case text's first ten characters as its date and the
// last name's key, the highest of their days plus one (held at the largest
// number); otherwise nothing, as for a case text shorter than ten.
std::optional<std::uint32_t> next_day_number(const std::vector<FolderJob>& jobs,
                                             std::string_view case_text,
                                             std::string_view last_name);

// For a job named by last name whose case text begins with a date, and a
// new last name with a key: when a folder job has that date, that key and
// the job's day (1 when none), the next free day number; otherwise no
// clash.
std::optional<std::uint32_t> day_number_clash(const std::vector<FolderJob>& jobs,
                                              const job::Job& job, std::string_view new_last_name);

// The day number the job carries when saved into `folder`: for a job named
// by a last name that is not blank, next_day_number over the folder's
// jobs; otherwise its own.
std::optional<std::uint32_t> day_number_for_folder(os::FileOps& ops,
                                                   const std::filesystem::path& folder,
                                                   std::string_view last_name, const job::Job& job);

// "Renamed to Lee (3): there's already a Lee (2) that day." A day number of
// 1 or none is not shown.
std::string day_moved_text(const job::Job& job, std::optional<std::uint32_t> old_day);

// The FolderJobs of the folder without the file named as `except`'s file
// name (compared lower-cased).
std::vector<FolderJob> list_folder_jobs(os::FileOps& ops, const std::filesystem::path& folder,
                                        const std::filesystem::path& except);

}  // namespace files
}  // namespace plyfold::app::store
