/*
 * Checks how a jobs folder becomes the list the window shows: which files count, when the cache
 * spares a reading, how many threads read and in what order the rows stand. A whole scan does it
 * in one call; a run is built from a plan, started, and emptied with take() while its threads
 * read, and its entries then go into the cache that the finished list is made from. The fixture
 * gives each test its own folder, cache, settings and recording reader. Tests about threads make
 * readings wait for one another, with time limits so that a broken order fails instead of hanging.
 */
#include "app/store/work/jobs_scan.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/os/background_thread.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/store/work/jobs_scan_run.hpp"
#include "base/panic_guard.hpp"
#include "held_reads.hpp"
#include "job/file/write.hpp"

namespace plyfold::app::store {
namespace {

namespace fs = std::filesystem;
using os::testing::backdate;
using os::testing::put_file;
using os::testing::TempFolder;

// The text goes through the program's own writer, so the real reader accepts it. The case text is
// the only thing set, which leaves a job with no rooms.
std::string job_file_text(std::string case_text) {
  job::Job job;
  job.case_text = std::move(case_text);
  return job::write_job_text(job).value();
}

// A reader that records what it read, and on which thread, instead of
// reading; an entry names its file.
struct FakeReader {
  // Guards the three records below while readers run. Tests that touch the records directly do so
  // once the scan has returned and nothing writes to them.
  std::mutex mutex;
  std::vector<std::string> read;
  std::set<std::thread::id> threads;
  std::set<std::string> thread_names;
  // Called at the start of each reading, if set. A reading that throws here never reaches the
  // recording, so its file isn't in `read`.
  std::function<void(const fs::path&)> during;

  // The returned reader keeps a pointer to this object, so the FakeReader must outlive every scan
  // or run that uses it. Readers made by several calls share the same records.
  EntryReader reader() {
    return [this](const fs::path& path, const job::Settings&) {
      // Called before the mutex is taken: tests make readings wait for each other in here, and
      // with the mutex held the second one could never get in.
      if (during) during(path);
      // Sixteen bytes, the closing zero included, is the longest thread name Linux keeps; with a
      // smaller buffer the call fails and the name stays empty.
      char name[16] = {};
      ::pthread_getname_np(::pthread_self(), name, sizeof name);
      std::lock_guard lock(mutex);
      read.push_back(path.filename().native());
      threads.insert(std::this_thread::get_id());
      thread_names.insert(name);
      JobListEntry e;
      e.path = path;
      e.title = path.filename().native();
      return e;
    };
  }
  // Several readers finish in no fixed order, so tests compare the sorted names. The copy is made
  // under the lock, and `read` itself keeps the order of reading.
  std::vector<std::string> sorted_reads() {
    std::lock_guard lock(mutex);
    std::vector<std::string> out = read;
    std::sort(out.begin(), out.end());
    return out;
  }
};

// The cache and settings live as long as the test, so a second scan() finds what the first one
// stored. The folder is declared first and therefore goes last.
class JobsScan : public ::testing::Test {
 protected:
  TempFolder dir;
  JobScanCache cache;
  job::Settings shop;
  FakeReader fake;

