#pragma once
// A free name for a new job in a folder: no job file of that name, and no
// file that would be taken for one of that job's (its spare, its temporary
// files, its measure sheet). Names are compared lower-cased, so a new job
// never differs from another only in letter case.
//
// Threads: any thread. The folder functions list the folder and read
// metadata; the *_among functions only look at the names they are given.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/file_ops.hpp"

namespace plyfold::app::store {
inline namespace work {

// The names of the folder's entries, lower-cased (bytes that are not UTF-8
// replaced); none when the folder can't be listed.
std::vector<std::string> lower_entry_names(os::FileOps& ops, const std::filesystem::path& folder);

// Taken when one of the entry names (already lower-cased) is longer than
// the name, begins with it and goes on with "." or "_sheet." (the job's
// own `<name>.json` among them).
bool job_name_taken_among(const std::vector<std::string>& lower_names, std::string_view name);
// The same, or when `<lower name>.json` is in the folder.
bool job_name_taken(os::FileOps& ops, const std::filesystem::path& folder,
                    const std::vector<std::string>& lower_names, std::string_view name);

// The name itself when free, else the first free of `<name>-2`, `<name>-3`,
// …, else (every number up to 4,294,967,294 taken) the name itself. A
// folder that can't be listed has no entries.
std::string free_job_name(os::FileOps& ops, const std::filesystem::path& folder,
                          std::string_view name);
// The same among the names alone, as a folder listed earlier holds them.
std::string free_job_name_among(const std::vector<std::string>& lower_names, std::string_view name);

}  // namespace work
}  // namespace plyfold::app::store
