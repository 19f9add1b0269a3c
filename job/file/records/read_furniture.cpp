/*
 * Gives the shared record and list templates plain function names for the two furniture records.
 * The field lists in the header decide what is read, so a change to a field belongs there and
 * reaches the object, array and text forms together. Errors come back as the templates made them.
 */
#include "job/file/records/read_furniture.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<Furniture> furniture_from_object(const base::JsonObject& members) {
  return record_from_object<Furniture>(members);
}
ValueRead<Furniture> furniture_from_array(const base::JsonArray& items) {
  return record_from_array<Furniture>(items);
}
// Takes the whole record with its own brackets, unlike the list reader below, which starts inside
// them.
TextRead<Furniture> furniture_from_text(JobTextReader& reader) {
  return record_from_text<Furniture>(reader);
}

ValueRead<PlacedFurniture> placed_furniture_from_object(const base::JsonObject& members) {
  return record_from_object<PlacedFurniture>(members);
}
// Position decides the field here: room comes first, so name is the second item, while in a
// Furniture array name is the first. The two array forms are not interchangeable.
ValueRead<PlacedFurniture> placed_furniture_from_array(const base::JsonArray& items) {
  return record_from_array<PlacedFurniture>(items);
}
TextRead<PlacedFurniture> placed_furniture_from_text(JobTextReader& reader) {
  return record_from_text<PlacedFurniture>(reader);
}

ValueRead<std::vector<Furniture>> furniture_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<Furniture>>(items);
}
// A node that is not an array is refused before any element is read; otherwise this does the same
// work as the overload above.
ValueRead<std::vector<Furniture>> furniture_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Furniture>>(value);
}
TextRead<std::vector<Furniture>> furniture_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Furniture>>(reader);
}

ValueRead<std::vector<PlacedFurniture>> placed_furniture_list_from_value(
    const base::JsonArray& items) {
  return list_items_from_value<kind::Record<PlacedFurniture>>(items);
}
ValueRead<std::vector<PlacedFurniture>> placed_furniture_list_from_value(
    const base::JsonValue& value) {
  return list_from_value<kind::Record<PlacedFurniture>>(value);
}
TextRead<std::vector<PlacedFurniture>> placed_furniture_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<PlacedFurniture>>(reader);
}

}  // namespace records
}  // namespace plyfold::job
