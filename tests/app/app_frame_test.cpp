/*
 * Runs the App's whole frame step in a test host and checks what it does with requests from the
 * job screen, the getting-started guide, keys, the jobs list, dropped files and the window
 * outline. The frame tests mostly set fields on the App or its job screen, run a frame, then read
 * the App, the frame's outputs, the accessibility nodes or the foreground draw list. A request
 * takes effect when a frame runs, so a check that it acts once needs a further frame. The last
 * tests call the drop cover's helpers directly, with no frame.
 */
#include "app/app_frame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/os/bounded_check.hpp"
#include "app/settings/getting_started.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/widgets/dashed_outline.hpp"
#include "app_harness.hpp"
#include "assets/embedded.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;

// The App's frame, as the window runs it, in one frame of the host.
class AppFrame : public AppTest {
 protected:
  // Hands back the host's context, so a test can read the outputs of the frame just run, as in
  // frame().out.title.
  ui::FrameContext& frame() {
    ui.frame([&](ui::FrameContext& ctx) { app_update(app, ctx); });
    return ui.ctx;
  }
  // Runs before inside the frame but ahead of app_update, so what it sets on the context, such as
  // a maximized viewport or hovering files, is what that same frame works from.
  template <typename Before>
  ui::FrameContext& frame(Before&& before) {
    ui.frame([&](ui::FrameContext& ctx) {
      before(ctx);
      app_update(app, ctx);
    });
    return ui.ctx;
  }
  // The foreground layer's vertices after the last frame.
  static int foreground_vertices() { return ImGui::GetForegroundDrawList()->VtxBuffer.Size; }
};

TEST_F(AppFrame, AStartAfterAFallbackFocusesTheWindowOnceWhenTheReportIsWritten) {
  for (const bool fallback : {true, false}) {
    os::StartReport report;
    report.start_log = temp / "start.log";
    report.graphics.renderer = os::Renderer::opengl;
    report.no_fallback = true;
    if (fallback) report.attempts.push_back(os::Attempt{os::Renderer::dx12, "no device"});
    app.start_report = report;
    std::vector<bool> focus;
    std::vector<bool> repaint;
    const std::uint64_t first = ui.ctx.frame + 1;
    for (int i = 0; i < 3; ++i) {
      // The report counts the window's frames from its first one.
      ui.frame([&](ui::FrameContext& ctx) {
        ctx.frame = ctx.frame - first + 1;
        app_update(app, ctx);
        // Put back, so the host's own count runs on unbroken. With first at 41, frame 41 is seen
        // by the App as 1 and becomes 1 + 41 - 1 = 41 again.
        ctx.frame = ctx.frame + first - 1;
      });
      focus.push_back(ui.ctx.out.focus);
      repaint.push_back(ui.ctx.repaint.now);
    }
    // Focus is asked for in the second frame, and only after a fallback. The third frame shows
    // that it is not asked for again.
    EXPECT_EQ(focus, (std::vector<bool>{false, fallback, false})) << fallback;
    EXPECT_TRUE(repaint[0]) << "no frame complete yet";
    EXPECT_TRUE(app.start_report->done);
  }
}

TEST_F(AppFrame, ARequestOfTheJobScreenActsOnceAndIsCleared) {
  screen::JobScreen& js = open_plain_job_screen();
  js.requests.about_request = true;
  js.requests.guide_request = true;
  frame();
  EXPECT_TRUE(app.about_open == false) << "the guide, asked in the same frame, closes the about";
  EXPECT_EQ(app.getting_started.guide_state, 1) << "the guide shows from this frame";
  EXPECT_EQ(app.getting_started.guide_step, 0);
  EXPECT_FALSE(js.requests.about_request);
  EXPECT_FALSE(js.requests.guide_request);

  // State 2 is what the guide is left in once closed. Starting from it, a guide request acted on
  // twice would show as a change of state.
  app.getting_started.guide_state = 2;
  js.requests.about_request = true;
  frame();
  EXPECT_TRUE(app.about_open);
  // Closed by hand, since a request that was still set would open the window again in the next
  // frame.
  app.about_open = false;
  frame();
  EXPECT_FALSE(app.about_open) << "acted twice";
  EXPECT_EQ(app.getting_started.guide_state, 2);
}

