#pragma once
// The shop's and the job's settings (one record type, every field optional),
// the 24 numbered settings with their kinds, defaults and ranges, and the
// settings in force that the solver, the plan and the layout read.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "units/length.hpp"
#include "units/thick.hpp"

namespace plyfold::job {

using units::Length;
using units::ThicknessUnit;

// One record for the shop's defaults and a job's overrides; absent means
// "not set here". Fields are in the order the files keep them.
struct Settings {
  std::optional<Length> wall;
  std::optional<Length> door;
  std::optional<Length> double_door;
  std::optional<Length> doorway;
  std::optional<bool> flush;
  std::optional<Length> connector_inset;
  std::optional<Length> roll;
  std::optional<Length> trim;
  std::optional<Length> cut_step;
  std::optional<bool> gap;
  std::optional<Length> gap_size;
  std::optional<bool> gap_along;
  std::optional<bool> gap_across;
  std::optional<Length> min_piece;
  std::optional<Length> min_butt;
  std::optional<std::uint16_t> seam_pay_tenths;
  std::optional<Length> step_cut;
  std::optional<bool> flight_split;
  std::optional<bool> flight_share;
  std::optional<std::uint32_t> stair_steps;
  std::optional<Length> stair_width;
  std::optional<Length> stair_tread;
  std::optional<Length> stair_riser;
  std::optional<std::uint16_t> hard_waste_tenths;
  std::optional<ThicknessUnit> thickness_unit;

  friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr std::size_t settings_field_count = 25;

// The numbered settings. The record's order, except that hard_waste_tenths
// has no number and thickness_unit is 23.
enum class SettingKey : std::uint8_t {
  wall = 0,
  door = 1,
  double_door = 2,
  doorway = 3,
  flush = 4,
  connector_inset = 5,
  roll = 6,
  trim = 7,
  cut_step = 8,
  gap = 9,
  gap_size = 10,
  gap_along = 11,
  gap_across = 12,
  min_piece = 13,
  min_butt = 14,
  seam_pay_tenths = 15,
  step_cut = 16,
  flight_split = 17,
  flight_share = 18,
  stair_steps = 19,
  stair_width = 20,
  stair_tread = 21,
  stair_riser = 22,
  thickness_unit = 23,
};

inline constexpr std::size_t setting_key_count = 24;

// A key from its number; nothing for 24 and above.
std::optional<SettingKey> setting_key_from_number(std::uint8_t number);
// The setting's key as the files write it ("wall", "thickness_unit").
std::string_view setting_key_name(SettingKey key);

// The kinds of SettingValue, in the order of its alternatives.
enum class SettingKind : std::uint8_t {
  Length = 0,
  Switch = 1,
  WholeNumber = 2,
  Tenths = 3,
  ThicknessUnit = 4,
};

// One numbered setting's value; the alternative's index is its SettingKind.
using SettingValue = std::variant<Length, bool, std::uint32_t, std::uint16_t, ThicknessUnit>;

SettingKind setting_value_kind(const SettingValue& value);
SettingKind setting_kind(SettingKey key);

// The values in force. A fresh one holds the built-in defaults.
struct ResolvedSettings {
  Length wall = 64;
  Length door = 576;
  Length double_door = 1'152;
  Length doorway = 64;
  bool flush = true;
  Length connector_inset = 64;
  Length roll = 2'304;
  Length trim = 48;
  Length cut_step = 48;
  bool gap = true;
  Length gap_size = 48;
  bool gap_along = true;
  bool gap_across = true;
  Length min_piece = 48;
  Length min_butt = 96;
  std::uint16_t seam_pay_tenths = 60;
  Length step_cut = 336;
  bool flight_split = true;
  bool flight_share = true;
  std::uint32_t stair_steps = 13;
  Length stair_width = 576;
  Length stair_tread = 160;
  Length stair_riser = 128;
  std::optional<std::uint16_t> hard_waste_tenths;
  ThicknessUnit thickness_unit = ThicknessUnit::inches;

  friend bool operator==(const ResolvedSettings&, const ResolvedSettings&) = default;
};

inline constexpr ResolvedSettings default_settings{};

// The highest hard-surface waste a record may set, in tenths (100.0%).
inline constexpr std::uint16_t hard_waste_tenths_max = 1'000;

std::optional<SettingValue> numbered_setting_value(const Settings& settings, SettingKey key);
// Stores the value when it is of the setting's kind; otherwise, or with no
// value, the field becomes absent.
void set_numbered_setting(Settings& settings, SettingKey key,
                          const std::optional<SettingValue>& value);
bool settings_overrides_empty(const Settings& settings);
bool setting_value_in_range(SettingKey key, const SettingValue& value);
// "On", "12'0", "6.0%", "13", "Millimetres".
std::string setting_value_text(const SettingValue& value);

// The value of one numbered setting in force.
SettingValue resolved_setting_value(const ResolvedSettings& resolved, SettingKey key);
// Ignores a value of the wrong kind.
void set_resolved_setting(ResolvedSettings& resolved, SettingKey key, const SettingValue& value);

// Each setting from the job when valid there, else from the shop when valid
// there, else the default.
ResolvedSettings resolve_settings(const std::optional<Settings>& job, const Settings& shop);
ResolvedSettings effective_settings(const std::optional<Settings>& job, const Settings& shop);

// The least multiple of the cut step not below the length, saturating.
Length round_up_to_step(const ResolvedSettings& resolved, Length length);

// "12.5%", "6", ".5" as tenths of a percent.
std::optional<std::uint16_t> parse_tenths(std::string_view text);

}  // namespace plyfold::job
