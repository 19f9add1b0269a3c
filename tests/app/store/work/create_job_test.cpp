/*
 * Tests the making of a job file from a date and a last name, and the later rewriting of that
 * job's customer, on real files in a temporary folder. Most creation tests go through one helper
 * that passes a record with no case text, then read the written file back to see which name and
 * day number were chosen. Failures and rival desks are set up beforehand on FaultyFileOps, which
 * acts at the nth call of an operation, so these tests depend on the order in which the tested
 * code calls the file operations. One test forks two real processes instead.
 */
#include "app/store/work/create_job.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/fork_alone.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/files/job_file.hpp"
#include "app/store/work/customer_rewrite.hpp"
#include "job/file/write.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::FaultyFileOps;
using os::testing::file_bytes;
using os::testing::Op;
using os::testing::put_file;
using os::testing::TempFolder;

// The date is typed month first: "10-02-2026" gives file names that begin with "2026-10-02".
const NewJobEntries lee{"10-02-2026", "Lee"};

// A folder that can't be opened gives an empty list, because the error code keeps the iterator
// from throwing. So an empty result means either no files or no folder. The names are sorted
// because directory order is unspecified.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    out.push_back(e.path().filename().native());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Throws when the job can't be read, which fails the test at that point.
job::Job job_of(const std::filesystem::path& path) { return read_job(path).value(); }

std::expected<NewJobMade, std::string> make(os::FileOps& ops, const std::filesystem::path& folder,
                                            const NewJobEntries& entries,
                                            std::optional<std::filesystem::path> photo = {}) {
  // The case text is left empty here; create_job_file has to fill it with the stem of the name it
  // settles on.
  return create_job_file(ops, folder, entries, new_job_record("", entries.last_name), photo);
}

TEST(CreateJobFile, NumbersACustomersJobsOfADay) {
  TempFolder dir;
  os::FileOps& ops = os::real_file_ops();
  // Optional, because the first job of a day carries no number at all, not 1.
  std::vector<std::optional<std::uint32_t>> days;
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    const auto made = make(ops, dir.path(), lee);
    ASSERT_TRUE(made) << made.error();
    EXPECT_FALSE(made->sheet_path);
    const job::Job job = job_of(made->job_path);
    EXPECT_TRUE(job.named_by_last_name);
    // The suffix has to be in both places: the second job is "2026-10-02_lee-2" as case text and
    // as file stem.
    EXPECT_EQ(job.case_text, made->job_path.stem().native());
    days.push_back(job.day_number);
    names.push_back(made->job_path.filename().native());
  }
  EXPECT_EQ(days, (std::vector<std::optional<std::uint32_t>>{std::nullopt, 2, 3}));
  EXPECT_EQ(names, (std::vector<std::string>{"2026-10-02_lee.json", "2026-10-02_lee-2.json",
                                             "2026-10-02_lee-3.json"}));
}

TEST(CreateJobFile, DayNumberIsOneMoreThanTheHighestNotTheCount) {
  TempFolder dir;
  // The files are called a.json and b.json, so the day numbers can only come from what is inside
  // them. Lee has 1 (unwritten) and 3 that day: the highest plus one is 4, while counting the
  // files would give 3, which is taken.
  for (const auto& [name, day] : {std::pair{"a", 1u}, std::pair{"b", 3u}}) {
    job::Job job = new_job_record("2026-10-02_x", "Lee");
    job.named_by_last_name = true;
    if (day > 1) job.day_number = day;
    put_file(dir / (std::string(name) + ".json"), job::write_job_text(job).value());
  }
  const auto made = make(os::real_file_ops(), dir.path(), lee);
  ASSERT_TRUE(made) << made.error();
  EXPECT_EQ(job_of(made->job_path).day_number, 4u);
}

TEST(CreateJobFile, CopiesThePhotoBesideTheJob) {
  TempFolder dir;
  put_file(dir / "Scan.PNG", "photo bytes");
  // The jobs folder doesn't exist yet, so this also covers create_job_file making it.
  const auto made = make(os::real_file_ops(), dir / "jobs", lee, dir / "Scan.PNG");
  ASSERT_TRUE(made) << made.error();
  // The sheet takes the job's stem and the photo's extension in lower case: Scan.PNG ends as
  // _sheet.png.
  EXPECT_EQ(made->sheet_path, dir / "jobs" / "2026-10-02_lee_sheet.png");
  EXPECT_EQ(file_bytes(*made->sheet_path), "photo bytes");
  EXPECT_EQ(names_in(dir / "jobs"),
            (std::vector<std::string>{"2026-10-02_lee.json", "2026-10-02_lee_sheet.png"}));
}

