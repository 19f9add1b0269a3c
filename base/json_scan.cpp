/*
 * Moves a byte position over JSON text and turns tokens into strings, numbers and checked words. A
 * reader advances as it accepts bytes, and on failure builds an error whose line and column are
 * computed from the position at that moment. That makes the order of advancing and failing part of
 * the result: most readers step past the offending byte and use fail_here, while fail_next reports
 * a byte that has not been read. After a failure the cursor stays where reading stopped.
 */
#include "base/json_scan.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/text.hpp"

namespace plyfold::base {

JsonPlace json_place(std::string_view text, std::size_t index) noexcept {
  index = std::min(index, text.size());
  const std::string_view before = text.substr(0, index);
  const std::size_t last_lf = before.rfind('\n');
  const std::size_t line_start = last_lf == std::string_view::npos ? 0 : last_lf + 1;
  const auto feeds = std::count(before.begin(), before.begin() + line_start, '\n');
  return {1 + static_cast<std::uint64_t>(feeds), index - line_start};
}

std::string json_error_text(const JsonError& e) {
  if (e.line == 0) return e.message;
  return e.message + " at line " + std::to_string(e.line) + " column " + std::to_string(e.column);
}

std::optional<char> JsonCursor::skip_blanks() noexcept {
  while (pos_ < text_.size() && is_json_blank(text_[pos_])) ++pos_;
  return peek();
}

// With nothing read yet this gives column 1. The cap keeps a failure at the end of the text on the
// last byte's column.
JsonPlace JsonCursor::next_place() const noexcept {
  return json_place(text_, std::min(pos_ + 1, text_.size()));
}

JsonError JsonCursor::fail_here(std::string message) const {
  const JsonPlace p = place();
  return JsonError{std::move(message), p.line, p.column, false, {}};
}

JsonError JsonCursor::fail_next(std::string message) const {
  const JsonPlace p = next_place();
  return JsonError{std::move(message), p.line, p.column, false, {}};
}

std::expected<void, JsonError> JsonCursor::read_word(std::string_view word) {
  if (at_end()) return std::unexpected(fail_next("EOF while parsing a value"));
  ++pos_;  // the first byte, already matched by the caller
  // Each byte is consumed before it is judged, so "nuxl" fails at column 3, on the x. The word
  // must not be empty, as substr(1) would throw.
  for (const char expected : word.substr(1)) {
    if (at_end()) return std::unexpected(fail_here("EOF while parsing a value"));
    if (text_[pos_++] != expected) return std::unexpected(fail_here("expected ident"));
  }
  return {};
}

std::expected<std::string, JsonError> JsonCursor::read_string() {
  if (at_end()) return std::unexpected(fail_next("EOF while parsing a value"));
  ++pos_;  // the opening quote
  std::string out;
  for (;;) {
    // Plain ASCII is copied a run at a time; the loop stops at bytes that need a decision: quote,
    // backslash, control bytes and anything from 0x80 up. The unsigned cast matters, since a
    // negative char would pass for a control byte.
    const std::size_t run = pos_;
    while (pos_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
      ++pos_;
    }
    out.append(text_.substr(run, pos_ - run));
    if (at_end()) return std::unexpected(fail_here("EOF while parsing a string"));
    const auto c = static_cast<unsigned char>(text_[pos_]);
    if (c == '"') {
      ++pos_;
      return out;
    }
    if (c == '\\') {
      ++pos_;
      if (auto r = read_escape(out); !r) return std::unexpected(std::move(r.error()));
    } else if (c < 0x20) {
      ++pos_;
      return std::unexpected(
          fail_here("control character (\\u0000-\\u001F) found while parsing a string"));
    } else {
      // The sequence is decoded to validate it, then its original bytes are copied unchanged.
      const Decoded d = decode_utf8_at(text_, pos_);
      if (!d.cp) {
        ++pos_;
        return std::unexpected(fail_here("invalid unicode code point"));
      }
      out.append(text_.substr(pos_, d.size));
      pos_ += d.size;
    }
  }
}

std::expected<std::uint16_t, JsonError> JsonCursor::read_hex4() {
  // The subtraction cannot wrap, because the position never exceeds the text's size. Jumping to
  // the end places the failure after the last byte.
  if (text_.size() - pos_ < 4) {
    pos_ = text_.size();
    return std::unexpected(fail_here("EOF while parsing a string"));
  }
  std::uint16_t n = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = text_[pos_++];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::unexpected(fail_here("invalid escape"));
    }
    // Four hex digits fill the 16 bits exactly: "00e9" gives 0x00E9.
    n = static_cast<std::uint16_t>(n << 4 | digit);
  }
  return n;
}

