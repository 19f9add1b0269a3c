#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Readers of the measure sheet's sections and measured rooms, and of the
// measure-sheet reader's notes with the sections it proposes, over the
// value tree and over the text.
//
// A section's `flights` and a room's `id`, `floor`, `openings` and
// `closets` may be null but must hold their place in an array, as the
// writer always gives them one; only a room's `named` may be cut off. The
// reader notes are written only with the lists that hold something, so
// every list of theirs may be left out of either form; a list that is
// there must still be a list.
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/records/read_opening.hpp"
#include "job/file/records/read_opening_flight.hpp"
#include "job/file/records/read_record.hpp"
#include "job/file/records/read_sheet.hpp"
#include "job/file/records/read_sheet_unplaced.hpp"
#include "job/job.hpp"
#include "job/sheet.hpp"

namespace plyfold::job {
inline namespace records {

template <>
struct RecordRead<Room> {
  static constexpr std::tuple fields{
      FieldRead<&Room::id, kind::Optional<kind::Text>>{"id", Absent::keep},
      FieldRead<&Room::name, kind::Text>{"name"},
      FieldRead<&Room::named, kind::Optional<kind::Text>>{"named", Absent::keep, Absent::keep},
      FieldRead<&Room::floor, kind::Optional<kind::List<kind::Text>>>{"floor", Absent::keep},
      FieldRead<&Room::corners, kind::List<kind::Record<Corner>>>{"corners"},
      FieldRead<&Room::openings, kind::Optional<kind::List<kind::Record<Opening>>>>{"openings",
                                                                                    Absent::keep},
      FieldRead<&Room::closets, kind::Optional<kind::List<kind::Record<Closet>>>>{"closets",
                                                                                  Absent::keep},
  };
};

template <>
struct RecordRead<Section> {
  static constexpr std::tuple fields{
      FieldRead<&Section::id, kind::Text>{"id"},
      FieldRead<&Section::origins, kind::List<kind::Record<Origin>>>{"origins"},
      FieldRead<&Section::marks, kind::List<kind::Record<Mark>>>{"marks"},
      FieldRead<&Section::rooms, kind::List<kind::Record<Room>>>{"rooms"},
      FieldRead<&Section::flights, kind::Optional<kind::List<kind::Record<Flight>>>>{"flights",
                                                                                     Absent::keep},
  };
};

template <>
struct RecordRead<ReaderProposal> {
  static constexpr std::tuple fields{
      FieldRead<&ReaderProposal::region, kind::PhotoRegion>{"region"},
      FieldRead<&ReaderProposal::section, kind::Record<Section>>{"section"},
  };
};

template <>
struct RecordRead<ReaderNotes> {
  static constexpr std::tuple fields{
      FieldRead<&ReaderNotes::unsure, kind::List<kind::Text>>{"unsure", Absent::keep, Absent::keep},
      FieldRead<&ReaderNotes::unplaced, kind::List<kind::Record<Unplaced>>>{
          "unplaced", Absent::keep, Absent::keep},
      FieldRead<&ReaderNotes::proposals, kind::List<kind::Record<ReaderProposal>>>{
          "proposals", Absent::keep, Absent::keep},
  };
};

ValueRead<Section> section_from_object(const base::JsonObject& members);
ValueRead<Section> section_from_array(const base::JsonArray& items);
TextRead<Section> section_from_text(JobTextReader& reader);

ValueRead<Room> room_from_object(const base::JsonObject& members);
ValueRead<Room> room_from_array(const base::JsonArray& items);
TextRead<Room> room_from_text(JobTextReader& reader);

ValueRead<ReaderNotes> reader_notes_from_object(const base::JsonObject& members);
ValueRead<ReaderNotes> reader_notes_from_array(const base::JsonArray& items);
TextRead<ReaderNotes> reader_notes_from_text(JobTextReader& reader);

ValueRead<ReaderProposal> reader_proposal_from_object(const base::JsonObject& members);
ValueRead<ReaderProposal> reader_proposal_from_array(const base::JsonArray& items);
TextRead<ReaderProposal> reader_proposal_from_text(JobTextReader& reader);

// List readers. Over the value tree either the elements of the array or the
// field's node (which must be an array: "…, expected a sequence"); over the
// text the reader stands just past the `[` and is left on the `]`.
ValueRead<std::vector<Section>> section_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<Section>> section_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Section>> section_list_from_text(JobTextReader& reader);

ValueRead<std::vector<Room>> room_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Room>> room_list_from_text(JobTextReader& reader);

ValueRead<std::vector<ReaderProposal>> reader_proposal_list_from_value(
    const base::JsonValue& value);
TextRead<std::vector<ReaderProposal>> reader_proposal_list_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
