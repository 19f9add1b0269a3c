#pragma once
// The record in folders.json of a move of the jobs folder under way: the
// member "moving_jobs_to" names the new folder, beside "jobs_folder", which
// names the old one until the move has ended; "moving_jobs_to_folder" holds
// what the system knows the new folder as (its device and inode, taken when
// it was made, before the first file moved) and "moving_jobs_by" the
// process that moves (its id, when it started, and the boot and process
// space it runs in, as a save lock's line names them). It is written (through
// the safe writer, with the rest of the file) before the first file moves
// and cleared when the move's report is made, so that a start after a move
// cut off finds it and carries the move on, but only into the very folder it
// started (a drive that isn't mounted never gets the jobs under its empty
// mount point), and only when the process that moved no longer runs (a
// second window waits for the first). Until the move ends the jobs list
// shows the jobs of both folders, each job once.
//
// Pure, but for the looks at folders and processes; safe on any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/os/folder_identity.hpp"
#include "app/shop/folder_ops.hpp"
#include "app/store/files/folders_file.hpp"
#include "app/store/work/job_entry.hpp"

namespace plyfold::app::shop {

// A process that moves the jobs: its id, its start time (clock ticks after
// the computer started; 0 when unknown), so that a later process that got
// the same id is not taken for it, and the boot and process space its id
// belongs to (store::this_boot(); empty in a record of an older version,
// which is read as this boot's and this space's, as that version meant).
struct MoverProcess {
  std::int64_t process = 0;
  std::uint64_t started = 0;
  std::string boot;
  friend bool operator==(const MoverProcess&, const MoverProcess&) = default;
};

// This process, as a mover.
MoverProcess this_mover();
// Whether that process is known to run still: it is of this boot and this
// process space, its start time is known, and a process of its id that
// started then runs. A mover that can't be told so (another boot or space,
// no start time) is judged by the claim's lock instead (move_claim.hpp),
// which a live mover holds and a dead one doesn't.
bool mover_runs(const MoverProcess& mover);

struct MoveRecord {
  std::filesystem::path to;
  std::optional<os::FolderId> to_id;  // none in a record of an older version
  std::optional<MoverProcess> mover;
  friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

// The move the file holds as under way, if any.
std::optional<MoveRecord> recorded_move(const store::FoldersFile& folders);
// Only its new folder.
std::optional<std::filesystem::path> recorded_move_to(const store::FoldersFile& folders);
// Sets the record; the other members stay.
void record_move(store::FoldersFile& folders, const MoveRecord& record);
// Sets a record of the new folder alone (or, with none, clears every
// member of the record); the other members stay.
void set_recorded_move(store::FoldersFile& folders, const std::optional<std::filesystem::path>& to);

// The old folders of moves that left jobs in them (the new disk filled, a
// file was in use, a name was taken): "jobs_left_in", an array of paths,
// each listed beside the jobs folder until it holds no job. An older
// version wrote one path as a string, which reads as a list of one; an
// entry that isn't a text that isn't empty is left out, and so is one that
// names the jobs folder, or a folder named before, by its components (a
// trailing "/", "." and ".." count for nothing).
std::vector<std::filesystem::path> jobs_left_in(const store::FoldersFile& folders);
// Sets (or, with none, clears) them; the other members stay. Only for a
// list read from `folders` itself: a change adds or drops one folder.
void set_jobs_left_in(store::FoldersFile& folders,
                      const std::vector<std::filesystem::path>& folders_left);
// `folder` added to them, unless it is one of them already or the jobs
// folder itself (compared as folders, `same_folder`).
void add_jobs_left_in(store::FoldersFile& folders, const std::filesystem::path& folder);
// Every entry that names `folder` dropped from them.
void drop_jobs_left_in(store::FoldersFile& folders, const std::filesystem::path& folder);
// Them as they may be written: never the jobs folder, each folder once
// (compared as folders); the member is left as it is when it is so.
void tidy_jobs_left_in(store::FoldersFile& folders);

// Whether a recorded move had ended already: its old folder is gone and
// its new one is there (the move was cut off between its end and the
// record's clearing).
bool recorded_move_ended(const std::filesystem::path& from, const std::filesystem::path& to);

// What a start does with a recorded move from `from`.
enum class RecordedMoveNow : std::uint8_t {
  goes_on,     // carry it on
  ended,       // only the record is left to clear
  cant_reach,  // the new folder is missing, or another folder has its name: wait
  mover_runs,  // another process moves the jobs now: list both and wait
};
// `runs` tells whether a mover runs (`mover_runs` in the program).
template <typename Runs>
RecordedMoveNow recorded_move_now(const std::filesystem::path& from, const MoveRecord& record,
                                  FolderOps& ops, Runs runs) {
  if (record.mover && !(*record.mover == this_mover()) && runs(*record.mover)) {
    return RecordedMoveNow::mover_runs;
  }
  const std::optional<os::FolderId> id = ops.folder_id(record.to);
  if (!id || (record.to_id && *id != *record.to_id)) return RecordedMoveNow::cant_reach;
  if (recorded_move_ended(from, record.to)) return RecordedMoveNow::ended;
  return RecordedMoveNow::goes_on;
}

// The jobs of a folder of jobs left behind by a move added to the list,
// every one of them whatever its name (they are files of their own, not
// copies of the jobs folder's), the list then in its display order.
std::vector<store::JobListEntry> jobs_with_left_behind(std::vector<store::JobListEntry> jobs,
                                                       std::vector<store::JobListEntry> left);

// The jobs of the folder a move is leaving, then those of the folder it goes
// to whose path below that folder the first has no job at, in the display
// order. A job copied and not yet removed from the old folder is one job.
// Read the leaving folder first: a job moved between the two readings is
// then in the second.
std::vector<store::JobListEntry> jobs_of_both_folders(const std::filesystem::path& folder,
                                                      std::vector<store::JobListEntry> jobs,
                                                      const std::filesystem::path& other,
                                                      std::vector<store::JobListEntry> others);

}  // namespace plyfold::app::shop
