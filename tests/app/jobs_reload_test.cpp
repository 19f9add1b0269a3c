#include "app/jobs_reload.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_harness.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;

TEST_F(AppTest, AnUnreachableFolderIsNotedUntilItComesBack) {
  put_job("2026-01-01_a");
  reload_jobs_list(app);
  ASSERT_EQ(app.jobs_list.size(), 1u);
  const fs::path aside = temp / "aside";
  fs::rename(app.jobs_folder, aside);

  reload_jobs_list(app);
  EXPECT_TRUE(app.jobs_folder_unreachable);
  EXPECT_EQ(app.jobs_folder_problem,
            "The jobs folder can't be reached (" + app.jobs_folder.string() + ").");
  EXPECT_TRUE(app.jobs_list.empty());
  EXPECT_FALSE(app.folder_listing);

  // Another path while the notice is held keeps the first notice's text.
  const fs::path first = app.jobs_folder;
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

TEST_F(AppTest, ADeletedSelectedJobLeavesTheFirstJobSelected) {
  const fs::path b = put_job("2026-01-02_b");
  const fs::path a = put_job("2026-01-01_a");
  const fs::path c = put_job("2026-01-03_c");
  reload_jobs_list(app);
  app.selected_job = b;
  fs::remove(b);
  reload_jobs_list(app);
  EXPECT_EQ(app.selected_job, c);
  (void)a;
}

TEST_F(AppTest, WithoutADeskIdentityNoUnsavedWorkIsNoted) {
  put_job("2026-01-01_a");
  os::testing::put_file(app.jobs_folder / "2026-01-01_a.json.desk1.0123456789abcdef0.recover",
                        "{}");
  app.desk_id.reset();
  reload_jobs_list(app);
  EXPECT_TRUE(app.unsaved_work_notes.empty());
  EXPECT_FALSE(app.utc_offset_minutes);
}

}  // namespace
}  // namespace plyfold::app::test
