#pragma once
// Wraps a body text that follows a bold label on its first line, as the
// order pages' paragraphs and check items print it.
//
// Measures only; draws nothing. Threads: the document's.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/pdf/doc/text_runs.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// The body's lines: the first has the room left beside the label and a
// blank, later ones the whole width. A unit ("SF", "LF", "SY", or one with
// a full stop) stays with the word before it. When not even the first
// word fits beside the label, the first line is empty. At least one line.
std::vector<std::string> wrap_labelled_paragraph(const PaperContext& paper, std::string_view label,
                                                 std::string_view body, const TextRun& label_style,
                                                 const TextRun& body_style, float width);

// The body split into the words the wrap places: a unit joined to the word
// before it with a blank.
std::vector<std::string> wrap_words(std::string_view body);

// The first lines the wrap above gives for these words, at most
// `max_lines` of them (at least one), and how many words they hold. A long
// text placed a page at a time is wrapped only as far as each page needs.
struct WrappedLines {
  std::vector<std::string> lines;
  std::size_t words = 0;
};
WrappedLines wrap_labelled_words(const PaperContext& paper, std::string_view label,
                                 std::span<const std::string> words, const TextRun& label_style,
                                 const TextRun& body_style, float width, std::size_t max_lines);

// A "needs a look" text as its check item's label and body sentence:
// "Check <head>." for a "<head>: <rest>" text (the rest capitalised),
// "Check on site." for the estimates note, else "Check:" and the text.
struct LookItem {
  std::string label;
  std::string body;
  bool operator==(const LookItem&) const = default;
};
LookItem look_item(std::string_view text);

}  // namespace doc
}  // namespace plyfold::report::pdf
