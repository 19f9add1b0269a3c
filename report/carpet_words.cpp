/*
 * Words a carpet's roll width, product, pattern match, seam shift and waste for the order summary.
 * The product line falls back on the broadloom text wherever a name or pattern is absent, and the
 * broadloom text rests on the short feet form. Nothing is kept between calls, so they may come in
 * any order.
 */
#include "report/carpet_words.hpp"

#include "job/derived/lookup_words.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/derived/product_words.hpp"
#include "layout/drafts/queries.hpp"

namespace plyfold::report {

std::string roll_feet_text(units::Length roll_width) {
  // 2304 sixteenths leave no remainder and give "12'"; 2592 leave 96 and go to the longer form,
  // "13'6".
  if (roll_width % units::sixteenths_per_foot == 0) {
    return std::to_string(roll_width / units::sixteenths_per_foot) + "'";
  }
  return units::length_text_whole_inches(roll_width);
}

std::string broadloom_text(units::Length roll_width) {
  return roll_feet_text(roll_width) + " broadloom";
}

std::string summary_product_line(const job::Product* product, units::Length roll_width) {
  const std::string b = broadloom_text(roll_width);
  if (!product) return b;
  const std::optional<std::string> p = job::pattern_text(*product);
  const std::optional<std::string_view> n = job::nonblank_text(product->name);
  // With both name and pattern the roll width is dropped; the later tests rely on this one having
  // failed.
  if (n && p) return std::string(*n) + " \u00b7 " + *p;
  if (n) return std::string(*n) + " \u00b7 " + b;
  if (p) return b + " \u00b7 " + *p;
  return b;
}

std::string pattern_match_text(const job::Product* product, units::Length roll_width) {
  const std::string r = units::length_text_whole_inches(roll_width) + " roll.";
  if (!product || !job::pattern_text(*product)) return r + " Plain: no pattern to match.";
  // A pattern text means the length repeat reads.
  const units::Length lr = job::length_repeat(*product).value_or(0);
  // Without a width repeat only the length repeat is printed, with no "x".
  const std::optional<units::Length> wr = job::width_repeat(*product);
  const std::string s =
      wr ? job::inches_text(*wr) + " x " + job::inches_text(lr) : job::inches_text(lr);
  const bool half_drop = product->match == job::Match::half_drop;
  std::string text = r + " " + s + " repeat, " + (half_drop ? "half-drop" : "straight") +
                     " match. Every cut starts on the pattern.";
  // Half of the repeat, rounded up to a whole sixteenth: 288 gives 144 (9"), 289 gives 145.
  if (half_drop)
    text += " Every other strip in a room starts " + job::inches_text((lr + 1) / 2) + " over.";
  return text;
}

std::string shift_text(units::Length shift) {
  if (shift == 0) return "Not moved";
  if (shift < 0) return units::length_text(shift);
  return "+" + units::length_text(shift);
}

std::optional<WasteFigures> waste_figures(const layout::CarpetLayout& layout) {
  std::optional<std::string> text = layout::waste_text(layout);
  const std::optional<std::int64_t> tenths = layout::waste_tenths(layout);
  // Text and number go out together or not at all.
  if (!text || !tenths) return std::nullopt;
  return WasteFigures{std::move(*text), *tenths};
}

std::string strip_waste_prefix(std::string_view text) {
  constexpr std::string_view prefix = "Waste ";
  // Only one leading prefix goes, and its space must match too.
  if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
  return std::string(text);
}

}  // namespace plyfold::report
