#pragma once
// The job file form of a Settings record, which the shop's settings file
// uses too: an object of the fields that are set, in declaration order.
#include <array>
#include <expected>
#include <string>
#include <string_view>

#include "job/field_table.hpp"
#include "job/file/job_writer.hpp"
#include "job/names_fields.hpp"
#include "job/settings.hpp"

namespace plyfold::job {

template <>
struct RecordSpec<Settings> {
  static constexpr std::string_view name = "Settings";
  static constexpr std::array fields{
      Field{"wall", Written::present},           Field{"door", Written::present},
      Field{"double_door", Written::present},    Field{"doorway", Written::present},
      Field{"flush", Written::present},          Field{"connector_inset", Written::present},
      Field{"roll", Written::present},           Field{"trim", Written::present},
      Field{"cut_step", Written::present},       Field{"gap", Written::present},
      Field{"gap_size", Written::present},       Field{"gap_along", Written::present},
      Field{"gap_across", Written::present},     Field{"min_piece", Written::present},
      Field{"min_butt", Written::present},       Field{"seam_pay_tenths", Written::present},
      Field{"step_cut", Written::present},       Field{"flight_split", Written::present},
      Field{"flight_share", Written::present},   Field{"stair_steps", Written::present},
      Field{"stair_width", Written::present},    Field{"stair_tread", Written::present},
      Field{"stair_riser", Written::present},    Field{"hard_waste_tenths", Written::present},
      Field{"thickness_unit", Written::present},
  };
};
static_assert(keys_are<Settings>(settings_keys));

// Writes "{}" when nothing is set. Lengths are length_text strings
// ("0'4"), switches true or false, tenths and steps plain numbers, the
// thickness unit "inches" or "mm". A length the readers would refuse
// (a negative one) stops the writing.
void serialize_settings(const Settings& settings, JobWriter& w);

// True when the length's text reads back as the same length: it is neither
// negative nor too big for the readers.
bool setting_length_writable(Length length);

// The record alone as pretty text with no final line feed.
std::expected<std::string, WriteFailure> settings_text(const Settings& settings);

}  // namespace plyfold::job
