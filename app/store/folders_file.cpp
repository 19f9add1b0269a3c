/*
 * Reads and writes the JSON file that holds up to three chosen folders, and carries its other
 * members along. Reading takes the known members out of the object and keeps what remains in
 * `rest`; writing puts the chosen folders first and appends `rest`. A file that doesn't exist
 * reads as no choices, while one that can't be understood gives a problem text and also blocks
 * writing, so it isn't overwritten. New content goes through save_file, which replaces the target
 * by a rename.
 */
#include "app/store/folders_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <system_error>
#include <utility>

#include "app/os/path_text.hpp"
#include "app/os/small_file.hpp"
#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "base/text.hpp"
#include "job/names_message.hpp"

namespace plyfold::app::store {

namespace {

// Far more than three paths and what a person adds by hand.
constexpr std::size_t kFoldersFileLimit = std::size_t{1} << 20;

std::string shown(const std::filesystem::path& path) { return job::lossy_utf8(path.native()); }

// Removes the member and moves the last member into its place.
std::optional<base::JsonValue> take_member(base::JsonObject& members, std::string_view key) {
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].key != key) continue;
    base::JsonValue value = std::move(members[i].value);
    // The value has already been moved out, so its slot can be reused. Order isn't kept: taking
    // "b" from a, b, c, d leaves a, d, c. The test avoids moving the last member onto itself.
    if (i + 1 != members.size()) members[i] = std::move(members.back());
    members.pop_back();
    return value;
  }
  return std::nullopt;
}

// A chosen folder, or nothing; false for a value of the wrong kind.
bool folder_member(base::JsonObject& members, std::string_view key,
                   std::optional<std::filesystem::path>& out) {
  // The member is taken out whatever its value, so a known key doesn't stay behind in `rest`,
  // where a later write would add it a second time.
  const std::optional<base::JsonValue> value = take_member(members, key);
  if (!value || value->is_null()) return true;
  const std::string* text = value->if_string();
  if (text == nullptr) return false;
  // An empty text counts as no choice, just as null or an absent member does.
  if (!text->empty()) out = std::filesystem::path(*text);
  return true;
}

// The one call into the safe writer: no expected content, no spare, no
// check. The words of a failed write, or nothing.
std::optional<std::string> save_file(const std::filesystem::path& path, const std::string& bytes);

}  // namespace

std::string folders_file_problem_text(const std::filesystem::path& path) {
  return "The folders file couldn't be read, so the usual folders are used. Fix it or take it "
         "away (" +
         shown(path) + ").";
}

std::expected<FoldersFile, std::string> read_folders_file(const std::filesystem::path& path) {
  const auto text = os::read_small_file(path, kFoldersFileLimit);
  if (!text) {
    // Only "no such file or directory" means that nothing was chosen yet. Any other failure is
    // reported, since choices may exist that couldn't be read.
    if (text.error().fault == os::SmallFileFault::missing && text.error().error == ENOENT) {
      return FoldersFile{};
    }
    return std::unexpected(folders_file_problem_text(path));
  }
  if (!base::is_valid_utf8(*text)) return std::unexpected(folders_file_problem_text(path));
  auto value = base::parse_json(*text, base::JsonRepeats::last_wins);
  if (!value || !value->is_object()) return std::unexpected(folders_file_problem_text(path));
  base::JsonObject members = std::move(*value->if_object());
  FoldersFile out;
  // One value of the wrong kind rejects the whole file: with "own_folder": 5, a good "jobs_folder"
  // beside it isn't used either.
  if (!folder_member(members, "jobs_folder", out.jobs_folder) ||
      !folder_member(members, "shared_folder", out.shared_folder) ||
      !folder_member(members, "own_folder", out.own_folder)) {
    return std::unexpected(folders_file_problem_text(path));
  }
  // Has to follow the three calls above, which strip the known keys.
  out.rest = std::move(members);
  return out;
}

std::expected<void, std::string> write_folders_file(const std::filesystem::path& path,
                                                    const FoldersFile& folders) {
  // Read only to see whether the present file is understandable; its content is dropped, and what
  // gets written comes from `folders` alone. A missing file passes, so the first write works.
  if (auto now = read_folders_file(path); !now) return std::unexpected(std::move(now.error()));
  base::JsonObject members;
  const std::pair<std::string_view, const std::optional<std::filesystem::path>*> chosen[] = {
      {"jobs_folder", &folders.jobs_folder},
      {"shared_folder", &folders.shared_folder},
      {"own_folder", &folders.own_folder},
  };
  // A folder that isn't chosen is left out of the file instead of being written as null.
  for (const auto& [key, folder] : chosen) {
    if (*folder) members.push_back({std::string(key), base::JsonValue(shown(**folder))});
  }
  members.insert(members.end(), folders.rest.begin(), folders.rest.end());

  const std::filesystem::path folder = os::parent_or_empty(path);
  // A bare file name has no folder part, and then there is nothing to make.
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return std::unexpected(shown(folder) + ": " + ec.message());
  }
  const std::string bytes = base::json_to_pretty_document(base::JsonValue(std::move(members)));
  if (auto failed = save_file(path, bytes)) return std::unexpected(shown(path) + ": " + *failed);
  return {};
}

namespace {

// Until the safe writer is in the tree: a temporary file beside the target,
// flushed and renamed over it.
std::optional<std::string> save_file(const std::filesystem::path& path, const std::string& bytes) {
  static std::atomic<std::uint64_t> counter{0};
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  // Placed beside the target because a rename can't cross file systems. Process id, time and a
  // counter keep names apart between processes and between calls, as in
  // "folders.json.4711-<nanoseconds>-0.saving".
  std::filesystem::path temp = path;
  temp += "." + std::to_string(::getpid()) + "-" + std::to_string(ns < 0 ? 0 : ns) + "-" +
          std::to_string(counter++) + ".saving";
  // O_EXCL makes the open fail if the name exists, so a file belonging to another save is never
  // written into.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return std::system_category().message(errno);
  std::size_t done = 0;
  int failed = 0;
  // A write may take fewer bytes than offered, so each round goes on from `done`. An interrupted
  // call changes neither `done` nor `failed` and is simply tried again.
  while (done < bytes.size() && failed == 0) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) failed = errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  // Flushed before the rename, so that the target's name doesn't come to stand for data that
  // hasn't reached the disk. `failed` keeps the first error, and later steps are skipped once it
  // is set, except the close, which must run to release the descriptor.
  if (failed == 0 && ::fsync(fd) != 0) failed = errno;
  if (::close(fd) != 0 && failed == 0) failed = errno;
  if (failed == 0 && ::rename(temp.c_str(), path.c_str()) != 0) failed = errno;
  // The target still has its old content here, as the rename is the last step. The message uses
  // the saved error number because the unlink may change errno.
  if (failed != 0) {
    ::unlink(temp.c_str());
    return std::system_category().message(failed);
  }
  return std::nullopt;
}

}  // namespace

}  // namespace plyfold::app::store
