#pragma once
// Dates are kept as ISO text (YYYY-MM-DD, sometimes followed by more) and
// shown month first, the way the shop reads them; and the width of a
// window of the plan as the window panel shows it. Pure; any thread.
#include <optional>
#include <string>
#include <string_view>

#include "plan/model/door.hpp"

namespace plyfold::plan {
inline namespace model {

// "2024-03-15 10:42" becomes "03-15-2024 10:42"; a text that does not start
// with a YYYY-MM-DD shape is given back unchanged.
std::string display_date(std::string_view text);

// A typed date ("11/13/26", "11-13-2026", "2026-1-3") in the stored form
// "2026-11-13"; nothing when it is not a real calendar date.
std::optional<std::string> parse_date_text(std::string_view text);

// The window's width as a length text ("2'6", "3'0 1/2"), nothing before it.
std::string window_width_text(const PlacedSpan& window);

}  // namespace model
}  // namespace plyfold::plan
