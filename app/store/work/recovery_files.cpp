/*
 * Names, finds, compares and clears away the files of unsaved work that lie beside a job file. The
 * searches trust nothing but the name: `parse_recovery_name` undoes what `recovery_path` builds,
 * and a file whose name doesn't parse is passed over. They then drop files with a young entry in
 * the removal list, the one state shared between threads here, and anything that isn't a plain
 * file. `unsaved_work_for` walks the files that `recovery_files_of` found, newest first, and reads
 * them until one holds something other than the saved job.
 */
#include "app/store/work/recovery_files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>

#include "app/store/files/job_file.hpp"
#include "base/arith.hpp"
#include "base/text.hpp"
#include "job/file/records/file.hpp"
#include "plan/model/date.hpp"

namespace plyfold::app::store {
inline namespace work {

namespace {

constexpr std::string_view recover_ending = ".recover";
// Whole-file reads of the searches take at most this.
constexpr std::uint64_t search_read_limit = 64ull << 20;
// After this long an entry stops hiding its file, so a removal that never came about doesn't hide
// unsaved work for good.
constexpr auto young = std::chrono::seconds(30);

// A desk or fingerprint holds no dot, which is what lets a name be split at its dots from the
// right. The least length of 6 keeps it apart from a counter, which has at most 3 digits: "123"
// can only be a counter, "123456" only a name part.
bool is_name_part(std::string_view part) {
  if (part.size() < 6 || part.size() > 32) return false;
  return std::all_of(part.begin(), part.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

bool is_counter(std::string_view text) {
  return !text.empty() && text.size() <= 3 && base::is_ascii_digits(text);
}

bool ends_in_json(std::string_view name) {
  // Without this check `size() - 5` would wrap around for a short name and `substr` would throw.
  if (name.size() < 5) return false;
  const std::string tail = base::to_lower(name.substr(name.size() - 5));
  return tail == ".json";
}

struct RemovalEntry {
  std::filesystem::path path;
  MonotonicTime made;
};

struct RemovalList {
  std::mutex mutex;
  std::vector<RemovalEntry> entries;
};

// Never destroyed: the autosave worker may queue a removal as the program
// ends.
RemovalList& removal_list() {
  static RemovalList* const list = new RemovalList;
  return *list;
}

// A bare file name has an empty parent, which can't be listed, so "." stands in. Paths built on it
// read "./Hill.json…" where `recovery_path` gives "Hill.json…"; `same_path` treats the two as one.
std::filesystem::path folder_of_job(const std::filesystem::path& job_path) {
  const std::filesystem::path parent = job_path.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

bool is_plain_file(const std::optional<os::FileInfo>& info) {
  return info && info->kind == os::EntryKind::file;
}

// Absent before present, earlier before later.
bool time_before(const std::optional<os::FileTime>& a, const std::optional<os::FileTime>& b) {
  if (!a) return b.has_value();
  if (!b) return false;
  return *a < *b;
}

// A file that can't be looked at simply has no time; the searches still keep it.
std::optional<os::FileTime> modified_time(os::FileOps& ops, const std::filesystem::path& path) {
  auto info = ops.file_info(path);
  if (!info) return std::nullopt;
  return info->modified;
}

}  // namespace

// "jobs/Hill.json" with desk "desk01", fingerprint "0a1b2c3d" and counter 2 gives
// "jobs/Hill.json.desk01.0a1b2c3d.2.recover". The parts aren't checked here: a desk or fingerprint
// that `is_name_part` refuses gives a name that never reads back, so the searches would pass over
// that file.
std::filesystem::path recovery_path(const std::filesystem::path& job_path, std::string_view desk,
                                    std::string_view fingerprint, int counter) {
  std::string name = job_path.filename().native();
  name += '.';
  name += desk;
  name += '.';
  name += fingerprint;
  if (counter != 0) name += "." + std::to_string(counter);
  name += recover_ending;
  const std::filesystem::path parent = job_path.parent_path();
  return parent.empty() ? std::filesystem::path(name) : parent / name;
}

// The name is only looked for, not claimed: nothing is created, so two calls with no write between
// them give the same path.
std::optional<std::filesystem::path> free_recovery_path(os::FileOps& ops,
                                                        const std::filesystem::path& job_path,
                                                        std::string_view desk,
                                                        std::string_view fingerprint) {
  for (int counter = 0; counter <= 999; ++counter) {
    std::filesystem::path candidate = recovery_path(job_path, desk, fingerprint, counter);
    if (!ops.file_exists(candidate)) return candidate;
  }
  return std::nullopt;
}

// Reads the name from the right, since the job file's own name may hold dots.
// "Hill.v2.json.desk01.0a1b2c3d.2.recover" loses its ending, then the counter "2", then gives
// fingerprint "0a1b2c3d" and desk "desk01"; what is left, "Hill.v2.json", is the job file.
std::optional<RecoveryFile> parse_recovery_name(const std::filesystem::path& path) {
  const std::string name = path.filename().native();
  if (name.size() < recover_ending.size() || !name.ends_with(recover_ending)) return std::nullopt;
  std::string_view stem(name);
  stem.remove_suffix(recover_ending.size());
  const std::size_t counter_dot = stem.rfind('.');
  if (counter_dot == std::string_view::npos) return std::nullopt;
  // The counter is optional. Without one the last part is the fingerprint, which is too long to
  // pass for a counter and so stays in place.
  if (is_counter(stem.substr(counter_dot + 1))) stem = stem.substr(0, counter_dot);
  const std::size_t print_dot = stem.rfind('.');
  if (print_dot == std::string_view::npos) return std::nullopt;
  const std::string_view fingerprint = stem.substr(print_dot + 1);
  const std::string_view rest = stem.substr(0, print_dot);
  const std::size_t desk_dot = rest.rfind('.');
  if (desk_dot == std::string_view::npos) return std::nullopt;
  const std::string_view desk = rest.substr(desk_dot + 1);
  const std::string_view job_file = rest.substr(0, desk_dot);
  if (!is_name_part(desk) || !is_name_part(fingerprint)) return std::nullopt;
  if (!ends_in_json(job_file)) return std::nullopt;
  // The parts are views into the local `name`, so they must be copied out before it goes.
  return RecoveryFile{std::string(job_file), std::string(desk), std::string(fingerprint)};
}

bool is_recovery_name(const std::filesystem::path& path) {
  return parse_recovery_name(path).has_value();
}

std::optional<std::string> recovery_fingerprint(const std::filesystem::path& path) {
  auto parsed = parse_recovery_name(path);
  if (!parsed) return std::nullopt;
  return std::move(parsed->fingerprint);
}

bool recovery_base_differs(std::optional<std::string_view> job_text,
                           const std::filesystem::path& recovery_file) {
  const std::optional<std::string> fingerprint = recovery_fingerprint(recovery_file);
  return !fingerprint || *fingerprint != fnv1a_hex(job_text);
}

os::SysResult<void> remove_recovery_file(os::FileOps& ops, const std::filesystem::path& path) {
  // The name is checked before anything is touched, so a job file's path passed by mistake removes
  // nothing, yet reports success.
  if (!is_recovery_name(path)) return {};
  auto removed = ops.remove_file(path);
  if (!removed && removed.error().number == ENOENT) return {};
  return removed;
}

// The new name ends in ".aside", not ".recover", so `parse_recovery_name` refuses it and no search
// finds the file again.
std::expected<std::filesystem::path, SetAsideError> set_aside_recovery_file(
    os::FileOps& ops, const std::filesystem::path& path) {
  const std::string name = path.filename().native();
  const std::filesystem::path folder = path.parent_path();
  for (int n = 1; n <= 999; ++n) {
    const std::string aside = name + "." + std::to_string(n) + ".aside";
    const std::filesystem::path candidate =
        folder.empty() ? std::filesystem::path(aside) : folder / aside;
    // Taken numbers are passed over before the rename, so that files set aside earlier keep their
    // names and content.
    if (ops.file_info(candidate)) continue;
    auto moved = ops.rename_over(path, candidate);
    // A failed rename ends the search at once; later numbers aren't tried. The caller can tell
    // this from running out of names by the number, which is 0 only in the latter case.
    if (!moved) {
      const int number = moved.error().number;
      return std::unexpected(SetAsideError{number, std::generic_category().message(number)});
    }
    return candidate;
  }
  return std::unexpected(SetAsideError{0, std::string(no_aside_name_text)});
}

// Compares the text of the paths without asking the file system: links and ".." aren't resolved,
// and a relative path never equals an absolute one. Empty components are skipped too, so "jobs/"
// equals "jobs".
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
  auto next = [](std::filesystem::path::const_iterator it,
                 std::filesystem::path::const_iterator end) {
    while (it != end && (it->native() == "." || it->empty())) ++it;
    return it;
  };
  auto ia = next(a.begin(), a.end());
  auto ib = next(b.begin(), b.end());
  while (ia != a.end() && ib != b.end()) {
    if (ia->native() != ib->native()) return false;
    ia = next(std::next(ia), a.end());
    ib = next(std::next(ib), b.end());
  }
  // `next` has already stepped over trailing "." and empty parts, so a path that isn't at its end
  // here has a real component more than the other.
  return ia == a.end() && ib == b.end();
}

// A path added twice has two entries, and each needs its own `removal_list_take_first`. Entries
// don't leave the list by age.
void removal_list_add(const std::filesystem::path& path, MonotonicTime now) {
  RemovalList& list = removal_list();
  std::lock_guard lock(list.mutex);
  list.entries.push_back(RemovalEntry{path, now});
}

bool removal_list_has_young(const std::filesystem::path& path, MonotonicTime now) {
  RemovalList& list = removal_list();
  std::lock_guard lock(list.mutex);
  return std::any_of(list.entries.begin(), list.entries.end(), [&](const RemovalEntry& e) {
    // The age test is strict: an entry exactly 30 seconds old no longer hides the file. One made
    // after `now` counts as young.
    return same_path(e.path, path) && now - e.made < young;
  });
}

// Finding and erasing happen under one lock, so of two threads asking for the same single entry
// only one gets true.
bool removal_list_take_first(const std::filesystem::path& path) {
  RemovalList& list = removal_list();
  std::lock_guard lock(list.mutex);
  const auto it = std::find_if(list.entries.begin(), list.entries.end(),
                               [&](const RemovalEntry& e) { return same_path(e.path, path); });
  if (it == list.entries.end()) return false;
  list.entries.erase(it);
  return true;
}

std::vector<JobWithUnsavedWork> find_recovery_files(const std::filesystem::path& jobs_folder,
                                                    std::string_view desk, MonotonicTime now,
                                                    os::FileOps& ops) {
  auto entries = ops.list_folder(jobs_folder);
  // A folder that can't be listed looks the same to the caller as one without unsaved work.
  if (!entries) return {};
  return find_recovery_files_among(*entries, jobs_folder, desk, now, ops);
}

std::vector<JobWithUnsavedWork> find_recovery_files_among(std::span<const os::FolderEntry> entries,
                                                          const std::filesystem::path& jobs_folder,
                                                          std::string_view desk, MonotonicTime now,
                                                          os::FileOps& ops) {
  std::vector<JobWithUnsavedWork> out;
  // The tests go from cheap to dear: the name, the removal list and the listed kind come first,
  // and only files that pass them have both texts read whole.
  for (const os::FolderEntry& entry : entries) {
    if (!entry.info) continue;
    const auto parsed = parse_recovery_name(entry.name);
    if (!parsed || parsed->desk != desk) continue;
    const std::filesystem::path path = jobs_folder / entry.name;
    const std::filesystem::path job_path = jobs_folder / parsed->job_file;
    if (removal_list_has_young(path, now) || !is_plain_file(entry.info)) continue;
    auto job_info = ops.file_info(job_path);
    if (!job_info || job_info->kind != os::EntryKind::file) continue;
    auto work = ops.read_all(path, search_read_limit);
    auto saved = ops.read_all(job_path, search_read_limit);
    // Passed over only when both reads succeed and match. If either fails the job is still listed,
    // so work that can't be read isn't kept quiet. Only bytes are compared here, while
    // `unsaved_work_for` also compares the jobs, so a job listed here may have nothing to offer
    // once opened.
    if (work && saved && *work == *saved) continue;
    const std::optional<os::FileTime> time = modified_time(ops, path);
    // Several files of one job make one entry with the latest time: files from 10:00 and 10:05
    // leave 10:05, in whatever order the folder lists them.
    const auto same = std::find_if(out.begin(), out.end(), [&](const JobWithUnsavedWork& e) {
      return e.job_path == job_path;
    });
    if (same == out.end()) {
      out.push_back(JobWithUnsavedWork{job_path, time});
    } else if (time_before(same->latest, time)) {
      same->latest = time;
    }
  }
  std::sort(out.begin(), out.end(), [](const JobWithUnsavedWork& a, const JobWithUnsavedWork& b) {
    if (const int c = a.job_path.compare(b.job_path); c != 0) return c < 0;
    return time_before(a.latest, b.latest);
  });
  return out;
}

// Goes by name, removal list and kind alone: the content isn't compared, and the job file itself
// needn't exist.
std::vector<std::filesystem::path> recovery_files_of(const std::filesystem::path& job_path,
                                                     std::string_view desk, MonotonicTime now,
                                                     os::FileOps& ops) {
  struct Found {
    std::filesystem::path path;
    std::optional<os::FileTime> time;
  };
  std::vector<Found> found;
  const std::filesystem::path folder = folder_of_job(job_path);
  const std::string job_name = job_path.filename().native();
  auto entries = ops.list_folder(folder);
  if (!entries) return {};
  for (const os::FolderEntry& entry : *entries) {
    if (!entry.info) continue;
    const auto parsed = parse_recovery_name(entry.name);
    if (!parsed || parsed->job_file != job_name || parsed->desk != desk) continue;
    std::filesystem::path path = folder / entry.name;
    if (removal_list_has_young(path, now) || !is_plain_file(entry.info)) continue;
    std::optional<os::FileTime> time = modified_time(ops, path);
    found.push_back(Found{std::move(path), time});
  }
  // Files with a time come before those without, later times first. Equal or absent times fall
  // back to the path, so the order doesn't hang on how the folder was listed.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.time.has_value() != b.time.has_value()) return a.time.has_value();
    if (a.time && *a.time != *b.time) return *a.time > *b.time;
    return a.path.compare(b.path) < 0;
  });
  std::vector<std::filesystem::path> out;
  out.reserve(found.size());
  for (Found& f : found) out.push_back(std::move(f.path));
  return out;
}

// Stops at the first file worth offering, so older ones are neither read nor removed. With files
// A, B and C from newest to oldest, where A and C match the saved job and B differs, `remove_same`
// removes A, B is returned and C stays.
std::optional<UnsavedWork> unsaved_work_for(const std::filesystem::path& job_path,
                                            std::string_view saved_text, std::string_view desk,
                                            bool remove_same, MonotonicTime now, os::FileOps& ops) {
  // Stays empty when the saved text isn't UTF-8 or doesn't read as a job; then only equal bytes
  // make a recovery file count as nothing new.
  std::optional<job::Job> saved;
  if (base::is_valid_utf8(saved_text)) {
    if (auto read = job::read_job_text(saved_text)) saved = std::move(*read);
  }
  for (const std::filesystem::path& path : recovery_files_of(job_path, desk, now, ops)) {
    const std::optional<os::FileTime> time = modified_time(ops, path);
    auto read = read_job_file(ops, path);
    // A file that doesn't read is offered with the reason in place of the job, and is never
    // removed here, since it may still hold work.
    if (!read) return UnsavedWork{path, time, fmt_job_open_error(read.error())};
    // The second test catches files that differ only in how the same job is written out.
    const bool nothing_new = read->text == saved_text || (saved && read->job == *saved);
    if (!nothing_new) return UnsavedWork{path, time, std::move(read->job)};
    // A failed removal is ignored: the file holds nothing new, and a later call can try again.
    if (remove_same) (void)remove_recovery_file(ops, path);
  }
  return std::nullopt;
}

// With offset -300, a time 80000 seconds into its UTC day becomes 62000: hour 17, minute 13, shown
// as "5:13 PM". Both times are shifted alike before the days are compared, so "today" means the
// local day, or the UTC day when the offset isn't known.
std::string when_text(std::optional<std::int64_t> time, std::int64_t now,
                      std::optional<std::int32_t> offset_minutes) {
  if (!time || *time < 0) return "earlier";
  const std::int64_t shift = offset_minutes ? base::saturating_mul(*offset_minutes, 60) : 0;
  const auto local = [&](std::int64_t t) {
    // Saturating sums keep extreme times from overflowing, and holding the result at 0 keeps the
    // divisions and remainders below from going negative: time 3600 with offset -120 would be
    // -3600 and becomes 0.
    const std::int64_t v = base::saturating_add(std::max<std::int64_t>(t, 0), shift);
    return std::max<std::int64_t>(v, 0);
  };
  const std::int64_t at = local(*time);
  const std::int64_t here = local(now);
  const std::int64_t day = at / 86400;
  const std::int64_t now_day = here / 86400;
  const std::int64_t of_day = at % 86400;
  std::int64_t hour = of_day / 3600;
  const bool am = of_day < 43200;
  // In 12-hour form both midnight and noon come to hour 0 and are shown as 12: 0:05 gives "12:05
  // AM", 12:40 gives "12:40 PM".
  if (!am) hour -= 12;
  if (hour == 0) hour = 12;
  const std::int64_t minute = (of_day / 60) % 60;
  std::string out = std::to_string(hour) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute);
  out += am ? " AM" : " PM";
  if (!offset_minutes) out += " UTC";
  out += ' ';
  // A day after `now_day`, as when the clock was set back, matches neither test and is shown as a
  // date.
  if (day == now_day) {
    out += "today";
  } else if (day + 1 == now_day) {
    out += "yesterday";
  } else {
    // Held to the last day with a four-digit year, so the date stays a date.
    const std::int64_t shown = std::min<std::int64_t>(day, 2'932'896);
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(shown))};
    char iso[32];
    std::snprintf(iso, sizeof iso, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    out += "on " + plan::display_date(iso);
  }
  return out;
}

}  // namespace work
}  // namespace plyfold::app::store
