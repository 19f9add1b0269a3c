#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// The reader of the whole job, the top record of a job file, over the value
// tree and over the text.
//
// The object form leaves out whatever the writer leaves out; the array form
// must reach `baked`, though `named_by_last_name` and `day_number` may be
// missing when it ends before `header`. The job's own checks (turn, day
// number, north) fail unplaced, so over the text they land on the line of
// their key when another member follows, and on the job's closing brace,
// which names no field, when they close the job.
#include <optional>
#include <string_view>
#include <tuple>

#include "base/json_value.hpp"
#include "job/file/records/read_checked_kinds.hpp"
#include "job/file/records/read_customer.hpp"
#include "job/file/records/read_details.hpp"
#include "job/file/records/read_drawn_room.hpp"
#include "job/file/records/read_enum_kinds.hpp"
#include "job/file/records/read_furniture.hpp"
#include "job/file/records/read_layout.hpp"
#include "job/file/records/read_merge.hpp"
#include "job/file/records/read_placement.hpp"
#include "job/file/records/read_record.hpp"
#include "job/file/records/read_ref.hpp"
#include "job/file/records/read_settings.hpp"
#include "job/file/records/read_sheet_section.hpp"
#include "job/job.hpp"

namespace plyfold::job {
inline namespace records {

namespace kind {

// The job's `header`: any value, kept whole; null is nothing.
struct Header {
  using type = std::optional<base::JsonValue>;
  static ValueRead<type> from_value(const base::JsonValue& v) {
    return read_optional_header_value(v);
  }
  static TextRead<type> from_text(JobTextReader& r) { return read_optional_header(r); }
};

}  // namespace kind

template <>
struct RecordRead<Job> {
  template <typename K>
  using Texts = kind::Optional<kind::List<K>>;
  template <typename R>
  using Records = kind::Optional<kind::List<kind::Record<R>>>;
  template <typename R>
  using MaybeRecord = kind::Optional<kind::Record<R>>;

  static constexpr std::tuple fields{
      FieldRead<&Job::case_text, kind::Text>{"case"},
      FieldRead<&Job::turn, kind::Turn>{"turn"},
      FieldRead<&Job::customer, MaybeRecord<Customer>>{"customer", Absent::keep},
      FieldRead<&Job::named_by_last_name, kind::Flag>{"named_by_last_name", Absent::keep,
                                                      Absent::keep},
      FieldRead<&Job::day_number, kind::Optional<kind::DayNumber>>{"day_number", Absent::keep,
                                                                   Absent::keep},
      FieldRead<&Job::header, kind::Header>{"header", Absent::keep},
      FieldRead<&Job::notes, Texts<kind::Text>>{"notes", Absent::keep},
      FieldRead<&Job::sections, kind::List<kind::Record<Section>>>{"sections"},
      FieldRead<&Job::placement, MaybeRecord<Placement>>{"placement", Absent::keep},
      FieldRead<&Job::drawn, Records<DrawnRoom>>{"drawn", Absent::keep},
      FieldRead<&Job::merges, Records<Merge>>{"merges", Absent::keep},
      FieldRead<&Job::starts, Records<Start>>{"starts", Absent::keep},
      FieldRead<&Job::locked, Texts<kind::Text>>{"locked", Absent::keep},
      FieldRead<&Job::baked, Texts<kind::Text>>{"baked", Absent::keep},
      // From here on an array may end anywhere.
      FieldRead<&Job::layout, MaybeRecord<Layout>>{"layout", Absent::keep, Absent::keep},
      FieldRead<&Job::overrides, Records<Override>>{"overrides", Absent::keep, Absent::keep},
      FieldRead<&Job::numbers, kind::Optional<kind::Word<Numbers>>>{"numbers", Absent::keep,
                                                                    Absent::keep},
      FieldRead<&Job::sheet, kind::Optional<kind::Flag>>{"sheet", Absent::keep, Absent::keep},
      FieldRead<&Job::settings, MaybeRecord<Settings>>{"settings", Absent::keep, Absent::keep},
      FieldRead<&Job::quoted, kind::Optional<kind::Text>>{"quoted", Absent::keep, Absent::keep},
      FieldRead<&Job::handed_off, kind::Optional<kind::Text>>{"handed_off", Absent::keep,
                                                              Absent::keep},
      FieldRead<&Job::looked, Texts<kind::Text>>{"looked", Absent::keep, Absent::keep},
      FieldRead<&Job::reader, MaybeRecord<ReaderNotes>>{"reader", Absent::keep, Absent::keep},
      FieldRead<&Job::north, kind::Optional<kind::North>>{"north", Absent::keep, Absent::keep},
      FieldRead<&Job::windows, Records<PlacedWindow>>{"windows", Absent::keep, Absent::keep},
      FieldRead<&Job::details, Records<PlacedDetails>>{"details", Absent::keep, Absent::keep},
      FieldRead<&Job::furniture, Records<PlacedFurniture>>{"furniture", Absent::keep, Absent::keep},
  };
};

ValueRead<Job> job_from_object(const base::JsonObject& members);
ValueRead<Job> job_from_array(const base::JsonArray& items);
// An object by keys, an array by position; any other node is
// "invalid type: …, expected struct Job".
ValueRead<Job> job_from_value(const base::JsonValue& value);

// The members of the job's object, the reader standing just past its `{`;
// the `}` is left for the closing step.
TextRead<Job> job_from_text_object(JobTextReader& reader);
// The whole text as one job with blanks around it; every failure placed.
TextRead<Job> job_from_text(std::string_view text);

}  // namespace records
}  // namespace plyfold::job
