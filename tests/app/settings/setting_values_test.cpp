/*
 * Checks the numbered settings from their tables up to their effect on a job screen. The first
 * tests hold the tables, the text parsing and the search to fixed lists. The SettingApply tests
 * then open a job, commit a text or set a value under one of two scopes, and read back the
 * setting's state, the undo steps, the message and the settings file. Hooks replace the carpet
 * layout and the shared folder's save, and the tests count their calls. open() has to run first,
 * since the editor and the hooks are set there.
 */
#include "app/settings/setting_values.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/os/temp_folder.hpp"
#include "app/shop/settings_file.hpp"
#include "job/derived/room_product.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app::settings {
namespace {

using job::SettingKey;
using job::SettingValue;
using units::Length;

// A Length counts sixteenths of an inch, so 13'6 is 13 * 192 + 6 * 16 = 2592.
constexpr Length in = 16;
constexpr Length ft = 192;

// Folds a value and a refusal into one string, so the parse table needs a single expected column.
// A refusal with no sentence reads as a bare "error: ".
std::string text_of(const std::expected<SettingValue, std::string>& read) {
  return read ? job::setting_value_text(*read) : "error: " + read.error();
}

// One step past an end of the range, the other way from inside it.
SettingValue past(const SettingValue& end, int way) {
  // The result holds the same alternative as the end it came from. Comparing variants needs that,
  // because values of different alternatives are unequal whatever they hold.
  return std::visit(
      [way](auto v) -> SettingValue {
        using V = decltype(v);
        // A switch and a thickness unit have no next value, so they come back as they were.
        if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, units::ThicknessUnit>) {
          return v;
        } else {
          // Adding an int promotes a small integer such as std::uint16_t to int; the cast brings
          // it back to the setting's own type.
          return static_cast<V>(v + way);
        }
      },
      end);
}

// The labels, ranges and built-in values here and the job's own rules are separate sources. This
// walks the numbers and fails where the two disagree.
TEST(SettingTables, AgreeWithTheJobsSettings) {
  // The place in the array is the setting's number: entry 15 is the 6.0% and entry 19 the 13
  // steps. A setting added in the middle shifts the texts after it.
  const std::array<std::string_view, 24> defaults{
      "0'4", "3'0", "6'0", "0'4",  "On",  "0'4", "12'0", "0'3", "0'3", "On",   "0'3", "On",
      "On",  "0'3", "0'6", "6.0%", "1'9", "On",  "On",   "13",  "3'0", "0'10", "0'8", "Inches"};
  for (std::uint8_t n = 0; n < numbered_setting_count; ++n) {
    SCOPED_TRACE(int(n));
    const SettingKey key = static_cast<SettingKey>(n);
    EXPECT_FALSE(setting_label(n).empty());
    EXPECT_FALSE(setting_help(n).empty());
    const SettingValue built_in = built_in_setting_value(n);
    EXPECT_EQ(built_in, job::resolved_setting_value(job::default_settings, key));
    EXPECT_EQ(job::setting_value_text(built_in), defaults[n]);
    const std::optional<SettingRange> range = setting_range(n);
    const job::SettingKind kind = job::setting_kind(key);
    // These two kinds are picked from a list, so they must have no range. The loop moves on here
    // because the checks below read the range's ends.
    if (kind == job::SettingKind::Switch || kind == job::SettingKind::ThicknessUnit) {
      EXPECT_FALSE(range);
      continue;
    }
    ASSERT_TRUE(range);
    EXPECT_TRUE(job::setting_value_in_range(key, range->least));
    EXPECT_TRUE(job::setting_value_in_range(key, range->most));
    EXPECT_FALSE(job::setting_value_in_range(key, past(range->most, 1)));
    // A least of zero has no step below it to try. Zero is compared once as a Length and once as a
    // tenths count, since a variant equals another only when both hold the same type.
    if (range->least != SettingValue{Length{0}} && range->least != SettingValue{std::uint16_t{0}}) {
      EXPECT_FALSE(job::setting_value_in_range(key, past(range->least, -1)));
    }
    EXPECT_TRUE(job::setting_value_in_range(key, built_in));
  }
  // The numbers run from 0 to 23, so 24 is the first one past the end; it gets an empty label.
  EXPECT_TRUE(setting_label(24).empty());
}