  // The default of one processor keeps the reading on the calling thread, which makes the order of
  // `fake.read` repeatable. Tests of threads pass more processors or a starter of their own.
  std::vector<JobListEntry> scan(unsigned processors = 1,
                                 ThreadStarter start = start_home_row_thread) {
    return scan_jobs_with(os::real_file_ops(), dir.path(), shop, cache, fake.reader(), start,
                          processors);
  }
};

TEST_F(JobsScan, EmptyAndUnreadableFolders) {
  EXPECT_TRUE(scan().empty());
  put_file(dir / "a.json", "{}");
  ASSERT_EQ(scan().size(), 1u);
  // A folder that can't be listed gives an empty list but must not be taken for one whose jobs
  // were all deleted: the entry of a.json stays in the cache.
  const JobScanCache before = cache;
  EXPECT_TRUE(scan_jobs_with(os::real_file_ops(), dir / "gone", shop, cache, fake.reader(),
                             start_home_row_thread, 1)
                  .empty());
  EXPECT_EQ(cache.size(), before.size());
}

TEST_F(JobsScan, OnlyJobFilesAreRead) {
  // Eight names, of which three are jobs. The ending counts in either case (b.JSON), and
  // a.format.json is an ordinary job while a.format5.json, with a digit after "format", is left
  // out. A further ending after .json rules a name out too.
  for (const char* name : {"a.json", "a.format5.json", "b.JSON", "a.format.json", "a_sheet.jpg",
                           "a.json.bak", "a.json.1-2-3.saving", "notes.txt"}) {
    put_file(dir / name, "{}");
  }
  std::filesystem::create_directory(dir / "folder.json");
  // The link leads to a real job, a.json, and is still passed over, as is the folder whose name
  // ends in .json. Following it would list the same job twice.
  ASSERT_EQ(::symlink("a.json", (dir / "link.json").c_str()), 0);
  scan();
  EXPECT_EQ(fake.sorted_reads(), (std::vector<std::string>{"a.format.json", "a.json", "b.JSON"}));
}

TEST_F(JobsScan, UnchangedFilesComeFromTheCache) {
  put_file(dir / "a.json", "{}");
  put_file(dir / "b.json", "{}");
  backdate(dir / "a.json", 100);
  backdate(dir / "b.json", 100);
  scan();
  EXPECT_EQ(fake.sorted_reads().size(), 2u);
  // Cleared so that the next check sees only the readings of the second scan. No reader is running
  // between scans, so the lock isn't needed.
  fake.read.clear();
  EXPECT_EQ(scan().size(), 2u);
  EXPECT_TRUE(fake.read.empty());
  // The bytes stay "{}" and only the time moves from 100 to 50 back. That alone makes b.json
  // stale, while a.json still comes from the cache.
  backdate(dir / "b.json", 50);  // touched
  scan();
  EXPECT_EQ(fake.read, std::vector<std::string>{"b.json"});
  fake.read.clear();
  // No file changes here, only a shop setting. Entries are made with the settings, so a cached one
  // holds only for the settings it was read with, and both files are read again.
  shop.roll = units::Length{2000};
  scan();
  EXPECT_EQ(fake.sorted_reads(), (std::vector<std::string>{"a.json", "b.json"}));
}

TEST_F(JobsScan, AFileOfAnotherSizeWithTheSameTimeIsReadAgain) {
  put_file(dir / "a.json", "{}");
  backdate(dir / "a.json", 100);
  scan();
  // Taken before the file is written again, since the old times are needed to put them back
  // afterwards.
  struct stat before;
  ASSERT_EQ(::stat((dir / "a.json").c_str(), &before), 0);
  // Three bytes instead of two. With the modified time put back to the nanosecond below, a cache
  // that compared only times would keep the old entry.
  put_file(dir / "a.json", "{ }");
  struct timespec times[2] = {before.st_atim, before.st_mtim};  // touch -r
  ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "a.json").c_str(), times, 0), 0);
  fake.read.clear();
  scan();
  EXPECT_EQ(fake.read, std::vector<std::string>{"a.json"});
}

TEST_F(JobsScan, NewestDatedJobsFirstThenUndated) {
  put_file(dir / "2026-10-02_kitchen.json", job_file_text("2026-10-02_kitchen"));
  put_file(dir / "2026-10-02_hall.json", job_file_text("2026-10-02_hall"));
  put_file(dir / "2026-11-20_den.json", job_file_text("2026-11-20_den"));
  put_file(dir / "misc.json", job_file_text("misc"));
  // Kitchen and hall share the date 2026-10-02, so the time of change decides between them: hall,
  // 100 back, comes before kitchen, 300 back. misc.json was changed last of all and still ends the
  // list, because it has no date.
  backdate(dir / "2026-10-02_kitchen.json", 300);
  backdate(dir / "2026-10-02_hall.json", 100);
  // The real reader is used here, because the status checked below comes from the job's content,
  // which the fake reader doesn't look at.
  const auto list = scan_jobs(dir.path(), shop, cache);
  std::vector<std::string> paths;
  for (const JobListEntry& e : list) paths.push_back(e.path.filename().native());
  EXPECT_EQ(paths, (std::vector<std::string>{"2026-11-20_den.json", "2026-10-02_hall.json",
                                             "2026-10-02_kitchen.json", "misc.json"}));
  EXPECT_EQ(list.back().status, "No rooms yet. Draw its rooms.");
}

