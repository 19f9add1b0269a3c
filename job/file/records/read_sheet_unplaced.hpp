#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Reader of a number the measure-sheet reader saw on the photo but could
// not place in a room, over the value tree and over the text.
//
// Its `photo` is required and may not be null, unlike a mark's: the entry
// is only worth keeping for where it stands on the photo.
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/records/read_enum_kinds.hpp"
#include "job/file/records/read_record.hpp"
#include "job/file/records/read_sheet.hpp"
#include "job/job.hpp"

namespace plyfold::job {
inline namespace records {

template <>
struct RecordRead<Unplaced> {
  static constexpr std::tuple fields{
      FieldRead<&Unplaced::id, kind::Text>{"id"},
      FieldRead<&Unplaced::value, kind::Optional<kind::Text>>{"value", Absent::keep, Absent::keep},
      FieldRead<&Unplaced::axis, kind::Optional<kind::Word<Axis>>>{"axis", Absent::keep,
                                                                   Absent::keep},
      FieldRead<&Unplaced::photo, kind::PhotoRegion>{"photo"},
      FieldRead<&Unplaced::unsure, kind::Flag>{"unsure", Absent::keep, Absent::keep},
  };
};

ValueRead<Unplaced> unplaced_from_object(const base::JsonObject& members);
ValueRead<Unplaced> unplaced_from_array(const base::JsonArray& items);
TextRead<Unplaced> unplaced_from_text(JobTextReader& reader);

ValueRead<std::vector<Unplaced>> unplaced_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Unplaced>> unplaced_list_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
