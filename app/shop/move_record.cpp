/*
 * Reads and writes the part of folders.json that describes a move of the jobs folder and the
 * folders where jobs were left, and merges the job lists of several folders. The data lives as
 * JSON members in `rest` of a FoldersFile; these functions edit that object in memory, and saving
 * it is up to the caller. Reading is forgiving, since a malformed optional part is dropped and the
 * rest kept, while each writer erases its old members before adding new ones, so a key isn't left
 * twice. A mover is identified by process id, start time and boot together, because an id alone
 * can be reused.
 */
#include "app/shop/move_record.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app/os/canonical_path.hpp"
#include "app/os/closing_fd.hpp"
#include "app/os/process_runs.hpp"
#include "app/shop/folder_checks.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "base/text.hpp"

namespace plyfold::app::shop {

namespace {

constexpr std::string_view kMovingKey = "moving_jobs_to";
constexpr std::string_view kFolderKey = "moving_jobs_to_folder";
constexpr std::string_view kMoverKey = "moving_jobs_by";
constexpr std::string_view kLeftKey = "jobs_left_in";

// The first match wins if a key is repeated. The pointer leads into `object`, so it must not be
// used after members are added or erased.
const base::JsonValue* member(const base::JsonObject& object, std::string_view key) {
  for (const base::JsonMember& m : object) {
    if (m.key == key) return &m.value;
  }
  return nullptr;
}

std::optional<std::uint64_t> whole(const base::JsonObject& object, std::string_view key) {
  const base::JsonValue* v = member(object, key);
  if (!v || !v->if_unsigned()) return std::nullopt;
  return *v->if_unsigned();
}

// Field 22 of /proc/<pid>/stat: when the process started, in clock ticks
// after the computer started; 0 when it can't be read.
std::uint64_t start_ticks(std::int64_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  const os::ClosingFd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) return 0;
  char buffer[1024];
  const ssize_t n = ::read(f.fd, buffer, sizeof buffer - 1);
  if (n <= 0) return 0;
  const std::string_view text(buffer, static_cast<std::size_t>(n));
  // The name in parentheses may hold spaces; the fields after it don't.
  const std::size_t close = text.rfind(')');
  // Searching from the end matters because the name may itself hold a parenthesis: in "12 (a) b) S
  // 1", the last one is the true end of the name.
  if (close == std::string_view::npos) return 0;
  // The fields after it begin with the third; the start time is the 22nd.
  std::string_view rest = text.substr(close + 1);
  // Each round skips the spaces and then the word of one field, so field 3 is the state letter. At
  // 22 the loop stops before skipping the word, leaving `rest` at the start of the number;
  // from_chars then reads digits up to the next space.
  for (int field = 3; field <= 22; ++field) {
    const std::size_t begin = rest.find_first_not_of(' ');
    if (begin == std::string_view::npos) return 0;
    rest.remove_prefix(begin);
    if (field == 22) break;
    const std::size_t end = rest.find(' ');
    if (end == std::string_view::npos) return 0;
    rest.remove_prefix(end);
  }
  std::uint64_t ticks = 0;
  std::from_chars(rest.data(), rest.data() + rest.size(), ticks);
  return ticks;
}

}  // namespace

MoverProcess this_mover() {
  const std::int64_t pid = ::getpid();
  return {pid, start_ticks(pid), store::this_boot()};
}

bool mover_runs(const MoverProcess& mover) {
  // Ids of another boot or process space say nothing of the processes here.
  if (!mover.boot.empty() && mover.boot != store::this_boot()) return false;
  // A start time of 0 means unknown. Without this test, an unreadable stat file would also give 0
  // and the two would seem to match.
  if (mover.started == 0 || !os::process_runs(mover.process)) return false;
  // Guards against a reused id: if process 500 was recorded with start 9000 and a later process
  // 500 started at 12000, the recorded mover is gone.
  return start_ticks(mover.process) == mover.started;
}

