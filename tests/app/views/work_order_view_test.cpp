// The Work order view headless, with a counting stand-in for the
// document's maker that may be held at a gate: the header's buttons and
// keys, the reason without pages, the notice's place, the page request,
// the side column's width, and the pages made again on the work-order
// thread only when an input changed.
#include "app/views/work_order_view.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/os/temp_folder.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/session/den_carpet.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::views {
namespace {

using ui::AccessRole;

// What the stand-in maker saw, and a gate it waits at while closed.
struct Maker {
  std::mutex lock;
  // Wakes both sides: the test waiting for a build to begin and the worker waiting for a permit,
  // which is why each signal goes to all waiters.
  std::condition_variable changed;
  int builds = 0;
  int permits = 1'000'000;  // open unless a test closes it
  std::size_t pages = 5;
  std::optional<std::string> notice;
  std::vector<std::thread::id> threads;

  // Counts the build and its thread before waiting, so a test can see a run that is being held.
  // The wait lets go of the lock, which allow() and count() need meanwhile. Each build uses up one
  // permit.
  WorkOrderDocument make() {
    std::unique_lock hold(lock);
    ++builds;
    threads.push_back(std::this_thread::get_id());
    changed.notify_all();
    changed.wait(hold, [&] { return permits > 0; });
    --permits;
    report::pdf::JobPdf pdf;
    pdf.pages.resize(pages);
    for (std::size_t i = 0; i < pages; ++i) pdf.pages[i].title = "Sheet " + std::to_string(i + 1);
    return {std::move(pdf), notice};
  }
  void allow(int n) {
    const std::scoped_lock hold(lock);
    permits += n;
    changed.notify_all();
  }
  void close() {
    const std::scoped_lock hold(lock);
    permits = 0;
  }
  // A deadline that only catches hangs.
  bool wait_for_builds(int n) {
    std::unique_lock hold(lock);
    return changed.wait_for(hold, std::chrono::seconds(10), [&] { return builds >= n; });
  }
  int count() {
    const std::scoped_lock hold(lock);
    return builds;
  }
};

// Counts the rename commits and does nothing else, so a test can see that leaving the view asked
// for one.
struct BackHost : commands::CommandHost {
  int renames = 0;
  void commit_room_rename(screen::JobScreen&) override { ++renames; }
};

class WorkOrderView : public ::testing::Test {
 protected:
  void SetUp() override {
    js.editor = plan::editor_fixtures::open_editor();
    seams.build = [m = maker](const WorkOrderInputs&) { return m->make(); };
    seams.start_thread = [this](std::string name, std::function<void()> body) {
      EXPECT_EQ(name, "work-order");
      threads.emplace_back(std::move(body));
      return true;
    };
  }
  // Permits come before the joins: a test may end with a build still held, and joining that thread
  // would wait for ever.
  void TearDown() override {
    maker->allow(1'000);
    for (std::thread& t : threads) t.join();
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      const screen::PanelArgs args{ui.look, ui.theme(), ui::ThemeKind::light, area};
      work_order_view(js, ctx, args, host, seams);
    });
  }
  // Frames until the pages kept are `builds` runs old, as the window would
  // draw them (the worker wakes it).
  void frames_until_made(int builds) {
    const double delta = ui.delta;
    // Waiting must not count as time passing for the view: 2,000 frames at this step add 0.002
    // seconds, far from the second after which a changed sheet file is noticed.
    ui.delta = 1e-6f;  // the clock as good as still
    for (int i = 0; i < 2'000; ++i) {
      frame();
      // The count rises when a build starts, so it can't show by itself that the pages are in; the
      // cache must be there and the run over as well. If the loop runs out, nothing fails here and
      // the caller's expectations have to catch it.
      if (js.work_order_pages && js.work_order_pages->cache && !js.work_order_pages->running &&
          maker->count() >= builds) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ui.delta = delta;
  }
  const ui::AccessNode* node(AccessRole role, std::string_view label) {
    return ui.ctx.find_node(role, label);
  }
  // Hovers the button long enough for its help; whether the help says so.
  bool hover_says(std::string_view button, std::string_view help) {
    // The button's place is known once a frame has drawn it; the pointer then rests on its middle
    // while up to 45 frames let the help appear.
    frame();
    const ui::AccessNode* b = node(AccessRole::button, button);
    if (b == nullptr) return false;
    ui.move_to((b->rect.left + b->rect.right) / 2, (b->rect.top + b->rect.bottom) / 2);
    for (int i = 0; i < 45; ++i) {
      frame();
      if (node(AccessRole::tooltip, help) != nullptr) return true;
    }
    return false;
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  BackHost host;
  PrintSeams seams;
  ui::Rect area{0, 0, 1400, 900};
  std::shared_ptr<Maker> maker = std::make_shared<Maker>();
  std::vector<std::thread> threads;
};

TEST_F(WorkOrderView, ZoomButtonsAreGreyedAtTheirEndsAndSayWhy) {
  js.editor.reset();  // no pages needed for the header
  js.zoom_step = 5;
  EXPECT_TRUE(hover_says("+", "The pages are as big as they go."));
  ASSERT_NE(node(AccessRole::button, "+"), nullptr);
  EXPECT_TRUE(node(AccessRole::button, "+")->state.disabled);
  js.zoom_step = -3;
  // The label is the minus sign U+2212; a hyphen wouldn't find the button.
  EXPECT_TRUE(hover_says("\u2212", "The pages are as small as they go."));
  js.zoom_step = 0;
  EXPECT_TRUE(hover_says("Fit width", "Each page is as wide as the view already."));
  js.zoom_step = 1;
  EXPECT_TRUE(hover_says("Fit width", "Make each page as wide as the view\u00A0(Ctrl+0)"));
}

TEST_F(WorkOrderView, OneClickOnPlusFromFourGivesFiveAndGreysIt) {
  js.editor.reset();
  js.zoom_step = 4;
  frame();
  const ui::AccessNode* plus = node(AccessRole::button, "+");
  ASSERT_NE(plus, nullptr);
  // Copied, as the click draws more frames and the node found belongs to the last one.
  const ui::Rect r = plus->rect;
  ui.click(r, [&](ui::FrameContext& ctx) {
    const screen::PanelArgs args{ui.look, ui.theme(), ui::ThemeKind::light, area};
    work_order_view(js, ctx, args, host, seams);
  });
  EXPECT_EQ(js.zoom_step, 5);
  frame();
  EXPECT_TRUE(node(AccessRole::button, "+")->state.disabled);
}

TEST_F(WorkOrderView, AJobThatDidNotOpenSaysWhyUnderTheHeader) {
  js.editor.reset();
  frame();
  EXPECT_NE(node(AccessRole::heading, "The work order as it prints"), nullptr);
  EXPECT_NE(
      node(AccessRole::label, "Nothing to print yet: the job doesn't solve, so there's no plan."),
      nullptr);
  // No editor means no run at all: the maker isn't called and no thread is started.
  EXPECT_EQ(maker->count(), 0);
  EXPECT_TRUE(threads.empty());
}

TEST_F(WorkOrderView, TheNoticeSitsBetweenTheHeaderAndThePages) {
  maker->notice = "The measure sheet is left out of the pages.";
  frames_until_made(1);
  frame();
  const ui::AccessNode* line = node(
      AccessRole::label, "Look it over before it goes to the installer: each page as it prints.");
  const ui::AccessNode* notice =
      node(AccessRole::label, "The measure sheet is left out of the pages.");
  const ui::AccessNode* caption = node(AccessRole::label, "Page 1: Sheet 1");
  ASSERT_TRUE(line && notice && caption);
  EXPECT_GE(notice->rect.top, line->rect.bottom);
  EXPECT_GE(caption->rect.top, notice->rect.bottom);
}

TEST_F(WorkOrderView, APageRequestBringsItsTopUpOnceAndScrollingAwayStays) {
  frames_until_made(1);
  frame();
  const float first_top = node(AccessRole::image, "Page 1: Sheet 1")->rect.top;
  // Pages are counted from 0 here and from 1 in the labels, so 2 asks for Page 3.
  js.scroll_to_page = 2;
  frame();
  frame();
  EXPECT_FALSE(js.scroll_to_page);
  const float third = node(AccessRole::image, "Page 3: Sheet 3")->rect.top;
  EXPECT_LT(third, first_top + 40);  // at the top of the pages area
  // The wheel over the pages scrolls away; the request is not served again.
  ui.move_to(600, 600);
  ui.wheel = 3;
  frame();
  for (int i = 0; i < 5; ++i) frame();
  // The page has moved down by more than 20 and stayed so for five more frames; a request still
  // pending would have pulled it back up.
  EXPECT_GT(node(AccessRole::image, "Page 3: Sheet 3")->rect.top, third + 20);
  // Another choice under What prints makes another set of pages: it shows
  // from page 1's top, not where the old set was scrolled to.
  js.room_plan_only = !js.room_plan_only;
  frame();
  frame();
  EXPECT_GE(node(AccessRole::image, "Page 1: Sheet 1")->rect.top, first_top - 40);
}

TEST_F(WorkOrderView, ZoomKeysAreHeldToTheirRangeAndApplyInOutFit) {
  js.editor.reset();
  const ui::Mods ctrl{.ctrl = true};
  const auto body = [&](ui::FrameContext& ctx) {
    const screen::PanelArgs args{ui.look, ui.theme(), ui::ThemeKind::light, area};
    work_order_view(js, ctx, args, host, seams);
  };
  // Five presses take the step from 0 to 5 and the sixth is held there; below, three reach -3 and
  // the fourth is held.
  for (int i = 0; i < 6; ++i) ui.key(ui::Key::equals, ctrl, body);
  EXPECT_EQ(js.zoom_step, 5);
  js.zoom_step = 0;
  for (int i = 0; i < 4; ++i) ui.key(ui::Key::minus, ctrl, body);
  EXPECT_EQ(js.zoom_step, -3);
  ui.key(ui::Key::num0, ctrl, body);
  EXPECT_EQ(js.zoom_step, 0);
  js.zoom_step = 2;
  // Both keys arrive in one frame: 2 goes to 3 and then back to 0. Fit first and in second would
  // end at 1.
  ui.presses.push_back(
      ui::KeyEvent{ui::Key::equals, ui::scancode_of(ui::Key::equals), ctrl, false, {}});
  ui.presses.push_back(
      ui::KeyEvent{ui::Key::num0, ui::scancode_of(ui::Key::num0), ctrl, false, {}});
  frame();
  EXPECT_EQ(js.zoom_step, 0);
}

TEST(WorkOrderSideWidth, HeldTo300To360AndNeverPastTheView) {
  // A share of 28 percent fits the second row: 1200 gives 336. For 1000 that would be 280, raised
  // to 300, and for 2000 it would be 560, cut to 360. Under 300 the view's own width wins over the
  // minimum, so 200 gives 200.
  struct Case {
    float width, side;
  } cases[] = {{1000, 300}, {1200, 336}, {2000, 360}, {310, 300}, {200, 200}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_FLOAT_EQ(work_order_side_width(c.width), c.side);
  }
}

TEST_F(WorkOrderView, ANarrowViewGivesThePagesNoRoom) {
  // The side column takes 300 of the 310, and the 10 left are too few for the pages' heading to be
  // drawn.
  area = {0, 0, 310, 900};
  frames_until_made(1);
  frame();
  EXPECT_EQ(node(AccessRole::heading, "The work order as it prints"), nullptr);
}

TEST_F(WorkOrderView, FramesWithNothingChangedBuildOnce) {
  frames_until_made(1);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(maker->count(), 1);
  EXPECT_EQ(threads.size(), 1u);
  js.numbers_mode = 1;  // the plan's numbers change what prints
  frames_until_made(2);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(maker->count(), 2);
}

TEST_F(WorkOrderView, OldPagesStayWhileNewOnesAreMadeAndAChangeMeanwhileMakesOneMore) {
  frames_until_made(1);
  maker->close();
  js.numbers_mode = 1;
  // This frame sees the changed numbers and starts the second run, which stops at the closed gate.
  frame();
  for (int i = 0; i < 20; ++i) {
    frame();
    EXPECT_NE(node(AccessRole::label, "Page 1: Sheet 1"), nullptr);  // the old pages
  }
  // The second run has to be in the maker before the next change, so that the count of 2 below
  // shows the change waiting its turn.
  ASSERT_TRUE(maker->wait_for_builds(2));
  js.room_plan_only = true;  // while the second run is held
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(maker->count(), 2);
  // One permit is for the held run and one for the run that follows it.
  maker->allow(2);
  frames_until_made(3);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(maker->count(), 3);  // exactly one more
  const std::thread::id here = std::this_thread::get_id();
  for (const std::thread::id id : maker->threads) EXPECT_NE(id, here);
}

TEST_F(WorkOrderView, BeforeAnyPagesItSaysTheyAreBeingMade) {
  // Closed before the first frame, so there are no older pages to show; TearDown lets the held run
  // end.
  maker->close();
  frame();
  frame();
  EXPECT_NE(node(AccessRole::label, "Making the work order…"), nullptr);
  EXPECT_NE(node(AccessRole::heading, "The work order as it prints"), nullptr);
}

TEST_F(WorkOrderView, TheLayoutIsNeverLaidOutOnTheInterfaceThread) {
  auto layout_threads = std::make_shared<std::vector<std::thread::id>>();
  auto lock = std::make_shared<std::mutex>();
  js.layout_hooks.lay_out = [layout_threads, lock](const screen::LayoutInputs& inputs) {
    {
      const std::scoped_lock hold(*lock);
      layout_threads->push_back(std::this_thread::get_id());
    }
    layout::CarpetLayout carpet = screen::den_carpet_layout();
    carpet.rules.settings = inputs.settings;
    layout::JobCarpetLayout result;
    result.rolls.push_back(layout::RollLayout{std::nullopt, carpet});
    result.whole = carpet;
    return result;
  };
  seams.build = nullptr;  // the real maker
  frames_until_made(0);
  const std::scoped_lock hold(*lock);
  ASSERT_EQ(layout_threads->size(), 1u);
  EXPECT_NE((*layout_threads)[0], std::this_thread::get_id());
}

TEST_F(WorkOrderView, AChangedSheetFileIsSeenAfterASecondOrOnFocus) {
  os::testing::TempFolder tmp;
  const std::filesystem::path sheet = tmp / "sheet.jpg";
  // A different length each time changes the file's size, so the change can be seen even if two
  // write times come out equal.
  const auto write = [&](std::size_t n) { std::ofstream(sheet) << std::string(n, 'x'); };
  write(10);
  js.sheet.path = sheet;
  js.measure_sheet_page = true;
  ui.clock = 100;
  frames_until_made(1);
  write(20);
  // Three frames of 0.2 make 0.6 seconds, inside the second; three more make 1.2 and the new file
  // is noticed.
  ui.delta = 0.2f;
  for (int i = 0; i < 3; ++i) frame();  // within the second
  EXPECT_EQ(maker->count(), 1);
  for (int i = 0; i < 3; ++i) frame();  // past it
  frames_until_made(2);
  EXPECT_EQ(maker->count(), 2);
  write(30);
  // Two frames of 0.01 can't bring the next look by time; going from unfocused to focused has to
  // do it.
  ui.delta = 0.01f;
  ui.window_focused = false;
  frame();
  ui.window_focused = true;
  frame();
  frames_until_made(3);
  EXPECT_EQ(maker->count(), 3);
}

TEST_F(WorkOrderView, BackToThePlanCommitsTheRenameAndLeavesTheStep) {
  js.editor.reset();
  js.work_order_view = true;
  frame();
  const ui::Rect r = node(AccessRole::button, "Back to the plan")->rect;
  ui.click(r, [&](ui::FrameContext& ctx) {
    const screen::PanelArgs args{ui.look, ui.theme(), ui::ThemeKind::light, area};
    work_order_view(js, ctx, args, host, seams);
  });
  EXPECT_FALSE(js.work_order_view);
  // One click commits once, even though the view is drawn over several frames.
  EXPECT_EQ(host.renames, 1);
}

}  // namespace
}  // namespace plyfold::app::views
