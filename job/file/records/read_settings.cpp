/*
 * Binds the shared record engine to `Settings`, one plain function per input form, so the accepted
 * keys and defaults come entirely from the field description in the header.
 */
#include "job/file/records/read_settings.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<Settings> settings_from_object(const base::JsonObject& members) {
  return record_from_object<Settings>(members);
}
ValueRead<Settings> settings_from_array(const base::JsonArray& items) {
  return record_from_array<Settings>(items);
}
ValueRead<Settings> settings_from_value(const base::JsonValue& value) {
  return record_from_value<Settings>(value);
}
TextRead<Settings> settings_from_text(JobTextReader& reader) {
  return record_from_text<Settings>(reader);
}

}  // namespace records
}  // namespace plyfold::job
