/*
 * Turns a typed floor code into its words followed by the code in brackets, ignoring outer blanks
 * and ASCII case.
 */
#include "job/floor_codes.hpp"

#include "base/text.hpp"

namespace plyfold::job {
namespace {

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  return true;
}

}  // namespace

std::string floor_code_words(std::string_view text) {
  const std::string_view trimmed = base::trim(text);
  // Carpet is answered before the table is searched and gets no bracketed code: " CARPET " gives
  // "carpet".
  if (same_ignoring_ascii_case(trimmed, "carpet")) return "carpet";
  for (const FloorCode& entry : floor_codes) {
    if (same_ignoring_ascii_case(trimmed, entry.code)) {
      std::string words(entry.words);
      words += " (";
      words += entry.code;
      words += ')';
      return words;
    }
  }
  // Text that matches no code comes back trimmed, its case kept.
  return std::string(trimmed);
}

std::string floor_code_words_capitalized(std::string_view text) {
  return base::upper_first(floor_code_words(text));
}

}  // namespace plyfold::job
