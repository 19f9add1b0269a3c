#include "app/store/work/jobs_scan.hpp"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "app/os/background_thread.hpp"
#include "app/os/errno_kind.hpp"
#include "app/os/path_order.hpp"
#include "app/store/files/folder_job.hpp"
#include "app/store/files/format_copy.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/files/shop_file_path.hpp"
#include "app/store/files/title_text.hpp"
#include "app/store/work/name_match.hpp"
#include "assets/embedded.hpp"
#include "base/panic_guard.hpp"
#include "base/text.hpp"

namespace plyfold::app::store {
inline namespace work {
namespace {

namespace fs = std::filesystem;

constexpr unsigned most_readers = 4;

bool is_listed_extension(const std::string& ext) {
  return ext == "json" || ext == "jpeg" || ext == "jpg" || ext == "png";
}

// One file read under the guard: a fault in its reading ends that file's
// reading only.
JobListEntry read_guarded(const EntryReader& read, const fs::path& path,
                          const job::Settings& shop) {
  base::PanicGuardScope guard;
  try {
    return read(path, shop);
  } catch (...) {
    return open_error_words(path);
  }
}

// The display order of jobs_list_order, of the three keys a row is
// ordered by.
bool list_order(const std::optional<std::string>& a_date,
                const std::optional<std::uint64_t>& a_time, const fs::path& a_path,
                const std::optional<std::string>& b_date,
                const std::optional<std::uint64_t>& b_time, const fs::path& b_path) {
  if (a_date.has_value() != b_date.has_value()) return a_date.has_value();
  if (a_date && *a_date != *b_date) return *a_date > *b_date;
  if (a_time.has_value() != b_time.has_value()) return a_time.has_value();
  if (a_time && *a_time != *b_time) return *a_time > *b_time;
  return os::compare_paths(a_path, b_path) < 0;
}

}  // namespace

std::optional<std::vector<JobsFolderFile>> list_jobs_folder_files(const fs::path& folder) {
  const auto entries = os::real_file_ops().list_folder(folder);
  if (!entries) return std::nullopt;
  return jobs_folder_files_among(*entries, folder);
}

std::vector<JobsFolderFile> jobs_folder_files_among(std::span<const os::FolderEntry> entries,
                                                    const fs::path& folder) {
  // The names of one folder differ, and each is the paths' last component:
  // their order is the paths' order, and the listing's own look at each
  // entry gives its time and size.
  std::vector<const os::FolderEntry*> listed;
  listed.reserve(entries.size());
  for (const os::FolderEntry& e : entries) {
    if (is_listed_extension(lower_extension(fs::path(e.name)))) listed.push_back(&e);
  }
  std::sort(listed.begin(), listed.end(),
            [](const os::FolderEntry* a, const os::FolderEntry* b) { return a->name < b->name; });
  std::vector<JobsFolderFile> out;
  out.reserve(listed.size());
  for (const os::FolderEntry* e : listed) {
    JobsFolderFile file{folder / e->name, std::nullopt, 0};
    if (e->info) {
      file.modified = e->info->modified;
      file.size = e->info->size;
    }
    out.push_back(std::move(file));
  }
  return out;
}

std::optional<std::thread> start_home_row_thread(std::function<void()> body) {
  try {
    return std::thread([body = std::move(body)] {
      ::pthread_setname_np(::pthread_self(), "home-row");
      body();
    });
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

std::optional<std::thread> start_background_row_thread(std::function<void()> body) {
  return start_home_row_thread([body = std::move(body)] {
    (void)os::run_this_thread_in_background();
    body();
  });
}

unsigned available_processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int n = CPU_COUNT(&set);
  return n < 1 ? 1u : static_cast<unsigned>(n);
}

std::vector<JobListEntry> scan_jobs(const fs::path& folder, const job::Settings& shop,
                                    JobScanCache& cache) {
  return scan_jobs_with(os::real_file_ops(), folder, shop, cache, scan_job_file,
                        start_home_row_thread, available_processors());
}

std::vector<JobListEntry> scan_jobs_with(os::FileOps& ops, const fs::path& folder,
                                         const job::Settings& shop, JobScanCache& cache,
                                         const EntryReader& read, const ThreadStarter& start,
                                         unsigned processors) {
  return scan_listed_jobs_with(ops, folder, shop, cache, read, start, processors)
      .value_or(std::vector<JobListEntry>{});
}

std::optional<std::vector<JobListEntry>> scan_listed_jobs_with(
    os::FileOps& ops, const fs::path& folder, const job::Settings& shop, JobScanCache& cache,
    const EntryReader& read, const ThreadStarter& start, unsigned processors) {
  const std::optional<JobsScanPlan> plan = plan_jobs_scan(ops, folder, shop, cache);
  if (!plan) return std::nullopt;
  // Each slot is written by the one thread that took its index; the joins
  // inside the reading order those writes before the reads below.
  std::vector<std::optional<JobListEntry>> results(plan->to_read.size());
  read_planned_files(*plan, 0, read, start, processors,
                     [&](std::size_t k, JobListEntry entry) { results[k] = std::move(entry); });
  for (std::size_t k = 0; k < results.size(); ++k) {
    if (results[k]) cache_scanned(cache, *plan, k, std::move(*results[k]));
  }
  return jobs_list_of(*plan, cache);
}

std::optional<JobsScanPlan> plan_jobs_scan(os::FileOps& ops, const fs::path& folder,
                                           const job::Settings& shop, const JobScanCache& cache) {
  const auto entries = ops.list_folder(folder);
  if (!entries) return std::nullopt;
  return plan_jobs_scan_of(*entries, folder, shop, cache);
}

JobsScanPlan plan_jobs_scan_of(std::span<const os::FolderEntry> entries, const fs::path& folder,
                               const job::Settings& shop, const JobScanCache& cache) {
  JobsScanPlan plan;
  plan.shop = shop;
  for (const os::FolderEntry& e : entries) {
    if (!e.info || e.info->kind != os::EntryKind::file) continue;
    const fs::path path = folder / e.name;
    if (lower_extension(path) != "json" || is_older_format_copy(path)) continue;
    plan.candidates.push_back({path, FileStamp{e.info->modified, e.info->size, e.info->inode}});
  }

  std::vector<JobListEntry> rows;  // beside to_read, for the order of reading
  for (std::size_t i = 0; i < plan.candidates.size(); ++i) {
    const ScanCandidate& c = plan.candidates[i];
    const auto it = cache.find(c.path.native());
    const bool fresh = it != cache.end() && it->second.stamp && c.stamp &&
                       *it->second.stamp == *c.stamp && it->second.settings == shop;
    if (fresh) continue;
    plan.to_read.push_back(i);
    rows.push_back(it != cache.end() ? it->second.entry : listed_entry(c));
  }
  // The files are read in the order their rows show, so that the rows fill
  // in from the top.
  std::vector<std::size_t> order(plan.to_read.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return jobs_list_order(rows[a], rows[b]); });
  std::vector<std::size_t> to_read;
  to_read.reserve(order.size());
  for (const std::size_t k : order) to_read.push_back(plan.to_read[k]);
  plan.to_read = std::move(to_read);
  return plan;
}

void read_planned_files(const JobsScanPlan& plan, std::size_t from, const EntryReader& read,
                        const ThreadStarter& start, unsigned processors,
                        const std::function<void(std::size_t, JobListEntry)>& done,
                        const std::function<bool()>& stop) {
  const std::size_t n = plan.to_read.size();
  const std::size_t left = n > from ? n - from : 0;
  const auto read_one = [&](std::size_t k) {
    done(k, read_guarded(read, plan.candidates[plan.to_read[k]].path, plan.shop));
  };
  if (std::min<std::size_t>(processors, left) < 2) {
    for (std::size_t k = from; k < n && !(stop && stop()); ++k) read_one(k);
    return;
  }
  const std::size_t workers = std::min<std::size_t>({processors, left, most_readers});
  std::atomic<std::size_t> next{from};
  const auto work = [&] {
    while (!(stop && stop())) {
      const std::size_t k = next.fetch_add(1, std::memory_order_relaxed);
      if (k >= n) return;
      read_one(k);
    }
  };
  std::vector<std::thread> threads;
  for (std::size_t w = 1; w < workers; ++w) {
    if (auto t = start(work)) threads.push_back(std::move(*t));
  }
  work();
  for (std::thread& t : threads) t.join();
}

void cache_scanned(JobScanCache& cache, const JobsScanPlan& plan, std::size_t k,
                   JobListEntry entry) {
  const ScanCandidate& c = plan.candidates[plan.to_read[k]];
  cache.insert_or_assign(c.path.native(), CachedScan{plan.shop, c.stamp, std::move(entry)});
}

void keep_listed_only(JobScanCache& cache, std::span<const JobListEntry> list) {
  std::unordered_set<std::string_view> listed;
  listed.reserve(list.size());
  for (const JobListEntry& e : list) listed.insert(e.path.native());
  std::erase_if(cache, [&](const auto& kept) { return !listed.contains(kept.first); });
}

JobListEntry listed_entry(const ScanCandidate& candidate) {
  JobListEntry e;
  e.path = candidate.path;
  const std::string stem = base::lossy_utf8(candidate.path.stem().native());
  e.title = stem;
  e.name = stem;
  e.date = leading_date(stem);
  if (candidate.stamp) {
    e.modified =
        windows_file_time(candidate.stamp->modified.seconds, candidate.stamp->modified.nanoseconds);
  }
  e.status = std::string(reading_status_text);
  e.being_read = true;
  return e;
}

namespace {

// The rows put into `order` (indices into them) in place: each row is
// swapped into its place along the order's cycles, so that a long list
// is ordered without a second list of rows in fresh memory. The rows
// `order` leaves out end up past its end and are dropped.
void put_in_order(std::vector<JobListEntry>& rows, std::vector<std::size_t> order) {
  const std::size_t kept = order.size();
  std::vector<bool> in_order(rows.size());
  for (const std::size_t i : order) in_order[i] = true;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!in_order[i]) order.push_back(i);
  }
  // Place j takes the row at order[j]: follow each cycle once.
  std::vector<bool> placed(rows.size());
  for (std::size_t start = 0; start < rows.size(); ++start) {
    if (placed[start]) continue;
    std::size_t j = start;
    while (order[j] != start) {
      std::swap(rows[j], rows[order[j]]);
      placed[j] = true;
      j = order[j];
    }
    placed[j] = true;
  }
  rows.resize(kept);
}

// The display order's keys of one row, beside the others in one small
// array: a sort that looked into the rows themselves would reach into a
// large row of a long list at each comparison.
struct OrderKey {
  std::optional<std::string> date;
  std::optional<std::uint64_t> modified;
  const fs::path* path = nullptr;
  std::size_t row = 0;
};

// Sorted by their keys, each row swapped into its place: a row is large
// (outlines, layout, customer), and a sort of the rows themselves moves
// each many times.
std::vector<JobListEntry> in_list_order(std::vector<JobListEntry> rows,
                                        std::vector<std::size_t> order) {
  std::vector<OrderKey> keys;
  keys.reserve(order.size());
  for (const std::size_t i : order)
    keys.push_back({rows[i].date, rows[i].modified, &rows[i].path, i});
  std::stable_sort(keys.begin(), keys.end(), [](const OrderKey& a, const OrderKey& b) {
    return list_order(a.date, a.modified, *a.path, b.date, b.modified, *b.path);
  });
  for (std::size_t j = 0; j < keys.size(); ++j) order[j] = keys[j].row;
  keys.clear();
  put_in_order(rows, std::move(order));
  return rows;
}

std::vector<JobListEntry> in_list_order(std::vector<JobListEntry> rows) {
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  return in_list_order(std::move(rows), std::move(order));
}

JobListEntry cached_row(const CachedScan& cached) {
  JobListEntry entry = cached.entry;
  entry.status = job_status_line(entry.progress);
  return entry;
}

}  // namespace

