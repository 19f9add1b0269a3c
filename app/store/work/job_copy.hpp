#pragma once
// A copy of a job saved beside the other desk's file: the free name for
// it, the sentence after it was saved, and the measure sheet found beside
// a job.
//
// Threads: any thread; only metadata is read.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/file_ops.hpp"
#include "job/job.hpp"

namespace plyfold::app::store {
inline namespace work {

// The first of stem.json, stem-2.json, ... in the folder that isn't there
// (a name whose metadata can't be read counts as free); stem is the path's
// file stem, "job" when it has none. The caller writes the copy so that it
// never replaces a file made meanwhile (create_file_once).
std::filesystem::path free_copy_path(os::FileOps& ops, const std::filesystem::path& folder,
                                     const std::filesystem::path& path);

// "Saved a copy as <job title, ' · ' as ', '>. This window is on the copy
// now; <name> is as the other desk left it."
std::string copy_saved_text(const job::Job& job, std::string_view copied_from);

// The first of <stem>_sheet.jpg, .jpeg and .png beside the job that is
// there.
std::optional<std::filesystem::path> find_measure_sheet(os::FileOps& ops,
                                                        const std::filesystem::path& job_path);

}  // namespace work
}  // namespace plyfold::app::store
