// The open job's title-bar menus and ribbon band as the program runs them:
// the frame with the App's parts, driven by pointer gestures.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/canvas/panes/ribbon_drop.hpp"
#include "app/commands/menu_rows.hpp"
#include "app/commands/ribbon_panel.hpp"
#include "app/frame_parts.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::app {
namespace {

// Runs the whole job screen without a real window. Each frame passes js through job_screen_frame,
// and the tests then read js and the access nodes that the frame logged. Lookups see only the last
// frame drawn, so a test draws one before it looks for or clicks anything.
class JobBars : public ::testing::Test {
 protected:
  JobBars() {
    js.theme = ui::test::built_in_theme();
    job::Job job;
    job.case_text = "2026-10-02_lee";
    js.editor = screen::editor_from_job(job, job::Settings{}).editor;
    js.heading_texts = screen::job_heading_text(js.editor->job);
    // Set outright because not_set would let the window's height decide, and most tests here look
    // for the band's buttons.
    js.ribbon_folded = screen::RibbonFold::shown;
    ui.own_window = false;
  }
  void edit() {
    // Goes through the undo record instead of writing to the job directly, so Undo has a step
    // named "notes" to take back and the job counts as changed.
    ASSERT_TRUE(plan::edit_job_with_undo(
        *js.editor, "notes", [](job::Job& j) { j.notes = std::vector<std::string>{"a note"}; }));
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  }
  // This frame's node with the label (and the role, when given), if any.
  const ui::AccessNode* find(std::string_view label,
                             std::optional<ui::AccessRole> role = std::nullopt) const {
    // The first match in log order wins. Some labels occur twice, such as "View" as a menu button
    // and as a ribbon tab, so pass the role for those. The pointer leads into the log of the
    // current frame: don't keep it past the next one.
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.label == label && (!role || n.role == *role)) return &n;
    }
    return nullptr;
  }
  std::optional<ui::Rect> node(std::string_view label,
                               std::optional<ui::AccessRole> role = std::nullopt) const {
    const ui::AccessNode* n = find(label, role);
    if (n == nullptr) return std::nullopt;
    // A copy, so unlike find's pointer it can be held while more frames are drawn.
    return n->rect;
  }
  std::optional<ui::Rect> tab(std::string_view label) const {
    return node(label, ui::AccessRole::segment);
  }
  // The help shown once the pointer has rested on the middle of the
  // rectangle, if any comes within 40 frames.
  std::optional<ui::Rect> help_rested_on(const ui::Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    std::optional<ui::Rect> tip;
    // At 1/60 s a frame, 40 frames give the help about two thirds of a second to appear. The loop
    // ends with the first frame that shows one.
    for (int i = 0; i < 40 && !tip; ++i) {
      frame();
      for (const ui::AccessNode& n : ui.ctx.log) {
        // A tooltip node without width doesn't count as shown.
        if (n.role == ui::AccessRole::tooltip && n.rect.width() > 0) tip = n.rect;
      }
    }
    return tip;
  }
  static bool meets(const ui::Rect& a, const ui::Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge don't meet: help whose top
    // is exactly the bar's bottom is clear of it.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }
  // Longer than a double click's time, with nothing pressed.
  void pause() {
    // One long frame stands for half a second of waiting. The delta is put back afterwards, or
    // each later frame would also last half a second and no two presses could make a double click.
    ui.delta = 0.5f;
    frame();
    ui.delta = 1.0f / 60;
  }
  void click(std::string_view label, std::optional<ui::AccessRole> role = std::nullopt) {
    const std::optional<ui::Rect> r = node(label, role);
    // A failed ASSERT in a helper returns from the helper only; the test is marked failed but runs
    // on. The rectangle comes from the last frame drawn, so the target must already have been on
    // screen then.
    ASSERT_TRUE(r.has_value()) << "no node " << label;
    ui.click(*r, [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  screen::JobFrameParts parts = job_frame_parts();
};

TEST_F(JobBars, TheTitleBarShowsTheSevenMenus) {
  frame();
  for (const char* title : {"File", "Edit", "View", "Draw", "Layout", "Print", "Help"}) {
    EXPECT_TRUE(node(title).has_value()) << title;
  }
  const ui::Rect file = *node("File");
  const ui::Rect edit = *node("Edit");
  EXPECT_FLOAT_EQ(file.right, edit.left) << "no gap between the menus";
  EXPECT_GT(file.left, node("Plyfold Pro")->right) << "after the product mark";
}

TEST_F(JobBars, AMenuRowRunsItsCommandAndANotedRowDoesNot) {
  frame();
  click("Edit");
  ASSERT_TRUE(node("Undo").has_value()) << "the Edit list is open";
  EXPECT_TRUE(find("Undo")->state.disabled) << "nothing to undo yet";
  // The disabled row is still logged with a rectangle, so this is a real click on it, and the
  // missing message shows that no command ran.
  click("Undo");
  EXPECT_FALSE(js.message_text.has_value());

  edit();
  frame();
  // Clicks the caption only if the list is shut, because a click on the caption of an open menu
  // closes it.
  if (!node("Undo")) click("Edit");
  ASSERT_TRUE(node("Undo").has_value());
  EXPECT_FALSE(find("Undo")->state.disabled);
  click("Undo");
  EXPECT_EQ(js.message_text, "Undid: notes");
  frame();
  // The strip now offers Redo, so the list's own Undo row tells it is shut.
  EXPECT_FALSE(node("Undo").has_value()) << "the list closed with the click";
}

TEST_F(JobBars, OneClickMovesFromOneOpenMenuToAnother) {
  frame();
  click("File");
  EXPECT_TRUE(node("Save").has_value());
  // With a list open, pointing at another menu opens that one instead.
  const ui::Rect view = *node("View", ui::AccessRole::button);
  ui.move_to((view.left + view.right) / 2, (view.top + view.bottom) / 2);
  frame();
  frame();
  EXPECT_FALSE(node("Save").has_value()) << "File's list closed";
  EXPECT_TRUE(node("Fit plan", ui::AccessRole::button).has_value()) << "View's list is open";
  // This list was opened by pointing, not by a click, yet the first click on its caption closes
  // it. The role is needed because the ribbon has a View tab as well.
  click("View", ui::AccessRole::button);
  frame();
  EXPECT_FALSE(node("Fit plan", ui::AccessRole::button).has_value())
      << "a click on the open menu closes it";
  click("View", ui::AccessRole::button);
  EXPECT_TRUE(node("Fit plan", ui::AccessRole::button).has_value()) << "and another opens it again";
}

// Escape with a list open closes the list and does nothing else: the tool
// stays, the view stays; the next Escape is the screen's again.
TEST_F(JobBars, EscapeClosesTheOpenMenuAndOnlyIt) {
  const auto escape = [&] {
    ui.key(ui::Key::escape,
           [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  };
  const auto box = static_cast<std::uint8_t>(commands::PlanTool::box);
  // Starts from a tool other than select, so an Escape that reached the screen would show as a
  // change of tool.
  js.plan_tool = box;
  frame();
  click("Draw");
  ASSERT_TRUE(node("Furniture", ui::AccessRole::button).has_value()) << "the Draw list is open";
  escape();
  EXPECT_FALSE(node("Furniture", ui::AccessRole::button).has_value()) << "the list closed";
  EXPECT_EQ(js.plan_tool, box);
  escape();
  EXPECT_EQ(js.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::select));

  // The same rule with another thing to lose: without a list open to take the key, Escape could
  // leave this view.
  js.quote_view = true;
  frame();
  click("Print");
  ASSERT_TRUE(node("Room plan only", ui::AccessRole::button).has_value())
      << "the Print list is open";
  escape();
  EXPECT_FALSE(node("Room plan only", ui::AccessRole::button).has_value());
  EXPECT_TRUE(js.quote_view) << "still on the Quote";
}

// A caption's help beside the pointer lay over the bar and hid the
// captions after it; it goes under the bar, and none shows over an open
// list.
TEST_F(JobBars, AMenusHelpShowsUnderTheBarClearOfEveryCaption) {
  const char* titles[] = {"File", "Edit", "View", "Draw", "Layout", "Print", "Help"};
  frame();
  const std::optional<ui::Rect> bar = node("title", ui::AccessRole::group);
  ASSERT_TRUE(bar.has_value());
  for (const char* title : titles) {
    SCOPED_TRACE(title);
    const std::optional<ui::Rect> tip = help_rested_on(*node(title, ui::AccessRole::button));
    ASSERT_TRUE(tip.has_value()) << "no help over the caption";
    EXPECT_GE(tip->top, bar->bottom) << "the help lies over the bar";
    EXPECT_LE(tip->right, ui.screen.right) << "the help runs out of the window";
    for (const char* other : titles) {
      // The caption being pointed at is in the list too, so the help may not cover its own caption
      // either.
      EXPECT_FALSE(meets(*tip, *node(other, ui::AccessRole::button)))
          << "the help covers " << other;
    }
  }
  click("Edit", ui::AccessRole::button);
  ASSERT_TRUE(node("Undo").has_value()) << "the Edit list is open";
  // The pointer still rests on Edit after the click, and 40 frames is as long as help_rested_on
  // waits for help, so the text has had its time to show.
  for (int i = 0; i < 40; ++i) {
    frame();
    EXPECT_EQ(find("Undo, redo, and what to do with the rooms picked", ui::AccessRole::tooltip),
              nullptr)
        << "the help lies over the open list";
  }
}

// A tab's or a band button's help under its own row lay over the band's
// buttons; every ribbon help goes under the ribbon, clear of its buttons.
TEST_F(JobBars, ARibbonsHelpShowsUnderTheRibbonClearOfItsButtons) {
  frame();
  const ui::Rect ribbon = js.ribbon_rect;
  // Gathered before any pointing, as copies, so the later frames can't change what the help is
  // measured against.
  std::vector<ui::Rect> buttons;
  for (const ui::AccessNode& n : ui.ctx.log) {
    // Keeps only nodes that lie wholly within the ribbon's height, which leaves out the menu
    // captions in the bar above.
    const bool in_band = n.rect.top >= ribbon.top && n.rect.bottom <= ribbon.bottom;
    if (in_band && (n.role == ui::AccessRole::button || n.role == ui::AccessRole::segment)) {
      buttons.push_back(n.rect);
    }
  }
  // Guards the checks below: with an empty list they would pass without having compared anything.
  ASSERT_GT(buttons.size(), 10u);
  // The tabs are segments; the menu bar's titles of the same names are not
  // the ribbon's.
  const std::pair<const char*, ui::AccessRole> hovered[] = {
      {"Draw", ui::AccessRole::segment},
      {"Layout", ui::AccessRole::segment},
      {"Stairs tool", ui::AccessRole::segment},
      {"Jobs", ui::AccessRole::button},
      {"Hide the ribbon", ui::AccessRole::button}};
  for (const auto& [label, role] : hovered) {
    SCOPED_TRACE(label);
    ASSERT_TRUE(node(label, role).has_value());
    const std::optional<ui::Rect> tip = help_rested_on(*node(label, role));
    ASSERT_TRUE(tip.has_value()) << "no help";
    EXPECT_GE(tip->top, ribbon.bottom) << "the help lies over the ribbon";
    for (const ui::Rect& b : buttons) {
      EXPECT_FALSE(meets(*tip, b)) << "the help covers a button at " << b.left << ", " << b.top;
    }
  }
}

TEST_F(JobBars, TheMenuBarIsAsWideAsItsCaptionsAndTheirMargins) {
  ui.frame([&](ui::FrameContext&) {
    const commands::MenuLook look{ui.look, ui.theme(), ui.colors()};
    std::vector<commands::Menu> menus(2);
    menus[0].title = "File";
    menus[1].title = "Edit";
    ImFont* body = ui.look.font(ui.theme().style(ui::StyleName::body).font);
    const float w = body->CalcTextSizeA(body->FontSize, FLT_MAX, 0, "File").x +
                    body->CalcTextSizeA(body->FontSize, FLT_MAX, 0, "Edit").x;
    // Two captions, so the 32 comes to 16 of margin for each.
    EXPECT_FLOAT_EQ(menu_bar_width(look, menus), w + 32);
  });
}

TEST_F(JobBars, TheRibbonFoldsBelow900HighWhenNeverChosen) {
  // The limit itself counts as high enough: 899 folds, 900 doesn't. A choice once made outranks
  // the height both ways, hence folded at 2000 and shown at 100.
  EXPECT_TRUE(commands::ribbon_is_folded(screen::RibbonFold::not_set, 899));
  EXPECT_FALSE(commands::ribbon_is_folded(screen::RibbonFold::not_set, 900));
  EXPECT_TRUE(commands::ribbon_is_folded(screen::RibbonFold::folded, 2000));
  EXPECT_FALSE(commands::ribbon_is_folded(screen::RibbonFold::shown, 100));
}

TEST_F(JobBars, ARibbonButtonRunsItsCommand) {
  frame();
  ASSERT_TRUE(node("By wall tool").has_value()) << "the Draw tab's buttons show";
  click("By wall tool");
  EXPECT_EQ(js.plan_tool, 4);
  frame();
  EXPECT_TRUE(find("By wall tool")->state.selected) << "its button is lit";
}

// ribbon_drop holds the number of the tab whose buttons are dropped, or 255 for none. The tabs met
// here are Draw 0, Layout 1, Print 3 and View 4. Folded, a click on a tab both picks it and drops
// its buttons.
TEST_F(JobBars, FoldedTabsDropTheirButtonsAndADoubleClickUnfolds) {
  js.ribbon_folded = screen::RibbonFold::folded;
  frame();
  EXPECT_FALSE(node("By wall tool").has_value()) << "folded: the tab row only";
  click("Layout", ui::AccessRole::segment);
  EXPECT_EQ(js.ribbon_tab, 1);
  EXPECT_EQ(js.ribbon_drop, 1) << "the tab's buttons drop over the plan";
  EXPECT_TRUE(find("Layout", ui::AccessRole::segment)->state.selected);
  EXPECT_TRUE(node("ribbon drop").has_value()) << "the dropped band shows";
  // Without the wait the next click on the same tab would make a double click and unfold the
  // ribbon instead of closing the drop.
  pause();
  click("Layout", ui::AccessRole::segment);
  EXPECT_EQ(js.ribbon_drop, 255) << "the same tab again closes the drop";
  EXPECT_FALSE(find("Layout", ui::AccessRole::segment)->state.selected);
  EXPECT_FALSE(node("ribbon drop").has_value());
  EXPECT_EQ(js.ribbon_folded, screen::RibbonFold::folded) << "two slow clicks are no double click";
  // No pause is needed here: the two quick clicks land on different tabs, so they don't pair up as
  // a double click.
  click("Print", ui::AccessRole::segment);
  click("Draw", ui::AccessRole::segment);
  EXPECT_EQ(js.ribbon_drop, 0) << "another tab moves the drop";

  // A button of the dropped band runs its command and closes the drop.
  ASSERT_TRUE(node("By wall tool").has_value()) << "the Draw tab's buttons, dropped";
  // Allows the button's top to lie up to one unit above the drop's own top, so rounding doesn't
  // fail the check.
  EXPECT_GT(node("By wall tool")->top, node("ribbon drop")->top - 1);
  click("By wall tool");
  EXPECT_EQ(js.plan_tool, 4);
  EXPECT_EQ(js.ribbon_drop, 255);

  // A press away from the strip and the drop closes it.
  pause();
  // Draw is still the current tab, but nothing is dropped after the command, so a click on it
  // opens the drop again instead of closing one.
  click("Draw", ui::AccessRole::segment);
  ASSERT_EQ(js.ribbon_drop, 0);
  ui.click(700, 600,
           [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  EXPECT_EQ(js.ribbon_drop, 255) << "a press on the plan closes the drop";

  // A double click: press and release twice in quick succession.
  pause();
  const ui::Rect r = *tab("View");
  ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // Press, release, press, release takes four frames of 1/60 s, well within a double click's time.
  // The first press may drop the tab's buttons, but once the band is shown in full the drop has to
  // be gone, which the 255 below checks.
  for (int i = 0; i < 2; ++i) {
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
  EXPECT_EQ(js.ribbon_tab, 4);
  EXPECT_EQ(js.ribbon_folded, screen::RibbonFold::shown);
  EXPECT_EQ(js.ribbon_drop, 255);
}

TEST_F(JobBars, ADroppedTabClosesWhenTheTabMoves) {
  js.ribbon_folded = screen::RibbonFold::folded;
  frame();
  click("Print", ui::AccessRole::segment);
  ASSERT_EQ(js.ribbon_drop, 3);
  // Set directly, not by a click. The open drop, 3, then no longer matches the current tab, 0, and
  // the next frame closes it instead of moving it to the new tab.
  js.ribbon_tab = 0;  // a view change moved the tab
  frame();
  EXPECT_EQ(js.ribbon_drop, 255);
  EXPECT_FALSE(node("ribbon drop").has_value());
}

TEST_F(JobBars, ARibbonGroupStartsANewRowWhenTheRowIsFull) {
  ui.frame([&](ui::FrameContext&) {
    const commands::RibbonLook look = commands::ribbon_look(ui.look, ui.theme(), ui.colors());
    std::vector<commands::RibbonGroup> groups(3);
    for (commands::RibbonGroup& g : groups) {
      g.buttons.push_back(commands::make_ribbon_button("Wide button", {}, {}, ""));
    }
    // The width one group takes with its single button: the button itself plus 16 around it. The
    // three groups are alike, so 3 * one is exactly a full row.
    const float one = 14 + commands::ribbon_button_width(look, groups[0].buttons[0]) + 2;
    using Rows = std::vector<std::pair<std::size_t, std::size_t>>;
    // Each pair is a half-open range of group indexes: {0, 2} holds groups 0 and 1, and {2, 3}
    // holds group 2. An exact fit stays on one row, and half a unit less sends the last group to a
    // second.
    EXPECT_EQ(canvas::ribbon_group_rows(look, groups, 3 * one), (Rows{{0, 3}}));
    EXPECT_EQ(canvas::ribbon_group_rows(look, groups, 3 * one - 0.5f), (Rows{{0, 2}, {2, 3}}));
    EXPECT_EQ(canvas::ribbon_group_rows(look, groups, 1), (Rows{{0, 1}, {1, 2}, {2, 3}}))
        << "a group wider than the row still gets one";
    // No groups still give one row, an empty one, so a caller finds at least one entry.
    EXPECT_EQ(canvas::ribbon_group_rows(look, {}, 100), (Rows{{0, 0}}));
  });
}

TEST(RibbonDrop, APressIsAwayOutsideTheStripTheDropAndAnOpenList) {
  const ui::Rect strip{0, 32, 1000, 62};
  const ui::Rect drop{0, 62, 1000, 152};
  const ui::Rect list{100, 140, 300, 260};
  EXPECT_FALSE(canvas::ribbon_drop_is_away(strip, drop, std::nullopt, 500, 40));
  EXPECT_FALSE(canvas::ribbon_drop_is_away(strip, drop, std::nullopt, 500, 100));
  // The point (200, 200) is below the drop's bottom edge at 152, so it is away. The list hangs
  // down to 260 and spans x from 100 to 300, so with it open the same point is inside, while x =
  // 400 is outside again.
  EXPECT_TRUE(canvas::ribbon_drop_is_away(strip, drop, std::nullopt, 200, 200));
  EXPECT_FALSE(canvas::ribbon_drop_is_away(strip, drop, list, 200, 200)) << "inside the open list";
  EXPECT_TRUE(canvas::ribbon_drop_is_away(strip, drop, list, 400, 200));
}

TEST_F(JobBars, AClickOnTheTitleGoesBackToThePlanWithTheCustomerToEdit) {
  // Three things for the click to undo: another view in front, Properties shut, and a flight
  // picked that Properties could show instead of the customer.
  js.work_order_view = true;
  js.properties_shut = true;
  js.picked_flight = "F1";
  frame();
  // The label is read from the heading the screen itself uses, so the test doesn't depend on how
  // the heading is worded.
  click(js.heading_texts.heading, ui::AccessRole::button);
  EXPECT_FALSE(js.work_order_view);
  EXPECT_FALSE(js.picked_flight);
  EXPECT_TRUE(js.customer_form_open) << "the customer's section opens";
  // The click only opens the customer's form; Properties is looked at a frame later, once the
  // screen has drawn with the form open.
  frame();
  EXPECT_FALSE(js.properties_shut) << "and with it Properties";
  EXPECT_TRUE(node("inspector").has_value());
}

TEST_F(JobBars, TheFoldButtonAndTheJobsButton) {
  frame();
  click("Hide the ribbon");
  EXPECT_EQ(js.ribbon_folded, screen::RibbonFold::folded);
  // The same button under its other label. The click above drew the folded ribbon already, so the
  // new label can be found without another frame.
  click("Show the ribbon");
  EXPECT_EQ(js.ribbon_folded, screen::RibbonFold::shown);
  click("Settings");
  EXPECT_TRUE(js.settings_panel_open);
  click("Jobs");
  // The fixture's job has had no edit() here, so the intent goes straight to leave_now and no
  // question is raised.
  EXPECT_EQ(js.leave_now, screen::LeaveIntent::back_to_jobs()) << "nothing unsaved: it leaves";
}

}  // namespace
}  // namespace plyfold::app

namespace plyfold::app {
namespace {

TEST_F(JobBars, UnderAnOpenQuestionNoButtonOfTheScreenFires) {
  // Gives the job an unsaved change, so that a question about leaving has something to ask about.
  edit();
  js.leave_question = screen::LeaveIntent::back_to_jobs();
  frame();
  frame();
  ASSERT_NE(find("unsaved", ui::AccessRole::group), nullptr);
  for (const std::string_view label : {"By wall tool", "Draw a box"}) {
    SCOPED_TRACE(label);
    // Raised anew on each round, because the click of the round before closed the question.
    js.leave_question = screen::LeaveIntent::back_to_jobs();
    frame();
    frame();
    const std::uint8_t tool = js.plan_tool;
    // The button is still in the log while the question lies over it, so the click lands on its
    // true place.
    click(label);
    EXPECT_EQ(js.plan_tool, tool) << "the button under the question did nothing";
    EXPECT_FALSE(js.leave_question) << "the click outside closed the question";
    // Closing the question must not count as a yes: leave_now stays empty, so the job remains
    // open.
    EXPECT_FALSE(js.leave_now) << "and stayed on the job";
  }
}

}  // namespace
}  // namespace plyfold::app

namespace plyfold::app {
namespace {

// A view.json writer held at a gate the test opens, answering a failure.
struct HeldFailingWriter {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  screen::RibbonFoldWriter writer() {
    // The lambda holds a pointer to this gate, so the gate has to outlive the write. The path and
    // the flag it is given are ignored, and the answer is a failure whatever they are.
    return [this](const std::filesystem::path&, bool) -> std::optional<std::string> {
      std::unique_lock lock(mutex);
      // The predicate is checked before sleeping, so a gate opened early isn't missed. The ten
      // seconds keep a failed test from hanging for good.
      changed.wait_for(lock, std::chrono::seconds(10), [&] { return open; });
      return "Not saved: view.json is read-only.";
    };
  }
  void let_go() {
    // The flag changes under the mutex, so the writer can't check it, find it shut and then sleep
    // through the notification.
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
};

TEST_F(JobBars, TheFoldTakesEffectAtOnceAndAFailedSaveShowsOnALaterFrame) {
  HeldFailingWriter gate;
  js.view_folder = std::filesystem::path("/nowhere/shop");
  js.ribbon_fold_save = screen::RibbonFoldSave(gate.writer());
  frame();
  click("Hide the ribbon");
  EXPECT_EQ(js.ribbon_folded, screen::RibbonFold::folded) << "folded in the frame of the click";
  // Still busy after the click has returned, so the write runs apart from the frame; done within
  // the frame, it would have held the click at the gate.
  EXPECT_TRUE(js.ribbon_fold_save.busy()) << "while the write is still under way";
  EXPECT_FALSE(js.message_text.has_value());
  gate.let_go();
  // Polls for at most about ten seconds. Waiting for the end matters beyond the checks: gate is a
  // local and is destroyed before the fixture's js, which holds the saver that uses it.
  for (int i = 0; i < 1000 && js.ribbon_fold_save.busy(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(js.ribbon_fold_save.busy());
  // The finished write doesn't touch the screen by itself; a frame has to collect its answer
  // before there is a toast.
  frame();
  ASSERT_TRUE(js.toast.has_value());
  EXPECT_EQ(js.toast->text, "Not saved: view.json is read-only.");
  EXPECT_TRUE(js.toast->stays) << "a failure stays until dismissed";
  EXPECT_EQ(js.ribbon_folded, screen::RibbonFold::folded) << "the band stays folded";
}

TEST_F(JobBars, ADroppedButtonsCommandAsksForOneMoreFrame) {
  js.ribbon_folded = screen::RibbonFold::folded;
  frame();
  click("Draw", ui::AccessRole::segment);
  ASSERT_EQ(js.ribbon_drop, 0);
  click("By wall tool");
  EXPECT_EQ(js.plan_tool, 4);
  // ui.ctx is the context of the last frame the click drew, the one in which the command ran.
  EXPECT_TRUE(ui.ctx.repaint.now) << "the frame took the command's mark and draws again";
  EXPECT_FALSE(js.command_ran) << "read and cleared by the frame";
}

TEST_F(JobBars, EscapeWithADialogOpenLeavesTheDrop) {
  js.ribbon_folded = screen::RibbonFold::folded;
  frame();
  click("Draw", ui::AccessRole::segment);
  ASSERT_EQ(js.ribbon_drop, 0);
  // An optional holding 0 is still set, so the dialog counts as open.
  js.north_dialog = std::int16_t{0};
  const auto body = [&](ui::FrameContext& ctx) {
    screen::job_screen_frame(js, ctx, ui.look, parts);
  };
  ui.key(ui::Key::escape, body);
  EXPECT_EQ(js.ribbon_drop, 0) << "the dialog takes Escape";
  // Closed by hand, so the second Escape has only the drop to act on, whatever the first one did
  // to the dialog.
  js.north_dialog.reset();
  ui.key(ui::Key::escape, body);
  EXPECT_EQ(js.ribbon_drop, 255);
}

TEST_F(JobBars, UnderAWindow1400WideContentsStartsShut) {
  ui.screen.right = 1399;
  frame();
  EXPECT_TRUE(js.contents_shut);
  EXPECT_NE(find("Show Contents", ui::AccessRole::button), nullptr);
  EXPECT_EQ(find("Contents", ui::AccessRole::heading), nullptr);
  ui.screen.right = 1400;
  frame();
  // The check runs both ways: nothing here reopens Contents by hand, so a shut state carried over
  // from the narrow frame would fail it.
  EXPECT_FALSE(js.contents_shut) << "nothing remembered: the width decides each frame";
  EXPECT_NE(find("Contents", ui::AccessRole::heading), nullptr);
}

TEST_F(JobBars, QuestionMarkShowsTheHelpListOverTheJobAndEscapeClosesIt) {
  frame();
  EXPECT_FALSE(node("Keyboard shortcuts").has_value());
  // Slash with Shift is the question mark. The flag is set at once, while the list's nodes are
  // looked for after one more frame.
  ui.key(ui::Key::slash, ui::Mods{.shift = true},
         [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  EXPECT_TRUE(js.shortcut_sheet_shown);
  frame();
  EXPECT_TRUE(node("Help", ui::AccessRole::heading).has_value());
  EXPECT_TRUE(node("Keyboard shortcuts", ui::AccessRole::heading).has_value());
  EXPECT_TRUE(node("key-sheet", ui::AccessRole::group).has_value());
  // W picks no tool while the list is up.
  const std::uint8_t tool = js.plan_tool;
  ui.key(ui::Key::w,
         [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  EXPECT_EQ(js.plan_tool, tool);
  ui.key(ui::Key::escape,
         [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  EXPECT_FALSE(js.shortcut_sheet_shown);
  frame();
  EXPECT_FALSE(node("Keyboard shortcuts").has_value());
}

TEST_F(JobBars, TheHelpMenuShowsTheListAndItsGuideButtonAsksForTheGuide) {
  frame();
  click("Help", ui::AccessRole::button);
  click("Help and keyboard shortcuts");
  EXPECT_TRUE(js.shortcut_sheet_shown);
  // The list has to be drawn before its guide button has a rectangle for click to aim at.
  frame();
  frame();
  click("Show the getting-started guide", ui::AccessRole::button);
  EXPECT_FALSE(js.shortcut_sheet_shown);
  // The fixture runs the job screen without the App, so the request stays in js.requests, where
  // the test can read it.
  EXPECT_TRUE(js.requests.guide_request) << "the App turns it into the guide";
}

}  // namespace
}  // namespace plyfold::app
