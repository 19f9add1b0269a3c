/*
 * Builds a measure sheet's path from the job's name and the picture's extension.
 */
#include "app/store/sheet_path.hpp"

#include <string>

#include "app/store/title_text.hpp"

namespace plyfold::app::store {

std::filesystem::path measure_sheet_path_for(const std::filesystem::path& job_path,
                                             const std::filesystem::path& picture) {
  std::string name = job_path.has_filename() ? job_path.stem().native() : std::string();
  if (name.empty()) name = "job";
  std::string ext = lower_extension(picture);
  if (ext.empty()) ext = "jpg";
  name += "_sheet.";
  name += ext;
  // A path ending in a slash has no file name and is taken as the folder: jobs/ with a.PNG gives
  // jobs/job_sheet.png.
  return job_path.has_filename() ? job_path.parent_path() / name : job_path / name;
}

}  // namespace plyfold::app::store
