#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Field kinds of the room-detail records: counts from 1 to 99, vent sizes,
// thickness texts and the enumeration words of the details, each over the
// value tree and over the text.
//
// Over the text a count, size or thickness is read as its JSON kind first
// (with the frame's wrong-kind and range failures, placed) and then tested;
// the test's own sentence fails unplaced, for the record around it to place.
// An enumeration is its word as a string, or an object whose one key is the
// word and whose value is null (or the text of a word that carries one).
#include <cstdint>
#include <optional>
#include <string>

#include "base/json_value.hpp"
#include "job/details.hpp"
#include "job/file/values/read_error.hpp"
#include "job/file/values/read_text.hpp"
#include "units/thick.hpp"

namespace plyfold::job {
inline namespace records {

// Over the text, each twin of its value-tree reader in read_checked.hpp /
// read_enum.hpp.
TextRead<DetailCount> detail_count_from_text(JobTextReader& reader);
TextRead<VentSize> detail_vent_size_from_text(JobTextReader& reader);
TextRead<units::TypedThickness> detail_thickness_from_text(JobTextReader& reader);

TextRead<Subfloor> detail_subfloor_from_text(JobTextReader& reader);
TextRead<ProblemKind> detail_problem_kind_from_text(JobTextReader& reader);
TextRead<WallBase> detail_wall_base_from_text(JobTextReader& reader);
TextRead<BuiltInKind> detail_built_in_kind_from_text(JobTextReader& reader);
TextRead<BuiltInBase> detail_built_in_base_from_text(JobTextReader& reader);
TextRead<Joists> detail_joists_from_text(JobTextReader& reader);
TextRead<Planks> detail_planks_from_text(JobTextReader& reader);

namespace details_kind {

// A count of a room's details, read as "i64" and then tested.
struct Count {
  using type = DetailCount;
  static ValueRead<type> from_value(const base::JsonValue& v);
  static TextRead<type> from_text(JobTextReader& r) { return detail_count_from_text(r); }
};

struct VentSizeText {
  using type = VentSize;
  static ValueRead<type> from_value(const base::JsonValue& v);
  static TextRead<type> from_text(JobTextReader& r) { return detail_vent_size_from_text(r); }
};

// A thickness written in inches or millimetres, kept trimmed as typed.
struct Thickness {
  using type = units::TypedThickness;
  static ValueRead<type> from_value(const base::JsonValue& v);
  static TextRead<type> from_text(JobTextReader& r) { return detail_thickness_from_text(r); }
};

struct Subfloor {
  using type = job::Subfloor;
  static ValueRead<type> from_value(const base::JsonValue& v);
  static TextRead<type> from_text(JobTextReader& r) { return detail_subfloor_from_text(r); }
};

struct ProblemKind {
  using type = job::ProblemKind;
  static ValueRead<type> from_value(const base::JsonValue& v);
  static TextRead<type> from_text(JobTextReader& r) { return detail_problem_kind_from_text(r); }
};

struct WallBase {
  using type = job::WallBase;
  static ValueRead<type> from_value(const base::JsonValue& v);
  static TextRead<type> from_text(JobTextReader& r) { return detail_wall_base_from_text(r); }
};

struct BuiltInKind {
  using type = job::BuiltInKind;
  static ValueRead<type> from_value(const base::JsonValue& v);
  static TextRead<type> from_text(JobTextReader& r) { return detail_built_in_kind_from_text(r); }
};

struct BuiltInBase {
  using type = job::BuiltInBase;
  static ValueRead<type> from_value(const base::JsonValue& v);
  static TextRead<type> from_text(JobTextReader& r) { return detail_built_in_base_from_text(r); }
};

struct Joists {
  using type = job::Joists;
  static ValueRead<type> from_value(const base::JsonValue& v);
  static TextRead<type> from_text(JobTextReader& r) { return detail_joists_from_text(r); }
};

struct Planks {
  using type = job::Planks;
  static ValueRead<type> from_value(const base::JsonValue& v);
  static TextRead<type> from_text(JobTextReader& r) { return detail_planks_from_text(r); }
};

}  // namespace details_kind
}  // namespace records
}  // namespace plyfold::job