TEST_F(AppFrame, TheGuideAskedForClosesTheHelpList) {
  screen::JobScreen& js = open_plain_job_screen();
  js.shortcut_sheet_shown = true;
  // A frame without the request leaves the list shown, so its closing further down is the guide's
  // doing.
  frame();
  EXPECT_TRUE(js.shortcut_sheet_shown);
  js.requests.guide_request = true;
  frame();
  EXPECT_FALSE(js.shortcut_sheet_shown);
  EXPECT_EQ(app.getting_started.guide_state, 1);
}

TEST_F(AppFrame, TheAppWindowsCoverTheJobScreen) {
  screen::JobScreen& js = open_plain_job_screen();
  frame();
  EXPECT_FALSE(js.requests.covered);
  // The covered flag follows the App's own windows: false with none open, true in the first frame
  // after About opens.
  app.about_open = true;
  frame();
  EXPECT_TRUE(js.requests.covered);
}

// The guide from its first frame: opening, at the step given.
void open_guide(App& app, std::uint8_t step = 0) {
  // Steps count from 0, so 4 is the step shown as 5, and 8 is the last.
  app.getting_started.guide_step = step;
  app.getting_started.guide_state = static_cast<std::uint8_t>(settings::GuideState::opening);
}

TEST_F(AppFrame, OnlyTheGuidesLastStepAsksForTheSampleJobOncePerOpening) {
  const fs::path sample = put_job("2026-10-23_mbr");
  // The count is shared and atomic because the search may run on another thread, which must not be
  // left with a reference to a local of this test.
  auto asked = std::make_shared<std::atomic<int>>(0);
  app.look_for_sample = [asked](const fs::path& folder) {
    ++*asked;
    return store::find_sample_job(folder);
  };
  const auto enter = [&] {
    ui.key(ui::Key::enter, [&](ui::FrameContext& ctx) { app_update(app, ctx); });
  };
  open_guide(app);
  frame();
  // Eight presses of Enter take the guide from step 0 to step 8. The count is checked before each
  // press, so the search made on reaching the last step falls after the final check in the loop.
  for (int step = 1; step < 9; ++step) {
    EXPECT_EQ(*asked, 0) << "asked on step " << step;
    enter();
  }
  ASSERT_EQ(app.getting_started.guide_step, 8);
  EXPECT_EQ(*asked, 1);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::button, "Open a sample job"), nullptr);
  // Left goes back to step 7 and Enter returns to step 8 within the same opening, so the search
  // must not run a second time.
  ui.key(ui::Key::left, [&](ui::FrameContext& ctx) { app_update(app, ctx); });
  enter();
  frame();
  EXPECT_EQ(*asked, 1) << "coming back to the last step asks again";

  open_guide(app);  // from Help, say
  frame();
  EXPECT_EQ(*asked, 1);
  // The new opening began at step 0 again, so eight more presses are needed to reach the last
  // step.
  for (int step = 1; step < 9; ++step) enter();
  EXPECT_EQ(*asked, 2) << "a new opening asks once more";

  enter();
  EXPECT_EQ(app.screen, Screen::Job) << "Enter on the last step opens the sample";
  ASSERT_NE(app.job_screen, nullptr);
  EXPECT_EQ(app.job_screen->file_path, sample);
}

