#include "base/word_cuts.hpp"

#include <algorithm>

namespace plyfold::base {

namespace {

// The byte length of the UTF-8 character that starts at `at`.
std::size_t char_length(std::string_view text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return std::min(n, text.size() - at);
}

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<std::size_t> wide_word_cuts(std::string_view word, float width,
                                        const PieceWidth& width_of) {
  std::vector<std::size_t> cuts;
  std::size_t begin = 0;
  while (begin < word.size() && width_of(word.substr(begin)) > width) {
    // As many whole characters as fit, one at least.
    std::size_t end = begin + char_length(word, begin);
    while (end < word.size()) {
      const std::size_t next = end + char_length(word, end);
      if (width_of(word.substr(begin, next - begin)) > width) break;
      end = next;
    }
    // The last "/" of that much, when the piece keeps something before it.
    const std::size_t slash = word.substr(begin, end - begin).rfind('/');
    if (slash != std::string_view::npos && slash > 0) {
      end = begin + slash + 1;
    } else if (end < word.size() && digit(word[end - 1]) && digit(word[end])) {
      // Not inside a year or a number: the piece ends before the digits
      // when it keeps something else; digits that start it are cut.
      std::size_t run = end - 1;
      while (run > begin && digit(word[run - 1])) --run;
      if (run > begin) end = run;
    }
    if (end >= word.size()) break;  // the last piece: a character wider than the line
    cuts.push_back(end);
    begin = end;
  }
  return cuts;
}

}  // namespace plyfold::base
