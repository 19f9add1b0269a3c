/*
 * Narrows a view of the path to its last component, then copies and lowers what follows the last
 * dot.
 */
#include "app/store/extension.hpp"

#include <string_view>

namespace plyfold::app::store {

std::string lower_extension(const std::filesystem::path& path) {
  // Slashes at the end are dropped first, so "Plans/Job.JSON/" still gives "json".
  std::string_view name = path.native();
  while (name.size() > 1 && name.back() == '/') name.remove_suffix(1);
  if (const auto slash = name.rfind('/'); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  std::string out(name.substr(dot + 1));
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return out;
}

}  // namespace plyfold::app::store
