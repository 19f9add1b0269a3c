#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Corner references (`Ref`) and the free `header` value, over the value
// tree and over the text.
//
// A Ref is, in this order of preference: a string (a name); an array whose
// every element is a Ref (a list, possibly empty); a Through, written as an
// object with the keys `through` (a Ref, required), `toward` (a direction
// word, required) and `wall` (a text or null, optional) and no other, or
// as the array [through, toward, wall] of exactly three elements. A value
// that fits none of them is "data did not match any variant of untagged
// enum Ref", whatever failed deep inside.
//
// The text reader buffers the whole value first (faults of JSON form stand
// where they are found) and then reads that copy as the tree reader does,
// so both take the same forms. Each node of a nested array is classified
// once, bottom-up: trying the forms in turn by re-reading the children
// would take time exponential in the depth, and a damaged file could then
// hang the thread that lists the jobs folder.
#include <optional>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/values/read_error.hpp"
#include "job/file/values/read_text.hpp"
#include "job/ref.hpp"

namespace plyfold::job {
inline namespace records {

// One Ref from a node that is not null (callers turn null into none).
ValueRead<Ref> read_ref_value(const base::JsonValue& value);
// Null is nothing; anything else must be a Ref.
ValueRead<std::optional<Ref>> read_optional_ref_value(const base::JsonValue& value);
// The list form: each element of a buffered array read as a Ref; the first
// element that is none gives the reference message.
ValueRead<std::vector<Ref>> ref_list_from_buffered(const base::JsonArray& items);

// The text forms: the failure that no form fits is unplaced.
TextRead<Ref> ref_from_reader(JobTextReader& reader);
TextRead<std::optional<Ref>> read_optional_ref(JobTextReader& reader);

// `Job.header`: any value, kept whole with its keys in order; null is nothing.
ValueRead<std::optional<base::JsonValue>> read_optional_header_value(const base::JsonValue& value);
TextRead<std::optional<base::JsonValue>> read_optional_header(JobTextReader& reader);

namespace kind {

struct Ref {
  using type = job::Ref;
  static ValueRead<type> from_value(const base::JsonValue& v) { return read_ref_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return ref_from_reader(r); }
};

}  // namespace kind
}  // namespace records
}  // namespace plyfold::job
