#pragma once
// The jobs folder as the jobs list: every job file of the folder read into
// its entry (on up to four threads), unchanged files taken from the cache,
// the list in display order. Beside it the small operations on the jobs
// folder: the listing of job and picture files, the test-case folders, the
// sample jobs and the name of the Trash check's test file.
//
// Threads: `scan_jobs` is called from one thread (the interface's), which
// reads beside the "home-row" threads it starts and joins them all before it
// returns. The cache is read before they start and written after they end;
// the workers share only the list of files, the settings and one counter.
// `scan_jobs_with` and `scan_listed_jobs_with` do the same on whatever
// thread calls them (the folder look's, for the folders beside the jobs
// folder) with a cache that thread alone holds meanwhile.
// `read_planned_files` is the same reading on whatever thread calls it
// (the background scan's, jobs_scan_run.hpp); the cache is never touched
// by it. Every other function here is free of state and safe on any thread.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/store/work/job_entry.hpp"
#include "job/settings.hpp"

namespace plyfold::app::store {
inline namespace work {

// One file of the jobs folder: a job file or a picture.
struct JobsFolderFile {
  std::filesystem::path path;
  std::optional<os::FileTime> modified;
  std::uint64_t size = 0;  // a rewrite within the clock's step still changes the listing
  friend bool operator==(const JobsFolderFile&, const JobsFolderFile&) = default;
};

// The entries whose extension, ASCII lower-cased, is json, jpeg, jpg or png
// (folders of such a name too), sorted by path (component by component,
// bytes) and then by time (none first, older first); nothing when the
// folder can't be read.
std::optional<std::vector<JobsFolderFile>> list_jobs_folder_files(
    const std::filesystem::path& folder);
// The same of the folder's entries as listed already (their own times and
// sizes), so that one listing serves the look and the jobs.
std::vector<JobsFolderFile> jobs_folder_files_among(std::span<const os::FolderEntry> entries,
                                                    const std::filesystem::path& folder);

// A file is read again when its last-write time, size or inode differ from
// those it was read with, or either is unknown.
struct FileStamp {
  os::FileTime modified;
  std::uint64_t size = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct CachedScan {
  job::Settings settings;  // the shop settings in force when it was read
  std::optional<FileStamp> stamp;
  JobListEntry entry;
};

// Lives as long as the program; holds the jobs last listed and no others
// (`keep_listed_only`), so a session that renames, deletes or changes
// folders doesn't keep the rows it no longer shows.
using JobScanCache = std::unordered_map<std::string, CachedScan>;

// Drops the cached rows of every job not in `list`: one that comes back is
// read again.
void keep_listed_only(JobScanCache& cache, std::span<const JobListEntry> list);

std::vector<JobListEntry> scan_jobs(const std::filesystem::path& folder, const job::Settings& shop,
                                    JobScanCache& cache);

// What the scan is made of, for tests: the reader of one file, a starter
// of threads (nothing when one can't be started) and the processors to use.
using EntryReader =
    std::function<JobListEntry(const std::filesystem::path& path, const job::Settings& shop)>;
using ThreadStarter = std::function<std::optional<std::thread>(std::function<void()> body)>;

// The real starter: a thread named "home-row"; nothing when the system
// can't start one.
std::optional<std::thread> start_home_row_thread(std::function<void()> body);
// The same for reading while the list already shows: the thread runs below
// the interface thread (os/background_thread.hpp), so that the window's
// frames never wait behind a row being read.
std::optional<std::thread> start_background_row_thread(std::function<void()> body);
// The processors this process may run on (at least 1).
unsigned available_processors();

std::vector<JobListEntry> scan_jobs_with(os::FileOps& ops, const std::filesystem::path& folder,
                                         const job::Settings& shop, JobScanCache& cache,
                                         const EntryReader& read, const ThreadStarter& start,
                                         unsigned processors);
// The same, with none when the folder can't be listed (an empty list is
// a folder that holds no job).
std::optional<std::vector<JobListEntry>> scan_listed_jobs_with(
    os::FileOps& ops, const std::filesystem::path& folder, const job::Settings& shop,
    JobScanCache& cache, const EntryReader& read, const ThreadStarter& start, unsigned processors);

// The scan in its three steps, so that the reading can go on while the
// list shows: what the folder holds and which files must be read, the
// reading, and the list made from the cache.
struct ScanCandidate {
  std::filesystem::path path;
  std::optional<FileStamp> stamp;
  friend bool operator==(const ScanCandidate&, const ScanCandidate&) = default;
};
struct JobsScanPlan {
  std::vector<ScanCandidate> candidates;  // in the folder listing's order
  // Into candidates: the files whose cached entry is missing or stale, in
  // the order their rows show before they are read.
  std::vector<std::size_t> to_read;
  job::Settings shop;
};

// Nothing when the folder can't be read.
std::optional<JobsScanPlan> plan_jobs_scan(os::FileOps& ops, const std::filesystem::path& folder,
                                           const job::Settings& shop, const JobScanCache& cache);
// The same from the folder's entries as listed already (on another thread).
JobsScanPlan plan_jobs_scan_of(std::span<const os::FolderEntry> entries,
                               const std::filesystem::path& folder, const job::Settings& shop,
                               const JobScanCache& cache);

// Reads to_read[from..] on the calling thread and up to three more (fewer
// when fewer processors or files), each file under the fault guard; gives
// every entry to `done` with its index into to_read, on the thread that
// read it. A thread reading stops taking files once `stop` holds. Returns
// when every file taken has been read.
void read_planned_files(const JobsScanPlan& plan, std::size_t from, const EntryReader& read,
                        const ThreadStarter& start, unsigned processors,
                        const std::function<void(std::size_t, JobListEntry)>& done,
                        const std::function<bool()>& stop = nullptr);

// One read file into the cache, under the plan's settings and the stamp
// its candidate was listed with.
void cache_scanned(JobScanCache& cache, const JobsScanPlan& plan, std::size_t k,
                   JobListEntry entry);

// What a row whose reading is still to come says where its status goes.
inline constexpr std::string_view reading_status_text = "Reading\u2026";

// The row a file has before its reading comes back: the file stem as its
// title and name, the date its name begins with, its listed time, and
// being_read set.
JobListEntry listed_entry(const ScanCandidate& candidate);

// The list in display order: each candidate's cached entry; a candidate
// without one has its listed entry (none when `listed_rows` is off).
std::vector<JobListEntry> jobs_list_of(const JobsScanPlan& plan, const JobScanCache& cache,
                                       bool listed_rows = false);
// The same list as jobs_list_of(plan, cache), made of the rows `shown`
// where it can: a shown row of a candidate, read and no longer being
// read, is taken over as it is (a read row shows its cached entry with its
// status line), so that a long list ends its reading without copying
// every row. Rows not of the plan are dropped.
std::vector<JobListEntry> jobs_list_taking(const JobsScanPlan& plan, const JobScanCache& cache,
                                           std::vector<JobListEntry> shown);

// The display order: dated jobs newest first, then undated; then newest
// file first, then files without a time; then by path.
bool jobs_list_order(const JobListEntry& a, const JobListEntry& b);

// A component of the path (not ".", ".." or the root) is "testdata", ASCII
// case ignored: the test cases, which the program never writes over.
bool is_testdata_path(const std::filesystem::path& path);

// The stems of the sample jobs that come with the program.
inline constexpr std::string_view sample_job_stems[] = {
    "2026-06-22_whole-house", "2026-09-22_stairs-hall", "2026-10-02_main-floor",
    "2026-10-20_bsmt",        "2026-10-23_mbr",
};

// No settings.json in this computer's folder (known for sure) and no job
// file in the jobs folder but the samples (an unreadable folder holds none).
bool looks_like_first_run(const std::filesystem::path& jobs_folder,
                          const std::filesystem::path& own_folder);

// The sample jobs built into the program, put into a jobs folder that holds
// no job file yet, as an installer would: each is created only where no
// file of its name is (never over one, not even one made meanwhile), through
// the safe writer. A jobs folder that isn't there yet is made first; one
// that can't be read, or that holds any job file, is left as it is. Gives the number of files made;
// a sample that can't be written is left out and the rest still go in.
std::size_t install_sample_jobs(os::FileOps& ops, const std::filesystem::path& jobs_folder);

// The first sample job present as a regular file, main floor first.
std::optional<std::filesystem::path> find_sample_job(const std::filesystem::path& jobs_folder);

// ".plyfold-bin-check-" with 16 lower-case hexadecimal digits and ".tmp".
bool is_bin_check_file(std::string_view name);

}  // namespace work
}  // namespace plyfold::app::store
