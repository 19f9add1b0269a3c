/*
 * Wraps a paragraph whose first line shares its row with a label, and splits a note to be checked
 * into such a label and its body. Widths come from the shared text measuring, so lines break by
 * the width they print at.
 */
#include "report/pdf/labelled_wrap.hpp"

#include <span>

#include "base/text.hpp"
#include "report/pdf/page_blocks.hpp"

namespace plyfold::report::pdf {

namespace {

// Only the font settings of `style` count; its own text is replaced.
float width_in(const PaperContext& paper, const TextRun& style, std::string_view text) {
  TextRun run = style;
  run.text = text;
  return measure_text_runs(paper.fonts, std::span(&run, 1)).width;
}

bool is_unit(std::string_view word) {
  // One full stop is dropped, so a unit that ends a sentence is still recognised.
  if (word.ends_with('.')) word.remove_suffix(1);
  return word == "SF" || word == "LF" || word == "SY";
}

std::vector<std::string> body_words(std::string_view body) {
  std::vector<std::string> words;
  while (!body.empty()) {
    const std::size_t blank = body.find(' ');
    const std::string_view word = body.substr(0, blank);
    if (!word.empty()) {
      // Glues a unit to the word before it, so "120 SF" can't be split over two lines. A unit that
      // opens the body has nothing to join and stands alone.
      if (is_unit(word) && !words.empty()) {
        words.back() += " ";
        words.back() += word;
      } else {
        words.emplace_back(word);
      }
    }
    if (blank == std::string_view::npos) break;
    body.remove_prefix(blank + 1);
  }
  return words;
}

}  // namespace

std::vector<std::string> wrap_labelled_paragraph(const PaperContext& paper, std::string_view label,
                                                 std::string_view body, const TextRun& label_style,
                                                 const TextRun& body_style, float width) {
  // In a width of 200, a label of 60 and a blank of 3 leave 137 for the first line. The result can
  // be negative when the label is too wide.
  const float first_room =
      width - width_in(paper, label_style, label) - width_in(paper, body_style, " ");
  std::vector<std::string> lines;
  std::string current;
  const auto room = [&] { return lines.empty() ? first_room : width; };
  for (const std::string& word : body_words(body)) {
    const std::string tried = current.empty() ? word : current + " " + word;
    if (width_in(paper, body_style, tried) <= room()) {
      current = tried;
      continue;
    }
    // If the first word doesn't fit beside the label, an empty first line is stored, and the body
    // starts below at full width. A word wider than the full width is not cut.
    if (!current.empty() || lines.empty()) lines.push_back(std::move(current));
    current = word;
  }
  // Even an empty body gives one line, so the label has a row to stand on.
  if (!current.empty() || lines.empty()) lines.push_back(std::move(current));
  return lines;
}

LookItem look_item(std::string_view text) {
  constexpr std::string_view estimates = "Estimates (ISH); check on site:";
  // Must be tested before the colon, because this opening can itself be followed by a blank and
  // would then be split as an ordinary label.
  if (text.starts_with(estimates)) {
    const std::string body = "Estimates (ISH):" + std::string(text.substr(estimates.size()));
    return {"Check on site.", sentence_text(body)};
  }
  // Splits at the first colon followed by a blank, so "Bath: door" gives the label "Check Bath."
  // while "3:1" is left whole.
  const std::size_t colon = text.find(": ");
  if (colon != std::string_view::npos) {
    // The rest may begin with any letter a room name or a note can hold.
    const std::string rest = base::upper_first(base::trim(text.substr(colon + 2)));
    return {"Check " + std::string(text.substr(0, colon)) + ".", sentence_text(rest)};
  }
  return {"Check:", sentence_text(text)};
}

}  // namespace plyfold::report::pdf