TEST_F(JobsScan, AReadingThatThrowsGetsItsOwnEntry) {
  for (const char* name : {"a.json", "x.json", "z.json"}) put_file(dir / name, "{}");
  // Runs on whichever thread reads the file, so the guard has to be on in each reader and not just
  // on the thread that called the scan.
  fake.during = [](const fs::path& path) {
    EXPECT_TRUE(base::panic_guarded());
    if (path.filename() == "x.json") throw std::logic_error("a program fault");
  };
  // The guard belongs to the readings alone: the calling thread has it off before the scan and
  // must find it off afterwards, even though one reading threw.
  EXPECT_FALSE(base::panic_guarded());
  const auto list = scan(4);
  EXPECT_FALSE(base::panic_guarded());
  ASSERT_EQ(list.size(), 3u);
  std::vector<std::string> names;
  for (const JobListEntry& e : list) {
    // The flagged entry carries words for the user that name the file. The exception's own text,
    // "a program fault", appears in none of them.
    if (e.read_panicked) {
      EXPECT_EQ(e.summary, "won't open: something in x.json stops Plyfold Pro");
      EXPECT_EQ(e.name, "Can't open this job");
      EXPECT_EQ(e.detail,
                "Something in x.json stops Plyfold Pro, so it can't open it. Your other jobs are "
                "fine. Ask for a new copy of this one.");
    }
    names.push_back(e.path.filename().native());
  }
  // Without this count the checks inside the loop would pass on a list with no flagged entry at
  // all.
  EXPECT_EQ(std::count_if(list.begin(), list.end(), [](auto& e) { return e.read_panicked; }), 1);
  // A guard inside another gives its flag back.
  {
    // The calling thread reads too, so the scan sets its guard inside this one. A guard that
    // simply switched the flag off on leaving would fail the check after the scan.
    base::PanicGuardScope outer;
    // An int and not a std::exception: a reading that caught only std::exception would let this
    // one out of the scan.
    fake.during = [](const fs::path&) { throw 7; };
    put_file(dir / "b.json", "{}");
    scan();
    EXPECT_TRUE(base::panic_guarded());
  }
  EXPECT_FALSE(base::panic_guarded());
}

TEST_F(JobsScan, OneFileOrOneProcessorReadsOnTheCallingThread) {
  put_file(dir / "a.json", "{}");
  // Eight processors but a single file, so a second thread would have nothing to do.
  scan(8);
  for (const char* name : {"b.json", "c.json", "d.json"}) put_file(dir / name, "{}");
  // Now three new files but one processor. a.json comes from the cache, so the two scans make 1 +
  // 3 = 4 readings, all on this thread.
  scan(1);
  EXPECT_EQ(fake.threads, std::set<std::thread::id>{std::this_thread::get_id()});
  EXPECT_EQ(fake.read.size(), 4u);
}

// The number of readers doesn't simply follow the processors: with eight of them and ten files to
// read, four threads do the work, the calling thread included.
TEST_F(JobsScan, TenFilesOnEightProcessorsUseFourThreads) {
  for (int i = 0; i < 10; ++i) put_file(dir / ("j" + std::to_string(i) + ".json"), "{}");
  // The first four reads wait for each other, so four threads must be there.
  std::mutex m;
  std::condition_variable cv;
  int entered = 0;
  fake.during = [&](const fs::path&) {
    std::unique_lock lock(m);
    // Readings five to ten pass straight through. Only the first four have to meet, and by then
    // they have shown that four threads exist.
    if (entered >= 4) return;
    ++entered;
    cv.notify_all();
    // The wait gives up the lock, which lets the next reader in to raise the count. With fewer
    // than four readers it ends after ten seconds and the test fails.
    const bool all = cv.wait_for(lock, std::chrono::seconds(10), [&] { return entered >= 4; });
    EXPECT_TRUE(all) << "fewer than four readers";
  };
  const auto list = scan(8);
  EXPECT_EQ(list.size(), 10u);
  EXPECT_EQ(fake.threads.size(), 4u);
  EXPECT_TRUE(fake.thread_names.contains("home-row"));
  // Three started threads share one name and the fourth reader is the caller, so four threads
  // leave two names in the set.
  EXPECT_EQ(fake.thread_names.size(), 2u);  // "home-row" and the calling thread's
  EXPECT_EQ(fake.sorted_reads().size(), 10u);
}

