#pragma once
// folders.json in the application-data folder: the jobs folder, the shared
// folder and this computer's folder the user chose, and every other member
// the file holds, kept so that a write gives them back.
//
// Each of the three may be missing, null or "", all meaning not chosen; any
// other kind of value makes the whole file unreadable. A file that is there
// but doesn't read is never written over: every write is refused with the
// same sentence until the user mends or removes it. Writes go through the
// safe writer. On the interface thread (or main's, at start).
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "base/json_value.hpp"

namespace plyfold::app::store {
inline namespace files {

struct FoldersFile {
  base::JsonObject rest;  // the other members, in their order
  std::optional<std::filesystem::path> jobs_folder;
  std::optional<std::filesystem::path> shared_folder;
  std::optional<std::filesystem::path> own_folder;
  friend bool operator==(const FoldersFile&, const FoldersFile&) = default;
};

// "The folders file couldn't be read, so the usual folders are used. Fix it
// or take it away (<path>)."
std::string folders_file_problem_text(const std::filesystem::path& path);

// A missing file reads as nothing chosen. Taking the three members out
// moves the object's last member into the place of each (a, jobs_folder,
// b, c leave a, c, b).
std::expected<FoldersFile, std::string> read_folders_file(const std::filesystem::path& path);
// The chosen folders first, in the order jobs, shared, own, as strings
// (bytes that aren't UTF-8 as U+FFFD), then the rest; pretty-printed with a
// final line feed. "<folder>: <system words>" when its folder can't be
// made, "<path>: <outcome words>" when the write fails.
std::expected<void, std::string> write_folders_file(const std::filesystem::path& path,
                                                    const FoldersFile& folders);

}  // namespace files
}  // namespace plyfold::app::store
