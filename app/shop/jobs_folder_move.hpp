#pragma once
// Moving everything in the jobs folder into another folder: jobs, their
// photos and PDFs, recovery files and sub-folders. On one disk each entry
// at the top is renamed at once; across disks each file is copied to
// "<name>.<pid>.part" beside its new place, flushed, given its name, and
// only then taken from the old folder. The move never deletes a job and
// never writes over a name: what is already in the new folder stays as it
// is and is named a clash, and what can't be moved stays where it was,
// named with its reason. The shop's own files (settings.json,
// products.json, logo.png, their spares and half-written copies) stay where
// they are, at the top of the old jobs folder and in the shop's folder
// when that lies inside it.
//
// A move keeps nothing but its report: running it again with the same two
// folders finishes what was left, and what is in both counts as a clash.
// It never touches the App, so a caller may run it on a worker.
//
// Threads: the calling thread does all the file work, which can take long
// across disks; nothing else may change the two folders meanwhile.
#include <filesystem>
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
  std::vector<NameAndReason> not_moved;
  std::vector<NameAndReason> folders_left;   // emptied as far as it went, not removed
  std::optional<std::string> nothing_moved;  // why nothing was moved at all
  bool old_folder_removed = false;
  friend bool operator==(const MoveReport&, const MoveReport&) = default;
};

// Moves the jobs from `from` into `to`, making `to` first. `store_folder`
// is the folder the shop's files are read from now (this computer's or the
// shared one), or none.
MoveReport move_jobs_folder(const std::filesystem::path& from, const std::filesystem::path& to,
                            const std::optional<std::filesystem::path>& store_folder,
                            FolderOps& ops);

// One folder's entries into `target`, in sorted order of their names
// (`relative` is the folder's name in the report, empty at the top; `skip`
// the full form of the shop's folder when it lies in the old jobs folder).
void copy_folder_tree(const std::filesystem::path& source, const std::filesystem::path& target,
                      const std::string& relative, const std::optional<std::filesystem::path>& skip,
                      FolderOps& ops, MoveReport& report);

// One file across disks, through "<dst>.<pid>.part"; the old file goes only
// once the copy is whole under its new name and on the disk.
void copy_one_file(const std::filesystem::path& src, const std::filesystem::path& dst,
                   const std::string& name_rel, FolderOps& ops, MoveReport& report);

// Whether the folder was removed (true), or is still there because it has
// entries or couldn't be listed (false); a failed removal is its errno. A
// folder gone already counts as removed.
os::SysResult<bool> remove_folder_if_empty(const std::filesystem::path& path, FolderOps& ops);

}  // namespace plyfold::app::shop
