#include "app/os/path_order.hpp"

#include <algorithm>
#include <string>

namespace plyfold::app::os {

int compare_paths(const std::filesystem::path& a, const std::filesystem::path& b) {
  const std::string& x = a.native();
  const std::string& y = b.native();
  const std::size_t same = static_cast<std::size_t>(
      std::mismatch(x.begin(), x.end(), y.begin(), y.end()).first - x.begin());
  if (same == x.size() && same == y.size()) return 0;
  // The text both share up to its last "/" is the same components in both;
  // where neither has a "/" after it, what is left of each is one name.
  const std::size_t slash = same == 0 ? std::string::npos : x.rfind('/', same - 1);
  const std::size_t rest = slash == std::string::npos ? 0 : slash + 1;
  if (x.find('/', rest) == std::string::npos && y.find('/', rest) == std::string::npos) {
    const int c = x.compare(y);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace plyfold::app::os
