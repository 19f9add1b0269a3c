// Carpet to order over applied runs built by hand (no layout thread
// starts): the square-yard figures and their copy, the lit total, the
// "Updating" states, the carpet-off forms and the order line's words.
#include "app/jobpanel/carpet_to_order.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include "app/screen/actions/carpet_commands.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/session/den_carpet.hpp"
#include "app/screen/session/total_flash.hpp"
#include "layout/drafts/queries.hpp"
#include "panel_fixtures.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/edit/shapes/room_naming.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::app::jobpanel {
namespace {

using ui::AccessRole;

// Twelve inches of sixteen sixteenths each, so `40 * feet + 6` is 40 feet and six sixteenths of an
// inch.
constexpr units::Length feet = 192;  // sixteenths

// The den's layout with a known roll width and length set over it. On the 12' roll, 40 feet of
// length is 480 square feet, or 53.33 square yards.
layout::CarpetLayout carpet_of(units::Length length) {
  layout::CarpetLayout carpet = screen::den_carpet_layout();
  carpet.rules.roll = 12 * feet;
  carpet.length = length;
  return carpet;
}

// Turn on carried out as the program's host does.
class SwitchHost : public test::PanelHost {
 public:
  void apply_carpet_switch(screen::JobScreen& js, bool on) override {
    screen::apply_carpet_switch(js, screen::JobCarpetSwitch{on});
  }
};

// Tests put a layout in with apply(), draw with frame() and read the labels that frame logged. A
// test that skips apply() sees the screen before any layout.
class CarpetToOrderDrawn : public ::testing::Test {
 protected:
  CarpetToOrderDrawn() {
    // Drops the work it is handed and reports that no thread started, so the layouts on screen are
    // the ones apply() puts there.
    js.layout_hooks.start_thread = [](std::string, std::function<void()>) { return false; };
  }
  // The run applied as if the worker had laid out the job as it is now.
  void apply(std::vector<layout::CarpetLayout> rolls) {
    screen::LayoutRun run;
    // Inputs and change count are taken from the editor as it stands: edit before apply() for a
    // layout in step with the plan, after it for a stale one.
    run.inputs = screen::layout_inputs_now(*js.editor);
    // The first roll also stands for the whole layout, so `rolls` must not be empty.
    run.result.whole = rolls.front();
    for (layout::CarpetLayout& roll : rolls) run.result.rolls.push_back({std::nullopt, roll});
    js.last_layout_run = run;
    js.applied_layout = screen::AppliedLayout{js.editor->change_count, run.result.whole};
  }
  void draw(ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({1000, 100});
    ImGui::BeginChild("summary", {340, 800}, false);
    carpet_to_order(js, ctx, ui.look, js.theme.colors(ui::ThemeKind::light), compact, &host);
    ImGui::EndChild();
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  // Finds its target in the last frame's log, so draw a frame first. The ASSERT leaves this helper
  // alone; the test that called it goes on.
  void click(AccessRole role, std::string_view label) {
    const ui::AccessNode* n = node(role, label);
    ASSERT_NE(n, nullptr) << label;
    // Copied out because the click draws again, which fills the log the node belongs to anew.
    const ui::Rect r = n->rect;
    ui.click(r, [&](ui::FrameContext& ctx) { draw(ctx); });
  }
  const ui::AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  bool shows(std::string_view text) const {
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.label == text) return true;
    }
    return false;
  }
  // For labels whose tail doesn't matter to the test, such as a total that may carry its unit
  // after the figure.
  bool shows_starting(std::string_view text) const {
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.label.starts_with(text)) return true;
    }
    return false;
  }

  ui::test::UiHarness ui;
  screen::JobScreen js = test::baker_screen();
  SwitchHost host;
  bool compact = false;
};

TEST_F(CarpetToOrderDrawn, OneCarpetReadsItsSquareYardsAndCopiesThem) {
  apply({carpet_of(40 * feet)});
  frame();
  EXPECT_TRUE(shows("Carpet to order"));
  EXPECT_TRUE(shows_starting("53.33"));
  EXPECT_FALSE(shows("Updating"));
  const ui::AccessNode* total = nullptr;
  for (const ui::AccessNode& n : ui.ctx.log) {
    if (n.label.starts_with("53.33")) total = &n;
  }
  ASSERT_NE(total, nullptr);
  const ui::Rect r = total->rect;
  // The figure itself is the copy button: a click on its own rect fills the clipboard and the
  // message, unit included.
  ui.click(r, [&](ui::FrameContext& ctx) { draw(ctx); });
  EXPECT_EQ(ui.clipboard, "53.33 SY");
  EXPECT_EQ(js.message_text, "Copied 53.33 SY");
}

