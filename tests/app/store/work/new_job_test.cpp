/*
 * Exercises naming, creating, numbering and copying jobs in a jobs folder. Typed entries become a
 * case name, the case name leads to free file paths, and the jobs already in the folder supply the
 * day numbers that tell apart jobs with one date and last name. Tests that touch the disk work in
 * a TempFolder through the real file operations, while the numbering rules are run mainly on lists
 * of FolderJob built in memory.
 */
#include "app/store/work/new_job.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/os/temp_folder.hpp"
#include "app/store/files/day_number.hpp"
#include "app/store/files/folder_job.hpp"
#include "app/store/work/job_copy.hpp"
#include "job/file/write.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::put_file;
using os::testing::TempFolder;

struct NameCase {
  std::string label;
  NewJobEntries entries;
  std::string want;  // the case name, or the refusal's text
  // Empty means the entries are good. Otherwise it is the one entry the refusal must point at, and
  // its presence picks the branch taken in the test.
  std::optional<NewJobEntry> entry;
};

class NewJobName : public ::testing::TestWithParam<NameCase> {};

TEST_P(NewJobName, GivesTheCaseNameOrTheEntryToFix) {
  const NameCase& c = GetParam();
  const auto got = new_job_name(c.entries);
  if (!c.entry) {
    // ASSERT ends the test here, so *got is not read when there is no value.
    ASSERT_TRUE(got) << got.error().text;
    EXPECT_EQ(*got, c.want);
  } else {
    ASSERT_FALSE(got) << *got;
    EXPECT_EQ(got.error(), (NewJobRefusal{c.want, *c.entry}));
  }
}

// The order of checks matters when both entries are bad: "soon" with an empty last name gives the
// last name's refusal, not the date's. Dates read as month, day, year with dashes or slashes, and
// are padded, so 10/2/2026 gives 2026-10-02. Labels become gtest names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewJobName,
    ::testing::Values(NameCase{"blank_last_name",
                               {"11-13-2026", " \t "},
                               std::string(no_last_name_text),
                               NewJobEntry::last_name},
                      NameCase{"dashes_only",
                               {"11-13-2026", "--"},
                               std::string(last_name_without_key_text),
                               NewJobEntry::last_name},
                      NameCase{"date_unread",
                               {"13-45-2026", "Lee"},
                               std::string(date_unread_text),
                               NewJobEntry::date},
                      NameCase{"both_wrong_last_name_first",
                               {"soon", ""},
                               std::string(no_last_name_text),
                               NewJobEntry::last_name},
                      NameCase{"good", {"11-13-2026", "  Lee "}, "2026-11-13_lee", std::nullopt},
                      NameCase{"slashes_and_words",
                               {"10/2/2026", "Main Floor"},
                               "2026-10-02_main-floor",
                               std::nullopt}),
    [](const auto& info) { return info.param.label; });

TEST(NewJobName, SentencesAreTheWindowsOwn) {
  EXPECT_EQ(no_last_name_text, "Type the customer's last name: the job goes by it.");
  EXPECT_EQ(last_name_without_key_text, "Type a last name with a letter or a number in it.");
  EXPECT_EQ(date_unread_text, "Type the date as month, day, year, like 11-13-2026.");
}

// Sets the two fields the numbering depends on, which new_job_record leaves at their defaults. An
// empty day stands for day 1 once the job is read as a folder job.
job::Job named_job(std::string case_text, std::string last, std::optional<std::uint32_t> day) {
  job::Job job = new_job_record(case_text, last);
  job.named_by_last_name = true;
  job.day_number = day;
  return job;
}

// value() throws if the job can't be turned into text, so a bad fixture ends the test before a
// file is put down.
void put_job(const std::filesystem::path& path, const job::Job& job) {
  put_file(path, job::write_job_text(job).value());
}