TEST(SettingTables, GroupsListTheirRowsInNumberOrder) {
  // One list for each group, in the order of setting_groups. Number 23 belongs with the first
  // group though its number comes last. The lists hold 7, 10 and 7 numbers, which covers all 24
  // settings once each.
  const std::array<std::vector<int>, 3> expected{
      std::vector<int>{0, 1, 2, 3, 4, 5, 23}, std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
      std::vector<int>{16, 17, 18, 19, 20, 21, 22}};
  // The loop runs to the size of setting_groups, so a new group needs its list in expected as
  // well.
  for (std::size_t g = 0; g < setting_groups.size(); ++g) {
    std::vector<int> listed;
    for (std::uint8_t n = 0; n < numbered_setting_count; ++n) {
      if (setting_group(n) == setting_groups[g]) listed.push_back(n);
    }
    EXPECT_EQ(listed, expected[g]) << setting_groups[g];
  }
  EXPECT_EQ(setting_label(6), "Roll width");
  EXPECT_EQ(setting_label(23), "Thickness shown in");
}

TEST(ParseSettingText, Table) {
  struct Case {
    int number;
    std::string_view text;
    std::string expected;  // the value's text, or "error: " and the sentence
  };
  // The setting decides how a text is read: "4" is 4 inches for setting 0 but 4 feet for setting
  // 6. For setting 19, "100" is a number and fails on the range, while "99999999999" doesn't fit
  // the 32-bit count and gets the same sentence as a text that is no number. "60" for setting 15
  // reads as 60.0% and is over the top of 50.0%. Settings 4 and 9 are switches, which take no text
  // and refuse with an empty sentence.
  const std::vector<Case> cases{
      {0, "4", "0'4"},
      // A bare number for a door or the roll is feet: 4'0 lies inside the
      // roll's 2'3 to 30'0 and is taken.
      {1, "4", "4'0"},
      {6, "4", "4'0"},
      {6, "30'1", "error: Roll width takes 2'3 to 30'0."},
      {6, "2'3", "2'3"},
      {8, "0", "error: Cuts round up to takes 0'1 to 2'0."},
      {19, "+7", "7"},
      {19, " 12 ", "12"},
      {19, "-1", "error: New stairs: steps: type a whole number."},
      {19, "7.5", "error: New stairs: steps: type a whole number."},
      {19, "", "error: New stairs: steps: type a whole number."},
      {19, "+", "error: New stairs: steps: type a whole number."},
      {19, "++7", "error: New stairs: steps: type a whole number."},
      {19, "99999999999", "error: New stairs: steps: type a whole number."},
      {19, "100", "error: New stairs: steps takes 1 to 99."},
      {23, "MM", "Millimetres"},
      {23, " Millimetres ", "Millimetres"},
      {23, "inches", "Inches"},
      {23, "cm", "error: Thickness shown in: Inches or Millimetres."},
      {15, "60", "error: Extra seams must save takes 0% to 50.0%, in tenths of a percent (6.5)."},
      {15, "6.5%", "6.5%"},
      {15, "lots", "error: Extra seams must save: type a percent like 6, 6%, 6.5 or 6.5%."},
      {4, "On", "error: "},
      {9, "off", "error: "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text_of(parse_setting_text(static_cast<std::uint8_t>(c.number), c.text)), c.expected)
        << c.number << " " << c.text;
  }
  // The table compares printed texts only. These two pin the stored value: 6.5% is 65 tenths, and
  // 4 inches is 64.
  EXPECT_EQ(parse_setting_text(15, "6.5%"), SettingValue{std::uint16_t{65}});
  EXPECT_EQ(parse_setting_text(0, "4"), SettingValue{Length{4 * in}});
  const auto bad_length = parse_setting_text(0, "abc");
  ASSERT_FALSE(bad_length);
  // The sentence after the label is asked from the length parser itself, so a new wording there
  // doesn't break this test.
  EXPECT_EQ(bad_length.error(),
            "Wall thickness: " + units::parse_length_input("abc", true).error());
}

