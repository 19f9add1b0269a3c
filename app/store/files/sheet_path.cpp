/*
 * Builds the sheet's path from the text of the two given paths, so the answer doesn't show that a
 * picture lies there.
 */
#include "app/store/files/sheet_path.hpp"

#include <string>

#include "app/store/files/title_text.hpp"

namespace plyfold::app::store {
inline namespace files {

std::filesystem::path measure_sheet_path_for(const std::filesystem::path& job_path,
                                             const std::filesystem::path& picture) {
  // Only the last extension goes: "/jobs/oak.v2.ply" with "A.PNG" gives "/jobs/oak.v2_sheet.png".
  std::string stem = job_path.has_filename() ? job_path.stem().native() : std::string("job");
  std::string ext = lower_extension(picture);
  if (ext.empty()) ext = "jpg";
  const std::string name = stem + "_sheet." + ext;
  const std::filesystem::path folder = job_path.has_filename() ? job_path.parent_path() : job_path;
  return folder.empty() ? std::filesystem::path(name) : folder / name;
}

}  // namespace files
}  // namespace plyfold::app::store
