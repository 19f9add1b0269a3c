/*
 * Cuts a text into runs of letters and digits with one shared scan, so both public functions agree
 * on what a word is. One returns the runs lower-cased; the other lower-cases each run only to
 * compare it and returns it as spelled.
 */
#include "plan/model/name_words.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace plyfold::plan {
inline namespace model {

namespace {

// The runs of word characters, borrowed from the text.
std::vector<std::string_view> word_runs(std::string_view text) {
  std::vector<std::string_view> runs;
  std::size_t start = 0;
  bool in_word = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const base::Decoded d = base::decode_utf8_at(text, pos);
    const bool word_char = d.cp.has_value() && base::is_alphanumeric(*d.cp);
    if (word_char && !in_word) start = pos;
    if (!word_char && in_word) runs.push_back(text.substr(start, pos - start));
    in_word = word_char;
    pos += d.size;
  }
  // A run that reaches the end of the text meets no separator to close it: without this,
  // "Lee-Kitchen" would give only Lee.
  if (in_word) runs.push_back(text.substr(start));
  return runs;
}

}  // namespace

std::vector<std::string> name_words(std::string_view text) {
  std::vector<std::string> words;
  for (const std::string_view run : word_runs(text)) words.push_back(base::to_lower(run));
  return words;
}

// The views point into `text`, so its characters must outlive the result.
std::vector<std::string_view> words_not_among(std::string_view text,
                                              std::span<const std::string> words) {
  std::vector<std::string_view> kept;
  for (const std::string_view run : word_runs(text))
    if (std::find(words.begin(), words.end(), base::to_lower(run)) == words.end())
      kept.push_back(run);
  return kept;
}

}  // namespace model
}  // namespace plyfold::plan
