/*
 * Reads flights of stairs, singly or as lists, through the shared record templates and the Flight
 * field table in the header.
 */
#include "job/file/records/read_opening_flight.hpp"

namespace plyfold::job {
inline namespace records {

// Only the first five keys of the table are needed here; `notes` may be missing from an object,
// though an array must hold its position.
ValueRead<Flight> flight_from_object(const base::JsonObject& members) {
  return record_from_object<Flight>(members);
}
ValueRead<Flight> flight_from_array(const base::JsonArray& items) {
  return record_from_array<Flight>(items);
}
TextRead<Flight> flight_from_text(JobTextReader& reader) {
  return record_from_text<Flight>(reader);
}

ValueRead<std::vector<Flight>> flight_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<Flight>>(items);
}
ValueRead<std::vector<Flight>> flight_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Flight>>(value);
}
TextRead<std::vector<Flight>> flight_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Flight>>(reader);
}

}  // namespace records
}  // namespace plyfold::job