TEST(SettingSearch, PlainSubstringsOfLabelOrHelp) {
  // Collects the matching numbers in rising order, so the expected lists below must be in number
  // order too.
  const auto matches = [](std::string_view search) {
    std::vector<int> found;
    for (std::uint8_t n = 0; n < numbered_setting_count; ++n) {
      if (numbered_setting_matches_search(n, search)) found.push_back(n);
    }
    return found;
  };
  std::vector<int> all(24);
  for (int n = 0; n < 24; ++n) all[n] = n;
  // A search that is empty or only spaces matches every setting instead of none.
  EXPECT_EQ(matches(""), all);
  EXPECT_EQ(matches("   "), all);
  EXPECT_EQ(matches("ROLL"), (std::vector<int>{6, 7, 8, 9, 11, 12, 13, 18}));
  // Setting 23 is labelled "Thickness shown in", so its match for "door" comes from the help text.
  EXPECT_EQ(matches("door"), (std::vector<int>{1, 2, 3, 4, 23}));
  // No word splitting: both words must stand together as typed.
  EXPECT_EQ(matches("roll width"), std::vector<int>{6});
  EXPECT_EQ(matches("width roll"), std::vector<int>{});
  EXPECT_TRUE(setting_matches_search("Dark mode", "", " DARK "));
  EXPECT_FALSE(setting_matches_search("Dark mode", "", "mode dark"));
}

// The editing fixture's job (three measured rooms, a flight and two drawn
// rooms) on a job screen whose shop settings.json is a temp file; the
// shared folder's saves are scripted.
class SettingApply : public ::testing::Test {
 protected:
  // Starts from a fresh screen with no shared store, so shop defaults go to the temp settings.json
  // until a test fills js.store. The counters are not reset here.
  void open(job::Job job = plan::editor_fixtures::open_job()) {
    js = screen::JobScreen{};
    js.editor = plan::editor_fixtures::open_editor(std::move(job));
    js.local_settings_path = settings_path();
    // The layout is only counted, never made. A test that needs an applied layout puts one in
    // itself.
    hooks.update_carpet_layout = [this](screen::JobScreen&) { ++layouts; };
    // Plays the shared folder. A refusal is returned with the store left as it was; a save writes
    // the settings into the store and returns nothing. Both count as a call.
    hooks.save_shared = [this](shop::ShopStore& store,
                               const job::Settings& settings) -> std::optional<std::string> {
      ++shared_saves;
      if (refusal) return refusal;
      store.settings = settings;
      return std::nullopt;
    };
  }
  std::filesystem::path settings_path() const { return temp / "shop" / "settings.json"; }
  std::size_t steps() const { return js.editor->undo_steps.size(); }
  // Needs at least one undo step, since back() of an empty list is undefined.
  std::string last_label() const { return js.editor->undo_steps.back().label; }

  os::testing::TempFolder temp;
  screen::JobScreen js;
  SettingHooks hooks;
  // GoogleTest builds a new fixture for each test, so both counts start at zero and no refusal
  // carries over.
  int layouts = 0;
  int shared_saves = 0;
  std::optional<std::string> refusal;
};

TEST_F(SettingApply, ThisJobsRollWidthIsOneStepAndConfirmed) {
  open();
  commit_setting_text(js, SettingsScope::ThisJob, 6, "13'6", hooks);
  EXPECT_EQ(js.message_text, "Roll width 13'6 for this job");
  EXPECT_FALSE(js.message_stays);
  ASSERT_EQ(steps(), 1u);
  EXPECT_EQ(last_label(), "roll width");
  ASSERT_TRUE(js.editor->job.layout);
  EXPECT_EQ(job::carpet_roll_text(*js.editor->job.layout), "13'6");
  EXPECT_EQ(layouts, 1);
  // The state carries the job's own 13'6 and, beside it, the shop's 12'0 that would apply without
  // it.
  const std::optional<SettingState> state = setting_value(js, SettingsScope::ThisJob, 6);
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->own);
  EXPECT_EQ(state->value, SettingValue{Length{13 * ft + 6 * in}});
  EXPECT_EQ(state->fallback, SettingValue{Length{12 * ft}});
}