std::optional<MoveRecord> recorded_move(const store::FoldersFile& folders) {
  const base::JsonValue* to = member(folders.rest, kMovingKey);
  const std::string* text = to ? to->if_string() : nullptr;
  // The destination is the one required part; without it there is no move, whatever the other two
  // members hold.
  if (!text || text->empty()) return std::nullopt;
  MoveRecord record;
  record.to = std::filesystem::path(*text);
  if (const base::JsonValue* id = member(folders.rest, kFolderKey); id && id->if_object()) {
    const auto device = whole(*id->if_object(), "device");
    const auto inode = whole(*id->if_object(), "inode");
    // Half an identity is useless for comparing folders, so both numbers must be there or neither
    // is kept.
    if (device && inode) record.to_id = os::FolderId{*device, *inode};
  }
  if (const base::JsonValue* by = member(folders.rest, kMoverKey); by && by->if_object()) {
    const auto process = whole(*by->if_object(), "process");
    // The bound keeps the id within pid_t, so a huge number in the file can't wrap into the id of
    // some unrelated process.
    if (process && *process <= static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max())) {
      record.mover = MoverProcess{static_cast<std::int64_t>(*process),
                                  whole(*by->if_object(), "started").value_or(0), ""};
      if (const base::JsonValue* boot = member(*by->if_object(), "boot")) {
        if (const std::string* text = boot->if_string()) record.mover->boot = *text;
      }
    }
  }
  return record;
}

std::optional<std::filesystem::path> recorded_move_to(const store::FoldersFile& folders) {
  const std::optional<MoveRecord> record = recorded_move(folders);
  if (!record) return std::nullopt;
  return record->to;
}

void set_recorded_move(store::FoldersFile& folders,
                       const std::optional<std::filesystem::path>& to) {
  // All three members go together, so the folder identity and mover of an earlier move can't stay
  // attached to a new destination. With no `to`, this erasing is the whole job.
  std::erase_if(folders.rest, [](const base::JsonMember& m) {
    return m.key == kMovingKey || m.key == kFolderKey || m.key == kMoverKey;
  });
  if (to) {
    folders.rest.push_back(
        {std::string(kMovingKey), base::JsonValue(base::lossy_utf8(to->native()))});
  }
}

std::vector<std::filesystem::path> jobs_left_in(const store::FoldersFile& folders) {
  std::vector<std::filesystem::path> out;
  // Compares the spelling of paths without looking at the disk, so a folder that is currently
  // missing can still be matched. For example, "/a/x/../jobs" and "/a/jobs" both become "/a/jobs".
  const auto named = [](const std::filesystem::path& a, const std::filesystem::path& b) {
    return os::same_components(a.lexically_normal(), b.lexically_normal());
  };
  const auto take = [&](const base::JsonValue& v) {
    const std::string* text = v.if_string();
    if (!text || text->empty()) return;
    std::filesystem::path folder(*text);
    if (folders.jobs_folder && named(folder, *folders.jobs_folder)) return;
    const auto is_folder = [&](const std::filesystem::path& p) { return named(p, folder); };
    if (std::none_of(out.begin(), out.end(), is_folder)) out.push_back(std::move(folder));
  };
  const base::JsonValue* left = member(folders.rest, kLeftKey);
  if (!left) return out;
  if (const base::JsonArray* list = left->if_array()) {
    for (const base::JsonValue& v : *list) take(v);
  } else {
    // A lone string is accepted as a list of one.
    take(*left);
  }
  return out;
}

void set_jobs_left_in(store::FoldersFile& folders,
                      const std::vector<std::filesystem::path>& folders_left) {
  std::erase_if(folders.rest, [](const base::JsonMember& m) { return m.key == kLeftKey; });
  // An empty list is stored as no member at all.
  if (folders_left.empty()) return;
  base::JsonArray list;
  for (const std::filesystem::path& folder : folders_left) {
    list.push_back(base::JsonValue(base::lossy_utf8(folder.native())));
  }
  folders.rest.push_back({std::string(kLeftKey), base::JsonValue(std::move(list))});
}

void add_jobs_left_in(store::FoldersFile& folders, const std::filesystem::path& folder) {
  const std::vector<std::filesystem::path> listed = jobs_left_in(folders);
  std::vector<std::filesystem::path> left = listed;
  left.push_back(folder);
  left = distinct_folders(left, folders.jobs_folder);
  // Compared with the list as read, so adding a folder that changes nothing leaves the member
  // alone.
  if (left != listed) set_jobs_left_in(folders, left);
}

