#pragma once
// Files dragged onto the window: which of them is a job file, which is a
// picture, and which one job file a drop opens, with the note about the
// others. The cover's other words and the handling of the drop itself
// belong to the frame; only one job is opened per drop.
//
// Pure functions over the paths as the window layer gives them, in its
// order; safe on any thread.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plyfold::app::store {
inline namespace work {

struct DroppedFile {
  bool is_other = true;  // false for a job file (".json", any case)
  std::filesystem::path path;
  friend bool operator==(const DroppedFile&, const DroppedFile&) = default;
};

struct DropChoice {
  std::optional<std::filesystem::path> job;  // the job file a drop would open
  std::optional<std::string> note;
  friend bool operator==(const DropChoice&, const DropChoice&) = default;
};

// The note when no job file is among the paths.
inline constexpr std::string_view kDropJobFileText = "Drop a job file (.json) here to open it.";
// The same words, as the drop cover takes them.
std::string drop_job_file_text();

DroppedFile classify_dropped_file(const std::filesystem::path& path);
// A JPEG or PNG by its extension ("jpeg", "jpg", "png", any case).
bool is_picture_file(const std::filesystem::path& path);
// The first job file among the paths, and a note counting every other path
// as skipped; no job and the job-file note when there is none; nothing at
// all for no paths.
DropChoice drop_cover_text(std::span<const std::filesystem::path> paths);

}  // namespace work
}  // namespace plyfold::app::store