TEST_F(SettingApply, KeptAsSpecifiedARollWidthEqualToTheShopsIsTheJobsOwn) {
  open();
  // set_setting_value stores a roll width even when it equals the shop's. Typing the same width
  // through commit_setting_text is different: it leaves the job following the shop.
  set_setting_value(js, SettingsScope::ThisJob, 6, SettingValue{Length{12 * ft}}, hooks);
  ASSERT_TRUE(js.editor->job.layout);
  EXPECT_EQ(job::carpet_roll_text(*js.editor->job.layout), "12'0");
  EXPECT_TRUE(setting_value(js, SettingsScope::ThisJob, 6)->own);
  EXPECT_EQ(js.message_text, "Roll width 12'0 for this job");
}

// A job that follows the shop's 12'0: typing 12' for it changes nothing,
// so a later change of the shop's width still reaches it.
TEST_F(SettingApply, TheRollWidthInForceTypedAgainChangesNothing) {
  open();
  ASSERT_FALSE(setting_value(js, SettingsScope::ThisJob, 6)->own);
  const job::Job before = js.editor->job;
  // An old note is put in place to show that a text which changes nothing still clears it.
  js.setting_text_note = SettingTextNote{SettingsScope::ThisJob, 6, "an old note"};
  commit_setting_text(js, SettingsScope::ThisJob, 6, "12'", hooks);
  EXPECT_EQ(steps(), 0u);
  EXPECT_EQ(js.message_text, std::nullopt);
  EXPECT_EQ(js.setting_text_note, std::nullopt);
  EXPECT_EQ(js.editor->job, before);
  EXPECT_FALSE(setting_value(js, SettingsScope::ThisJob, 6)->own);
}

TEST_F(SettingApply, ARollWidthBesideHardSurfacesOnlyAddsNoCarpet) {
  job::Job job = plan::editor_fixtures::open_job();
  // The layout has to exist before products can be put in it. With only a boxed product there, the
  // width must be stored in the layout's roll without a carpet product being added.
  job.layout.emplace();
  job::Product tile;
  tile.name = "Tile";
  tile.kind = job::ProductKind::boxed;
  job.layout->products = {tile};
  open(job);
  set_setting_value(js, SettingsScope::ThisJob, 6, SettingValue{Length{13 * ft + 6 * in}}, hooks);
  ASSERT_TRUE(js.editor->job.layout);
  EXPECT_EQ(js.editor->job.layout->products, std::vector<job::Product>{tile});
  EXPECT_EQ(js.editor->job.layout->roll, "13'6");
  EXPECT_EQ(steps(), 1u);
}

TEST_F(SettingApply, AJobsOwnValueTakenAwayFallsBackToTheShops) {
  job::Job job = plan::editor_fixtures::open_job();
  job.settings = job::Settings{};
  job.settings->wall = 6 * in;
  open(job);
  EXPECT_TRUE(setting_value(js, SettingsScope::ThisJob, 0)->own);
  // No value means the job's own one is taken away.
  set_setting_value(js, SettingsScope::ThisJob, 0, std::nullopt, hooks);
  EXPECT_EQ(js.message_text, "Wall thickness back to the shop's 0'4");
  ASSERT_EQ(steps(), 1u);
  EXPECT_EQ(last_label(), "wall thickness");
  // The wall was the only setting the job had, so the whole settings object goes with it; an empty
  // one isn't left behind.
  EXPECT_FALSE(js.editor->job.settings);
  EXPECT_FALSE(setting_value(js, SettingsScope::ThisJob, 0)->own);
}

