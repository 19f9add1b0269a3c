#pragma once
// Dates are kept as ISO text (YYYY-MM-DD, sometimes followed by more) and
// shown month first, the way the shop reads them.
#include <optional>
#include <string>
#include <string_view>

namespace plyfold::plan {

// "2024-03-15 10:42" becomes "03-15-2024 10:42"; a text that does not start
// with a YYYY-MM-DD shape is given back unchanged.
std::string display_date(std::string_view text);

// A typed date ("11/13/26", "11-13-2026", "2026-1-3") in the stored form
// "2026-11-13"; nothing when it is not a real calendar date.
std::optional<std::string> parse_date_text(std::string_view text);

}  // namespace plyfold::plan
