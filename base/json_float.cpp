/*
 * Writes a double as JSON text by taking the shortest scientific form from to_chars, splitting it
 * into sign, digits and exponent, and laying those out again as plain decimal or with an exponent.
 * The text is appended, so what the caller's string already holds stays.
 */
#include "base/json_float.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace plyfold::base {

void append_json_float(std::string& out, double x) {
  if (!std::isfinite(x)) {
    out += "null";
    return;
  }
  // The shortest round-trip digits come from to_chars in scientific form
  // ("d.ddde+XX"); the layout is then rebuilt from the digits and exponent.
  std::array<char, 64> buf{};
  const auto res =
      std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific);
  std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
  if (!sci.empty() && sci.front() == '-') {
    out += '-';
    sci.remove_prefix(1);
  }
  const std::size_t e_at = sci.find('e');
  std::string digits;
  for (const char c : sci.substr(0, e_at)) {
    if (c != '.') digits += c;
  }
  int exp10 = 0;
  std::string_view e = sci.substr(e_at + 1);
  // from_chars accepts a leading minus but no plus, so the plus has to go first.
  if (!e.empty() && e.front() == '+') e.remove_prefix(1);
  std::from_chars(e.data(), e.data() + e.size(), exp10);

  const int n = static_cast<int>(digits.size());
  // 1234.5 arrives as "1.2345e+03": digits "12345", n = 5, point = 4, so the second branch writes
  // "1234.5". Zero has the single digit "0" and point 1, which gives "0.0".
  const int point = exp10 + 1;  // digits before the decimal point
  if (point >= n && point <= 16) {
    out += digits;
    out.append(static_cast<std::size_t>(point - n), '0');
    out += ".0";
  } else if (point > 0 && point <= 16) {
    out.append(digits, 0, static_cast<std::size_t>(point));
    out += '.';
    out.append(digits, static_cast<std::size_t>(point));
  } else if (point > -5 && point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  } else {
    out += digits[0];
    if (n > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'e';
    std::array<char, 16> eb{};
    const auto er = std::to_chars(eb.data(), eb.data() + eb.size(), point - 1);
    out.append(eb.data(), er.ptr);
  }
}

std::string json_float_text(double x) {
  std::string s;
  append_json_float(s, x);
  return s;
}

}  // namespace plyfold::base
