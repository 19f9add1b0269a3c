#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Readers of a section's measured flights of stairs, over the value tree
// and over the text.
//
// `notes` may be null but has no default in the array form: the writer
// always gives it a position, so an array of five to eight elements is
// taken as cut off rather than as a flight without notes.
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/records/read_record.hpp"
#include "job/sheet.hpp"

namespace plyfold::job {
inline namespace records {

template <>
struct RecordRead<Flight> {
  static constexpr std::tuple fields{
      FieldRead<&Flight::id, kind::Text>{"id"},
      FieldRead<&Flight::at, kind::Text>{"at"},
      FieldRead<&Flight::width, kind::Text>{"width"},
      FieldRead<&Flight::step, kind::Text>{"step"},
      FieldRead<&Flight::steps, kind::U32>{"steps"},
      FieldRead<&Flight::riser, kind::Optional<kind::Text>>{"riser", Absent::keep, Absent::keep},
      FieldRead<&Flight::top_riser, kind::Optional<kind::Text>>{"top_riser", Absent::keep,
                                                                Absent::keep},
      FieldRead<&Flight::add_riser, kind::Optional<kind::Flag>>{"add_riser", Absent::keep,
                                                                Absent::keep},
      FieldRead<&Flight::notes, kind::Optional<kind::List<kind::Text>>>{"notes", Absent::keep},
  };
};

ValueRead<Flight> flight_from_object(const base::JsonObject& members);
ValueRead<Flight> flight_from_array(const base::JsonArray& items);
TextRead<Flight> flight_from_text(JobTextReader& reader);

// List readers, as the opening ones.
ValueRead<std::vector<Flight>> flight_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<Flight>> flight_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Flight>> flight_list_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
