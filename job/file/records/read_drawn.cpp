/*
 * Binds the generic record and list readers to Window and OpenWall, for the value tree and for the
 * text. The functions hold no logic of their own: the field names and kinds come from the
 * RecordRead tables in the header, so a change to a field belongs there.
 */
#include "job/file/records/read_drawn.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<Window> window_from_object(const base::JsonObject& members) {
  return record_from_object<Window>(members);
}
ValueRead<Window> window_from_array(const base::JsonArray& items) {
  return record_from_array<Window>(items);
}
TextRead<Window> window_from_text(JobTextReader& reader) {
  return record_from_text<Window>(reader);
}

// The room is read as plain text, and nothing here compares it with the rooms of the plan.
ValueRead<OpenWall> open_wall_from_object(const base::JsonObject& members) {
  return record_from_object<OpenWall>(members);
}
ValueRead<OpenWall> open_wall_from_array(const base::JsonArray& items) {
  return record_from_array<OpenWall>(items);
}
TextRead<OpenWall> open_wall_from_text(JobTextReader& reader) {
  return record_from_text<OpenWall>(reader);
}

// The argument's type picks the overload: a caller that already holds the JsonArray comes here,
// and one with an untested node goes to list_from_value.
ValueRead<std::vector<Window>> window_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<Window>>(items);
}
ValueRead<std::vector<Window>> window_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Window>>(value);
}
TextRead<std::vector<Window>> window_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Window>>(reader);
}

ValueRead<std::vector<OpenWall>> open_wall_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<OpenWall>>(items);
}
ValueRead<std::vector<OpenWall>> open_wall_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<OpenWall>>(value);
}
TextRead<std::vector<OpenWall>> open_wall_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<OpenWall>>(reader);
}

}  // namespace records
}  // namespace plyfold::job
