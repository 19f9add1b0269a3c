/*
 * Checks the graphics check, which tries the back ends one after another, each in a child process,
 * and stops at the first that passes. judge_probe turns how a child ended and what it wrote into
 * an adapter name or an error. probe_graphics gathers the errors, writes the log and remembers
 * what passed, and probe_and_report then decides whether the program must end and where the
 * failure text goes. first_paint_watchdog is the child's side: it answers with an exit code and
 * its two output streams. Fakes take the place of the children except where a real process is
 * needed.
 */
#include "app/gfx/graphics_check.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "app/gfx/graphics_start.hpp"
#include "app/gfx/start_log_entries.hpp"
#include "app/os/graphics_record.hpp"
#include "app/os/graphics_state.hpp"
#include "app/os/in_child.hpp"
#include "app/os/temp_folder.hpp"

namespace plyfold::app::gfx {
namespace {

using os::Attempt;
using os::ExitStatus;
using os::Renderer;
using testing::log_entries;
using testing::LogEntry;

ExitStatus exited(int code) { return ExitStatus{ExitStatus::Kind::exited, code}; }

TEST(JudgeProbe, Table) {
  // 1600 characters in all, so the last 1500 are 1300 of the first letter and all 200 of the
  // second. The line breaks put around it below are trimmed before the cut, or they would use up
  // part of the 1500.
  std::string long_error(1400, 'a');
  long_error += std::string(200, 'b');
  // A run holds how the child ended, its standard output and its standard error, and no ending
  // means it was stopped at the time limit. The wanted value has three forms: passed with an
  // adapter name, passed without one, or an error.
  struct Case {
    std::string_view name;
    ProbeRun run;
    std::expected<std::optional<std::string>, std::string> want;
  };
  // A missing ending outweighs all output, so the word "late" is dropped. Blank output counts as
  // no word at all, and standard error is ignored when the child passed. The one bad byte becomes
  // the three bytes of the replacement character.
  const Case cases[] = {
      {"exit 1 with a long error keeps its last 1500 characters",
       {exited(1), "", "\n" + long_error + "\n\n"},
       std::unexpected(std::string(1300, 'a') + std::string(200, 'b') + " (exit code: 1)")},
      {"exit 3 with nothing",
       {exited(3), "", "  \n"},
       std::unexpected(std::string("it stopped (exit code: 3) without a word"))},
      {"killed at the limit",
       {std::nullopt, "late", "late"},
       std::unexpected(std::string("it didn't open a window and paint within 5 s"))},
      {"a signal",
       {ExitStatus{ExitStatus::Kind::signaled, 11}, "", ""},
       std::unexpected(std::string("it stopped (signal: 11) without a word"))},
      {"passed with an adapter",
       {exited(0), " llvmpipe (LLVM 15)\n", ""},
       std::optional<std::string>("llvmpipe (LLVM 15)")},
      {"passed with an empty line", {exited(0), "\n", "warnings"}, std::optional<std::string>()},
      {"bytes that aren't text are replaced",
       {exited(2), "", "bad \xff byte"},
       std::unexpected(std::string("bad \xef\xbf\xbd byte (exit code: 2)"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(judge_probe(c.run), c.want);
  }
}

TEST(JudgeProbe, CutsByCharactersNotBytes) {
  // With the x this is 1501 characters in 3001 bytes, so the cut drops just the x. Counting bytes
  // would keep only 750 of the accented letters.
  std::string error = "x";
  for (int i = 0; i < 1500; ++i) error += "\xc3\xa9";
  std::string want;
  for (int i = 0; i < 1500; ++i) want += "\xc3\xa9";
  EXPECT_EQ(judge_probe(ProbeRun{exited(1), "", error}), std::unexpected(want + " (exit code: 1)"));
}

class ProbeGraphics : public ::testing::Test {
 protected:
  // The fakes capture the fixture and read its fields when called, so a test sets answers or
  // executable before it runs the check.
  GraphicsCheckOps ops() {
    GraphicsCheckOps o;
    o.own_executable = [this]() -> std::expected<std::filesystem::path, std::string> {
      return executable;
    };
    o.run_child = [this](const std::filesystem::path& exe,
                         Renderer r) -> std::expected<ProbeRun, std::string> {
      // The child must be started from the path that own_executable gave.
      EXPECT_EQ(exe, "/opt/lathwork");
      children.push_back(r);
      // The renderer's number is the index: dx12 is 0, opengl 1 and warp 2. Any other value throws
      // here.
      return answers.at(static_cast<std::size_t>(r));
    };
    // No version is known here, which the log writes as "System: not known".
    o.system_version = [] { return std::optional<std::string>(); };
    o.log_graphics_cards = [this](const std::filesystem::path&) { cards = true; };
    return o;
  }

  os::testing::TempFolder tmp;
  std::filesystem::path start_log = tmp / "start.log";
  // The folder "own" isn't made by the fixture, so remembering a renderer has to make it.
  std::filesystem::path graphics_txt = tmp / "own" / "graphics.txt";
  std::expected<std::filesystem::path, std::string> executable =
      std::filesystem::path("/opt/lathwork");
  // Unless a test changes them, dx12 fails and the other two pass.
  std::vector<std::expected<ProbeRun, std::string>> answers{
      ProbeRun{exited(1), "", "no graphics card to draw with through OpenGL. Found: llvmpipe"},
      ProbeRun{exited(0), "\n", ""},
      ProbeRun{exited(0), "SDL software renderer\n", ""},
  };
  std::vector<Renderer> children;
  bool cards = false;
};

TEST_F(ProbeGraphics, Dx12FailingAndOpenGlPassing) {
  const GraphicsCheck check = probe_graphics(graphics_txt, start_log, ops());
  EXPECT_EQ(check.passed, Renderer::opengl);
  EXPECT_TRUE(check.log_written);
  // warp would pass too, but isn't asked once opengl has.
  EXPECT_EQ(children, (std::vector<Renderer>{Renderer::dx12, Renderer::opengl}));
  EXPECT_EQ(os::read_remembered_renderer(graphics_txt), Renderer::opengl);
  // The failed attempt is still logged although the check passed. In these texts dx12 is called
  // "OpenGL (graphics card)" and opengl plain "OpenGL".
  EXPECT_EQ(log_entries(start_log),
            (std::vector<LogEntry>{
                {"Graphics check: OpenGL starts",
                 {"OpenGL (graphics card): no graphics card to draw with through OpenGL. "
                  "Found: llvmpipe (exit code: 1)",
                  "Graphics: OpenGL."}}}));
  EXPECT_FALSE(cards);
}

TEST_F(ProbeGraphics, OnlyTheSoftwareOne) {
  // No ending: the child was stopped at the limit, which counts as a failure like any other and
  // lets warp have its turn.
  answers[1] = ProbeRun{std::nullopt, "", ""};
  const GraphicsCheck check = probe_graphics(graphics_txt, start_log, ops());
  EXPECT_EQ(check.passed, Renderer::warp);
  ASSERT_EQ(log_entries(start_log).size(), 1u);
  EXPECT_EQ(log_entries(start_log)[0],
            (LogEntry{"Graphics check: Software (built in) starts",
                      {"OpenGL (graphics card): no graphics card to draw with through "
                       "OpenGL. Found: llvmpipe (exit code: 1)",
                       "OpenGL (opengl): it didn't open a window and paint within 5 s",
                       "Graphics: Software (built in). Slower than a graphics card."}}));
}

TEST_F(ProbeGraphics, NoneStarted) {
  // A renderer is remembered beforehand, so the check that the file is gone shows it was removed
  // and not merely never written.
  os::testing::put_file_making_folders(graphics_txt, "dx12\n");
  // A child that couldn't be started has no exit code, so this text reaches the log as it stands,
  // with nothing added.
  answers[1] = std::unexpected(std::string("the check couldn't start: Permission denied"));
  answers[2] = ProbeRun{exited(3), "", ""};
  const GraphicsCheck check = probe_graphics(graphics_txt, start_log, ops());
  EXPECT_EQ(check.passed, std::nullopt);
  EXPECT_EQ(check.attempts.size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(graphics_txt));
  // The graphics cards are listed only when nothing passed; the first test expects the opposite.
  EXPECT_TRUE(cards);
  EXPECT_EQ(log_entries(start_log),
            (std::vector<LogEntry>{
                {"Graphics check: none started",
                 {"OpenGL (graphics card): no graphics card to draw with through OpenGL. "
                  "Found: llvmpipe (exit code: 1)",
                  "OpenGL (opengl): the check couldn't start: Permission denied",
                  "Software (built in) (warp): it stopped (exit code: 3) without a word",
                  "System: not known"}}}));
}

TEST_F(ProbeGraphics, WithoutItselfNothingIsTried) {
  executable = std::unexpected(std::string("No such file or directory"));
  const GraphicsCheck check = probe_graphics(graphics_txt, start_log, ops());
  EXPECT_TRUE(children.empty());
  // No child ran, yet the error is put down to dx12, the first in the order, so that the log has
  // an attempt to show.
  EXPECT_EQ(check.attempts,
            (std::vector<Attempt>{{Renderer::dx12,
                                   "Plyfold Pro couldn't find itself to check: No such file or "
                                   "directory"}}));
  ASSERT_EQ(log_entries(start_log).size(), 1u);
  EXPECT_EQ(log_entries(start_log)[0].title, "Graphics check: none started");
}

TEST_F(ProbeGraphics, ReportPassesTheBackEndOn) {
  std::vector<std::string> boxes;
  // The last two arguments show a box and write to standard error.
  const ProbeReport r = probe_and_report(
      graphics_txt, start_log, ops(), [&](const std::string& t) { boxes.push_back(t); },
      [](std::string_view) {});
  EXPECT_FALSE(r.must_end);
  EXPECT_EQ(r.renderer, Renderer::opengl);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ProbeGraphics, ReportChoosesTheBoxByWhetherTheEntryWentIn) {
  // Every back end fails with the same word, to which the judging adds the exit code, as in the
  // list below.
  for (std::size_t i = 0; i < 3; ++i) answers[i] = ProbeRun{exited(1), "", "no"};
  const std::vector<Attempt> all{
      {Renderer::dx12, "no (exit code: 1)"},
      {Renderer::opengl, "no (exit code: 1)"},
      {Renderer::warp, "no (exit code: 1)"},
  };
  {
    std::vector<std::string> boxes;
    const ProbeReport r = probe_and_report(
        graphics_txt, start_log, ops(), [&](const std::string& t) { boxes.push_back(t); },
        [](std::string_view) {});
    EXPECT_TRUE(r.must_end);
    // The log took the entry, so the box only points to the file.
    EXPECT_EQ(boxes, std::vector<std::string>{graphics_failure_text(start_log, true, all)});
  }
  {
    // start.log is there (a folder in its place), but nothing can be added.
    const std::filesystem::path blocked = tmp / "blocked.log";
    std::filesystem::create_directory(blocked);
    std::vector<std::string> boxes;
    (void)probe_and_report(
        graphics_txt, blocked, ops(), [&](const std::string& t) { boxes.push_back(t); },
        [](std::string_view) {});
    // Here the attempts are in the box's text, since the log couldn't take them.
    EXPECT_EQ(boxes, std::vector<std::string>{graphics_failure_text(blocked, false, all)});
  }
}

// Where no check could reach the display, a box there can't show either:
// its text goes to standard error. One check that got further keeps the box.
TEST_F(ProbeGraphics, WithoutTheDisplayTheBoxsTextGoesToStandardError) {
  for (std::size_t i = 0; i < 3; ++i) {
    // This is the start of kVideoStartFailed's text, by which an unreachable display is told from
    // other failures.
    answers[i] = ProbeRun{exited(1), "", "SDL couldn't start its video: x11 not available"};
  }
  std::vector<std::string> boxes;
  std::vector<std::string> errors;
  // Both lists are emptied first, so each call's output is seen alone.
  const auto report = [&] {
    boxes.clear();
    errors.clear();
    return probe_and_report(
        graphics_txt, start_log, ops(), [&](const std::string& t) { boxes.push_back(t); },
        [&](std::string_view t) { errors.emplace_back(t); });
  };
  EXPECT_TRUE(report().must_end);
  EXPECT_TRUE(boxes.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("Plyfold Pro couldn't start its graphics on this PC."));

  // Two of the three still can't reach the display. One other error is enough to move the text
  // from standard error back to a box.
  answers[1] = ProbeRun{exited(1), "", "OpenGL 3.3 couldn't be started"};
  EXPECT_TRUE(report().must_end);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(boxes.size(), 1u);
}

// With SIGCHLD ignored the system reaps the child itself and refuses our
// wait; in a child process of its own, so the test binary keeps its own.
TEST(RunProbeChild, AWaitTheSystemRefusesIsTheChecksError) {
  const std::string answer = os::testing::in_child([] {
    (void)::signal(SIGCHLD, SIG_IGN);
    // The program started here ends at once by itself, so what goes wrong is the wait and not the
    // time limit.
    const std::expected<ProbeRun, std::string> run = run_probe_child("/bin/true", Renderer::dx12);
    return run ? std::string("judged") : run.error();
  });
  EXPECT_EQ(answer, "the check couldn't be waited on: No child processes");
}

TEST(FirstPaintWatchdog, AWordThatIsNoBackEnd) {
  bool ran = false;
  const RunWindow run = [&](Renderer, const WindowOptions&,
                            const AppCreator&) -> std::expected<void, std::string> {
    ran = true;
    return {};
  };
  ::testing::internal::CaptureStderr();
  // 2 is for a word that can't be used, apart from the 1 of a check that failed. The word is
  // judged before a window is asked for, so run is never called.
  EXPECT_EQ(first_paint_watchdog("vulkan", run), 2);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "not a renderer: vulkan\n");
  EXPECT_FALSE(ran);
}

// The check window's answers, each run in a child process of its own: the
// watchdog it starts would end the test binary.
TEST(FirstPaintWatchdog, Answers) {
  struct Case {
    std::string_view name;
    int frames;  // how many frames the fake window runs
    std::expected<void, std::string> result;
    std::string want;  // exit code, standard output, standard error
  };
  // One frame isn't enough to count as painted, while a second one is. A pass prints the adapter's
  // name on standard output; a failure leaves that empty and puts its reason on standard error.
  const Case cases[] = {
      {"painted", 2, {}, "0|llvmpipe\n|"},
      {"closed before painting", 1, {}, "1||the window closed before it painted\n"},
      {"the window's error", 0, std::unexpected(std::string("OpenGL 3.3 couldn't be started")),
       "1||OpenGL 3.3 couldn't be started\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string answer = os::testing::in_child([&] {
      // Done before the run, so that what an earlier test recorded can't decide this answer.
      os::reset_graphics_state_for_tests();
      const RunWindow run = [&](Renderer r, const WindowOptions& w,
                                const AppCreator& create) -> std::expected<void, std::string> {
        // A wrong request is returned as the window's error, so it shows up in the answer that the
        // test compares. The check window is tiny and far outside an ordinary desktop, so the user
        // doesn't see it flash up.
        if (r != Renderer::opengl || w.width != 64 || w.height != 64 || w.x != -30000 ||
            w.y != -30000 || w.title != "Plyfold Pro graphics check") {
          return std::unexpected(std::string("asked for the wrong window"));
        }
        CreationContext cc;
        cc.adapter_name = "llvmpipe";
        std::unique_ptr<WindowApp> app = create(cc);
        ui::FrameContext ctx;
        // The app ends the check by asking to close, so the fake window has to honour that as a
        // real one would.
        for (int i = 0; i < c.frames && !ctx.out.close; ++i) {
          ui::begin_frame(ctx, ui::FrameInput{});
          app->frame(ctx);
        }
        return c.result;
      };
      ::testing::internal::CaptureStdout();
      ::testing::internal::CaptureStderr();
      // The word is written in capitals and small letters here, while restarts use "opengl": case
      // doesn't count.
      const int code = first_paint_watchdog("OpenGL", run);
      const std::string out = ::testing::internal::GetCapturedStdout();
      const std::string err = ::testing::internal::GetCapturedStderr();
      // The child hands back one string, so the code and both streams are joined with bars.
      return std::to_string(code) + "|" + out + "|" + err;
    });
    EXPECT_EQ(answer, c.want);
  }
}

}  // namespace
}  // namespace plyfold::app::gfx
