/*
 * Joins a product's pattern and maker fields into single lines, leaving out what is absent so that
 * no stray separators or lead words remain. Repeats come through the range-checked readers, while
 * the maker details are free text that is only trimmed.
 */
#include "job/derived/product_words.hpp"

#include <string_view>
#include <vector>

#include "base/text.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/product_numbers.hpp"

namespace plyfold::job {
inline namespace derived {

std::optional<std::string> pattern_text(const Product& p) {
  const Match match = p.match.value_or(Match::straight);
  if (match == Match::none) return std::nullopt;
  const auto length = length_repeat(p);
  // The length repeat is required: a product with only a width repeat gets no pattern text.
  if (!length) return std::nullopt;
  const std::string word = match == Match::half_drop ? "half-drop" : "straight";
  const std::string l = inches_text(*length);
  // A width repeat that does not read is treated like an absent one, and the shorter form below is
  // used.
  if (const auto width = width_repeat(p)) return inches_text(*width) + " x " + l + " " + word;
  return l + " repeat, " + word;
}

std::optional<std::string> product_details_text(const Product& p) {
  std::vector<std::string> parts;
  const auto add = [&parts](std::string_view lead, const std::optional<std::string>& field) {
    if (!field) return;
    const std::string_view t = base::trim(*field);
    // Checked before the lead word is added, so a blank style does not leave a bare "style " in
    // the line.
    if (t.empty()) return;
    parts.push_back(std::string(lead) + std::string(t));
  };
  add("", p.manufacturer);
  add("style ", p.style_number);
  add("color ", p.color_name);
  if (parts.empty()) return std::nullopt;
  std::string s;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The comma depends on the parts kept, not on the fields: without a maker the line starts
    // "style 4410, color Sand."
    if (i) s += ", ";
    s += parts[i];
  }
  return s + ".";
}

}  // namespace derived
}  // namespace plyfold::job