TEST_F(AppFrame, AFolderThatDoesNotAnswerInTimeOffersNoSample) {
  put_job("2026-10-23_mbr");
  struct Gate {
    std::mutex mutex;
    std::condition_variable open;
    bool released = false;
  };
  // Shared with the search, which is still waiting on the gate after the frame has given up on it.
  auto gate = std::make_shared<Gate>();
  app.look_for_sample = [gate](const fs::path& folder) {
    std::unique_lock lock(gate->mutex);
    // Twenty seconds is far beyond the three allowed to the frame below, so a frame that waited
    // for the answer would fail. The limit also lets the search end by itself if the test stops
    // before releasing the gate.
    gate->open.wait_for(lock, std::chrono::seconds(20), [&] { return gate->released; });
    return std::optional<fs::path>(folder / "2026-10-23_mbr.json");
  };
  open_guide(app, 8);
  const auto before = std::chrono::steady_clock::now();
  frame();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::button, "Open a sample job"), nullptr);
  const ui::AccessNode* done = ui.ctx.find_node(ui::AccessRole::button, "Done");
  ASSERT_NE(done, nullptr) << "Done alone";
  ui.key(ui::Key::enter, [&](ui::FrameContext& ctx) { app_update(app, ctx); });
  EXPECT_EQ(app.getting_started.guide_state, 2);
  EXPECT_EQ(app.screen, Screen::Jobs) << "nothing opened";

  {
    // The flag changes under the lock, so the waiting search cannot test it, find it false and
    // then miss the notification before it sleeps.
    std::lock_guard lock(gate->mutex);
    gate->released = true;
  }
  gate->open.notify_all();
  // Waits at most 200 times 10 ms, two seconds in all, so that the search is not still running
  // when a later test starts.
  for (int i = 0; i < 200 && os::bounded_workers_alive() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

TEST_F(AppFrame, TheGuideFromTheJobScreensHelpClosesTheShortcutList) {
  screen::JobScreen& js = open_plain_job_screen();
  // Finds no sample, which keeps the jobs folder out of this test.
  app.look_for_sample = [](const fs::path&) { return std::optional<fs::path>(); };
  app.getting_started.guide_step = 4;  // showing step 5
  app.getting_started.guide_state = 1;
  js.shortcut_sheet_shown = true;
  js.requests.guide_request = true;
  frame();
  EXPECT_FALSE(js.shortcut_sheet_shown);
  EXPECT_EQ(app.getting_started.guide_state, 1);
  EXPECT_EQ(app.getting_started.guide_step, 0) << "it starts again at step 1";
}

TEST_F(AppFrame, TheTextSizeKeysOfTheJobsScreenWaitWhileTheGuideShows) {
  // A folder of the test's own, so that a key press acted on too early would show up as a
  // view.json there.
  app.view_folder = temp / "own";
  app.look_for_sample = [](const fs::path&) { return std::optional<fs::path>(); };
  open_guide(app);
  frame();
  ui.key(ui::Key::equals, ui::Mods{.ctrl = true},
         [&](ui::FrameContext& ctx) { app_update(app, ctx); });
  EXPECT_EQ(app.text_size, ui::TextSize::normal);
  EXPECT_FALSE(fs::exists(temp / "own" / "view.json"));
  ui.key(ui::Key::escape, [&](ui::FrameContext& ctx) { app_update(app, ctx); });
  ASSERT_EQ(app.getting_started.guide_state, 2);
  // The same press as before, now with the guide closed, shows that it was the guide that held the
  // key back.
  ui.key(ui::Key::equals, ui::Mods{.ctrl = true},
         [&](ui::FrameContext& ctx) { app_update(app, ctx); });
  EXPECT_EQ(app.text_size, ui::TextSize::large) << "once it has closed";
}

TEST_F(AppFrame, TheSharedStateIsTakenBackFromTheJobScreen) {
  screen::JobScreen& js = open_plain_job_screen();
  js.shop_settings.roll = units::Length{2304};
  js.text_size = ui::TextSize::large;
  js.ribbon_folded = screen::RibbonFold::folded;
  js.quoting_program = "QuoteIt";
  js.check_for_updates = false;
  // No request flag is set here: these fields are taken back in an ordinary frame, unlike the
  // store and the library in the tests that follow.
  frame();
  EXPECT_EQ(app.shop_settings.roll, units::Length{2304});
  EXPECT_EQ(app.text_size, ui::TextSize::large);
  EXPECT_EQ(app.ribbon, screen::RibbonFold::folded);
  EXPECT_EQ(app.quoting_program, "QuoteIt");
  EXPECT_FALSE(app.check_for_updates);
}

TEST_F(AppFrame, AStoreTheJobScreenSavedThroughIsTakenBack) {
  screen::JobScreen& js = open_plain_job_screen();
  app.store = shop::ShopStore{};
  js.store = shop::ShopStore{};
  js.store->settings.wall = units::Length{96};
  // The two stores now differ in their wall value, and a frame without the request must leave the
  // App's as it was.
  frame();
  EXPECT_FALSE(app.store->settings.wall) << "not without the request";
  js.requests.store_changed = true;
  frame();
  EXPECT_EQ(app.store->settings.wall, units::Length{96});
  EXPECT_FALSE(js.requests.store_changed);
}

TEST_F(AppFrame, ALibraryTheJobScreenSavedIsTakenBack) {
  screen::JobScreen& js = open_plain_job_screen();
  app.products = {};
  // True here and false on the job screen, so that the flag is seen to be taken back along with
  // the list.
  app.products_unreadable = true;
  job::Product wool;
  wool.name = "Wool";
  js.products = {wool};
  js.products_unreadable = false;
  frame();
  EXPECT_TRUE(app.products.empty()) << "not without the request";
  js.requests.library_changed = true;
  frame();
  EXPECT_EQ(app.products, std::vector<job::Product>{wool});
  EXPECT_FALSE(app.products_unreadable);
  EXPECT_FALSE(js.requests.library_changed);
}

TEST_F(AppFrame, ALibraryRequestParksTheJobAndShowsTheLibrary) {
  screen::JobScreen& js = open_plain_job_screen();
  // Given a title, so that its being emptied on the way to the library can be seen.
  app.window_title = "a — Plyfold Pro";
  js.requests.library_request = true;
  js.library_picker = screen::LibraryPicker::hard_surface;
  js.product_window = 0;
  frame();
  EXPECT_EQ(app.screen, Screen::Library);
  // js can still be read here, because parking hands over the pointer and leaves the screen object
  // where it was.
  EXPECT_EQ(js.library_picker, screen::LibraryPicker::closed) << "the picker that asked closes";
  EXPECT_EQ(js.product_window, std::nullopt);
  EXPECT_EQ(app.job_screen, nullptr);
  ASSERT_NE(app.parked_job_screen, nullptr);
  EXPECT_EQ(app.parked_job_screen.get(), &js) << "moved, not copied";
  EXPECT_FALSE(js.requests.library_request);
  EXPECT_TRUE(app.window_title.empty());
  EXPECT_EQ(app.library_page.tab, job::ProductKind::boxed)
      << "a job without a plan opens the hard-surface tab";
}

TEST_F(AppFrame, TheLibraryTabAskedForHolds) {
  // Each round opens a job screen afresh, since the request parks the one it came from. Asking for
  // both tabs means that a fixed default could not pass.
  for (const auto& [asked, tab] : {std::pair{0, 0}, std::pair{1, 1}}) {
    screen::JobScreen& js = open_plain_job_screen();
    js.requests.library_request = true;
    js.requests.library_tab = static_cast<std::uint8_t>(asked);
    frame();
    EXPECT_EQ(static_cast<int>(app.library_page.tab), tab) << asked;
  }
}

TEST_F(AppFrame, LeavingTheJobIsCarriedOut) {
  screen::JobScreen& js = open_plain_job_screen();
  js.leave_now = screen::LeaveIntent::close_window();
  // Closing is passed on through the frame's output. The job screen stays in place, so js can
  // still be read to see that the intent was cleared.
  EXPECT_TRUE(frame().out.close);
  EXPECT_FALSE(js.leave_now);

  screen::JobScreen& again = open_plain_job_screen();
  again.leave_now = screen::LeaveIntent::back_to_jobs();
  again.focus_jobs_search = true;
  // This frame lets go of the job screen, so the checks that follow read the App and no longer use
  // again.
  frame();
  EXPECT_EQ(app.screen, Screen::Jobs);
  EXPECT_EQ(app.job_screen, nullptr);
  EXPECT_TRUE(app.back_to_jobs_flag);
}

TEST_F(AppFrame, TheOutlineIsDrawnOnlyRoundARestoredWindow) {
  frame([](ui::FrameContext& ctx) { ctx.viewport.maximized = true; });
  EXPECT_EQ(foreground_vertices(), 0);
  frame([](ui::FrameContext& ctx) { ctx.viewport.full_screen = true; });
  EXPECT_EQ(foreground_vertices(), 0);
  frame();
  EXPECT_GT(foreground_vertices(), 0);
  // The first vertex is enough, as the two frames before show that nothing else is drawn in this
  // layer here.
  EXPECT_EQ(ImGui::GetForegroundDrawList()->VtxBuffer[0].col, ui::im_color(ui.colors().border));
}

TEST_F(AppFrame, CtrlPlusWithAnUnwritableViewFileGrowsTheTextAndSaysSo) {
  // A plain file stands where the view folder's parent would be, so the folder cannot be made and
  // saving fails whatever rights the test runs with.
  os::testing::put_file(temp / "file", "x");
  app.view_folder = temp / "file" / "own";
  ui.key(ui::Key::equals, ui::Mods{.ctrl = true},
         [&](ui::FrameContext& ctx) { app_update(app, ctx); });
  EXPECT_EQ(app.text_size, ui::TextSize::large);
  EXPECT_EQ(app.jobs_message,
            "Text size Large: it wasn't saved, so it holds until Plyfold Pro closes.");
  // The zoom is read after one more frame, when the new text size has reached the interface: Large
  // is 1.15 times.
  frame();
  EXPECT_FLOAT_EQ(ui.ctx.interface_zoom, 1.15f);
}

TEST_F(AppFrame, CtrlPlusWithAWritableViewFileSavesWithoutAMessage) {
  app.view_folder = temp / "own";
  ui.key(ui::Key::equals, ui::Mods{.ctrl = true},
         [&](ui::FrameContext& ctx) { app_update(app, ctx); });
  EXPECT_EQ(app.text_size, ui::TextSize::large);
  EXPECT_FALSE(app.jobs_message);
  // The whole text is compared, so the two-space indent and the closing line break are part of
  // what must hold.
  EXPECT_EQ(os::testing::file_text(temp / "own" / "view.json"),
            "{\n  \"text_size\": \"large\"\n}\n");
}

TEST_F(AppFrame, TheJobsScreenSendsItsTitleOnceAndListsTheJobs) {
  put_job("2026-01-01_a");
  app.jobs_message = "A note.";
  close_job_screen(app);
  EXPECT_EQ(frame().out.title, "Jobs — Plyfold Pro");
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, "A note."), nullptr);
  ASSERT_EQ(app.jobs_list.size(), 1u);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::button, app.jobs_list[0].name), nullptr);
  // The title is an optional output, and with the screen unchanged the second frame leaves it
  // empty.
  EXPECT_FALSE(frame().out.title);
}

