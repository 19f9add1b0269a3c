#include "app/store/files/safe_write.hpp"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <string>

#include "app/os/errno_kind.hpp"
#include "app/os/mount_table.hpp"
#include "app/os/process_runs.hpp"
#include "app/store/files/parent_folder.hpp"
#include "base/hash.hpp"
#include "base/int128.hpp"
#include "base/text.hpp"

namespace plyfold::app::store {
inline namespace files {
namespace {

using os::ErrnoKind;
using os::FileOps;
using std::filesystem::path;

// The most that `write_over_current` reads of the file it keeps as the
// spare; a larger file is written over without one.
constexpr std::uint64_t current_read_limit = 64ull << 20;

constexpr std::uint32_t retry_pauses_ms[] = {50, 150, 250};

// The last part of every temporary name; `temp_name_beside` writes the
// names, `is_temp_of` and `is_temp_name` read them.
constexpr std::string_view temp_ending = ".saving";

std::atomic<std::uint64_t> temp_counter{0};

// The target's permission bits, to be given to the file that replaces it.
std::optional<std::uint32_t> mode_to_keep(FileOps& ops, const path& target) {
  const auto info = ops.file_info(target);
  if (!info || info->kind != os::EntryKind::file) return std::nullopt;
  return info->mode;
}

base::i128 nanoseconds_of(std::int64_t seconds, std::uint32_t nanoseconds) {
  return static_cast<base::i128>(seconds) * 1'000'000'000 + nanoseconds;
}

// The retry loop of the move; with `replace` off, a file at `to` is never
// replaced and counts as a changed target.
WriteOutcome move_into_place(FileOps& ops, const path& from, const path& to, int tries,
                             const std::function<std::optional<WriteOutcome>()>& check,
                             bool replace) {
  os::SysError last{};
  bool read_only = false;
  for (int i = 0; i < tries; ++i) {
    if (i > 0) {
      ops.sleep_ms(retry_pauses_ms[i - 1 < 2 ? i - 1 : 2]);
      if (check) {
        if (auto failed = check()) return *failed;
      }
    }
    const auto moved = replace ? ops.rename_over(from, to) : ops.rename_new(from, to);
    if (moved) return WriteOutcome::done(false);
    last = moved.error();
    if (!replace && last.number == EEXIST) {
      (void)ops.remove_file(from);
      return WriteOutcome{WriteStep::Changed, changed_differs};
    }
    const ErrnoKind kind = os::errno_kind(last.number);
    if (kind != ErrnoKind::access_denied && kind != ErrnoKind::busy) break;
    const auto info = ops.file_info(to);
    if (info && info->kind == os::EntryKind::file && (info->mode & 0222u) == 0) {
      read_only = true;
      break;
    }
  }
  (void)ops.remove_file(from);
  return WriteOutcome::failed(WriteStep::Rename, read_only
                                                     ? WriteReason::ReadOnly
                                                     : write_error_reason(WriteStep::Rename, last));
}

std::int64_t wall_seconds_now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(since).count();
}

// A lock is one short line; anything longer is compared by its metadata.
constexpr std::uint64_t lock_read_limit = 4096;

// The immediate retries of one take (a lock gone meanwhile, a stale lock
// broken) before they count as waiting, so that a take always ends.
constexpr int lock_quick_retries = 20;

LockSightings& process_sightings() {
  // Never destroyed: threads that outlive main may still be saving.
  static LockSightings* const seen = new LockSightings;
  return *seen;
}

std::string boot_of(const SaveLock& how) { return how.boot ? *how.boot : this_boot(); }

// `temp`: the holder's temporary file, which its move will put in place.
std::string lock_line(const SaveLock& how, const path& temp) {
  std::string line = how.holder.empty() ? std::string("-") : how.holder;
  line += ' ';
  line += std::to_string(static_cast<long long>(::getpid()));
  if (const std::string boot = boot_of(how); !boot.empty()) {
    line += '@';
    line += boot;
  }
  line += ' ';
  line += base::low_hex_digits(base::random_sip_key().k0, 16);
  line += ' ';
  line += std::to_string(how.now ? how.now() : wall_seconds_now());
  line += ' ';
  line += temp.filename().native();
  line += '\n';
  return line;
}

// The holder's temporary file that a lock line names, beside the lock's
// file: the rest of the line after its fourth blank, when that is a
// temporary name of the file the lock is for. Nothing for any other line
// (an older program's names none).
std::optional<path> holders_temp(const path& lock, std::string_view line) {
  std::size_t at = 0;
  for (int blanks = 0; blanks < 4; ++blanks) {
    at = line.find(' ', at);
    if (at == std::string_view::npos) return std::nullopt;
    ++at;
  }
  std::string_view name = line.substr(at);
  if (name.ends_with('\n')) name.remove_suffix(1);
  std::string target = lock.filename().native();
  target.resize(target.size() - std::string_view(".lock").size());
  if (name.find('/') != std::string_view::npos || !is_temp_of(name, target)) return std::nullopt;
  return lock.parent_path() / std::string(name);
}

// Makes the move that a lock's holder may still have in hand come to
// nothing: its temporary file is removed, so that its move, however late
// it comes, fails and its desk starts over instead of landing over a save
// made after the lock was taken from it. False when the file is there
// still and couldn't be removed.
//
// A name that can't be a file its holder wrote holds no move: one longer
// than a folder entry can be, or one where something other than a plain
// file stands (a folder, a link), which the holder's own temporary, made
// new as a plain file, can never be. Neither is touched.
bool end_holders_move(FileOps& ops, const path& lock, const std::optional<std::string>& line) {
  if (!line) return true;
  const std::optional<path> temp = holders_temp(lock, *line);
  if (!temp) return true;
  if (temp->filename().native().size() > NAME_MAX) return true;
  const auto no_file = [](const os::SysError& error) {
    return os::errno_kind(error.number) == ErrnoKind::not_found || error.number == ENAMETOOLONG;
  };
  if (const auto info = ops.file_info(*temp); !info) {
    if (no_file(info.error())) return true;
  } else if (info->kind != os::EntryKind::file) {
    return true;
  }
  const auto removed = ops.remove_file(*temp);
  return removed || no_file(removed.error());
}

// Whether the name still holds what it held a moment ago, read afresh.
bool holds(FileOps& ops, const path& name, std::string_view line) {
  const auto read = ops.read_all(name, lock_read_limit);
  return read && *read == line;
}

// Moves a lock that isn't to be removed back to its name, never over a
// lock taken meanwhile; when one was, it stays where it is, to be cleaned
// like a temporary file.
void put_back(FileOps& ops, const path& aside, const path& lock) {
  (void)ops.rename_new(aside, lock);
}

// kept: the name holds another lock; failed: it couldn't be looked at.
enum class Removed : std::uint8_t { removed, kept, gone, failed, no_links };

// A lock taken from its name that wasn't the one to remove: a live desk's,
// which may be past its last check. Its move is made to come to nothing
// before its lock goes back (its name was free for a moment, and another
// desk may have saved in it), and it goes back only while the name is free.
void give_back(FileOps& ops, const path& aside, const path& lock,
               const std::optional<LockSighting>& seen) {
  (void)end_holders_move(ops, lock, seen ? seen->content : std::nullopt);
  put_back(ops, aside, lock);
}

// Removes the lock at the name only when it is the one `is_it` accepts.
// First a private second name is linked to whatever the name holds and
// looked at there, so that another lock is left where it is without its
// name ever being free. Then the name is moved to a private name of its
// own in one step, which tells for sure what was taken away: the lock
// looked at (the first link keeps its inode from being given to a lock made
// since), or, when another desk broke it and took its own in between, that
// desk's live lock, which is given back. Whatever the answer, the private
// names go.
Removed remove_lock_if(FileOps& ops, const path& lock,
                       const std::function<bool(const LockSighting&)>& is_it) {
  const path aside = temp_name_beside(lock);
  if (const auto linked = ops.hard_link(lock, aside); !linked) {
    const int number = linked.error().number;
    if (os::errno_kind(number) == ErrnoKind::not_found) return Removed::gone;
    if (number == EPERM || number == EOPNOTSUPP || number == ENOSYS || number == EXDEV) {
      return Removed::no_links;
    }
    return Removed::failed;
  }
  Removed result = Removed::kept;
  const std::optional<LockSighting> seen = look_at_lock(ops, aside);
  if (seen && is_it(*seen)) {
    const path taken = temp_name_beside(lock);
    if (const auto away = ops.rename_over(lock, taken); !away) {
      result = os::errno_kind(away.error().number) == ErrnoKind::not_found ? Removed::gone
                                                                           : Removed::failed;
    } else if (const auto info = ops.file_info(taken);
               info && info->device == seen->device && info->inode == seen->inode) {
      (void)ops.remove_file(taken);
      result = Removed::removed;
    } else {
      give_back(ops, taken, lock, look_at_lock(ops, taken));
    }
  }
  (void)ops.remove_file(aside);
  return result;
}

// On a disk without links: the lock is moved aside, read there, and given
// back when it isn't the one to remove. Its name is free for that moment.
Removed remove_lock_by_move(FileOps& ops, const path& lock,
                            const std::function<bool(const LockSighting&)>& is_it) {
  const path aside = temp_name_beside(lock);
  if (const auto away = ops.rename_new(lock, aside); !away) {
    return os::errno_kind(away.error().number) == ErrnoKind::not_found ? Removed::gone
                                                                       : Removed::failed;
  }
  const std::optional<LockSighting> moved = look_at_lock(ops, aside);
  if (moved && is_it(*moved)) {
    (void)ops.remove_file(aside);
    return Removed::removed;
  }
  if (moved) give_back(ops, aside, lock, moved);
  return Removed::kept;
}

Removed remove_lock(FileOps& ops, const path& lock,
                    const std::function<bool(const LockSighting&)>& is_it) {
  const Removed linked = remove_lock_if(ops, lock, is_it);
  if (linked != Removed::no_links) return linked;
  return remove_lock_by_move(ops, lock, is_it);
}

enum class Broken : std::uint8_t { retry, wait };

// Breaks the lock judged stale, only when what is at the name is still
// the lock that was judged (its content with the nonce, device, inode,
// size and last-write time). retry: look again at once (the name was
// emptied, or holds another lock now); wait: it couldn't be looked at, or
// its holder's temporary file couldn't be taken away.
Broken break_save_lock(FileOps& ops, const path& lock, const LockSighting& judged) {
  // A desk judged stopped may only be stalled: whatever move it still has
  // in hand comes to nothing before its lock goes, or the lock stays.
  if (!end_holders_move(ops, lock, judged.content)) return Broken::wait;
  const Removed removed =
      remove_lock(ops, lock, [&](const LockSighting& seen) { return seen == judged; });
  return removed == Removed::failed ? Broken::wait : Broken::retry;
}

// The holder's process id, when the lock was made by this desk (the same
// holder text, which names the computer) in another process of this very
// boot and process space. A line without a boot (an older program's) can't
// tell a computer copied from one disk image from this one, nor this boot
// from the one before a restart: nothing is known of its process.
std::optional<std::int64_t> own_desks_other_process(const LockSighting& seen, const SaveLock& how) {
  if (how.holder.empty() || how.holder == "-" || !seen.content) return std::nullopt;
  const std::string_view line = *seen.content;
  const std::size_t desk_end = line.find(' ');
  if (desk_end == std::string_view::npos || line.substr(0, desk_end) != how.holder) {
    return std::nullopt;
  }
  const std::string_view rest = line.substr(desk_end + 1);
  const std::string_view process = rest.substr(0, rest.find(' '));
  const std::size_t at = process.find('@');
  if (at == std::string_view::npos) return std::nullopt;
  const std::string boot = boot_of(how);
  if (boot.empty() || process.substr(at + 1) != boot) return std::nullopt;
  const std::string_view pid_text = process.substr(0, at);
  std::int64_t pid = 0;
  const auto [end, ec] = std::from_chars(pid_text.data(), pid_text.data() + pid_text.size(), pid);
  if (ec != std::errc() || end != pid_text.data() + pid_text.size() || pid <= 0) {
    return std::nullopt;
  }
  if (pid == static_cast<std::int64_t>(::getpid())) return std::nullopt;
  return pid;
}

bool only_of(std::string_view text, std::string_view allowed) {
  return !text.empty() && text.size() <= 64 &&
         text.find_first_not_of(allowed) == std::string_view::npos;
}

// A lock of this desk whose process no longer runs here: nobody will let
// it go, and nobody else can be inside it.
bool holder_known_dead(const LockSighting& seen, const SaveLock& how) {
  const std::optional<std::int64_t> pid = own_desks_other_process(seen, how);
  if (!pid) return false;
  return !(how.process_running ? how.process_running(*pid) : os::process_runs(*pid));
}

// Takes `<name>.lock`: the line written into it, or the outcome that ends
// the write (the temporary file is the caller's to remove).
std::expected<std::string, WriteOutcome> take_save_lock(FileOps& ops, const path& lock,
                                                        const SaveLock& how, const path& temp) {
  LockSightings& seen = how.sightings ? *how.sightings : process_sightings();
  const auto clock = [&] { return how.clock ? how.clock() : std::chrono::steady_clock::now(); };
  const std::string line = lock_line(how, temp);
  std::uint32_t waited = 0;
  int quick = 0;
  for (;;) {
    const auto made = ops.create_new_file(lock, std::nullopt);
    if (made) {
      const auto written = ops.write_all_bytes(*made, line);
      const auto closed = ops.close_file(*made);
      if (!written || !closed) {
        // A lock that doesn't hold this desk's line could never be let go:
        // it is removed at once, made a moment ago by this desk.
        (void)ops.remove_file(lock);
        const os::SysError error = !written ? written.error() : closed.error();
        return std::unexpected(
            WriteOutcome::failed(WriteStep::Write, write_error_reason(WriteStep::Write, error)));
      }
      seen.forget(lock);
      return line;
    }
    if (made.error().number != EEXIST) {
      return std::unexpected(WriteOutcome::failed(
          WriteStep::Create, write_error_reason(WriteStep::Create, made.error())));
    }
    bool again = false;
    if (const std::optional<LockSighting> sighting = look_at_lock(ops, lock); !sighting) {
      again = true;  // gone meanwhile: take it
    } else {
      const auto age = seen.seen_for(lock, *sighting, clock());
      if ((age >= save_lock_stale || holder_known_dead(*sighting, how)) &&
          break_save_lock(ops, lock, *sighting) == Broken::retry) {
        again = true;
      } else if (age >= save_lock_stale) {
        // Past the watch and still there: nothing this program does will
        // clear it, so waiting longer would only say the same.
        return std::unexpected(WriteOutcome{WriteStep::Changed, changed_lock_stuck});
      } else if (age > save_lock_stood) {
        return std::unexpected(WriteOutcome{WriteStep::Changed, changed_lock_stood});
      }
    }
    if (again && quick++ < lock_quick_retries) continue;
    if (waited >= save_lock_wait_ms) {
      return std::unexpected(WriteOutcome{WriteStep::Changed, changed_differs});
    }
    ops.sleep_ms(save_lock_step_ms);
    waited += save_lock_step_ms;
  }
}

// Lets the lock go while it still holds this desk's line, the way a break
// removes a lock: a lock another desk took in the meantime is never
// removed, nor its name left free.
void release_save_lock(FileOps& ops, const path& lock, std::string_view line) {
  if (!holds(ops, lock, line)) return;  // broken meanwhile; another desk may hold it now
  (void)remove_lock(ops, lock, [&](const LockSighting& seen) { return seen.content == line; });
}

WriteOutcome write_through_temp(FileOps& ops, const path& target, std::string_view bytes,
                                std::optional<std::string_view> expected, bool spare_required,
                                bool check, bool replace, const LockedWrite& how = {}) {
  remove_stale_temps(ops, target);
  // Each step that leaves something in the folder asks first whether the
  // folder is still the one the write is meant for.
  const auto folder_gone = [&](WriteStep step) -> std::optional<WriteOutcome> {
    if (!how.folder_still || how.folder_still()) return std::nullopt;
    return WriteOutcome::failed(step, WriteReason::NoFolder);
  };
  if (auto gone = folder_gone(WriteStep::Create)) return *gone;
  const std::optional<std::uint32_t> mode = mode_to_keep(ops, target);
  const path temp = temp_name_beside(target);
  if (const WriteOutcome written = write_new_file(ops, temp, bytes, mode); !written.is_done()) {
    return written;
  }
  const auto still_there = [&]() { return check_unchanged(ops, target, expected, temp); };
  if (check) {
    if (auto failed = still_there()) return *failed;
  }
  const auto give_up = [&](WriteOutcome outcome) {
    (void)ops.remove_file(temp);
    return outcome;
  };

  bool spare_kept = false;
  if (how.keep_spare && expected && *expected != bytes) {
    if (auto gone = folder_gone(WriteStep::KeepSpare)) return give_up(*gone);
    // The spare is what the caller read, not a copy of the disk, and takes
    // the target's mode: a private file's spare is private too.
    const path spare = spare_name(target);
    const path spare_temp = temp_name_beside(spare);
    WriteOutcome kept = write_new_file(ops, spare_temp, *expected, mode);
    if (kept.is_done())
      kept = move_into_place(ops, spare_temp, spare, spare_required ? 4 : 1, {}, true);
    if (kept.is_done()) {
      spare_kept = true;
    } else if (spare_required) {
      return give_up(WriteOutcome::failed(WriteStep::KeepSpare, kept.reason()));
    }
  }

  const path lock_path = lock_name(target);
  std::optional<std::string> held;
  const auto clock = [&] {
    return how.lock && how.lock->clock ? how.lock->clock() : std::chrono::steady_clock::now();
  };
  std::chrono::steady_clock::time_point taken_at;
  if (how.lock) {
    if (auto gone = folder_gone(WriteStep::Create)) return give_up(*gone);
    auto taken = take_save_lock(ops, lock_path, *how.lock, temp);
    if (!taken) return give_up(taken.error());
    held = std::move(*taken);
    taken_at = clock();
  }
  const auto release = [&] {
    if (held) release_save_lock(ops, lock_path, *held);
  };
  // Last, the lock is still this desk's: a desk that moved it aside to
  // break another lock and couldn't put it back may have let a third desk
  // in, and the write then counts as changed. A lock held for more than
  // half the stale time may be judged stale by another desk any moment
  // now: the move isn't made, and the caller starts over.
  const auto still_held = [&]() -> std::optional<WriteOutcome> {
    if (auto failed = still_there()) return failed;
    if (held && !holds(ops, lock_path, *held)) {
      return give_up(WriteOutcome{WriteStep::Changed, changed_differs});
    }
    if (held && clock() - taken_at > save_lock_stale / 2) {
      return give_up(WriteOutcome{WriteStep::Changed, changed_differs});
    }
    if (auto gone = folder_gone(WriteStep::Rename)) return give_up(*gone);
    return std::nullopt;
  };
  if (check) {
    if (auto failed = still_held()) {
      release();
      return *failed;
    }
  } else if (auto gone = folder_gone(WriteStep::Rename)) {
    release();
    return give_up(*gone);
  }
  std::function<std::optional<WriteOutcome>()> between;
  if (check) between = still_held;
  const WriteOutcome moved = move_into_place(ops, temp, target, 4, between, replace);
  release();
  // The temporary file gone from a folder that is still there: a desk that
  // judged this one stopped (it stalled past the stale time) took it away,
  // and may have saved since. The caller starts over.
  if (held && moved.step == WriteStep::Rename && moved.reason() == WriteReason::NoFolder &&
      ops.file_exists(folder_of(target))) {
    return WriteOutcome{WriteStep::Changed, changed_differs};
  }
  if (!moved.is_done()) return moved;
  // One flush of the folder makes both moves last; the new content is in
  // place whatever it answers.
  (void)ops.fsync_folder(folder_of(target));
  return WriteOutcome::done(spare_kept);
}

}  // namespace

path with_name_suffix(const path& p, std::string_view suffix) {
  std::string name = p.filename().native();
  name.append(suffix);
  return p.parent_path() / name;
}

path temp_name_beside(const path& p) {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count();
  const std::uint64_t n = temp_counter.fetch_add(1, std::memory_order_relaxed);
  std::string suffix = ".";
  suffix += std::to_string(static_cast<long long>(::getpid()));
  suffix += '-';
  suffix += std::to_string(ns < 0 ? 0 : ns);
  suffix += '-';
  suffix += std::to_string(n);
  suffix += temp_ending;
  return with_name_suffix(p, suffix);
}

path spare_name(const path& p) { return with_name_suffix(p, ".bak"); }

bool is_temp_of(std::string_view name, std::string_view target_name) {
  return name.size() >= target_name.size() + 7 && name.starts_with(target_name) &&
         name.substr(target_name.size()).starts_with('.') && name.ends_with(temp_ending);
}

bool is_temp_name(std::string_view name) {
  if (!name.ends_with(temp_ending)) return false;
  name.remove_suffix(temp_ending.size());
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string_view stamp = name.substr(dot + 1);
  const std::size_t first = stamp.find('-');
  const std::size_t last = stamp.rfind('-');
  if (first == std::string_view::npos || first == last) return false;
  return base::is_ascii_digits(stamp.substr(0, first)) &&
         base::is_ascii_digits(stamp.substr(first + 1, last - first - 1)) &&
         base::is_ascii_digits(stamp.substr(last + 1));
}

void remove_stale_temps(FileOps& ops, const path& target) {
  const auto entries = ops.list_folder(folder_of(target));
  if (!entries) return;
  const std::string target_name = target.filename().native();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const base::i128 now_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  constexpr base::i128 stale_ns = static_cast<base::i128>(60) * 1'000'000'000;
  for (const os::FolderEntry& e : *entries) {
    if (!e.info || e.info->kind != os::EntryKind::file) continue;
    if (!is_temp_of(e.name, target_name)) continue;
    const base::i128 written =
        nanoseconds_of(e.info->modified.seconds, e.info->modified.nanoseconds);
    if (written > now_ns) continue;
    // Whole seconds: 59.9 s is not yet 60.
    if (now_ns - written < stale_ns) continue;
    (void)ops.remove_file(target.parent_path() / e.name);
  }
}

WriteReason write_error_reason(WriteStep step, os::SysError error) {
  const ErrnoKind kind = os::errno_kind(error.number);
  if (step == WriteStep::Rename && (kind == ErrnoKind::access_denied || kind == ErrnoKind::busy)) {
    return WriteReason::InUse;
  }
  switch (kind) {
    case ErrnoKind::not_found:
      return WriteReason::NoFolder;
    case ErrnoKind::access_denied:
    case ErrnoKind::read_only_disk:
      return WriteReason::NoWriteAccess;
    case ErrnoKind::disk_full:
      return WriteReason::DiskFull;
    case ErrnoKind::busy:
    case ErrnoKind::other:
      break;
  }
  return WriteReason::NotWritten;
}

WriteOutcome write_new_file(FileOps& ops, const path& p, std::string_view bytes,
                            std::optional<std::uint32_t> mode) {
  const auto file = ops.create_new_file(p, mode);
  if (!file) {
    return WriteOutcome::failed(WriteStep::Create,
                                write_error_reason(WriteStep::Create, file.error()));
  }
  const auto fail = [&](WriteStep step, os::SysError error, bool close) {
    if (close) (void)ops.close_file(*file);
    (void)ops.remove_file(p);
    return WriteOutcome::failed(step, write_error_reason(step, error));
  };
  if (const auto w = ops.write_all_bytes(*file, bytes); !w) {
    return fail(WriteStep::Write, w.error(), true);
  }
  if (const auto f = ops.flush_file(*file); !f) return fail(WriteStep::Flush, f.error(), true);
  // A close that fails may have lost written data (network disks report
  // their write errors there).
  if (const auto c = ops.close_file(*file); !c) return fail(WriteStep::Flush, c.error(), false);
  return WriteOutcome::done(false);
}

std::optional<WriteOutcome> check_unchanged(FileOps& ops, const path& target,
                                            std::optional<std::string_view> expected,
                                            const path& temp) {
  const auto read = ops.read_all(target, expected ? expected->size() : 0);
  bool same = false;
  std::uint8_t detail = changed_differs;
  if (read) {
    same = expected && *read == *expected;
  } else if (read.error().number == EFBIG) {
    same = false;  // longer than what is expected
  } else if (os::errno_kind(read.error().number) == ErrnoKind::not_found) {
    same = !expected;
  } else {
    detail = changed_unreadable;
  }
  if (same) return std::nullopt;
  (void)ops.remove_file(temp);
  return WriteOutcome{WriteStep::Changed, detail};
}

WriteOutcome retry_file_step(FileOps& ops, const path& from, const path& to, int tries,
                             const std::function<std::optional<WriteOutcome>()>& check) {
  return move_into_place(ops, from, to, tries, check, true);
}

WriteOutcome safe_write_file(FileOps& ops, const path& target, std::string_view bytes,
                             std::optional<std::string_view> expected, bool spare_required,
                             bool check) {
  return write_through_temp(ops, target, bytes, expected, spare_required, check, true);
}

WriteOutcome safe_write_file(FileOps& ops, const path& target, std::string_view bytes,
                             std::optional<std::string_view> expected, bool spare_required,
                             const SaveLock& lock) {
  LockedWrite how;
  how.lock = &lock;
  return write_through_temp(ops, target, bytes, expected, spare_required, true, true, how);
}

WriteOutcome safe_write_file(FileOps& ops, const path& target, std::string_view bytes,
                             std::optional<std::string_view> expected, bool spare_required,
                             const LockedWrite& how) {
  if (!how.check) {
    LockedWrite unlocked = how;
    unlocked.lock = nullptr;
    return write_through_temp(ops, target, bytes, expected, spare_required, false, true, unlocked);
  }
  return write_through_temp(ops, target, bytes, expected, spare_required, true, true, how);
}

std::string lock_holder_of(std::string_view desk) {
  std::string holder(desk);
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) == 0 && host[0] != '\0') {
    holder += '@';
    for (const char* c = host; *c != '\0' && holder.size() < desk.size() + 65; ++c) {
      const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') ||
                         (*c >= '0' && *c <= '9') || *c == '-' || *c == '.';
      holder += plain ? *c : '_';
    }
  }
  return holder;
}