TEST_F(JobsScan, ReadersFinishingInReverseStillGiveCandidateOrder) {
  const std::vector<std::string> names = {"2026-01-04_a.json", "2026-01-03_b.json",
                                          "2026-01-02_c.json", "2026-01-01_d.json"};
  for (const std::string& n : names) put_file(dir / n, "{}");
  std::mutex m;
  std::condition_variable cv;
  int entered = 0;
  // Readings have the indexes 0 to 3, so with 4 none may finish yet. The releaser lowers it one at
  // a time, which forces the order 3, 2, 1, 0.
  int released_from = 4;  // reads of index >= this may finish
  std::vector<std::string> order;
  // A folder is listed in whatever order the file system gives, so the test asks for that order
  // instead of assuming the one in `names`.
  const auto listing = os::real_file_ops().list_folder(dir.path()).value();
  std::vector<std::string> candidate_order;
  for (const auto& e : listing) candidate_order.push_back(e.name);
  fake.during = [&](const fs::path& path) {
    // The reading's place in the listing, which tells it when it may finish.
    const auto index = static_cast<int>(
        std::find(candidate_order.begin(), candidate_order.end(), path.filename().native()) -
        candidate_order.begin());
    std::unique_lock lock(m);
    ++entered;
    cv.notify_all();
    cv.wait_for(lock, std::chrono::seconds(10), [&] { return index >= released_from; });
    // Written down under the lock, and the releaser is then woken, because it waits for this list
    // to grow before it lets the next reading go.
    order.push_back(path.filename().native());
    cv.notify_all();
  };
  std::thread releaser([&] {
    std::unique_lock lock(m);
    // Nothing is released until all four readings are under way, so this needs four readers at
    // once. A reading let go earlier could finish before the others had begun.
    cv.wait_for(lock, std::chrono::seconds(10), [&] { return entered >= 4; });
    for (int i = 3; i >= 0; --i) {
      released_from = i;
      cv.notify_all();
      // Waits until the reading just released has finished: for i = 3 one name must be in, for i =
      // 2 two, and for i = 0 all four. Lowering the index sooner would let two readings race.
      cv.wait_for(lock, std::chrono::seconds(10),
                  [&] { return static_cast<int>(order.size()) >= 4 - i; });
    }
  });
  // The entries come out in the order read, here the listing's, before the
  // display sort: give them no date so that the sort keeps that order.
  FakeReader& f = fake;
  // Wraps the fake reader, so the readings still run `during` and are recorded.
  const EntryReader by_listing = [&](const fs::path& path, const job::Settings& s) {
    JobListEntry e = f.reader()(path, s);
    e.date.reset();
    e.modified.reset();
    return e;
  };
  const auto list = scan_jobs_with(os::real_file_ops(), dir.path(), shop, cache, by_listing,
                                   start_home_row_thread, 8);
  // The releaser uses the lock, the counter and the list in this function, so it must end before
  // they go. After the join `order` can be read without the lock.
  releaser.join();
  std::vector<std::string> reversed(candidate_order.rbegin(), candidate_order.rend());
  EXPECT_EQ(order, reversed);
  std::vector<std::string> got;
  for (const JobListEntry& e : list) got.push_back(e.path.filename().native());
  std::vector<std::string> by_path = candidate_order;
  std::sort(by_path.begin(), by_path.end());
  EXPECT_EQ(got, by_path);  // undated, untimed: by path
  // And in the cache, each entry is its own file's.
  for (const std::string& n : names) EXPECT_EQ(cache.at((dir / n).native()).entry.title, n);
}

TEST_F(JobsScan, AStarterThatFailsTwiceStillReadsEverything) {
  for (int i = 0; i < 10; ++i) put_file(dir / ("j" + std::to_string(i) + ".json"), "{}");
  int calls = 0;
  // Four readers need three started threads beside the caller. The first two requests fail and the
  // third succeeds, which makes the three calls counted below.
  const ThreadStarter failing = [&](std::function<void()> body) -> std::optional<std::thread> {
    if (++calls <= 2) return std::nullopt;
    return start_home_row_thread(std::move(body));
  };
  EXPECT_EQ(scan(8, failing).size(), 10u);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(fake.sorted_reads().size(), 10u);
  // At most two: the caller and the one thread that started. It may be the caller alone, if that
  // has read everything before the new thread gets its turn.
  EXPECT_LE(fake.threads.size(), 2u);
}

using testing::held_reader;
using testing::HeldReads;

std::vector<std::string> names_of(const std::vector<JobListEntry>& list) {
  std::vector<std::string> out;
  for (const JobListEntry& e : list) out.push_back(e.path.filename().native());
  return out;
}

TEST_F(JobsScan, BeforeAnyFileIsReadTheRowsComeFromTheListing) {
  put_file(dir / "2026-10-02_kitchen.json", job_file_text("2026-10-02_kitchen"));
  // The job's own text differs from its file name, so the row named "misc" below shows that the
  // file hasn't been opened.
  put_file(dir / "misc.json", job_file_text("Another name"));
  put_file(dir / "2026-11-20_den.json", job_file_text("2026-11-20_den"));
  const auto plan = plan_jobs_scan(os::real_file_ops(), dir.path(), shop, cache);
  ASSERT_TRUE(plan);
  // With true, files still to be read get a row made from the listing. Without it they are left
  // out, as the last check of this test shows.
  const std::vector<JobListEntry> rows = jobs_list_of(*plan, cache, true);
  EXPECT_EQ(names_of(rows), (std::vector<std::string>{"2026-11-20_den.json",
                                                      "2026-10-02_kitchen.json", "misc.json"}));
  for (const JobListEntry& e : rows) {
    EXPECT_TRUE(e.being_read);
    EXPECT_EQ(e.name, e.path.stem().native());
    EXPECT_EQ(e.title, e.path.stem().native());
    EXPECT_EQ(e.status, reading_status_text);
    EXPECT_TRUE(e.modified);
  }
  // The date comes from the start of the file name. misc.json has none there, so its row stays
  // undated and last.
  EXPECT_EQ(rows[0].date, "2026-11-20");
  EXPECT_FALSE(rows[2].date);
  // The files are read in the order their rows show.
  std::vector<std::string> reading;
  // to_read holds indexes into the candidates, not paths, and its own order is the order of
  // reading.
  for (const std::size_t i : plan->to_read) {
    reading.push_back(plan->candidates[i].path.filename().native());
  }
  EXPECT_EQ(reading, names_of(rows));
  EXPECT_TRUE(jobs_list_of(*plan, cache).empty()) << "without the listed rows, none is read yet";
}

