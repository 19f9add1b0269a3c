#pragma once
// The short floor codes the measure sheet writes on a doorway number for
// what lies past it (CER, VP, Lino, ...), and their words for the panels:
// the door rows, the door heading and the Other side chips. The table is
// the one list of codes; a text that is no code is shown as it stands.
//
// Pure; any thread.
#include <array>
#include <string>
#include <string_view>

namespace plyfold::job {
inline namespace derived {

struct FloorCode {
  std::string_view code;   // as the table writes it
  std::string_view words;  // in lower case
};

inline constexpr std::array<FloorCode, 11> floor_codes = {{
    {"CER", "ceramic"},
    {"H/W", "hardwood"},
    {"VP", "vinyl plank"},
    {"Lino", "sheet vinyl"},
    {"CLR", "clear subfloor"},
    {"CDN", "carpet down"},
    {"LAM", "laminate"},
    {"VCT", "vinyl tile"},
    {"MAR", "marble"},
    {"CRG", "carpet glued"},
    {"9x9", "asbestos tile"},
}};

// The text trimmed; "carpet" in any case gives "carpet"; a code of the
// table (ASCII letters compared without case) gives its words and the
// code in brackets, "cer" giving "ceramic (CER)"; anything else comes back
// trimmed as it stands.
std::string floor_code_words(std::string_view text);

// The same with the first character upper-cased first, by the full
// Unicode mapping: "cer" gives "Ceramic (CER)", "carpet" "Carpet".
std::string floor_code_words_capitalized(std::string_view text);

}  // namespace derived
}  // namespace plyfold::job