TEST_F(AppFrame, ADoubleClickedRowOpensItsJob) {
  const fs::path a = put_job("2026-01-01_a");
  close_job_screen(app);
  frame();
  ASSERT_EQ(app.jobs_list.size(), 1u);
  const ui::AccessNode* row = ui.ctx.find_node(ui::AccessRole::button, app.jobs_list[0].name);
  ASSERT_NE(row, nullptr);
  // Copied out, because the node belongs to the frame just drawn and each click runs new ones.
  const ui::Rect rect = row->rect;
  auto body = [&](ui::FrameContext& ctx) { app_update(app, ctx); };
  ui.click(rect, body);
  EXPECT_EQ(app.selected_job, a) << "one click picks the row";
  EXPECT_EQ(app.screen, Screen::Jobs);
  // Coming straight after the first on the same spot, this click makes the pair a double click.
  ui.click(rect, body);
  EXPECT_EQ(app.screen, Screen::Job);
  ASSERT_NE(app.job_screen, nullptr);
  EXPECT_EQ(app.job_screen->file_path, a.string());
}

// Lopez picked, Delete, and Enter held for a second and a half with the
// keyboard's repeat (half a second, then thirty a second): the first press
// keeps the job, and the repeats after the question has gone act on
// nothing, so Lopez stays picked on the Jobs screen. Let go and pressed
// again, Enter opens it as ever.
TEST_F(AppFrame, AnEnterHeldOverTheDeleteQuestionKeepsTheJobAndOpensNothing) {
  const assets::EmbeddedFile sample = assets::sample_jobs()[0];
  // The sample is taken by its position, so its name is checked in case the list is put in another
  // order.
  ASSERT_EQ(sample.name, "2026-06-22_whole-house.json");
  const fs::path lopez = app.jobs_folder / sample.name;
  os::testing::put_file_making_folders(
      lopez, {reinterpret_cast<const char*>(sample.bytes.data()), sample.bytes.size()});
  app.getting_started.guide_state = 2;  // seen before
  close_job_screen(app);
  frame();
  app.selected_job = lopez;
  frame();
  auto body = [&](ui::FrameContext& ctx) { app_update(app, ctx); };
  ui.key(ui::Key::delete_, body);
  ASSERT_TRUE(app.pending_delete);
  ASSERT_NE(ui.ctx.find_node(ui::AccessRole::heading, "Delete " + app.pending_delete->name + "?"),
            nullptr);

  // Built by hand instead of going through ui.key, so that the key can stay held across frames and
  // the later events can be marked as repeats.
  const ui::KeyEvent enter{ui::Key::enter, ui::scancode_of(ui::Key::enter), ui::no_mods, false, {}};
  ui::KeyEvent repeat = enter;
  repeat.repeat = true;
  ui.held.insert(ui::Key::enter);
  ui.presses = {enter};
  frame();
  EXPECT_FALSE(app.pending_delete) << "the press keeps the job";
  for (int tick = 1; tick <= 90; ++tick) {  // 1.5 s at 60 frames a second
    // Repeats begin at tick 30, half a second in, and come on even ticks: 30, 32 and so on to 90,
    // which makes 31 of them.
    if (tick >= 30 && tick % 2 == 0) ui.presses = {repeat};
    frame();
  }
  EXPECT_EQ(app.screen, Screen::Jobs);
  EXPECT_FALSE(app.job_screen);
  EXPECT_EQ(app.selected_job, lopez);
  EXPECT_FALSE(app.pending_delete);
  EXPECT_TRUE(fs::exists(lopez));

  // One frame runs with the key up, so that the press after it counts as new and not as more of
  // the held one.
  ui.held.erase(ui::Key::enter);
  frame();
  ui.key(ui::Key::enter, body);
  frame();
  EXPECT_EQ(app.screen, Screen::Job) << "let go, Enter is Enter again";
}