TEST_F(JobsScan, ARunReadsInTheOrderTheRowsShowAndEndsWithTheScansList) {
  for (int day = 10; day < 16; ++day) {
    const std::string stem = "2026-10-" + std::to_string(day) + "_job";
    put_file(dir / (stem + ".json"), job_file_text(stem));
  }
  auto gate = std::make_shared<HeldReads>();
  gate->held = {"2026-10-15_job.json"};  // the top row, a slow one
  auto plan = plan_jobs_scan(os::real_file_ops(), dir.path(), shop, cache);
  ASSERT_TRUE(plan);
  // Atomic because the wake is called on the reading thread while the test reads the count on its
  // own.
  std::atomic<int> wakes{0};
  JobsScanRun run(*plan, held_reader(gate), start_home_row_thread, 1, [&] { ++wakes; });
  EXPECT_TRUE(run.take().empty()) << "nothing is read before the start";
  run.start();
  // Waits until the reader is inside the top file, where it is held. Only then does the empty take
  // below show that a reading under way gives no row.
  ASSERT_TRUE(gate->wait_for_arrivals(1));
  EXPECT_TRUE(run.take().empty());
  gate->release("2026-10-15_job.json");
  ASSERT_TRUE(run.wait_until_read(std::chrono::seconds(10)));
  {
    std::lock_guard lock(gate->mutex);
    EXPECT_EQ(gate->read, (std::vector<std::string>{"2026-10-15_job.json", "2026-10-14_job.json",
                                                    "2026-10-13_job.json", "2026-10-12_job.json",
                                                    "2026-10-11_job.json", "2026-10-10_job.json"}))
        << "one reader takes the files top row first";
  }
  const auto taken = run.take();
  ASSERT_EQ(taken.size(), 6u);
  EXPECT_TRUE(run.finished());
  // One wake for each of the six files handed over.
  EXPECT_EQ(wakes.load(), 6);
  // k is a place in the plan's to_read, not in its candidates. cache_scanned needs the same plan
  // to find the file that k stands for.
  for (const auto& [k, entry] : taken) cache_scanned(cache, run.plan(), k, entry);

  // Empty, so the scan it is compared with reads the six files itself and doesn't repeat the run's
  // entries.
  JobScanCache fresh;
  EXPECT_EQ(jobs_list_of(run.plan(), cache), scan_jobs(dir.path(), shop, fresh))
      << "the finished list is the one a whole scan gives";
}

// The list the window ends its reading with, made of the rows it shows:
// the same as the one made from the cache, whatever the shown rows are —
// read, still being read, missing, or of another folder.
TEST_F(JobsScan, TheFinishedListTakenFromTheShownRowsIsTheCachesList) {
  for (const char* stem : {"2026-10-11_a", "2026-10-12_b", "2026-10-13_c", "misc"}) {
    put_file(dir / (std::string(stem) + ".json"), job_file_text(stem));
  }
  const auto plan = plan_jobs_scan(os::real_file_ops(), dir.path(), shop, cache);
  ASSERT_TRUE(plan);
  std::vector<JobListEntry> shown = jobs_list_of(*plan, cache, true);
  for (std::size_t k = 0; k < plan->to_read.size(); ++k) {
    JobListEntry read = scan_job_file(plan->candidates[plan->to_read[k]].path, shop);
    // The cache gets the entry before the status line is set on the row. The lists compared at the
    // end must agree in spite of that difference.
    cache_scanned(cache, *plan, k, read);
    read.status = job_status_line(read.progress);
    const auto row = std::find_if(shown.begin(), shown.end(),
                                  [&](const JobListEntry& e) { return e.path == read.path; });
    ASSERT_NE(row, shown.end());
    // One row left as the listing gave it, one gone, the rest read.
    if (read.path.filename() == "2026-10-12_b.json") continue;
    if (read.path.filename() == "misc.json") {
      // Erasing makes `row` invalid, so the loop goes on at once and doesn't reach the assignment
      // below.
      shown.erase(row);
      continue;
    }
    *row = std::move(read);
  }
  // It shares its date with 2026-10-12_b, so if it weren't dropped it would stand in the middle of
  // the finished list.
  JobListEntry elsewhere;
  elsewhere.path = "/another/folder/2026-10-12_x.json";
  elsewhere.date = "2026-10-12";
  shown.push_back(elsewhere);

  // Made from the cache alone, before the shown rows are moved away. It has the folder's four
  // jobs, without the row from elsewhere.
  const std::vector<JobListEntry> expected = jobs_list_of(*plan, cache);
  ASSERT_EQ(expected.size(), 4u);
  EXPECT_EQ(jobs_list_taking(*plan, cache, std::move(shown)), expected);
}

