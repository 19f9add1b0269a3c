/*
 * Checks which files in a folder belong to a job, going by their names, and which names are free
 * for a new one. The first test sorts bare names, the next two list real folders, and the last
 * compares the free name found by reading a folder with the one found from a listing taken
 * earlier.
 */
#include "app/store/work/job_files.hpp"

#include <gtest/gtest.h>

#include "app/os/temp_folder.hpp"
#include "app/store/work/free_job_name.hpp"
#include "app/store/work/recovery_files.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::put_file;
using os::testing::TempFolder;
using K = JobFileKind;

TEST(JobFiles, Kinds) {
  const std::string stem = "2026-10-02_main-floor";
  // The recovery name comes from recovery_path itself, not from a text spelled out here, so
  // sorting is tested against the names the program really makes.
  const std::string work = recovery_path(stem + ".json", "desk01", "00ff00ff00ff00ff", 0).native();
  struct Case {
    std::string name;
    std::optional<K> kind;
  };
  // The job's name is matched whatever its case, and the rest must fit a known pattern in full. A
  // .saving file counts only when what precedes its three numbers is itself one of the job's
  // files: the .gif and the doubly wrapped name both fail. "-2.json" belongs to another job, so
  // sharing a beginning is not enough.
  const Case cases[] = {
      {stem + ".json", K::JobFile},
      {"2026-10-02_Main-Floor_sheet.PNG", K::Sheet},
      {stem + "_sheet.jpeg", K::Sheet},
      {stem + ".format5.json", K::FormatCopy},
      {stem + ".format12.json", K::FormatCopy},
      {stem + ".json.bak", K::BakCopy},
      {work, K::Recovery},
      {recovery_path(stem + ".json", "desk01", "00ff00ff00ff00ff", 12).native(), K::Recovery},
      {work + ".1.aside", K::Recovery},
      {stem + ".json.4242-17-0.saving", K::TempFile},
      {stem + ".json.bak.4242-17-0.saving", K::TempFile},
      {work + ".1-2-3.saving", K::TempFile},
      {stem + "_sheet.png.9-9-9.saving", K::TempFile},
      {stem + "-2.json", std::nullopt},
      {stem + ".format.json", std::nullopt},
      {stem + "_sheet.gif", std::nullopt},
      {stem + "_sheet.gif.1-2-3.saving", std::nullopt},
      {stem + ".json.saving", std::nullopt},
      {stem + ".json.1-2-3.saving.4-5-6.saving", std::nullopt},
      {work + ".x.aside", std::nullopt},
      {stem + ".json.desk01.abc.recover", std::nullopt},
      {stem + ".json.other", std::nullopt},
      {"other.json", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(classify_job_file(stem, c.name), c.kind);
  }
  // The extension is passed without its dot, in any case.
  EXPECT_TRUE(is_picture_ext("JPG"));
  EXPECT_TRUE(is_picture_ext("jpeg"));
  EXPECT_FALSE(is_picture_ext("gif"));
  EXPECT_FALSE(is_picture_ext(".png"));
}

TEST(JobFiles, ListsTheJobsFilesInOrder) {
  TempFolder t;
  const std::string stem = "2026-10-02_main-floor";
  const auto job = t / (stem + ".json");
  const auto work = recovery_path(job, "desk01", "00ff00ff00ff00ff", 0);
  for (const auto& p :
       {job, t / "2026-10-02_Main-Floor_sheet.PNG", t / (stem + ".format5.json"),
        t / (stem + ".json.bak"), work, std::filesystem::path(work.native() + ".1.aside"),
        t / (stem + ".json.4242-17-0.saving"), t / (stem + "-2.json"), t / (stem + "_sheet.gif")}) {
    put_file(p, "x");
  }
  // A folder named like a job's file is never listed.
  std::filesystem::create_directory(t / (stem + ".json.bak.1-1-1.saving"));
  std::filesystem::create_directory(t / (stem + "_sheet.png"));
  // The job file comes first and the others follow in byte order of their names, not grouped by
  // kind: "M" sorts before "m", and ".json.4242" before ".json.bak", which puts the temporary file
  // between two copies. The "-2" job and the .gif are left out.
  const std::vector<JobFileEntry> want = {
      {job, K::JobFile},
      {t / "2026-10-02_Main-Floor_sheet.PNG", K::Sheet},
      {t / (stem + ".format5.json"), K::FormatCopy},
      {t / (stem + ".json.4242-17-0.saving"), K::TempFile},
      {t / (stem + ".json.bak"), K::BakCopy},
      {work, K::Recovery},
      {std::filesystem::path(work.native() + ".1.aside"), K::Recovery},
  };
  EXPECT_EQ(job_files(job), want);
}

TEST(JobFiles, TwoJobsThatDifferOnlyInCaseKeepTheirOwnFiles) {
  TempFolder t;
  // This needs a file system that tells a.json from A.json; otherwise the second write would
  // replace the first. Each job then takes only files in its own spelling, so neither is given the
  // other's copy.
  for (const char* name : {"a.json", "A.json", "a_sheet.png", "A.json.bak"})
    put_file(t / name, "x");
  EXPECT_EQ(job_files(t / "a.json"),
            (std::vector<JobFileEntry>{{t / "a.json", K::JobFile}, {t / "a_sheet.png", K::Sheet}}));
  EXPECT_EQ(job_files(t / "A.json"), (std::vector<JobFileEntry>{{t / "A.json", K::JobFile},
                                                                {t / "A.json.bak", K::BakCopy}}));
  // Alone, a job takes its files whatever their case.
  TempFolder u;
  for (const char* name : {"b.json", "B_sheet.png", "B.json.bak"}) put_file(u / name, "x");
  EXPECT_EQ(job_files(u / "b.json").size(), 3u);
}

TEST(JobFiles, FreeJobNames) {
  TempFolder t;
  EXPECT_EQ(free_job_name(os::real_file_ops(), t.path(), "2026-10-02_main"), "2026-10-02_main");
  put_file(t / "2026-10-02_main.json", "x");
  EXPECT_EQ(free_job_name(os::real_file_ops(), t.path(), "2026-10-02_main"), "2026-10-02_main-2");
  // A sheet alone is enough to take a name, even without a job file and in another case, so -2 is
  // passed over and -3 is given.
  put_file(t / "2026-10-02_Main-2_sheet.png", "x");
  EXPECT_EQ(free_job_name(os::real_file_ops(), t.path(), "2026-10-02_main"), "2026-10-02_main-3");
  // Any entry beginning with the name and "." takes it.
  put_file(t / "x.json.bak", "x");
  EXPECT_EQ(free_job_name(os::real_file_ops(), t.path(), "x"), "x-2");
  // A name that only begins another's does not.
  put_file(t / "yz.json", "x");
  EXPECT_EQ(free_job_name(os::real_file_ops(), t.path(), "y"), "y");
  // The names in such a list are lower case already, and the name asked about is lowered to match.
  // "q_" is free because a sheet's name needs the whole "_sheet" after the job's name.
  const std::vector<std::string> names = {"q_sheet.jpg"};
  EXPECT_TRUE(job_name_taken(os::real_file_ops(), t.path(), names, "Q"));
  EXPECT_FALSE(job_name_taken(os::real_file_ops(), t.path(), names, "q_"));
  // The names a listing gave earlier tell the same free name the folder does.
  const std::vector<std::string> listed = lower_entry_names(os::real_file_ops(), t.path());
  for (const char* name : {"2026-10-02_main", "x", "y", "new"}) {
    EXPECT_EQ(free_job_name_among(listed, name), free_job_name(os::real_file_ops(), t.path(), name))
        << name;
  }
  // A folder that can't be listed gives no names, not an error.
  EXPECT_TRUE(lower_entry_names(os::real_file_ops(), t / "missing").empty());
}

}  // namespace
}  // namespace plyfold::app::store
