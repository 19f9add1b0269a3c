#pragma once
// Moving everything in the jobs folder into another folder: jobs, their
// photos and PDFs, recovery files and sub-folders. On one disk each entry
// at the top is renamed at once; across disks each file is copied to a
// short temporary name beside its new place (".plyfold-<pid>-<n>.part"),
// flushed, given its name, and only then taken from the old folder, and
// only while the old file is still the one that was copied: a file another
// desk saved meanwhile stays, and both copies are kept. The move never
// deletes a job and never writes over a name: what is already in the new
// folder stays as it is and is named a clash (unless it is byte for byte
// the old file, which then counts as moved), and what can't be moved stays
// where it was, named with its reason. The shop's own files (settings.json,
// products.json, logo.png, their spares and half-written copies) stay where
// they are, at the top of the old jobs folder and in the shop's folder when
// that lies inside it.
//
// Before anything moves the new folder is made and written to once, and a
// new folder inside the old one (by path or by identity) is refused; the
// temporary copies a killed move left in a folder of the new one are
// cleared as this move comes to that folder, and no other file is ever
// removed but the old copy of a file that arrived whole. When the new
// folder goes away during the move, the move stops and says so.
//
// A move keeps nothing but its report: running it again with the same two
// folders finishes what was left, and what is in both counts as a clash.
// It never touches the App, so a caller may run it on a worker.
//
// Threads: the calling thread does all the file work, which can take long
// across disks; `MoveProgress` is the one thing another thread may read
// meanwhile.
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/shop/folder_ops.hpp"

namespace plyfold::app::shop {

// A name below the old jobs folder, and why it stayed.
struct NameAndReason {
  std::string name;
  std::string reason;
  friend bool operator==(const NameAndReason&, const NameAndReason&) = default;
};

// How a move went. Names are relative to the old jobs folder, their
// components joined by "/".
struct MoveReport {
  std::filesystem::path from;
  std::filesystem::path to;
  std::vector<std::string> moved;     // arrived in the new folder and left the old one
  std::vector<std::string> clashes;   // left: the new folder has that name already
  std::vector<std::string> old_kept;  // copied whole; the old copy couldn't be removed
  // copied whole, but the old file changed meanwhile (another desk saved
  // it): both copies kept
  std::vector<std::string> changed_meanwhile;
  std::vector<NameAndReason> not_moved;
  std::vector<NameAndReason> folders_left;   // emptied as far as it went, not removed
  std::optional<std::string> nothing_moved;  // why nothing was moved at all
  bool old_folder_removed = false;
  bool new_folder_gone = false;  // the new folder went away and the move stopped
  // A move carried on: an earlier run of it brought files into the new
  // folder already, which is the jobs folder now whatever this run moved.
  bool arrived_earlier = false;
  friend bool operator==(const MoveReport&, const MoveReport&) = default;
};

// How far a move has come, for a window that shows it: files handled of
// all found, and the file at hand. The moving thread sets it; any thread
// may read it at any time.
class MoveProgress {
 public:
  struct Seen {
    std::size_t done = 0;
    std::size_t total = 0;
    std::string file;  // relative name, "/" between folders
  };
  void found(std::size_t total);
  void at(const std::string& file);
  void handled(std::size_t files);
  Seen seen() const;

 private:
  mutable std::mutex mutex_;
  Seen seen_;
};

// Moves the jobs from `from` into `to`, making `to` first. `store_folder`
// is the folder the shop's files are read from now (this computer's or the
// shared one), or none.
MoveReport move_jobs_folder(const std::filesystem::path& from, const std::filesystem::path& to,
                            const std::optional<std::filesystem::path>& store_folder,
                            FolderOps& ops, MoveProgress* progress = nullptr);

// The temporary name a copy takes on its way to `dst`, in dst's folder:
// ".plyfold-<pid>-<n>.part", short enough for any name that fits there.
std::filesystem::path part_name_for(const std::filesystem::path& dst);

// Whether a name is a move's temporary copy (".plyfold-<pid>-<n>.part"),
// and the process that made it. No other name counts: a user's own
// "scan.2024.part" is a file like any other.
std::optional<long long> part_file_process(const std::string& name);

// Removes, in `folder` itself (not below it), the temporary copies of moves
// whose process no longer runs. A move calls it for each folder of the new
// folder that it comes to with the old folder's entries, before it writes
// there. Errors are ignored.
void remove_stale_parts(const std::filesystem::path& folder, FolderOps& ops);

// Whether the folder was removed (true), or is still there because it has
// entries or couldn't be listed (false); a failed removal is its errno. A
// folder gone already counts as removed.
os::SysResult<bool> remove_folder_if_empty(const std::filesystem::path& path, FolderOps& ops);

}  // namespace plyfold::app::shop
