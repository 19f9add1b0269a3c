#pragma once
// The New job dialog's state, held by the App while the dialog is open
// (none while it is closed): the two entries as typed, the listed jobs'
// dates, last names and day numbers when it opened, the chosen measure-sheet photo, the
// one note that stopped Create and which entry it is about, the name note
// with the two texts it was made from, and the entry that takes the
// keyboard focus on the next frame.
//
// A plain record; the dialog (new_job_dialog.hpp) draws and edits it on
// the interface thread, and the App acts on what it answers.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/store/files/folder_job.hpp"

namespace plyfold::app::jobs {

// Which entry: the last name, the date, or neither.
inline constexpr std::uint8_t last_name_entry = 0;
inline constexpr std::uint8_t date_entry = 1;
inline constexpr std::uint8_t no_entry = 2;

// The line that says under which name the job will be saved, and the
// entries' texts it was made from: made again only when one of them
// changed.
struct NameNote {
  std::string date;
  std::string last_name;
  std::string line;
  friend bool operator==(const NameNote&, const NameNote&) = default;
};

struct NewJobForm {
  std::string date;  // as typed; opens as today's, month-day-year ("11-13-2026")
  std::string last_name;
  // The listed jobs' keys (date, last name, day) when the form opened.
  std::vector<store::FolderJob> existing;
  std::optional<std::filesystem::path> photo;
  std::optional<std::string> note;     // why Create was refused
  std::optional<NameNote> preview;     // the name note
  std::uint8_t note_entry = no_entry;  // which entry `note` is about
  std::uint8_t focus_entry = last_name_entry;
  friend bool operator==(const NewJobForm&, const NewJobForm&) = default;
};

}  // namespace plyfold::app::jobs