std::vector<JobListEntry> jobs_list_of(const JobsScanPlan& plan, const JobScanCache& cache,
                                       bool listed_rows) {
  std::vector<JobListEntry> list;
  list.reserve(plan.candidates.size());
  for (const ScanCandidate& c : plan.candidates) {
    const auto it = cache.find(c.path.native());
    if (it == cache.end()) {
      if (listed_rows) list.push_back(listed_entry(c));
      continue;
    }
    list.push_back(cached_row(it->second));
  }
  return in_list_order(std::move(list));
}

std::vector<JobListEntry> jobs_list_taking(const JobsScanPlan& plan, const JobScanCache& cache,
                                           std::vector<JobListEntry> shown) {
  std::unordered_map<std::string_view, std::size_t> shown_at;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i].being_read) shown_at.emplace(shown[i].path.native(), i);
  }
  // The shown rows are ordered where they are: each candidate's row, in
  // the candidates' order, is a shown one or its cached row added at the
  // end; shown rows of no candidate are dropped.
  std::vector<std::size_t> order;
  order.reserve(plan.candidates.size());
  std::vector<const CachedScan*> added;
  for (const ScanCandidate& c : plan.candidates) {
    const auto cached = cache.find(c.path.native());
    if (cached == cache.end()) continue;
    if (const auto row = shown_at.find(c.path.native()); row != shown_at.end()) {
      order.push_back(row->second);
    } else {
      order.push_back(shown.size() + added.size());
      added.push_back(&cached->second);
    }
  }
  // The keys point into the rows: they go before a row is added.
  shown_at.clear();
  shown.reserve(shown.size() + added.size());
  for (const CachedScan* cached : added) shown.push_back(cached_row(*cached));
  return in_list_order(std::move(shown), std::move(order));
}

