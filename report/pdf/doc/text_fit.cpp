#include "report/pdf/doc/text_fit.hpp"

#include <cstddef>
#include <vector>

#include "base/text.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

std::string fit_text_to_width(const PaperContext& paper, std::string_view text,
                              const TextRun& style, float width) {
  auto fits = [&](std::string_view candidate) {
    TextRun run = style;
    run.text = candidate;
    run.colour = paper.theme.ink(1);
    run.tabular = 1;
    return measure_text_runs(paper.fonts, std::span(&run, 1)).width <= width;
  };
  if (fits(text)) return std::string(text);
  // Where each character ends, so that a prefix is whole characters.
  std::vector<std::size_t> ends;
  for (std::size_t at = 0; at < text.size();) {
    at += base::decode_utf8_at(text, at).size;
    ends.push_back(at);
  }
  auto shortened = [&](std::size_t k) {
    return std::string(text.substr(0, k == 0 ? 0 : ends[k - 1])) + "\u2026";
  };
  // The width grows with the prefix, so the longest fitting one is found by
  // halving: `low` fits (or is -1), `high` does not.
  std::ptrdiff_t low = -1;
  std::ptrdiff_t high = static_cast<std::ptrdiff_t>(ends.size());
  while (high - low > 1) {
    const std::ptrdiff_t mid = low + (high - low) / 2;
    if (fits(shortened(static_cast<std::size_t>(mid)))) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return low < 0 ? std::string() : shortened(static_cast<std::size_t>(low));
}

}  // namespace doc
}  // namespace plyfold::report::pdf
