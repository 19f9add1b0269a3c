/*
 * Breaks a paragraph into lines that fit beside and below a label, and splits a check text into
 * its label and body. wrap_words makes the units that may not be broken, and wrap_labelled_words
 * fills lines with them greedily by measured width. wrap_labelled_paragraph joins the two for a
 * text wanted whole.
 */
#include "report/pdf/doc/labelled_wrap.hpp"

#include <limits>
#include <span>

#include "base/text.hpp"
#include "base/word_runs.hpp"
#include "report/pdf/doc/page_blocks.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

namespace {

float width_in(const PaperContext& paper, const TextRun& style, std::string_view text) {
  TextRun run = style;
  run.text = text;
  return measure_text_runs(paper.fonts, std::span(&run, 1)).width;
}

}  // namespace

std::vector<std::string> wrap_words(std::string_view body) {
  // The order pages set the words anew: blanks in a row are one.
  std::vector<std::string> words;
  for (const base::WordRun& run : base::word_runs(body, base::DoubleBlanks::no_word)) {
    words.push_back(base::run_words(body, run));
  }
  return words;
}

WrappedLines wrap_labelled_words(const PaperContext& paper, std::string_view label,
                                 std::span<const std::string> words, const TextRun& label_style,
                                 const TextRun& body_style, float width, std::size_t max_lines) {
  // The blank after the label is measured in the body style. A label wider than the paragraph
  // makes this negative; no word then fits beside it and the first line stays empty.
  const float first_room =
      width - width_in(paper, label_style, label) - width_in(paper, body_style, " ");
  WrappedLines out;
  std::vector<std::string>& lines = out.lines;
  std::string current;
  const auto room = [&] { return lines.empty() ? first_room : width; };
  for (const std::string& word : words) {
    // The whole line is measured again with the new word, not the word by itself, so the joining
    // blank is included in the width.
    const std::string tried = current.empty() ? word : current + " " + word;
    if (width_in(paper, body_style, tried) <= room()) {
      current = tried;
      ++out.words;
      continue;
    }
    // An empty line is stored only as the first one, when the opening word doesn't fit beside the
    // label.
    if (!current.empty() || lines.empty()) lines.push_back(std::move(current));
    // Returns before the refused word is counted, so out.words is the index at which the next page
    // continues. It can be 0 when the single line allowed is the empty one.
    if (lines.size() >= max_lines) return out;
    // The word starts the next line without being measured, so one wider than the paragraph gets a
    // line to itself and sticks out, rather than being refused forever.
    current = word;
    ++out.words;
  }
  // An empty body still gives one empty line for the label to stand on.
  if (!current.empty() || lines.empty()) lines.push_back(std::move(current));
  return out;
}

std::vector<std::string> wrap_labelled_paragraph(const PaperContext& paper, std::string_view label,
                                                 std::string_view body, const TextRun& label_style,
                                                 const TextRun& body_style, float width) {
  const std::vector<std::string> words = wrap_words(body);
  return wrap_labelled_words(paper, label, words, label_style, body_style, width,
                             std::numeric_limits<std::size_t>::max())
      .lines;
}

LookItem look_item(std::string_view text) {
  constexpr std::string_view estimates = "Estimates (ISH); check on site:";
  // This test must precede the general one: the note also contains a colon and would be labelled
  // "Check Estimates (ISH); check on site."
  if (text.starts_with(estimates)) {
    const std::string body = "Estimates (ISH):" + std::string(text.substr(estimates.size()));
    return {"Check on site.", sentence_text(body)};
  }
  // Splits at the first colon followed by a blank; later ones stay in the body, and a colon as in
  // "10:30" doesn't split. "Den: no product" gives the label "Check Den." and a body made from "No
  // product".
  const std::size_t colon = text.find(": ");
  if (colon != std::string_view::npos) {
    // The rest may begin with any letter a room name or a note can hold.
    const std::string rest = base::upper_first(base::trim(text.substr(colon + 2)));
    return {"Check " + std::string(text.substr(0, colon)) + ".", sentence_text(rest)};
  }
  return {"Check:", sentence_text(text)};
}

}  // namespace doc
}  // namespace plyfold::report::pdf
