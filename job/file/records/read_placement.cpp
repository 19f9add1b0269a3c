/*
 * Reads saved positions and windows by passing each type to the shared record, optional and list
 * templates. The field tables in the header decide what is required, and Placement's table nests
 * the others: its frame is an optional OriginId, and its lists hold PlacedOrigin, PlacedDoor and
 * PlacedRoom records. PlacedWindow stands outside that nesting and has its own list readers. A
 * reader sees only its own node or text, so it cannot tell whether a named room or section exists.
 */
#include "job/file/records/read_placement.hpp"

namespace plyfold::job {
inline namespace records {

// No key is required in an object, so {} reads as a Placement with its fields at their initial
// values.
ValueRead<Placement> placement_from_object(const base::JsonObject& members) {
  return record_from_object<Placement>(members);
}
// Stricter than the object form: [] fails for want of the frame, while [null] reads, with no frame
// and the three lists left as they start.
ValueRead<Placement> placement_from_array(const base::JsonArray& items) {
  return record_from_array<Placement>(items);
}
TextRead<Placement> placement_from_text(JobTextReader& reader) {
  return record_from_text<Placement>(reader);
}

ValueRead<OriginId> origin_id_from_object(const base::JsonObject& members) {
  return record_from_object<OriginId>(members);
}
ValueRead<OriginId> origin_id_from_array(const base::JsonArray& items) {
  return record_from_array<OriginId>(items);
}
TextRead<OriginId> origin_id_from_text(JobTextReader& reader) {
  return record_from_text<OriginId>(reader);
}

ValueRead<PlacedOrigin> placed_origin_from_object(const base::JsonObject& members) {
  return record_from_object<PlacedOrigin>(members);
}
// All five positions are required, turn included, so an array of four fails here although a
// PlacedRoom may omit its turn.
ValueRead<PlacedOrigin> placed_origin_from_array(const base::JsonArray& items) {
  return record_from_array<PlacedOrigin>(items);
}
TextRead<PlacedOrigin> placed_origin_from_text(JobTextReader& reader) {
  return record_from_text<PlacedOrigin>(reader);
}

ValueRead<PlacedDoor> placed_door_from_object(const base::JsonObject& members) {
  return record_from_object<PlacedDoor>(members);
}
// The order is room, opening, from_corner, with the number in the middle, so ["den", 0, "24"]
// reads and ["den", "24", 0] fails on its second item.
ValueRead<PlacedDoor> placed_door_from_array(const base::JsonArray& items) {
  return record_from_array<PlacedDoor>(items);
}
TextRead<PlacedDoor> placed_door_from_text(JobTextReader& reader) {
  return record_from_text<PlacedDoor>(reader);
}

ValueRead<PlacedRoom> placed_room_from_object(const base::JsonObject& members) {
  return record_from_object<PlacedRoom>(members);
}
// Turn comes last in the table, which is what lets an array leave it off: ["den", "10", "12"]
// keeps the initial turn, and a fourth item sets it.
ValueRead<PlacedRoom> placed_room_from_array(const base::JsonArray& items) {
  return record_from_array<PlacedRoom>(items);
}
TextRead<PlacedRoom> placed_room_from_text(JobTextReader& reader) {
  return record_from_text<PlacedRoom>(reader);
}

ValueRead<PlacedWindow> placed_window_from_object(const base::JsonObject& members) {
  return record_from_object<PlacedWindow>(members);
}
ValueRead<PlacedWindow> placed_window_from_array(const base::JsonArray& items) {
  return record_from_array<PlacedWindow>(items);
}
TextRead<PlacedWindow> placed_window_from_text(JobTextReader& reader) {
  return record_from_text<PlacedWindow>(reader);
}

// Gives the same result for a lone node as Placement's table gives for `frame`, because both use
// the same kind.
ValueRead<std::optional<OriginId>> read_optional_origin_id_value(const base::JsonValue& value) {
  return kind::Optional<kind::Record<OriginId>>::from_value(value);
}
TextRead<std::optional<OriginId>> read_optional_origin_id(JobTextReader& reader) {
  return kind::Optional<kind::Record<OriginId>>::from_text(reader);
}

// This overload starts from elements already known to be an array; the one taking a JsonValue must
// first find out whether its node is one. The door, room and window lists below are split the same
// way.
ValueRead<std::vector<PlacedOrigin>> placed_origin_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<PlacedOrigin>>(items);
}
ValueRead<std::vector<PlacedOrigin>> placed_origin_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<PlacedOrigin>>(value);
}
TextRead<std::vector<PlacedOrigin>> placed_origin_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<PlacedOrigin>>(reader);
}

ValueRead<std::vector<PlacedDoor>> placed_door_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<PlacedDoor>>(items);
}
ValueRead<std::vector<PlacedDoor>> placed_door_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<PlacedDoor>>(value);
}
TextRead<std::vector<PlacedDoor>> placed_door_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<PlacedDoor>>(reader);
}

ValueRead<std::vector<PlacedRoom>> placed_room_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<PlacedRoom>>(items);
}
ValueRead<std::vector<PlacedRoom>> placed_room_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<PlacedRoom>>(value);
}
TextRead<std::vector<PlacedRoom>> placed_room_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<PlacedRoom>>(reader);
}

// Windows go through the same list template as the placed items, so an empty array is an empty
// list, not a failure.
ValueRead<std::vector<PlacedWindow>> placed_window_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<PlacedWindow>>(items);
}
ValueRead<std::vector<PlacedWindow>> placed_window_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<PlacedWindow>>(value);
}
TextRead<std::vector<PlacedWindow>> placed_window_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<PlacedWindow>>(reader);
}

}  // namespace records
}  // namespace plyfold::job
