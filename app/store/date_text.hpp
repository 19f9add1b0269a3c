#pragma once
// Today's date as the marks and printouts write it, YYYY-MM-DD in the
// proleptic Gregorian calendar. Years past 9999 take more digits. Pure, no
// overflow at any input: safe on any thread.
#include <cstdint>
#include <string>

namespace plyfold::app::store {

// The local date of an instant: a negative instant counts as 0, the offset
// is added (held at the largest instant), and a negative sum counts as 0.
std::string local_date_text(std::int64_t seconds, std::int64_t utc_offset_minutes);
// The UTC date of an instant.
std::string utc_date_text(std::uint64_t seconds);

}  // namespace plyfold::app::store
