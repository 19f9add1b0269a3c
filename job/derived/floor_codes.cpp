/*
 * Looks a trimmed text up in the floor_codes table and returns its words, with a second function
 * that capitalizes the result.
 */
#include "job/derived/floor_codes.hpp"

#include "base/text.hpp"

namespace plyfold::job {
inline namespace derived {

std::string floor_code_words(std::string_view text) {
  const std::string_view trimmed = base::trim(text);
  if (base::same_ignoring_ascii_case(trimmed, "carpet")) return "carpet";
  for (const FloorCode& entry : floor_codes) {
    if (base::same_ignoring_ascii_case(trimmed, entry.code)) {
      std::string words(entry.words);
      words += " (";
      // The code is added in the table's spelling, not the typed one, so "lino" gives "sheet vinyl
      // (Lino)".
      words += entry.code;
      words += ')';
      return words;
    }
  }
  return std::string(trimmed);
}

std::string floor_code_words_capitalized(std::string_view text) {
  return base::upper_first(floor_code_words(text));
}

}  // namespace derived
}  // namespace plyfold::job