bool jobs_list_order(const JobListEntry& a, const JobListEntry& b) {
  return list_order(a.date, a.modified, a.path, b.date, b.modified, b.path);
}

bool is_testdata_path(const fs::path& path) {
  for (const fs::path& part : path) {
    const std::string& name = part.native();
    if (name.empty() || name == "." || name == ".." || name == "/") continue;
    if (ascii_equal_ignoring_case(name, "testdata")) return true;
  }
  return false;
}

bool looks_like_first_run(const fs::path& jobs_folder, const fs::path& own_folder) {
  os::FileOps& ops = os::real_file_ops();
  // Only a settings file known to be absent says that this computer never
  // ran the program; a question that fails says nothing.
  const auto settings = ops.file_info(shop_file_in(own_folder, "settings.json"));
  if (settings || os::errno_kind(settings.error().number) != os::ErrnoKind::not_found) {
    return false;
  }
  const auto entries = ops.list_folder(jobs_folder);
  if (!entries) return true;
  for (const os::FolderEntry& e : *entries) {
    if (!e.info || e.info->kind != os::EntryKind::file) continue;
    const fs::path path = jobs_folder / e.name;
    if (lower_extension(path) != "json") continue;
    const std::string stem = path.stem().native();
    if (std::find(std::begin(sample_job_stems), std::end(sample_job_stems), stem) ==
        std::end(sample_job_stems)) {
      return false;
    }
  }
  return true;
}

