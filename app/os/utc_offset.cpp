/*
 * Finds the local offset from UTC in minutes and keeps the first good answer for the whole
 * process. A request looks in the cache, asks the system when it is empty, checks the range and
 * then stores. No lock is held while asking, so two threads may both ask, and store_first settles
 * which answer both use.
 */
#include "app/os/utc_offset.hpp"

#include <ctime>

#include "base/text.hpp"

namespace plyfold::app::os {

std::optional<std::int64_t> parse_offset_text(std::string_view text) {
  text = base::trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!base::is_ascii_digits(text)) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    // "-330" runs through 3, 33 and 330 and ends as -330; "900" is refused at its third digit.
    value = value * 10 + (c - '0');
    // Anything past the limit is refused, so no number can overflow.
    if (value > kLargestUtcOffset) return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<std::int64_t> UtcOffsetCache::get() const noexcept {
  const std::int64_t v = minutes_.load(std::memory_order_acquire);
  // The empty mark lies far outside the accepted range, so no stored offset can be mistaken for
  // it.
  if (v == kEmpty) return std::nullopt;
  return v;
}

std::int64_t UtcOffsetCache::store_first(std::int64_t minutes) noexcept {
  std::int64_t expected = kEmpty;
  if (minutes_.compare_exchange_strong(expected, minutes, std::memory_order_acq_rel)) {
    return minutes;
  }
  // A failed exchange puts the value already held into `expected`, so the loser returns the
  // winner's offset.
  return expected;
}

std::optional<std::int64_t> utc_offset_through(
    UtcOffsetCache& cache, const std::function<std::optional<std::int64_t>()>& ask) {
  if (auto kept = cache.get()) return kept;
  const std::optional<std::int64_t> answer = ask();
  if (!answer || *answer > kLargestUtcOffset || *answer < -kLargestUtcOffset) return std::nullopt;
  return cache.store_first(*answer);
}

std::optional<std::int64_t> system_utc_offset_minutes() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
    return std::nullopt;
  }
  // tm_gmtoff is in seconds, positive east of UTC: 19800 gives 330.
  return static_cast<std::int64_t>(local.tm_gmtoff) / 60;
}

std::optional<std::int64_t> local_utc_offset_minutes() {
  // Never destroyed: the time-zone thread may still run while main ends.
  static UtcOffsetCache* const cache = new UtcOffsetCache;
  return utc_offset_through(*cache, system_utc_offset_minutes);
}

}  // namespace plyfold::app::os
