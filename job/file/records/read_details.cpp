/*
 * Reads the room-detail records, a doorway's heights and a product's pad by handing each call to
 * the shared record and list templates. The RecordRead tables in read_details.hpp hold the rules:
 * which keys exist, their order, and what may be missing from an object or an array. The tree and
 * text readers of a record follow the same table, which is what lets a job refused over the tree
 * be read again as text to find the field. The functions keep no state; a text reader moves the
 * reader it is given.
 */
#include "job/file/records/read_details.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<Vent> vent_from_object(const base::JsonObject& members) {
  return record_from_object<Vent>(members);
}
ValueRead<Vent> vent_from_array(const base::JsonArray& items) {
  return record_from_array<Vent>(items);
}
ValueRead<Vent> vent_from_value(const base::JsonValue& value) {
  return record_from_value<Vent>(value);
}
TextRead<Vent> vent_from_text(JobTextReader& reader) { return record_from_text<Vent>(reader); }

ValueRead<Named> named_from_object(const base::JsonObject& members) {
  return record_from_object<Named>(members);
}
// The array needs its second element: a name alone is refused for want of a count. An object
// holding only a count reads, and the name keeps its default.
ValueRead<Named> named_from_array(const base::JsonArray& items) {
  return record_from_array<Named>(items);
}
ValueRead<Named> named_from_value(const base::JsonValue& value) {
  return record_from_value<Named>(value);
}
TextRead<Named> named_from_text(JobTextReader& reader) { return record_from_text<Named>(reader); }

ValueRead<Appliances> appliances_from_object(const base::JsonObject& members) {
  return record_from_object<Appliances>(members);
}
// Elements are matched by position in the table, so the third is the washer, and null in second
// place means no refrigerator count. Reordering the table changes what an existing array means.
ValueRead<Appliances> appliances_from_array(const base::JsonArray& items) {
  return record_from_array<Appliances>(items);
}
ValueRead<Appliances> appliances_from_value(const base::JsonValue& value) {
  return record_from_value<Appliances>(value);
}
TextRead<Appliances> appliances_from_text(JobTextReader& reader) {
  return record_from_text<Appliances>(reader);
}

// A count given as null reads the same as one left out. The list under other is different: it may
// be left out, but null is refused.
ValueRead<Fixtures> fixtures_from_object(const base::JsonObject& members) {
  return record_from_object<Fixtures>(members);
}
ValueRead<Fixtures> fixtures_from_array(const base::JsonArray& items) {
  return record_from_array<Fixtures>(items);
}
ValueRead<Fixtures> fixtures_from_value(const base::JsonValue& value) {
  return record_from_value<Fixtures>(value);
}
TextRead<Fixtures> fixtures_from_text(JobTextReader& reader) {
  return record_from_text<Fixtures>(reader);
}

ValueRead<RoomDetails> room_details_from_object(const base::JsonObject& members) {
  return record_from_object<RoomDetails>(members);
}
// The positions come from detail_fields, which PlacedDetails shares: a field put in the middle of
// it shifts the later elements in both records' arrays.
ValueRead<RoomDetails> room_details_from_array(const base::JsonArray& items) {
  return record_from_array<RoomDetails>(items);
}
ValueRead<RoomDetails> room_details_from_value(const base::JsonValue& value) {
  return record_from_value<RoomDetails>(value);
}
TextRead<RoomDetails> room_details_from_text(JobTextReader& reader) {
  return record_from_text<RoomDetails>(reader);
}

ValueRead<PlacedDetails> placed_details_from_object(const base::JsonObject& members) {
  return record_from_object<PlacedDetails>(members);
}
// The room and the tread thickness come before the nine shared fields, so vents is the third
// element here but the first in a RoomDetails array. The room is required; the other ten may be
// missing.
ValueRead<PlacedDetails> placed_details_from_array(const base::JsonArray& items) {
  return record_from_array<PlacedDetails>(items);
}
ValueRead<PlacedDetails> placed_details_from_value(const base::JsonValue& value) {
  return record_from_value<PlacedDetails>(value);
}
TextRead<PlacedDetails> placed_details_from_text(JobTextReader& reader) {
  return record_from_text<PlacedDetails>(reader);
}

