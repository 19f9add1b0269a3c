#pragma once
// The computer's local offset from UTC, asked of the system once and kept
// for the rest of the run, for every date text the program writes.
//
// The system's answer is `tm_gmtoff` of the local time now (honouring TZ).
// An offset is kept only when its size is at most 840 minutes (14 hours).
// The cache is written once: of two threads asking at the same time the
// first store wins and both get it; a failure is not kept, so the next
// call asks again. Safe on any thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace plyfold::app::os {

inline constexpr std::int64_t kLargestUtcOffset = 840;

// An offset written as text: blanks around it, an optional "+" or "-",
// decimal digits only, at most 840 in size.
std::optional<std::int64_t> parse_offset_text(std::string_view text);

class UtcOffsetCache {
 public:
  std::optional<std::int64_t> get() const noexcept;
  // Stores `minutes` unless a value is there already; gives the kept value.
  std::int64_t store_first(std::int64_t minutes) noexcept;

 private:
  static constexpr std::int64_t kEmpty = INT64_MIN;
  std::atomic<std::int64_t> minutes_{kEmpty};
};

// The cached offset, else the system's answer (kept when in range).
std::optional<std::int64_t> utc_offset_through(
    UtcOffsetCache& cache, const std::function<std::optional<std::int64_t>()>& ask);

// The system's answer now, uncached.
std::optional<std::int64_t> system_utc_offset_minutes();

// The process-wide cached offset.
std::optional<std::int64_t> local_utc_offset_minutes();

}  // namespace plyfold::app::os
