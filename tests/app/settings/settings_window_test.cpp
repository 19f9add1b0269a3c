/*
 * Drives the settings panel headless and checks the gear icon's points, the scope tags and the
 * focus order as plain functions. The panel tests share one fixture: a test sets fields of the job
 * screen, draws frames, finds controls by role and label in the access log copied from the last
 * frame, then clicks or types at their rectangles. Results are read back from the job screen: the
 * job's or the shop's settings, the message text, the undo steps and the request numbers. The log
 * describes the frame already drawn, so a changed field shows in it after another frame.
 */
#include "app/settings/settings_window.hpp"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/run_command.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/settings/settings_page.hpp"
#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/widgets/controls.hpp"
#include "job/derived/room_product.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::settings {
namespace {

using job::SettingValue;
using units::Length;

// The points go round in steps of 11.25 degrees, four to a tooth: two at radius 9, then two at
// 6.5. Point 0 is (109, 50); point 8, a quarter turn on, is again the first of its tooth and lands
// at (100, 59).
TEST(SettingsGear, ThirtyTwoPointsOfEightTeeth) {
  const std::array<ImVec2, 32> points = gear_points({100, 50});
  for (int k = 0; k < 32; ++k) {
    const float radius = (k % 4 == 0 || k % 4 == 1) ? 9.0f : 6.5f;
    const double angle = k * 2 * std::numbers::pi / 32;
    EXPECT_NEAR(points[k].x, 100 + radius * std::cos(angle), 1e-4) << k;
    EXPECT_NEAR(points[k].y, 50 + radius * std::sin(angle), 1e-4) << k;
  }
  EXPECT_EQ(gear_ring_radius, 2.8f);
  EXPECT_EQ(gear_stroke, 1.6f);
  // A colour whose last component is 0 gets no stroke at all, whatever width is asked for.
  EXPECT_EQ(ui::stroke_width_for(ui::Color{10, 20, 30, 0}, gear_stroke), 0.0f);
}

// Lengths here run 16 to the inch, so 64 reads 0'4 and 80 reads 0'5. A state holds the value in
// force, the value a reset falls back to, whether this scope has its own value, and whether the
// shop has set one.
TEST(SettingScopeTag, FiveCases) {
  const SettingState shop_own{Length{96}, Length{64}, true, true};
  const SettingState shop_unset{Length{64}, Length{64}, false, false};
  const SettingState job_own{Length{96}, Length{80}, true, true};
  const SettingState job_follows_shop{Length{80}, Length{80}, false, true};
  const SettingState job_neither{Length{64}, Length{64}, false, false};
  EXPECT_EQ(scope_tag_of(SettingsScope::ShopDefaults, shop_own, 0),
            (ScopeTag{"Shop", true, "The shop's default. Built in: 0'4.",
                      "Go back to the built-in 0'4"}));
  // With nothing set at this scope the built-in is in force and there is nothing to go back to, so
  // no tag is given.
  EXPECT_FALSE(scope_tag_of(SettingsScope::ShopDefaults, shop_unset, 0));
  // The tag names the fallback, 80 as 0'5, and not the 96 in force, which the row's field already
  // holds.
  EXPECT_EQ(scope_tag_of(SettingsScope::ThisJob, job_own, 0),
            (ScopeTag{"This job", true, "This job's own. The shop's default is 0'5.",
                      "Go back to the shop's 0'5: this job follows it again"}));
  // A followed shop value has a tag but no reset text, since the job has nothing of its own to
  // take off. The 0'4 in the sentence is not in the state, whose lengths are both 80, so
  // scope_tag_of must find the built-in by other means.
  EXPECT_EQ(
      scope_tag_of(SettingsScope::ThisJob, job_follows_shop, 0),
      (ScopeTag{"Shop", false, "The shop's default (built in: 0'4). Change it on Shop defaults.",
                std::nullopt}));
  EXPECT_FALSE(scope_tag_of(SettingsScope::ThisJob, job_neither, 0));
}

// The order is a, b, c: next from a gives b, but previous from a and next from c give nothing
// instead of going round. An id that isn't in the order gives nothing too, not the first entry.
TEST(SettingsFocus, NoWrapAtEitherEnd) {
  const std::vector<ui::UiId> order{ui::id("a"), ui::id("b"), ui::id("c")};
  EXPECT_EQ(settings_focus_target(order, ui::id("a"), FocusMove::next), ui::id("b"));
  EXPECT_EQ(settings_focus_target(order, ui::id("b"), FocusMove::previous), ui::id("a"));
  EXPECT_FALSE(settings_focus_target(order, ui::id("a"), FocusMove::previous));
  EXPECT_FALSE(settings_focus_target(order, ui::id("c"), FocusMove::next));
  EXPECT_FALSE(settings_focus_target(order, ui::id("x"), FocusMove::next));
}

// Holds the panel's state between frames. The tests change js directly, and frame, click and
// type_into_field all draw the same contents at the same place, so a rectangle found in one frame
// still fits in the next.
class SettingsPanel : public ::testing::Test {
 protected:
  SettingsPanel() {
    js.editor = plan::editor_fixtures::open_editor();
    // The helpers draw the contents whatever this flag says; it is set so that Close and the
    // toggle start from an open panel.
    js.settings_panel_open = true;
  }
  // Draws the panel once in a child at (20, 20), 360 by 880, which the tests on positions count
  // on.
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 20});
      ImGui::BeginChild("panel", {360, 880});
      settings_window_contents(js, ctx, ui.look, ui.theme(), ui.colors(), 312, hooks);
      ImGui::EndChild();
      // Copied while the frame's context is at hand, so that a test can read the nodes after the
      // frame has ended.
      log = ctx.log;
    });
  }
  // Gives the first match, or null when there is none. The pointer is into log, which the next
  // frame or click replaces, so look the node up again after drawing.
  const ui::AccessNode* node(ui::AccessRole role, std::string_view label) const {
    for (const ui::AccessNode& n : log) {
      if (n.role == role && n.label == label) return &n;
    }
    return nullptr;
  }
  // Matches a label in whatever role it was logged, heading, row or note, for tests that ask just
  // whether the text is there.
  bool shown(std::string_view label) const {
    for (const ui::AccessNode& n : log) {
      if (n.label == label) return true;
    }
    return false;
  }
  void click(const ui::Rect& r) {
    // The harness draws the panel itself during the click, since a control can take a press only
    // in a frame that draws it. The log left behind is from the click's last frame.
    ui.click(r, [&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 20});
      ImGui::BeginChild("panel", {360, 880});
      settings_window_contents(js, ctx, ui.look, ui.theme(), ui.colors(), 312, hooks);
      ImGui::EndChild();
      log = ctx.log;
    });
  }

  // Types into the n-th typed field of the page (the search not counted)
  // and presses Enter.
  void type_into_field(std::size_t n, const std::string& text) {
    // Draws first, so that the fields found reflect the scope and search the test has just set.
    frame();
    // Rectangles are copied out, not pointed to, because the click below replaces log. The index n
    // counts from 0 in the log's order.
    std::vector<ui::Rect> fields;
    for (const ui::AccessNode& node : log) {
      if (node.role == ui::AccessRole::text_field && node.label != "settings-find") {
        fields.push_back(node.rect);
      }
    }
    // A failed ASSERT leaves this helper but not the test that called it, which runs on to its own
    // checks.
    ASSERT_LT(n, fields.size());
    // The click gives the field the focus; the keys that follow go to whatever has it.
    click(fields[n]);
    const auto body = [&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 20});
      ImGui::BeginChild("panel", {360, 880});
      settings_window_contents(js, ctx, ui.look, ui.theme(), ui.colors(), 312, hooks);
      ImGui::EndChild();
      log = ctx.log;
    };
    // Ctrl+A selects what the field holds, so the typed text replaces it instead of being added to
    // it.
    ui.key(ui::Key::a, ui::ctrl_mod, body);
    // Typing an empty text would leave the old one in place, so an empty text is entered by
    // deleting the selection.
    if (text.empty()) {
      ui.key(ui::Key::backspace, body);
    } else {
      ui.type(text, body);
    }
    ui.key(ui::Key::enter, body);
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  SettingHooks hooks;
  // The nodes of the last frame drawn; empty until a test draws one.
  ui::AccessLog log;
};

