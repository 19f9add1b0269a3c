#pragma once
// Short phrases that messages, undo labels and pages put around names:
// possessives, "the sofa", the north direction, sill labels, file-name case
// keys and the 9x9 tile warning. None of them fails.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_value.hpp"
#include "job/sheet.hpp"

namespace plyfold::job {
inline namespace derived {

// The text trimmed of white space, or nothing when absent or blank. The
// result borrows from the text, so a temporary is refused.
std::optional<std::string_view> nonblank_text(const std::optional<std::string>& text);
std::optional<std::string_view> nonblank_text(const std::optional<std::string>&& text) = delete;

// "Kitchen's", "Stairs'"; the name is not trimmed.
std::string possessive(std::string_view name);
// "the sofa", "the TV", "the furniture" for a blank name.
std::string the_name_phrase(std::string_view name);
// "36" gives 36" with an inch mark; a text not ending in a digit is kept.
std::string with_inch_mark(std::string_view text);
std::string sill_label(const Sill& sill);

// Whole degrees brought into -179 to 180.
std::int16_t normalize_degrees(std::int64_t degrees);
// "North is up", "North 45 deg right of up", "North 90 deg left of up".
std::string north_text(std::int16_t degrees);

// Lower-case letters and digits with single "-" between runs, at most 60
// characters: "Oak & Pine Ave" gives "oak-pine-ave".
std::string case_key(std::string_view text);

bool mentions_9x9_tile(std::string_view text);
// Depth first in stored order: strings, array elements, object keys and
// values; numbers, flags and null never mention it.
bool value_mentions_9x9_tile(const base::JsonValue& value);
// "9x9 tile (asbestos) noted on the job: Kitchen, Hall." or, with no
// places, "9x9 tile (asbestos) noted on the job."
std::string asbestos_tile_warning(const std::vector<std::string>& places);

}  // namespace derived
}  // namespace plyfold::job