ValueRead<SubfloorProblem> subfloor_problem_from_object(const base::JsonObject& members) {
  return record_from_object<SubfloorProblem>(members);
}
ValueRead<SubfloorProblem> subfloor_problem_from_array(const base::JsonArray& items) {
  return record_from_array<SubfloorProblem>(items);
}
ValueRead<SubfloorProblem> subfloor_problem_from_value(const base::JsonValue& value) {
  return record_from_value<SubfloorProblem>(value);
}
TextRead<SubfloorProblem> subfloor_problem_from_text(JobTextReader& reader) {
  return record_from_text<SubfloorProblem>(reader);
}

ValueRead<BuiltIn> built_in_from_object(const base::JsonObject& members) {
  return record_from_object<BuiltIn>(members);
}
// Two elements, what and count, make a whole record; the base is then none.
ValueRead<BuiltIn> built_in_from_array(const base::JsonArray& items) {
  return record_from_array<BuiltIn>(items);
}
ValueRead<BuiltIn> built_in_from_value(const base::JsonValue& value) {
  return record_from_value<BuiltIn>(value);
}
TextRead<BuiltIn> built_in_from_text(JobTextReader& reader) {
  return record_from_text<BuiltIn>(reader);
}

// Each noted floor is an optional record, so null and an empty object differ: null leaves
// other_side none, while an empty object gives a Noted that is there with neither words nor
// thickness.
ValueRead<Heights> heights_from_object(const base::JsonObject& members) {
  return record_from_object<Heights>(members);
}
ValueRead<Heights> heights_from_array(const base::JsonArray& items) {
  return record_from_array<Heights>(items);
}
ValueRead<Heights> heights_from_value(const base::JsonValue& value) {
  return record_from_value<Heights>(value);
}
TextRead<Heights> heights_from_text(JobTextReader& reader) {
  return record_from_text<Heights>(reader);
}

ValueRead<Noted> noted_from_object(const base::JsonObject& members) {
  return record_from_object<Noted>(members);
}
ValueRead<Noted> noted_from_value(const base::JsonValue& value) {
  return record_from_value<Noted>(value);
}
TextRead<Noted> noted_from_text(JobTextReader& reader) { return record_from_text<Noted>(reader); }

ValueRead<Pad> pad_from_object(const base::JsonObject& members) {
  return record_from_object<Pad>(members);
}
ValueRead<Pad> pad_from_value(const base::JsonValue& value) {
  return record_from_value<Pad>(value);
}
TextRead<Pad> pad_from_text(JobTextReader& reader) { return record_from_text<Pad>(reader); }

// The body is here and not in the header, so other sources can link only against the two
// instantiations below. A further record type needs its own line here and an extern declaration in
// the header.
template <typename R>
ValueRead<R> text_thickness_from_array(const base::JsonArray& items) {
  return record_from_array<R>(items);
}
template ValueRead<Noted> text_thickness_from_array<Noted>(const base::JsonArray&);
template ValueRead<Pad> text_thickness_from_array<Pad>(const base::JsonArray&);

ValueRead<std::vector<Vent>> vent_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<Vent>>(items);
}
ValueRead<std::vector<Vent>> vent_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Vent>>(value);
}

ValueRead<std::vector<Named>> named_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<Named>>(items);
}
ValueRead<std::vector<Named>> named_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Named>>(value);
}

// Uses the same record kind as the subfloor_problems field in detail_fields, so a list read on its
// own and one read inside a room's details follow the same rules.
ValueRead<std::vector<SubfloorProblem>> subfloor_problem_list_from_value(
    const base::JsonArray& items) {
  return list_items_from_value<kind::Record<SubfloorProblem>>(items);
}
ValueRead<std::vector<SubfloorProblem>> subfloor_problem_list_from_value(
    const base::JsonValue& value) {
  return list_from_value<kind::Record<SubfloorProblem>>(value);
}

ValueRead<std::vector<BuiltIn>> built_in_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<BuiltIn>>(items);
}
ValueRead<std::vector<BuiltIn>> built_in_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<BuiltIn>>(value);
}

ValueRead<std::vector<PlacedDetails>> placed_details_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<PlacedDetails>>(items);
}
// Starts from the field's node, so null is refused: having no placed details is written as an
// empty array.
ValueRead<std::vector<PlacedDetails>> placed_details_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<PlacedDetails>>(value);
}

}  // namespace records
}  // namespace plyfold::job