std::string this_boot() {
  const std::string boot(base::trim_end(os::read_table_text("/proc/sys/kernel/random/boot_id")));
  if (!only_of(boot, "0123456789abcdef-")) return {};
  // "pid:[4026531836]": process ids are told apart only within one space.
  char link[64] = {};
  const ssize_t n = ::readlink("/proc/self/ns/pid", link, sizeof link - 1);
  const std::string_view space = n > 0 ? std::string_view(link, static_cast<std::size_t>(n)) : "";
  if (!space.starts_with("pid:[") || !space.ends_with(']')) return boot;
  const std::string_view number = space.substr(5, space.size() - 6);
  if (!only_of(number, "0123456789")) return boot;
  return boot + "/" + std::string(number);
}

path lock_name(const path& p) { return with_name_suffix(p, ".lock"); }

std::chrono::steady_clock::duration LockSightings::seen_for(
    const path& lock, const LockSighting& sighting, std::chrono::steady_clock::time_point at) {
  const std::lock_guard hold(mutex_);
  const auto [it, fresh] = seen_.try_emplace(lock.native(), Seen{sighting, at});
  if (fresh || it->second.sighting != sighting) {
    it->second = Seen{sighting, at};
    return std::chrono::steady_clock::duration::zero();
  }
  // A clock that went back counts as no time at all.
  return at < it->second.since ? std::chrono::steady_clock::duration::zero()
                               : at - it->second.since;
}

