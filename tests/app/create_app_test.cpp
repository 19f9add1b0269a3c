/*
 * Builds an App from given folders, graphics facts and fonts, and checks what it holds before its
 * first frame and how it behaves in the frames after. Assembling already reads the folders, so a
 * test writes its files first and then starts. The simpler tests fill in the folders by hand,
 * while the fresh-home ones let the start find them from nothing but a home folder. Where frames
 * are needed, the harness draws them and sends the keys, with the App's own update as the body.
 * Everything lives under a temporary folder, so one test's files don't reach another.
 */
#include "app/create_app.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "app/app_frame.hpp"
#include "app/home_host/open_job.hpp"
#include "app/os/app_folders.hpp"
#include "app/os/env.hpp"
#include "app/os/renderer.hpp"
#include "app/settings/getting_started.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/settings_file.hpp"
#include "app/store/files/shop_file_path.hpp"
#include "app/store/files/start_folders.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app_harness.hpp"

namespace plyfold::app::test {
namespace {

// Adds to the shared App test a set of parts with the built-in theme and a jobs folder of its own.
// The other folders keep their defaults, and a test sets the ones it is about.
class CreateApp : public AppTest {
 protected:
  gfx::AppParts parts() {
    gfx::AppParts p;
    p.theme = ui::test::built_in_theme();
    p.folders.jobs_folder = temp.path() / "start-jobs";
    return p;
  }
};

TEST_F(CreateApp, WithOpenGlTheStartReportNamesNoAdapter) {
  struct Case {
    os::Renderer renderer;
    std::optional<std::string> adapter;
  };
  const Case cases[] = {{os::Renderer::opengl, std::nullopt}, {os::Renderer::dx12, "Card 7"}};
  for (const Case& c : cases) {
    gfx::AppParts p = parts();
    gfx::CreationContext cc;
    // The name is given in both cases, so its absence from the OpenGL report comes from the
    // renderer and not from a missing input.
    cc.adapter_name = "Card 7";
    cc.graphics.renderer = c.renderer;
    const App made = assemble_app(p, cc, ui::test::SharedFonts::get().table);
    // Must hold before the report is read below.
    ASSERT_TRUE(made.start_report.has_value());
    EXPECT_EQ(made.start_report->graphics.adapter, c.adapter);
    EXPECT_EQ(made.start_report->graphics.renderer, c.renderer);
    EXPECT_FALSE(made.start_report->done);
  }
}

TEST_F(CreateApp, AFoldersFileProblemIsTheJobsNotice) {
  gfx::AppParts p = parts();
  p.folders.folders_file_problem = "folders.json can't be read.";
  gfx::CreationContext cc;
  const App made = assemble_app(p, cc, ui::test::SharedFonts::get().table);
  EXPECT_EQ(made.jobs_message, std::optional<std::string>("folders.json can't be read."));
}

TEST_F(CreateApp, ACommandLineJobThatDoesNotReadLeavesTheJobsScreenWithItsNotice) {
  const std::filesystem::path bad = app.jobs_folder / "broken.json";
  os::testing::put_file_making_folders(bad, "{ not a job");
  // Opening needs a frame's context, so it runs as the body of one.
  ui.frame([&](ui::FrameContext& ctx) { open_start_job(app, ctx, bad); });
  EXPECT_EQ(app.screen, Screen::Jobs);
  ASSERT_TRUE(app.jobs_message.has_value());
  EXPECT_TRUE(app.jobs_message->starts_with("broken.json won't open. ")) << *app.jobs_message;
  // Something has to follow the fixed beginning, namely the reason. Its wording is left open here.
  EXPECT_GT(app.jobs_message->size(), std::string("broken.json won't open. ").size());
}

TEST_F(CreateApp, TheDeskAndTheFoldersAreKept) {
  gfx::AppParts p = parts();
  p.app_data = temp.path() / "data";
  p.folders.own_folder = temp.path() / "own";
  p.folders.jobs_source = store::JobsFolderSource::OwnFolder;
  // An empty desk file: the folder is there, but no identity can be read from the file, so the
  // start has to make one.
  os::testing::put_file_making_folders(p.app_data / "desk.txt", "");
  gfx::CreationContext cc;
  const App made = assemble_app(p, cc, ui::test::SharedFonts::get().table);
  ASSERT_TRUE(made.desk_id) << "a desk made where there was none to read";
  EXPECT_FALSE(made.desk_message);
  // The path of folders.json is kept because the jobs folder comes from this computer's own
  // folder. Compare the start from the environment below, where it stays empty.
  EXPECT_EQ(made.folders_file, os::folders_file_path(p.app_data));
  EXPECT_EQ(made.own_folder, p.folders.own_folder);

  // The jobs folder from the environment has no folders.json to keep; a
  // desk identity that can't be made leaves the reason in its place.
  gfx::AppParts q = parts();
  q.app_data = temp.path() / "data-file";
  // A plain file stands where the data folder should be, so no folder can be made there and the
  // desk identity fails on purpose.
  os::testing::put_file_making_folders(q.app_data, "a file, not a folder");
  q.folders.jobs_source = store::JobsFolderSource::Environment;
  const App bare = assemble_app(q, cc, ui::test::SharedFonts::get().table);
  EXPECT_FALSE(bare.desk_id);
  EXPECT_TRUE(bare.desk_message);
  EXPECT_FALSE(bare.folders_file);
}

// The start reads the jobs folder once, after the shop's settings are in:
// one scan is made, with the processor left to a window drawn on the
// processor, and the window is woken once for it.
TEST_F(CreateApp, TheStartReadsTheJobsFolderOnceUnderTheShopsSettings) {
  gfx::AppParts p = parts();
  p.folders.own_folder = temp.path() / "own";
  // The roll differs from the default, which lets the test tell settings that were read from
  // settings that were never loaded.
  os::testing::put_file_making_folders(
      store::shop_file_in(p.folders.own_folder, shop::settings_file_name), R"({"roll": "12'0"})");
  for (const char* stem : {"2026-10-01_a", "2026-10-02_b", "2026-10-03_c"}) {
    os::testing::put_file_making_folders(p.folders.jobs_folder / (std::string(stem) + ".json"),
                                         job_text(stem));
  }
  // Counts the calls of the repaint handle. A second scan, for instance one made before the
  // settings were in and thrown away, would show up as a second wake.
  int wakes = 0;
  gfx::CreationContext cc;
  cc.draws_on_processor = true;
  cc.repaint = ui::RepaintHandle([&] { ++wakes; });
  const App made = assemble_app(p, cc, ui::test::SharedFonts::get().table);
  EXPECT_EQ(wakes, 1) << "one scan started";
  ASSERT_TRUE(made.jobs_scan);
  EXPECT_FALSE(made.jobs_scan->started()) << "its reading waits for the first frame";
  EXPECT_NE(made.shop_settings, job::Settings{});
  // The scan carries its own copy of the settings to compare; equality shows that it was planned
  // after they were read.
  EXPECT_EQ(made.jobs_scan->plan().shop, made.shop_settings);
  EXPECT_EQ(made.jobs_scan->plan().to_read.size(), 3u);
  // The list already has its three entries although no job has been read yet.
  EXPECT_EQ(made.jobs_list.size(), 3u);
}

// The guide opens by itself only on a computer that never kept its own
// settings and whose jobs folder holds nothing but the sample jobs; once
// it was marked seen, a later start leaves it shut.
TEST_F(CreateApp, TheGuideOpensAtItsFirstPageOnAFirstStartOnly) {
  constexpr auto opening = static_cast<std::uint8_t>(settings::GuideState::opening);
  constexpr auto closed = static_cast<std::uint8_t>(settings::GuideState::closed);
  // Runs a whole start on the given folders. Calling it twice with the same ones acts as closing
  // and starting the program again, since only the files carry over.
  const auto started = [&](const std::filesystem::path& own, const std::string& jobs) {
    gfx::AppParts p = parts();
    p.folders.own_folder = own;
    p.folders.jobs_folder = temp.path() / jobs;
    gfx::CreationContext cc;
    return assemble_app(p, cc, ui::test::SharedFonts::get().table);
  };

  const std::filesystem::path own = temp.path() / "own";
  os::testing::put_file_making_folders(temp.path() / "samples" / "2026-10-02_main-floor.json",
                                       job_text("2026-10-02_main-floor"));
  const App first = started(own, "samples");
  EXPECT_EQ(first.getting_started.guide_state, opening);
  EXPECT_EQ(first.getting_started.guide_step, 0);

  // Writes the mark into the settings file of the same own folder, which is the only thing that
  // changes between the first start and the second.
  ASSERT_EQ(shop::mark_getting_started_seen(store::shop_file_in(own, shop::settings_file_name)),
            std::nullopt);
  const App second = started(own, "samples");
  EXPECT_EQ(second.getting_started.guide_state, closed);

  // A jobs folder with a job of the user's own is no first start either.
  os::testing::put_file_making_folders(temp.path() / "mine" / "2026-11-01_lee.json",
                                       job_text("2026-11-01_lee"));
  // A new own folder without the mark, so the job alone keeps the guide shut.
  EXPECT_EQ(started(temp.path() / "own-2", "mine").getting_started.guide_state, closed);
  // Nor is one without a folder of this computer's own to tell.
  EXPECT_EQ(started({}, "samples").getting_started.guide_state, closed);
}

// A fresh computer: a home whose Documents folder already holds another
// program's settings.json and products.json, and the folders the start
// finds there. The shop folder is Documents/Plyfold Pro.
class FreshHome : public CreateApp {
 protected:
  // The files have to be there before start() looks for its folders. Both have the names the
  // shop's own files use, one level above the shop folder.
  FreshHome() {
    os::testing::put_file_making_folders(documents() / "settings.json", others_settings);
    os::testing::put_file_making_folders(documents() / "products.json", others_products);
  }
  std::filesystem::path documents() const { return temp.path() / "home" / "Documents"; }
  std::filesystem::path shop_folder() const { return documents() / "Plyfold Pro"; }

  App start() {
    // Nothing but HOME is set, so every folder found is derived from the temporary home and none
    // from the computer running the test.
    const os::Env env{{{"HOME", (temp.path() / "home").native()}}};
    gfx::AppParts p = parts();
    p.folders = store::resolve_start_folders(env);
    p.app_data = os::app_data_folder(env);
    EXPECT_EQ(p.folders.own_folder, shop_folder());
    gfx::CreationContext cc;
    return assemble_app(p, cc, ui::test::SharedFonts::get().table);
  }
  // Every file of Documents outside the shop folder, with its bytes.
  std::map<std::filesystem::path, std::string> documents_files() const {
    // Folders are recorded too, with a marker for their contents, so a new empty folder would also
    // make two snapshots differ.
    std::map<std::filesystem::path, std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(documents());
         it != std::filesystem::recursive_directory_iterator(); ++it) {
      // The shop folder is where the program may write. Turning off the descent skips all it holds
      // as well as the folder itself.
      if (it->path() == shop_folder()) {
        it.disable_recursion_pending();
        continue;
      }
      files[it->path()] = it->is_regular_file() ? os::testing::file_text(it->path()) : "<folder>";
    }
    return files;
  }

  static constexpr std::string_view others_settings =
      "{\"theme\": \"dark\", \"recent\": [\"a.txt\", \"b.txt\"]}";
  static constexpr std::string_view others_products = R"({"products": [{"name": "Not ours"}]})";
};

TEST_F(FreshHome, TheFirstStartKeepsTheShopsSettingsInTheShopFolderAndLeavesDocumentsAlone) {
  const auto before = documents_files();
  App made = start();
  ASSERT_EQ(made.getting_started.guide_state,
            static_cast<std::uint8_t>(settings::GuideState::opening));
  const auto update = [&](ui::FrameContext& ctx) { app_update(made, ctx); };
  // The guide has to be drawn once before Escape can close it.
  ui.frame(update);
  ui.key(ui::Key::escape, update);
  ASSERT_EQ(made.getting_started.guide_state,
            static_cast<std::uint8_t>(settings::GuideState::closed));
  // Changes a setting of the view after the guide is closed, so that there is a second file to
  // look for in the shop folder.
  ui.key(ui::Key::equals, ui::Mods{.ctrl = true}, update);
  ASSERT_EQ(made.text_size, ui::TextSize::large);
  EXPECT_FALSE(made.jobs_message) << *made.jobs_message;

  const std::filesystem::path own_settings = shop_folder() / "settings.json";
  // Closing the guide is what wrote this mark, and it went to the shop's settings file.
  EXPECT_TRUE(shop::read_getting_started_seen(own_settings));
  // Keys the program doesn't know are kept when a settings file is read. Had the file in Documents
  // been used as a starting point, its "recent" would be among them.
  EXPECT_EQ(shop::read_shop_file(own_settings).other_keys.size(), 0u)
      << "nothing of the other program's file came into the shop's";
  // The whole text is compared, so the file may hold the text size and nothing more.
  EXPECT_EQ(os::testing::file_text(shop_folder() / "view.json"),
            "{\n  \"text_size\": \"large\"\n}\n");
  EXPECT_EQ(documents_files(), before);
}

// The sample jobs come with the program: a fresh home's first start lists
// all five, it still counts as a first run, and the guide's last step opens
// the main floor.
TEST_F(FreshHome, TheFirstStartListsTheSampleJobsAndTheGuideOpensTheMainFloor) {
  App made = start();
  std::set<std::string> listed;
  for (const store::JobListEntry& entry : made.jobs_list) {
    listed.insert(entry.path.stem().string());
    EXPECT_FALSE(entry.problem) << entry.path << ": " << entry.summary;
  }
  // Comparing sets finds a missing sample as well as an extra job, whatever the order of the list.
  EXPECT_EQ(listed, std::set<std::string>(std::begin(store::sample_job_stems),
                                          std::end(store::sample_job_stems)));
  // Writing the samples must not spoil the test for a first run: they are ignored there, where a
  // job of the user's own would count.
  EXPECT_TRUE(store::looks_like_first_run(made.jobs_folder, shop_folder()));
  ASSERT_EQ(made.getting_started.guide_state,
            static_cast<std::uint8_t>(settings::GuideState::opening));

  const auto update = [&](ui::FrameContext& ctx) { app_update(made, ctx); };
  ui.frame(update);
  // Steps count from 0, so eight presses of Enter lead from the first page to step 8.
  for (int step = 1; step < 9; ++step) ui.key(ui::Key::enter, update);
  ASSERT_EQ(made.getting_started.guide_step, 8);
  // The button may not be there at once. Each round sleeps 10 ms and draws a frame, up to 100
  // times, which gives work outside the frame about a second to finish.
  for (int i = 0; i < 100 && !ui.ctx.find_node(ui::AccessRole::button, "Open a sample job"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ui.frame(update);
  }
  ASSERT_NE(ui.ctx.find_node(ui::AccessRole::button, "Open a sample job"), nullptr);
  // On this step Enter opens the sample instead of going on to another page.
  ui.key(ui::Key::enter, update);
  ASSERT_EQ(made.screen, Screen::Job);
  ASSERT_NE(made.job_screen, nullptr);
  EXPECT_EQ(made.job_screen->file_path, made.jobs_folder / "2026-10-02_main-floor.json");
  EXPECT_TRUE(made.job_screen->editor.has_value());
}

TEST_F(FreshHome, TheJobScreenOffersTheProductsOfTheShopFolder) {
  // Must be written before the start. The other program's products.json lies in Documents at the
  // same time, so the test can tell which of the two was read.
  os::testing::put_file_making_folders(shop_folder() / "products.json",
                                       R"({"products": [{"name": "Berber"}]})");
  const auto before = documents_files();
  App made = start();
  const std::filesystem::path job = made.jobs_folder / "2026-11-01_lee.json";
  // Written after the start, so it isn't in the list the start made; the job is opened by its
  // path.
  os::testing::put_file_making_folders(job, job_text("2026-11-01_lee"));
  ui.frame([&](ui::FrameContext& ctx) { ASSERT_TRUE(open_job_screen(made, ctx, job)); });
  // An assert inside the lambda leaves only the lambda, so the screen is checked again here before
  // it is used.
  ASSERT_TRUE(made.job_screen);
  ASSERT_EQ(made.job_screen->products.size(), 1u);
  // The one product is the shop's; "Not ours" from Documents is neither used instead nor added to
  // it.
  EXPECT_EQ(made.job_screen->products[0].name, "Berber");
  EXPECT_EQ(made.products_path, shop_folder() / "products.json");
  // The snapshot still matches after a job was written and opened, so the jobs folder, too, lies
  // outside the part of Documents that is watched.
  EXPECT_EQ(documents_files(), before);
}

}  // namespace
}  // namespace plyfold::app::test
