#pragma once
// Deleting a job: every file of the job (its job file, measure sheets,
// older copies, spare, unsaved work and leftover temporary files) goes to
// the Trash in one move, after the checks that the Trash will keep them;
// nothing is deleted for good. Here: the confirmation text that says what
// goes, the delete itself, the sentence for each outcome and the warning
// shown with it. The dialog and its title are the Jobs screen's.
//
// On the interface thread, as the user confirms.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/store/files/bin_checks.hpp"
#include "app/store/work/job_files.hpp"

namespace plyfold::app::store {
inline namespace work {

struct JobDelete {
  enum class Kind : std::uint8_t {
    JobDeleted,  // every file of the job left the jobs folder
    Partly,      // not every file left, or nothing was tried
  };
  Kind kind = Kind::Partly;
  BinCheck check;
  std::string reason;                        // for Partly
  std::vector<std::filesystem::path> moved;  // the files that left
  std::vector<std::string> help;             // for Partly: how to turn the Trash on
  friend bool operator==(const JobDelete&, const JobDelete&) = default;
};

// A warning shown beside an outcome sentence.
struct BinWarning {
  std::string title;
  std::vector<std::string> lines;
  friend bool operator==(const BinWarning&, const BinWarning&) = default;
};

// "It goes to the Trash, with its measure sheet, 2 older copies, its
// unsaved work and 2 other files. You can put it back from there."
std::string delete_confirm_text(std::span<const JobFileEntry> entries);

JobDelete delete_job_to_bin(const std::filesystem::path& job_path, RecycleBin& bin,
                            os::FileOps& ops = os::real_file_ops());

std::string job_deleted_text(std::string_view name, const BinCheck& check);
std::string job_not_deleted_text(std::string_view name, const JobDelete& partly);
// "<n> of its files are there[ already]: put them back from there."
std::string files_there_phrase(std::size_t moved_count, std::size_t n);
std::optional<BinWarning> recycle_bin_warning(std::string_view sentence, const BinCheck& check,
                                              std::span<const std::string> help);
// The two lines shown when the folder's Trash is off or missing.
std::vector<std::string> bin_help_lines();

}  // namespace work
}  // namespace plyfold::app::store