TEST_F(SettingApply, AJobValueEqualToTheShopsIsNotKept) {
  job::Job job = plan::editor_fixtures::open_job();
  job.settings = job::Settings{};
  job.settings->stair_steps = 14;
  open(job);
  // The shop's count is the built-in 13, so setting 13 over the job's 14 removes the job's value.
  // The message still names the number, as the user chose a value and didn't ask to go back to the
  // shop's.
  set_setting_value(js, SettingsScope::ThisJob, 19, SettingValue{std::uint32_t{13}}, hooks);
  EXPECT_FALSE(js.editor->job.settings);
  EXPECT_EQ(last_label(), "new stairs: steps");
  EXPECT_EQ(js.message_text, "New stairs: steps 13 for this job");
}

TEST_F(SettingApply, TheValueInForceAgainChangesNothingAndClearsTheNote) {
  open();
  // 3' is over the wall's most of 2'0, so the text is refused with a note and no message. The 4
  // that follows is the value in force: it clears the note but makes no step and no layout.
  commit_setting_text(js, SettingsScope::ThisJob, 0, "3'", hooks);
  ASSERT_TRUE(js.setting_text_note);
  EXPECT_EQ(*js.setting_text_note,
            (SettingTextNote{SettingsScope::ThisJob, 0, "Wall thickness takes 0'0 to 2'0."}));
  EXPECT_FALSE(js.message_text);
  commit_setting_text(js, SettingsScope::ThisJob, 0, "4", hooks);
  EXPECT_FALSE(js.setting_text_note);
  EXPECT_EQ(steps(), 0u);
  EXPECT_FALSE(js.message_text);
  EXPECT_EQ(layouts, 0);
  commit_setting_text(js, SettingsScope::ShopDefaults, 19, "13", hooks);
  EXPECT_FALSE(js.message_text);
  // 13 is the built-in count, so there was nothing to save and the file was never created.
  EXPECT_FALSE(std::filesystem::exists(settings_path()));
}

TEST_F(SettingApply, TheCutGapOffWhileTheLayoutsIsAlreadyOffStoresNoChoice) {
  open();
  layout::CarpetLayout laid;
  laid.rules.roll = 12 * ft;
  laid.rules.gap_in_force = false;  // a job of only stairs
  laid.rules.settings = plan::editor_settings_in_force(*js.editor);
  js.applied_layout = screen::AppliedLayout{js.editor->change_count, laid};
  // The cut gap is built in as On, so the false comes from the applied layout's gap_in_force.
  EXPECT_EQ(setting_value(js, SettingsScope::ThisJob, 9)->value, SettingValue{false});
  set_setting_value(js, SettingsScope::ThisJob, 9, SettingValue{false}, hooks);
  EXPECT_EQ(steps(), 0u);
  // A job without a layout and a layout without a gap both mean that the job has made no choice.
  EXPECT_TRUE(!js.editor->job.layout || !js.editor->job.layout->gap);
  // On, against the layout's off, is the job's own choice.
  set_setting_value(js, SettingsScope::ThisJob, 9, SettingValue{true}, hooks);
  ASSERT_EQ(steps(), 1u);
  EXPECT_EQ(last_label(), "cut gap on the roll");
  EXPECT_EQ(js.editor->job.layout->gap, true);
  EXPECT_EQ(js.message_text, "Cut gap on the roll On for this job");
}

TEST_F(SettingApply, RoomsThatDontSolveRefuseTheChange) {
  job::Job job = plan::editor_fixtures::open_job();
  // This corner makes the rooms unsolvable whatever the wall is, so a wall that is within its
  // range still has to be refused.
  job.sections[0].rooms[1].corners[1] = test_data::solve_corner("NOPE", "A");
  open(job);
  const job::Job before = js.editor->job;
  commit_setting_text(js, SettingsScope::ThisJob, 0, "6", hooks);
  ASSERT_TRUE(js.setting_text_note);
  EXPECT_TRUE(
      js.setting_text_note->text.starts_with("Not changed: the rooms don't solve with it. "))
      << js.setting_text_note->text;
  // The solver's own reason must follow the fixed opening.
  EXPECT_GT(js.setting_text_note->text.size(),
            std::string_view("Not changed: the rooms don't solve with it. ").size());
  EXPECT_EQ(js.editor->job, before);
  EXPECT_EQ(steps(), 0u);
  EXPECT_FALSE(js.message_text);
  // The layout hook runs once even though the change is refused. A text refused for its range
  // doesn't get that far and leaves the count at 0.
  EXPECT_EQ(layouts, 1);
}

