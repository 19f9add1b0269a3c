#pragma once
// The window's placement, kept per jobs folder in the application-data
// folder as window-<key>.json: the outer corner, the inner size, whether it
// was maximised and the size of the screen it was on. The file names its
// jobs folder, and a file written for another folder, or one holding
// anything out of range, a fraction or a missing member, counts as no
// placement at all. Placements too small for the window or larger than
// their screen are refused at start.
//
// Plain functions; any thread. Saving goes through the safe writer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/store/files/safe_write.hpp"

namespace plyfold::app::store {
inline namespace files {

struct WindowPlacement {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  std::uint32_t screen_width = 1;
  std::uint32_t screen_height = 1;
  bool maximized = false;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

struct PlacementFile {
  std::filesystem::path path;
  std::string jobs_text;  // the jobs folder's absolute path, as the file names it
};

// "window-" + the first 8 hex digits of the jobs folder text's FNV-1a
// fingerprint + ".json", in the application-data folder.
PlacementFile placement_file(const std::filesystem::path& app_data,
                             const std::filesystem::path& jobs_folder);

std::optional<WindowPlacement> read_window_placement(const std::filesystem::path& path,
                                                     const std::string& jobs_text);
// The file's text: jobs_folder, x, y, width, height, maximized,
// screen_width, screen_height, pretty-printed with a final line feed.
std::string window_placement_text(const std::string& jobs_text, const WindowPlacement& placement);
// Under 760 × 520, or taller or wider than its screen.
bool placement_refused(const WindowPlacement& placement);
// Writes the file (its folder made first); whether it was written.
bool save_window_placement(const PlacementFile& file, const WindowPlacement& placement);

}  // namespace files
}  // namespace plyfold::app::store
