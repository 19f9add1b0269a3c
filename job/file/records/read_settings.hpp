#pragma once
// Reader of a job's own overrides of the shop settings, over the value tree
// and over the text.
//
// Every field may be absent in both forms: an empty object and an empty
// array override nothing. Lengths are parsed while reading, so a length
// text that does not parse stops the read with the length reader's words;
// no range is applied here, that is the business of the settings in force.
#include <tuple>

#include "base/json_value.hpp"
#include "job/file/records/read_checked_kinds.hpp"
#include "job/file/records/read_enum_kinds.hpp"
#include "job/file/records/read_record.hpp"
#include "job/file/settings_write.hpp"
#include "job/settings.hpp"

namespace plyfold::job {
inline namespace records {

template <>
struct RecordRead<Settings> {
  using L = kind::Optional<kind::SettingsLength>;
  using F = kind::Optional<kind::Flag>;
  static constexpr std::tuple fields{
      FieldRead<&Settings::wall, L>{"wall", Absent::keep, Absent::keep},
      FieldRead<&Settings::door, L>{"door", Absent::keep, Absent::keep},
      FieldRead<&Settings::double_door, L>{"double_door", Absent::keep, Absent::keep},
      FieldRead<&Settings::doorway, L>{"doorway", Absent::keep, Absent::keep},
      FieldRead<&Settings::flush, F>{"flush", Absent::keep, Absent::keep},
      FieldRead<&Settings::connector_inset, L>{"connector_inset", Absent::keep, Absent::keep},
      FieldRead<&Settings::roll, L>{"roll", Absent::keep, Absent::keep},
      FieldRead<&Settings::trim, L>{"trim", Absent::keep, Absent::keep},
      FieldRead<&Settings::cut_step, L>{"cut_step", Absent::keep, Absent::keep},
      FieldRead<&Settings::gap, F>{"gap", Absent::keep, Absent::keep},
      FieldRead<&Settings::gap_size, L>{"gap_size", Absent::keep, Absent::keep},
      FieldRead<&Settings::gap_along, F>{"gap_along", Absent::keep, Absent::keep},
      FieldRead<&Settings::gap_across, F>{"gap_across", Absent::keep, Absent::keep},
      FieldRead<&Settings::min_piece, L>{"min_piece", Absent::keep, Absent::keep},
      FieldRead<&Settings::min_butt, L>{"min_butt", Absent::keep, Absent::keep},
      FieldRead<&Settings::seam_pay_tenths, kind::Optional<kind::U16>>{"seam_pay_tenths",
                                                                       Absent::keep, Absent::keep},
      FieldRead<&Settings::step_cut, L>{"step_cut", Absent::keep, Absent::keep},
      FieldRead<&Settings::flight_split, F>{"flight_split", Absent::keep, Absent::keep},
      FieldRead<&Settings::flight_share, F>{"flight_share", Absent::keep, Absent::keep},
      FieldRead<&Settings::stair_steps, kind::Optional<kind::U32>>{"stair_steps", Absent::keep,
                                                                   Absent::keep},
      FieldRead<&Settings::stair_width, L>{"stair_width", Absent::keep, Absent::keep},
      FieldRead<&Settings::stair_tread, L>{"stair_tread", Absent::keep, Absent::keep},
      FieldRead<&Settings::stair_riser, L>{"stair_riser", Absent::keep, Absent::keep},
      FieldRead<&Settings::hard_waste_tenths, kind::Optional<kind::U16>>{
          "hard_waste_tenths", Absent::keep, Absent::keep},
      FieldRead<&Settings::thickness_unit, kind::Optional<kind::Word<units::ThicknessUnit>>>{
          "thickness_unit", Absent::keep, Absent::keep},
  };
};

// Over the value tree: the object form, the array form, and any node (an
// object or an array; else "…, expected struct Settings").
ValueRead<Settings> settings_from_object(const base::JsonObject& members);
ValueRead<Settings> settings_from_array(const base::JsonArray& items);
ValueRead<Settings> settings_from_value(const base::JsonValue& value);

// Over the text: one settings record in either form at the reader, which on
// success stands just past its closing bracket.
TextRead<Settings> settings_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
