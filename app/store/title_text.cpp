/*
 * Puts together short texts and reads a path's extension in lower case.
 */
#include "app/store/title_text.hpp"

namespace plyfold::app::store {

std::string product_title_text() { return "Plyfold Pro"; }

std::string with_dots(std::string_view text) { return std::string(text) + "..."; }

std::string tool_name_text(std::string_view text) { return std::string(text) + " tool"; }

std::string middle_dots_to_commas(std::string_view text) {
  constexpr std::string_view dot = " \u00B7 ";
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0;;) {
    const std::size_t next = text.find(dot, at);
    if (next == std::string_view::npos) {
      out.append(text.substr(at));
      return out;
    }
    out.append(text.substr(at, next - at));
    out.append(", ");
    // The spaces belong to the separator, so "A · B" becomes "A, B", while a dot without a space
    // on both sides stays.
    at = next + dot.size();
  }
}

std::string lower_extension(const std::filesystem::path& path) {
  std::string ext = path.extension().native();
  // extension() includes the dot, so a.JPG ends as jpg; a name such as .hidden has no extension
  // and gives empty text.
  if (!ext.empty()) ext.erase(0, 1);
  for (char& c : ext) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ext;
}

}  // namespace plyfold::app::store