// The Layout tab's Seam rules opens the panel on Shop defaults with the
// seam rules' group ("Layout & roll": the roll, its trim, the cuts and
// their gaps, the shortest pieces, when to add a seam) in view, not at the
// page's top, where the shop's other groups come first.
TEST_F(SettingsPanel, SeamRulesOpensWithTheSeamRulesGroupInView) {
  // Passes the toggle on to the real function, so the command opens the panel through js as it
  // would in use, and not through a stub that does nothing.
  struct OpeningHost : commands::CommandHost {
    void toggle_job_settings(screen::JobScreen& s) override { screen::toggle_job_settings(s); }
  } host;
  // The fixture starts with the panel open; it has to be shut here for the command to be what
  // opens it.
  js.settings_panel_open = false;
  js.settings_scope = SettingsScope::ShopDefaults;
  ui.frame([&](ui::FrameContext& ctx) {
    commands::run_command(js, ctx, host, {commands::CommandCode::OpenSeamRules, 0, 0});
  });
  ASSERT_TRUE(js.settings_panel_open);
  // Several frames, because a scroll asked for in one frame can show in the positions of a later
  // one.
  for (int i = 0; i < 4; ++i) frame();
  const ui::AccessNode* group = nullptr;
  for (const ui::AccessNode& n : log) {
    if (n.label == "Layout & roll") group = &n;
  }
  ASSERT_NE(group, nullptr);
  // The panel stands at y 20 and is 880 high.
  EXPECT_GE(group->rect.top, 20);
  // The limit is 460, the middle of the panel: a heading just inside the bottom edge would be in
  // view with its rows out of sight. The heading's top is printed on failure.
  EXPECT_LE(group->rect.bottom, 20 + 880 / 2) << group->rect.top;
  EXPECT_TRUE(shown("Roll width"));
}