TEST_F(AppFrame, TheDropCoverOverTheJobsScreen) {
  frame([](ui::FrameContext& ctx) {
    ctx.files_hovering = true;
    ctx.hovered_files = {"/home/x/2026-10-02_main-floor.json"};
  });
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, "Drop to open 2026-10-02_main-floor.json"),
            nullptr);
  const ImDrawList* fg = ImGui::GetForegroundDrawList();
  ASSERT_GT(fg->VtxBuffer.Size, 0);
  // The fill is drawn first and so owns the first vertex; the dashes are picked out by their
  // colour further down.
  EXPECT_EQ(fg->VtxBuffer[0].col, ui::im_color(ui::scaled(ui.colors().page, 0.92f)));

  // The dashes, in the accent colour, run round the screen 24 inside it
  // (their vertices lie up to 2.5 off that line: half the width, the
  // toolkit's half-pixel shift and its smoothing edge).
  const ui::Rect& s = ui.ctx.screen;
  // Starts inside out, with left at the screen's right edge and top at its bottom, so the first
  // accent vertex replaces every side. If no vertex has the accent colour, the checks below fail.
  ui::Rect dashes{s.right, s.bottom, s.left, s.top};
  for (const ImDrawVert& v : fg->VtxBuffer) {
    if (v.col != ui::im_color(ui.colors().accent)) continue;
    dashes = {std::min(dashes.left, v.pos.x), std::min(dashes.top, v.pos.y),
              std::max(dashes.right, v.pos.x), std::max(dashes.bottom, v.pos.y)};
  }
  EXPECT_NEAR(dashes.left, s.left + 24, 3);
  EXPECT_NEAR(dashes.top, s.top + 24, 3);
  EXPECT_NEAR(dashes.right, s.right - 24, 3);
  EXPECT_NEAR(dashes.bottom, s.bottom - 24, 3);
}

