/*
 * Covers the recovery files that keep unsaved work beside a job file. Their names carry the job's
 * file name, a desk, a fingerprint and at times a counter, and the first tests fix which names
 * read back, how free ones are found and how files are set aside or removed. The search tests then
 * put such files next to a.json and follow them into the folder's list and the offer made on
 * opening the job. Monotonic time is passed in as a value, so the 30-second rule is tested without
 * waiting.
 */
#include "app/store/work/recovery_files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/files/job_file.hpp"
#include "job/file/write.hpp"

namespace plyfold::app::store {
namespace {

using namespace std::chrono_literals;
using os::testing::file_bytes;
using os::testing::put_file;
using os::testing::TempFolder;

constexpr std::string_view desk = "desk01";
// Well formed, with 16 lower-case hex digits, but not computed from a text.
constexpr std::string_view print = "00ff00ff00ff00ff";

TEST(RecoveryNames, ReadBack) {
  // At 33 letters this is too long for a desk as well as for a fingerprint.
  const std::string long_part(33, 'a');
  const RecoveryFile a{"a.json", "desk01", "00ff00ff00ff00ff"};
  struct Case {
    std::string name;
    std::optional<RecoveryFile> want;
  };
  // A counter has one to three digits and leading zeros are fine, so 0 and 007 read back while
  // 1234 doesn't; its value isn't part of the result. Desk and fingerprint refuse capitals and
  // hyphens, and ".recover" must be in lower case, but the job's own ending may be ".JSON". Dots
  // inside the job's name belong to it, as in x.y.json.
  const Case cases[] = {
      {"a.json.desk01.00ff00ff00ff00ff.recover", a},
      {"a.json.desk01.00ff00ff00ff00ff.12.recover", a},
      {"a.json.desk01.00ff00ff00ff00ff.0.recover", a},
      {"a.json.desk01.00ff00ff00ff00ff.007.recover", a},
      {"a.json.desk01.00ff00ff00ff00ff.999.recover", a},
      {"Job.JSON.desk01.00ff00ff00ff00ff.recover",
       RecoveryFile{"Job.JSON", "desk01", "00ff00ff00ff00ff"}},
      {"x.y.json.desk01.00ff00ff00ff00ff.recover",
       RecoveryFile{"x.y.json", "desk01", "00ff00ff00ff00ff"}},
      {"a.json.desk01.abc.recover", std::nullopt},
      {"a.json.Desk01.00ff00ff00ff00ff.recover", std::nullopt},
      {"a.json.desk-1.00ff00ff00ff00ff.recover", std::nullopt},
      {"a.json." + long_part + ".00ff00ff00ff00ff.recover", std::nullopt},
      {"a.json.desk01.00FF00ff00ff00ff.recover", std::nullopt},
      {"a.json.desk01.00ff-0ff00ff00ff.recover", std::nullopt},
      {"a.json.desk01." + long_part + ".recover", std::nullopt},
      {"a.json.desk01.00ff00ff00ff00ff.1234.recover", std::nullopt},
      {"a.json.desk01.00ff00ff00ff00ff.RECOVER", std::nullopt},
      {"a.txt.desk01.00ff00ff00ff00ff.recover", std::nullopt},
      // ".json" is a job file name of 5 bytes.
      {".json.desk01.00ff00ff00ff00ff.recover",
       RecoveryFile{".json", "desk01", "00ff00ff00ff00ff"}},
      {"json.desk01.00ff00ff00ff00ff.recover", std::nullopt},
      {"desk01.00ff00ff00ff00ff.recover", std::nullopt},
      {".recover", std::nullopt},
      {"a.json.desk01.00ff00ff00ff00ff.recover.1.aside", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The three readers must agree on each name, and a folder in front makes no difference to the
    // parse.
    EXPECT_EQ(parse_recovery_name("/jobs/" + c.name), c.want);
    EXPECT_EQ(is_recovery_name(c.name), c.want.has_value());
    EXPECT_EQ(recovery_fingerprint(c.name),
              c.want ? std::optional<std::string>(c.want->fingerprint) : std::nullopt);
  }
}

TEST(RecoveryNames, TheBaseDiffersUnlessTheNameCarriesTheTextsFingerprint) {
  const std::string text = "{\n  \"format\": 6\n}\n";
  const std::string of_text = fnv1a_hex(text);
  const std::string of_empty = fnv1a_hex(std::nullopt);
  // A missing text and an empty one share this fingerprint, FNV-1a's starting value with no bytes
  // mixed in, so the cases below treat them as the same base.
  ASSERT_EQ(of_empty, "cbf29ce484222325");
  struct Case {
    std::optional<std::string_view> text;
    std::string name;
    bool differs;
  };
  // A name that doesn't read back has no fingerprint to compare, so it counts as differing.
  const Case cases[] = {
      {text, "a.json.desk01." + of_text + ".recover", false},
      {text, "a.json.desk01." + of_text + ".3.recover", false},
      {text, "a.json.desk01." + of_empty + ".recover", true},
      {text, "a.json.desk01.00ff00ff00ff00ff.recover", true},
      {std::nullopt, "a.json.desk01." + of_empty + ".recover", false},
      {"", "a.json.desk01." + of_empty + ".recover", false},
      {std::nullopt, "a.json.desk01." + of_text + ".recover", true},
      {text, "a.json.desk01.recover", true},
      {text, "notes.txt", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(recovery_base_differs(c.text, "/jobs/" + c.name), c.differs) << c.name;
  }
}

TEST(RecoveryNames, PathsAndFreeNames) {
  // Counter 0 is left out of the name; other counters stand between the fingerprint and the
  // ending.
  EXPECT_EQ(recovery_path("/j/a.json", desk, print, 0),
            "/j/a.json.desk01.00ff00ff00ff00ff.recover");
  EXPECT_EQ(recovery_path("/j/a.json", desk, print, 7),
            "/j/a.json.desk01.00ff00ff00ff00ff.7.recover");
  EXPECT_EQ(recovery_path("a.json", desk, print, 0), "a.json.desk01.00ff00ff00ff00ff.recover");
  // A job file not ending in ".json" gets names that never read back.
  EXPECT_FALSE(is_recovery_name(recovery_path("/j/a.txt", desk, print, 0)));

  TempFolder t;
  const auto job = t / "a.json";
  EXPECT_EQ(free_recovery_path(os::real_file_ops(), job, desk, print),
            recovery_path(job, desk, print, 0));
  // With 0 to 998 taken, 999 is the last name to be had. After that there is none, since 1000
  // would need four digits and would not read back.
  for (int n = 0; n <= 998; ++n) put_file(recovery_path(job, desk, print, n), "");
  EXPECT_EQ(free_recovery_path(os::real_file_ops(), job, desk, print),
            recovery_path(job, desk, print, 999));
  put_file(recovery_path(job, desk, print, 999), "");
  EXPECT_EQ(free_recovery_path(os::real_file_ops(), job, desk, print), std::nullopt);
}

TEST(RecoveryNames, SettingAsideAndRemoving) {
  TempFolder t;
  os::FileOps& ops = os::real_file_ops();
  put_file(t / "x.recover", "work");
  put_file(t / "x.recover.1.aside", "older");
  // The number 1 is taken by older work, which must not be overwritten, so this file goes to 2.
  EXPECT_EQ(set_aside_recovery_file(ops, t / "x.recover"), t / "x.recover.2.aside");
  EXPECT_EQ(file_bytes(t / "x.recover.2.aside"), "work");
  EXPECT_EQ(file_bytes(t / "x.recover"), std::nullopt);

  put_file(t / "y.recover", "work");
  // Numbers for files set aside run from 1 to 999. With all of them taken the call fails with
  // error number 0 and its own words, and the work stays under its old name.
  for (int n = 1; n <= 999; ++n) put_file(t / ("y.recover." + std::to_string(n) + ".aside"), "");
  EXPECT_EQ(set_aside_recovery_file(ops, t / "y.recover"),
            std::unexpected(SetAsideError{0, "no name left to set it aside under"}));
  EXPECT_EQ(file_bytes(t / "y.recover"), "work");
  // A rename that fails gives its error.
  EXPECT_EQ(set_aside_recovery_file(ops, t / "gone.recover").error().number, ENOENT);

  // Removing: only recovery names, and one already gone is done.
  put_file(t / "a.json", "job");
  // Success doesn't mean that something was removed: a.json is no recovery name, so it is left on
  // disk.
  EXPECT_TRUE(remove_recovery_file(ops, t / "a.json").has_value());
  EXPECT_EQ(file_bytes(t / "a.json"), "job");
  const auto work = recovery_path(t / "a.json", desk, print, 0);
  put_file(work, "work");
  EXPECT_TRUE(remove_recovery_file(ops, work).has_value());
  EXPECT_EQ(file_bytes(work), std::nullopt);
  EXPECT_TRUE(remove_recovery_file(ops, work).has_value());
  os::testing::FaultyFileOps faulty;
  // A failure other than the file being gone already must reach the caller.
  faulty.fail(os::testing::Op::remove_file, 1, EACCES);
  put_file(work, "work");
  EXPECT_EQ(remove_recovery_file(faulty, work), std::unexpected(os::SysError{EACCES}));
}

TEST(RecoveryNames, SamePath) {
  // A "." part is ignored wherever it stands, while letter case and further parts count.
  EXPECT_TRUE(same_path("/j/./a.json", "/j/a.json"));
  EXPECT_TRUE(same_path("./j/a", "j/a"));
  EXPECT_FALSE(same_path("/j/A.json", "/j/a.json"));
  EXPECT_FALSE(same_path("/j/a.json", "/j/a.json/b"));
}

// Sets the file's last-write time to whole seconds since 1970.
void set_time(const std::filesystem::path& path, std::int64_t seconds) {
  struct timespec times[2];
  // utimensat takes the access time first and the last-write time second. Both get the same value,
  // and zero nanoseconds let the tests compare with FileTime{seconds, 0}.
  times[0].tv_sec = seconds;
  times[0].tv_nsec = 0;
  times[1] = times[0];
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

class UnsavedWorkSearch : public ::testing::Test {
 protected:
  // The jobs made here differ only in their note, which is how a test tells whose work it was
  // offered.
  static job::Job job_with(std::string note) {
    job::Job job;
    job.case_text = "2026-10-02_main-floor";
    job.notes = std::vector<std::string>{std::move(note)};
    return job;
  }
  static std::string text_of(const job::Job& job) { return job::write_job_text(job).value(); }

  // The job file has to exist, because recovery files without one are not listed. Its text is kept
  // in saved to be passed on as what the opened job holds.
  void SetUp() override {
    saved = text_of(job_with("saved"));
    put_file(job_file(), saved);
  }
  std::filesystem::path job_file() const { return t / "a.json"; }
  std::filesystem::path work(int counter, std::string_view d = desk) const {
    return recovery_path(job_file(), d, print, counter);
  }
  // Gives an empty string when the content is words instead of a job, so a wrong kind of offer
  // fails the comparison.
  std::string note_of(const UnsavedWork& w) const {
    const auto* job = std::get_if<job::Job>(&w.content);
    return job != nullptr && job->notes && !job->notes->empty() ? job->notes->front() : "";
  }

  TempFolder t;
  std::string saved;
  // Taken once for each test, so that steps such as now + 29s are exact.
  const MonotonicTime now = std::chrono::steady_clock::now();
};

TEST_F(UnsavedWorkSearch, NothingNewIsNotListedAndRemovedOnOpening) {
  // Two kinds of nothing new: the same bytes, and other bytes that read as the same job. The list
  // compares bytes only and still shows the second kind; opening compares the jobs and finds both
  // the same.
  put_file(work(0), saved);
  put_file(work(1), saved + "\n\n  ");  // another layout of the same job
  EXPECT_EQ(find_recovery_files(t.path(), desk, now).size(), 1u);
  // The byte-equal file alone is passed over by the list.
  std::filesystem::remove(work(1));
  EXPECT_TRUE(find_recovery_files(t.path(), desk, now).empty());
  put_file(work(1), saved + "\n\n  ");
  EXPECT_EQ(find_recovery_files(t.path(), desk, now).size(), 1u);
  // Opening finds nothing new and removes both.
  EXPECT_FALSE(unsaved_work_for(job_file(), saved, desk, true, now).has_value());
  EXPECT_EQ(file_bytes(work(0)), std::nullopt);
  EXPECT_EQ(file_bytes(work(1)), std::nullopt);
  // Without remove_same they stay.
  put_file(work(0), saved);
  EXPECT_FALSE(unsaved_work_for(job_file(), saved, desk, false, now).has_value());
  EXPECT_EQ(file_bytes(work(0)), saved);
}

TEST_F(UnsavedWorkSearch, TheNewestFileIsListedAndOffered) {
  // Ten in the morning UTC on 2026-10-02. The files below are stamped at that time, five minutes
  // later and, for the other desk, fifteen minutes later.
  const std::int64_t ten = 1790899200 + 10 * 3600;
  put_file(work(0), text_of(job_with("at ten")));
  set_time(work(0), ten);
  put_file(work(1), text_of(job_with("at five past")));
  set_time(work(1), ten + 300);
  // Another desk's newer file is never listed or offered.
  put_file(work(0, "otherdesk"), text_of(job_with("other desk")));
  set_time(work(0, "otherdesk"), ten + 900);
  // A job that is gone has nothing listed.
  put_file(recovery_path(t / "gone.json", desk, print, 0), text_of(job_with("gone")));

  // Two files of one job make a single entry, which carries the newer time.
  EXPECT_EQ(find_recovery_files(t.path(), desk, now),
            (std::vector<JobWithUnsavedWork>{{job_file(), os::FileTime{ten + 300, 0}}}));
  // Newest first, so the first path is the one to offer.
  EXPECT_EQ(recovery_files_of(job_file(), desk, now), (std::vector{work(1), work(0)}));
  // remove_same is on, but it applies only to work equal to the saved job, so neither file is
  // removed here.
  const auto offer = unsaved_work_for(job_file(), saved, desk, true, now);
  ASSERT_TRUE(offer.has_value());
  EXPECT_EQ(offer->path, work(1));
  EXPECT_EQ(offer->modified, (os::FileTime{ten + 300, 0}));
  EXPECT_EQ(note_of(*offer), "at five past");
  // The older one stays for a later opening.
  EXPECT_TRUE(file_bytes(work(0)).has_value());
}

TEST_F(UnsavedWorkSearch, AFileQueuedForRemovalIsPassedOverFor30Seconds) {
  put_file(work(0), text_of(job_with("unsaved")));
  removal_list_add(work(0), now);
  EXPECT_TRUE(find_recovery_files(t.path(), desk, now + 29s).empty());
  EXPECT_FALSE(unsaved_work_for(job_file(), saved, desk, true, now + 29s).has_value());
  // The hold ends at exactly 30 seconds: at 29 the file is hidden, at 30 it is back.
  EXPECT_EQ(find_recovery_files(t.path(), desk, now + 30s).size(), 1u);
  EXPECT_TRUE(unsaved_work_for(job_file(), saved, desk, true, now + 30s).has_value());
  // Taken out, it is offered at once.
  EXPECT_TRUE(removal_list_take_first(work(0)));
  // The first take removed the entry, so a second finds nothing. It also leaves no entry for this
  // path behind in the list.
  EXPECT_FALSE(removal_list_take_first(work(0)));
  EXPECT_EQ(find_recovery_files(t.path(), desk, now).size(), 1u);
}

TEST_F(UnsavedWorkSearch, AFileThatDoesntReadIsOfferedWithItsWords) {
  // JSON cut off in the middle, as no job file could be.
  put_file(work(0), "{\"format\": ");
  const auto offer = unsaved_work_for(job_file(), saved, desk, true, now);
  ASSERT_TRUE(offer.has_value());
  EXPECT_EQ(offer->path, work(0));
  const auto* words = std::get_if<std::string>(&offer->content);
  ASSERT_NE(words, nullptr);
  // The words are those that opening this file as a job would give.
  EXPECT_EQ(*words, fmt_job_open_error(read_job_file(work(0)).error()));
  EXPECT_FALSE(words->empty());
  // Unreadable work is kept even with remove_same on, since nothing shows that it equals the saved
  // job.
  EXPECT_TRUE(file_bytes(work(0)).has_value());
}

TEST_F(UnsavedWorkSearch, NamesAreBytes) {
  // The byte 0xff never occurs in valid UTF-8, so code that turns the path into checked text and
  // back would lose this file.
  const auto odd = t / "b\xff.json";
  put_file(odd, saved);
  const auto odd_work = recovery_path(odd, desk, print, 0);
  put_file(odd_work, text_of(job_with("odd name")));
  EXPECT_EQ(recovery_files_of(odd, desk, now), std::vector{odd_work});
  const auto listed = find_recovery_files(t.path(), desk, now);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].job_path, odd);
  // Letter case matters: A.json's files are not a.json's.
  put_file(recovery_path(t / "A.json", desk, print, 0), "x");
  EXPECT_TRUE(recovery_files_of(job_file(), desk, now).empty());
}

TEST(WhenText, Words) {
  const std::int64_t day = 1790899200;  // 2026-10-02 00:00 UTC
  const std::int64_t now = day + 15 * 3600;
  struct Case {
    std::optional<std::int64_t> time;
    std::optional<std::int32_t> offset;
    const char* want;
  };
  // Offsets are minutes from UTC and shift both the time and now before their days are compared.
  // With 330, 14:00 UTC becomes 7:30 PM and now becomes 8:30 PM, so it is today. Without an offset
  // the time is given in UTC and says so. Hour 0 is written as 12 AM. A missing or negative time
  // is just "earlier", while 0 is still a real date.
  const Case cases[] = {
      {day + 30 * 60, 0, "12:30 AM today"},
      {day + 12 * 3600, 0, "12:00 PM today"},
      {day + 13 * 3600 + 5 * 60, 0, "1:05 PM today"},
      {day + 9 * 3600 + 5 * 60, 0, "9:05 AM today"},
      {day - 11 * 3600 - 20 * 60, std::nullopt, "12:40 PM UTC yesterday"},
      {day - 6 * 86400 + 13 * 3600 + 5 * 60, 0, "1:05 PM on 09-26-2026"},
      {day + 2 * 86400, 0, "12:00 AM on 10-04-2026"},
      // 23:30 UTC the day before is 7:30 PM in New York that day: yesterday
      // there, as now (11:00 AM) is today.
      {day - 30 * 60, -240, "7:30 PM yesterday"},
      {day + 14 * 3600, 330, "7:30 PM today"},
      {std::nullopt, 0, "earlier"},
      {-1, 0, "earlier"},
      {0, std::nullopt, "12:00 AM UTC on 01-01-1970"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(when_text(c.time, now, c.offset), c.want);
  }
  // Huge values stay a date.
  EXPECT_FALSE(when_text(INT64_MAX, 0, 840).empty());
}

}  // namespace
}  // namespace plyfold::app::store
