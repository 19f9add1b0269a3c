// The sample jobs that come with the program: the built-in files are what
// the job file writer makes of the practice jobs, each reads and solves
// with nothing in the way, and they go into a jobs folder only while it
// holds no job, never over a file of their name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/files/job_file.hpp"
#include "app/store/work/job_entry.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "assets/embedded.hpp"
#include "job/file/write.hpp"
#include "tools/samples/practice_jobs.hpp"

namespace plyfold::app::store {
namespace {

namespace fs = std::filesystem;
using os::testing::TempFolder;

std::string_view text_of(const assets::EmbeddedFile& file) {
  return {reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()};
}

std::set<std::string> json_files_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    if (e.path().extension() == ".json") names.insert(e.path().filename().string());
  }
  return names;
}

std::set<std::string> sample_file_names() {
  std::set<std::string> names;
  for (const std::string_view stem : sample_job_stems) names.insert(std::string(stem) + ".json");
  return names;
}

TEST(SampleJobs, TheBuiltInFilesAreWhatTheWriterMakesOfThePracticeJobs) {
  const std::vector<tools::PracticeJob> jobs = tools::practice_jobs();
  const auto files = assets::sample_jobs();
  ASSERT_EQ(jobs.size(), std::size(sample_job_stems));
  ASSERT_EQ(files.size(), jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    EXPECT_EQ(jobs[i].stem, sample_job_stems[i]);
    EXPECT_EQ(jobs[i].job.case_text, jobs[i].stem);
    EXPECT_EQ(files[i].name, jobs[i].stem + ".json");
    const auto written = job::write_job_text(jobs[i].job);
    ASSERT_TRUE(written) << jobs[i].stem;
    EXPECT_EQ(text_of(files[i]), *written)
        << files[i].name << " is not what the writer makes now: run make_samples assets/samples";
  }
}

// Each sample as the jobs list reads it: it opens, solves, has its rooms
// and carpet, and its customer; and it reads back as the very job it was.
TEST(SampleJobs, EachReadsAndSolvesWithNothingInTheWay) {
  TempFolder dir;
  ASSERT_EQ(install_sample_jobs(os::real_file_ops(), dir.path()), 5u);
  const std::vector<tools::PracticeJob> jobs = tools::practice_jobs();
  for (const tools::PracticeJob& sample : jobs) {
    const fs::path path = dir / (sample.stem + ".json");
    const auto read = read_job(path);
    ASSERT_TRUE(read) << sample.stem;
    EXPECT_EQ(*read, sample.job) << sample.stem;
    const JobListEntry entry = scan_job_file(path, job::Settings{});
    EXPECT_FALSE(entry.problem) << sample.stem << ": " << entry.summary;
    EXPECT_EQ(entry.detail, std::nullopt) << sample.stem;
    EXPECT_GT(entry.rooms, 0u) << sample.stem;
    EXPECT_TRUE(entry.carpet_line) << sample.stem;
    EXPECT_TRUE(entry.last_name) << sample.stem;
    EXPECT_EQ(entry.date, sample.stem.substr(0, 10));
  }
  const JobListEntry stairs = scan_job_file(dir / "2026-09-22_stairs-hall.json", job::Settings{});
  EXPECT_EQ(stairs.flights, 1u) << "the stairs and hall have their flight";
}

TEST(SampleJobs, GoOnlyIntoAFolderWithoutJobsAndNeverOverAFileOfTheirName) {
  TempFolder dir;
  os::FileOps& ops = os::real_file_ops();
  const fs::path own = dir / "own";

  // An empty folder gets all five, and still looks like a first run.
  const fs::path empty = dir / "empty";
  fs::create_directories(empty);
  EXPECT_EQ(install_sample_jobs(ops, empty), 5u);
  EXPECT_EQ(json_files_in(empty), sample_file_names());
  EXPECT_TRUE(looks_like_first_run(empty, own));
  EXPECT_EQ(install_sample_jobs(ops, empty), 0u) << "a folder with jobs in it is left alone";

  // Pictures are no jobs; a name already taken (here by a folder) is kept.
  const fs::path taken = dir / "taken";
  fs::create_directories(taken / "2026-10-23_mbr.json");
  os::testing::put_file_making_folders(taken / "sheet.jpg", "not a picture really");
  EXPECT_EQ(install_sample_jobs(ops, taken), 4u);
  EXPECT_TRUE(fs::is_directory(taken / "2026-10-23_mbr.json"));
  EXPECT_EQ(os::testing::file_text(taken / "sheet.jpg"), "not a picture really");

  // A job of the user's own: nothing goes in.
  const fs::path mine = dir / "mine";
  os::testing::put_file_making_folders(mine / "2026-11-01_lee.json", "{}");
  EXPECT_EQ(install_sample_jobs(ops, mine), 0u);
  EXPECT_EQ(json_files_in(mine), std::set<std::string>{"2026-11-01_lee.json"});

  // A jobs folder not made yet is made with them; a file in the folder's
  // place stays as it is.
  EXPECT_EQ(install_sample_jobs(ops, dir / "new" / "jobs"), 5u);
  EXPECT_EQ(json_files_in(dir / "new" / "jobs"), sample_file_names());
  os::testing::put_file_making_folders(dir / "a file", "mine");
  EXPECT_EQ(install_sample_jobs(ops, dir / "a file"), 0u);
  EXPECT_EQ(os::testing::file_text(dir / "a file"), "mine");
}

}  // namespace
}  // namespace plyfold::app::store