// Text typed but not entered belongs to the scope it was typed in. Setting 6 is the roll width, as
// the undo label shows, and the switch must put it into the job before the shop's page comes up.
TEST_F(SettingsPanel, SwitchingScopeTakesTheTypedRollWidthIntoTheJob) {
  // 13'6, not the shop's 12'0 in force: that one typed again changes nothing.
  js.pending_setting_text = PendingSettingText{SettingsScope::ThisJob, 6, "13'6"};
  switch_settings_scope(js, SettingsScope::ShopDefaults, hooks);
  EXPECT_EQ(js.settings_scope, SettingsScope::ShopDefaults);
  // One step, so a single undo takes the value back.
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "roll width");
  EXPECT_EQ(job::carpet_roll_text(*js.editor->job.layout), "13'6");
  EXPECT_EQ(js.shop_settings, job::Settings{}) << "not the shop's";
  // Text that has been taken in must not stay pending, or it could be applied a second time under
  // the new scope.
  EXPECT_FALSE(js.pending_setting_text);
  EXPECT_FALSE(js.setting_text_note);
}

TEST_F(SettingsPanel, AJobThatDidntOpenShowsOnlyItsNoteInThisJob) {
  // An empty editor stands for a job that didn't open. This job then has no settings to list,
  // while the shop's defaults need no job and are listed as usual.
  js.editor.reset();
  frame();
  EXPECT_FALSE(node(ui::AccessRole::text_field, "settings-find"));
  EXPECT_FALSE(shown("Wall thickness"));
  js.settings_scope = SettingsScope::ShopDefaults;
  frame();
  EXPECT_TRUE(node(ui::AccessRole::text_field, "settings-find"));
  EXPECT_TRUE(shown("Wall thickness"));
  EXPECT_TRUE(shown("Hard surface waste"));
}

