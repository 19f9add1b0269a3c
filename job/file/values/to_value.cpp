/*
 * Builds JSON value trees for a Pad, a Product and a Settings record, and prints product lists and
 * settings through a JobWriter. For a tree, a RecordValue is offered the record's optional fields
 * in order, each with a converter for its kind, and the finished object is taken out once. A
 * converter answers with a value or with nothing, and nothing drops the member, key included, so a
 * value with no stored form never fails the whole record. The printed forms go through the job
 * file's own writers; settings are first copied and stripped of the lengths the tree also leaves
 * out.
 */
#include "job/file/values/to_value.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "job/file/settings_write.hpp"
#include "job/file/write_fields.hpp"
#include "job/names_words.hpp"
#include "units/length.hpp"
#include "units/thick.hpp"

namespace plyfold::job {
inline namespace values {

namespace {

// A record's object built member by member; like RecordOut, each key and
// its rule are checked against the record's description when compiled.
template <typename R>
class RecordValue {
 public:
  // No member is added when the field is unset or when the converter gives nothing. The key is
  // built only after the converter has answered, so a dropped value leaves no bare key behind.
  // Members are appended, so the order of the calls is the order in the object.
  template <typename T, typename F>
  void present(KeyOf<R, Written::present> k, const std::optional<T>& value, F&& to_value) {
    if (!value) return;
    std::optional<base::JsonValue> v = to_value(*value);
    if (v) members_.push_back(base::JsonMember{std::string(k.key), std::move(*v)});
  }
  // Callable on an rvalue only, as it moves the members out; r is spent afterwards, which is why
  // each caller ends with std::move(r).take().
  base::JsonValue take() && { return base::JsonValue(std::move(members_)); }

 private:
  base::JsonObject members_;
};

std::optional<base::JsonValue> text_value(const std::string& text) { return base::JsonValue(text); }

// A value made by a cast from an unchecked number has no word: left out,
// as no reader could take it.
template <HasWords E>
std::optional<base::JsonValue> word_value(E value) {
  // The words are found by the enumerator's number, so the table has to stand in enumerator order.
  constexpr auto& words = EnumSpec<E>::words;
  const auto index = static_cast<std::size_t>(value);
  // With three words the numbers 0 to 2 pass and 3 gives nothing. A negative number turns into a
  // huge std::size_t in the cast and is caught by the same test.
  if (index >= words.size()) return std::nullopt;
  return base::JsonValue(words[index]);
}

std::optional<base::JsonValue> thickness_value(const units::TypedThickness& thickness) {
  return base::JsonValue(thickness.text);
}

template <typename N>
std::optional<base::JsonValue> number_value(N n) {
  return base::JsonValue(n);
}

std::optional<base::JsonValue> flag_value(bool b) { return base::JsonValue(b); }

// Two shapes come out: the bare word of the kind, or for a separate pad an object with one member.
// A pad with only the name "felt" gives {"separate": {"name": "felt"}}. pad() is asked for only
// once the kind is known to be separate.
std::optional<base::JsonValue> underlayment_value(const Underlayment& underlayment) {
  if (underlayment.kind() != UnderlaymentKind::separate) return word_value(underlayment.kind());
  base::JsonObject object;
  object.push_back(base::JsonMember{std::string(enum_word(UnderlaymentKind::separate)),
                                    pad_to_value(underlayment.pad())});
  return base::JsonValue(std::move(object));
}

// Asks the same setting_length_writable as write_settings_pretty; if the two tested differently,
// the tree and the printed text would leave out different lengths.
std::optional<base::JsonValue> setting_length_value(Length length) {
  if (!setting_length_writable(length)) return std::nullopt;
  return base::JsonValue(units::length_text(length));
}

// Like word_value, but over thickness_unit_words, a table of its own, instead of an EnumSpec.
std::optional<base::JsonValue> thickness_unit_value(ThicknessUnit unit) {
  const auto index = static_cast<std::size_t>(unit);
  if (index >= thickness_unit_words.size()) return std::nullopt;
  return base::JsonValue(thickness_unit_words[index]);
}

// Lambdas, so that a converter can be passed to present by name. The templates number_value and
// word_value could not be passed without spelling out a type; a generic lambda picks it at the
// call.
constexpr auto text = [](const std::string& s) { return text_value(s); };
constexpr auto flag = [](bool b) { return flag_value(b); };
constexpr auto number = [](auto n) { return number_value(n); };
constexpr auto word = [](auto e) { return word_value(e); };
constexpr auto length = [](Length n) { return setting_length_value(n); };

}  // namespace

base::JsonValue pad_to_value(const Pad& pad) {
  RecordValue<Pad> r;
  r.present("name", pad.name, text);
  r.present("thickness", pad.thickness, thickness_value);
  return std::move(r).take();
}

// The calls must follow the field order by hand: KeyOf proves that a key exists and has the right
// rule, but not that it stands in its place or that no field was forgotten.
base::JsonValue product_to_value(const Product& p) {
  RecordValue<Product> r;
  r.present("name", p.name, text);
  r.present("roll", p.roll, text);
  r.present("width_repeat", p.width_repeat, text);
  r.present("length_repeat", p.length_repeat, text);
  r.present("match", p.match, word);
  r.present("color", p.color, text);
  r.present("kind", p.kind, word);
  r.present("box_sf", p.box_sf, text);
  r.present("waste", p.waste, text);
  r.present("manufacturer", p.manufacturer, text);
  r.present("style_number", p.style_number, text);
  r.present("color_name", p.color_name, text);
  r.present("thickness", p.thickness, thickness_value);
  r.present("underlayment", p.underlayment, underlayment_value);
  r.present("install", p.install, word);
  r.present("plank_width", p.plank_width, text);
  r.present("plank_length", p.plank_length, text);
  r.present("pieces", p.pieces, number);
  r.present("laid", p.laid, word);
  return std::move(r).take();
}

// present looks only at whether a field is set, so a flag set to false is still stored, as
// "flush": false.
base::JsonValue settings_to_value(const Settings& s) {
  RecordValue<Settings> r;
  r.present("wall", s.wall, length);
  r.present("door", s.door, length);
  r.present("double_door", s.double_door, length);
  r.present("doorway", s.doorway, length);
  r.present("flush", s.flush, flag);
  r.present("connector_inset", s.connector_inset, length);
  r.present("roll", s.roll, length);
  r.present("trim", s.trim, length);
  r.present("cut_step", s.cut_step, length);
  r.present("gap", s.gap, flag);
  r.present("gap_size", s.gap_size, length);
  r.present("gap_along", s.gap_along, flag);
  r.present("gap_across", s.gap_across, flag);
  r.present("min_piece", s.min_piece, length);
  r.present("min_butt", s.min_butt, length);
  r.present("seam_pay_tenths", s.seam_pay_tenths, number);
  r.present("step_cut", s.step_cut, length);
  r.present("flight_split", s.flight_split, flag);
  r.present("flight_share", s.flight_share, flag);
  r.present("stair_steps", s.stair_steps, number);
  r.present("stair_width", s.stair_width, length);
  r.present("stair_tread", s.stair_tread, length);
  r.present("stair_riser", s.stair_riser, length);
  r.present("hard_waste_tenths", s.hard_waste_tenths, number);
  r.present("thickness_unit", s.thickness_unit, thickness_unit_value);
  return std::move(r).take();
}

// The caller must have an object open in w. A product that can't be written shows only in w, as
// nothing is returned.
void write_product_list(JobWriter& w, std::string_view key, const std::vector<Product>& products) {
  w.key(key);
  write_value(w, products);
}

void write_settings_pretty(const Settings& settings, JobWriter& w) {
  // The same record settings_to_value stores: a length no reader would
  // take back is left out, so that the two forms agree and the file opens.
  Settings writable = settings;
  // Walks the numbers 0 to setting_key_count - 1, each of which must have a key: the optional is
  // dereferenced without a test.
  for (std::uint8_t n = 0; n < setting_key_count; ++n) {
    const SettingKey key = *setting_key_from_number(n);
    const auto value = numbered_setting_value(writable, key);
    if (!value) continue;
    // For a flag or a plain number get_if gives null and the setting is kept. A negative trim is
    // cleared in the copy, so no "trim" is printed, while the caller's record keeps it.
    if (const Length* l = std::get_if<Length>(&*value); l && !setting_length_writable(*l)) {
      set_numbered_setting(writable, key, std::nullopt);
    }
  }
  serialize_settings(writable, w);
}

}  // namespace values
}  // namespace plyfold::job
