#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Readers of merged rooms, rooms' start corners and the customer, over the
// value tree and over the text. A merge's start corner is read by the
// readers of read_merge.hpp.
#include <optional>
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/records/read_enum_kinds.hpp"
#include "job/file/records/read_merge.hpp"
#include "job/file/records/read_record.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"

namespace plyfold::job {
inline namespace records {

template <>
struct RecordRead<Merge> {
  static constexpr std::tuple fields{
      FieldRead<&Merge::id, kind::Text>{"id"},
      FieldRead<&Merge::name, kind::Text>{"name"},
      // Required even when empty: a list that is not there is a damaged file.
      FieldRead<&Merge::parts, kind::List<kind::Text>>{"parts"},
      // The writer leaves out a start that is none; an array holds it as null.
      FieldRead<&Merge::start, kind::Optional<kind::Record<MergeStart>>>{"start", Absent::keep,
                                                                         Absent::required},
  };
};

template <>
struct RecordRead<Start> {
  static constexpr std::tuple fields{
      FieldRead<&Start::room, kind::Text>{"room"},
      FieldRead<&Start::corner, kind::Usize>{"corner"},
      FieldRead<&Start::box_corner, kind::Optional<kind::Word<BoxCorner>>>{
          "box_corner", Absent::keep, Absent::keep},
  };
};

// Every field may be left out of an object; an array holds all six, none
// of them as null.
template <>
struct RecordRead<Customer> {
  using Name = kind::Optional<kind::Text>;
  static constexpr std::tuple fields{
      FieldRead<&Customer::last_name, Name>{"last_name", Absent::keep, Absent::required},
      FieldRead<&Customer::first_name, Name>{"first_name", Absent::keep, Absent::required},
      FieldRead<&Customer::name, Name>{"name", Absent::keep, Absent::required},
      FieldRead<&Customer::address, Name>{"address", Absent::keep, Absent::required},
      FieldRead<&Customer::city, Name>{"city", Absent::keep, Absent::required},
      FieldRead<&Customer::entry_code, Name>{"entry_code", Absent::keep, Absent::required},
  };
};

ValueRead<Merge> merge_from_object(const base::JsonObject& members);
ValueRead<Merge> merge_from_array(const base::JsonArray& items);
TextRead<Merge> merge_from_text(JobTextReader& reader);

ValueRead<Start> start_from_object(const base::JsonObject& members);
ValueRead<Start> start_from_array(const base::JsonArray& items);
TextRead<Start> start_from_text(JobTextReader& reader);

ValueRead<Customer> customer_from_object(const base::JsonObject& members);
ValueRead<Customer> customer_from_array(const base::JsonArray& items);
TextRead<Customer> customer_from_text(JobTextReader& reader);

// The job's `customer`: null is none, anything else a Customer.
ValueRead<std::optional<Customer>> read_optional_customer_value(const base::JsonValue& value);
TextRead<std::optional<Customer>> read_optional_customer(JobTextReader& reader);

// List readers, as those of read_drawn.hpp.
ValueRead<std::vector<Merge>> merge_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<Merge>> merge_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Merge>> merge_list_from_text(JobTextReader& reader);

ValueRead<std::vector<Start>> start_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<Start>> start_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Start>> start_list_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
