#pragma once
// The words of a text as every wrap of text on screen and on paper places
// them: the pieces between blanks, grouped into runs that no line break
// falls inside (base/line_breaks.hpp: a number and its unit, either side of
// a size's "x"). A wrap breaks a line only between two runs.
//
// Two blanks in a row mean different things to the wraps. On screen a line
// is a view of the text, and on the order pages the words are set anew with
// one blank between each two: there a run of blanks is one break between
// words. The paper's plain lists keep what was typed: there each blank ends
// a word, two in a row hold an empty word, which glues to nothing, and a
// line that keeps it shows both blanks.
//
// Pure; any thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold::base {

enum class DoubleBlanks : std::uint8_t {
  no_word,     // blanks in a row part two words; a text of blanks has no word
  empty_word,  // each blank ends a word: an empty one between two blanks
};

struct WordRun {
  std::size_t begin = 0;  // byte offsets into the text: the first word's first byte
  std::size_t end = 0;    // and one past the last word's last
  bool digit = false;     // a word of it holds a digit (holds_digit)
  friend bool operator==(const WordRun&, const WordRun&) = default;
};

// The text's runs, in order.
std::vector<WordRun> word_runs(std::string_view text, DoubleBlanks blanks);

// The run's words with one blank between each two, however many stand
// between them in the text.
std::string run_words(std::string_view text, const WordRun& run);

}  // namespace plyfold::base
