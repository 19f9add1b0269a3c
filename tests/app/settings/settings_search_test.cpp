/*
 * Checks what the settings panel lists for a scope, a search and the Changed switch, then draws
 * its search row and title row headless. The filter tests alter one job screen and compare the
 * rows, flags and note that settings_filter returns. The drawing tests read positions from the
 * access log of a drawn frame and aim the mouse at them, so a frame has to be drawn before a click
 * or a move.
 */
#include "app/settings/settings_search.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/core/ui_harness.hpp"
#include "logged_node.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::settings {
namespace {

std::vector<std::string> labels(const SettingsFilter& f) {
  std::vector<std::string> out;
  for (const MatchedRow& row : f.matched_rows) out.emplace_back(setting_label(row.number));
  return out;
}

std::vector<int> numbers(const SettingsFilter& f) {
  std::vector<int> out;
  for (const MatchedRow& row : f.matched_rows) out.push_back(row.number);
  return out;
}

// True if at least one shop row shows. shop_fields_showing is left out and checked on its own. A
// new row's flag has to be added here, or the checks that nothing shows will miss it.
bool any_flag(const SettingsFilter& f) {
  return f.show_quoting_program || f.show_hard_surface_waste || f.show_update_check ||
         f.show_dark_mode || f.show_text_size || f.show_folders || f.show_graphics ||
         f.show_shop_group;
}

class SettingsFilterTest : public ::testing::Test {
 protected:
  SettingsFilterTest() {
    js.editor = plan::editor_fixtures::open_editor();
    os::GraphicsInfo graphics;
    // The graphics row shows for software drawing and not for auto_pick, so the fixture starts
    // with the renderer that makes it appear.
    graphics.renderer = os::Renderer::warp;
    js.graphics = graphics;
  }
  // shop_open tells whether the "Your shop" group is unfolded.
  SettingsFilter filter(SettingsScope scope, std::string_view search, bool changed = false,
                        bool shop_open = true) {
    return settings_filter(scope, search, changed, js, shop_open);
  }
  screen::JobScreen js;
};

TEST_F(SettingsFilterTest, SearchesListTheirSettingsInNumberOrder) {
  for (const SettingsScope scope : {SettingsScope::ThisJob, SettingsScope::ShopDefaults}) {
    // Spaces alone don't count as a search, so the full list comes back with filtering off.
    const SettingsFilter blanks = filter(scope, "   ");
    EXPECT_EQ(blanks.matched_rows.size(), 24u);
    EXPECT_FALSE(blanks.filtering);
    EXPECT_FALSE(blanks.empty_note);
    for (const std::string_view gap : {"gap", "GAP", "Gap"}) {
      const SettingsFilter f = filter(scope, gap);
      EXPECT_EQ(labels(f), (std::vector<std::string>{"Cut gap on the roll", "Cut gap size",
                                                     "Gap between cuts along the roll",
                                                     "Gap between pieces across the roll"}));
      EXPECT_TRUE(f.filtering);
    }
    EXPECT_EQ(numbers(filter(scope, "roll")), (std::vector<int>{6, 7, 8, 9, 11, 12, 13, 18}));
  }
  const SettingsFilter wall = filter(SettingsScope::ShopDefaults, "wall");
  ASSERT_FALSE(wall.matched_rows.empty());
  // Each matched row carries the setting's state, which must be the one setting_value gives for
  // the same scope.
  EXPECT_EQ(wall.matched_rows[0].state, *setting_value(js, SettingsScope::ShopDefaults, 0));
}

TEST_F(SettingsFilterTest, TheShopRowsNeverShowForThisJob) {
  // Words that find shop rows, to show that the scope shuts them out whatever is searched.
  for (const std::string_view search :
       {"", "graphics", "dark", "quoting", "your shop", "jobs folder", "text size"}) {
    const SettingsFilter f = filter(SettingsScope::ThisJob, search);
    EXPECT_FALSE(any_flag(f)) << search;
    EXPECT_FALSE(f.shop_fields_showing);
  }
  const SettingsFilter shop = filter(SettingsScope::ShopDefaults, "");
  EXPECT_TRUE(shop.show_quoting_program && shop.show_hard_surface_waste && shop.show_update_check &&
              shop.show_dark_mode && shop.show_text_size && shop.show_folders &&
              shop.show_graphics && shop.show_shop_group);
  EXPECT_TRUE(shop.shop_fields_showing);
  EXPECT_FALSE(filter(SettingsScope::ShopDefaults, "", false, false).shop_fields_showing)
      << "Your shop folded";
  // The group is folded here as well, but a search that matches one of its fields opens it.
  EXPECT_TRUE(filter(SettingsScope::ShopDefaults, "phone", false, false).shop_fields_showing)
      << "a search shows it open";
  // The software drawing's line is searched as it reads.
  EXPECT_TRUE(filter(SettingsScope::ShopDefaults, "software").show_graphics);
  js.graphics->renderer = os::Renderer::auto_pick;
  EXPECT_FALSE(filter(SettingsScope::ShopDefaults, "").show_graphics);
}

TEST_F(SettingsFilterTest, ChangedListsOnlyWhatTheScopeSetsItself) {
  const SettingsFilter none = filter(SettingsScope::ThisJob, "", true);
  EXPECT_TRUE(none.matched_rows.empty());
  EXPECT_TRUE(none.filtering);
  // The note depends on why the list is empty. Changed alone says that the job follows the shop,
  // while a search text gives the no-match note with or without Changed.
  EXPECT_EQ(none.empty_note, job_follows_shop_note);
  EXPECT_EQ(filter(SettingsScope::ThisJob, "wall", true).empty_note, no_match_note);
  EXPECT_EQ(filter(SettingsScope::ThisJob, "no such thing").empty_note, no_match_note);

  // A shop that sets nothing, checks for updates, at the normal size.
  const SettingsFilter shop = filter(SettingsScope::ShopDefaults, "", true);
  EXPECT_FALSE(any_flag(shop));
  EXPECT_EQ(shop.empty_note, shop_all_built_in_note);

  // 96 sixteenths are 6 inches, against the built-in 4.
  js.shop_settings.wall = 96;
  js.check_for_updates = false;
  js.text_size = ui::TextSize::large;
  js.quoting_program = "Quotes";
  js.shop_details.shop_name = "  ";
  const SettingsFilter changed = filter(SettingsScope::ShopDefaults, "", true);
  EXPECT_EQ(numbers(changed), std::vector<int>{0});
  EXPECT_TRUE(changed.show_update_check);
  EXPECT_TRUE(changed.show_text_size);
  EXPECT_TRUE(changed.show_quoting_program);
  EXPECT_FALSE(changed.show_dark_mode);
  // The renderer is still the software one, but that is not something the user set, so Changed
  // leaves its row out.
  EXPECT_FALSE(changed.show_graphics);
  EXPECT_FALSE(changed.show_folders);
  EXPECT_FALSE(changed.show_shop_group) << "a blank name is no name";
  EXPECT_FALSE(changed.empty_note);
  // The shop's wall is not the job's own.
  EXPECT_TRUE(filter(SettingsScope::ThisJob, "", true).matched_rows.empty());
}

TEST_F(SettingsFilterTest, AJobThatDidntOpenListsNoJobSetting) {
  js.editor.reset();
  EXPECT_TRUE(filter(SettingsScope::ThisJob, "").matched_rows.empty());
  // The shop's settings don't depend on an open job, so all 24 still show.
  EXPECT_EQ(filter(SettingsScope::ShopDefaults, "").matched_rows.size(), 24u);
}

class SearchRow : public ::testing::Test {
 protected:
  // Draws the row once and keeps the positions and the chip's state from that frame's log. The row
  // gets search, scope and changed from the fixture, so a click can flip changed.
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({50, 50});
      settings_search_row(ctx, ui.look, ui.theme(), ui.colors(), width, search, scope, changed);
      field = test::logged_node(ctx, ui::AccessRole::text_field, "settings-find").rect;
      chip = test::logged_node(ctx, ui::AccessRole::button, "Changed").rect;
      selected = test::logged_node(ctx, ui::AccessRole::button, "Changed").state.selected;
    });
  }
  ui::test::UiHarness ui;
  float width = 312;
  std::string search;
  SettingsScope scope = SettingsScope::ThisJob;
  bool changed = false;
  ui::Rect field, chip;
  bool selected = false;
};