TEST(CreateJobFile, APhotoThatCantBeReadMakesNothing) {
  TempFolder dir;
  const auto made = make(os::real_file_ops(), dir / "jobs", lee, dir / "gone.jpg");
  ASSERT_FALSE(made);
  EXPECT_EQ(made.error(), "The photo didn't copy: No such file or directory");
  // Holds whether or not the jobs folder itself was made, since names_in gives an empty list for
  // both.
  EXPECT_TRUE(names_in(dir / "jobs").empty());
}

TEST(CreateJobFile, ThreeRacesLostGiveUp) {
  TempFolder dir;
  FaultyFileOps ops;
  // Another desk makes each planned name just before this one links it.
  const std::vector<std::string> taken{"2026-10-02_lee", "2026-10-02_lee-2", "2026-10-02_lee-3"};
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value: the hook runs later, inside make, when the loop variable is
    // gone. Without a photo each attempt makes one link, so link i + 1 belongs to the name at
    // index i.
    ops.before(Op::hard_link, i + 1, [&, i] { put_file(dir / (taken[i] + ".json"), "other"); });
  }
  const auto made = make(ops, dir.path(), lee);
  ASSERT_FALSE(made);
  EXPECT_EQ(made.error(),
            "The job wasn't made: jobs of that name were being made at another desk just then. "
            "Click Create again.");
  // '-' sorts before '.', so the plain name comes last. The exact list also shows that no
  // temporary file stays behind after giving up.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"2026-10-02_lee-2.json", "2026-10-02_lee-3.json",
                                                   "2026-10-02_lee.json"}));
  // A hard link fails when its target name exists, so the other desk's bytes must still be there
  // unchanged.
  for (const std::string& name : taken) EXPECT_EQ(file_bytes(dir / (name + ".json")), "other");
}

TEST(CreateJobFile, AnotherDesksSheetIsLeftAndTheNextNameTaken) {
  TempFolder dir;
  put_file(dir / "p.jpg", "mine");
  FaultyFileOps ops;
  // The second link is the sheet's: another desk's sheet is there first.
  ops.before(Op::hard_link, 2, [&] { put_file(dir / "2026-10-02_lee_sheet.jpg", "theirs"); });
  const auto made = make(ops, dir.path(), lee, dir / "p.jpg");
  ASSERT_TRUE(made) << made.error();
  // The first link claimed the plain name for the job and the second lost the sheet's name, so the
  // pair as a whole moves on to "-2"; a job and its sheet share one stem.
  EXPECT_EQ(made->job_path, dir / "2026-10-02_lee-2.json");
  EXPECT_EQ(file_bytes(dir / "2026-10-02_lee-2_sheet.jpg"), "mine");
  EXPECT_EQ(file_bytes(dir / "2026-10-02_lee_sheet.jpg"), "theirs");
  // The job file already linked under the first name has to be withdrawn, or it would stand beside
  // a sheet of another desk.
  EXPECT_FALSE(std::filesystem::exists(dir / "2026-10-02_lee.json"));
}

struct FailCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique.
  std::string label;
  Op op;
  // Which call of op fails, counted from 1.
  int nth;
  // The errno value the failing call reports.
  int number;
  bool photo;
  std::string want;
};

class CreateJobFileFails : public ::testing::TestWithParam<FailCase> {};