TEST_F(CarpetToOrderDrawn, TwoRollsAddTheirRoundedHundredths) {
  // Each roll is 480.375 square feet, 53.375 square yards, and rounds to 53.38. Twice that is
  // 106.76; adding first and rounding after would give 106.75.
  apply({carpet_of(40 * feet + 6), carpet_of(40 * feet + 6)});
  frame();
  EXPECT_TRUE(shows_starting("106.76"));
  EXPECT_TRUE(shows("2 rolls, one for each carpet."));
}

TEST_F(CarpetToOrderDrawn, BeforeAnyLayoutOnlyTheHeadingAndUpdatingShow) {
  frame();
  EXPECT_TRUE(shows("Carpet to order"));
  EXPECT_TRUE(shows("Updating"));
  // With no layout there is no figure to show, and a zero would read as an order for no carpet.
  EXPECT_FALSE(shows_starting("0.00"));
}

TEST_F(CarpetToOrderDrawn, AStaleLayoutIsMutedWithUpdatingButANotesChangeIsNot) {
  apply({carpet_of(40 * feet)});
  // Goes through undo like any other job edit, yet the layout stays current, as the notes have no
  // part in it. The room's rename below does make it stale.
  plan::edit_job_with_undo(*js.editor, std::nullopt,
                           [](job::Job& j) { j.notes = std::vector<std::string>{"Dog"}; });
  frame();
  EXPECT_FALSE(shows("Updating"));
  ASSERT_TRUE(plan::edit::rename_room(*js.editor, "D1", "Den 2"));
  frame();
  EXPECT_TRUE(shows("Updating"));
  EXPECT_TRUE(shows_starting("53.33"));
}

// The carpet couldn't be laid out for the plan as it is: the summary says
// so in place of the old figures, which it no longer offers, and Try
// again lays it out anew.
TEST_F(CarpetToOrderDrawn, ALayoutThatFailedIsSaidWithTryAgainInPlaceOfItsFigures) {
  apply({carpet_of(40 * feet)});
  ASSERT_TRUE(plan::edit::rename_room(*js.editor, "D1", "Den 2"));
  const std::string words =
      "The carpet couldn't be laid out: the layout stopped on an error (no roll fits).";
  // Stamped with the change count after the rename, so the failure belongs to the plan now on
  // screen and not to the one the old layout was made for.
  js.failed_layout = screen::LayoutFailure{js.editor->change_count,
                                           plan::editor_settings_in_force(*js.editor), words};
  frame();
  EXPECT_TRUE(shows("Carpet to order"));
  EXPECT_TRUE(shows(words));
  EXPECT_FALSE(shows("Updating"));
  EXPECT_FALSE(shows_starting("53.33")) << "the old figure isn't offered";
  int starts = 0;
  // Replaces the fixture's hook to count the requests; it still starts nothing, so no result comes
  // back to change the screen.
  js.layout_hooks.start_thread = [&starts](std::string, std::function<void()>) {
    ++starts;
    return false;
  };
  click(AccessRole::button, "Try again");
  EXPECT_FALSE(js.failed_layout);
  EXPECT_GE(starts, 1) << "a run asked for";
  frame();
  EXPECT_FALSE(shows(words));
}

TEST_F(CarpetToOrderDrawn, CarpetOffShowsTheFloorAndTheCompactFormTurnsItOn) {
  plan::edit::set_job_carpet(*js.editor, false);
  // Clears whatever the switch off recorded, so the single step counted at the end is the one
  // "Turn on" makes.
  js.editor->undo_steps.clear();
  apply({carpet_of(0)});
  frame();
  EXPECT_TRUE(shows("Floor"));
  EXPECT_TRUE(shows("No carpet on this job: rooms, SF and perimeter only."));
  EXPECT_TRUE(shows("SF"));

  compact = true;
  frame();
  EXPECT_TRUE(shows("Carpet: off for this job"));
  // The button reaches the job through SwitchHost, so this covers the whole way from the click to
  // the plan and its undo step.
  click(AccessRole::button, "Turn on");
  EXPECT_TRUE(js.editor->plan.carpet_on);
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "carpet on");
}

