#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Readers of a job's carpet layout — the layout itself, its room entries and
// their fill edits — over the value tree and over the text.
//
// A layout has no required field, so an empty object and an empty array
// read as a layout with nothing set; its `roll` is the text as typed, not a
// length. A room entry needs only its room, a fill edit its piece and count.
// The plain lists (rooms, products, fills, at) refuse null ("…, expected a
// sequence"); `split` reads null as no split.
#include <cstdint>
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/records/read_enum_kinds.hpp"
#include "job/file/records/read_product.hpp"
#include "job/file/records/read_record.hpp"
#include "job/product.hpp"

namespace plyfold::job {
inline namespace records {

template <>
struct RecordRead<FillEdit> {
  static constexpr std::tuple fields{
      FieldRead<&FillEdit::piece, kind::Usize>{"piece"},
      FieldRead<&FillEdit::count, kind::Usize>{"count"},
      FieldRead<&FillEdit::at, kind::List<kind::Text>>{"at", Absent::keep, Absent::keep},
  };
};

template <>
struct RecordRead<RoomLayout> {
  static constexpr std::tuple fields{
      FieldRead<&RoomLayout::room, kind::Text>{"room"},
      FieldRead<&RoomLayout::lay, kind::Optional<kind::Word<Axis>>>{"lay", Absent::keep,
                                                                    Absent::keep},
      FieldRead<&RoomLayout::shift, kind::Optional<kind::Text>>{"shift", Absent::keep,
                                                                Absent::keep},
      FieldRead<&RoomLayout::fills, kind::List<kind::Record<FillEdit>>>{"fills", Absent::keep,
                                                                        Absent::keep},
      FieldRead<&RoomLayout::split, kind::Optional<kind::List<kind::U32>>>{"split", Absent::keep,
                                                                           Absent::keep},
      FieldRead<&RoomLayout::carpet, kind::Optional<kind::Flag>>{"carpet", Absent::keep,
                                                                 Absent::keep},
      FieldRead<&RoomLayout::product, kind::Optional<kind::Text>>{"product", Absent::keep,
                                                                  Absent::keep},
      FieldRead<&RoomLayout::pattern, kind::Optional<kind::Word<GridFrom>>>{"pattern", Absent::keep,
                                                                            Absent::keep},
      FieldRead<&RoomLayout::no_product, kind::Optional<kind::Flag>>{"no_product", Absent::keep,
                                                                     Absent::keep},
  };
};

template <>
struct RecordRead<Layout> {
  static constexpr std::tuple fields{
      FieldRead<&Layout::roll, kind::Optional<kind::Text>>{"roll", Absent::keep, Absent::keep},
      FieldRead<&Layout::gap, kind::Optional<kind::Flag>>{"gap", Absent::keep, Absent::keep},
      FieldRead<&Layout::rooms, kind::List<kind::Record<RoomLayout>>>{"rooms", Absent::keep,
                                                                      Absent::keep},
      FieldRead<&Layout::carpet, kind::Optional<kind::Flag>>{"carpet", Absent::keep, Absent::keep},
      FieldRead<&Layout::products, kind::List<kind::Record<Product>>>{"products", Absent::keep,
                                                                      Absent::keep},
      FieldRead<&Layout::no_default, kind::Optional<kind::Flag>>{"no_default", Absent::keep,
                                                                 Absent::keep},
  };
};

// Over the value tree: the object form, the array form, and any node (an
// object or an array; else "…, expected struct Name").
ValueRead<Layout> layout_from_object(const base::JsonObject& members);
ValueRead<Layout> layout_from_array(const base::JsonArray& items);
ValueRead<Layout> layout_from_value(const base::JsonValue& value);

ValueRead<RoomLayout> room_layout_from_object(const base::JsonObject& members);
ValueRead<RoomLayout> room_layout_from_array(const base::JsonArray& items);
ValueRead<RoomLayout> room_layout_from_value(const base::JsonValue& value);

ValueRead<FillEdit> fill_edit_from_object(const base::JsonObject& members);
ValueRead<FillEdit> fill_edit_from_array(const base::JsonArray& items);
ValueRead<FillEdit> fill_edit_from_value(const base::JsonValue& value);

// A room entry's `split`: each element a whole number from 0 to 4294967295;
// the first failing element's error drops the list read so far.
ValueRead<std::vector<std::uint32_t>> split_list_from_value(const base::JsonArray& items);

// List readers: either the elements of the array or the field's node
// ("…, expected a sequence" when it is not an array, null included).
ValueRead<std::vector<RoomLayout>> room_layout_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<RoomLayout>> room_layout_list_from_value(const base::JsonValue& value);
ValueRead<std::vector<FillEdit>> fill_edit_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<FillEdit>> fill_edit_list_from_value(const base::JsonValue& value);

// Over the text: one record in either form at the reader, which on success
// stands just past its closing bracket.
TextRead<Layout> layout_from_text(JobTextReader& reader);
TextRead<RoomLayout> room_layout_from_text(JobTextReader& reader);
TextRead<FillEdit> fill_edit_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