TEST(FolderJobOf, KeysTheLastNameByItsWords) {
  const auto got = folder_job_of(named_job("2026-10-02_smith-jones", "Smith  Jones", {}));
  ASSERT_TRUE(got);
  // The key is lower-cased with one space between words, so the two spaces in "Smith  Jones"
  // shrink in the key but stay in the shown name.
  EXPECT_EQ(*got, (FolderJob{"2026-10-02", "smith jones", "Smith  Jones", 1}));
  // Lee with the case words "kitchen" shows "Lee · Kitchen": no folder job.
  EXPECT_FALSE(folder_job_of(new_job_record("2026-10-02_kitchen", "Lee")));
}

TEST(PlanNewJobFiles, TakesTheFirstFreeNameAndPlacesTheSheet) {
  TempFolder dir;
  const auto jobs = dir / "a" / "jobs";
  const NewJobEntries entries{"10-02-2026", "Lee"};
  os::FileOps& ops = os::real_file_ops();

  // The jobs folder doesn't exist yet, and planning creates it. The sheet is named after the case,
  // not after its source, and takes only the source's extension, in lower case: Plan.JPEG ends up
  // as 2026-10-02_lee_sheet.jpeg.
  auto plan = plan_new_job_files(ops, jobs, entries, std::filesystem::path("/x/Plan.JPEG"));
  ASSERT_TRUE(plan) << plan.error();
  EXPECT_TRUE(std::filesystem::is_directory(jobs));
  EXPECT_EQ(*plan, (NewJobFiles{"2026-10-02_lee", jobs / "2026-10-02_lee.json",
                                jobs / "2026-10-02_lee_sheet.jpeg"}));

  // The job file alone takes the plain name, so the next plan counts on from 2.
  put_file(jobs / "2026-10-02_lee.json", "{}");
  plan = plan_new_job_files(ops, jobs, entries, std::nullopt);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->case_name, "2026-10-02_lee-2");
  EXPECT_EQ(plan->job_path, jobs / "2026-10-02_lee-2.json");
  EXPECT_FALSE(plan->sheet_path);

  // A sheet left alone holds its name too.
  put_file(jobs / "2026-10-02_LEE-2_sheet.png", "x");
  // The sheet's name has LEE-2 in capitals and still blocks lee-2, so names are matched without
  // regard to letter case.
  plan = plan_new_job_files(ops, jobs, entries, std::nullopt);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->case_name, "2026-10-02_lee-3");

  EXPECT_EQ(plan_new_job_files(ops, jobs, {"10-02-2026", ""}, std::nullopt).error(),
            no_last_name_text);
}

TEST(NewJobRecord, HoldsOnlyTheCaseAndTheTrimmedLastName) {
  job::Job want;
  want.case_text = "2026-10-02_lee";
  want.customer = job::Customer{};
  want.customer->last_name = "Lee";
  EXPECT_EQ(new_job_record("2026-10-02_lee", " Lee "), want);
  want.numbers = job::Numbers::walls;
  EXPECT_EQ(new_job_record_walls("2026-10-02_lee", " Lee "), want);
  EXPECT_FALSE(new_job_record("x", "  ").customer);
}

TEST(FolderJobs, ReadsJobFilesOnlyAndSkipsTheOneNamed) {
  TempFolder dir;
  // The day numbers show which files were read: the first file has none and counts as 1, the .JSON
  // one gives 2, and 7 or 8 would mean that the .format5.json or .txt file got in. The broken file
  // and the folder named like a job must be passed over without stopping the listing.
  put_job(dir / "2026-10-02_lee.json", named_job("2026-10-02_lee", "Lee", {}));
  put_job(dir / "2026-10-02_lee-2.JSON", named_job("2026-10-02_lee-2", "Lee", 2));
  put_job(dir / "2026-10-02_lee.format5.json", named_job("2026-10-02_lee", "Lee", 7));
  put_job(dir / "2026-10-02_lee.txt", named_job("2026-10-02_lee", "Lee", 8));
  put_file(dir / "broken.json", "{");
  std::filesystem::create_directory(dir / "sub.json");
  os::FileOps& ops = os::real_file_ops();

  std::vector<std::uint32_t> days;
  for (const FolderJob& j : folder_jobs(ops, dir.path())) days.push_back(j.day);
  // A folder listing comes in no fixed order, so the days are sorted before comparing.
  std::sort(days.begin(), days.end());
  EXPECT_EQ(days, (std::vector<std::uint32_t>{1, 2}));

  // The path to skip differs from the file on disk in letter case, LEE-2.json against lee-2.JSON,
  // and must still match it.
  const auto except = list_folder_jobs(ops, dir.path(), dir / "2026-10-02_LEE-2.json");
  ASSERT_EQ(except.size(), 1u);
  EXPECT_EQ(except[0].day, 1u);
  EXPECT_TRUE(folder_jobs(ops, dir / "missing").empty());
}

