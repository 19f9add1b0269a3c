#pragma once
// A free name for a new job in a folder: no job file of that name, and no
// file that would be taken for one of that job's (its spare, its temporary
// files, its measure sheet). Names are compared lower-cased, so a new job
// never differs from another only in letter case.
//
// Threads: any thread; it only lists the folder and reads metadata.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/file_ops.hpp"

namespace plyfold::app::store {

// Taken when `<lower name>.json` is in the folder, or when one of the
// entry names (already lower-cased) is longer than the name, begins with it
// and goes on with "." or "_sheet.".
bool job_name_taken(os::FileOps& ops, const std::filesystem::path& folder,
                    const std::vector<std::string>& lower_names, std::string_view name);

// The name itself when free, else the first free of `<name>-2`, `<name>-3`,
// …, else (every number up to 4,294,967,294 taken) the name itself. A
// folder that can't be listed has no entries.
std::string free_job_name(os::FileOps& ops, const std::filesystem::path& folder,
                          std::string_view name);

}  // namespace plyfold::app::store