// In the photo_write_after_claim case the first write is the job's text and the second the
// photo's. The job's part is therefore already written when the failure comes, and has to be gone
// again at the end.
TEST_P(CreateJobFileFails, LeavesNoJobFile) {
  const FailCase& c = GetParam();
  TempFolder dir;
  put_file(dir / "p.jpg", "mine");
  FaultyFileOps ops;
  ops.fail(c.op, c.nth, c.number);
  const auto made =
      make(ops, dir / "jobs", lee, c.photo ? std::optional(dir / "p.jpg") : std::nullopt);
  ASSERT_FALSE(made);
  EXPECT_EQ(made.error(), c.want);
  EXPECT_TRUE(names_in(dir / "jobs").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreateJobFileFails,
    ::testing::Values(
        FailCase{"disk_full", Op::write_all_bytes, 1, ENOSPC, false,
                 "The job wasn't made: the disk is full. Make room on the disk, then try again."},
        FailCase{"no_access", Op::create_new_file, 1, EACCES, false,
                 "The job wasn't made: the computer doesn't allow writing in that folder. Check "
                 "you can change files in that folder, then try again."},
        FailCase{"photo_read", Op::read_all, 1, EIO, true,
                 "The photo didn't copy: Input/output error"},
        FailCase{"photo_write_after_claim", Op::write_all_bytes, 2, ENOSPC, true,
                 "The photo didn't copy: the disk is full"}),
    [](const auto& info) { return info.param.label; });

TEST(CreateJobFile, AFolderThatCantBeMadeGivesItsPathAndTheSystemsWords) {
  TempFolder dir;
  // A plain file stands where a parent folder is needed, which fails with ENOTDIR for every user,
  // unlike a permission setting.
  put_file(dir / "file", "x");
  const auto made = make(os::real_file_ops(), dir / "file" / "jobs", lee);
  ASSERT_FALSE(made);
  EXPECT_EQ(made.error(), (dir / "file" / "jobs").string() + ": Not a directory");
  // No value means success. Both missing levels are made in one call, and the repeat below shows
  // that a folder already there is a success too.
  EXPECT_EQ(make_folder(dir / "a" / "b"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
  EXPECT_EQ(make_folder(dir / "a" / "b"), std::nullopt);
}

// Two processes make "2026-10-02_main-floor" with their own photos at once.
TEST(CreateJobFile, TwoDesksRacingGetTwoNamesEachWithItsOwnSheet) {
  const NewJobEntries entries{"10-02-2026", "Main Floor"};
  // How far the two processes overlap differs from run to run, so the race is repeated. A fresh
  // folder each round makes the names start again from the plain one.
  for (int round = 0; round < 200; ++round) {
    TempFolder dir;
    const auto jobs = dir / "jobs";
    // Made before the fork, so the desks compete for names and not for the folder.
    ASSERT_EQ(make_folder(jobs), std::nullopt);
    // The bytes differ by desk and by round, so a swapped sheet shows up in the comparison below.
    put_file(dir / "a.jpg", "photo of desk a " + std::to_string(round));
    put_file(dir / "b.jpg", "photo of desk b " + std::to_string(round));
    // Both children block reading this pipe until its last write end is closed, which the parent
    // does after the second fork. That releases them together.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> desks;
    for (const char* photo : {"a.jpg", "b.jpg"}) {
      const pid_t pid = os::testing::fork_alone();
      ASSERT_GE(pid, 0);
      // The child must close its inherited write end first; otherwise its own copy would keep the
      // read from ever ending.
      if (pid == 0) {
        ::close(gate[1]);
        char c;
        (void)::read(gate[0], &c, 1);  // the start: the gate closes
        const auto made =
            create_job_file(jobs, entries, new_job_record("", entries.last_name), dir / photo);
        // _exit runs no destructors, so the child's copy of dir can't act on the folder the parent
        // still uses. The codes tell the parent the result: 2 not made, 3 wrong sheet path, 4
        // unexpected name, 10 the plain name, 11 the "-2" name.
        if (!made) ::_exit(2);
        const std::string got = made->job_path.filename().native();
        if (made->sheet_path !=
            made->job_path.parent_path() / (made->job_path.stem().native() + "_sheet.jpg")) {
          ::_exit(3);
        }
        ::_exit(got == "2026-10-02_main-floor.json"     ? 10
                : got == "2026-10-02_main-floor-2.json" ? 11
                                                        : 4);
      }
      desks.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    std::vector<int> codes;
    for (const pid_t pid : desks) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      // Kept in the order of the forks, so codes[0] is desk a. A child ended by a signal counts as
      // -1.
      codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    // Either desk may win, but 10 twice would mean that both believed they owned the same name.
    ASSERT_TRUE((codes == std::vector<int>{10, 11}) || (codes == std::vector<int>{11, 10}))
        << "round " << round << ": " << codes[0] << " " << codes[1];
    // With codes 11 and 10, desk a has the "-2" stem and desk b the plain one; each sheet is then
    // compared with its own desk's photo.
    const std::string a_stem = codes[0] == 10 ? "2026-10-02_main-floor" : "2026-10-02_main-floor-2";
    const std::string b_stem = codes[0] == 10 ? "2026-10-02_main-floor-2" : "2026-10-02_main-floor";
    EXPECT_EQ(file_bytes(jobs / (a_stem + "_sheet.jpg")), file_bytes(dir / "a.jpg"));
    EXPECT_EQ(file_bytes(jobs / (b_stem + "_sheet.jpg")), file_bytes(dir / "b.jpg"));
    ASSERT_EQ(names_in(jobs),
              (std::vector<std::string>{
                  "2026-10-02_main-floor-2.json", "2026-10-02_main-floor-2_sheet.jpg",
                  "2026-10-02_main-floor.json", "2026-10-02_main-floor_sheet.jpg"}))
        << "round " << round;
  }
}

// A job "2026-10-02_smith.json" of Smith beside a job of Lee on that date.
struct CustomerFolder {
  TempFolder dir;
  // Must stay below dir: members are initialised in order of declaration, and this path is built
  // from dir.
  std::filesystem::path smith = dir / "2026-10-02_smith.json";
  CustomerFolder() {
    for (const auto& [file, name] :
         {std::pair{"2026-10-02_lee.json", "Lee"}, std::pair{"2026-10-02_smith.json", "Smith"}}) {
      job::Job job = new_job_record(std::filesystem::path(file).stem().native(), name);
      // Jobs made by create_job_file carry this flag, so the handwritten ones get it too.
      job.named_by_last_name = true;
      put_file(dir / file, job::write_job_text(job).value());
    }
  }
};

// The other fields keep their defaults, so two customers made from the same name compare equal.
job::Customer customer_named(std::string last) {
  job::Customer c;
  c.last_name = std::move(last);
  return c;
}

TEST(RewriteJobWithCustomer, AnEqualCustomerWritesNothing) {
  CustomerFolder f;
  const auto before = file_bytes(f.smith);
  const auto got = rewrite_job_with_customer(f.smith, customer_named("Smith"));
  ASSERT_TRUE(got) << got.error();
  EXPECT_TRUE(std::holds_alternative<CustomerUnchanged>(*got));
  EXPECT_EQ(file_bytes(f.smith), before);
  // A real rewrite leaves a .bak copy, so its absence shows that the file wasn't even written
  // again with the same bytes.
  EXPECT_FALSE(std::filesystem::exists(f.dir / "2026-10-02_smith.json.bak"));
}

TEST(RewriteJobWithCustomer, AClashMovesTheDayNumberAndKeepsTheFileName) {
  CustomerFolder f;
  // The leading space is on purpose: the clash with "Lee" is still found and the message shows the
  // trimmed name, but the customer is stored as typed.
  const auto got = rewrite_job_with_customer(f.smith, customer_named(" Lee"));
  ASSERT_TRUE(got) << got.error();
  const auto* written = std::get_if<CustomerWritten>(&*got);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->day_moved, "Renamed to Lee (2): there's already a Lee that day.");
  const job::Job job = job_of(f.smith);
  // The Lee already there has no number and counts as 1, so this job becomes 2. Its case text and
  // file name still say smith.
  EXPECT_EQ(job.day_number, 2u);
  EXPECT_EQ(job.customer, customer_named(" Lee"));
  EXPECT_EQ(job.case_text, "2026-10-02_smith");
  EXPECT_EQ(f.dir.names(), (std::vector<std::string>{"2026-10-02_lee.json", "2026-10-02_smith.json",
                                                     "2026-10-02_smith.json.bak"}));
}

TEST(RewriteJobWithCustomer, NoClashKeepsTheDayNumber) {
  CustomerFolder f;
  // No other Jones has that date, so the job gets no number and there is no move to report.
  const auto got = rewrite_job_with_customer(f.smith, customer_named("Jones"));
  ASSERT_TRUE(got) << got.error();
  EXPECT_EQ(std::get<CustomerWritten>(*got).day_moved, std::nullopt);
  EXPECT_EQ(job_of(f.smith).day_number, std::nullopt);
}

TEST(RewriteJobWithCustomer, RefusesTestCasesAndWordsEachFailure) {
  CustomerFolder f;
  const auto test_case = f.dir / "TestData" / "2026-10-02_smith.json";
  // The same bytes are accepted at f.smith in the other tests, so the refusal here comes from the
  // TestData folder in the path.
  os::testing::put_file_making_folders(test_case, file_bytes(f.smith).value());
  EXPECT_EQ(rewrite_job_with_customer(test_case, customer_named("Lee")).error(),
            "This job is a test case: open it and save it as a copy first.");
  EXPECT_EQ(rewrite_job_with_customer(f.dir / "gone.json", customer_named("Lee")).error(),
            "the job file won't open (The file isn't there any more)");

  // Only the first name differs: enough for a write to be attempted, while the last name brings no
  // clash into it.
  job::Customer first = customer_named("Smith");
  first.first_name = "Ann";
  {
    // The first read loads the job and the second checks it again before writing. One added space
    // is enough to count as another save, though the JSON means the same.
    FaultyFileOps ops;
    // Another desk saves between this desk's read and its write.
    ops.before(Op::read_all, 2, [&] { put_file(f.smith, file_bytes(f.smith).value() + " "); });
    EXPECT_EQ(rewrite_job_with_customer(ops, f.smith, first).error(),
              "the job was saved somewhere else since it was read here: try again");
  }
  {
    // The file still ends with the space added above, which doesn't stop it from being read: the
    // failure comes at the first new file.
    FaultyFileOps ops;
    ops.fail(Op::create_new_file, 1, ENOSPC);
    EXPECT_EQ(rewrite_job_with_customer(ops, f.smith, first).error(),
              "the job file couldn't be written (the disk is full). Make room on the disk, then "
              "try again.");
  }
}

}  // namespace
}  // namespace plyfold::app::store
