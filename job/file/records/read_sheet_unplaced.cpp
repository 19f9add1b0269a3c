/*
 * Ties Unplaced and lists of it to the shared record and list templates, driven by its RecordRead
 * field table.
 */
#include "job/file/records/read_sheet_unplaced.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<Unplaced> unplaced_from_object(const base::JsonObject& members) {
  return record_from_object<Unplaced>(members);
}
// The photo is the fourth element, so value and axis need a null to reach it: ["a", null, null,
// [1, 2, 3, 4]] reads, and unsure may be cut off.
ValueRead<Unplaced> unplaced_from_array(const base::JsonArray& items) {
  return record_from_array<Unplaced>(items);
}
TextRead<Unplaced> unplaced_from_text(JobTextReader& reader) {
  return record_from_text<Unplaced>(reader);
}

ValueRead<std::vector<Unplaced>> unplaced_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Unplaced>>(value);
}
TextRead<std::vector<Unplaced>> unplaced_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Unplaced>>(reader);
}

}  // namespace records
}  // namespace plyfold::job
