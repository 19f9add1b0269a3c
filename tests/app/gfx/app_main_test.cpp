/*
 * Runs app_main as a whole on a command line, then checks its exit code and what it passed on.
 * Each test sets up the environment, files or canned results first, and run() then hands app_main
 * the fakes from ops(). The fakes write what they receive into the fixture's members, where the
 * test reads it. They return 5 for a graphics start and 7 for the check window, codes the tests
 * expect from no other path. The members keep their values between runs, so a test that runs twice
 * must clear what it expects to stay empty.
 */
#include "app/gfx/app_main.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/os/app_folders.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/files/window_placement.hpp"
#include "job/file/write.hpp"
#include "job/job.hpp"

namespace plyfold::app::gfx {
namespace {

using os::Renderer;

// The start-up against fakes: a made-up environment over a scratch
// folder, and a graphics start that records what it was asked.
class AppMain : public ::testing::Test {
 protected:
  // HOME decides where start_log lies and PLYFOLD_JOBS where the jobs folder lies. Both point into
  // the scratch folder, so a run stays away from the user's own files.
  AppMain() {
    env.values["HOME"] = tmp.path().string();
    env.values["PLYFOLD_JOBS"] = (tmp / "shop" / "jobs").string();
  }

  // It lies beside the jobs folder, not in it. The fixture doesn't create "shop", so tests that
  // write this file use the helper that makes folders.
  std::filesystem::path graphics_txt() const { return tmp / "shop" / "graphics.txt"; }

  // The lambdas and o.env point back into the fixture, so the result must not outlive it. A change
  // to env made before run() is seen by that run.
  MainOps ops() {
    MainOps o;
    o.env = &env;
    o.install_panic_hook = [this](const std::filesystem::path& log, bool entries) {
      hooks.emplace_back(log, entries);
    };
    o.be_check_window = [this](std::string_view word) {
      check_window = std::string(word);
      return 7;
    };
    o.probe_graphics = [this](const std::filesystem::path& g, const std::filesystem::path& l) {
      probes.push_back("probe_graphics");
      EXPECT_EQ(g, graphics_txt());
      EXPECT_EQ(l, start_log);
      return check;
    };
    // Follows check.passed: with OpenGL it gives {false, opengl} and the start goes on, with
    // nullopt it gives {true, nullopt} and the start ends.
    o.probe_and_report = [this](const std::filesystem::path&, const std::filesystem::path&) {
      probes.push_back("probe_and_report");
      return ProbeReport{!check.passed, check.passed};
    };
    o.load_theme = [this] { return theme; };
    // The function is dropped unrun while true reports a started thread, so no test has a second
    // thread or depends on the UTC offset.
    o.start_thread = [](std::string name, std::function<void()>) {
      EXPECT_EQ(name, "utc-offset");
      return true;
    };
    o.start_graphics = [this](const os::RendererChoice& c, std::span<const std::string> job_args,
                              const WindowOptions& w, const StartPaths& p,
                              const AppCreator& create) {
      choice = c;
      // A span only views its strings, so they are copied to be readable after the call.
      args = std::vector<std::string>(job_args.begin(), job_args.end());
      window = w;
      paths = p;
      CreationContext cc;
      (void)create(cc);
      return 5;
    };
    o.write_error = [this](std::string_view t) { errors.emplace_back(t); };
    return o;
  }

  // The command line leaves out the program's name, so run({}) is a start without arguments. The
  // factory keeps the parts and returns null, which is fine here because the fake start discards
  // the result.
  int run(std::vector<std::string> command_line) {
    const MakeApp make = [this](AppParts p, CreationContext&) -> std::unique_ptr<WindowApp> {
      parts = std::move(p);
      return nullptr;
    };
    return app_main(command_line, make, ops());
  }

