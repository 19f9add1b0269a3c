/*
 * Builds short display texts and reads a file's extension, working on the bytes of the given text
 * without the disk or the locale.
 */
#include "app/store/files/title_text.hpp"

namespace plyfold::app::store {
inline namespace files {

std::string product_title_text() { return "Plyfold Pro"; }

std::string with_dots(std::string_view text) { return std::string(text) + "..."; }

std::string tool_name_text(std::string_view text) { return std::string(text) + " tool"; }

std::string middle_dots_to_commas(std::string_view text) {
  constexpr std::string_view dot = " \u00B7 ";
  std::string out;
  out.reserve(text.size());
  // Each round copies the stretch before a separator and resumes after it, so "A · B · C" gives
  // "A, B, C"; the last round copies the tail.
  for (std::size_t at = 0;;) {
    const std::size_t next = text.find(dot, at);
    if (next == std::string_view::npos) {
      out.append(text.substr(at));
      return out;
    }
    out.append(text.substr(at, next - at));
    out.append(", ");
    at = next + dot.size();
  }
}

std::string lower_extension(const std::filesystem::path& path) {
  std::string_view name = path.native();
  while (name.size() > 1 && name.back() == '/') name.remove_suffix(1);
  if (const auto slash = name.rfind('/'); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  const auto dot = name.rfind('.');
  // A dot in first place belongs to the name: ".profile" has no extension, while "plan.v2.PDF"
  // gives "pdf". A name ending in a dot gives an empty text.
  if (dot == std::string_view::npos || dot == 0) return {};
  std::string out(name.substr(dot + 1));
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return out;
}

}  // namespace files
}  // namespace plyfold::app::store
