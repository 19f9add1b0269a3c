/*
 * Formats whole-number measures as short texts using only integer division and remainder, so no
 * value is rounded on the way. The two signed formatters write the minus sign first and then work
 * on the magnitude. What adds nothing is left out: a zero fraction, a zero whole part in inches, a
 * trailing zero after the point.
 */
#include "job/derived/number_words.hpp"

#include "base/arith.hpp"

namespace plyfold::job {
inline namespace derived {

std::string inches_text(units::Length n) {
  // Worked on the magnitude so that the most negative length has a text too.
  const std::uint64_t m = base::magnitude(n);
  const std::uint64_t whole = m / 16;
  std::uint64_t num = m % 16;
  std::string s = n < 0 ? "-" : "";
  if (num == 0) return s + std::to_string(whole) + "\"";
  std::uint64_t den = 16;
  // The numerator is 1 to 15 here, so the halving ends at an odd number with den still 2 or more.
  // 24 leaves whole 1 and num 8, which becomes 1/2.
  while (num % 2 == 0) {
    num /= 2;
    den /= 2;
  }
  if (whole != 0) s += std::to_string(whole) + " ";
  return s + std::to_string(num) + "/" + std::to_string(den) + "\"";
}

std::string tenths_as_percent(std::uint32_t tenths) {
  std::string s = std::to_string(tenths / 10);
  if (tenths % 10 != 0) s += "." + std::to_string(tenths % 10);
  return s + "%";
}

std::string hundredths_decimal_text(std::int64_t hundredths) {
  const std::uint64_t m = base::magnitude(hundredths);
  const std::uint64_t w = m / 100;
  const std::uint64_t c = m % 100;
  std::string s = hundredths < 0 ? "-" : "";
  s += std::to_string(w);
  if (c == 0) return s;
  if (c % 10 == 0) return s + "." + std::to_string(c / 10);
  // 2,205 leaves c = 5, which needs the zero to read "22.05" and not "22.5".
  return s + "." + (c < 10 ? "0" : "") + std::to_string(c);
}

}  // namespace derived
}  // namespace plyfold::job