  // Must stay ahead of start_log, whose initialiser uses it: members are initialised in the order
  // they are declared.
  os::testing::TempFolder tmp;
  os::Env env;
  std::filesystem::path start_log = tmp / ".local" / "share" / "Plyfold Pro" / "start.log";
  GraphicsCheck check{Renderer::opengl, {}, true};
  std::expected<ui::Theme, ui::Faults> theme = ui::Theme{};
  std::vector<std::pair<std::filesystem::path, bool>> hooks;
  // Empty means the fake behind it was not called; the same holds for choice, window, paths and
  // parts.
  std::optional<std::string> check_window;
  std::vector<std::string> probes;
  std::optional<os::RendererChoice> choice;
  std::vector<std::string> args;
  std::optional<WindowOptions> window;
  std::optional<StartPaths> paths;
  std::optional<AppParts> parts;
  std::vector<std::string> errors;
};

TEST_F(AppMain, NoArgumentsOpenNoJob) {
  EXPECT_EQ(run({}), 5);
  // Stops the test here if the start never got that far, since reading an empty optional is
  // undefined.
  ASSERT_TRUE(window && parts);
  EXPECT_EQ(window->title, "Plyfold Pro");
  EXPECT_EQ(window->width, 1500);
  EXPECT_EQ(window->height, 920);
  EXPECT_EQ(window->min_width, 760);
  EXPECT_EQ(window->min_height, 520);
  EXPECT_TRUE(window->maximized);
  EXPECT_TRUE(window->accept_drops);
  EXPECT_EQ(parts->job_path, std::nullopt);
  EXPECT_EQ(parts->start_log, start_log);
  EXPECT_EQ(parts->folders.jobs_folder, tmp / "shop" / "jobs");
  EXPECT_EQ(hooks, (std::vector<std::pair<std::filesystem::path, bool>>{{start_log, true}}));
  // A first start: the check ran, and its back end is taken as remembered.
  EXPECT_EQ(probes, std::vector<std::string>{"probe_and_report"});
  EXPECT_EQ(choice->renderer, Renderer::opengl);
  EXPECT_EQ(paths->remembered, Renderer::opengl);
  EXPECT_EQ(paths->graphics_txt, graphics_txt());
  EXPECT_TRUE(errors.empty());
}

TEST_F(AppMain, TheJobOnTheCommandLineNamesTheWindow) {
  const std::filesystem::path job = tmp / "not a job.json";
  os::testing::put_file(job, "{ nothing like a job");
  EXPECT_EQ(run({job.string()}), 5);
  EXPECT_EQ(window->title, "Plyfold Pro");  // it doesn't read: the plain title
  EXPECT_EQ(parts->job_path, job);          // and the App is told to open it all the same
  EXPECT_EQ(args, std::vector<std::string>{job.string()});
}

TEST_F(AppMain, AJobThatReadsPutsItsCaseInTheTitle) {
  job::Job job;
  job.case_text = "2026-10-02_lee";
  const std::filesystem::path path = tmp / "lee.json";
  os::testing::put_file(path, job::write_job_text(job).value());
  EXPECT_EQ(run({path.string()}), 5);
  EXPECT_EQ(window->title, "Plyfold Pro 2026-10-02_lee");
  EXPECT_EQ(parts->job_path, path);
}

TEST_F(AppMain, TheSavedPlacementPlacesTheWindowUnlessItIsRefused) {
  struct Case {
    std::string_view name;
    store::WindowPlacement saved;
    bool refused;
  };
  // The numbers are x, y, width, height, then the screen's width and height. 700 is under the
  // minimum width of 760 and 500 under the minimum height of 520; 2000 exceeds the screen's 1920
  // and 1100 its 1080. The row that fits is saved as not maximized, the opposite of the default,
  // so it shows that the saved flag is used.
  const Case cases[] = {
      {"one that fits", {40, 30, 1200, 800, 1920, 1080, false}, false},
      {"under 760 wide", {40, 30, 700, 800, 1920, 1080, false}, true},
      {"under 520 high", {40, 30, 1200, 500, 1920, 1080, true}, true},
      {"wider than its screen", {0, 0, 2000, 800, 1920, 1080, false}, true},
      {"taller than its screen", {0, 0, 1200, 1100, 1920, 1080, false}, true},
  };
  // Built from the same two folders the environment gives, so that the start finds the placement
  // saved here.
  const store::PlacementFile file =
      store::placement_file(os::app_data_folder(env), tmp / "shop" / "jobs");
  os::testing::put_file_making_folders(graphics_txt(), "opengl\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(store::save_window_placement(file, c.saved));
    ASSERT_EQ(run({}), 5);
    // The saved placement reaches the app even when refused; only the window falls back to its
    // defaults.
    EXPECT_EQ(parts->placement, c.saved);
    EXPECT_EQ(parts->placement_refused, c.refused);
    if (c.refused) {
      EXPECT_EQ(window->x, std::nullopt);
      EXPECT_EQ(window->y, std::nullopt);
      EXPECT_EQ(window->width, 1500);
      EXPECT_EQ(window->height, 920);
      EXPECT_TRUE(window->maximized);
    } else {
      EXPECT_EQ(window->x, c.saved.x);
      EXPECT_EQ(window->y, c.saved.y);
      EXPECT_EQ(window->width, static_cast<int>(c.saved.width));
      EXPECT_EQ(window->height, static_cast<int>(c.saved.height));
      EXPECT_EQ(window->maximized, c.saved.maximized);
    }
  }
}

TEST_F(AppMain, TheTwoFormsOfRendererAreOne) {
  os::testing::put_file_making_folders(graphics_txt(), "opengl\n");
  ASSERT_EQ(run({"--renderer=warp"}), 5);
  const os::RendererChoice joined = *choice;
  // Otherwise a second run that never reached the graphics start would be compared with the first
  // run's choice.
  choice.reset();
  ASSERT_EQ(run({"--renderer", "warp"}), 5);
  EXPECT_EQ(*choice, joined);
  EXPECT_EQ(joined.renderer, Renderer::warp);
  EXPECT_TRUE(joined.no_fallback);
}

TEST_F(AppMain, RefusedCommandLines) {
  struct Case {
    std::string_view name;
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {"--renderer last",
       {"a.json", "--renderer"},
       "--renderer takes a name: dx12, opengl, warp or auto"},
      {"--probe-one last", {"--probe-one"}, "--probe-one takes a name"},
      {"two file names",
       {"a.json", "b.json"},
       "usage: lathwork [--renderer dx12|opengl|warp|auto] [<job.json>]"},
      {"a name that isn't text",
       {std::string("\xff.json")},
       "usage: lathwork [--renderer dx12|opengl|warp|auto] [<job.json>]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the row before left, so that each row proves its own single error and that
    // neither a check nor a window came of it.
    errors.clear();
    window.reset();
    probes.clear();
    EXPECT_EQ(run(c.args), 2);
    EXPECT_EQ(errors, std::vector<std::string>{c.error});
    EXPECT_FALSE(window.has_value());
    EXPECT_TRUE(probes.empty());
  }
}

TEST_F(AppMain, ProbeGraphicsComesBeforeTheUsageCheck) {
  struct Case {
    std::string_view name;
    std::optional<Renderer> passed;
    int want;
  };
  // The exit code tells the result: 0 for a card through OpenGL or dx12, 3 when only warp passed,
  // 4 when nothing did. The two file names in the command line would give 2 if the usage check
  // came first.
  const Case cases[] = {
      {"OpenGL passed", Renderer::opengl, 0},
      {"dx12 passed", Renderer::dx12, 0},
      {"only the software one", Renderer::warp, 3},
      {"none", std::nullopt, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    check.passed = c.passed;
    probes.clear();
    EXPECT_EQ(run({"--probe-graphics", "a.json", "b.json"}), c.want);
    EXPECT_EQ(probes, std::vector<std::string>{"probe_graphics"});
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(window.has_value());
  }
}

TEST_F(AppMain, ProbeOneBecomesTheCheckWindowAlone) {
  EXPECT_EQ(run({"--probe-one", "opengl", "a.json", "b.json"}), 7);
  EXPECT_EQ(check_window, "opengl");
  // The false differs from an ordinary start, which installs the hook with true on the same log.
  EXPECT_EQ(hooks, (std::vector<std::pair<std::filesystem::path, bool>>{{start_log, false}}));
  EXPECT_FALSE(window.has_value());
}

TEST_F(AppMain, AStartNamesTheTestSwitchesSetFirst) {
  // Set in the opposite order to the one expected in the line. Neither file exists, yet only the
  // hold switch gets a note about it.
  env.values["PLYFOLD_TEST_HOLD_MOVE"] = (tmp / "gate").string();
  env.values["PLYFOLD_TEST_NODES"] = (tmp / "nodes.txt").string();
  const std::string line = "Test switches set: PLYFOLD_TEST_NODES=" + (tmp / "nodes.txt").string() +
                           ", PLYFOLD_TEST_HOLD_MOVE=" + (tmp / "gate").string() +
                           " (no such file: a move of the jobs folder waits for it)";
  EXPECT_EQ(run({}), 5);
  EXPECT_EQ(errors, std::vector<std::string>{line});
  // Before the start's own refusals, which come after it.
  errors.clear();
  EXPECT_EQ(run({"a.json", "b.json"}), 2);
  // The vector fixes the order as well: the switches' line first, then the usage.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        line, "usage: lathwork [--renderer dx12|opengl|warp|auto] [<job.json>]"}));
  // The graphics check's window, which a start runs as its child, leaves
  // the line to that start.
  errors.clear();
  EXPECT_EQ(run({"--probe-one", "opengl"}), 7);
  EXPECT_TRUE(errors.empty());
}

TEST_F(AppMain, EarlierTriesThatDontReadCountAsNone) {
  os::testing::put_file_making_folders(graphics_txt(), "dx12\n");
  // JSON cut off before its end, so it can't be parsed. The start still goes on, and --renderer
  // wins over the dx12 remembered in graphics.txt.
  env.values["PLYFOLD_TRIED"] = "[{\"renderer\":\"dx12\"";
  EXPECT_EQ(run({"--renderer", "opengl"}), 5);
  EXPECT_TRUE(choice->tried.empty());
  EXPECT_TRUE(choice->no_fallback);  // not a restart: the user's choice
  EXPECT_EQ(choice->renderer, Renderer::opengl);
}

TEST_F(AppMain, ARestartCarriesItsTries) {
  // No graphics.txt is written here, so a remembered back end can't be why the check is skipped.
  // With a try that reads, the same --renderer leaves no_fallback false, and it is taken out of
  // the arguments passed on.
  env.values["PLYFOLD_TRIED"] = R"([{"renderer":"dx12","error":"refused"}])";
  EXPECT_EQ(run({"--renderer", "opengl", "job.json"}), 5);
  EXPECT_EQ(choice->tried, (std::vector<os::Attempt>{{Renderer::dx12, "refused"}}));
  EXPECT_FALSE(choice->no_fallback);
  EXPECT_TRUE(probes.empty());  // tries came with the start: no check
  EXPECT_EQ(args, std::vector<std::string>{"job.json"});
}

TEST_F(AppMain, AnEmptyRendererVariableReadsTheOtherOne) {
  os::testing::put_file_making_folders(graphics_txt(), "dx12\n");
  env.values["PLYFOLD_RENDERER"] = "";
  // Wins over the dx12 in graphics.txt and, like --renderer, sets no_fallback.
  env.values["LATHWORK_RENDERER"] = "warp";
  EXPECT_EQ(run({}), 5);
  EXPECT_EQ(choice->renderer, Renderer::warp);
  EXPECT_TRUE(choice->no_fallback);
}

TEST_F(AppMain, ARememberedBackEndSkipsTheCheck) {
  // The reader has to pass over the comment and the blank line, trim the spaces and ignore case to
  // get warp. A remembered back end leaves no_fallback false, unlike one asked for by name.
  os::testing::put_file_making_folders(graphics_txt(), "# a comment\n\n  WARP \n");
  EXPECT_EQ(run({}), 5);
  EXPECT_TRUE(probes.empty());
  EXPECT_EQ(choice->renderer, Renderer::warp);
  EXPECT_FALSE(choice->no_fallback);
  EXPECT_EQ(paths->remembered, Renderer::warp);
}

TEST_F(AppMain, ACheckThatFindsNothingEndsTheStart) {
  check.passed = std::nullopt;
  EXPECT_EQ(run({}), 1);
  EXPECT_EQ(probes, std::vector<std::string>{"probe_and_report"});
  EXPECT_FALSE(window.has_value());
}

TEST_F(AppMain, BadTokensEndTheStart) {
  // Two faults, to show that they are joined by "; " into one error after the path of the tokens
  // file. The start ends with 2 before a window opens.
  theme = std::unexpected(ui::Faults{"color.ink: not a colour", "space.4: missing"});
  EXPECT_EQ(run({}), 2);
  EXPECT_EQ(errors, std::vector<std::string>{
                        "docs/design/tokens.json: color.ink: not a colour; space.4: missing"});
  EXPECT_FALSE(window.has_value());
}

}  // namespace
}  // namespace plyfold::app::gfx
