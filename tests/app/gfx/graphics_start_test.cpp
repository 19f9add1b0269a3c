/*
 * Checks a graphics start from the chosen back end to the exit code. A window that fails before it
 * paints makes the program start itself again with the next untried back end, handing on the
 * failures so far in an environment variable; when none is left, the failure is logged and shown.
 * A failure after painting only ends the program. The fixture replaces the window, the restart,
 * the box and standard error with fakes that a test sets up before calling start and reads
 * afterwards, while the log is a real file. The first tests cover the helpers that choose the next
 * back end and build arguments and texts.
 */
#include "app/gfx/graphics_start.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/gfx/start_log_entries.hpp"
#include "app/os/graphics_record.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/attempt_list.hpp"

namespace plyfold::app::gfx {
namespace {

using os::Attempt;
using os::Renderer;
using testing::log_entries;
using testing::LogEntry;

TEST(NextUntriedRenderer, Table) {
  struct Case {
    std::string_view name;
    bool no_fallback;
    std::vector<Attempt> tried;
    std::optional<Renderer> want;
  };
  // The wanted answer follows the fallback order dx12, opengl, warp and not the order of the
  // attempts: with only opengl tried, dx12 comes next. auto_pick isn't in that order, so having
  // tried it rules nothing out. Without fallback nothing is offered, even when nothing was tried.
  const Case cases[] = {
      {"nothing tried", false, {}, Renderer::dx12},
      {"dx12 tried", false, {{Renderer::dx12, "x"}}, Renderer::opengl},
      {"order, not list order", false, {{Renderer::opengl, "x"}}, Renderer::dx12},
      {"two tried", false, {{Renderer::dx12, "x"}, {Renderer::opengl, "y"}}, Renderer::warp},
      {"all tried",
       false,
       {{Renderer::dx12, "x"}, {Renderer::opengl, "y"}, {Renderer::warp, "z"}},
       std::nullopt},
      {"auto tried counts for nothing", false, {{Renderer::auto_pick, "x"}}, Renderer::dx12},
      {"no fallback", true, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(next_untried_renderer(os::kFallbackOrder, c.no_fallback, c.tried), c.want);
  }
}

TEST(RestartArguments, NextWordThenTheJobArgumentsUnchanged) {
  // The last argument isn't valid UTF-8. File names on Linux can hold such bytes, so they must be
  // passed on unconverted.
  const std::vector<std::string> job{"/jobs/Smith 1.json", "--other", std::string("\xff\xfe", 2)};
  EXPECT_EQ(restart_arguments(Renderer::opengl, job),
            (std::vector<std::string>{"--renderer", "opengl", "/jobs/Smith 1.json", "--other",
                                      std::string("\xff\xfe", 2)}));
  EXPECT_EQ(restart_arguments(Renderer::warp, {}),
            (std::vector<std::string>{"--renderer", "warp"}));
}

TEST(GraphicsFailureText, WithTheEntryWritten) {
  // The attempt's "no" doesn't appear in the text, because the file named there has it.
  EXPECT_EQ(graphics_failure_text("/home/u/.local/share/Plyfold Pro/start.log", true,
                                  std::vector<Attempt>{{Renderer::dx12, "no"}}),
            "Plyfold Pro couldn't start its graphics on this PC.\n\nThe details are in:\n"
            "/home/u/.local/share/Plyfold Pro/start.log\n\nSend that file to whoever set Plyfold "
            "Pro up.");
}

TEST(GraphicsFailureText, WithoutItCarriesTheAttemptsCutAt800Characters) {
  // Each attempt gets a line of its own with the blanks around its error trimmed, so " refused \n"
  // can't break the layout.
  const std::vector<Attempt> short_ones{{Renderer::dx12, " refused \n"}, {Renderer::warp, "gone"}};
  EXPECT_EQ(graphics_failure_text("/x/start.log", false, short_ones),
            "Plyfold Pro couldn't start its graphics on this PC, and couldn't write the details "
            "to /x/start.log.\n\nOpenGL (graphics card): refused\nSoftware (built in) "
            "(warp): gone\n\nTell whoever set Plyfold Pro up.");

  // "OpenGL (opengl): " is 17 characters; 900 two-byte "é" make the line
  // run past 800 characters, and the cut counts characters, not bytes.
  std::string long_error;
  for (int i = 0; i < 900; ++i) long_error += "\xc3\xa9";
  const std::string text = graphics_failure_text(
      "/x/start.log", false, std::vector<Attempt>{{Renderer::opengl, long_error}});
  std::string want_lines = "OpenGL (opengl): ";
  // 800 - 17 leaves room for 783 of the 900 letters.
  for (int i = 0; i < 800 - 17; ++i) want_lines += "\xc3\xa9";
  EXPECT_EQ(text,
            "Plyfold Pro couldn't start its graphics on this PC, and couldn't write the "
            "details to /x/start.log.\n\n" +
                want_lines + "\n\nTell whoever set Plyfold Pro up.");
}

// A graphics start against fakes that record what happened, in order.
class StartGraphics : public ::testing::Test {
 protected:
  // What the fake window returns, and whether it counts as having painted before that.
  struct Window {
    std::expected<void, std::string> result;
    bool paints = false;
  };

  // The lambdas capture the fixture and read its fields when called, so set them before start.
  GraphicsStartOps ops() {
    GraphicsStartOps o;
    o.run_window = [this](Renderer r, const WindowOptions& w,
                          const AppCreator& create) -> std::expected<void, std::string> {
      runs.push_back(r);
      window_titles.push_back(w.title);
      CreationContext cc;
      cc.adapter_name = "Card";
      // Only whether an app was made is kept; the app itself is destroyed at once and no frame
      // runs.
      made = create(cc) != nullptr;
      // Read after create has run, because start_graphics fills this in through the creator it
      // hands to the window. The copy is needed since the context ends with this call.
      facts = cc.graphics;
      // Set before the result is returned: start_graphics asks for it to tell a failed start from
      // a later stop.
      if (window.paints) painted = true;
      return window.result;
    };
    o.spawn_detached = [this](const os::SpawnRequest& r) -> std::expected<void, std::string> {
      spawned.push_back(r);
      events.push_back("spawn");
      return spawn_result;
    };
    o.own_executable = [this]() -> std::expected<std::filesystem::path, std::string> {
      return executable;
    };
    o.system_version = [] { return std::optional<std::string>("Debian GNU/Linux 12, Linux 6.1"); };
    o.show_failure = [this](const std::string& text) {
      boxes.push_back(text);
      // The box is noted with the number of log entries at that moment, so "box:1" shows that the
      // entry was written before the box came up.
      events.push_back("box:" + std::to_string(log_entries(start_log).size()));
    };
    o.log_graphics_cards = [this](const std::filesystem::path& p) {
      EXPECT_EQ(p, start_log);
      events.push_back("cards");
    };
    o.painted = [this] { return painted; };
    o.write_error = [this](std::string_view t) { errors.emplace_back(t); };
    return o;
  }

  int start(const os::RendererChoice& choice, std::vector<std::string> job_args = {}) {
    // Built at each call, so a test may change start_log or remembered first.
    const StartPaths paths{start_log, graphics_txt, remembered};
    const AppCreator create = [](CreationContext&) -> std::unique_ptr<WindowApp> {
      struct Nothing final : WindowApp {
        void frame(ui::FrameContext&) override {}
      };
      return std::make_unique<Nothing>();
    };
    return start_graphics(choice, job_args, main_window_options("Plyfold Pro"), paths, create,
                          ops());
  }

  // The restarted program learns from this variable what has failed already. A missing one gives
  // "(unset)", which can't be mistaken for an empty value.
  std::string tried_of(const os::SpawnRequest& r) {
    for (const auto& [name, value] : r.env_set) {
      if (name == "PLYFOLD_TRIED") return value;
    }
    return "(unset)";
  }

  os::testing::TempFolder tmp;
  std::filesystem::path start_log = tmp / "data" / "start.log";
  std::filesystem::path graphics_txt = tmp / "graphics.txt";
  std::optional<Renderer> remembered;
  // Unless a test changes it, the window fails before painting, which is the case that leads to a
  // restart.
  Window window{std::unexpected(std::string("no graphics card to draw with")), false};
  std::expected<void, std::string> spawn_result;
  std::expected<std::filesystem::path, std::string> executable =
      std::filesystem::path("/opt/lathwork");
  bool painted = false;
  bool made = false;
  GraphicsFacts facts;
  std::vector<Renderer> runs;
  std::vector<std::string> window_titles;
  std::vector<os::SpawnRequest> spawned;
  std::vector<std::string> boxes;
  // One list for the restart, the box and the card list, so that their order can be checked.
  std::vector<std::string> events;
  std::vector<std::string> errors;
};

TEST_F(StartGraphics, ClosedNormallyIsExitZeroAndWritesNothing) {
  // No error, and painted: an ordinary run that the user closed.
  window = {{}, true};
  os::RendererChoice choice;
  choice.renderer = Renderer::opengl;
  EXPECT_EQ(start(choice), 0);
  EXPECT_EQ(runs, std::vector<Renderer>{Renderer::opengl});
  EXPECT_TRUE(made);
  EXPECT_TRUE(log_entries(start_log).empty());
  EXPECT_TRUE(spawned.empty());
}

TEST_F(StartGraphics, TheCreatorIsGivenWhatTheStartKnows) {
  window = {{}, true};
  // Differs from the renderer in use, so the two can't be mixed up unnoticed.
  remembered = Renderer::warp;
  os::RendererChoice choice;
  choice.renderer = Renderer::opengl;
  choice.tried = {{Renderer::dx12, "refused"}};
  (void)start(choice);
  EXPECT_EQ(facts.attempts, choice.tried);
  EXPECT_EQ(facts.start_log, start_log);
  EXPECT_EQ(facts.graphics_txt, graphics_txt);
  EXPECT_EQ(facts.renderer, Renderer::opengl);
  EXPECT_FALSE(facts.no_fallback);
  EXPECT_EQ(facts.remembered, Renderer::warp);
}

TEST_F(StartGraphics, RefusedRequestsAreLoggedFirst) {
  window = {{}, true};
  os::RendererChoice choice;
  choice.messages = {"--renderer vulkan: not a renderer (dx12, opengl, warp or auto)."};
  // The refused request is only logged; the start goes on and the window opens.
  EXPECT_EQ(start(choice), 0);
  EXPECT_EQ(log_entries(start_log),
            (std::vector<LogEntry>{{"Graphics asked for that it can't use", choice.messages}}));
}

TEST_F(StartGraphics, AFirstFailureRestartsWithTheNextBackEnd) {
  os::RendererChoice choice;  // dx12, a first start
  // Exit code 0 although the window failed: the new process has taken over, and the user's job
  // file goes with it.
  EXPECT_EQ(start(choice, {"/jobs/a.json"}), 0);
  ASSERT_EQ(spawned.size(), 1u);
  const os::SpawnRequest& r = spawned[0];
  EXPECT_EQ(r.program, "/opt/lathwork");
  EXPECT_EQ(r.args, (std::vector<std::string>{"--renderer", "opengl", "/jobs/a.json"}));
  // The failure travels as JSON, so the next start leaves dx12 out and can list its error if all
  // fail.
  EXPECT_EQ(tried_of(r), R"([{"renderer":"dx12","error":"no graphics card to draw with"}])");
  EXPECT_EQ(r.env_set.size(), 1u);
  // These names are taken out of the child's environment, so it can't read an old value of them
  // beside the new list and the --renderer word.
  for (std::string_view gone : {"LATHWORK_TRIED", "PLYFOLD_RENDERER", "LATHWORK_RENDERER"}) {
    EXPECT_NE(std::find(r.env_remove.begin(), r.env_remove.end(), gone), r.env_remove.end())
        << gone;
  }
  EXPECT_EQ(r.output, os::ChildOutput::discard);
  EXPECT_EQ(log_entries(start_log),
            (std::vector<LogEntry>{{"OpenGL (graphics card) didn't start",
                                    {"OpenGL (graphics card): no graphics card to draw with",
                                     "Trying OpenGL (opengl) next."}}}));
  // The window's own error goes to standard error even when a restart follows.
  EXPECT_EQ(errors, std::vector<std::string>{"no graphics card to draw with"});
  EXPECT_TRUE(boxes.empty());
}

TEST_F(StartGraphics, TheThirdFailureGivesUp) {
  remembered = Renderer::warp;
  os::testing::put_file(graphics_txt, "warp\n");
  window = {std::unexpected(std::string("the renderer couldn't be made")), false};
  os::RendererChoice choice;
  choice.renderer = Renderer::warp;
  // Two failures were handed on by earlier starts, so the failure of warp leaves nothing to try.
  choice.tried = {{Renderer::dx12, "refused"}, {Renderer::opengl, "no GL"}};
  EXPECT_EQ(start(choice), 1);
  EXPECT_TRUE(spawned.empty());
  EXPECT_EQ(log_entries(start_log),
            (std::vector<LogEntry>{{"Couldn't start its graphics",
                                    {"OpenGL (graphics card): refused", "OpenGL (opengl): no GL",
                                     "Software (built in) (warp): the renderer couldn't be made",
                                     "System: Debian GNU/Linux 12, Linux 6.1"}}}));
  // The box comes after the entry, and the card list after the box.
  EXPECT_EQ(events, (std::vector<std::string>{"box:1", "cards"}));
  ASSERT_EQ(boxes.size(), 1u);
  // An empty list gives the same text, since with the entry written the attempts aren't in it.
  EXPECT_EQ(boxes[0], graphics_failure_text(start_log, true, std::vector<Attempt>{}));
  // The remembered back end failed: every one is tried again next time.
  EXPECT_FALSE(std::filesystem::exists(graphics_txt));
}

TEST_F(StartGraphics, ANamedBackEndThatFailsRestartsNothing) {
  os::testing::put_file(graphics_txt, "dx12\n");
  remembered = Renderer::dx12;
  window = {std::unexpected(std::string("OpenGL 3.3 couldn't be started")), false};
  os::RendererChoice choice;
  choice.renderer = Renderer::opengl;
  // Two back ends are untried, but the user asked for this one alone, so the start gives up at
  // once.
  choice.no_fallback = true;
  EXPECT_EQ(start(choice), 1);
  EXPECT_TRUE(spawned.empty());
  EXPECT_EQ(log_entries(start_log),
            (std::vector<LogEntry>{{"Couldn't start its graphics",
                                    {"OpenGL (opengl): OpenGL 3.3 couldn't be started",
                                     "System: Debian GNU/Linux 12, Linux 6.1"}}}));
  // What graphics.txt remembers didn't fail: it stays.
  EXPECT_TRUE(std::filesystem::exists(graphics_txt));
}

// A display that can't be reached can't show the box either: one waiting
// there would keep the program from ending. The same text goes to
// standard error, after the window's own error, and the log is as ever.
TEST_F(StartGraphics, WithoutTheDisplayTheBoxsTextGoesToStandardError) {
  // The error begins with kVideoStartFailed, and that beginning is what sends the text to standard
  // error instead of a box.
  window = {std::unexpected(std::string(kVideoStartFailed) + ": x11 not available"), false};
  os::RendererChoice choice;
  choice.renderer = Renderer::opengl;
  choice.no_fallback = true;
  EXPECT_EQ(start(choice), 1);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "SDL couldn't start its video: x11 not available",
                        graphics_failure_text(start_log, true, std::vector<Attempt>{})}));
  // No box is noted, but the graphics cards are still listed.
  EXPECT_EQ(events, (std::vector<std::string>{"cards"}));
  EXPECT_EQ(log_entries(start_log),
            (std::vector<LogEntry>{{"Couldn't start its graphics",
                                    {"OpenGL (opengl): SDL couldn't start its video: x11 not "
                                     "available",
                                     "System: Debian GNU/Linux 12, Linux 6.1"}}}));
}