TEST_F(SearchRow, TheFieldKeepsItsLeastWidthAndTheChipFlips) {
  width = 100;
  frame();
  EXPECT_GE(field.width(), 80.0f);
  // The chip and the gap are taken off the width: 100 - 70 - 8 = 22 is raised to the least 80,
  // while 312 - 70 - 8 = 234 stands.
  EXPECT_EQ(settings_search_width(100, 70, 8), 80.0f);
  EXPECT_EQ(settings_search_width(312, 70, 8), 234.0f);
  width = 312;
  frame();
  ui.click(chip, [&](ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({50, 50});
    settings_search_row(ctx, ui.look, ui.theme(), ui.colors(), width, search, scope, changed);
  });
  EXPECT_TRUE(changed);
  // The click's frames don't read the log, so one more frame is drawn to see the chip as selected.
  frame();
  EXPECT_TRUE(selected);

  // The chip's hover follows the scope.
  for (const auto& [shown, words] :
       {std::pair{SettingsScope::ThisJob, "Show only the settings this job changed"},
        std::pair{SettingsScope::ShopDefaults, "Show only the shop settings you changed"}}) {
    scope = shown;
    std::string tip;
    const auto body = [&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({50, 50});
      settings_search_row(ctx, ui.look, ui.theme(), ui.colors(), width, search, scope, changed);
      for (const ui::AccessNode& n : ctx.log) {
        if (n.role == ui::AccessRole::tooltip) tip = n.label;
      }
    };
    ui.move_to(chip.left + 3, chip.top + 3);
    // The hover words don't have to come up at once, so up to 40 frames are drawn, stopping at the
    // first that shows them.
    for (int i = 0; i < 40 && tip.empty(); ++i) ui.frame(body);
    EXPECT_EQ(tip, words);
    // Takes the mouse off the chip and draws a frame, so the next scope's hover starts afresh.
    ui.move_to(1400, 900);
    ui.frame(body);
  }
}

