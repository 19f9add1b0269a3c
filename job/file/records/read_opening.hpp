#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Readers of a measured room's openings, a closet's door and the threshold
// of a doorway, over the value tree and over the text, with the wall
// written as two whole numbers that openings and closets share.
//
// Fields that may be null without a default of their own (an opening's
// `width`, `at`, `to` and `edge`) are none when their key is left out of an
// object, but an array must still hold their positions: that is what the
// writer always writes, and a short array is more likely cut off than meant.
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/records/read_checked_kinds.hpp"
#include "job/file/records/read_details.hpp"
#include "job/file/records/read_enum_kinds.hpp"
#include "job/file/records/read_opening_flight.hpp"
#include "job/file/records/read_record.hpp"
#include "job/file/records/read_ref.hpp"
#include "job/file/records/read_sheet.hpp"
#include "job/sheet.hpp"

namespace plyfold::job {
inline namespace records {

// The wall pair from the items of one array: fewer than two is "invalid
// length n, expected an array of length 2", more than two (after both have
// read) "invalid length n, expected fewer elements in array".
ValueRead<WallPair> wall_pair_from_array(const base::JsonArray& items);
// Any node: not an array is "…, expected an array of length 2".
ValueRead<WallPair> wall_pair_from_value(const base::JsonValue& value);
// The twin over the text; a third item is "trailing characters" at it.
TextRead<WallPair> wall_pair_from_text(JobTextReader& reader);

namespace kind {

struct WallPair {
  using type = job::WallPair;
  static ValueRead<type> from_value(const base::JsonValue& v) { return wall_pair_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return wall_pair_from_text(r); }
};

}  // namespace kind

template <>
struct RecordRead<Threshold> {
  static constexpr std::tuple fields{
      FieldRead<&Threshold::leads_to, kind::Optional<kind::Text>>{"leads_to", Absent::keep,
                                                                  Absent::keep},
      FieldRead<&Threshold::sill, kind::Optional<kind::Word<Sill>>>{"sill", Absent::keep,
                                                                    Absent::keep},
      FieldRead<&Threshold::rise, kind::Optional<kind::Thickness>>{"rise", Absent::keep,
                                                                   Absent::keep},
      FieldRead<&Threshold::door_bottom, kind::Optional<kind::Thickness>>{
          "door_bottom", Absent::keep, Absent::keep},
      FieldRead<&Threshold::transition, kind::Optional<kind::Text>>{"transition", Absent::keep,
                                                                    Absent::keep},
  };
};

template <>
struct RecordRead<Opening> {
  static constexpr std::tuple fields{
      FieldRead<&Opening::wall, kind::WallPair>{"wall"},
      FieldRead<&Opening::width, kind::Optional<kind::Text>>{"width", Absent::keep},
      FieldRead<&Opening::double_door, kind::Optional<kind::Flag>>{"double", Absent::keep,
                                                                   Absent::keep},
      FieldRead<&Opening::at, kind::Optional<kind::Ref>>{"at", Absent::keep},
      FieldRead<&Opening::to, kind::Optional<kind::Text>>{"to", Absent::keep},
      FieldRead<&Opening::edge, kind::Optional<kind::Ref>>{"edge", Absent::keep},
      FieldRead<&Opening::yours, kind::Flag>{"yours", Absent::keep, Absent::keep},
      FieldRead<&Opening::kind, kind::Optional<kind::Word<DoorKind>>>{"kind", Absent::keep,
                                                                      Absent::keep},
      FieldRead<&Opening::exterior, kind::Optional<kind::Record<Threshold>>>{
          "exterior", Absent::keep, Absent::keep},
      FieldRead<&Opening::heights, kind::Optional<kind::Record<Heights>>>{"heights", Absent::keep,
                                                                          Absent::keep},
  };
};

template <>
struct RecordRead<Door> {
  static constexpr std::tuple fields{
      FieldRead<&Door::from, kind::Optional<kind::Ref>>{"from", Absent::keep, Absent::keep},
      FieldRead<&Door::to, kind::Optional<kind::Ref>>{"to", Absent::keep, Absent::keep},
  };
};

// A closet's `door` may be null but must hold its place in an array, so
// an array of two or three elements is cut off although `bifold` has a
// default.
template <>
struct RecordRead<Closet> {
  static constexpr std::tuple fields{
      FieldRead<&Closet::corners, kind::List<kind::Record<Corner>>>{"corners"},
      FieldRead<&Closet::wall, kind::WallPair>{"wall"},
      FieldRead<&Closet::bifold, kind::Flag>{"bifold", Absent::keep, Absent::keep},
      FieldRead<&Closet::door, kind::Optional<kind::Record<Door>>>{"door", Absent::keep},
  };
};

ValueRead<Closet> closet_from_object(const base::JsonObject& members);
ValueRead<Closet> closet_from_array(const base::JsonArray& items);
TextRead<Closet> closet_from_text(JobTextReader& reader);
ValueRead<std::vector<Closet>> closet_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<Closet>> closet_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Closet>> closet_list_from_text(JobTextReader& reader);

ValueRead<Opening> opening_from_object(const base::JsonObject& members);
ValueRead<Opening> opening_from_array(const base::JsonArray& items);
TextRead<Opening> opening_from_text(JobTextReader& reader);

ValueRead<Door> door_from_object(const base::JsonObject& members);
ValueRead<Door> door_from_array(const base::JsonArray& items);
TextRead<Door> door_from_text(JobTextReader& reader);
// A closet's `door`: null is none.
ValueRead<std::optional<Door>> read_optional_door_value(const base::JsonValue& value);
TextRead<std::optional<Door>> read_optional_door(JobTextReader& reader);

ValueRead<Threshold> threshold_from_object(const base::JsonObject& members);
ValueRead<Threshold> threshold_from_array(const base::JsonArray& items);
TextRead<Threshold> threshold_from_text(JobTextReader& reader);
// An `exterior`: null is none.
ValueRead<std::optional<Threshold>> read_optional_threshold_value(const base::JsonValue& value);
TextRead<std::optional<Threshold>> read_optional_threshold(JobTextReader& reader);

// List readers. Over the value tree either the elements of the array or the
// field's node (which must be an array: "…, expected a sequence"); over the
// text the reader stands just past the `[` and is left on the `]`.
ValueRead<std::vector<Opening>> opening_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<Opening>> opening_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Opening>> opening_list_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