void drop_jobs_left_in(store::FoldersFile& folders, const std::filesystem::path& folder) {
  const std::vector<std::filesystem::path> left = jobs_left_in(folders);
  // The folder to drop is passed where the other callers pass the jobs folder, as the one to leave
  // out; a shorter result shows that something was dropped.
  const std::vector<std::filesystem::path> kept = distinct_folders(left, folder);
  if (kept.size() != left.size()) set_jobs_left_in(folders, kept);
}

void tidy_jobs_left_in(store::FoldersFile& folders) {
  const base::JsonValue* member_now = member(folders.rest, kLeftKey);
  if (!member_now) return;
  const std::vector<std::filesystem::path> kept =
      distinct_folders(jobs_left_in(folders), folders.jobs_folder);
  // The tidy member is built in a scratch file first and compared with the present one. An equal
  // member is left in place, since rewriting would erase it and append it at the end of `rest`.
  store::FoldersFile tidy;
  set_jobs_left_in(tidy, kept);
  const base::JsonValue* tidy_member = member(tidy.rest, kLeftKey);
  // An empty `kept` gives no tidy member, so it falls through to the call below, which erases the
  // old one. A lone string "/a" differs from the list ["/a"] and is rewritten as that list.
  if (tidy_member ? *tidy_member == *member_now : false) return;
  set_jobs_left_in(folders, kept);
}

std::vector<store::JobListEntry> jobs_with_left_behind(std::vector<store::JobListEntry> jobs,
                                                       std::vector<store::JobListEntry> left) {
  if (left.empty()) return jobs;
  for (store::JobListEntry& e : left) jobs.push_back(std::move(e));
  // The stable sort keeps entries of `jobs` ahead of those from `left` where the order ranks them
  // equal, because they were first in the vector.
  std::stable_sort(jobs.begin(), jobs.end(), store::jobs_list_order);
  return jobs;
}

void record_move(store::FoldersFile& folders, const MoveRecord& record) {
  // Must come first: it erases the identity and mover members, so adding them before this call
  // would lose them.
  set_recorded_move(folders, record.to);
  if (record.to_id) {
    base::JsonObject id;
    id.push_back({"device", base::JsonValue(record.to_id->device)});
    id.push_back({"inode", base::JsonValue(record.to_id->inode)});
    folders.rest.push_back({std::string(kFolderKey), base::JsonValue(std::move(id))});
  }
  if (record.mover) {
    base::JsonObject by;
    by.push_back({"process", base::JsonValue(record.mover->process)});
    by.push_back({"started", base::JsonValue(record.mover->started)});
    // An empty boot is left out, and recorded_move reads the missing member back as empty.
    if (!record.mover->boot.empty()) {
      by.push_back({"boot", base::JsonValue(record.mover->boot)});
    }
    folders.rest.push_back({std::string(kMoverKey), base::JsonValue(std::move(by))});
  }
}

bool recorded_move_ended(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  // symlink_status doesn't follow links, so a dangling link at `from` still counts as there. A
  // failure such as denied access also makes exists() false, so the error is checked too: only a
  // plain "no such file" counts as gone.
  const bool from_gone = !std::filesystem::exists(std::filesystem::symlink_status(from, ec)) &&
                         (!ec || ec == std::errc::no_such_file_or_directory);
  std::error_code ec_to;
  return from_gone && std::filesystem::is_directory(to, ec_to);
}

std::vector<store::JobListEntry> jobs_of_both_folders(const std::filesystem::path& folder,
                                                      std::vector<store::JobListEntry> jobs,
                                                      const std::filesystem::path& other,
                                                      std::vector<store::JobListEntry> others) {
  std::set<std::filesystem::path> names;
  // Jobs are matched by their path below their own folder: "/old/7/a" under "/old" and "/new/7/a"
  // under "/new" both become "7/a", and the entry already in `jobs` is the one kept.
  for (const store::JobListEntry& e : jobs) names.insert(e.path.lexically_relative(folder));
  bool added = false;
  for (store::JobListEntry& e : others) {
    if (names.contains(e.path.lexically_relative(other))) continue;
    jobs.push_back(std::move(e));
    added = true;
  }
  // With nothing added, `jobs` goes back in the order it came.
  if (added) std::stable_sort(jobs.begin(), jobs.end(), store::jobs_list_order);
  return jobs;
}

}  // namespace plyfold::app::shop