// The fixture leaves the scope as it starts, This job. Groups and rows that belong to the shop
// alone must be absent, headings included.
TEST_F(SettingsPanel, ThisJobListsTheNumberedSettingsAlone) {
  frame();
  EXPECT_TRUE(shown("Wall thickness"));
  EXPECT_TRUE(shown("Walls & doors"));
  EXPECT_FALSE(shown("Hard surface waste"));
  EXPECT_FALSE(shown("Quotes & hard surface"));
  EXPECT_FALSE(shown("Your shop"));
}

// Rows of a group stand the row height plus 8 apart: the page lays its
// own gaps out, with no item spacing of the toolkit's added.
TEST_F(SettingsPanel, RowsOfAGroupStandTheRowHeightPlusEightApart) {
  frame();
  // The tops come in the order the fields were logged, and the differences below rely on that
  // being down the page.
  std::vector<float> tops;
  for (const ui::AccessNode& n : log) {
    if (n.role == ui::AccessRole::text_field && n.label != "settings-find")
      tops.push_back(n.rect.top);
  }
  // Stops the test before it indexes past the end of tops.
  ASSERT_GE(tops.size(), 3u);  // wall thickness, door and double door widths
  const float pitch = ui.theme().length(ui::LengthName::row_h) + 8;
  // Compared with the exact pitch: an item spacing added by ImGui would make each difference
  // larger by that much.
  EXPECT_FLOAT_EQ(tops[1] - tops[0], pitch);
  EXPECT_FLOAT_EQ(tops[2] - tops[1], pitch);
}

TEST_F(SettingsPanel, AJobsOwnValueShowsItsTagAndResetTakesItAway) {
  js.editor->job.settings = job::Settings{};
  // Given as a plain number of units: 96 is 6 inches, against the built-in 64, or 4.
  js.editor->job.settings->wall = 96;
  frame();
  const ui::AccessNode* tag = node(ui::AccessRole::label, "This job");
  ASSERT_TRUE(tag);
  const ui::AccessNode* reset = node(ui::AccessRole::button, "Reset");
  ASSERT_TRUE(reset);
  click(reset->rect);
  // Wall was the job's one value of its own, so the reset removes the job's whole settings object
  // and doesn't leave an empty one behind.
  EXPECT_FALSE(js.editor->job.settings);
  EXPECT_EQ(js.message_text, "Wall thickness back to the shop's 0'4");
  // The reset came during the click, so the tag's absence is read from a frame drawn after it.
  frame();
  EXPECT_FALSE(node(ui::AccessRole::label, "This job"));
}

// Leaving by Close counts as entering the text, though Enter was not pressed. Scope and search
// stay, so the panel can come back where it was.
TEST_F(SettingsPanel, CloseTakesTheTypedTextInAndKeepsScopeAndSearch) {
  js.settings_scope = SettingsScope::ShopDefaults;
  // Narrows the page so that one numbered row is left, which lets the loop below take whatever
  // field isn't the search.
  js.settings_search = "wall thick";
  frame();
  // The one numbered row listed: its field is the text field after the
  // search.
  const ui::AccessNode* field = nullptr;
  for (const ui::AccessNode& n : log) {
    if (n.role == ui::AccessRole::text_field && n.label != "settings-find") field = &n;
  }
  ASSERT_TRUE(field);
  click(field->rect);
  ui.key(ui::Key::a, ui::ctrl_mod, [&](ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 20});
    ImGui::BeginChild("panel", {360, 880});
    settings_window_contents(js, ctx, ui.look, ui.theme(), ui.colors(), 312, hooks);
    ImGui::EndChild();
    log = ctx.log;
  });
  ui.type("6", [&](ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({20, 20});
    ImGui::BeginChild("panel", {360, 880});
    settings_window_contents(js, ctx, ui.look, ui.theme(), ui.colors(), 312, hooks);
    ImGui::EndChild();
    log = ctx.log;
  });
  // Proves that the text is still waiting, so that the value found after Close was put in by
  // Close.
  ASSERT_TRUE(js.pending_setting_text);
  EXPECT_EQ(js.pending_setting_text->text, "6");
  const ui::AccessNode* close = node(ui::AccessRole::button, "Close");
  ASSERT_TRUE(close);
  click(close->rect);
  EXPECT_FALSE(js.settings_panel_open);
  // The typed 6 is read as inches: 6 times 16 is 96.
  EXPECT_EQ(js.shop_settings.wall, Length{96});
  EXPECT_TRUE(js.editor->undo_steps.empty()) << "a shop default, not a job step";
  EXPECT_EQ(js.settings_scope, SettingsScope::ShopDefaults);
  EXPECT_EQ(js.settings_search, "wall thick");
}

