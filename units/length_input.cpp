/*
 * Reads a length as a person types it and gives back sixteenths or a message to show. The typed
 * text is first normalised to plain marks and single spaces. Marked text then goes to the
 * stored-form reader, or to the decimal reader when its feet have a point; unmarked text is given
 * marks by its word count and inches_first. Failures stay error kinds until the end, where they
 * become sentences.
 */
#include <string>
#include <string_view>
#include <vector>

#include "base/sentence.hpp"
#include "base/text.hpp"
#include "units/length.hpp"
#include "units/marks.hpp"

namespace plyfold::units {

namespace {

constexpr std::string_view feet_hint = "Type feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\".";
constexpr std::string_view inches_hint = "Type inches (18, 18 1/2, 18.5) or feet and inches (1'6).";
constexpr std::string_view below_zero = "A length can't be less than 0.";

bool contains(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

// Lower case, with typographic marks and spelled units turned into the
// apostrophe and double quote of the stored form.
std::string normalise(std::string_view typed) {
  const std::string s = fold_length_marks(typed, MarkWords::feet_and_inches);

  // A dash between feet and inches is a separator, and a bare ".5" gets
  // its leading zero. The previous character is the one last written.
  std::string out;
  for (const char c : s) {
    const bool after_digit = !out.empty() && base::is_ascii_digit(out.back());
    // 12-6 becomes 12 6, and 12'-6 becomes 12' 6. A dash at the front or after a space stays in
    // the text, so that it can be refused later.
    if (c == '-' && !out.empty() && (after_digit || out.back() == '\'')) {
      out += ' ';
    } else if (c == '.' && !after_digit) {
      out += "0.";
    } else {
      out += c;
    }
  }

  // read_unmarked cuts at every single space, so a longer run left here would count as extra,
  // empty words.
  std::string joined;
  for (const std::string_view w : base::split_white_space(out)) {
    if (!joined.empty()) joined += ' ';
    joined += w;
  }
  return joined;
}

std::expected<Length, LengthError> read_unmarked(std::string_view s, bool inches_first) {
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i <= s.size();) {
    const std::size_t space = s.find(' ', i);
    const std::size_t end = space == std::string_view::npos ? s.size() : space;
    words.push_back(s.substr(i, end - i));
    i = end + 1;
  }
  const auto join = [](std::string_view a, std::string_view mark, std::string_view b) {
    std::string t(a);
    t += mark;
    t += b;
    return t;
  };
  switch (words.size()) {
    case 1:
      if (inches_first) return parse_length(join(words[0], "\"", ""));
      if (contains(words[0], '.')) return parse_decimal_feet(words[0]);
      return parse_length(join(words[0], "'", ""));
    case 2:
      // A fraction as the second word leaves no room for feet: 18 1/2 is read as 18 1/2" when
      // inches come first and refused otherwise.
      if (contains(words[1], '/')) {
        if (inches_first) return parse_length(join(s, "\"", ""));
        return std::unexpected(LengthError::NotALength);
      }
      // Two words without a fraction are feet and inches in both modes: 1 6 is read as 1'6, 288
      // sixteenths.
      return parse_length(join(words[0], "'", words[1]));
    case 3:
      if (contains(words[2], '/'))
        return parse_length(join(words[0], "'", words[1]) + " " + std::string(words[2]));
      return std::unexpected(LengthError::NotALength);
    default:
      return std::unexpected(LengthError::NotALength);
  }
}

std::expected<Length, LengthError> read_normalised(std::string_view s, bool inches_first) {
  // Has to come before parse_length, which reports a dash as a negative length: 12 - 6 is
  // unreadable, not below zero.
  if (contains(s, '-')) return std::unexpected(LengthError::NotALength);
  const std::size_t mark = s.find('\'');
  if (mark != std::string_view::npos) {
    const std::string_view feet = base::trim(s.substr(0, mark));
    if (contains(feet, '.')) {
      // parse_length takes whole feet only, so 12.5' is handled here. Decimal feet already hold
      // the inches, and 12.5'6 is refused.
      if (!base::trim(s.substr(mark + 1)).empty()) return std::unexpected(LengthError::NotALength);
      return parse_decimal_feet(feet);
    }
    return parse_length(s);
  }
  if (contains(s, '"')) return parse_length(s);
  return read_unmarked(s, inches_first);
}

std::string message_for(LengthError e, std::string_view typed, std::string_view hint) {
  std::string m;
  switch (e) {
    case LengthError::Empty:
    case LengthError::NotALength:
      m = "Can't read \"";
      // Quotes the text as typed, so the person sees their own words and not the normalised form.
      m += base::sentence_quote(typed);
      m += "\".";
      break;
    case LengthError::Negative:
      return std::string(below_zero);
    case LengthError::BadFraction:
      m = "Fractions are halves to sixteenths: 1/2, 3/4, 5/8, 7/16.";
      break;
    case LengthError::TooManyDecimals:
      m = "Two decimal places at most.";
      break;
    case LengthError::InchesOver11:
      m = "Inches after the feet go up to 11 (5'12 is 6'0).";
      break;
    case LengthError::TooBig:
      return "Too long to be a length.";
  }
  m += ' ';
  m += hint;
  return m;
}

}  // namespace

std::expected<Length, std::string> parse_length_input(std::string_view text, bool inches_first) {
  const std::string_view typed = base::trim(text);
  const std::string_view hint = inches_first ? inches_hint : feet_hint;
  const std::string s = normalise(typed);
  if (s.empty()) return std::unexpected("Type a length. " + std::string(hint));
  // Comes after the empty test because front() needs a character.
  if (s.front() == '-') return std::unexpected(std::string(below_zero));
  const auto v = read_normalised(s, inches_first);
  if (!v) return std::unexpected(message_for(v.error(), typed, hint));
  return *v;
}

}  // namespace plyfold::units
