/*
 * Writes a Settings record as a JSON object and refuses values that the file could not give back.
 * Lengths go out as text and are first checked by a round trip through the length parser, and the
 * thickness unit goes out as a word from a table. A refused value is recorded as a failure in the
 * JobWriter instead of being returned, so whoever calls serialize_settings must ask the writer
 * whether it is still ok; settings_text does this for its callers.
 */
#include "job/file/settings_write.hpp"

#include <optional>
#include <string>

#include "job/file/write_fields.hpp"
#include "job/names_words.hpp"
#include "units/length.hpp"

namespace plyfold::job {

namespace {

void write_setting_length(Length length, JobWriter& w) {
  // Settings keep a value, not a text: the text made of it must read back
  // as the same value, or the file would not open again.
  if (!setting_length_writable(length)) {
    // Two causes end up here, and the sign tells them apart: a negative length gets its own
    // message, any other is taken as too big.
    w.fail(length < 0 ? "a setting's length can't be negative"
                      : "the length is too big to read back");
    return;
  }
  w.text(units::length_text(length));
}

void write_thickness_unit(ThicknessUnit unit, JobWriter& w) {
  // The enumerator's number is the index of its word, so thickness_unit_words must keep the enum's
  // order. The bounds check covers a value cast from a number that names no enumerator.
  const auto index = static_cast<std::size_t>(unit);
  if (index >= thickness_unit_words.size()) {
    w.fail("the value has no word in the job file");
    return;
  }
  w.text(thickness_unit_words[index]);
}

}  // namespace

bool setting_length_writable(Length length) {
  // A text that does not parse and one that parses to another length both give false.
  const auto read = units::parse_length(units::length_text(length));
  return read && *read == length;
}

void serialize_settings(const Settings& s, JobWriter& w) {
  // Shared by the length fields below, while switches and plain numbers need no converter. A
  // failure in one field does not leave this function: the calls after it still run.
  const auto length = [&](Length n) { write_setting_length(n, w); };
  // The calls follow the order of RecordSpec<Settings>::fields, which is the order of the keys in
  // the file. A new setting needs its place in both.
  RecordOut<Settings> r(w);
  r.present("wall", s.wall, length);
  r.present("door", s.door, length);
  r.present("double_door", s.double_door, length);
  r.present("doorway", s.doorway, length);
  r.present("flush", s.flush);
  r.present("connector_inset", s.connector_inset, length);
  r.present("roll", s.roll, length);
  r.present("trim", s.trim, length);
  r.present("cut_step", s.cut_step, length);
  r.present("gap", s.gap);
  r.present("gap_size", s.gap_size, length);
  r.present("gap_along", s.gap_along);
  r.present("gap_across", s.gap_across);
  r.present("min_piece", s.min_piece, length);
  r.present("min_butt", s.min_butt, length);
  r.present("seam_pay_tenths", s.seam_pay_tenths);
  r.present("step_cut", s.step_cut, length);
  r.present("flight_split", s.flight_split);
  r.present("flight_share", s.flight_share);
  r.present("stair_steps", s.stair_steps);
  r.present("stair_width", s.stair_width, length);
  r.present("stair_tread", s.stair_tread, length);
  r.present("stair_riser", s.stair_riser, length);
  r.present("hard_waste_tenths", s.hard_waste_tenths);
  r.present("thickness_unit", s.thickness_unit,
            [&](ThicknessUnit u) { write_thickness_unit(u, w); });
}

std::expected<std::string, WriteFailure> settings_text(const Settings& settings) {
  std::string text;
  JobWriter w(text);
  serialize_settings(settings, w);
  // Whatever was written before a failure is dropped with the local string, so a caller gets the
  // full record or the failure, not a part.
  if (!w.ok()) return std::unexpected(*w.failure());
  return text;
}

}  // namespace plyfold::job
