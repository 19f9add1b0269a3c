#pragma once
// The one writer that every file the program saves goes through. It never
// leaves a partly written file under the target's name: the new bytes go to
// a temporary file beside the target and reach the disk first; what the
// caller believes the target holds can be kept beside it as the one spare
// `<name>.bak`; a caller that knows what it expects there can have the write
// refused when the file changed since it was read; and only then is the
// temporary file moved onto the name, with short retries while someone else
// holds the file. The folder's entries are flushed after the move.
//
// It never writes through a symbolic link (the link is replaced by a plain
// file), never throws, and words nothing: the outcome is two bytes, worded by
// write_words.hpp.
//
// Threads: any thread may write at once, to any file; temporary names
// differ between processes, in time and by a process-wide counter. Two writes
// to one target race only at the move, which is what `check` is for.
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/file_ops.hpp"

namespace plyfold::app::store {
inline namespace files {

enum class WriteStep : std::uint8_t {
  Create = 0,     // creating the temporary file failed
  Write = 1,      // writing the bytes to it failed
  Flush = 2,      // getting them to the disk failed
  KeepSpare = 3,  // keeping the spare failed and it was required
  Changed = 4,    // the target isn't what the caller expected (detail 1: it can't be read)
  Rename = 5,     // moving the temporary file onto the name failed
  Nothing = 254,  // there was nothing to write (the panic save's answer, detail 6)
  Done = 255,     // the target holds the new bytes
};

enum class WriteReason : std::uint8_t {
  DiskFull = 0,
  InUse = 1,
  ReadOnly = 2,
  NoWriteAccess = 3,
  NoFolder = 4,
  NoOpenAccess = 5,  // never given by the writer; other readers of files use it
  NotWritten = 6,
};

// A step and a detail byte: for Done, 1 when this write kept a spare and 0
// otherwise; for Changed, 1 when the target couldn't be read, 6 when it
// holds something else (or is there, or is gone, against what was
// expected), 7 when a save lock stood still and 8 when one stayed past
// the watch and couldn't be cleared; for every other step, a WriteReason.
struct WriteOutcome {
  WriteStep step = WriteStep::Done;
  std::uint8_t detail = 0;

  static constexpr WriteOutcome done(bool spare_kept) {
    return {WriteStep::Done, static_cast<std::uint8_t>(spare_kept ? 1 : 0)};
  }
  static constexpr WriteOutcome failed(WriteStep step, WriteReason reason) {
    return {step, static_cast<std::uint8_t>(reason)};
  }
  constexpr bool is_done() const { return step == WriteStep::Done; }
  constexpr WriteReason reason() const { return static_cast<WriteReason>(detail); }

  friend bool operator==(const WriteOutcome&, const WriteOutcome&) = default;
};
static_assert(sizeof(WriteOutcome) == 2);

// The details of a Changed outcome. changed_lock_stood: the save lock
// stood unchanged for more than 3 s (its desk seems to have stopped).
// changed_lock_stuck: it was judged stale or its holder gone, and it
// couldn't be broken: it stays until someone takes the file away.
inline constexpr std::uint8_t changed_unreadable = 1;
inline constexpr std::uint8_t changed_differs = 6;
inline constexpr std::uint8_t changed_lock_stood = 7;
inline constexpr std::uint8_t changed_lock_stuck = 8;

// The path with `suffix` appended to its last component, in the same folder.
std::filesystem::path with_name_suffix(const std::filesystem::path& path, std::string_view suffix);
// `<name>.<process id>-<nanoseconds since 1970>-<counter>.saving`.
std::filesystem::path temp_name_beside(const std::filesystem::path& path);
// `<name>.bak`.
std::filesystem::path spare_name(const std::filesystem::path& path);

// Whether a folder entry's name is a temporary name of the target's file
// name (its spare's included): it begins with the target's name and ".", is
// at least 7 bytes longer and ends with ".saving". Names are compared as
// bytes, so a name that isn't UTF-8 matches only its own temporaries.
bool is_temp_of(std::string_view name, std::string_view target_name);
// Whether a name, of whatever target, is in the form `temp_name_beside`
// gives: a name that isn't empty, ".", three runs of digits joined by "-"
// and ".saving". Stricter than `is_temp_of`, since it has no target's name
// to hold the name against.
bool is_temp_name(std::string_view name);

// Removes the temporary files of the target that a process which stopped
// mid-write left behind: plain files of a temporary name last written 60
// whole seconds ago or more (a time in the future is left). Errors are
// ignored.
void remove_stale_temps(os::FileOps& ops, const std::filesystem::path& target);

// Creates `path` as a new file with `mode` (when given), writes the bytes,
// flushes and closes it; (Done, 0), or the failed step with nothing left
// behind.
WriteOutcome write_new_file(os::FileOps& ops, const std::filesystem::path& path,
                            std::string_view bytes, std::optional<std::uint32_t> mode);

// Whether the target still holds what is expected (no file, when nothing
// is). On failure it removes `temp` and gives (Changed, detail). A name that
// isn't a regular file can't be read (detail 1); a file longer than expected
// differs (detail 6) without being read in full.
std::optional<WriteOutcome> check_unchanged(os::FileOps& ops, const std::filesystem::path& target,
                                            std::optional<std::string_view> expected,
                                            const std::filesystem::path& temp);

// The reason for a failed call at a step: at Rename, access denied and a
// file held by someone else give InUse; otherwise not found gives NoFolder,
// access denied and a read-only disk NoWriteAccess, a full disk or quota
// DiskFull, anything else NotWritten.
WriteReason write_error_reason(WriteStep step, os::SysError error);

// Moves `from` onto `to` in at most `tries` tries, sleeping 50, 150 and 250
// ms before the 2nd, 3rd and 4th and then running `check` (when given),
// whose failure ends the move. Only access denied and a busy file are tried
// again, and not when `to` is a plain file marked read-only (Rename,
// ReadOnly). On failure `from` is removed.
WriteOutcome retry_file_step(os::FileOps& ops, const std::filesystem::path& from,
                             const std::filesystem::path& to, int tries,
                             const std::function<std::optional<WriteOutcome>()>& check);

// Writes `bytes` to `path`. `expected`: what the caller believes the file
// holds now (nothing: no file, or not known); when given and different from
// the new bytes it is kept as the spare. `spare_required`: a spare that
// can't be kept stops the write. `check`: the file on disk must hold
// `expected` before anything is replaced.
WriteOutcome safe_write_file(os::FileOps& ops, const std::filesystem::path& path,
                             std::string_view bytes, std::optional<std::string_view> expected,
                             bool spare_required, bool check);

// A lock for files that several desks save at once (the shared folder's):
// `<name>.lock`, made new (never over another), is held across the last
// check and the move only, so that no other desk's whole save can land
// between them. Desks that don't take it are still kept apart by the check.
//
// The lock holds one line, `<desk> <process id>@<boot> <nonce> <seconds>
// <temporary file>`: the holder's identity ("-" when it has none), its
// process id and, after "@", the boot it runs in (this_boot(); the "@" part
// is left out when the system doesn't say), a random 64-bit value as 16
// hexadecimal digits, the time it was taken on the holder's wall clock (for
// a person to read; no desk judges anything by it), and the name of the
// temporary file beside the target that the holder's move will put in
// place. Older programs wrote the first four alone.
//
// A lock of another desk is waited for up to 500 ms in 20 ms steps, then
// the write counts as changed (Changed, 6) for the caller to start over.
// Whether a lock is stale is judged by this desk alone, by watching it on
// its own steady clock: a lock seen unchanged (same device, inode, size,
// last-write time and content) for 10 s is stale, whatever its times say,
// and one never seen before starts its 10 s when it is first seen. A lock
// seen unchanged for more than 3 s but not yet 10 s stops the write at
// once (Changed, changed_lock_stood): a desk seems to have stopped while
// holding it. A lock judged stale, or whose holder is known gone, that
// can't be broken stops it with (Changed, changed_lock_stuck) once it has
// been seen for the 10 s: it won't clear by itself.
//
// A lock of this desk (the same holder text) made in this very boot whose
// process doesn't run any more is stale at once: nobody is left to let it
// go. Two computers set up from one disk image share the desk's identity
// and often the computer's name, and a restart reuses process ids: a lock
// that names another boot, or none (an older program's line, `<desk>
// <process id> <nonce> <seconds>`), keeps the watching rule.
//
// A desk judged stopped may only be stalled, with its move still to come:
// before its lock is broken, the temporary file its line names is taken
// away, so that the move comes to nothing however late it lands (its desk
// then starts over) and never lands over a save made after the break. A
// lock whose temporary file is there and can't be taken away isn't broken.
// A name its holder can't have written holds no move and is left alone:
// one longer than a folder entry can be, or one where a folder or
// anything else but a plain file stands.
//
// A stale lock is broken without leaving its name free while another lock
// may be at it: a private name (a temporary name of the lock, which the
// writer's clean-up removes once it is a minute old) is linked to what the
// name holds, what was linked is compared with the lock that was judged
// (content with its nonce, device, inode, size, last-write time), and a
// lock another desk took meanwhile is left where it is, and the desk looks
// again. Only the judged lock is then moved off its name, in one step, to a
// private name of its own; when what was moved is another desk's live lock
// after all (that desk broke the judged one and took its own in between),
// that desk's move is made to come to nothing as above and its lock is put
// back, never over a lock taken meanwhile. A disk without links moves the
// lock aside at once and puts it back the same way when it isn't the one
// judged. The release removes this desk's own lock the same way, only while
// it holds this desk's line.
//
// Just before the move the lock must still hold this desk's line, and it
// must have been held for no more than half the stale time by this desk's
// steady clock (a desk that stalled inside the lock may already have been
// judged stopped by another); else the write counts as changed (Changed,
// 6) and the caller starts over. So does a move whose temporary file was
// taken away by a desk that broke this desk's lock.
class LockSightings;
struct SaveLock {
  std::string holder;  // this desk's identity
  // Seconds since 1970 on the wall clock, written into the lock; the
  // system's when empty.
  std::function<std::int64_t()> now;
  // The steady clock by which locks are watched; the system's when empty.
  std::function<std::chrono::steady_clock::time_point()> clock;
  // What this desk has seen of locks; the process's own when empty.
  std::shared_ptr<LockSightings> sightings;
  // Whether a process of that id runs on this computer; kill(pid, 0) when
  // empty.
  std::function<bool(std::int64_t)> process_running;
  // The boot this desk's process ids belong to; this_boot() when none.
  std::optional<std::string> boot;
};

// This boot of this computer and the process space within it: the kernel's
// boot id (new at every start of the computer, and another on a computer
// copied from the same disk image) and, after "/", the number of the
// process's pid namespace (a container's processes have ids of their own);
// empty when the system doesn't say.
std::string this_boot();
inline constexpr auto save_lock_stale = std::chrono::seconds(10);
inline constexpr auto save_lock_stood = std::chrono::seconds(3);
inline constexpr std::uint32_t save_lock_wait_ms = 500;
inline constexpr std::uint32_t save_lock_step_ms = 20;

// One look at a lock: what tells one lock from another.
struct LockSighting {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  os::FileTime modified;
  std::optional<std::string> content;  // none when it couldn't be read
  friend bool operator==(const LockSighting&, const LockSighting&) = default;
};

// For each lock name, the lock last seen there and since when this desk
// has seen it unchanged. Any thread may use it.
class LockSightings {
 public:
  // How long `seen` has been seen at `lock` unchanged, as of `at`: zero
  // when it differs from the lock last seen there, which it then becomes.
  std::chrono::steady_clock::duration seen_for(const std::filesystem::path& lock,
                                               const LockSighting& seen,
                                               std::chrono::steady_clock::time_point at);
  void forget(const std::filesystem::path& lock);

 private:
  struct Seen {
    LockSighting sighting;
    std::chrono::steady_clock::time_point since;
  };
  std::mutex mutex_;
  std::map<std::string, Seen> seen_;
};

// The lock's content (read first) and its metadata; none when it is gone.
std::optional<LockSighting> look_at_lock(os::FileOps& ops, const std::filesystem::path& lock);

// `<name>.lock`.
std::filesystem::path lock_name(const std::filesystem::path& path);

// The checked write with the lock held across its last check and move.
WriteOutcome safe_write_file(os::FileOps& ops, const std::filesystem::path& path,
                             std::string_view bytes, std::optional<std::string_view> expected,
                             bool spare_required, const SaveLock& lock);

// How a checked write goes into a folder that other windows or desks save
// into too. `check`: the target must still hold what was expected (off: the
// write goes over whatever is there, and no lock is taken). `lock`: held
// across the last check and the move (none: not taken). `keep_spare`: what
// was expected becomes the spare. `folder_still`:
// asked before each step that would leave something in the folder (the
// temporary file, the spare, the lock, the move); false stops the write
// there with (that step, NoFolder), its temporary file and lock taken
// away, for a folder that went away under its name (a share unmounted
// mid-save).
struct LockedWrite {
  bool check = true;
  const SaveLock* lock = nullptr;
  bool keep_spare = true;
  std::function<bool()> folder_still;
};
WriteOutcome safe_write_file(os::FileOps& ops, const std::filesystem::path& path,
                             std::string_view bytes, std::optional<std::string_view> expected,
                             bool spare_required, const LockedWrite& how);

// The holder text of this desk's locks: the desk's identity and, after
// "@", this computer's name (letters, digits, "-" and "." kept, at most 64
// characters), so that one identity carried to another computer never
// judges that computer's processes.
std::string lock_holder_of(std::string_view desk);

// On the real file system, no spare required, checked exactly when
// `expected` is given.
WriteOutcome safe_write_expecting(const std::filesystem::path& path, std::string_view bytes,
                                  std::optional<std::string_view> expected);

// On the real file system: what the file holds just before (a failed read
// counts as nothing) is expected and becomes the spare; not checked.
WriteOutcome write_over_current(const std::filesystem::path& path, std::string_view bytes);

enum class CreatedOnce : std::uint8_t { Created, AlreadyThere };

// Writes the file only when no file of that name exists: the bytes go to a
// temporary file that is then linked under the name, so a file already
// there is never replaced, not even by another desk at the same moment. A
// disk without links takes the checked write instead, whose final move
// refuses a name that has been taken meanwhile.
std::expected<CreatedOnce, WriteOutcome> create_file_once(os::FileOps& ops,
                                                          const std::filesystem::path& path,
                                                          std::string_view bytes);

}  // namespace files
}  // namespace plyfold::app::store