TEST_F(SettingApply, AShopDefaultIsSavedAtOnceAndIsNoStep) {
  open();
  commit_setting_text(js, SettingsScope::ShopDefaults, 10, "2", hooks);
  EXPECT_EQ(js.message_text, "Shop default: Cut gap size 0'2");
  EXPECT_EQ(steps(), 0u);
  // A saved shop default has to reach three places: the screen's copy, the open editor's copy and
  // the file.
  EXPECT_EQ(js.shop_settings.gap_size, 2 * in);
  EXPECT_EQ(js.editor->shop_settings.gap_size, 2 * in);
  EXPECT_EQ(shop::read_shop_settings(settings_path()).settings.gap_size, 2 * in);
  EXPECT_FALSE(js.requests.store_changed);

  // Cleared so that the next check can't pass on the first message.
  js.message_text.reset();
  // Written straight into the screen's settings, so that there is a value to take away.
  js.shop_settings.stair_steps = 20;
  set_setting_value(js, SettingsScope::ShopDefaults, 19, std::nullopt, hooks);
  EXPECT_EQ(js.message_text, "Shop default: New stairs: steps back to 13");
  EXPECT_FALSE(js.shop_settings.stair_steps);
  EXPECT_FALSE(shop::read_shop_settings(settings_path()).settings.stair_steps);
}

TEST_F(SettingApply, AShopDefaultSetToTheBuiltInValueKeepsNoValueYetSaysTheValue) {
  open();
  js.shop_settings.wall = 6 * in;
  set_setting_value(js, SettingsScope::ShopDefaults, 0, SettingValue{Length{4 * in}}, hooks);
  // 0'4 is the built-in wall, so the shop's own value is dropped and not stored as a copy of it.
  EXPECT_FALSE(js.shop_settings.wall);
  EXPECT_EQ(js.message_text, "Shop default: Wall thickness 0'4");
  EXPECT_FALSE(setting_value(js, SettingsScope::ShopDefaults, 0)->own);
}

TEST_F(SettingApply, TheSharedFoldersStoreTakesTheSaveAndIsHandedBack) {
  open();
  // With a store present, the save goes through the hook and the local file is left alone.
  js.store = shop::ShopStore{};
  set_setting_value(js, SettingsScope::ShopDefaults, 6, SettingValue{Length{15 * ft}}, hooks);
  EXPECT_EQ(shared_saves, 1);
  EXPECT_TRUE(js.requests.store_changed);
  EXPECT_EQ(js.store->settings.roll, 15 * ft);
  EXPECT_EQ(js.shop_settings.roll, 15 * ft);
  EXPECT_FALSE(std::filesystem::exists(settings_path())) << "not this computer's file";
  EXPECT_EQ(js.message_text, "Shop default: Roll width 15'0");
}

TEST_F(SettingApply, ARefusingStoreShowsItsSentenceAndChangesNothing) {
  open();
  js.store = shop::ShopStore{};
  refusal = "Not saved: other desks were saving the shared settings at the same moment. Try again.";
  set_setting_value(js, SettingsScope::ShopDefaults, 6, SettingValue{Length{15 * ft}}, hooks);
  EXPECT_TRUE(js.requests.store_changed) << "set before the write, even one refused";
  EXPECT_EQ(js.message_text, refusal);
  EXPECT_TRUE(js.message_stays) << "a toast, not the confirmation";
  // A refused shared save leaves the screen, the editor and the store all at their old settings.
  EXPECT_EQ(js.shop_settings, job::Settings{});
  EXPECT_EQ(js.editor->shop_settings, job::Settings{});
  EXPECT_EQ(js.store->settings, job::Settings{});
}

