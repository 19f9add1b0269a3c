/*
 * Gives access to the settings by number and works out the values in force. A key leads two ways:
 * through kKeys to its name, kind and bounds, and through with_field to its member in either
 * record. Values travel between the two as a SettingValue, whose alternative tells the kind.
 * resolve_settings joins these parts, reading each source by number, checking the range and
 * writing the result over the defaults. Rounding to the cut step and reading typed percentages
 * stand apart from the table.
 */
#include "job/settings.hpp"

#include <limits>
#include <utility>

#include "base/arith.hpp"
#include "base/text.hpp"

namespace plyfold::job {

namespace {

struct KeyInfo {
  std::string_view name;
  SettingKind kind;
  Length min = 0;  // length and whole-number bounds, inclusive
  Length max = 0;
};

constexpr SettingKind L = SettingKind::Length;
constexpr SettingKind S = SettingKind::Switch;

// Rows stand in SettingKey order, because info() uses the key's number as the index. A row out of
// place would give keys each other's names, kinds and bounds, and a missing last row would still
// compile as an empty one.
constexpr KeyInfo kKeys[setting_key_count] = {
    {"wall", L, 0, 384},
    {"door", L, 192, 3'072},
    {"double_door", L, 192, 3'072},
    {"doorway", L, 0, 384},
    {"flush", S},
    {"connector_inset", L, 0, 384},
    {"roll", L, 432, 5'760},
    {"trim", L, 0, 96},
    {"cut_step", L, 16, 384},
    {"gap", S},
    {"gap_size", L, 0, 192},
    {"gap_along", S},
    {"gap_across", S},
    {"min_piece", L, 0, 1'152},
    {"min_butt", L, 16, 1'152},
    {"seam_pay_tenths", SettingKind::Tenths, 0, 500},
    {"step_cut", L, 0, 768},
    {"flight_split", S},
    {"flight_share", S},
    {"stair_steps", SettingKind::WholeNumber, 1, 99},
    {"stair_width", L, 192, 3'072},
    {"stair_tread", L, 16, 768},
    {"stair_riser", L, 0, 384},
    {"thickness_unit", SettingKind::ThicknessUnit},
};

// The index is not checked, so a key made from a plain number has to pass setting_key_from_number
// first.
const KeyInfo& info(SettingKey key) { return kKeys[static_cast<std::size_t>(key)]; }

// Calls fn with the field of that number, in a Settings (each an optional)
// or a ResolvedSettings (plain values), const or not.
template <class Record, class Fn>
decltype(auto) with_field(Record& r, SettingKey key, Fn&& fn) {
  switch (key) {
    case SettingKey::wall:
      return fn(r.wall);
    case SettingKey::door:
      return fn(r.door);
    case SettingKey::double_door:
      return fn(r.double_door);
    case SettingKey::doorway:
      return fn(r.doorway);
    case SettingKey::flush:
      return fn(r.flush);
    case SettingKey::connector_inset:
      return fn(r.connector_inset);
    case SettingKey::roll:
      return fn(r.roll);
    case SettingKey::trim:
      return fn(r.trim);
    case SettingKey::cut_step:
      return fn(r.cut_step);
    case SettingKey::gap:
      return fn(r.gap);
    case SettingKey::gap_size:
      return fn(r.gap_size);
    case SettingKey::gap_along:
      return fn(r.gap_along);
    case SettingKey::gap_across:
      return fn(r.gap_across);
    case SettingKey::min_piece:
      return fn(r.min_piece);
    case SettingKey::min_butt:
      return fn(r.min_butt);
    case SettingKey::seam_pay_tenths:
      return fn(r.seam_pay_tenths);
    case SettingKey::step_cut:
      return fn(r.step_cut);
    case SettingKey::flight_split:
      return fn(r.flight_split);
    case SettingKey::flight_share:
      return fn(r.flight_share);
    case SettingKey::stair_steps:
      return fn(r.stair_steps);
    case SettingKey::stair_width:
      return fn(r.stair_width);
    case SettingKey::stair_tread:
      return fn(r.stair_tread);
    case SettingKey::stair_riser:
      return fn(r.stair_riser);
    // Handled after the switch so that every path returns a value. A new key without a case of its
    // own would also end up on thickness_unit.
    case SettingKey::thickness_unit:
      break;
  }
  return fn(r.thickness_unit);
}

template <class T>
struct OptionalValue;
// Unwraps a Settings field's type, so that set_numbered_setting can ask the variant for the plain
// value.
template <class T>
struct OptionalValue<std::optional<T>> {
  using type = T;
};

}  // namespace

std::optional<SettingKey> setting_key_from_number(std::uint8_t number) {
  if (number >= setting_key_count) return std::nullopt;
  return static_cast<SettingKey>(number);
}

std::string_view setting_key_name(SettingKey key) { return info(key).name; }

SettingKind setting_value_kind(const SettingValue& value) {
  // Holds only while SettingKind lists the kinds in the order of the variant's alternatives.
  return static_cast<SettingKind>(value.index());
}

SettingKind setting_kind(SettingKey key) { return info(key).kind; }

std::optional<SettingValue> numbered_setting_value(const Settings& settings, SettingKey key) {
  // The return type is spelled out because with_field needs the same type from the callback for
  // every field.
  return with_field(settings, key, [](const auto& field) -> std::optional<SettingValue> {
    if (!field) return std::nullopt;
    return SettingValue(*field);
  });
}

void set_numbered_setting(Settings& settings, SettingKey key,
                          const std::optional<SettingValue>& value) {
  with_field(settings, key, [&](auto& field) {
    using T = typename OptionalValue<std::remove_cvref_t<decltype(field)>>::type;
    // Null both for no value and for a value of another kind, so a switch value given for `wall`
    // clears `wall`.
    const T* v = value ? std::get_if<T>(&*value) : nullptr;
    if (v) {
      field = *v;
    } else {
      field.reset();
    }
  });
}

// Compares the whole record, so a job that sets only hard_waste_tenths, which has no number, still
// counts as having overrides.
bool settings_overrides_empty(const Settings& settings) { return settings == Settings{}; }

bool setting_value_in_range(SettingKey key, const SettingValue& value) {
  const KeyInfo& k = info(key);
  // Comes first so that the std::get calls below match the held alternative and cannot throw.
  if (setting_value_kind(value) != k.kind) return false;
  switch (k.kind) {
    case SettingKind::Length: {
      const Length v = std::get<Length>(value);
      return v >= 0 && v >= k.min && v <= k.max;
    }
    case SettingKind::WholeNumber: {
      const std::uint32_t v = std::get<std::uint32_t>(value);
      return v >= k.min && v <= k.max;
    }
    case SettingKind::Tenths:
      // The type is unsigned and the table's lower bound is 0, so only the upper bound needs a
      // test.
      return std::get<std::uint16_t>(value) <= k.max;
    case SettingKind::Switch:
    case SettingKind::ThicknessUnit:
      return true;
  }
  return false;
}

std::string setting_value_text(const SettingValue& value) {
  switch (setting_value_kind(value)) {
    case SettingKind::Length:
      return units::length_text(std::get<Length>(value));
    case SettingKind::Switch:
      return std::get<bool>(value) ? "On" : "Off";
    case SettingKind::WholeNumber:
      return std::to_string(std::get<std::uint32_t>(value));
    case SettingKind::Tenths: {
      const std::uint16_t v = std::get<std::uint16_t>(value);
      // Whole-number division and remainder keep the text exact: 125 gives "12.5%" and 5 gives
      // "0.5%".
      return std::to_string(v / 10) + "." + std::to_string(v % 10) + "%";
    }
    case SettingKind::ThicknessUnit:
      return std::get<ThicknessUnit>(value) == ThicknessUnit::mm ? "Millimetres" : "Inches";
  }
  return {};
}

SettingValue resolved_setting_value(const ResolvedSettings& resolved, SettingKey key) {
  return with_field(resolved, key, [](const auto& field) { return SettingValue(field); });
}

void set_resolved_setting(ResolvedSettings& resolved, SettingKey key, const SettingValue& value) {
  with_field(resolved, key, [&](auto& field) {
    using T = std::remove_cvref_t<decltype(field)>;
    // A value of another kind leaves the field as it was, where set_numbered_setting would clear
    // it. The resolved record has no absent state to fall back to.
    if (const T* v = std::get_if<T>(&value)) field = *v;
  });
}

ResolvedSettings resolve_settings(const std::optional<Settings>& job, const Settings& shop) {
  ResolvedSettings out;
  // An override that is out of range gives way to the next source, never an error.
  const auto usable = [](const Settings& s, SettingKey key) -> std::optional<SettingValue> {
    auto v = numbered_setting_value(s, key);
    if (v && setting_value_in_range(key, *v)) return v;
    return std::nullopt;
  };
  // Each key is settled on its own, so one bad override does not discard the rest. A job `roll` of
  // 100 is under the minimum of 432, so a shop `roll` of 2,880 is used; with neither usable, `out`
  // keeps its default of 2,304.
  for (std::uint8_t n = 0; n < setting_key_count; ++n) {
    const SettingKey key = static_cast<SettingKey>(n);
    std::optional<SettingValue> v;
    if (job) v = usable(*job, key);
    if (!v) v = usable(shop, key);
    if (v) set_resolved_setting(out, key, *v);
  }
  // hard_waste_tenths has no number, so the loop above never reaches it and it is settled here by
  // the same order of sources. A job value of 1,200 is over the limit and gives way to a shop
  // value of 80. With neither usable it stays absent, as it has no default.
  const auto waste = [](const std::optional<std::uint16_t>& w) {
    return w && *w <= hard_waste_tenths_max;
  };
  if (job && waste(job->hard_waste_tenths)) {
    out.hard_waste_tenths = job->hard_waste_tenths;
  } else if (waste(shop.hard_waste_tenths)) {
    out.hard_waste_tenths = shop.hard_waste_tenths;
  }
  return out;
}

ResolvedSettings effective_settings(const std::optional<Settings>& job, const Settings& shop) {
  return resolve_settings(job, shop);
}

Length round_up_to_step(const ResolvedSettings& resolved, Length length) {
  constexpr Length top = std::numeric_limits<Length>::max();
  constexpr Length bottom = std::numeric_limits<Length>::min();
  // A step of 0, 1 or less counts as 1, which avoids dividing by zero and returns the length
  // unchanged.
  const Length s = resolved.cut_step < 2 ? 1 : resolved.cut_step;
  // Adding one less than the step before flooring rounds up. With a step of 48, 100 becomes 147,
  // then 3 steps, giving 144, while 96 becomes 143 and stays 96. Flooring also suits negative
  // lengths: -50 becomes -3, then -1 step, giving -48.
  const auto sum = base::checked_add(length, s - 1);
  if (!sum) return top;
  const Length q = base::div_floor(*sum, s);
  const auto rounded = base::checked_mul(q, s);
  if (!rounded) return q < 0 ? bottom : top;
  return *rounded;
}

std::optional<std::uint16_t> parse_tenths(std::string_view text) {
  std::string_view t = base::trim(text);
  while (!t.empty() && t.back() == '%') t.remove_suffix(1);
  // Trimmed again for a space before the percent sign, as in "12.5 %".
  t = base::trim(t);
  const std::size_t point = t.find('.');
  std::string_view whole = t.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view{} : t.substr(point + 1);
  // Refuses blank text and a lone point, but one side of the point may be missing: ".5" gives 5
  // and "6." gives 60.
  if (t.empty() || (point != std::string_view::npos && whole.empty() && decimals.empty()))
    return std::nullopt;
  std::uint32_t w = 0;
  if (!whole.empty()) {
    if (whole.front() == '+') whole.remove_prefix(1);
    if (!base::is_ascii_digits(whole)) return std::nullopt;
    for (const char c : whole) {
      w = w * 10 + static_cast<std::uint32_t>(c - '0');
      // Checked at each digit so that a long run of digits cannot wrap the 32-bit total.
      if (w > 65'535) return std::nullopt;
    }
  }
  if (w * 10 > 65'535) return std::nullopt;
  std::uint32_t digit = 0;
  // A second decimal is refused, not rounded, so "12.55" and even "12.50" give nothing.
  if (decimals.size() > 1) return std::nullopt;
  if (decimals.size() == 1) {
    if (decimals[0] < '0' || decimals[0] > '9') return std::nullopt;
    digit = static_cast<std::uint32_t>(decimals[0] - '0');
  }
  const std::uint32_t result = w * 10 + digit;
  // Needed besides the test on the whole part: "6553.6" passes that one with 65,530 but comes to
  // 65,536. Only the 16-bit limit is applied here; a setting's own range is left to
  // setting_value_in_range.
  if (result > 65'535) return std::nullopt;
  return static_cast<std::uint16_t>(result);
}

}  // namespace plyfold::job
