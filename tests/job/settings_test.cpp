/*
 * Checks how a setting gets its final value: the job's value if it is in range, else the shop's if
 * that is in range, else the default. Around that it pins the pieces this relies on: the numbered
 * keys with their value kinds, the range of each setting, and the display text. Two further
 * helpers are covered, rounding a length up to the cut step and reading a percentage into tenths.
 * Lengths are whole sixteenths of an inch, so 192 is one foot.
 */
#include "job/settings.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace plyfold::job {
namespace {

// The ends of the Length type, for the rounding cases where the next step would overflow.
constexpr Length kMax = std::numeric_limits<Length>::max();
constexpr Length kMin = std::numeric_limits<Length>::min();

// No job settings at all and an empty Settings must resolve alike. The numbers are the defaults
// that other tests here fall back to: 64 is 4 inches, 576 is 3 feet, and 60 tenths is 6%. Only
// hard_waste_tenths has no default and stays absent.
TEST(ResolveSettings, NothingSetGivesTheDefaults) {
  const ResolvedSettings r = effective_settings(std::nullopt, Settings{});
  EXPECT_EQ(r, ResolvedSettings{});
  EXPECT_EQ(r, resolve_settings(Settings{}, Settings{}));
  EXPECT_EQ(r.wall, 64);
  EXPECT_EQ(r.door, 576);
  EXPECT_EQ(r.double_door, 1'152);
  EXPECT_EQ(r.doorway, 64);
  EXPECT_TRUE(r.flush);
  EXPECT_EQ(r.connector_inset, 64);
  EXPECT_EQ(r.roll, 2'304);
  EXPECT_EQ(r.trim, 48);
  EXPECT_EQ(r.cut_step, 48);
  EXPECT_TRUE(r.gap && r.gap_along && r.gap_across);
  EXPECT_EQ(r.gap_size, 48);
  EXPECT_EQ(r.min_piece, 48);
  EXPECT_EQ(r.min_butt, 96);
  EXPECT_EQ(r.seam_pay_tenths, 60);
  EXPECT_EQ(r.step_cut, 336);
  EXPECT_TRUE(r.flight_split && r.flight_share);
  EXPECT_EQ(r.stair_steps, 13u);
  EXPECT_EQ(r.stair_width, 576);
  EXPECT_EQ(r.stair_tread, 160);
  EXPECT_EQ(r.stair_riser, 128);
  EXPECT_EQ(r.hard_waste_tenths, std::nullopt);
  EXPECT_EQ(r.thickness_unit, ThicknessUnit::inches);
}

// An out-of-range value is treated as if it were not set, without being clamped to the nearest
// bound. The roll's range runs from 432 to 5760, both included: with a job value of -1 and a shop
// value of 5761 neither counts, and the default 2304 is used.
TEST(ResolveSettings, JobThenShopThenDefault) {
  struct Case {
    std::optional<Length> job_roll;
    std::optional<Length> shop_roll;
    Length want;
  };
  const Case cases[] = {
      {384, 3'072, 3'072},         // 24" is out of range: the shop's value
      {384, std::nullopt, 2'304},  // no shop value: the default 12'0
      {3'072, 2'592, 3'072},       // the job's valid value wins
      {std::nullopt, 2'592, 2'592},
      {std::nullopt, 431, 2'304},  // the shop's out-of-range value
                                   // gives way to the default
      {-1, 5'761, 2'304},
      {432, std::nullopt, 432},
      {5'760, std::nullopt, 5'760},
  };
  for (const auto& c : cases) {
    Settings job;
    job.roll = c.job_roll;
    Settings shop;
    shop.roll = c.shop_roll;
    EXPECT_EQ(effective_settings(job, shop).roll, c.want);
  }
  // The same bad job value of 24 inches gives way first to the shop's roll, and then, with an
  // empty shop, to the default.
  Settings job;
  job.roll = 384;
  Settings shop;
  shop.roll = 2'592;  // 13'6"
  EXPECT_EQ(effective_settings(job, shop).roll, 2'592);
  EXPECT_EQ(effective_settings(job, Settings{}).roll, 2'304);
}

// The valid range is 1 to 99. Just outside it, 0 and 100 both give the default of 13.
TEST(ResolveSettings, StairStepsRange) {
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {{0, 13}, {1, 1}, {99, 99}, {100, 13}};
  for (const auto& [steps, want] : cases) {
    Settings job;
    job.stair_steps = steps;
    EXPECT_EQ(effective_settings(job, Settings{}).stair_steps, want) << steps;
  }
}

// With no default behind it, a value that fails in both job and shop ends as absent. The limit is
// 1000 tenths, which is 100%, and 0 is a real value that beats the shop's 80.
TEST(ResolveSettings, HardWasteHasNoDefault) {
  struct Case {
    std::optional<std::uint16_t> job;
    std::optional<std::uint16_t> shop;
    std::optional<std::uint16_t> want;
  };
  const Case cases[] = {
      {1'001, 80, 80},
      {1'000, 80, 1'000},
      {std::nullopt, 80, 80},
      {1'001, 1'001, std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
      {0, 80, 0},
  };
  for (const auto& c : cases) {
    Settings job;
    job.hard_waste_tenths = c.job;
    Settings shop;
    shop.hard_waste_tenths = c.shop;
    EXPECT_EQ(effective_settings(job, shop).hard_waste_tenths, c.want);
  }
}

// A job value of false or 0 still counts as set and wins over the shop. The gap comes from the
// shop because the job leaves it unset.
TEST(ResolveSettings, EveryKindFromTheJob) {
  Settings job;
  job.flush = false;
  job.seam_pay_tenths = 500;
  job.thickness_unit = ThicknessUnit::mm;
  job.stair_riser = 0;
  Settings shop;
  shop.flush = true;
  shop.seam_pay_tenths = 70;
  shop.gap = false;
  const ResolvedSettings r = effective_settings(job, shop);
  EXPECT_FALSE(r.flush);
  EXPECT_EQ(r.seam_pay_tenths, 500);
  EXPECT_EQ(r.thickness_unit, ThicknessUnit::mm);
  EXPECT_EQ(r.stair_riser, 0);
  EXPECT_FALSE(r.gap);
  // One past the limit of 500, so this setting alone falls back to the shop's 70.
  job.seam_pay_tenths = 501;
  EXPECT_EQ(effective_settings(job, shop).seam_pay_tenths, 70);
}

// hard_waste_tenths has no number although it stands before thickness_unit in the field list, so
// thickness_unit takes 23 and 24 is past the end. Code that maps a field's position to its number
// must allow for this gap.
TEST(SettingKeys, NumberingSkipsHardWaste) {
  EXPECT_EQ(setting_key_from_number(23), SettingKey::thickness_unit);
  EXPECT_EQ(setting_key_from_number(24), std::nullopt);
  EXPECT_EQ(setting_key_name(SettingKey::thickness_unit), "thickness_unit");
  EXPECT_EQ(setting_key_name(SettingKey::stair_riser), "stair_riser");
  EXPECT_EQ(setting_kind(SettingKey::stair_steps), SettingKind::WholeNumber);
  EXPECT_EQ(setting_kind(SettingKey::seam_pay_tenths), SettingKind::Tenths);
  EXPECT_EQ(setting_kind(SettingKey::thickness_unit), SettingKind::ThicknessUnit);

  Settings s;
  s.thickness_unit = ThicknessUnit::mm;
  // Set so that a lookup by number that failed to skip this field would return it in place of the
  // unit.
  s.hard_waste_tenths = 5;
  s.stair_riser = 100;
  EXPECT_EQ(numbered_setting_value(s, SettingKey::thickness_unit),
            std::optional<SettingValue>(ThicknessUnit::mm));
  EXPECT_EQ(numbered_setting_value(s, SettingKey::stair_riser),
            std::optional<SettingValue>(Length{100}));
  EXPECT_EQ(numbered_setting_value(s, SettingKey::wall), std::nullopt);
}

// Setting by number checks the kind but not the range, so a wall of -5 is stored as given. In
// Settings a value of the wrong kind clears the override, even one that was set before.
TEST(SettingKeys, SetByNumberKeepsOnlyTheRightKind) {
  Settings s;
  set_numbered_setting(s, SettingKey::flush, SettingValue(true));
  EXPECT_EQ(s.flush, true);
  set_numbered_setting(s, SettingKey::flush, SettingValue(Length{64}));
  EXPECT_EQ(s.flush, std::nullopt);
  set_numbered_setting(s, SettingKey::wall, SettingValue(Length{-5}));
  EXPECT_EQ(s.wall, -5);
  set_numbered_setting(s, SettingKey::wall, std::nullopt);
  EXPECT_EQ(s.wall, std::nullopt);
  set_numbered_setting(s, SettingKey::stair_steps, SettingValue(std::uint32_t{7}));
  EXPECT_EQ(s.stair_steps, 7u);
  // The same 7 as a 16-bit value is the kind for tenths, not for whole numbers, so the integer
  // type chosen by the caller matters.
  set_numbered_setting(s, SettingKey::stair_steps, SettingValue(std::uint16_t{7}));
  EXPECT_EQ(s.stair_steps, std::nullopt);
  set_numbered_setting(s, SettingKey::thickness_unit, SettingValue(ThicknessUnit::mm));
  EXPECT_EQ(s.thickness_unit, ThicknessUnit::mm);
  EXPECT_EQ(numbered_setting_value(s, SettingKey::thickness_unit), SettingValue(ThicknessUnit::mm));

  // Resolved settings must always hold a value, so a wrong kind is ignored here and the default
  // roll stays.
  ResolvedSettings r;
  set_resolved_setting(r, SettingKey::roll, SettingValue(true));
  EXPECT_EQ(r.roll, 2'304);
  set_resolved_setting(r, SettingKey::roll, SettingValue(Length{3'000}));
  EXPECT_EQ(r.roll, 3'000);
  EXPECT_EQ(resolved_setting_value(r, SettingKey::roll), SettingValue(Length{3'000}));
}

// What counts is whether a value is set, not what it is: 0, false and the default unit each make
// the overrides non-empty. The unnumbered hard_waste_tenths counts too.
TEST(SettingKeys, OverridesEmpty) {
  Settings s;
  EXPECT_TRUE(settings_overrides_empty(s));
  s.hard_waste_tenths = 0;
  EXPECT_FALSE(settings_overrides_empty(s));
  s = {};
  s.thickness_unit = ThicknessUnit::inches;
  EXPECT_FALSE(settings_overrides_empty(s));
  s = {};
  s.gap = false;
  EXPECT_FALSE(settings_overrides_empty(s));
}

TEST(SettingRange, Bounds) {
  struct Case {
    SettingKey key;
    SettingValue value;
    bool want;
  };
  using K = SettingKey;
  // Most rows stand on a bound or one unit past it, as with the door from 192 to 3072, which is 1
  // to 16 feet. A value of the wrong kind is out of range whatever its number: 4 would do for a
  // wall as a Length but not as a 32-bit integer.
  const Case cases[] = {
      {K::wall, Length{0}, true},
      {K::wall, Length{384}, true},
      {K::wall, Length{385}, false},
      {K::wall, Length{-1}, false},
      {K::door, Length{191}, false},
      {K::door, Length{192}, true},
      {K::door, Length{3'072}, true},
      {K::door, Length{3'073}, false},
      {K::roll, Length{431}, false},
      {K::roll, Length{5'760}, true},
      {K::trim, Length{96}, true},
      {K::trim, Length{97}, false},
      {K::cut_step, Length{15}, false},
      {K::cut_step, Length{16}, true},
      {K::gap_size, Length{192}, true},
      {K::min_piece, Length{1'153}, false},
      {K::min_butt, Length{15}, false},
      {K::step_cut, Length{768}, true},
      {K::stair_tread, Length{769}, false},
      {K::stair_riser, Length{384}, true},
      {K::seam_pay_tenths, std::uint16_t{500}, true},
      {K::seam_pay_tenths, std::uint16_t{501}, false},
      {K::stair_steps, std::uint32_t{0}, false},
      {K::stair_steps, std::uint32_t{1}, true},
      {K::stair_steps, std::uint32_t{99}, true},
      {K::stair_steps, std::uint32_t{100}, false},
      {K::flush, true, true},
      {K::flush, Length{0}, false},
      {K::thickness_unit, ThicknessUnit::mm, true},
      {K::thickness_unit, std::uint16_t{1}, false},
      {K::wall, std::uint32_t{4}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(setting_value_in_range(c.key, c.value), c.want) << static_cast<int>(c.key);
}

// The text depends on the type held, not on the number: 13 as a 32-bit count prints plainly, while
// 16-bit values are tenths of a percent, so 125 gives 12.5%. A negative length carries one sign in
// front, and -8 is half an inch below zero.
TEST(SettingText, EachKind) {
  const std::pair<SettingValue, const char*> cases[] = {
      {true, "On"},
      {false, "Off"},
      {std::uint32_t{13}, "13"},
      {std::uint16_t{60}, "6.0%"},
      {std::uint16_t{125}, "12.5%"},
      {std::uint16_t{5}, "0.5%"},
      {std::uint16_t{0}, "0.0%"},
      {std::uint16_t{65'535}, "6553.5%"},
      {ThicknessUnit::inches, "Inches"},
      {ThicknessUnit::mm, "Millimetres"},
      {Length{64}, "0'4"},
      {Length{576}, "3'0"},
      {Length{2'304}, "12'0"},
      {Length{-8}, "-0'0 1/2"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(setting_value_text(value), text);
}

// Rounding goes toward positive infinity, also below zero: 49 gives 96, but -49 gives -48 and -5
// gives 0. A step of 1 or less, including zero and negative steps, returns the length as it is.
// Near the top the result is kMax itself, which is no multiple of 48. At the bottom, kMin + 32 is
// the first multiple at or above kMin.
TEST(RoundUpToStep, FloorsTowardTheStep) {
  struct Case {
    Length cut_step;
    Length length;
    Length want;
  };
  const Case cases[] = {
      {48, 0, 0},
      {48, 1, 48},
      {48, 48, 48},
      {48, 49, 96},
      {48, -5, 0},
      {48, -48, -48},
      {48, -49, -48},
      {48, -97, -96},
      {1, 7, 7},
      {0, 7, 7},
      {-3, 7, 7},
      {2, 3, 4},
      {48, kMax, kMax},
      {48, kMax - 46, kMax},
      {48, kMin, kMin + 32},
      {1, kMin, kMin},
      {1, kMax, kMax},
  };
  for (const auto& c : cases) {
    // The step is written straight into the resolved settings, past the range check, which is how
    // 0 and -3 can reach the function.
    ResolvedSettings r;
    r.cut_step = c.cut_step;
    EXPECT_EQ(round_up_to_step(r, c.length), c.want) << c.cut_step << " " << c.length;
  }
}

TEST(ParseTenths, Forms) {
  const std::pair<const char*, std::optional<std::uint16_t>> cases[] = {
      {"12.5%", 125},
      {"12.5%%", 125},
      {"60", 600},
      {"6.05", std::nullopt},
      {"", std::nullopt},
      {"%", std::nullopt},
      {"6553.5", 65'535},
      {"6554", std::nullopt},
      {"6", 60},
      {"7.5", 75},
      {".5", 5},
      {"5.", 50},
      {" 7.5 % ", 75},
      {"+5", 50},
      {"+", std::nullopt},
      {"+.5", std::nullopt},
      {".", std::nullopt},
      {"-5", std::nullopt},
      {"5.a", std::nullopt},
      {"1 2", std::nullopt},
      {"6553.6", std::nullopt},
      {"65535", std::nullopt},
      {"99999999999", std::nullopt},
      {"0", 0},
      {"0.0", 0},
      {"++5", std::nullopt},
      {"5%5", std::nullopt},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(parse_tenths(text), want) << text;
}

}  // namespace
}  // namespace plyfold::job
