/*
 * Rewrites typographic quotes and spelled units as the plain apostrophe and double quote, working
 * on a lower-case copy. Feet marks and words are folded only when the caller asks for feet and
 * inches.
 */
#include "units/marks.hpp"

#include "base/text.hpp"

namespace plyfold::units {

std::string fold_length_marks(std::string_view typed, MarkWords words) {
  const bool feet = words == MarkWords::feet_and_inches;
  const std::string lower = base::to_lower(typed);
  std::string s;
  for (std::size_t i = 0; i < lower.size();) {
    const base::Decoded d = base::decode_utf8_at(lower, i);
    if (feet && (d.cp == U'\u2018' || d.cp == U'\u2019' || d.cp == U'\u2032')) {
      s += '\'';
    } else if (d.cp == U'\u201C' || d.cp == U'\u201D' || d.cp == U'\u2033') {
      s += '"';
    } else {
      s.append(lower, i, d.size);
    }
    i += d.size;
  }
  // Longest words first, so that "inches" is not read as "in" + "ches".
  base::replace_all(s, "inches", "\"");
  base::replace_all(s, "inch", "\"");
  base::replace_all(s, "in", "\"");
  if (feet) {
    base::replace_all(s, "feet", "'");
    base::replace_all(s, "foot", "'");
    base::replace_all(s, "ft", "'");
  }
  // Must run last, when curly quotes are already apostrophes: two of them in a row, as in 6’’,
  // then become one inch mark.
  base::replace_all(s, "''", "\"");
  return s;
}

}  // namespace plyfold::units
