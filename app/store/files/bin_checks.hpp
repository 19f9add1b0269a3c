#pragma once
// Moving a job's files to the Trash without ever deleting them for good
// unawares. Before anything of the job is touched, the folder must not be
// on a network drive (which has no Trash), no file may be held open by
// another program, and a test file of the folder must really arrive in the
// Trash; after the move, the files that left are found by looking at the
// folder (not trusted from the move's error), and the Trash is looked into
// to confirm it kept each of them.
//
// On the interface thread, as the user deletes a job or changes its
// measure sheet. The network test runs within the bounded check, so a dead
// mount never freezes the window (a folder that can't be resolved in time
// is not refused on that account).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/os/recycle_bin.hpp"

namespace plyfold::app::store {
inline namespace files {

using os::RecycleBin;

// What the look in the Trash after a move found.
struct BinCheck {
  enum class Kind : std::uint8_t {
    Kept = 0,       // every moved file was found
    NotKept = 1,    // `not_kept`: moved, but not in the Trash
    NotRead = 2,    // `text`: why the Trash couldn't be listed
    Unchecked = 3,  // no look was taken
  };
  Kind kind = Kind::Unchecked;
  std::vector<std::filesystem::path> not_kept;
  std::string text;

  static BinCheck kept() { return {Kind::Kept, {}, {}}; }
  static BinCheck unchecked() { return {Kind::Unchecked, {}, {}}; }
  static BinCheck lost(std::vector<std::filesystem::path> paths) {
    return {Kind::NotKept, std::move(paths), {}};
  }
  static BinCheck not_read(std::string why) { return {Kind::NotRead, {}, std::move(why)}; }
  friend bool operator==(const BinCheck&, const BinCheck&) = default;
};

// The outcome of move_files_to_bin.
struct BinMove {
  enum class Kind : std::uint8_t {
    Moved,   // every file left its folder
    Partly,  // not every file left, or nothing was tried
  };
  Kind kind = Kind::Partly;
  BinCheck check;
  std::string reason;                        // for Partly
  std::vector<std::filesystem::path> moved;  // for Partly: the files that left, in order
  friend bool operator==(const BinMove&, const BinMove&) = default;
};

// The words for an error of the Trash, by errno.
std::string bin_error_text(const os::BinError& error);

// A path text of another computer: "//server/share…" (or with
// backslashes), not a "\\?\" path unless it is "\\?\UNC\…".
bool is_network_path(std::string_view text);
// Nothing, or "the jobs folder is on a network drive, which has no Trash".
std::optional<std::string> check_not_network_drive(const std::filesystem::path& folder);
// Nothing, or "another program has <file name> open" for the first one.
std::optional<std::string> check_files_not_open(std::span<const std::filesystem::path> paths);

// The test file: ".plyfold-bin-check-", 16 lower-case hex digits, ".tmp".
bool is_bin_check_name(std::string_view name);
// A fresh name of that form; two calls never give the same one.
std::string bin_check_file_name();
// Its content, line feed included.
std::string bin_check_file_text();

// Sweeps test files left over 600 s ago, then moves a new test file to the
// Trash and looks for it there. Nothing, or the reason the folder's Trash
// can't be trusted.
std::optional<std::string> check_bin_takes_files(const std::filesystem::path& folder,
                                                 RecycleBin& bin,
                                                 os::FileOps& ops = os::real_file_ops());

// The network refusal for a job: of the job path itself when it is a path
// of another computer, else of its folder.
std::optional<std::string> check_job_not_network(const std::filesystem::path& job_path);

// The move and the look afterwards: the move's error, the files that left
// (found by looking at the folder, in the order given) and what the Trash
// says of them.
struct MovedAndChecked {
  std::optional<os::BinError> error;
  std::vector<std::filesystem::path> moved;
  BinCheck check;
};
MovedAndChecked move_and_look(std::span<const std::filesystem::path> paths, RecycleBin& bin,
                              os::FileOps& ops = os::real_file_ops());

// The checks, the move and the look afterwards.
BinMove move_files_to_bin(const std::filesystem::path& job_path,
                          std::span<const std::filesystem::path> paths, RecycleBin& bin,
                          os::FileOps& ops = os::real_file_ops());

// The words. A reason put inside a sentence loses every "." at its end.
// "a", "a and b", "a, b and c".
std::string join_names(std::span<const std::string> names);
// "The system did not keep <n> of its files in the Trash: <names>. It/They
// can't be put back." Inside another sentence (`inside`), "the system".
std::string not_kept_sentence(std::span<const std::filesystem::path> paths, bool inside = false);
// For one file named by `subject` ("The one it had", "It").
std::string bin_check_note(const BinCheck& check, std::string_view subject);
// For files that were named to the user.
std::string moved_files_note(std::span<const std::filesystem::path> moved, const BinCheck& check);

// A path's last component as a sentence shows it (base::sentence_path).
std::string shown_file_name(const std::filesystem::path& path);

}  // namespace files
}  // namespace plyfold::app::store