// No store means the files are on this computer, and a store means a shared folder. Clicking the
// side already chosen asks for nothing: folder_request stays 255. The other side sets 1 for going
// to the folder or 2 for coming back.
TEST_F(SettingsPanel, TheShopFilesChoiceAsksOnlyForAChange) {
  js.settings_scope = SettingsScope::ShopDefaults;
  js.settings_search = "products and shop";
  frame();
  const auto segment = [&](std::string_view label) {
    const ui::AccessNode* n = node(ui::AccessRole::segment, label);
    EXPECT_TRUE(n) << label;
    // An empty rectangle after the recorded failure keeps the test from reading through a null
    // pointer.
    return n ? n->rect : ui::Rect{};
  };
  click(segment("This computer"));
  EXPECT_EQ(js.requests.folder_request, 255);
  click(segment("Shared folder"));
  EXPECT_EQ(js.requests.folder_request, 1);
  // Put back by hand, so that the next check can tell a new request from the one just made.
  js.requests.folder_request = 255;
  js.store = shop::ShopStore{};
  frame();
  click(segment("Shared folder"));
  EXPECT_EQ(js.requests.folder_request, 255);
  click(segment("This computer"));
  EXPECT_EQ(js.requests.folder_request, 2);
}

// While a recorded move's new folder can't be reached, the jobs folder's
// card says so and offers to give the move up; otherwise it offers nothing.
TEST_F(SettingsPanel, AMoveOutOfReachCanBeGivenUpFromTheJobsFolderCard) {
  js.settings_scope = SettingsScope::ShopDefaults;
  js.settings_search = "jobs folder";
  frame();
  // No move is recorded as out of reach yet, so the card must not offer to give one up.
  EXPECT_EQ(node(ui::AccessRole::button, "Give up the move..."), nullptr);
  js.move_out_of_reach = "/media/stick/Jobs";
  frame();
  const ui::AccessNode* give_up = node(ui::AccessRole::button, "Give up the move...");
  ASSERT_NE(give_up, nullptr);
  click(give_up->rect);
  // Giving up shares the request field with the two changes of the shop files' place, with a
  // number of its own, 3. The panel itself just leaves the request.
  EXPECT_EQ(js.requests.folder_request, 3);
}

// With dx12 there is nothing better to retry, so no button is shown; opengl counts as a fallback
// and gets one.
TEST_F(SettingsPanel, RetryGraphicsOnlyForTheFallbacksAndThenItsNote) {
  js.settings_scope = SettingsScope::ShopDefaults;
  js.settings_search = "graphics";
  os::GraphicsInfo graphics;
  graphics.renderer = os::Renderer::dx12;
  js.graphics = graphics;
  frame();
  EXPECT_FALSE(node(ui::AccessRole::button, "Retry graphics"));
  js.graphics->renderer = os::Renderer::opengl;
  frame();
  const ui::AccessNode* retry = node(ui::AccessRole::button, "Retry graphics");
  ASSERT_TRUE(retry);
  click(retry->rect);
  // The click leaves a mark for the next start and doesn't change the renderer now. Once marked,
  // the button goes, so the same retry can't be asked for twice.
  EXPECT_TRUE(js.graphics->retry_mark);
  EXPECT_EQ(js.message_text, "Graphics: the next start tries them all again, best first.");
  frame();
  EXPECT_FALSE(node(ui::AccessRole::button, "Retry graphics"));
}