TEST_F(CarpetToOrderDrawn, TheCompactSeamsViewShowsTheCutsOffTheRoll) {
  apply({carpet_of(40 * feet)});
  compact = true;
  frame();
  EXPECT_FALSE(compact_carpet_to_order_shows(js));  // the Plan view, carpet on
  EXPECT_FALSE(shows("Cuts off the roll"));
  js.seams_view = true;
  EXPECT_TRUE(compact_carpet_to_order_shows(js));
  std::vector<bool> tables;
  ui.frame([&](ui::FrameContext& ctx) {
    // Called directly because draw() passes no table callback. Each call adds its `stale` flag, so
    // one `false` at the end means the table was drawn once, over a current layout.
    carpet_to_order(js, ctx, ui.look, js.theme.colors(ui::ThemeKind::light), true, &host,
                    [&](bool stale) { tables.push_back(stale); });
  });
  EXPECT_TRUE(shows("Cuts off the roll"));
  EXPECT_EQ(tables, std::vector<bool>{false});
}

TEST_F(CarpetToOrderDrawn, TheCutsViewShowsOnlyTheTotal) {
  apply({carpet_of(40 * feet)});
  js.seams_view = true;
  js.cuts_view = true;
  frame();
  EXPECT_TRUE(shows_starting("53.33"));
  EXPECT_FALSE(shows("40'0"));
  // With no room picked the Seams view leaves the order line out; picking D1 below brings its 40'0
  // back.
  js.cuts_view = false;  // a quiet Seams view
  frame();
  EXPECT_FALSE(shows("40'0"));
  const std::string d1[] = {"D1"};
  plan::walls::set_picked_rooms(js.picked_rooms, d1);
  frame();
  EXPECT_TRUE(shows("40'0"));
}

TEST(CarpetOrderLine, ShortAndLongWords) {
  layout::CarpetLayout carpet = carpet_of(40 * feet);
  const ui::panel::OrderLine brief = carpet_order_line(carpet, true, 1, {});
  // The amount stands apart from the rest, which begins with a space so that the two join as "40'0
  // off a 12'0 roll".
  EXPECT_EQ(brief.amount, "40'0");
  EXPECT_EQ(brief.rest, " off a 12'0 roll");
  const ui::panel::OrderLine full = carpet_order_line(carpet, false, 1, {});
  // The seam count is read from the den's layout, so the test holds if that layout changes,
  // singular or plural.
  EXPECT_EQ(full.rest, " off a 12'0 roll, 1 cut, " + std::to_string(layout::seam_count(carpet)) +
                           (layout::seam_count(carpet) == 1 ? " seam" : " seams"));
  EXPECT_FALSE(full.share.has_value());
  EXPECT_EQ(brief.share, "waste 100.0%");  // "Waste " reworded; no piece laid
}

// The caller passes the time in seconds, and the flash keeps the last text and when it changed.
// The change at 11.0 is half faded at 11.2, since 0.2 of 0.4 has gone, and out at 11.4.
TEST(TotalFlash, TheFirstTotalIsNotLitAChangeFadesOverFourTenths) {
  screen::TotalFlash flash;
  EXPECT_EQ(screen::total_flash_strength(flash, "53.33 SY", 10.0), 0.0f);
  EXPECT_EQ(screen::total_flash_strength(flash, "53.33 SY", 10.5), 0.0f);
  EXPECT_EQ(screen::total_flash_strength(flash, "55.00 SY", 11.0), 1.0f);
  EXPECT_NEAR(screen::total_flash_strength(flash, "55.00 SY", 11.2), 0.5f, 1e-4);
  EXPECT_EQ(screen::total_flash_strength(flash, "55.00 SY", 11.4), 0.0f);
  EXPECT_EQ(screen::total_flash_strength(flash, "55.00 SY", 12.0), 0.0f);
}

TEST(TotalHighlight, AccentSoftScaledInEachChannel) {
  const ui::Color soft{200, 100, 50, 255};
  EXPECT_EQ(total_highlight_color(soft, 1), soft);
  // Alpha is scaled along with the colours, and halves round up: 255 * 0.5 = 127.5 becomes 128.
  EXPECT_EQ(total_highlight_color(soft, 0.5f), (ui::Color{100, 50, 25, 128}));
  EXPECT_EQ(total_highlight_color(soft, 0), (ui::Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace plyfold::app::jobpanel
