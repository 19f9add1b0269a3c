/*
 * Looks beside a job file for its measure sheet, trying the extensions in turn.
 */
#include "app/store/sheet_beside.hpp"

#include <string>
#include <system_error>

namespace plyfold::app::store {

std::optional<std::filesystem::path> find_measure_sheet(const std::filesystem::path& job_path) {
  const std::string stem = job_path.stem().string();
  for (const char* ext : {"jpg", "jpeg", "png"}) {
    std::filesystem::path sheet = job_path;
    sheet.replace_filename(stem + "_sheet." + ext);
    std::error_code ec;
    // With ec given, exists doesn't throw: a path that can't be checked counts as absent and the
    // next extension is tried.
    if (std::filesystem::exists(sheet, ec)) return sheet;
  }
  return std::nullopt;
}

}  // namespace plyfold::app::store