TEST_F(JobsScan, ASlowRowHoldsBackNoOtherRow) {
  for (int day = 10; day < 16; ++day) {
    const std::string stem = "2026-10-" + std::to_string(day) + "_job";
    put_file(dir / (stem + ".json"), job_file_text(stem));
  }
  auto gate = std::make_shared<HeldReads>();
  gate->held = {"2026-10-15_job.json"};
  const auto plan = plan_jobs_scan(os::real_file_ops(), dir.path(), shop, cache);
  ASSERT_TRUE(plan);
  JobsScanRun run(*plan, held_reader(gate), start_home_row_thread, 4, nullptr);
  run.start();
  // One of the readers is stuck in the top file, so the other five files have to be read past it.
  ASSERT_TRUE(gate->wait_for_reads(5));
  std::vector<std::pair<std::size_t, JobListEntry>> taken;
  // A file the gate counts as read may not be handed over yet, and take() may come back empty
  // during a hand-over. So the test asks again every 10 ms, up to 1000 times, about ten seconds.
  for (int i = 0; i < 1000 && taken.size() < 5; ++i) {
    for (auto& t : run.take()) taken.push_back(std::move(t));
    if (taken.size() < 5) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(taken.size(), 5u) << "the rows below the slow one are in before it";
  for (const auto& [k, entry] : taken) EXPECT_NE(entry.path.filename(), "2026-10-15_job.json");
  EXPECT_EQ(run.left(), 1u);
  gate->release("2026-10-15_job.json");
  ASSERT_TRUE(run.wait_until_read(std::chrono::seconds(10)));
  EXPECT_EQ(run.take().size(), 1u);
  EXPECT_TRUE(run.finished());
}

// A reader runs below the interface thread: put off the processor while it
// hands a row over, it must not hold the frame that takes the rows. Here
// the reader stops inside its hand-over (in the wake it asks there); the
// frame's take comes back at once with nothing, asks for another frame,
// and the row comes with the take after.
TEST_F(JobsScan, ATakeNeverWaitsForAReaderHandingARowOver) {
  put_file(dir / "a.json", job_file_text("a"));
  const auto plan = plan_jobs_scan(os::real_file_ops(), dir.path(), shop, cache);
  ASSERT_TRUE(plan);
  std::mutex mutex;
  std::condition_variable changed;
  bool inside = false;
  bool let_go = false;
  int frame_wakes = 0;
  const std::thread::id frame = std::this_thread::get_id();
  // Called from both sides: by the reader as it hands its row over, and by take() on this thread
  // when it has to try again later. The thread's id tells them apart, since the frame's own call
  // must not wait.
  const auto wake = [&] {
    std::unique_lock lock(mutex);
    if (std::this_thread::get_id() == frame) {
      ++frame_wakes;
      return;
    }
    inside = true;
    changed.notify_all();
    // The wait gives up the mutex, so the test can see `inside` and set `let_go` while the reader
    // stands here.
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return let_go; });
  };
  JobsScanRun run(*plan, fake.reader(), start_home_row_thread, 1, wake);
  run.start();
  {
    std::unique_lock lock(mutex);
    // The take must come only once the reader is in its hand-over. An earlier one would be empty
    // simply because nothing had been read.
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return inside; }));
  }
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_TRUE(run.take().empty());
  // Five seconds lies between the two outcomes: a free take returns at once, while one that waited
  // would last until the reader's own ten-second limit ran out.
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5))
      << "the take waited for the reader";
  {
    std::lock_guard lock(mutex);
    EXPECT_EQ(frame_wakes, 1) << "the next frame is asked for";
    let_go = true;
  }
  changed.notify_all();
  ASSERT_TRUE(run.wait_until_read(std::chrono::seconds(10)));
  const auto taken = run.take();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].second.path, dir / "a.json");
  EXPECT_TRUE(run.finished());
}

