#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Lists of plain items, over the value tree and over the text: text pairs
// (a drawn room's corners), lists of text pairs (its holes), texts, and
// unsigned 32-bit numbers (the steps a stair carpet is split after).
//
// Over the value tree each reader takes either the elements of the array
// or the field's node (not an array: "…, expected a sequence"). Over the
// text the reader stands just past the `[` and is left on the `]`; a whole
// list with its brackets is kind::List<…>::from_text.
#include <cstdint>
#include <string>
#include <vector>

#include "base/json_value.hpp"
#include "job/drawn.hpp"
#include "job/file/records/read_kinds.hpp"

namespace plyfold::job {
inline namespace records {

using TextPairList = std::vector<TextPoint>;

// A drawn room's corners (the drawn-room readers call this list
// drawn_corner_list_from_value).

ValueRead<TextPairList> text_pair_list_from_value(const base::JsonArray& items);
ValueRead<TextPairList> text_pair_list_from_value(const base::JsonValue& value);
TextRead<TextPairList> text_pair_list_from_text(JobTextReader& reader);

// Each element itself a list of text pairs ("…, expected a sequence"): a
// drawn room's holes, each an outline (outline_list_from_value there).
ValueRead<std::vector<TextPairList>> text_pair_list_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<TextPairList>> text_pair_list_list_from_value(const base::JsonValue& value);
TextRead<std::vector<TextPairList>> text_pair_list_list_from_text(JobTextReader& reader);

ValueRead<std::vector<std::string>> text_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<std::string>> text_list_from_value(const base::JsonValue& value);
TextRead<std::vector<std::string>> text_list_from_text(JobTextReader& reader);

// Each element a whole number from 0 to 4294967295 ("u32"): the steps a
// stair carpet is split after (split_list_from_value there).
ValueRead<std::vector<std::uint32_t>> number_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<std::uint32_t>> number_list_from_value(const base::JsonValue& value);
TextRead<std::vector<std::uint32_t>> number_list_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
