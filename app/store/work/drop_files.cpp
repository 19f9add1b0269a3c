/*
 * Sorts dropped paths by their extension alone, without looking at the disk, and picks the first
 * job file in the order given. Whatever else was dropped only adds to the count in the note.
 */
#include "app/store/work/drop_files.hpp"

#include <algorithm>

#include "app/store/files/title_text.hpp"

namespace plyfold::app::store {
inline namespace work {

DroppedFile classify_dropped_file(const std::filesystem::path& path) {
  return DroppedFile{lower_extension(path) != "json", path};
}

bool is_picture_file(const std::filesystem::path& path) {
  const std::string ext = lower_extension(path);
  return ext == "jpeg" || ext == "jpg" || ext == "png";
}

DropChoice drop_cover_text(std::span<const std::filesystem::path> paths) {
  if (paths.empty()) return {};
  const auto job = std::find_if(paths.begin(), paths.end(), [](const std::filesystem::path& p) {
    return !classify_dropped_file(p).is_other;
  });
  if (job == paths.end()) return DropChoice{std::nullopt, std::string(kDropJobFileText)};
  DropChoice choice{*job, std::nullopt};
  // Further job files count as skipped too: two job files and a picture open the first and give "2
  // other files skipped: one at a time."
  const std::size_t others = paths.size() - 1;
  if (others == 1) {
    choice.note = "1 other file skipped: one at a time.";
  } else if (others > 1) {
    choice.note = std::to_string(others) + " other files skipped: one at a time.";
  }
  return choice;
}

std::string drop_job_file_text() { return std::string(kDropJobFileText); }

}  // namespace work
}  // namespace plyfold::app::store
