#pragma once
// Where the open job's file will be once the jobs are moved to a newly
// chosen folder: the pair of its path now and the new folder joined with
// its path inside the old one. Pure path arithmetic: nothing touches the
// disk; any thread.
#include <filesystem>
#include <utility>

namespace plyfold::app::store {
inline namespace files {

struct MovedJob {
  std::filesystem::path from;
  std::filesystem::path to;
  friend bool operator==(const MovedJob&, const MovedJob&) = default;
};

// `relative` keeps its subfolders; a folder with or without a trailing
// separator gives the same path.
MovedJob moved_job_record(const std::filesystem::path& open_job,
                          const std::filesystem::path& new_folder,
                          const std::filesystem::path& relative);

}  // namespace files
}  // namespace plyfold::app::store
