/*
 * Finds the folder above a path by cutting its text at the last slash, without asking the file
 * system.
 */
#include "app/os/path_text.hpp"

#include <string_view>

namespace plyfold::app::os {

namespace {

std::string_view without_trailing_slashes(std::string_view s) {
  while (s.size() > 1 && s.back() == '/') s.remove_suffix(1);
  return s;
}

}  // namespace

std::filesystem::path parent_or_empty(const std::filesystem::path& path) {
  const std::string_view whole = without_trailing_slashes(path.native());
  if (whole.empty() || whole == "/") return {};
  const auto slash = whole.rfind('/');
  if (slash == std::string_view::npos) return {};
  // The cut keeps its slash, so "/jobs" gives "/", while "/d//jobs" gives "/d//", trimmed to "/d".
  const std::string_view parent = without_trailing_slashes(whole.substr(0, slash + 1));
  return std::filesystem::path(std::string(parent));
}

}  // namespace plyfold::app::os