TEST_F(StartGraphics, ARestartThatCantStartIsTold) {
  spawn_result = std::unexpected(std::string("Permission denied"));
  os::RendererChoice choice;
  EXPECT_EQ(start(choice), 1);
  // There is one entry, not two: the line about the failed restart stands in the final entry, in
  // place of "Trying OpenGL (opengl) next."
  EXPECT_EQ(log_entries(start_log),
            (std::vector<LogEntry>{
                {"Couldn't start its graphics",
                 {"OpenGL (graphics card): no graphics card to draw with",
                  "Plyfold Pro couldn't start itself again with OpenGL: Permission denied",
                  "System: Debian GNU/Linux 12, Linux 6.1"}}}));
  // The restart is tried before anything is logged, because the entry depends on how it went.
  EXPECT_EQ(events, (std::vector<std::string>{"spawn", "box:1", "cards"}));
}

TEST_F(StartGraphics, WithoutItselfTheRestartLineSaysWhy) {
  executable = std::unexpected(std::string("No such file or directory"));
  os::RendererChoice choice;
  EXPECT_EQ(start(choice), 1);
  ASSERT_EQ(log_entries(start_log).size(), 1u);
  EXPECT_EQ(log_entries(start_log)[0].lines[1],
            "Plyfold Pro couldn't start itself again with OpenGL: No such file or directory");
}

