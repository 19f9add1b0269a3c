/*
 * Runs reload_jobs_list against real folders on disk and checks what a reload leaves in the app:
 * the job list, the folder listing, the scan cache, the unreachable notice, the selected job and
 * the notes on unsaved work. A test puts job files in place, often reloads once for a starting
 * state, then changes the disk or the app's fields and reloads again. The app keeps its state
 * between those reloads, so the order of the calls is part of what is checked.
 */
#include "app/home_host/jobs_reload.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/store/work/recovery_files.hpp"
#include "app_harness.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;

TEST_F(AppTest, AnUnreachableFolderIsNotedUntilItComesBack) {
  put_job("2026-01-01_a");
  reload_jobs_list(app);
  ASSERT_EQ(app.jobs_list.size(), 1u);
  const fs::path aside = temp / "aside";
  // Moved rather than deleted, so that the same job can come back under the same path further
  // down.
  fs::rename(app.jobs_folder, aside);

  reload_jobs_list(app);
  EXPECT_TRUE(app.jobs_folder_unreachable);
  EXPECT_EQ(app.jobs_folder_problem,
            "The jobs folder can't be reached (" + app.jobs_folder.string() + ").");
  EXPECT_TRUE(app.jobs_list.empty());
  EXPECT_FALSE(app.folder_listing);

  // Another path while the notice is held keeps the first notice's text.
  const fs::path first = app.jobs_folder;
  // Nothing creates this folder, so the reload fails here too, and the check can tell a kept text
  // from one built again for the current path.
  app.jobs_folder = temp / "elsewhere";
  reload_jobs_list(app);
  EXPECT_EQ(app.jobs_folder_problem, "The jobs folder can't be reached (" + first.string() + ").");

  app.jobs_folder = first;
  fs::rename(aside, first);
  reload_jobs_list(app);
  EXPECT_FALSE(app.jobs_folder_unreachable);
  EXPECT_FALSE(app.jobs_folder_problem);
  EXPECT_EQ(app.jobs_list.size(), 1u);
  ASSERT_TRUE(app.folder_listing);
  EXPECT_EQ(app.folder_listing->size(), 1u);
}

// The paths the scan's cache holds, in order.
std::vector<std::string> cached_paths(const App& app) {
  std::vector<std::string> paths;
  for (const auto& [path, cached] : app.scan_cache) paths.push_back(path);
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Sorted like cached_paths, so comparing the two ignores the order on screen but still catches a
// missing, extra or repeated path.
std::vector<std::string> listed_paths(const App& app) {
  std::vector<std::string> paths;
  for (const store::JobListEntry& e : app.jobs_list) paths.push_back(e.path.native());
  std::sort(paths.begin(), paths.end());
  return paths;
}

// However the folder changes over a session, the cache keeps what the
// list shows and nothing more.
TEST_F(AppTest, TheScanCacheHoldsOnlyTheListedJobs) {
  struct Case {
    const char* what;
    std::function<void(App&)> change;
    // Jobs expected after the change, out of the three each case starts with: a delete leaves 2, a
    // rename 3.
    std::size_t listed;
  };
  const std::vector<Case> cases = {
      {"a job deleted", [](App& a) { fs::remove(a.jobs_folder / "2026-01-02_b.json"); }, 2},
      {"a job renamed",
       [](App& a) {
         // The count stays at 3, so only the comparison of paths can show an entry left behind
         // under the old name.
         fs::rename(a.jobs_folder / "2026-01-02_b.json", a.jobs_folder / "2026-01-02_renamed.json");
       },
       3},
      {"another folder",
       [](App& a) {
         const fs::path other = a.jobs_folder.parent_path() / "other";
         fs::create_directories(other);
         fs::copy_file(a.jobs_folder / "2026-01-01_a.json", other / "2026-02-01_x.json");
         // The cache held three paths of the first folder; after the reload it may hold just the
         // one copied file's.
         a.jobs_folder = other;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case's name serves as a folder name, so each case starts with a folder of its own. The
    // app is not reset, so the cache still holds the previous case's paths, and these must go too.
    app.jobs_folder = temp / c.what / "jobs";
    fs::create_directories(app.jobs_folder);
    put_job("2026-01-01_a");
    put_job("2026-01-02_b");
    put_job("2026-01-03_c");
    reload_jobs_list(app);
    c.change(app);
    reload_jobs_list(app);
    EXPECT_EQ(app.jobs_list.size(), c.listed);
    EXPECT_EQ(cached_paths(app), listed_paths(app));
  }
}

// The exception to the cache matching the list: when the folder can't be reached, the list empties
// but both cached jobs stay.
TEST_F(AppTest, AFolderOutOfReachKeepsItsJobsReadForItsReturn) {
  put_job("2026-01-01_a");
  put_job("2026-01-02_b");
  reload_jobs_list(app);
  const fs::path aside = temp / "aside";
  fs::rename(app.jobs_folder, aside);
  reload_jobs_list(app);
  ASSERT_TRUE(app.jobs_list.empty());
  EXPECT_EQ(app.scan_cache.size(), 2u) << "a drive that drops out is not read whole again";
}

TEST_F(AppTest, ADeletedSelectedJobLeavesTheFirstJobSelected) {
  const fs::path b = put_job("2026-01-02_b");
  const fs::path a = put_job("2026-01-01_a");
  const fs::path c = put_job("2026-01-03_c");
  reload_jobs_list(app);
  app.selected_job = b;
  fs::remove(b);
  reload_jobs_list(app);
  // The job dated 2026-01-03 is the expected first one, though it was put last and its name sorts
  // last.
  EXPECT_EQ(app.selected_job, c);
  (void)a;
}

TEST_F(AppTest, WithoutADeskIdentityNoUnsavedWorkIsNoted) {
  put_job("2026-01-01_a");
  // The file's name carries a desk's identity, but with desk_id unset there is none to match it
  // with, so no note may appear.
  os::testing::put_file(app.jobs_folder / "2026-01-01_a.json.desk01.0123456789abcdef.recover",
                        "{}");
  app.desk_id.reset();
  reload_jobs_list(app);
  EXPECT_TRUE(app.unsaved_work_notes.empty());
  EXPECT_FALSE(app.utc_offset_minutes);
}

TEST_F(AppTest, WithADeskIdentityWaitingWorkIsNotedAndTheNetworkCheckRunsOnce) {
  const fs::path job = put_job("2026-01-01_a");
  os::testing::put_file(store::recovery_path(job, "desk01", "0123456789abcdef", 0), "{}");
  app.desk_id = "desk01";
  app.fixed_clock = FixedClock{1790985540, 0};
  reload_jobs_list(app);
  ASSERT_EQ(app.unsaved_work_notes.size(), 1u);
  EXPECT_EQ(app.unsaved_work_notes[0].job, job);
  EXPECT_TRUE(app.unsaved_work_notes[0].text.starts_with("Unsaved work from "));
  // The words between the checked start and end are left open here.
  EXPECT_TRUE(app.unsaved_work_notes[0].text.ends_with(
      " is waiting. Open the job to restore or discard it."));
  ASSERT_TRUE(app.recycle_bin_check);
  EXPECT_EQ(app.recycle_bin_check->folder, app.jobs_folder);
  EXPECT_FALSE(app.recycle_bin_check->warning) << "a local folder";
}

}  // namespace
}  // namespace plyfold::app::test