struct DayCase {
  std::string label;
  std::vector<std::uint32_t> days;  // of Lee's jobs on 2026-10-02
  std::string case_text;
  std::string last_name;
  std::optional<std::uint32_t> want;
};

class NextDayNumber : public ::testing::TestWithParam<DayCase> {};

TEST_P(NextDayNumber, IsOneMoreThanTheHighest) {
  const DayCase& c = GetParam();
  // Two decoys with day 9: one has the right name on another date, the other the right date under
  // another name. Counting either would give 10.
  std::vector<FolderJob> jobs{{"2026-10-03", "lee", "Lee", 9}, {"2026-10-02", "li", "Li", 9}};
  for (const std::uint32_t d : c.days) jobs.push_back({"2026-10-02", "lee", "Lee", d});
  EXPECT_EQ(next_day_number(jobs, c.case_text, c.last_name), c.want);
}

// No matching job gives no number at all, not 1. Days 1 and 3 give 4, because the highest counts
// and not how many there are. The case text supplies only the date, so "2026-10-02_x" works, while
// "2026-10-0" is too short to hold one. At the largest 32-bit value the number stays put instead
// of wrapping round to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextDayNumber,
    ::testing::Values(DayCase{"none", {}, "2026-10-02_lee", "Lee", std::nullopt},
                      DayCase{"second", {1}, "2026-10-02_lee", "Lee", 2},
                      DayCase{"third", {1, 2}, "2026-10-02_lee-2", "Lee", 3},
                      DayCase{"highest_not_count", {1, 3}, "2026-10-02_lee-3", "Lee", 4},
                      DayCase{"key_by_words", {1}, "2026-10-02_x", " LEE ", 2},
                      DayCase{"short_case", {1}, "2026-10-0", "Lee", std::nullopt},
                      DayCase{
                          "held_at_largest", {4294967295u}, "2026-10-02_lee", "Lee", 4294967295u}),
    [](const auto& info) { return info.param.label; });

TEST(DayNumberClash, OnlyWhenTheNewNameHoldsTheJobsDay) {
  const std::vector<FolderJob> jobs{{"2026-10-02", "lee", "Lee", 1},
                                    {"2026-10-02", "lee", "Lee", 2}};
  // Days 1 and 2 are taken under Lee. A job without a number stands for day 1, so it clashes and
  // is given 3, one above the highest.
  EXPECT_EQ(day_number_clash(jobs, named_job("2026-10-02_smith", "Smith", {}), "Lee"), 3u);
  EXPECT_EQ(day_number_clash(jobs, named_job("2026-10-02_smith", "Smith", 2), " lee"), 3u);
  // Day 3 is still free under Lee, so there is no clash and the job can keep its number.
  EXPECT_EQ(day_number_clash(jobs, named_job("2026-10-02_smith", "Smith", 3), "Lee"), std::nullopt);
  EXPECT_EQ(day_number_clash(jobs, named_job("2026-10-02_smith", "Smith", {}), "  "), std::nullopt);
  job::Job not_named = named_job("2026-10-02_smith", "Smith", {});
  not_named.named_by_last_name = false;
  EXPECT_EQ(day_number_clash(jobs, not_named, "Lee"), std::nullopt);
  EXPECT_EQ(day_number_clash(jobs, named_job("smith", "Smith", {}), "Lee"), std::nullopt);
}