TEST(DropCover, FillIsTheBackgroundAtNinetyTwoPercent) {
  ui::ThemeColors colors;
  colors.page = {200, 100, 1, 255};
  // Alpha is scaled like the colours, and each channel is rounded to the nearest whole number: 200
  // gives 184, 100 gives 92, 1 gives 0.92 and so 1, and 255 gives 234.6 and so 235.
  EXPECT_EQ(drop_cover_fill(colors), (ui::Color{184, 92, 1, 235}));
}

TEST(DropCover, TheDashesRunRoundFromTheTopLeftCorner) {
  const ui::Rect inner{24, 24, 24 + 20, 24 + 10};  // 60 round: 8 on, 6 off
  // The result holds straight pieces, not whole dashes: a dash that turns a corner comes as two
  // entries, as the second one does here.
  const auto dashes = ui::dashed_outline(inner, 8, 6);
  ASSERT_GE(dashes.size(), 4u);
  EXPECT_EQ(dashes[0].first.x, 24);
  EXPECT_EQ(dashes[0].first.y, 24);
  EXPECT_EQ(dashes[0].second.x, 32);
  EXPECT_EQ(dashes[1].first.x, 38);
  // The second dash meets the corner at 44 and runs on 2 down the right side.
  EXPECT_EQ(dashes[1].second.x, 44);
  EXPECT_EQ(dashes[2].first.x, 44);
  EXPECT_EQ(dashes[2].first.y, 24);
  EXPECT_EQ(dashes[2].second.y, 26);
  float drawn = 0;
  // Adding up lengths makes the total independent of how dashes are split at corners.
  for (const auto& [a, b] : dashes) drawn += std::hypot(b.x - a.x, b.y - a.y);
  // 60 = 4 × 14 + 4: four whole dashes and the start of a fifth.
  EXPECT_FLOAT_EQ(drawn, 4 * 8 + 4);
}

