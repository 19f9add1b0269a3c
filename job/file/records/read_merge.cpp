/*
 * Ties the shared record, optional and list templates to Override and MergeStart, so callers use
 * plain functions while the field tables in the header settle the keys, kinds and order. A value
 * can come from an object's members, an array's items or the text, and a failure travels back
 * inside the returned ValueRead or TextRead.
 */
#include "job/file/records/read_merge.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<Override> override_from_object(const base::JsonObject& members) {
  return record_from_object<Override>(members);
}
ValueRead<Override> override_from_array(const base::JsonArray& items) {
  return record_from_array<Override>(items);
}
TextRead<Override> override_from_text(JobTextReader& reader) {
  return record_from_text<Override>(reader);
}

ValueRead<MergeStart> merge_start_from_object(const base::JsonObject& members) {
  return record_from_object<MergeStart>(members);
}
// Items go by position in the field table, so ["hall", 2] gives part "hall" and corner 2; swapping
// the table's rows would change which arrays can be read.
ValueRead<MergeStart> merge_start_from_array(const base::JsonArray& items) {
  return record_from_array<MergeStart>(items);
}
TextRead<MergeStart> merge_start_from_text(JobTextReader& reader) {
  return record_from_text<MergeStart>(reader);
}

ValueRead<std::optional<MergeStart>> read_optional_merge_start_value(const base::JsonValue& value) {
  return kind::Optional<kind::Record<MergeStart>>::from_value(value);
}
TextRead<std::optional<MergeStart>> read_optional_merge_start(JobTextReader& reader) {
  return kind::Optional<kind::Record<MergeStart>>::from_text(reader);
}

ValueRead<std::vector<Override>> override_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<Override>>(items);
}
ValueRead<std::vector<Override>> override_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Override>>(value);
}
TextRead<std::vector<Override>> override_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Override>>(reader);
}

}  // namespace records
}  // namespace plyfold::job