void LockSightings::forget(const path& lock) {
  const std::lock_guard hold(mutex_);
  seen_.erase(lock.native());
}

std::optional<LockSighting> look_at_lock(FileOps& ops, const path& lock) {
  std::optional<std::string> content;
  if (auto read = ops.read_all(lock, lock_read_limit)) {
    content = std::move(*read);
  } else if (os::errno_kind(read.error().number) == ErrnoKind::not_found) {
    return std::nullopt;
  }
  const auto info = ops.file_info(lock);
  if (!info) return std::nullopt;
  return LockSighting{info->device, info->inode, info->size, info->modified, std::move(content)};
}

WriteOutcome safe_write_expecting(const path& target, std::string_view bytes,
                                  std::optional<std::string_view> expected) {
  return safe_write_file(os::real_file_ops(), target, bytes, expected, false, expected.has_value());
}

WriteOutcome write_over_current(const path& target, std::string_view bytes) {
  os::FileOps& ops = os::real_file_ops();
  const auto current = ops.read_all(target, current_read_limit);
  std::optional<std::string_view> expected;
  if (current) expected = *current;
  return safe_write_file(ops, target, bytes, expected, false, false);
}

std::expected<CreatedOnce, WriteOutcome> create_file_once(FileOps& ops, const path& target,
                                                          std::string_view bytes) {
  remove_stale_temps(ops, target);
  const path temp = temp_name_beside(target);
  if (const WriteOutcome written = write_new_file(ops, temp, bytes, std::nullopt);
      !written.is_done()) {
    return std::unexpected(written);
  }
  const auto linked = ops.hard_link(temp, target);
  (void)ops.remove_file(temp);
  if (linked) {
    (void)ops.fsync_folder(folder_of(target));
    return CreatedOnce::Created;
  }
  switch (linked.error().number) {
    case EEXIST:
      return CreatedOnce::AlreadyThere;
    case EPERM:
    case EOPNOTSUPP:
    case ENOSYS:
      break;  // a disk without links: the checked write never replaces either
    default:
      return std::unexpected(WriteOutcome::failed(
          WriteStep::Create, write_error_reason(WriteStep::Create, linked.error())));
  }
  const WriteOutcome fallback =
      write_through_temp(ops, target, bytes, std::nullopt, false, true, false);
  if (fallback.is_done()) return CreatedOnce::Created;
  if (fallback.step == WriteStep::Changed) return CreatedOnce::AlreadyThere;
  return std::unexpected(fallback);
}

}  // namespace files
}  // namespace plyfold::app::store
