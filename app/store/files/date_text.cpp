/*
 * Turns seconds since 1970 into date text by whole-number arithmetic, without the system's
 * calendar functions. The local date shifts the instant by the offset and then takes the same path
 * as the UTC date. Only the last function reads the clock and the offset, so the others give the
 * same text for the same input.
 */
#include "app/store/files/date_text.hpp"

#include <cstdint>

#include "app/os/start_log.hpp"
#include "app/os/utc_offset.hpp"
#include "base/arith.hpp"

namespace plyfold::app::store {
inline namespace files {
namespace {

// The civil date of a count of days since 1970-01-01 (never negative).
std::string date_of_days(std::uint64_t days) {
  // Eras of 400 years (146097 days) from 0000-03-01.
  const std::uint64_t z = days + 719468;
  // Years are counted from 1 March, which puts the leap day at the end. Day 0 gives era 4, day
  // 135080 in it, year 369 and day 306 of that year.
  const std::uint64_t era = z / 146097;
  const std::uint64_t doe = z - era * 146097;
  const std::uint64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::uint64_t year = yoe + era * 400;
  const std::uint64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::uint64_t mp = (5 * doy + 2) / 153;
  const std::uint64_t day = doy - (153 * mp + 2) / 5 + 1;
  const std::uint64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February belong to the year begun the March before: day 0 has month index 10, so
  // 1969 becomes 1970.
  if (month <= 2) ++year;
  std::string y = std::to_string(year);
  if (y.size() < 4) y.insert(0, 4 - y.size(), '0');
  const auto two = [](std::uint64_t v) {
    return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
  };
  return y + "-" + two(month) + "-" + two(day);
}

}  // namespace

std::string local_date_text(std::int64_t seconds, std::int64_t utc_offset_minutes) {
  const std::int64_t from = seconds < 0 ? 0 : seconds;
  std::int64_t at = base::saturating_add(from, base::saturating_mul(utc_offset_minutes, 60));
  if (at < 0) at = 0;
  return utc_date_text(static_cast<std::uint64_t>(at));
}

std::string utc_date_text(std::uint64_t seconds) { return date_of_days(seconds / 86400); }

std::string today_date_text_at(std::uint64_t seconds, std::optional<std::int64_t> offset_minutes) {
  if (!offset_minutes) return utc_date_text(seconds) + " UTC";
  // Clamped before the cast, as a larger value would turn negative and then count as 0.
  const std::int64_t instant = seconds > static_cast<std::uint64_t>(INT64_MAX)
                                   ? INT64_MAX
                                   : static_cast<std::int64_t>(seconds);
  return local_date_text(instant, *offset_minutes);
}

std::string today_date_text() {
  return today_date_text_at(os::unix_seconds_now(), os::local_utc_offset_minutes());
}

}  // namespace files
}  // namespace plyfold::app::store