TEST_F(SettingApply, ASettingsFileThatCantBeWrittenSaysSoAndTheValueHolds) {
  open();
  // Replaces the write to the local file with one that fails. Unlike a refused shared save, the
  // new value stays in force on the screen, and the message says for how long.
  hooks.write_local = [](const std::filesystem::path&, const job::Settings&) {
    return std::optional<std::string>("disk full");
  };
  set_setting_value(js, SettingsScope::ShopDefaults, 7, SettingValue{Length{2 * in}}, hooks);
  EXPECT_EQ(js.message_text,
            "The shop setting wasn't saved: it holds until Plyfold Pro closes. Check the disk has "
            "room, then set it again.");
  EXPECT_TRUE(js.message_stays);
  EXPECT_EQ(js.shop_settings.trim, 2 * in);
  EXPECT_EQ(setting_value(js, SettingsScope::ShopDefaults, 7)->value, SettingValue{Length{2 * in}});
}

TEST_F(SettingApply, AJobThatDidntOpenHasNoJobSettings) {
  open();
  js.editor.reset();
  // With no editor there is no state to read for the job, and setting a value is quietly ignored.
  // The shop's defaults still work without one.
  EXPECT_FALSE(setting_value(js, SettingsScope::ThisJob, 0));
  set_setting_value(js, SettingsScope::ThisJob, 0, SettingValue{Length{6 * in}}, hooks);
  EXPECT_FALSE(js.message_text);
  commit_setting_text(js, SettingsScope::ShopDefaults, 0, "6", hooks);
  EXPECT_EQ(js.message_text, "Shop default: Wall thickness 0'6");
}

TEST_F(SettingApply, ShopDefaultsFromElsewhereReachTheOpenJob) {
  open();
  job::Settings shop;
  shop.stair_steps = 15;
  // The settings arrive from outside, so the user gets no message when the job takes them. Giving
  // the same ones again must not lay the carpet out a second time.
  take_in_shop_defaults(js, shop, hooks);
  EXPECT_EQ(js.shop_settings, shop);
  EXPECT_EQ(js.editor->shop_settings, shop);
  EXPECT_EQ(layouts, 1);
  EXPECT_FALSE(js.message_text);
  take_in_shop_defaults(js, shop, hooks);
  EXPECT_EQ(layouts, 1) << "the same settings again do nothing";
}

TEST_F(SettingApply, ShopDefaultsTheRoomsDontSolveWithAreKeptAndSaidSo) {
  job::Job job = plan::editor_fixtures::open_job();
  job.sections[0].rooms[1].corners[1] = test_data::solve_corner("NOPE", "A");
  open(job);
  job::Settings shop;
  shop.wall = 6 * in;
  take_in_shop_defaults(js, shop, hooks);
  // Unlike a change made for the job, the shop's new defaults are kept even when this job can't
  // solve with them; only a message says so.
  EXPECT_EQ(js.shop_settings, shop);
  ASSERT_TRUE(js.message_text);
  EXPECT_TRUE(js.message_text->starts_with(
      "This job's rooms don't solve with the shop's defaults, so it keeps the last plan: "))
      << *js.message_text;
  EXPECT_TRUE(js.message_stays);
}

TEST(SettingEntryField, ReadsAsTheSettingAndPrintsItsValue) {
  // The setting field's row of the typed fields' instances.
  EXPECT_EQ(parse_setting_field_text(6, "13 6")->shown, "13'6");
  EXPECT_EQ(parse_setting_field_text(15, "6")->shown, "6.0%");
  EXPECT_EQ(parse_setting_field_text(0, "4")->value, SettingValue{Length{4 * in}});
  EXPECT_EQ(parse_setting_field_text(19, "0").error(), "New stairs: steps takes 1 to 99.");
}

}  // namespace
}  // namespace plyfold::app::settings
