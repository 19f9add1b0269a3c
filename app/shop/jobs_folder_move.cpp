#include "app/shop/jobs_folder_move.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <set>

#include "app/os/canonical_path.hpp"
#include "app/os/closing_fd.hpp"
#include "app/os/file_hold.hpp"
#include "app/os/process_runs.hpp"
#include "app/shop/jobs_move_report.hpp"
#include "app/shop/move_record.hpp"
#include "app/shop/shared_folder.hpp"
#include "app/store/files/safe_write.hpp"
#include "base/sentence.hpp"

namespace plyfold::app::shop {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNotWhole = "the copy didn't come out whole";
constexpr std::string_view kPartPrefix = ".plyfold-";
constexpr std::string_view kPartSuffix = ".part";
constexpr std::string_view kAsideSuffix = ".away";

std::string words(const os::SysError& e) { return move_reason_words(e.number); }

bool is_plain_folder(const os::FileInfo& info) { return info.kind == os::EntryKind::folder; }

// Still the file that was looked at: a save by another desk renames a new
// file onto the name, which changes the inode, and a write in place
// changes the size or the time.
bool same_file(const os::FileInfo& a, const os::FileInfo& b) {
  return a.kind == b.kind && a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modified == b.modified;
}

// Whether two plain files hold the same bytes; any failure to read counts
// as no.
bool same_bytes(const fs::path& a, const fs::path& b) {
  const os::ClosingFd fa{::open(a.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  const os::ClosingFd fb{::open(b.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  if (fa.fd < 0 || fb.fd < 0) return false;
  std::array<char, 1 << 16> ba;
  std::array<char, 1 << 16> bb;
  const auto read_full = [](int fd, char* out, std::size_t size) -> ssize_t {
    std::size_t got = 0;
    while (got < size) {
      const ssize_t n = ::read(fd, out + got, size - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return -1;
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
  };
  for (;;) {
    const ssize_t na = read_full(fa.fd, ba.data(), ba.size());
    const ssize_t nb = read_full(fb.fd, bb.data(), bb.size());
    if (na < 0 || nb < 0 || na != nb) return false;
    if (na == 0) return true;
    if (!std::equal(ba.begin(), ba.begin() + na, bb.begin())) return false;
  }
}

bool digits_only(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<long long> number_of(std::string_view digits) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// ".plyfold-<pid>-<n><suffix>" and the process that made it.
std::optional<long long> own_name_process(std::string_view n, std::string_view suffix) {
  if (!n.starts_with(kPartPrefix) || !n.ends_with(suffix)) return std::nullopt;
  if (n.size() < kPartPrefix.size() + suffix.size()) return std::nullopt;
  const std::string_view rest =
      n.substr(kPartPrefix.size(), n.size() - kPartPrefix.size() - suffix.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  if (!digits_only(rest.substr(0, dash)) || !digits_only(rest.substr(dash + 1))) {
    return std::nullopt;
  }
  return number_of(rest.substr(0, dash));
}

std::string own_name(std::string_view suffix) {
  static std::atomic<unsigned long long> counter{0};
  std::string name(kPartPrefix);
  name += std::to_string(static_cast<long long>(::getpid()));
  name += "-" + std::to_string(counter.fetch_add(1, std::memory_order_relaxed));
  name += suffix;
  return name;
}

// A folder beside an old file where the file waits, under its own name,
// while it is compared with what was copied.
std::optional<long long> aside_process(std::string_view name) {
  return own_name_process(name, kAsideSuffix);
}

// Names a walk of the old folder passes by. Another save's temporary file
// is renamed onto its name soon, so it is never moved (that would make the
// save fail) and never named.
bool passed_by(std::string_view name) { return store::is_temp_name(name) || aside_process(name); }

// The files a move has to handle, and the room they take on a disk of
// `block` bytes a block (folder_room).
struct Tally {
  std::size_t files = 0;
  std::uint64_t bytes = 0;
};

Tally tally(const fs::path& folder, bool top, FolderOps& ops, std::uint64_t block) {
  const auto listed = ops.files().list_folder(folder);
  if (!listed) return {};
  Tally sum;
  std::vector<EntryRoom> entries;
  for (const os::FolderEntry& entry : *listed) {
    if (top && is_shop_file_name(fs::path(entry.name))) continue;
    if (passed_by(entry.name)) continue;
    EntryRoom room{entry.name.size(), 0};
    if (entry.info && is_plain_folder(*entry.info)) {
      const Tally below = tally(folder / entry.name, false, ops, block);
      sum.files += below.files;
      sum.bytes += below.bytes;
    } else {
      ++sum.files;
      if (entry.info && entry.info->kind == os::EntryKind::file) room.size = entry.info->size;
    }
    entries.push_back(room);
  }
  sum.bytes += folder_room(entries, block);
  return sum;
}

std::size_t count_files(const fs::path& folder, bool top, FolderOps& ops) {
  return tally(folder, top, ops, 0).files;
}

// One move's walk: the report it fills, where it stands, and the new
// folder it watches for going away.
struct Mover {
  FolderOps& ops;
  MoveReport& report;
  MoveProgress* progress;
  // The folders this move took old files aside into.
  std::set<fs::path> asides_made;
  // Files that left the old folder, looked at again at the end: a save that
  // landed while one was moved has made a new file at its old name.
  std::vector<std::string> moved_files;

  void at(const std::string& name) const {
    if (progress) progress->at(name);
  }
  void handled(std::size_t files) const {
    if (progress) progress->handled(files);
  }
  // After a step in the new folder failed: whether it failed because the
  // new folder itself is gone, which stops the move.
  bool new_folder_went_away() {
    if (!report.new_folder_gone && !ops.folder_id(report.to)) report.new_folder_gone = true;
    return report.new_folder_gone;
  }

  // The old folder, once its entries have gone: removed when empty, else
  // named with the reason it stayed.
  void remove_emptied(const fs::path& src, const std::string& name_rel) {
    const auto removed = remove_folder_if_empty(src, ops);
    if (!removed) report.folders_left.push_back({name_rel, words(removed.error())});
  }

  // A file taken aside and found to be another than the one copied (a save
  // of another desk): back under its name, or beside it when a newer save
  // has that name already.
  void put_back(const fs::path& held, const fs::path& src) {
    if (ops.files().rename_new(held, src)) return;
    const std::string stem = src.stem().native();
    const std::string ext = src.extension().native();
    for (int n = 2; n < 100; ++n) {
      const fs::path beside = src.parent_path() / (stem + " (" + std::to_string(n) + ")" + ext);
      if (ops.files().rename_new(held, beside)) return;
    }
  }

  // The old file goes only while it is still the file that was copied: it
  // is renamed aside first (a save landing now makes a new file at the
  // name, which stays), compared there, and removed only when unchanged.
  void remove_old(const fs::path& src, const os::FileInfo& copied, const std::string& name_rel) {
    const fs::path aside = src.parent_path() / own_name(kAsideSuffix);
    if (const auto made = ops.make_folders(aside); !made) {
      report.old_kept.push_back(name_rel);
      return;
    }
    asides_made.insert(aside);
    const fs::path held = aside / src.filename();
    const auto taken = ops.files().rename_new(src, held);
    if (!taken) {
      (void)ops.remove_folder(aside);
      if (taken.error().number == ENOENT) {
        moved_file(name_rel);
      } else {
        report.old_kept.push_back(name_rel);
      }
      return;
    }
    const auto now = ops.files().file_info(held);
    if (now && same_file(*now, copied)) {
      if (ops.remove_file(held)) {
        (void)ops.remove_folder(aside);
        moved_file(name_rel);
        return;
      }
      put_back(held, src);
      report.old_kept.push_back(name_rel);
    } else {
      put_back(held, src);
      report.changed_meanwhile.push_back(name_rel);
    }
    (void)ops.remove_folder(aside);
  }

  void moved_file(const std::string& name_rel) {
    report.moved.push_back(name_rel);
    moved_files.push_back(name_rel);
  }

  // Left by a move that ended before its old file was compared: the old
  // copy of a file that arrived whole goes, any other is put back.
  void clear_aside(const fs::path& aside, const fs::path& source, const fs::path& target) {
    const auto listed = ops.files().list_folder(aside);
    if (!listed) return;
    for (const os::FolderEntry& entry : *listed) {
      const fs::path held = aside / entry.name;
      const auto here = ops.files().file_info(held);
      const auto there = ops.files().file_info(target / entry.name);
      if (here && there && here->kind == os::EntryKind::file &&
          there->kind == os::EntryKind::file && here->size == there->size &&
          same_bytes(held, target / entry.name)) {
        (void)ops.remove_file(held);
      } else {
        put_back(held, source / entry.name);
      }
    }
    (void)ops.remove_folder(aside);
  }

  // Whether the listing held such folders of a move that no longer runs
  // (this process moves once at a time, so one of its own not made by this
  // move is left from an earlier one), now cleared.
  bool clear_asides(const std::vector<os::FolderEntry>& listed, const fs::path& source,
                    const fs::path& target) {
    bool cleared = false;
    for (const os::FolderEntry& entry : listed) {
      const std::optional<long long> pid = aside_process(entry.name);
      if (!pid || !entry.info || !is_plain_folder(*entry.info)) continue;
      if (asides_made.contains(source / entry.name)) continue;
      if (*pid != static_cast<long long>(::getpid()) && os::process_runs(*pid)) continue;
      clear_aside(source / entry.name, source, target);
      cleared = true;
    }
    return cleared;
  }

  void copy_one_file(const fs::path& src, const fs::path& dst, const std::string& name_rel,
                     const os::FileInfo& src_info) {
    const fs::path part = part_name_for(dst);
    std::optional<std::string> reason;
    bool part_is_ours = true;
    bool clash = false;
    const auto copied = ops.copy_file(src, part);
    if (!copied) {
      reason = words(copied.error());
      // A name of ours taken already is not ours to remove.
      part_is_ours = copied.error().number != EEXIST;
    } else {
      const auto part_info = ops.files().file_info(part);
      if (!part_info || src_info.size != part_info->size || part_info->size != *copied) {
        reason = kNotWhole;
      }
    }
    if (!reason) {
      if (const auto flushed = ops.flush_to_disk(part); !flushed) reason = words(flushed.error());
    }
    if (!reason) {
      // Never over a name: a file that came to the new folder since it was
      // looked at stays as it is, and this one is a clash.
      if (const auto named = ops.files().rename_new(part, dst); !named) {
        reason = words(named.error());
        clash = named.error().number == EEXIST;
      }
    }
    if (reason) {
      if (part_is_ours) (void)ops.files().remove_file(part);
      if (new_folder_went_away()) return;
      if (clash) {
        report.clashes.push_back(name_rel);
      } else {
        report.not_moved.push_back({name_rel, *reason});
      }
      return;
    }
    // The new name on the disk before the old file goes; a folder that
    // can't be flushed is no reason to keep both.
    (void)ops.files().fsync_folder(dst.parent_path());
    remove_old(src, src_info, name_rel);
  }

  // A folder on another disk: made there, filled entry by entry, and the
  // old one removed when it has emptied.
  void copy_folder_across(const fs::path& src, const fs::path& dst, const std::string& name_rel) {
    if (const auto made = ops.make_folders(dst); !made) {
      if (new_folder_went_away()) return;
      report.not_moved.push_back({name_rel, words(made.error())});
      handled(count_files(src, false, ops));
      return;
    }
    tree(src, dst, name_rel, std::nullopt);
    if (!report.new_folder_gone) remove_emptied(src, name_rel);
  }

  void tree(const fs::path& source, const fs::path& target, const std::string& relative,
            const std::optional<fs::path>& skip) {
    const bool keep_shop_files =
        relative.empty() || (skip && os::same_components(os::canonical_path(source), *skip));
    const auto listed = ops.files().list_folder(source);
    if (!listed) {
      if (relative.empty()) {
        report.nothing_moved = "the jobs folder couldn't be read (" + words(listed.error()) + ")";
      } else {
        report.not_moved.push_back({relative, words(listed.error())});
      }
      return;
    }
    // A killed move (this one's earlier run, or one of those) may have left
    // its temporary copies in any folder it wrote into, year folders
    // included: each is cleared as the move comes to it again.
    remove_stale_parts(target, ops);
    auto entries = *listed;
    if (clear_asides(entries, source, target)) {
      if (auto again = ops.files().list_folder(source)) entries = std::move(*again);
    }
    std::vector<std::string> names;
    for (const os::FolderEntry& entry : entries) names.push_back(entry.name);
    std::sort(names.begin(), names.end());

    for (const std::string& name : names) {
      if (report.new_folder_gone) return;
      if (keep_shop_files && is_shop_file_name(fs::path(name))) continue;
      if (passed_by(name)) continue;
      const std::string name_rel = relative.empty() ? name : relative + "/" + name;
      const fs::path src = source / name;
      const fs::path dst = target / name;

      auto src_info = ops.files().file_info(src);
      if (!src_info) {
        if (src_info.error().number != ENOENT) {
          report.not_moved.push_back({name_rel, words(src_info.error())});
        }
        handled(1);
        continue;
      }
      const bool folder = is_plain_folder(*src_info);
      // A file is held while it moves: a window saving it meanwhile waits,
      // and one that saved it just now has made the file moved.
      const os::FileHold hold = folder ? nullptr : os::hold_file(src);
      if (hold) {
        if (auto again = ops.files().file_info(src); again) src_info = std::move(again);
      }
      const bool contains_skip = skip && folder && os::lies_within(*skip, os::canonical_path(src));
      if (!folder) at(name_rel);

      const auto dst_info = ops.files().file_info(dst);
      if (dst_info) {
        if (folder && is_plain_folder(*dst_info)) {
          tree(src, dst, name_rel, skip);
          if (!report.new_folder_gone) remove_emptied(src, name_rel);
          continue;
        }
        // A move cut off after the copy took its name and before the old
        // file went: the same bytes on both sides are one file moved.
        if (!folder && src_info->kind == os::EntryKind::file &&
            dst_info->kind == os::EntryKind::file && src_info->size == dst_info->size &&
            same_bytes(src, dst)) {
          remove_old(src, *src_info, name_rel);
        } else {
          report.clashes.push_back(name_rel);
        }
        handled(folder ? count_files(src, false, ops) : 1);
        continue;
      }
      if (dst_info.error().number != ENOENT) {
        if (new_folder_went_away()) return;
        report.not_moved.push_back({name_rel, words(dst_info.error())});
        handled(folder ? count_files(src, false, ops) : 1);
        continue;
      }
      if (contains_skip) {
        if (const auto made = ops.make_folders(dst); !made) {
          if (new_folder_went_away()) return;
          report.not_moved.push_back({name_rel, words(made.error())});
          continue;
        }
        tree(src, dst, name_rel, skip);
        if (!report.new_folder_gone) remove_emptied(src, name_rel);
        continue;
      }
      const auto renamed = ops.rename_over(src, dst);
      if (renamed) {
        if (folder) {
          report.moved.push_back(name_rel);
        } else {
          moved_file(name_rel);
        }
        handled(folder ? count_files(dst, false, ops) : 1);
        continue;
      }
      // Taken since it was looked at: never written over.
      if (renamed.error().number == EEXIST) {
        report.clashes.push_back(name_rel);
        handled(folder ? count_files(src, false, ops) : 1);
        continue;
      }
      if (renamed.error().number == ENOENT && new_folder_went_away()) return;
      if (folder) {
        copy_folder_across(src, dst, name_rel);
      } else {
        copy_one_file(src, dst, name_rel, *src_info);
        handled(1);
      }
    }
  }
};

}  // namespace

void MoveProgress::found(std::size_t total) {
  const std::lock_guard lock(mutex_);
  seen_.total = total;
}

void MoveProgress::at(const std::string& file) {
  const std::lock_guard lock(mutex_);
  seen_.file = file;
}

void MoveProgress::handled(std::size_t files) {
  const std::lock_guard lock(mutex_);
  seen_.done = std::min(seen_.total, seen_.done + files);
}

MoveProgress::Seen MoveProgress::seen() const {
  const std::lock_guard lock(mutex_);
  return seen_;
}

fs::path part_name_for(const fs::path& dst) { return dst.parent_path() / own_name(kPartSuffix); }

std::optional<long long> part_file_process(const std::string& name) {
  return own_name_process(name, kPartSuffix);
}

void remove_stale_parts(const fs::path& folder, FolderOps& ops) {
  const auto listed = ops.files().list_folder(folder);
  if (!listed) return;
  for (const os::FolderEntry& entry : *listed) {
    if (!entry.info) continue;
    if (entry.info->kind != os::EntryKind::file && entry.info->kind != os::EntryKind::link) {
      continue;
    }
    const std::optional<long long> pid = part_file_process(entry.name);
    if (pid && !os::process_runs(*pid)) (void)ops.files().remove_file(folder / entry.name);
  }
}

os::SysResult<bool> remove_folder_if_empty(const fs::path& path, FolderOps& ops) {
  const auto entries = ops.files().list_folder(path);
  if (!entries || !entries->empty()) return false;
  const auto removed = ops.remove_folder(path);
  if (removed || removed.error().number == ENOENT) return true;
  return std::unexpected(removed.error());
}

MoveReport move_jobs_folder(const fs::path& from, const fs::path& to,
                            const std::optional<fs::path>& store_folder, FolderOps& ops,
                            MoveProgress* progress) {
  MoveReport report;
  report.from = from;
  report.to = to;
  if (!ops.files().list_folder(from)) {
    report.nothing_moved = "the jobs folder couldn't be reached";
    return report;
  }
  // Into itself the jobs would nest without end, also when the new folder
  // is reached by another road (a second mount of the same disk).
  const fs::path full_from = os::canonical_path(from);
  const os::FolderPlace place = os::folder_place_by_identity(
      from, to, [&ops](const fs::path& p) { return ops.folder_id(p); });
  if (os::lies_within(os::canonical_path(to), full_from) || place == os::FolderPlace::same ||
      place == os::FolderPlace::inside) {
    report.nothing_moved = "the new folder is inside the jobs folder";
    return report;
  }
  if (const auto made = ops.make_folders(to); !made) {
    report.nothing_moved = "the new folder couldn't be made (" + words(made.error()) + ")";
    return report;
  }
  // Written to once before anything moves: a folder that takes no file
  // (a read-only disk) keeps the jobs where they are.
  {
    const fs::path probe = part_name_for(to / "probe");
    auto made = ops.files().create_new_file(probe, std::nullopt);
    if (!made) {
      report.nothing_moved = "the new folder can't be written to (" + words(made.error()) + ")";
      return report;
    }
    (void)ops.files().close_file(*made);
    (void)ops.files().remove_file(probe);
  }
  std::optional<fs::path> skip;
  if (store_folder) {
    const fs::path store = os::canonical_path(*store_folder);
    if (os::lies_within(store, full_from)) skip = store;
  }
  // Across disks every byte is copied: the jobs must fit before the first
  // one goes, or the jobs left behind would make a folder half moved.
  const bool across = !ops.one_disk(from, to);
  if (progress || across) {
    const Tally all = tally(from, true, ops, across ? ops.block_size(to).value_or(0) : 0);
    if (progress) progress->found(all.files);
    const std::optional<std::uint64_t> room = across ? ops.free_bytes(to) : std::nullopt;
    if (room && all.bytes > *room) {
      report.nothing_moved = base::sentence_path(to.native()) + " has room for " +
                             size_words(*room, false) + " and the jobs need " +
                             size_words(all.bytes, true);
      return report;
    }
  }
  Mover mover{ops, report, progress, {}, {}};
  mover.tree(from, to, "", skip);
  // A save of another desk that landed at a name while its file was moved
  // made a new file there: both are kept, and it is said.
  for (const std::string& name : mover.moved_files) {
    if (!ops.files().file_info(from / name)) continue;
    std::erase(report.moved, name);
    report.changed_meanwhile.push_back(name);
  }
  const auto removed = remove_folder_if_empty(from, ops);
  report.old_folder_removed = removed && *removed;
  return report;
}

}  // namespace plyfold::app::shop