// One row of the table below. The name becomes part of the test's name, where gtest accepts only
// letters, digits and underscores, and it must differ from the other rows' names.
struct WordsCase {
  const char* name;
  DropCoverFacts facts;
  const char* words;
};

// By its name: gtest would print the case's bytes, padding and all.
void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

class DropCoverWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(DropCoverWords, SayWhatTheDropWouldDo) {
  EXPECT_EQ(drop_cover_words(GetParam().facts), GetParam().words);
}

DropCoverFacts facts(std::vector<std::string> paths, bool form, bool job, bool logo) {
  DropCoverFacts f;
  // An empty list stands for a drag whose file names are not known. This has to be read before the
  // next line moves the paths away.
  f.paths_known = !paths.empty();
  f.paths = std::move(paths);
  f.new_job_form_open = form;
  f.job_open = job;
  f.logo_setting_showing = logo;
  return f;
}

// The rows fix which target wins. A job file is opened even when a picture comes before it in the
// list. A picture goes to the new job form first, then to the logo setting, then to the open job,
// and with none of these the cover asks for a job file. The name p.JPG shows that capitals in the
// extension make no difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropCoverWords,
    ::testing::Values(
        WordsCase{"a_job_file", facts({"/x/a.json"}, false, false, false), "Drop to open a.json"},
        WordsCase{"no_names", facts({}, false, false, false), "Drop to open"},
        WordsCase{"no_job_file", facts({"/x/notes.txt"}, false, false, false),
                  "Drop a job file (.json) here to open it."},
        WordsCase{"a_picture_over_a_job", facts({"/x/p.JPG"}, false, true, false),
                  "Drop to make it this job's measure sheet"},
        WordsCase{"a_picture_over_the_logo_setting", facts({"/x/p.png"}, false, true, true),
                  "Drop to make it the shop's logo"},
        WordsCase{"a_picture_over_the_new_job_form", facts({"/x/p.png"}, true, true, true),
                  "Drop to make it this job's measure sheet"},
        WordsCase{"a_picture_over_the_jobs_screen", facts({"/x/p.png"}, false, false, false),
                  "Drop a job file (.json) here to open it."},
        WordsCase{"a_job_beside_a_picture_over_a_job",
                  facts({"/x/p.png", "/x/b.json"}, false, true, false), "Drop to open b.json"}),
    [](const ::testing::TestParamInfo<WordsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace plyfold::app::test
