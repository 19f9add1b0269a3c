#include "app/home_host/jobs_folder_read.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/store/work/jobs_scan.hpp"
#include "app/store/work/recovery_files.hpp"
#include "app_harness.hpp"
#include "os/faulty_file_ops.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;
using os::testing::Op;

// A reload reads the folder of a long jobs list once: one listing gives
// the Jobs screen's look, the scan's entries and this desk's unsaved work,
// and no file of it is looked at one by one. What it gives is what the
// three separate readings gave.
TEST_F(AppTest, AReadingOfTheJobsFolderListsItOnceAndLooksAtNoFileByItself) {
  for (int i = 0; i < 40; ++i) {
    put_job("2026-10-" + std::to_string(10 + i % 20) + "_job" + std::to_string(i));
  }
  const fs::path job = app.jobs_folder / "2026-10-10_job0.json";
  os::testing::put_file(store::recovery_path(job, "desk01", "0123456789abcdef", 0), "{}");
  os::testing::put_file(app.jobs_folder / "photo.JPG", "jpeg bytes");
  os::testing::put_file(app.jobs_folder / "notes.txt", "not listed");
  fs::create_directory(app.jobs_folder / "old.json");

  os::testing::FaultyFileOps counted;
  const JobsFolderRead read = read_jobs_folder(app.jobs_folder, std::string("desk01"), counted);
  EXPECT_EQ(counted.calls(Op::list_folder), 1);
  EXPECT_EQ(counted.calls(Op::file_info), 2) << "only the recovery file and its job are looked at";

  EXPECT_TRUE(read.reachable);
  EXPECT_EQ(read.listing, store::list_jobs_folder_files(app.jobs_folder));
  ASSERT_TRUE(read.listing);
  EXPECT_EQ(read.listing->size(), 42u) << "40 jobs, the photo and the folder named .json";
  ASSERT_TRUE(read.entries);
  EXPECT_EQ(read.entries->size(), 44u);
  EXPECT_EQ(read.unsaved, store::find_recovery_files(app.jobs_folder, "desk01"));
  ASSERT_EQ(read.unsaved.size(), 1u);
  EXPECT_EQ(read.unsaved[0].job_path, job);
}

TEST_F(AppTest, AFolderThatIsGoneOrCantBeListedReadsAsSuch) {
  os::testing::FaultyFileOps counted;
  const JobsFolderRead gone =
      read_jobs_folder(temp.path() / "gone", std::string("desk01"), counted);
  EXPECT_FALSE(gone.reachable);
  EXPECT_FALSE(gone.listing);
  EXPECT_FALSE(gone.entries);
  EXPECT_TRUE(gone.unsaved.empty());

  // A folder that is there but refuses its listing can be reached all the
  // same; nothing of it is listed.
  put_job("2026-01-01_a");
  counted.fail(Op::list_folder, 2, EACCES);
  const JobsFolderRead refused = read_jobs_folder(app.jobs_folder, std::string("desk01"), counted);
  EXPECT_TRUE(refused.reachable);
  EXPECT_FALSE(refused.listing);
  EXPECT_FALSE(refused.entries);
}

}  // namespace
}  // namespace plyfold::app::test
