/*
 * Checks how a moved job's new path is joined from the new folder and the path inside the old one,
 * and fixes the drop prompt's exact words.
 */
#include "app/store/files/moved_job.hpp"

#include <gtest/gtest.h>

#include "app/store/work/drop_files.hpp"

namespace plyfold::app::store {
namespace {

TEST(MovedJob, TheNewPathIsTheNewFolderJoinedWithThePathInsideTheOld) {
  const MovedJob plain = moved_job_record("/old/jobs/a.json", "/a/jobs", "a.json");
  EXPECT_EQ(plain, (MovedJob{"/old/jobs/a.json", "/a/jobs/a.json"}));
  // A slash already ending the new folder must not be doubled.
  EXPECT_EQ(moved_job_record("/old/jobs/a.json", "/a/jobs/", "a.json"), plain);
  EXPECT_EQ(moved_job_record("/old/jobs/2026/a.json", "/a/jobs", "2026/a.json").to,
            "/a/jobs/2026/a.json");
}

TEST(DropText, TheCoversWords) {
  EXPECT_EQ(drop_job_file_text(), "Drop a job file (.json) here to open it.");
}

}  // namespace
}  // namespace plyfold::app::store
