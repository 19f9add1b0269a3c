#include "base/word_runs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace plyfold::base {
namespace {

std::vector<std::string> words_of(std::string_view text, DoubleBlanks blanks) {
  std::vector<std::string> out;
  for (const WordRun& run : word_runs(text, blanks)) out.push_back(run_words(text, run));
  return out;
}

using Words = std::vector<std::string>;

// Blanks in a row: one break between words, or an empty word between each
// two, which glues to nothing, so a number and its unit with two blanks
// between them may part.
TEST(WordRuns, BlanksInARow) {
  const struct {
    std::string_view text;
    Words no_word;
    Words empty_word;
  } cases[] = {
      {"ab cd", {"ab", "cd"}, {"ab", "cd"}},
      {"ab  cd", {"ab", "cd"}, {"ab", "", "cd"}},
      {" ab ", {"ab"}, {"", "ab", ""}},
      {"", {}, {""}},
      {"  ", {}, {"", "", ""}},
      {"12 SF", {"12 SF"}, {"12 SF"}},
      {"12  SF", {"12 SF"}, {"12", "", "SF"}},
      {"3'0 x 7'0 door", {"3'0 x 7'0", "door"}, {"3'0 x 7'0", "door"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(words_of(c.text, DoubleBlanks::no_word), c.no_word);
    EXPECT_EQ(words_of(c.text, DoubleBlanks::empty_word), c.empty_word);
  }
}

// A run spans the text from its first word to its last, blanks and all,
// and holds a digit when one of its words does.
TEST(WordRuns, WhereEachRunStandsAndItsDigit) {
  const std::string_view text = " Kitchen  120.50  SF ";
  const std::vector<WordRun> runs = word_runs(text, DoubleBlanks::no_word);
  EXPECT_EQ(runs, (std::vector<WordRun>{{1, 8, false}, {10, 20, true}}));
  EXPECT_EQ(text.substr(10, 10), "120.50  SF");
  EXPECT_EQ(run_words(text, runs[1]), "120.50 SF");
}

}  // namespace
}  // namespace plyfold::base