std::size_t install_sample_jobs(os::FileOps& ops, const fs::path& jobs_folder) {
  auto entries = ops.list_folder(jobs_folder);
  if (!entries && os::errno_kind(entries.error().number) == os::ErrnoKind::not_found) {
    // A first start finds no jobs folder yet: it is made, as an installer
    // makes it.
    std::error_code ec;
    fs::create_directories(jobs_folder, ec);
    entries = ops.list_folder(jobs_folder);
  }
  if (!entries) return 0;
  for (const os::FolderEntry& e : *entries) {
    if (e.info && e.info->kind == os::EntryKind::file &&
        lower_extension(jobs_folder / e.name) == "json") {
      return 0;
    }
  }
  std::size_t made = 0;
  for (const assets::EmbeddedFile& sample : assets::sample_jobs()) {
    const std::string_view bytes(reinterpret_cast<const char*>(sample.bytes.data()),
                                 sample.bytes.size());
    const auto created = create_file_once(ops, jobs_folder / sample.name, bytes);
    if (created && *created == CreatedOnce::Created) ++made;
  }
  return made;
}

std::optional<fs::path> find_sample_job(const fs::path& jobs_folder) {
  constexpr std::string_view order[] = {
      "2026-10-02_main-floor", "2026-06-22_whole-house", "2026-09-22_stairs-hall",
      "2026-10-02_main-floor", "2026-10-20_bsmt",        "2026-10-23_mbr",
  };
  os::FileOps& ops = os::real_file_ops();
  for (const std::string_view stem : order) {
    const fs::path path = jobs_folder / (std::string(stem) + ".json");
    const auto info = ops.file_info(path);
    if (info && info->kind == os::EntryKind::file) return path;
  }
  return std::nullopt;
}

bool is_bin_check_file(std::string_view name) {
  constexpr std::string_view head = ".plyfold-bin-check-";
  constexpr std::string_view tail = ".tmp";
  if (name.size() != head.size() + 16 + tail.size()) return false;
  if (!name.starts_with(head) || !name.ends_with(tail)) return false;
  for (const char c : name.substr(head.size(), 16)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace work
}  // namespace plyfold::app::store