// The graphics line stands under a heading of its own, not under the
// Stairs group's last help.
TEST_F(SettingsPanel, TheGraphicsLineHasItsOwnHeading) {
  js.settings_scope = SettingsScope::ShopDefaults;
  os::GraphicsInfo graphics;
  graphics.renderer = os::Renderer::opengl;
  js.graphics = graphics;
  frame();
  frame();
  const ui::AccessNode* heading = node(ui::AccessRole::heading, "Graphics");
  const ui::AccessNode* stairs = node(ui::AccessRole::heading, "Stairs");
  const ui::AccessNode* retry = node(ui::AccessRole::button, "Retry graphics");
  // One check for the three pointers, since the comparisons below read through each of them.
  ASSERT_TRUE(heading && stairs && retry);
  // Y grows downwards, so the two comparisons together put the heading after Stairs and before the
  // button.
  EXPECT_GT(heading->rect.top, stairs->rect.bottom);
  EXPECT_LT(heading->rect.bottom, retry->rect.top);
}

// The page scrolls under a rule a gap below the search row: a row scrolled
// half out of sight never hangs from the search field.
TEST_F(SettingsPanel, ThePageScrollsUnderARuleClearOfTheSearchRow) {
  js.settings_scope = SettingsScope::ShopDefaults;
  frame();
  frame();
  const ui::AccessNode* search = node(ui::AccessRole::text_field, "settings-find");
  ASSERT_NE(search, nullptr);
  const ImGuiWindow* page = nullptr;
  for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
    // ImGui builds a child window's name from its parent's name, its own and an id, so the name is
    // searched for a part and not compared whole.
    if (std::string_view(w->Name).find("settings page") != std::string_view::npos) page = w;
  }
  ASSERT_NE(page, nullptr);
  EXPECT_GE(page->Pos.y - search->rect.bottom, 8.0f);
  // The strip between the search field and the page, wide enough for the panel's 20 to 380. It
  // starts 1 below the field, which keeps the field's bottom edge from passing for the rule.
  const ui::Rect rule{0, search->rect.bottom + 1, 400, page->Pos.y};
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(ui.colors().row_border), rule));
}

// Settings scrolled down on one job, then opened on another (or shut and
// opened again) shows its page from the top, not where the last was left.
TEST_F(SettingsPanel, EachOpeningStartsAtThePagesTop) {
  const auto page_scroll = [] {
    for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
      if (std::string_view(w->Name).find("settings page") != std::string_view::npos) {
        return w->Scroll.y;
      }
    }
    // Not 0, which would let the checks for the page's top pass when the page window isn't found.
    return -1.0f;
  };
  const auto scrolled_down = [&] {
    js.settings_scope = SettingsScope::ShopDefaults;
    frame();
    // The wheel scrolls the window under the pointer, and this point is inside the panel.
    ui.move_to(200, 600);
    for (int i = 0; i < 6; ++i) {
      ui.wheel = -3;
      frame();
    }
    // Left at -3, the wheel would go on scrolling in the frames that check for the top.
    ui.wheel = 0;
    frame();
    // Without a real scroll first, finding the page at 0 afterwards would prove nothing.
    ASSERT_GT(page_scroll(), 100.0f);
  };
  scrolled_down();
  // A new job screen in the same ImGui context. ImGui keeps a window's scroll by its name, so the
  // page stays scrolled unless the panel resets it.
  js = screen::JobScreen{};
  js.editor = plan::editor_fixtures::open_editor();
  js.settings_panel_open = true;
  js.settings_scope = SettingsScope::ShopDefaults;
  frame();
  frame();
  EXPECT_EQ(page_scroll(), 0.0f) << "another job";

  scrolled_down();
  screen::toggle_job_settings(js);
  // Drawn between the two toggles, so the panel goes through a frame with its flag off before it
  // is opened again.
  frame();
  screen::toggle_job_settings(js);
  frame();
  frame();
  EXPECT_EQ(page_scroll(), 0.0f) << "shut and opened again";
}