std::expected<void, JsonError> JsonCursor::read_escape(std::string& out) {
  if (at_end()) return std::unexpected(fail_here("EOF while parsing a string"));
  switch (text_[pos_++]) {
    case '"':
      out += '"';
      return {};
    case '\\':
      out += '\\';
      return {};
    case '/':
      out += '/';
      return {};
    case 'b':
      out += '\b';
      return {};
    case 'f':
      out += '\f';
      return {};
    case 'n':
      out += '\n';
      return {};
    case 'r':
      out += '\r';
      return {};
    case 't':
      out += '\t';
      return {};
    case 'u':
      break;
    default:
      return std::unexpected(fail_here("invalid escape"));
  }
  const auto first = read_hex4();
  if (!first) return std::unexpected(first.error());
  const std::uint16_t n1 = *first;
  if (n1 >= 0xDC00 && n1 <= 0xDFFF) {
    return std::unexpected(fail_here("lone leading surrogate in hex escape"));
  }
  if (n1 < 0xD800 || n1 > 0xDBFF) {
    append_utf8(out, n1);
    return {};
  }
  // A leading surrogate must be followed at once by an escaped trailing one.
  for (const char expected : {'\\', 'u'}) {
    if (at_end()) return std::unexpected(fail_here("EOF while parsing a string"));
    if (text_[pos_++] != expected) {
      return std::unexpected(fail_here("unexpected end of hex escape"));
    }
  }
  const auto second = read_hex4();
  if (!second) return std::unexpected(second.error());
  const std::uint16_t n2 = *second;
  if (n2 < 0xDC00 || n2 > 0xDFFF) {
    return std::unexpected(fail_here("lone leading surrogate in hex escape"));
  }
  // Each surrogate carries 10 bits above the 0x10000 base: D83D and DE00 give 0x10000 + (0x3D <<
  // 10) + 0x200 = 0x1F600.
  append_utf8(out, 0x10000 + ((static_cast<char32_t>(n1) - 0xD800) << 10) +
                       (static_cast<char32_t>(n2) - 0xDC00));
  return {};
}

namespace {

// The power of ten of the leading non-zero digit of the number made of
// `whole`, `fraction` and the exponent `exp10`; nothing when every digit is
// zero. Used to tell overflow from underflow without trusting a huge
// exponent to any parser.
std::optional<std::int64_t> leading_power(std::string_view whole, std::string_view fraction,
                                          std::int64_t exp10) noexcept {
  // In "1200" the first non-zero digit has three digits after it, so the power is 3. In "0.00123"
  // it is at fraction index 2, so the power is -3. The exponent is then added.
  const std::size_t i = whole.find_first_not_of('0');
  if (i != std::string_view::npos) {
    return static_cast<std::int64_t>(whole.size() - 1 - i) + exp10;
  }
  const std::size_t j = fraction.find_first_not_of('0');
  if (j != std::string_view::npos) return -static_cast<std::int64_t>(j + 1) + exp10;
  return std::nullopt;
}

}  // namespace

