#pragma once
// A new job's name and files: the new-job window's two entries (the date
// as typed and the customer's last name) become the case name
// "YYYY-MM-DD_<key>", or one sentence naming the entry to fix; the case
// name is made free in the jobs folder and gives the job's path and,
// with a photo, the measure sheet's path beside it; and the new job's
// record. Making the files is create_job.hpp's.
//
// Threads: the interface thread in practice; nothing here holds state.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/file_ops.hpp"
#include "job/job.hpp"

namespace plyfold::app::store {
inline namespace work {

// The window's values, as typed.
struct NewJobEntries {
  std::string date;
  std::string last_name;
};

// Which entry a refusal is about, for the cursor.
enum class NewJobEntry : std::uint8_t { last_name, date };

struct NewJobRefusal {
  std::string text;
  NewJobEntry entry = NewJobEntry::last_name;
  friend bool operator==(const NewJobRefusal&, const NewJobRefusal&) = default;
};

inline constexpr std::string_view no_last_name_text =
    "Type the customer's last name: the job goes by it.";
inline constexpr std::string_view last_name_without_key_text =
    "Type a last name with a letter or a number in it.";
inline constexpr std::string_view date_unread_text =
    "Type the date as month, day, year, like 11-13-2026.";

// "2026-11-13_lee": the date read as month, day, year and the last name's
// case key. The last name is checked first.
std::expected<std::string, NewJobRefusal> new_job_name(const NewJobEntries& entries);

struct NewJobFiles {
  std::string case_name;  // free in the folder
  std::filesystem::path job_path;
  std::optional<std::filesystem::path> sheet_path;
  friend bool operator==(const NewJobFiles&, const NewJobFiles&) = default;
};

// The name, the jobs folder made with any missing parents, the first free
// case name there and the paths it gives; one sentence when the entries
// are refused or the folder can't be made.
std::expected<NewJobFiles, std::string> plan_new_job_files(
    os::FileOps& ops, const std::filesystem::path& jobs_folder, const NewJobEntries& entries,
    const std::optional<std::filesystem::path>& photo);

// The case text, and a customer holding only the trimmed last name (no
// customer when it is blank); not named by last name; nothing else set.
job::Job new_job_record(std::string_view case_text, std::string_view last_name);
// The same, showing the numbers of each wall.
job::Job new_job_record_walls(std::string_view case_text, std::string_view last_name);

}  // namespace work
}  // namespace plyfold::app::store
