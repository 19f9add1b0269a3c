/*
 * Tells from the file name alone whether a JSON file is a kept older-format copy.
 */
#include "app/store/files/format_copy.hpp"

#include <string>

#include "app/store/files/title_text.hpp"
#include "base/text.hpp"

namespace plyfold::app::store {
inline namespace files {

bool is_older_format_copy(const std::filesystem::path& path) {
  if (lower_extension(path) != "json") return false;
  const std::string stem = path.stem().native();
  if (!base::is_valid_utf8(stem)) return false;
  const std::size_t at = stem.rfind(".format");
  if (at == std::string::npos || at == 0) return false;
  // The 7 skips ".format" itself: for "smith.format3.json" the stem has it at 5, so "3" from
  // position 12 is tested.
  return base::is_ascii_digits(std::string_view(stem).substr(at + 7));
}

}  // namespace files
}  // namespace plyfold::app::store