// The chip stood taller than the field and lower: one height, one row.
TEST_F(SearchRow, TheChipIsAsHighAsTheFieldAndInItsRow) {
  frame();
  EXPECT_FLOAT_EQ(chip.top, field.top);
  EXPECT_FLOAT_EQ(chip.bottom, field.bottom);
  // Equal tops and bottoms would also hold for a chip lying over the field, so it must start at or
  // after the field's right edge.
  EXPECT_GE(chip.left, field.right);
}

TEST(SettingsCloseButton, ItsHoverNamesTheShortcut) {
  ui::test::UiHarness ui;
  ui::Rect close;
  std::string tip;
  bool clicked = false;
  const auto body = [&](ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({50, 50});
    // A click is reported in one of several frames, so an earlier true is kept. The row has to
    // stand on the left of the ||, or it would no longer be drawn once clicked is true.
    clicked = settings_title_row(ctx, ui.look, ui.theme(), 312) || clicked;
    close = test::logged_node(ctx, ui::AccessRole::button, "Close").rect;
    for (const ui::AccessNode& n : ctx.log) {
      if (n.role == ui::AccessRole::tooltip) tip = n.label;
    }
  };
  ui.frame(body);
  // The row starts at 50 and is 312 wide; one pixel is allowed for rounding.
  EXPECT_LE(close.right, 50 + 312 + 1);
  ui.move_to(close.left + 4, (close.top + close.bottom) / 2);
  for (int i = 0; i < 40 && tip.empty(); ++i) ui.frame(body);
  // A no-break space stands before the shortcut; an ordinary space would not compare equal.
  EXPECT_EQ(tip, "Close the settings\u00a0(Ctrl+,)");
  ui.click(close, body);
  EXPECT_TRUE(clicked);
}

}  // namespace
}  // namespace plyfold::app::settings
