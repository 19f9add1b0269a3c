#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// A pair of texts written as a two-element array, x then y: the written
// form of a drawn corner and of a furniture spot, kept as its two texts.
#include "base/json_value.hpp"
#include "job/drawn.hpp"
#include "job/file/values/read_error.hpp"
#include "job/file/values/read_text.hpp"

namespace plyfold::job {
inline namespace values {

// The items of one array, read in order as two texts: an item that is not
// a string is "…, expected a string", fewer than two items "invalid length
// n, expected an array of length 2", more than two "invalid length n,
// expected fewer elements in array".
ValueRead<TextPoint> spot_from_array(const base::JsonArray& items);
// Any node: not an array is "…, expected an array of length 2".
ValueRead<TextPoint> text_pair_from_value(const base::JsonValue& value);
// The twin over the text; a third item is "trailing characters" at it.
TextRead<TextPoint> text_pair_from_text(JobTextReader& reader);

}  // namespace values
}  // namespace plyfold::job
