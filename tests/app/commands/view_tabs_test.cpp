// The view row over the plan: what fits where, the tabs' widths with the
// real fonts, and how a tab looks and answers.
#include "app/commands/view_tabs.hpp"

#include <gtest/gtest.h>

#include <cfloat>

#include "app/commands/menu_entry.hpp"
#include "app/commands/run_command.hpp"
#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::commands {
namespace {

// Measures the text in one line with the font of the theme's body style, at that font's own size.
// The end pointer is passed because a string_view need not end in a zero byte.
float body_width(const ui::test::UiHarness& ui, std::string_view text) {
  ImFont* font = ui.look.font(ui.theme().style(ui::StyleName::body).font);
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

// The expected width is the bare caption, plus what the mark adds, plus the margin twice. A count
// of 7 at margin 18 gives caption + 27 + 36. In these rows each further digit adds 7 (27, 34, 41),
// a done mark adds 18 and no mark adds nothing.
TEST(ViewTabs, AMarkAddsItsRoomAndTheMarginIsOnBothSides) {
  ui::test::UiHarness ui;
  const float caption = body_width(ui, "Plan");
  // Guards the rows below: with a font that measured nothing, they would compare sums of constants
  // and say little about the caption.
  ASSERT_GT(caption, 10);
  struct Row {
    TabMark mark;
    float margin;
    float added;
  };
  for (const Row row : {Row{{TabMarkKind::count, 7}, 18, 27}, Row{{TabMarkKind::count, 12}, 10, 34},
                        Row{{TabMarkKind::count, 123}, 4, 41}, Row{{TabMarkKind::done, 0}, 18, 18},
                        Row{{TabMarkKind::none, 0}, 10, 0}}) {
    EXPECT_FLOAT_EQ(view_tab_width(ui.look, ui.theme(), JobView::plan, row.mark, row.margin),
                    caption + row.added + 2 * row.margin)
        << row.mark.count;
  }
}

// Tabs of 500, 400 and 300 points at margins 18, 10 and 4.
ViewBarSizes tabs_only() {
  // The notice, the next step and the switch keep their defaults here, so a test sets just the
  // pieces it wants to compete with the tabs.
  ViewBarSizes s;
  s.tabs_at_18 = 500;
  s.tabs_at_10 = 400;
  s.tabs_at_4 = 300;
  return s;
}

TEST(ViewBar, TheTabsMarginDropsFrom18StraightTo10ThenShrinksTowardFour) {
  struct Row {
    float right;  // of a row from 0; the tabs get right - 8 - 12
    float margin;
  };
  // The room for the tabs is right - 20. At 520 that is 500, which fits margin 18 exactly; at 519
  // one point is missing and the margin falls to 10 at once. Below 400 the margin is 4 plus a
  // tenth of the room above 300: at 370 the room is 350, so 4 + 50 / 10 = 9. At 200 the room is
  // under 300 and the margin stays at 4.
  for (const Row row : {Row{520, 18}, Row{519, 10}, Row{420, 10}, Row{419, 4 + 99.0f / 10},
                        Row{370, 4 + 5}, Row{320, 4}, Row{200, 4}}) {
    EXPECT_FLOAT_EQ(place_view_bar(0, row.right, tabs_only()).margin, row.margin) << row.right;
  }
  // The same sum as the 370 row, asked of the margin function directly, which takes the room
  // itself and not the row's right end.
  EXPECT_FLOAT_EQ(view_tab_margin(350, 500, 400, 300), 9);
}

TEST(ViewBar, TheNoticeIsShownOnlyWhenItLeavesTheTabsTheirTenPointMargins) {
  ViewBarSizes s = tabs_only();
  s.notice = 80;
  s.next_step = 60;  // the notice wins
  // 400 <= width - 20 - 80 - 8 needs a width of 508.
  const ViewBarPlace fits = place_view_bar(0, 508, s);
  ASSERT_TRUE(fits.notice);
  // The notice ends 8 from the row's right end, at 508 - 8 = 500, and is 80 wide, so it starts at
  // 420.
  EXPECT_EQ(*fits.notice, (BarSpan{420, 500}));
  EXPECT_FALSE(fits.next_step);
  // One point narrower leaves 507 - 108 = 399 for the tabs, so the notice goes. The next step
  // stays hidden as well: a notice that doesn't fit still keeps its claim on the place.
  const ViewBarPlace squeezed = place_view_bar(0, 507, s);
  EXPECT_FALSE(squeezed.notice) << "not shown at all rather than squeezing the tabs";
  EXPECT_FALSE(squeezed.next_step);
  // 507 - 20 = 487 is under the 500 needed for margin 18 and over the 400 needed for margin 10.
  EXPECT_FLOAT_EQ(squeezed.margin, 10) << "the tabs keep the whole row";
}

TEST(ViewBar, TheNextStepStandsAtTheRightEndAndTheSwitchBesideIt) {
  ViewBarSizes s = tabs_only();
  s.next_step = 70;
  s.numbers_switch = 150;
  s.fit_plan = 60;
  s.numbers_apply = true;
  // r = 1000 - 8 - 70 = 922; the switch fits while 922 - 12 - 230 >= 400.
  const ViewBarPlace roomy = place_view_bar(0, 1000, s);
  // All three must hold a span before they are dereferenced below.
  ASSERT_TRUE(roomy.next_step && roomy.fit_plan && roomy.numbers_switch);
  EXPECT_EQ(*roomy.next_step, (BarSpan{922, 992}));
  // The pieces are placed from the right with gaps of 10. Fit plan ends at 922 - 10 = 912 and
  // starts at 852; the switch ends at 842 and starts at 692. The 230 above is therefore 150 + 60
  // and two gaps.
  EXPECT_EQ(*roomy.fit_plan, (BarSpan{852, 912}));
  EXPECT_EQ(*roomy.numbers_switch, (BarSpan{692, 842}));
  EXPECT_FALSE(roomy.crowded);
  EXPECT_FLOAT_EQ(roomy.margin, 18) << "692 - 12 leaves 680 for the tabs";

  const ViewBarPlace tight = place_view_bar(0, 719, s);  // 641 - 242 = 399
  EXPECT_TRUE(tight.crowded);
  EXPECT_FALSE(tight.numbers_switch);
  EXPECT_FALSE(tight.fit_plan);
  EXPECT_TRUE(tight.next_step);
  // With the switch and Fit plan gone, the button starts at 719 - 78 = 641. The tabs get 641 - 12
  // = 629, enough for margin 18 again.
  EXPECT_FLOAT_EQ(tight.margin, 18) << "the tabs may use the width up to the button";
}

TEST(ViewBar, WithoutThePlanOrOnTheQuoteViewTheRowIsNeverCrowded) {
  ViewBarSizes s = tabs_only();
  s.numbers_switch = 150;
  s.fit_plan = 60;
  s.numbers_apply = false;
  // The switch still has its width of 150, and 430 could not hold it beside the tabs. Being
  // crowded means that a switch which applies found no room, so it stays false here. The tabs get
  // 410, which is margin 10.
  const ViewBarPlace place = place_view_bar(0, 430, s);
  EXPECT_FALSE(place.crowded);
  EXPECT_FALSE(place.numbers_switch);
  EXPECT_FLOAT_EQ(place.margin, 10) << "the tabs get 430 - 8 - 12";
}

// Draws the row through the harness and reads it back from the nodes and vertices it left. The
// harness and the crowded flag live as long as the test, so a later frame starts from what an
// earlier one stored.
class TabFrame : public ::testing::Test {
 protected:
  // Must be called inside a frame, since it needs that frame's context. The row is 1200 wide, and
  // the view passed in is the caller's: a click is returned and doesn't change it.
  ViewBarClicks bar(ui::FrameContext& ctx, JobView view, bool has_carpet,
                    std::array<TabMark, 5> marks = {}) {
    ViewBarInputs in;
    in.rect = {0, 0, 1200, 34};
    in.view = view;
    in.has_carpet = has_carpet;
    in.marks = marks;
    in.plan_shown = true;
    in.fit_hint = fit_plan_hint();
    return view_bar(ctx, ui.look, ui.theme(), ui.colors(), in, crowded);
  }
  ViewBarClicks draw(JobView view, bool has_carpet, std::array<TabMark, 5> marks = {}) {
    return ui.frame([&](ui::FrameContext& ctx) { return bar(ctx, view, has_carpet, marks); });
  }
  // Finds a node of what was drawn, so a frame has to come first. The result is null when no
  // segment has that label.
  const ui::AccessNode* tab(std::string_view label) const {
    return ui.ctx.find_node(ui::AccessRole::segment, label);
  }
  ui::test::UiHarness ui;
  bool crowded = false;
};

TEST_F(TabFrame, ADisabledSeamsTabTakesNoClickAndSaysWhy) {
  draw(JobView::plan, false);
  const ui::AccessNode* seams = tab("Seams");
  ASSERT_TRUE(seams);
  EXPECT_TRUE(seams->state.disabled);
  // The rect is copied before the click draws again, so nothing below relies on the node lasting
  // beyond its frame.
  const ui::Rect r = seams->rect;
  const auto body = [&](ui::FrameContext& ctx) { return bar(ctx, JobView::plan, false); };
  EXPECT_FALSE(ui.click(r, body).view);
  bool help = false;
  // The help text is not expected on the first frame. The loop draws up to 40 frames, moving the
  // pointer no further, and stops as soon as the tooltip node is there.
  for (int i = 0; i < 40 && !help; ++i) {
    draw(JobView::plan, false);
    help = ui.ctx.find_node(ui::AccessRole::tooltip, no_carpet_text) != nullptr;
  }
  EXPECT_TRUE(help);
  EXPECT_TRUE(tab("Cuts")->state.disabled) << "Cuts goes with Seams";
}

TEST_F(TabFrame, AClickOnAnEnabledTabReportsItsView) {
  draw(JobView::plan, true);
  const ui::AccessNode* quote = tab("Quote");
  ASSERT_TRUE(quote);
  const ViewBarClicks clicks =
      ui.click(quote->rect, [&](ui::FrameContext& ctx) { return bar(ctx, JobView::plan, true); });
  ASSERT_TRUE(clicks.view);
  EXPECT_EQ(*clicks.view, JobView::quote);
  // The click is only a report. The row was still drawn with the Plan as its view, so Plan stays
  // selected until a caller passes in the new one.
  EXPECT_TRUE(tab("Plan")->state.selected);
  EXPECT_FALSE(tab("Quote")->state.selected);
}

TEST_F(TabFrame, OneShortRuleBetweenTwoUnselectedTabsAndNoneBesideTheSelectedOne) {
  draw(JobView::seams, true);
  const ImU32 rule = ui::im_color(ui.colors().row_border);
  // Looks for the rule's colour within 3 points of the tab's right edge. The box reaches from -1
  // to 40, more than the row's 34, so a rule that is too long shows up in the bounds instead of
  // being cut off.
  const auto rule_at = [&](std::string_view left_tab) {
    const float x = tab(left_tab)->rect.right;
    return ui::test::vertices_of_color_in(rule, {x - 3, -1, x + 3, 40});
  };
  EXPECT_FALSE(rule_at("Plan")) << "its right neighbour is the selected tab";
  EXPECT_FALSE(rule_at("Seams")) << "the selected tab";
  const std::optional<ui::Rect> between = rule_at("Cuts");
  ASSERT_TRUE(between);
  // The rule keeps 8 clear above and below in a row of 34, so it runs from 8 to 26. The 1.5 is
  // slack for the edges of the drawn line.
  EXPECT_GE(between->top, 8 - 1.5f);
  EXPECT_LE(between->bottom, 34 - 8 + 1.5f);
  EXPECT_TRUE(rule_at("Quote"));
}

TEST_F(TabFrame, TheCountPillIsFilledInTheLightThemeAndOutlinedInTheDark) {
  std::array<TabMark, 5> marks{};
  marks[0] = {TabMarkKind::count, 3};
  const auto pill_area = [&] {
    const ui::Rect r = tab("Plan")->rect;
    return ui::Rect{r.left, r.top, r.right, r.bottom};
  };
  // The Quote view is selected so that the pill is looked at on an unselected Plan tab.
  draw(JobView::quote, true, marks);
  const ui::ThemeColors& light = ui.colors();
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(light.warn_ink), pill_area()));
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(light.on_accent), pill_area()))
      << "the number";

  // Set before the frame is drawn, and the colours are fetched again afterwards, so the checks
  // compare against the theme the frame used.
  ui.dark = true;
  draw(JobView::quote, true, marks);
  const ui::ThemeColors& dark = ui.colors();
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(dark.warn_ink), pill_area()));
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(dark.panel), pill_area()));
  // This tells the two styles apart: warn_ink is found in both themes, but on_accent, the number's
  // colour on the filled pill, must be absent here.
  EXPECT_FALSE(ui::test::vertices_of_color_in(ui::im_color(dark.on_accent), pill_area()));
}

