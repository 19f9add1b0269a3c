/*
 * Turns typed thicknesses into whole counts of 1/8000 mm and turns counts back into display text.
 * Reading goes one way: the text is trimmed and normalised, read as a ratio with a unit, and only
 * then scaled, so no floating point or rounding enters. The size and exactness checks come last,
 * on the scaled ratio. Display is the lossy direction: it rounds to a step and reports whether it
 * had to. Nothing here keeps state between calls.
 */
#include "units/thick.hpp"

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "base/arith.hpp"
#include "base/sentence.hpp"
#include "base/text.hpp"
#include "units/marks.hpp"

namespace plyfold::units {

namespace {

using base::u128;

constexpr std::string_view kTypeOne = "Type a thickness like 3/4\" or 12mm.";
constexpr std::string_view kBelowZero = "A thickness can't be less than 0.";
constexpr std::string_view kTooThick = "A thickness is at most 6\" (152.4mm).";
constexpr std::string_view kTooFine =
    "Too fine to keep exactly. Type a fraction like 3/16\", or millimetres like 4.5mm.";

// 1 to max_digits ASCII digits; at most 12 of them, so no overflow.
std::optional<u128> read_digits(std::string_view s, std::size_t max_digits) {
  // Refusing an empty run is what makes "3/", "/4" and "5." unreadable.
  if (s.empty() || s.size() > max_digits) return std::nullopt;
  u128 v = 0;
  for (const char c : s) {
    if (!base::is_ascii_digit(c)) return std::nullopt;
    v = v * 10 + static_cast<unsigned>(c - '0');
  }
  return v;
}

std::string normalise_thickness(std::string_view typed) {
  const std::string s = fold_length_marks(typed, MarkWords::inches_only);
  // "1-1/2" is one and a half; a dash anywhere else is kept and refused later.
  std::string dashed;
  for (const char c : s) {
    dashed += (c == '-' && !dashed.empty() && base::is_ascii_digit(dashed.back())) ? ' ' : c;
  }
  // Words are rejoined with exactly one space because read_ratio splits at every space, and a
  // doubled one would count as an extra, empty word.
  std::string joined;
  for (const std::string_view w : base::split_white_space(dashed)) {
    if (!joined.empty()) joined += ' ';
    joined += w;
  }
  return joined;
}

struct Scaled {
  Ratio ratio;
  u128 unit = 0;
};

// The exact ratio the text names and the unit it counts in; nothing when it
// can't be read.
std::optional<Scaled> read_ratio(std::string_view s) {
  // Millimetres take only a decimal, so "1/2mm" is refused. Text without "mm" falls through and
  // counts as inches, with or without a mark.
  if (s.size() >= 2 && s.ends_with("mm")) {
    const auto r = parse_decimal_ratio(base::trim_end(s.substr(0, s.size() - 2)));
    if (!r) return std::nullopt;
    return Scaled{*r, thickness_per_mm};
  }
  while (!s.empty() && s.back() == '"') s.remove_suffix(1);
  s = base::trim_end(s);
  std::vector<std::string_view> words;
  // The <= lets empty text, such as a lone inch mark, yield one empty word, which the decimal
  // reader then refuses.
  for (std::size_t i = 0; i <= s.size();) {
    const std::size_t space = s.find(' ', i);
    const std::size_t end = space == std::string_view::npos ? s.size() : space;
    words.push_back(s.substr(i, end - i));
    i = end + 1;
  }
  std::optional<Ratio> r;
  if (words.size() == 2) {
    const auto whole = read_digits(words[0], 12);
    const auto f = parse_fraction_ratio(words[1]);
    // After a whole number the fraction must be below one: "1 3/2" is refused, though "3/2" alone
    // is read.
    if (!whole || !f || f->denominator == 0 || f->numerator >= f->denominator) return std::nullopt;
    // "1 1/16" becomes (1 * 16 + 1)/16 = 17/16.
    r = Ratio{*whole * f->denominator + f->numerator, f->denominator};
  } else if (words.size() == 1) {
    r = words[0].find('/') != std::string_view::npos ? parse_fraction_ratio(words[0])
                                                     : parse_decimal_ratio(words[0]);
  }
  // Three or more words leave r empty and are refused here.
  if (!r) return std::nullopt;
  return Scaled{*r, thickness_per_inch};
}

}  // namespace

// "4.5" gives 45/10, left unreduced. ".5" is read as 5/10, since digits before the point may be
// missing when a point is present.
std::optional<Ratio> parse_decimal_ratio(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  if (whole.size() > 12) return std::nullopt;
  for (const char c : whole)
    if (!base::is_ascii_digit(c)) return std::nullopt;
  u128 numerator = 0;
  for (const char c : whole) numerator = numerator * 10 + static_cast<unsigned>(c - '0');
  if (point == std::string_view::npos) {
    if (whole.empty()) return std::nullopt;
    return Ratio{numerator, 1};
  }
  const std::string_view decimals = text.substr(point + 1);
  const auto d = read_digits(decimals, 6);
  if (!d) return std::nullopt;
  u128 denominator = 1;
  for (std::size_t i = 0; i < decimals.size(); ++i) denominator *= 10;
  return Ratio{numerator * denominator + *d, denominator};
}

std::optional<Ratio> parse_fraction_ratio(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const auto numerator = read_digits(text.substr(0, slash), 12);
  const auto denominator = read_digits(text.substr(slash + 1), 12);
  if (!numerator || !denominator) return std::nullopt;
  return Ratio{*numerator, *denominator};
}

std::string thickness_unreadable_text(std::string_view typed) {
  std::string m = "Can't read \"";
  m += base::sentence_quote(typed);
  m += "\". ";
  m += kTypeOne;
  return m;
}

std::expected<Thickness, std::string> parse_thickness(std::string_view text) {
  const std::string_view typed = base::trim(text);
  const std::string s = normalise_thickness(typed);
  if (s.empty()) return std::unexpected(std::string(kTypeOne));
  if (s.front() == '-') return std::unexpected(std::string(kBelowZero));
  const auto read = read_ratio(s);
  // A zero denominator, as in "3/0", has to stop here, before the remainder and division below.
  if (!read || read->ratio.denominator == 0)
    return std::unexpected(thickness_unreadable_text(typed));
  const u128 n = read->ratio.numerator;
  const u128 d = read->ratio.denominator;
  // Both factors are far below 2^64, but the product is checked all the same.
  if (n != 0 && read->unit > ~u128{0} / n) return std::unexpected(thickness_unreadable_text(typed));
  const u128 scaled = n * read->unit;
  // Comparing against d times the limit avoids dividing first, which would drop a fraction just
  // over the limit.
  if (scaled > d * static_cast<u128>(thickness_max)) return std::unexpected(std::string(kTooThick));
  // 3/16" gives 609,600 / 16 = 38,100 and is kept; 1/3" gives 203,200 / 3, which leaves a
  // remainder and is refused.
  if (scaled % d != 0) return std::unexpected(std::string(kTooFine));
  return static_cast<Thickness>(scaled / d);
}

// The sign is dropped, so a caller that needs it must add it. The steps are 80 for 0.01 mm and
// 3,175 for 1/64": 150,000 shows as "18.75 mm" exactly, or as 47/64" with exact false.
ThicknessText thickness_text(Thickness t, ThicknessUnit unit) {
  const std::uint64_t mag = base::magnitude(t);
  const std::uint64_t step = unit == ThicknessUnit::mm ? 80 : 3'175;
  std::uint64_t count = mag / step;
  const std::uint64_t rem = mag % step;
  // Halves round up. Rounding before the split into whole and fraction lets it carry: 203,000
  // becomes 64 steps and shows as 1", not 64/64".
  if (2 * rem >= step) ++count;
  ThicknessText out;
  out.exact = rem == 0;
  if (unit == ThicknessUnit::mm) {
    const std::uint64_t cents = count % 100;
    out.text =
        std::to_string(count / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents) + " mm";
    return out;
  }
  const std::uint64_t whole = count / 64;
  const std::uint64_t f = count % 64;
  if (f == 0) {
    out.text = std::to_string(whole) + "\"";
    return out;
  }
  // f is 1 to 63 here, and the gcd reduces it: 48/64 becomes 3/4.
  const std::uint64_t g = std::gcd(f, std::uint64_t{64});
  const std::string fraction = std::to_string(f / g) + "/" + std::to_string(64 / g) + "\"";
  out.text = whole > 0 ? std::to_string(whole) + " " + fraction : fraction;
  return out;
}

// Keeps the trimmed text as typed, not its normalised form, beside the value.
std::expected<TypedThickness, std::string> thickness_or_text(std::string_view text) {
  const auto value = parse_thickness(text);
  if (!value) return std::unexpected(value.error());
  return TypedThickness{std::string(base::trim(text)), *value};
}

std::expected<TypedThickness, std::string> thickness_from_string(std::string text) {
  return thickness_or_text(text);
}

}  // namespace plyfold::units