TEST_F(SettingsPanel, DarkModeChangesOnlyTheLookAskedFor) {
  js.settings_scope = SettingsScope::ShopDefaults;
  js.settings_search = "dark";
  frame();
  const ui::AccessNode* tick = node(ui::AccessRole::check_box, "Dark mode");
  ASSERT_TRUE(tick);
  click(tick->rect);
  // The choice lands in the UI context and not in the shop's settings, which must still equal the
  // defaults.
  EXPECT_EQ(ui.ctx.theme_preference, ui::ThemePreference::dark);
  EXPECT_EQ(js.shop_settings, job::Settings{});
}

// The name is trimmed before it is compared: three blanks become no name and clear it, while "
// QuoteIt " equals the name already set and gives no message.
TEST_F(SettingsPanel, AQuotingProgramOfBlanksTakesItOffAndTheSameNameSaysNothing) {
  js.settings_scope = SettingsScope::ShopDefaults;
  js.settings_search = "quoting";
  js.quoting_program = "QuoteIt";
  const auto type_in_field = [&](const std::string& text) {
    frame();
    const ui::AccessNode* field = nullptr;
    for (const ui::AccessNode& n : log) {
      if (n.role == ui::AccessRole::text_field && n.label != "settings-find") field = &n;
    }
    ASSERT_TRUE(field);
    click(field->rect);
    const auto body = [&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 20});
      ImGui::BeginChild("panel", {360, 880});
      settings_window_contents(js, ctx, ui.look, ui.theme(), ui.colors(), 312, hooks);
      ImGui::EndChild();
      log = ctx.log;
    };
    ui.key(ui::Key::a, ui::ctrl_mod, body);
    if (text.empty()) {
      ui.key(ui::Key::backspace, body);
    } else {
      ui.type(text, body);
    }
    ui.key(ui::Key::enter, body);
  };
  type_in_field("   ");
  EXPECT_FALSE(js.quoting_program);
  EXPECT_EQ(js.message_text, "Quoting program taken off: the Quote step says \"your quote\".");
  // Cleared so that a message found at the end can come only from the second entry.
  js.message_text.reset();
  js.quoting_program = "QuoteIt";
  type_in_field(" QuoteIt ");
  EXPECT_EQ(js.quoting_program, "QuoteIt");
  EXPECT_FALSE(js.message_text);
}

// The waste is kept in tenths of a percent, so 8 typed becomes 80. An emptied field means that
// none is set, not 0. A message comes just when the stored value changes, so it is cleared before
// an entry that must stay silent.
TEST_F(SettingsPanel, HardSurfaceWasteSavesOnlyARealChange) {
  js.settings_scope = SettingsScope::ShopDefaults;
  js.settings_search = "hard surface waste";
  type_into_field(0, "");
  EXPECT_FALSE(js.message_text) << "cleared while the shop sets none";
  type_into_field(0, "8");
  EXPECT_EQ(js.shop_settings.hard_waste_tenths, 80);
  EXPECT_EQ(js.message_text, "Shop default: hard surface waste 8%");
  js.message_text.reset();
  type_into_field(0, "8");
  EXPECT_FALSE(js.message_text) << "the value already set";
  type_into_field(0, "");
  EXPECT_FALSE(js.shop_settings.hard_waste_tenths);
  EXPECT_EQ(js.message_text, "Shop default: hard surface waste taken off");
}

TEST_F(SettingsPanel, ShopDetailsDifferingOnlyInOuterBlanksSaveNothing) {
  js.settings_scope = SettingsScope::ShopDefaults;
  js.settings_search = "shop name";
  js.shop_details.shop_name = "Acme";
  // The folder is one that isn't expected to exist. A save tried here would show either as a file
  // or, if it failed with a note, as a message, and both are ruled out below.
  js.local_settings_path =
      std::filesystem::temp_directory_path() / "no-such-folder-here" / "settings.json";
  type_into_field(0, "  Acme ");
  EXPECT_EQ(js.shop_details.shop_name, "Acme");
  EXPECT_FALSE(std::filesystem::exists(*js.local_settings_path));
  EXPECT_FALSE(js.message_text);
}

}  // namespace
}  // namespace plyfold::app::settings
