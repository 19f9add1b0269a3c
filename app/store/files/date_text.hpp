#pragma once
// Today's date as the marks and printouts write it, YYYY-MM-DD in the
// proleptic Gregorian calendar. Years past 9999 take more digits. Pure, no
// overflow at any input: safe on any thread.
#include <cstdint>
#include <optional>
#include <string>

namespace plyfold::app::store {
inline namespace files {

// The local date of an instant: a negative instant counts as 0, the offset
// is added (held at the largest instant), and a negative sum counts as 0.
std::string local_date_text(std::int64_t seconds, std::int64_t utc_offset_minutes);
// The UTC date of an instant.
std::string utc_date_text(std::uint64_t seconds);

// Today's date at that instant: the local date when the offset is known,
// else the UTC date followed by " UTC".
std::string today_date_text_at(std::uint64_t seconds, std::optional<std::int64_t> offset_minutes);
// The same with the system clock and the local offset (which asks the
// system once per run).
std::string today_date_text();

}  // namespace files
}  // namespace plyfold::app::store
