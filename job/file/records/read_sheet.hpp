#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Readers of the measure sheet's start points, marks and corners, and of
// the four numbers that place a mark or a note on the measure-sheet photo,
// over the value tree and over the text.
//
// A mark's `to`, `filled` and `photo` may be left out of an object but must
// hold their place in an array (null for none), so a short mark array is
// refused at the first of them it does not reach.
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/records/read_enum_kinds.hpp"
#include "job/file/records/read_record.hpp"
#include "job/file/records/read_ref.hpp"
#include "job/sheet.hpp"

namespace plyfold::job {
inline namespace records {

// The four numbers of a photo region, read in order: an element that is no
// u32 fails on itself even in a short array; fewer than four is "invalid
// length n, expected an array of length 4"; more is "invalid length n,
// expected fewer elements in array".
ValueRead<PhotoBox> photo_region_from_array(const base::JsonArray& items);
// Any node: not an array (null included) is "…, expected an array of length 4".
ValueRead<PhotoBox> photo_region_from_value(const base::JsonValue& value);
// The twin over the text; a fifth element is "trailing characters" at it.
TextRead<PhotoBox> photo_region_from_text(JobTextReader& reader);

namespace kind {

struct PhotoRegion {
  using type = PhotoBox;
  static ValueRead<type> from_value(const base::JsonValue& v) { return photo_region_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return photo_region_from_text(r); }
};

}  // namespace kind

template <>
struct RecordRead<Origin> {
  static constexpr std::tuple fields{
      FieldRead<&Origin::id, kind::Text>{"id"},
      FieldRead<&Origin::at, kind::Text>{"at"},
      FieldRead<&Origin::grows_x, kind::Word<GrowsX>>{"grows_x"},
      FieldRead<&Origin::grows_y, kind::Word<GrowsY>>{"grows_y"},
  };
};

template <>
struct RecordRead<Mark> {
  static constexpr std::tuple fields{
      FieldRead<&Mark::id, kind::Text>{"id"},
      FieldRead<&Mark::value, kind::Text>{"value"},
      FieldRead<&Mark::origin, kind::Text>{"origin"},
      FieldRead<&Mark::axis, kind::Word<Axis>>{"axis"},
      FieldRead<&Mark::approx, kind::Flag>{"approx", Absent::keep, Absent::keep},
      FieldRead<&Mark::transition, kind::Flag>{"transition", Absent::keep, Absent::keep},
      FieldRead<&Mark::to, kind::Optional<kind::Text>>{"to", Absent::keep},
      FieldRead<&Mark::on, kind::Flag>{"on", Absent::keep, Absent::keep},
      FieldRead<&Mark::filled, kind::Optional<kind::Text>>{"filled", Absent::keep},
      FieldRead<&Mark::photo, kind::Optional<kind::PhotoRegion>>{"photo", Absent::keep},
  };
};

template <>
struct RecordRead<Corner> {
  static constexpr std::tuple fields{
      FieldRead<&Corner::x, kind::Ref>{"x"},
      FieldRead<&Corner::y, kind::Ref>{"y"},
  };
};

ValueRead<Origin> origin_from_object(const base::JsonObject& members);
ValueRead<Origin> origin_from_array(const base::JsonArray& items);
TextRead<Origin> origin_from_text(JobTextReader& reader);

ValueRead<Mark> mark_from_object(const base::JsonObject& members);
ValueRead<Mark> mark_from_array(const base::JsonArray& items);
TextRead<Mark> mark_from_text(JobTextReader& reader);

ValueRead<Corner> corner_from_object(const base::JsonObject& members);
ValueRead<Corner> corner_from_array(const base::JsonArray& items);
TextRead<Corner> corner_from_text(JobTextReader& reader);

// List readers: over the value tree the field's node (not an array is
// "…, expected a sequence"); over the text the reader stands just past the
// `[` and is left on the `]`.
ValueRead<std::vector<Origin>> origin_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Origin>> origin_list_from_text(JobTextReader& reader);
ValueRead<std::vector<Mark>> mark_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Mark>> mark_list_from_text(JobTextReader& reader);
ValueRead<std::vector<Corner>> corner_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Corner>> corner_list_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