std::expected<JsonValue, JsonError> JsonCursor::read_number() {
  if (at_end()) return std::unexpected(fail_next("EOF while parsing a value"));
  const std::size_t start = pos_;
  const bool negative = text_[pos_] == '-';
  if (negative) ++pos_;
  if (at_end()) return std::unexpected(fail_here("EOF while parsing a value"));
  const std::size_t whole_start = pos_;
  const char lead = text_[pos_++];
  if (lead == '0') {
    // JSON allows no leading zeros. The second digit is still unread, so fail_next points at it.
    if (!at_end() && is_ascii_digit(text_[pos_])) {
      return std::unexpected(fail_next("invalid number"));
    }
  } else if (lead >= '1' && lead <= '9') {
    while (!at_end() && is_ascii_digit(text_[pos_])) ++pos_;
  } else {
    return std::unexpected(fail_here("invalid number"));
  }
  const std::string_view whole = text_.substr(whole_start, pos_ - whole_start);

  bool floating = false;
  std::string_view fraction;
  if (!at_end() && text_[pos_] == '.') {
    floating = true;
    ++pos_;
    const std::size_t f = pos_;
    while (!at_end() && is_ascii_digit(text_[pos_])) ++pos_;
    // At least one digit must follow the point, so "1." and "1.e5" are refused.
    if (pos_ == f) {
      return std::unexpected(fail_next(at_end() ? "EOF while parsing a value" : "invalid number"));
    }
    fraction = text_.substr(f, pos_ - f);
  }
  std::int64_t exp10 = 0;
  if (!at_end() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    floating = true;
    ++pos_;
    bool exp_negative = false;
    if (!at_end() && (text_[pos_] == '+' || text_[pos_] == '-')) {
      exp_negative = text_[pos_] == '-';
      ++pos_;
    }
    if (at_end()) return std::unexpected(fail_here("EOF while parsing a value"));
    if (!is_ascii_digit(text_[pos_++])) return std::unexpected(fail_here("invalid number"));
    // The check above consumed the first digit so that a failure would stand just past the byte;
    // stepping back lets the loop count that digit.
    --pos_;
    // Saturate: anything past a million is far beyond every double.
    while (!at_end() && is_ascii_digit(text_[pos_])) {
      // Capping after each digit bounds the intermediate value by 10,000,009, so no length of
      // exponent can overflow it.
      exp10 = std::min<std::int64_t>(exp10 * 10 + (text_[pos_] - '0'), 1'000'000);
      ++pos_;
    }
    if (exp_negative) exp10 = -exp10;
  }

  if (!floating) {
    std::uint64_t magnitude = 0;
    const auto r = std::from_chars(whole.data(), whole.data() + whole.size(), magnitude);
    // Integers above 2^64-1 fail this test and are read as floating point below.
    if (r.ec == std::errc{}) {
      if (!negative) return JsonValue(magnitude);
      constexpr std::uint64_t most = std::uint64_t{1} << 63;
      // 2^63 has no positive int64 form, so it cannot be negated like the smaller magnitudes and
      // is mapped to the minimum directly.
      if (magnitude == most) return JsonValue(std::numeric_limits<std::int64_t>::min());
      if (magnitude != 0 && magnitude < most) {
        return JsonValue(-static_cast<std::int64_t>(magnitude));
      }
      // -0 and negatives below -2^63 are floating point.
    }
  }

  const std::string_view token = text_.substr(start, pos_ - start);
  const std::optional<std::int64_t> power = leading_power(whole, fraction, exp10);
  // Keeps the sign for "-0" and for negative numbers too small to represent.
  const double zero = negative ? -0.0 : 0.0;
  if (!power) return JsonValue(zero);
  // Doubles end near 1e308 and their smallest non-zero value is near 5e-324, so powers beyond 400
  // either way are settled without from_chars.
  if (*power > 400) return std::unexpected(fail_here("number out of range"));
  if (*power < -400) return JsonValue(zero);
  double x = 0;
  const auto r =
      std::from_chars(token.data(), token.data() + token.size(), x, std::chars_format::general);
  // from_chars reports overflow and underflow with the same code, so the power decides: "1e309" is
  // refused, while "1e-330" becomes zero.
  if (r.ec == std::errc::result_out_of_range) {
    if (*power > 0) return std::unexpected(fail_here("number out of range"));
    return JsonValue(zero);
  }
  if (r.ec != std::errc{} || r.ptr != token.data() + token.size() || !std::isfinite(x)) {
    return std::unexpected(fail_here("number out of range"));
  }
  return JsonValue(x);
}

}  // namespace plyfold::base
