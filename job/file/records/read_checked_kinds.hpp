#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Field kinds (read_kinds.hpp) for the values with a test or a parser of
// their own, so that both engines read such a field alike.
#include <cstdint>

#include "base/json_value.hpp"
#include "job/file/values/read_checked.hpp"
#include "job/file/values/read_checked_text.hpp"
#include "job/file/values/read_error.hpp"
#include "job/file/values/read_text.hpp"

namespace plyfold::job {
inline namespace records {
namespace kind {

struct DayNumber {
  using type = std::uint32_t;
  static ValueRead<type> from_value(const base::JsonValue& v) { return day_number_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return day_number_from_text(r); }
};

struct Count {
  using type = std::uint8_t;
  static ValueRead<type> from_value(const base::JsonValue& v) { return count_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return count_from_text(r); }
};

struct North {
  using type = std::int16_t;
  static ValueRead<type> from_value(const base::JsonValue& v) { return read_north_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return north_from_text(r); }
};

struct Turn {
  using type = QuarterTurn;
  static ValueRead<type> from_value(const base::JsonValue& v) { return turn_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return turn_from_text(r); }
};

struct FurnitureTurn {
  using type = bool;
  static ValueRead<type> from_value(const base::JsonValue& v) {
    return furniture_turn_from_value(v);
  }
  static TextRead<type> from_text(JobTextReader& r) { return furniture_turn_from_text(r); }
};

struct Spot {
  using type = geom::PlanPoint;
  static ValueRead<type> from_value(const base::JsonValue& v) { return spot_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return spot_from_text(r); }
};

struct FurnitureSide {
  using type = job::FurnitureSide;
  static ValueRead<type> from_value(const base::JsonValue& v) {
    return furniture_side_from_value(v);
  }
  static TextRead<type> from_text(JobTextReader& r) { return furniture_side_from_text(r); }
};

struct VentSize {
  using type = job::VentSize;
  static ValueRead<type> from_value(const base::JsonValue& v) { return vent_size_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return vent_size_from_text(r); }
};

// A thickness text, kept trimmed with its thickness.
struct Thickness {
  using type = units::TypedThickness;
  static ValueRead<type> from_value(const base::JsonValue& v) { return read_thickness_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return thickness_from_reader(r); }
};

// A length field of the settings.
struct SettingsLength {
  using type = units::Length;
  static ValueRead<type> from_value(const base::JsonValue& v) {
    return settings_length_from_value(v);
  }
  static TextRead<type> from_text(JobTextReader& r) { return length_from_text(r); }
};

}  // namespace kind
}  // namespace records
}  // namespace plyfold::job
