/*
 * Binds the generic record and list readers to drawn rooms, doors and flights, for the value tree
 * and for the text. The RecordRead tables in the header decide what is read, and the table for
 * DrawnRoom nests those of its doors, flight, open walls, windows, details and furniture, so one
 * call reads a room with all it holds.
 */
#include "job/file/records/read_drawn_room.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<DrawnRoom> drawn_room_from_object(const base::JsonObject& members) {
  return record_from_object<DrawnRoom>(members);
}
ValueRead<DrawnRoom> drawn_room_from_array(const base::JsonArray& items) {
  return record_from_array<DrawnRoom>(items);
}
TextRead<DrawnRoom> drawn_room_from_text(JobTextReader& reader) {
  return record_from_text<DrawnRoom>(reader);
}

ValueRead<DrawnDoor> drawn_door_from_object(const base::JsonObject& members) {
  return record_from_object<DrawnDoor>(members);
}
ValueRead<DrawnDoor> drawn_door_from_array(const base::JsonArray& items) {
  return record_from_array<DrawnDoor>(items);
}
TextRead<DrawnDoor> drawn_door_from_text(JobTextReader& reader) {
  return record_from_text<DrawnDoor>(reader);
}

// A room has at most one flight, held as an optional record, so flights have no list readers
// below.
ValueRead<DrawnFlight> drawn_flight_from_object(const base::JsonObject& members) {
  return record_from_object<DrawnFlight>(members);
}
ValueRead<DrawnFlight> drawn_flight_from_array(const base::JsonArray& items) {
  return record_from_array<DrawnFlight>(items);
}
TextRead<DrawnFlight> drawn_flight_from_text(JobTextReader& reader) {
  return record_from_text<DrawnFlight>(reader);
}

ValueRead<std::vector<DrawnRoom>> drawn_room_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<DrawnRoom>>(items);
}
ValueRead<std::vector<DrawnRoom>> drawn_room_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<DrawnRoom>>(value);
}
TextRead<std::vector<DrawnRoom>> drawn_room_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<DrawnRoom>>(reader);
}

// The doors field of a room names kind::List in its table and not these functions, so an edit made
// only here would not change how a room's own doors are read.
ValueRead<std::vector<DrawnDoor>> drawn_door_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<DrawnDoor>>(items);
}
// Null is refused here, while the doors field of a room accepts it through kind::Optional.
ValueRead<std::vector<DrawnDoor>> drawn_door_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<DrawnDoor>>(value);
}
TextRead<std::vector<DrawnDoor>> drawn_door_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<DrawnDoor>>(reader);
}

}  // namespace records
}  // namespace plyfold::job