TEST(DayNumberForFolder, CountsTheFoldersJobsForANamedJob) {
  TempFolder dir;
  put_job(dir / "2026-10-02_lee.json", named_job("2026-10-02_lee", "Lee", {}));
  os::FileOps& ops = os::real_file_ops();
  // For a job named by last name the stored 5 is not used: the folder holds one Lee that day,
  // counted as 1, so the answer is 2.
  EXPECT_EQ(day_number_for_folder(ops, dir.path(), "Lee", named_job("2026-10-02_lee", "Lee", 5)),
            2u);
  job::Job own = new_job_record("2026-10-02_lee", "Lee");
  own.day_number = 5;
  // Without named_by_last_name the stored number comes back as it is, whatever the folder holds.
  EXPECT_EQ(day_number_for_folder(ops, dir.path(), "Lee", own), 5u);
  EXPECT_EQ(day_number_for_folder(ops, dir.path(), "Li", named_job("2026-10-02_li", "Li", {})),
            std::nullopt);
}

TEST(DayMovedText, LeavesOutADayNumberOfOne) {
  // The second argument is the number of the job already there; none given reads the same as 1.
  EXPECT_EQ(day_moved_text(named_job("2026-10-02_smith", "Lee", 2), 1),
            "Renamed to Lee (2): there's already a Lee that day.");
  EXPECT_EQ(day_moved_text(named_job("2026-10-02_smith", "Lee", 4), 3),
            "Renamed to Lee (4): there's already a Lee (3) that day.");
  EXPECT_EQ(day_moved_text(named_job("2026-10-02_smith", "Lee", 2), std::nullopt),
            "Renamed to Lee (2): there's already a Lee that day.");
}

TEST(FreeCopyPath, CountsUpFromTheStem) {
  TempFolder dir;
  os::FileOps& ops = os::real_file_ops();
  // A path ending in a slash has no file name, and neither has an empty one, so the copy falls
  // back to the stem "job".
  EXPECT_EQ(free_copy_path(ops, dir.path(), "/elsewhere/"), dir / "job.json");
  put_file(dir / "job.json", "x");
  EXPECT_EQ(free_copy_path(ops, dir.path(), ""), dir / "job-2.json");
  EXPECT_EQ(free_copy_path(ops, dir.path(), "/d/a.json"), dir / "a.json");
  put_file(dir / "a.json", "x");
  put_file(dir / "a-2.json", "x");
  EXPECT_EQ(free_copy_path(ops, dir.path(), "/d/a.json"), dir / "a-3.json");
}

TEST(CopySavedText, NamesTheCopyAndTheFileLeftAlone) {
  // The case word "b" isn't part of the last name, so the job is shown as "A, B".
  job::Job job = new_job_record("2026-10-02_b", "A");
  EXPECT_EQ(copy_saved_text(job, "a.json"),
            "Saved a copy as A, B. This window is on the copy now; a.json is as the other desk "
            "left it.");
}

class FindMeasureSheet
    : public ::testing::TestWithParam<std::pair<std::vector<std::string>, std::string>> {};

TEST_P(FindMeasureSheet, TakesJpgThenJpegThenPng) {
  TempFolder dir;
  // The files are made with the least preferred extension first, so taking the first one made
  // would fail the test.
  for (const std::string& ext : GetParam().first) put_file(dir / ("j_sheet." + ext), "x");
  const auto got = find_measure_sheet(os::real_file_ops(), dir / "j.json");
  if (GetParam().second.empty()) {
    EXPECT_FALSE(got);
  } else {
    EXPECT_EQ(got, dir / ("j_sheet." + GetParam().second));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindMeasureSheet,
    ::testing::Values(std::pair{std::vector<std::string>{"png", "jpeg", "jpg"}, std::string("jpg")},
                      std::pair{std::vector<std::string>{"png", "jpeg"}, std::string("jpeg")},
                      std::pair{std::vector<std::string>{"png"}, std::string("png")},
                      std::pair{std::vector<std::string>{"gif"}, std::string()}),
    [](const auto& info) {
      // gtest doesn't accept an empty test name, so the case where no sheet is found gets a word
      // of its own.
      return info.param.second.empty() ? std::string("none") : info.param.second;
    });

}  // namespace
}  // namespace plyfold::app::store
