/*
 * Names the readers of a layout, its room entries and their fill edits, each a thin call into the
 * record and list templates. The records nest through their field lists: reading a Layout reads
 * its rooms, and each room its fills, without passing through the functions here. A change made in
 * one of these functions alone would therefore not affect nested records.
 */
#include "job/file/records/read_layout.hpp"

#include "job/file/records/read_lists.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<Layout> layout_from_object(const base::JsonObject& members) {
  return record_from_object<Layout>(members);
}
ValueRead<Layout> layout_from_array(const base::JsonArray& items) {
  return record_from_array<Layout>(items);
}
ValueRead<Layout> layout_from_value(const base::JsonValue& value) {
  return record_from_value<Layout>(value);
}
TextRead<Layout> layout_from_text(JobTextReader& reader) {
  return record_from_text<Layout>(reader);
}

ValueRead<RoomLayout> room_layout_from_object(const base::JsonObject& members) {
  return record_from_object<RoomLayout>(members);
}
// Items follow the order of the field list, and the fields after room may be missing from the end,
// so ["den"] is a complete entry.
ValueRead<RoomLayout> room_layout_from_array(const base::JsonArray& items) {
  return record_from_array<RoomLayout>(items);
}
ValueRead<RoomLayout> room_layout_from_value(const base::JsonValue& value) {
  return record_from_value<RoomLayout>(value);
}
TextRead<RoomLayout> room_layout_from_text(JobTextReader& reader) {
  return record_from_text<RoomLayout>(reader);
}

ValueRead<FillEdit> fill_edit_from_object(const base::JsonObject& members) {
  return record_from_object<FillEdit>(members);
}
// With [3, 2] the piece is 3, the count is 2 and `at` keeps its initial value; [3] fails, since
// count is required.
ValueRead<FillEdit> fill_edit_from_array(const base::JsonArray& items) {
  return record_from_array<FillEdit>(items);
}
ValueRead<FillEdit> fill_edit_from_value(const base::JsonValue& value) {
  return record_from_value<FillEdit>(value);
}
TextRead<FillEdit> fill_edit_from_text(JobTextReader& reader) {
  return record_from_text<FillEdit>(reader);
}

// Takes the elements of an array, so a null `split` has to be dealt with before this call, as
// kind::Optional does for the field. Both routes read the elements with kind::U32 and so agree on
// range and errors.
ValueRead<std::vector<std::uint32_t>> split_list_from_value(const base::JsonArray& items) {
  return number_list_from_value(items);
}

ValueRead<std::vector<RoomLayout>> room_layout_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<RoomLayout>>(items);
}
ValueRead<std::vector<RoomLayout>> room_layout_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<RoomLayout>>(value);
}
ValueRead<std::vector<FillEdit>> fill_edit_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<FillEdit>>(items);
}
// Null is refused here, so an entry without fills must leave the key out or give an empty array.
ValueRead<std::vector<FillEdit>> fill_edit_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<FillEdit>>(value);
}

}  // namespace records
}  // namespace plyfold::job
