/*
 * Reads the stored length form and its pieces into sixteenths, using integers throughout.
 * parse_length splits at the apostrophe, reads the feet as digits and leaves the rest to
 * parse_inches_part, which in turn uses the fraction reader; the signed reader only takes off a
 * leading dash first. Every number passes through read_digits and every scaling through
 * whole_plus, so a value that doesn't fit comes back as TooBig. The first error met is handed up
 * unchanged, which makes the order of the checks decide what the caller is told.
 */
#include <array>
#include <cstdint>
#include <string_view>

#include "base/arith.hpp"
#include "base/text.hpp"
#include "units/digits.hpp"
#include "units/length.hpp"

namespace plyfold::units {

namespace detail {

std::expected<std::int64_t, LengthError> read_digits(std::string_view text) {
  if (!base::is_ascii_digits(text)) return std::unexpected(LengthError::NotALength);
  std::int64_t v = 0;
  for (const char c : text) {
    // Both steps are checked, since either can pass the 64-bit limit: 9223372036854775807 is read,
    // and one more is TooBig. Leading zeros do no harm, and the result is never negative.
    const auto times = base::checked_mul(v, 10);
    const auto plus = times ? base::checked_add(*times, c - '0') : std::nullopt;
    if (!plus) return std::unexpected(LengthError::TooBig);
    v = *plus;
  }
  return v;
}

std::size_t char_count(std::string_view text) {
  std::size_t n = 0;
  // Moves on by the decoded size of each character while n counts them, so a two-byte character
  // such as ½ adds 1.
  for (std::size_t i = 0; i < text.size(); ++n) i += base::decode_utf8_at(text, i).size;
  return n;
}

}  // namespace detail

namespace {

using detail::char_count;
using detail::read_digits;

// The stored form keeps ASCII white space only between its words, and
// vertical tab is deliberately not one of them.
bool is_inches_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// The inches part holds one or two words; `count` says how many were
// found, up to three (a third is only ever a refusal), so that reading a
// length allocates nothing.
struct InchesWords {
  std::array<std::string_view, 2> word;
  std::size_t count = 0;
};

InchesWords split_inches_words(std::string_view s) {
  InchesWords words;
  std::size_t i = 0;
  while (i < s.size() && words.count < 3) {
    while (i < s.size() && is_inches_space(s[i])) ++i;
    const std::size_t start = i;
    while (i < s.size() && !is_inches_space(s[i])) ++i;
    // Only trailing white space gets here with no word; i is then at the end and the outer loop
    // stops.
    if (i == start) continue;
    // The words are views into s, so they are valid only as long as its text. A third word is
    // counted but not stored.
    if (words.count < 2) words.word[words.count] = s.substr(start, i - start);
    ++words.count;
  }
  return words;
}

std::expected<Length, LengthError> whole_plus(std::int64_t whole, std::int64_t per,
                                              std::int64_t part) {
  const auto scaled = base::checked_mul(whole, per);
  const auto total = scaled ? base::checked_add(*scaled, part) : std::nullopt;
  if (!total) return std::unexpected(LengthError::TooBig);
  return *total;
}

// True for an empty text, so callers must rule that out before they index the first digit.
bool all_ascii_digits(std::string_view s) {
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::expected<Length, LengthError> parse_sixteenths_fraction(std::string_view text) {
  const std::size_t slash = text.find('/');
  // With no slash this reads the whole text, so 3 passes here and is refused by the next test,
  // which also keeps slash + 1 from wrapping round to 0.
  const auto numerator = read_digits(text.substr(0, slash));
  if (!numerator) return std::unexpected(numerator.error());
  if (slash == std::string_view::npos || slash + 1 == text.size())
    return std::unexpected(LengthError::NotALength);
  const auto denominator = read_digits(text.substr(slash + 1));
  if (!denominator) return std::unexpected(denominator.error());
  const std::int64_t d = *denominator;
  // The denominator is checked before it divides anything ("3/0").
  if (d != 2 && d != 4 && d != 8 && d != 16) return std::unexpected(LengthError::BadFraction);
  if (*numerator <= 0 || *numerator >= d) return std::unexpected(LengthError::BadFraction);
  // 16 / d is exact for the four denominators let through: 3/8 gives 3 * 2 = 6. The fraction need
  // not be reduced, so 6/8 gives 12.
  return *numerator * (16 / d);
}

std::expected<InchesPart, LengthError> parse_inches_part(std::string_view text) {
  const InchesWords words = split_inches_words(text);
  if (words.count == 0 || words.count > 2) return std::unexpected(LengthError::NotALength);
  const std::string_view first = words.word[0];
  // A fraction in first place must be the only word; its whole inches are 0.
  if (first.find('/') != std::string_view::npos) {
    if (words.count == 2) return std::unexpected(LengthError::NotALength);
    const auto f = parse_sixteenths_fraction(first);
    if (!f) return std::unexpected(f.error());
    return InchesPart{0, *f};
  }
  const std::size_t point = first.find('.');
  if (point != std::string_view::npos) {
    if (words.count == 2) return std::unexpected(LengthError::NotALength);
    const auto whole = read_digits(first.substr(0, point));
    if (!whole) return std::unexpected(whole.error());
    const std::string_view decimals = first.substr(point + 1);
    if (decimals.empty()) return std::unexpected(LengthError::NotALength);
    // Counts characters and not bytes, so that 5½ is refused as not a length instead of as too
    // many decimals. After this and the digit test there are exactly one or two bytes to index.
    if (char_count(decimals) > 2) return std::unexpected(LengthError::TooManyDecimals);
    if (!all_ascii_digits(decimals)) return std::unexpected(LengthError::NotALength);
    std::int64_t u = decimals[0] - '0';
    // Brings one decimal to hundredths: .5 and .50 are both 50, which is 8 sixteenths.
    u = decimals.size() == 2 ? u * 10 + (decimals[1] - '0') : u * 10;
    // The remainder is a multiple of 4, so there is never a tie.
    std::int64_t v = u * 16 / 100;
    if (u * 16 - v * 100 >= 50) ++v;
    const auto total = whole_plus(*whole, 16, v);
    if (!total) return std::unexpected(total.error());
    // Rounding can carry the total into the next inch while whole_inches stays as typed: 11.99
    // gives 11 whole inches and a total of 192.
    return InchesPart{*whole, *total};
  }
  const auto whole = read_digits(first);
  if (!whole) return std::unexpected(whole.error());
  std::int64_t fraction = 0;
  if (words.count == 2) {
    const auto f = parse_sixteenths_fraction(words.word[1]);
    if (!f) return std::unexpected(f.error());
    fraction = *f;
  }
  const auto total = whole_plus(*whole, 16, fraction);
  if (!total) return std::unexpected(total.error());
  return InchesPart{*whole, *total};
}

std::expected<Length, LengthError> parse_length(std::string_view text) {
  const std::string_view t = base::trim(text);
  if (t.empty()) return std::unexpected(LengthError::Empty);
  // A dash anywhere gives Negative, ahead of the other checks; parse_signed_length must strip its
  // own dash before calling.
  if (t.find('-') != std::string_view::npos) return std::unexpected(LengthError::Negative);
  const std::size_t mark = t.find('\'');
  if (mark != std::string_view::npos) {
    const auto feet = read_digits(base::trim(t.substr(0, mark)));
    if (!feet) return std::unexpected(feet.error());
    std::string_view rest = base::trim(t.substr(mark + 1));
    // The closing inch mark is optional after feet: 12'6 and 12'6" read the same.
    if (!rest.empty() && rest.back() == '"') rest.remove_suffix(1);
    InchesPart inches;
    if (rest.empty()) {
      // "12'"" has an inch mark with no inches in front of it.
      if (t.back() == '"') return std::unexpected(LengthError::NotALength);
    } else {
      const auto part = parse_inches_part(rest);
      if (!part) return std::unexpected(part.error());
      // Tests the inches as typed and not the rounded total, so 5'11.99 is accepted and comes to
      // 960 + 192 = 1152, the same as 6'0.
      if (part->whole_inches > 11) return std::unexpected(LengthError::InchesOver11);
      inches = *part;
    }
    return whole_plus(*feet, 192, inches.total);
  }
  // Without feet the inch mark is required and the inches have no upper limit of 11: 150" is 2400.
  if (t.back() == '"') {
    const auto part = parse_inches_part(t.substr(0, t.size() - 1));
    if (!part) return std::unexpected(part.error());
    return part->total;
  }
  // A bare number could be feet or inches; the stored form never guesses.
  return std::unexpected(LengthError::NotALength);
}

std::expected<Length, LengthError> parse_signed_length(std::string_view text) {
  const std::string_view t = base::trim_start(text);
  if (!t.empty() && t.front() == '-') {
    const auto v = parse_length(t.substr(1));
    if (!v) return v;
    // parse_length never gives a negative value, so the negation can't overflow. A lone dash
    // leaves an empty text and comes back as Empty.
    return -*v;
  }
  return parse_length(t);
}

std::expected<Length, LengthError> parse_decimal_feet(std::string_view text) {
  const std::size_t point = text.find('.');
  const auto feet = read_digits(text.substr(0, point));
  if (!feet) return std::unexpected(feet.error());
  if (point == std::string_view::npos || point + 1 == text.size())
    return std::unexpected(LengthError::NotALength);
  const std::string_view decimals = text.substr(point + 1);
  if (char_count(decimals) > 2) return std::unexpected(LengthError::TooManyDecimals);
  if (!all_ascii_digits(decimals)) return std::unexpected(LengthError::NotALength);
  std::int64_t g = decimals[0] - '0';
  g = decimals.size() == 2 ? g * 10 + (decimals[1] - '0') : g * 10;
  // Hundredths of a foot to sixteenths: 12.55 gives 55 * 192 = 10,560, so 105 with 60 left over,
  // rounded up to 106. The remainder is a multiple of 4 here too, so it is never exactly 50.
  std::int64_t part = g * 192 / 100;
  if (g * 192 - part * 100 >= 50) ++part;
  return whole_plus(*feet, 192, part);
}

}  // namespace plyfold::units
