/*
 * Reads typed or stored number texts into integers and holds them to the limits of the header.
 * Lengths go to the units parser and are range-checked afterwards, while cartons and piece counts
 * share one strict digit reader. A value out of range is refused, not moved to the nearest limit.
 */
#include "job/derived/numbers.hpp"

#include "base/arith.hpp"
#include "base/text.hpp"

namespace plyfold::job {
inline namespace derived {
namespace {

// Digits only (possibly none), read without overflow.
std::optional<std::uint64_t> read_digits(std::string_view s) {
  // A text with no digits reads as 0. The carton reader relies on this for ".5" and "22."; a
  // caller that needs a digit must test for an empty text itself, as parse_whole_number does.
  std::uint64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto times_ten = base::checked_mul_u(v, 10);
    if (!times_ten) return std::nullopt;
    const auto next = base::checked_add_u(*times_ten, static_cast<std::uint64_t>(c - '0'));
    if (!next) return std::nullopt;
    v = *next;
  }
  return v;
}

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::optional<units::Length> parse_roll_width(std::string_view text) {
  const auto v = units::parse_length(text);
  if (!v || *v < roll_width_min || *v > roll_width_max) return std::nullopt;
  return *v;
}

std::expected<units::Length, units::LengthError> parse_product_length(std::string_view text) {
  const std::string_view t = base::trim(text);
  // A foot or inch mark anywhere means the units are already given, so only a text with neither
  // gets an inch mark added. Adding one regardless would change "12'" into a different text.
  if (t.find('\'') == std::string_view::npos && t.find('"') == std::string_view::npos) {
    std::string with_mark(t);
    with_mark += '"';
    return units::parse_length(with_mark);
  }
  return units::parse_length(t);
}

std::optional<std::int64_t> parse_sf_hundredths(std::string_view text) {
  std::string_view t = base::trim(text);
  // Only the two plain spellings of the unit are taken off.
  if (t.size() > 1 && (ends_with(t, "SF") || ends_with(t, "sf"))) {
    // The second trim takes the space out of "22.50 SF". The text may be empty after this, as with
    // " .SF" cut down to its point, and the checks below refuse it.
    t = base::trim(t.substr(0, t.size() - 2));
  }
  const std::size_t point = t.find('.');
  // Without a point the position is npos, and substr then takes the whole text.
  const std::string_view whole = t.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view{} : t.substr(point + 1);
  if (whole.empty() && decimals.empty()) return std::nullopt;
  if (decimals.size() > 2) return std::nullopt;
  const auto w = read_digits(whole);
  const auto d = read_digits(decimals);
  if (!w || !d) return std::nullopt;
  // A single decimal is tenths: "22.5" reads w = 22 and d = 5, giving 2,200 + 50 = 2,250. In
  // "22.05" the two digits already are hundredths.
  const std::uint64_t cents = decimals.size() == 1 ? *d * 10 : *d;
  const auto scaled = base::checked_mul_u(*w, 100);
  if (!scaled) return std::nullopt;
  const auto total = base::checked_add_u(*scaled, cents);
  // Zero is refused here, so "0" and ".00" give nothing.
  if (!total || *total < 1 || *total > static_cast<std::uint64_t>(box_sf_hundredths_max))
    return std::nullopt;
  return static_cast<std::int64_t>(*total);
}

std::expected<units::Length, std::string> parse_plank_side(std::string_view text) {
  auto v = units::parse_length_input(text, true);
  // A text that does not parse keeps the parser's own message; the one below is for the range
  // alone.
  if (!v) return v;
  if (*v < 1 || *v > plank_side_max)
    return std::unexpected(std::string("A plank side is over 0 and up to 144\"."));
  return v;
}

std::optional<std::uint32_t> parse_whole_number(std::string_view text) {
  const std::string_view t = base::trim(text);
  if (t.empty()) return std::nullopt;
  const auto v = read_digits(t);
  if (!v || *v > UINT32_MAX) return std::nullopt;
  if (*v < 1 || *v > pieces_max) return std::nullopt;
  return static_cast<std::uint32_t>(*v);
}

bool splits_valid(const std::vector<std::uint32_t>& splits, std::uint32_t steps) {
  if (splits.size() > 2) return false;
  for (const std::uint32_t s : splits) {
    // With 0 or 1 steps no split can pass, as it would have to be at least 1 and below steps.
    if (s < 1 || s >= steps) return false;
  }
  // The strict comparison also refuses the same split given twice.
  return splits.size() < 2 || splits[0] < splits[1];
}

}  // namespace derived
}  // namespace plyfold::job
