#include "base/word_runs.hpp"

#include "base/line_breaks.hpp"

namespace plyfold::base {

std::vector<WordRun> word_runs(std::string_view text, DoubleBlanks blanks) {
  std::vector<WordRun> runs;
  // The piece before this one: a run glues only to a word right before it
  // (an empty word glues to nothing, nor anything to it).
  std::string_view last;
  std::size_t at = 0;
  while (true) {
    const std::size_t blank = text.find(' ', at);
    const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
    const std::string_view piece = text.substr(at, end - at);
    if (!piece.empty() || blanks == DoubleBlanks::empty_word) {
      const bool digit = holds_digit(piece);
      if (!last.empty() && !piece.empty() && !may_break_between(last, piece)) {
        runs.back().end = end;
        runs.back().digit = runs.back().digit || digit;
      } else {
        runs.push_back({at, end, digit});
      }
      last = piece;
    }
    if (blank == std::string_view::npos) break;
    at = blank + 1;
  }
  return runs;
}

std::string run_words(std::string_view text, const WordRun& run) {
  std::string out;
  out.reserve(run.end - run.begin);
  for (const char c : text.substr(run.begin, run.end - run.begin)) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

}  // namespace plyfold::base
