#pragma once
// The record in folders.json of a move of the jobs folder under way: the
// member "moving_jobs_to" names the new folder, beside "jobs_folder", which
// names the old one until the move has ended. It is written (through the
// safe writer, with the rest of the file) before the first file moves and
// cleared when the move's report is made, so that a start after a move cut
// off finds it and carries the move on. Until then the jobs list shows the
// jobs of both folders, each job once.
//
// Pure; safe on any thread.
#include <filesystem>
#include <optional>
#include <vector>

#include "app/store/files/folders_file.hpp"
#include "app/store/work/job_entry.hpp"

namespace plyfold::app::shop {

// The new folder of a move the file holds as under way, if any.
std::optional<std::filesystem::path> recorded_move_to(const store::FoldersFile& folders);
// Sets (or, with none, clears) that record; the other members stay.
void set_recorded_move(store::FoldersFile& folders, const std::optional<std::filesystem::path>& to);

// Whether a recorded move had ended already: its old folder is gone and
// its new one is there (the move was cut off between its end and the
// record's clearing).
bool recorded_move_ended(const std::filesystem::path& from, const std::filesystem::path& to);

// The jobs of the folder a move is leaving, then those of the folder it goes
// to whose path below that folder the first has no job at, in the display
// order. A job copied and not yet removed from the old folder is one job.
std::vector<store::JobListEntry> jobs_of_both_folders(const std::filesystem::path& folder,
                                                      std::vector<store::JobListEntry> jobs,
                                                      const std::filesystem::path& other,
                                                      std::vector<store::JobListEntry> others);

}  // namespace plyfold::app::shop