TEST_F(StartGraphics, AnUnwritableLogPutsTheAttemptsInTheBox) {
  // A plain file takes the folder's name, so the folder can't be made and the log can't be
  // written.
  start_log = tmp / "blocker" / "start.log";
  os::testing::put_file(tmp / "blocker", "a file where the folder should be");
  os::RendererChoice choice;
  // Without fallback the first failure leads straight to the box.
  choice.no_fallback = true;
  EXPECT_EQ(start(choice), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], graphics_failure_text(
                          start_log, false,
                          std::vector<Attempt>{{Renderer::dx12, "no graphics card to draw with"}}));
}

TEST_F(StartGraphics, AFailureAfterPaintingStops) {
  // The back end did work, so its failure is no reason to try another. There is one "Stopped"
  // entry, no restart and no box, and the exit code is still 1.
  window = {std::unexpected(std::string("the GL context was lost")), true};
  os::RendererChoice choice;
  EXPECT_EQ(start(choice), 1);
  EXPECT_TRUE(spawned.empty());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(log_entries(start_log),
            (std::vector<LogEntry>{{"Stopped", {"the GL context was lost"}}}));
}

TEST_F(StartGraphics, APanicAfterPaintingLeavesTheLogToTheHook) {
  // An error that begins like this is a panic, which start_graphics itself doesn't log, so a
  // second entry can't appear beside the hook's. No hook runs in this test, which is why the log
  // stays empty, while standard error still gets the text.
  window = {std::unexpected(std::string("panicked at a.cpp:1:2: boom")), true};
  os::RendererChoice choice;
  EXPECT_EQ(start(choice), 1);
  EXPECT_TRUE(log_entries(start_log).empty());
  EXPECT_EQ(errors, std::vector<std::string>{"panicked at a.cpp:1:2: boom"});
}

}  // namespace
}  // namespace plyfold::app::gfx
