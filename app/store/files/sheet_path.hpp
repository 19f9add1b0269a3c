#pragma once
// Where a job's measure-sheet picture lies: `<job stem>_sheet.<ext>` beside
// the job file. Pure: safe on any thread.
#include <filesystem>

namespace plyfold::app::store {
inline namespace files {

// The job path with its last component replaced by `<stem>_sheet.<ext>`:
// stem is the job file's name without its last extension ("job" when the
// path has no file name), ext the picture's extension with A to Z
// lower-cased ("jpg" when it has none).
std::filesystem::path measure_sheet_path_for(const std::filesystem::path& job_path,
                                             const std::filesystem::path& picture);

}  // namespace files
}  // namespace plyfold::app::store
