/*
 * Ties the measure sheet's sections and rooms, and the reader's notes with their proposals, to the
 * shared record and list templates. Each record is read from an object by key, from an array by
 * position, or straight from the text, and the three forms share the RecordRead field table in the
 * header. So what may be left out is decided in that table and not here.
 */
#include "job/file/records/read_sheet_section.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<Section> section_from_object(const base::JsonObject& members) {
  return record_from_object<Section>(members);
}
// Elements are matched to fields by position: ["a", [], [], [], null] reads, while the same array
// without its last null is refused, as flights must hold its place.
ValueRead<Section> section_from_array(const base::JsonArray& items) {
  return record_from_array<Section>(items);
}
TextRead<Section> section_from_text(JobTextReader& reader) {
  return record_from_text<Section>(reader);
}

ValueRead<Room> room_from_object(const base::JsonObject& members) {
  return record_from_object<Room>(members);
}
ValueRead<Room> room_from_array(const base::JsonArray& items) {
  return record_from_array<Room>(items);
}
TextRead<Room> room_from_text(JobTextReader& reader) { return record_from_text<Room>(reader); }

ValueRead<ReaderNotes> reader_notes_from_object(const base::JsonObject& members) {
  return record_from_object<ReaderNotes>(members);
}
// All three lists may be cut off, so an empty array reads too, and [["a"]] sets unsure alone.
ValueRead<ReaderNotes> reader_notes_from_array(const base::JsonArray& items) {
  return record_from_array<ReaderNotes>(items);
}
TextRead<ReaderNotes> reader_notes_from_text(JobTextReader& reader) {
  return record_from_text<ReaderNotes>(reader);
}

ValueRead<ReaderProposal> reader_proposal_from_object(const base::JsonObject& members) {
  return record_from_object<ReaderProposal>(members);
}
ValueRead<ReaderProposal> reader_proposal_from_array(const base::JsonArray& items) {
  return record_from_array<ReaderProposal>(items);
}
TextRead<ReaderProposal> reader_proposal_from_text(JobTextReader& reader) {
  return record_from_text<ReaderProposal>(reader);
}

// For a caller that has already unwrapped the array; the "expected a sequence" check belongs to
// the overload below.
ValueRead<std::vector<Section>> section_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<Section>>(items);
}
ValueRead<std::vector<Section>> section_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Section>>(value);
}
// The `[` must already be consumed, and the `]` is left for the caller to take.
TextRead<std::vector<Section>> section_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Section>>(reader);
}

ValueRead<std::vector<Room>> room_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Room>>(value);
}
TextRead<std::vector<Room>> room_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Room>>(reader);
}

ValueRead<std::vector<ReaderProposal>> reader_proposal_list_from_value(
    const base::JsonValue& value) {
  return list_from_value<kind::Record<ReaderProposal>>(value);
}
TextRead<std::vector<ReaderProposal>> reader_proposal_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<ReaderProposal>>(reader);
}

}  // namespace records
}  // namespace plyfold::job