// The numbers switch shows the numbers in force on the Plan; the Seams
// and Cuts views draw no numbers, so there it is not shown (a switch with
// neither side picked), and Fit plan stays.
TEST_F(TabFrame, TheNumbersSwitchShowsOnlyOnThePlanWithItsModePicked) {
  struct Case {
    std::string_view name;
    JobView view;
    std::uint8_t mode;
    bool shown;
  };
  const Case cases[] = {
      {"running on the plan", JobView::plan, 0, true},
      {"wall lengths on the plan", JobView::plan, 1, true},
      {"the seams", JobView::seams, 1, false},
      {"the cuts", JobView::cuts, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.frame([&](ui::FrameContext& ctx) {
      ViewBarInputs in;
      in.rect = {0, 0, 1200, 34};
      in.view = c.view;
      in.plan_shown = true;
      in.numbers_mode = c.mode;
      in.fit_hint = fit_plan_hint();
      view_bar(ctx, ui.look, ui.theme(), ui.colors(), in, crowded);
    });
    EXPECT_NE(tab("Fit plan"), nullptr);
    const ui::AccessNode* running = tab("Running");
    const ui::AccessNode* walls = tab("Wall lengths");
    // Both sides of the switch have to come and go together. The assert also protects the reads
    // below, where a null pointer would be dereferenced.
    ASSERT_EQ(running != nullptr, c.shown);
    ASSERT_EQ(walls != nullptr, c.shown);
    if (!c.shown) continue;
    // Exactly one side is selected: mode 0 picks Running and mode 1 picks Wall lengths.
    EXPECT_EQ(running->state.selected, c.mode == 0);
    EXPECT_EQ(walls->state.selected, c.mode == 1);
  }
}

TEST_F(TabFrame, ACrowdedRowIsStoredAndAsksForOneMoreFrame) {
  // The flag starts false and 420 is too narrow for the switch, so this frame turns it to true and
  // asks for another.
  ui.frame([&](ui::FrameContext& ctx) {
    ViewBarInputs in;
    in.rect = {0, 0, 420, 34};
    in.plan_shown = true;
    in.fit_hint = fit_plan_hint();
    view_bar(ctx, ui.look, ui.theme(), ui.colors(), in, crowded);
  });
  EXPECT_TRUE(crowded);
  EXPECT_TRUE(ui.ctx.repaint.now);
  EXPECT_FALSE(ui.ctx.find_node(ui::AccessRole::segment, "Running"));
  // The same width again with the flag already true. Asking for a frame only on a change is what
  // stops a crowded row from repainting for ever.
  ui.frame([&](ui::FrameContext& ctx) {
    ViewBarInputs in;
    in.rect = {0, 0, 420, 34};
    in.plan_shown = true;
    view_bar(ctx, ui.look, ui.theme(), ui.colors(), in, crowded);
  });
  EXPECT_TRUE(crowded);
  EXPECT_FALSE(ui.ctx.repaint.now) << "no change, no extra frame";
}

}  // namespace
}  // namespace plyfold::app::commands