TEST_F(JobsScan, ARunLetGoOfReadsNoFurtherFile) {
  for (const char* name : {"a.json", "b.json", "c.json"}) put_file(dir / name, job_file_text(name));
  auto gate = std::make_shared<HeldReads>();
  const auto plan = plan_jobs_scan(os::real_file_ops(), dir.path(), shop, cache);
  ASSERT_TRUE(plan);
  // Taken from the plan, so the file held is the first one read, whatever order the rows have.
  gate->held = {plan->candidates[plan->to_read[0]].path.filename().native()};
  {
    JobsScanRun run(*plan, held_reader(gate), start_home_row_thread, 1, nullptr);
    run.start();
    // The reader must be inside the first file before the run goes at the end of this block.
    // Otherwise the run could end with nothing begun, and the wait for one reading below would
    // fail.
    ASSERT_TRUE(gate->wait_for_arrivals(1));
  }
  // The run is already gone when the held reading is let go. That reading may still finish, but
  // the thread must not go on to the second file.
  gate->release(*gate->held.begin());
  ASSERT_TRUE(gate->wait_for_reads(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // what a thread would read next
  std::lock_guard lock(gate->mutex);
  EXPECT_EQ(gate->read.size(), 1u);
}

TEST_F(JobsScan, ARunWhoseThreadWontStartReadsInPlace) {
  for (const char* name : {"a.json", "b.json"}) put_file(dir / name, job_file_text(name));
  const auto plan = plan_jobs_scan(os::real_file_ops(), dir.path(), shop, cache);
  ASSERT_TRUE(plan);
  const ThreadStarter none = [](std::function<void()>) -> std::optional<std::thread> {
    return std::nullopt;
  };
  JobsScanRun run(*plan, scan_job_file, none, 4, nullptr);
  // With no thread to be had, start() does the reading itself before it returns, so the take that
  // follows has both rows without any waiting.
  run.start();
  EXPECT_EQ(run.take().size(), 2u);
  EXPECT_TRUE(run.finished());
}

// The run the window starts reads on threads below the interface thread,
// so that the frames never wait behind a row; the thread that made the run
// keeps its own priority.
TEST_F(JobsScan, TheWindowsRunReadsBelowTheInterfaceThread) {
  for (int i = 0; i < 8; ++i) {
    const std::string name = "job" + std::to_string(i) + ".json";
    put_file(dir / name, job_file_text(name));
  }
  std::mutex mutex;
  std::vector<bool> below;
  fake.during = [&](const fs::path&) {
    // Asked on the reading thread itself, since the standing belongs to a thread and not to the
    // run.
    const bool background = os::this_thread_runs_in_background();
    std::lock_guard lock(mutex);
    below.push_back(background);
  };
  // The test itself may run niced (a loaded build machine): the starter's
  // own standing is what must not change.
  const bool starter_below = os::this_thread_runs_in_background();
  const auto plan = plan_jobs_scan(os::real_file_ops(), dir.path(), shop, cache);
  ASSERT_TRUE(plan);
  JobsScanRun run(*plan, fake.reader(), start_background_row_thread, 4, nullptr);
  run.start();
  ASSERT_TRUE(run.wait_until_read(std::chrono::seconds(10)));
  EXPECT_EQ(run.take().size(), 8u);
  std::lock_guard lock(mutex);
  // Eight files, eight times true. The starting thread normally isn't in the background, so this
  // also shows that it read none of the rows itself, as it would in a whole scan.
  EXPECT_EQ(below, std::vector<bool>(8, true)) << "every reader runs below";
  EXPECT_EQ(os::this_thread_runs_in_background(), starter_below);
}

TEST(JobsFolder, ScanProcessors) {
  struct Case {
    unsigned processors;
    ScanCores cores;
    unsigned readers;
  };
  // Leaving one processor to the window takes one away, 8 to 7 and 4 to 3, but never goes below
  // one: with 1 the result stays 1, or nobody would read. A count of 0 is treated as one reader.
  for (const Case& c :
       {Case{8, ScanCores::all, 8}, Case{8, ScanCores::one_left_to_the_window, 7},
        Case{4, ScanCores::one_left_to_the_window, 3},
        Case{2, ScanCores::one_left_to_the_window, 1},
        Case{1, ScanCores::one_left_to_the_window, 1}, Case{0, ScanCores::all, 1}}) {
    EXPECT_EQ(scan_processors(c.processors, c.cores), c.readers) << c.processors;
  }
}

TEST(JobsFolder, ListingOfJobsAndPictures) {
  TempFolder dir;
  for (const char* name : {"b.json", "a.JPG", "a.json", "c.png", "d.jpeg", "e.txt", "f.json.bak"}) {
    put_file(dir / name, "x");
  }
  // A folder with a picture's name stays in this listing, unlike folder.json in the scan, which is
  // passed over.
  std::filesystem::create_directory(dir / "photos.png");
  const auto files = list_jobs_folder_files(dir.path());
  ASSERT_TRUE(files);
  std::vector<std::string> names;
  for (const JobsFolderFile& f : *files) {
    names.push_back(f.path.filename().native());
    EXPECT_TRUE(f.modified.has_value());
  }
  // Names are compared byte by byte, so the capital J puts a.JPG before a.json. The text file and
  // the .bak copy are left out.
  EXPECT_EQ(names, (std::vector<std::string>{"a.JPG", "a.json", "b.json", "c.png", "d.jpeg",
                                             "photos.png"}));
  // No value, and not an empty list, so a caller can tell a folder it can't read from one without
  // jobs.
  EXPECT_EQ(list_jobs_folder_files(dir / "gone"), std::nullopt);
}

// A whole part of the path must be "testdata", in any case and at any place. "testdata2" only
// begins with it and doesn't count.
TEST(JobsFolder, TestdataPaths) {
  EXPECT_TRUE(is_testdata_path("/jobs/TestData/x.json"));
  EXPECT_TRUE(is_testdata_path("testdata/x.json"));
  EXPECT_TRUE(is_testdata_path("/jobs/x/TESTDATA"));
  EXPECT_FALSE(is_testdata_path("/jobs/testdata2/x.json"));
  EXPECT_FALSE(is_testdata_path("/jobs/x.json"));
}

TEST(JobsFolder, FirstRun) {
  TempFolder dir;
  const auto jobs = dir / "jobs";
  const auto own = dir / "own";
  std::filesystem::create_directory(jobs);
  // This job doesn't count as the user's own work, nor do the two pictures, while
  // 2026-11-01_mine.json further down does.
  put_file(jobs / "2026-10-20_bsmt.json", "{}");
  put_file(jobs / "2026-10-20_bsmt_sheet.jpg", "x");
  put_file(jobs / "logo.png", "x");
  EXPECT_TRUE(looks_like_first_run(jobs, own));  // no such folder
  std::filesystem::create_directory(own);
  EXPECT_TRUE(looks_like_first_run(jobs, own));  // no settings.json in it
  EXPECT_TRUE(looks_like_first_run(dir / "no jobs", own));
  put_file(jobs / "2026-11-01_mine.json", "{}");
  EXPECT_FALSE(looks_like_first_run(jobs, own));
  // Taken away again so that settings.json alone decides the last check. Either one, a job of the
  // user's or saved settings, ends the first run.
  std::filesystem::remove(jobs / "2026-11-01_mine.json");
  put_file(own / "settings.json", "{}");
  EXPECT_FALSE(looks_like_first_run(jobs, own));
}

// Each job added is preferred to those before it. The dates don't decide: the first, 2026-10-23,
// is the newest, and the last, 2026-10-02, lies between the other two.
TEST(JobsFolder, SampleJobToOpen) {
  TempFolder dir;
  EXPECT_EQ(find_sample_job(dir.path()), std::nullopt);
  put_file(dir / "2026-10-23_mbr.json", "{}");
  EXPECT_EQ(find_sample_job(dir.path()), dir / "2026-10-23_mbr.json");
  put_file(dir / "2026-09-22_stairs-hall.json", "{}");
  EXPECT_EQ(find_sample_job(dir.path()), dir / "2026-09-22_stairs-hall.json");
  put_file(dir / "2026-10-02_main-floor.json", "{}");
  EXPECT_EQ(find_sample_job(dir.path()), dir / "2026-10-02_main-floor.json");
}

// Between the fixed start and .tmp stand sixteen digits from 0-9 and a-f. A capital F, fifteen
// digits or anything after .tmp makes it some other file, which must not be taken for a check
// file.
TEST(JobsFolder, BinCheckFileNames) {
  EXPECT_TRUE(is_bin_check_file(".plyfold-bin-check-0123456789abcdef.tmp"));
  EXPECT_FALSE(is_bin_check_file(".plyfold-bin-check-0123456789abcdeF.tmp"));
  EXPECT_FALSE(is_bin_check_file(".plyfold-bin-check-0123456789abcde.tmp"));
  EXPECT_FALSE(is_bin_check_file(".plyfold-bin-check-0123456789abcdef.tmp.bak"));
}

// Never zero, so the count can be used as a number of readers.
TEST(JobsFolder, Processors) { EXPECT_GE(available_processors(), 1u); }

}  // namespace
}  // namespace plyfold::app::store
