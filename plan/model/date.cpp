/*
 * Turns stored ISO dates into month-first text, and typed dates back into ISO text. The two
 * directions differ in strictness: display_date looks only at the shape of the first ten
 * characters, while parse_date_text also checks the calendar. The digit helpers serve parsing,
 * which checks a part's length and digits before taking its value.
 */
#include "plan/model/date.hpp"

#include <vector>

#include "base/text.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace model {

namespace {

bool digits_of_size(std::string_view s, std::size_t lo, std::size_t hi) {
  return s.size() >= lo && s.size() <= hi && base::is_ascii_digits(s);
}

int value_of(std::string_view digits) {
  // Has no overflow check; callers pass at most four digits, so the value stays within 9999.
  int v = 0;
  for (const char c : digits) v = v * 10 + (c - '0');
  return v;
}

bool is_leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  switch (month) {
    case 2:
      return is_leap(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

std::string padded(int v, std::size_t width) {
  std::string s = std::to_string(v);
  if (s.size() < width) s.insert(0, width - s.size(), '0');
  return s;
}

}  // namespace

std::string display_date(std::string_view text) {
  // The size test comes first because the indexing and substr calls after it need ten characters.
  // Month and day are not range-checked: "2024-99-01" becomes "99-01-2024".
  const bool iso = text.size() >= 10 && base::is_ascii_digits(text.substr(0, 4)) &&
                   text[4] == '-' && base::is_ascii_digits(text.substr(5, 2)) && text[7] == '-' &&
                   base::is_ascii_digits(text.substr(8, 2));
  if (!iso) return std::string(text);
  std::string out;
  out.reserve(text.size());
  out += text.substr(5, 2);
  out += '-';
  out += text.substr(8, 2);
  out += '-';
  out += text.substr(0, 4);
  out += text.substr(10);
  return out;
}

std::optional<std::string> parse_date_text(std::string_view text) {
  const std::string_view t = base::trim(text);
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Runs one step past the last character so that the final part is pushed too. Two separators in
  // a row give an empty part, which the digit checks refuse.
  for (std::size_t i = 0; i <= t.size(); ++i) {
    if (i == t.size() || t[i] == '-' || t[i] == '/') {
      parts.push_back(t.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.size() != 3) return std::nullopt;
  int year = 0;
  int month = 0;
  int day = 0;
  // A first part of four characters selects year-first order; any other length means month first.
  if (parts[0].size() == 4) {
    if (!digits_of_size(parts[0], 4, 4) || !digits_of_size(parts[1], 1, 2) ||
        !digits_of_size(parts[2], 1, 2))
      return std::nullopt;
    year = value_of(parts[0]);
    month = value_of(parts[1]);
    day = value_of(parts[2]);
  } else {
    if (!digits_of_size(parts[0], 1, 2) || !digits_of_size(parts[1], 1, 2)) return std::nullopt;
    month = value_of(parts[0]);
    day = value_of(parts[1]);
    if (digits_of_size(parts[2], 2, 2)) {
      // Two-digit years all fall in 2000 to 2099: "26" gives 2026.
      year = 2000 + value_of(parts[2]);
    } else if (digits_of_size(parts[2], 4, 4)) {
      year = value_of(parts[2]);
    } else {
      return std::nullopt;
    }
  }
  // The month is checked before days_in_month is called, since that gives 31 for any number it
  // does not list.
  if (year == 0 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month))
    return std::nullopt;
  return padded(year, 4) + "-" + padded(month, 2) + "-" + padded(day, 2);
}

std::string window_width_text(const PlacedSpan& window) { return units::length_text(window.width); }

}  // namespace model
}  // namespace plyfold::plan
