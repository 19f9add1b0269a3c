#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Readers of the job's changed mark numbers (overrides) and of a merged
// room's start corner, over the value tree and over the text.
#include <optional>
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/records/read_record.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"

namespace plyfold::job {
inline namespace records {

template <>
struct RecordRead<Override> {
  static constexpr std::tuple fields{
      FieldRead<&Override::section, kind::Text>{"section"},
      FieldRead<&Override::mark, kind::Text>{"mark"},
      // Kept as written; it is read as a length where it is used.
      FieldRead<&Override::value, kind::Text>{"value"},
  };
};

template <>
struct RecordRead<MergeStart> {
  static constexpr std::tuple fields{
      FieldRead<&MergeStart::part, kind::Text>{"part"},
      FieldRead<&MergeStart::corner, kind::Usize>{"corner"},
  };
};

ValueRead<Override> override_from_object(const base::JsonObject& members);
ValueRead<Override> override_from_array(const base::JsonArray& items);
TextRead<Override> override_from_text(JobTextReader& reader);

ValueRead<MergeStart> merge_start_from_object(const base::JsonObject& members);
ValueRead<MergeStart> merge_start_from_array(const base::JsonArray& items);
TextRead<MergeStart> merge_start_from_text(JobTextReader& reader);

// A merge's `start`: null is none, anything else a MergeStart.
ValueRead<std::optional<MergeStart>> read_optional_merge_start_value(const base::JsonValue& value);
TextRead<std::optional<MergeStart>> read_optional_merge_start(JobTextReader& reader);

// List readers, as those of read_drawn.hpp.
ValueRead<std::vector<Override>> override_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<Override>> override_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Override>> override_list_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
