/*
 * Loads and saves the user's chosen folders as members of one JSON object. Reading takes the three
 * known members out of the parsed object and keeps what is left in rest; writing puts the chosen
 * ones first and rest behind them. write_folders_file starts with a read of the same path, so the
 * rules for a readable file also decide whether a write may go ahead.
 */
#include "app/store/files/folders_file.hpp"

#include <cerrno>
#include <system_error>
#include <utility>

#include "app/os/file_ops.hpp"
#include "app/os/path_text.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/files/write_words.hpp"
#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "base/sentence.hpp"
#include "base/text.hpp"
#include "job/names_message.hpp"

namespace plyfold::app::store {
inline namespace files {

namespace {

// Far more than three paths and what a person adds by hand.
constexpr std::size_t kFoldersFileLimit = std::size_t{1} << 20;

// Removes the member and moves the last member into its place.
std::optional<base::JsonValue> take_member(base::JsonObject& members, std::string_view key) {
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].key != key) continue;
    base::JsonValue value = std::move(members[i].value);
    // The last member is not moved onto itself; it is simply popped. Filling the gap from the end
    // avoids shifting the others but changes their order.
    if (i + 1 != members.size()) members[i] = std::move(members.back());
    members.pop_back();
    return value;
  }
  return std::nullopt;
}

// A chosen folder, or nothing; false for a value of the wrong kind.
bool folder_member(base::JsonObject& members, std::string_view key,
                   std::optional<std::filesystem::path>& out) {
  const std::optional<base::JsonValue> value = take_member(members, key);
  if (!value || value->is_null()) return true;
  const std::string* text = value->if_string();
  if (text == nullptr) return false;
  // An empty string leaves out unset, the same result as a missing or null member.
  if (!text->empty()) out = std::filesystem::path(*text);
  return true;
}

}  // namespace

std::string folders_file_problem_text(const std::filesystem::path& path) {
  return "The folders file couldn't be read, so the usual folders are used. Fix it or take it "
         "away (" +
         base::sentence_path(path.native()) + ").";
}

std::expected<FoldersFile, std::string> read_folders_file(const std::filesystem::path& path) {
  const auto text = os::real_file_ops().read_all(path, kFoldersFileLimit);
  if (!text) {
    // A missing file is the normal state before anything was chosen, so it is no error; every
    // other read failure is, as the file may hold folders the user chose.
    if (text.error().number == ENOENT) return FoldersFile{};
    return std::unexpected(folders_file_problem_text(path));
  }
  if (!base::is_valid_utf8(*text)) return std::unexpected(folders_file_problem_text(path));
  auto value = base::parse_json(*text, base::JsonRepeats::last_wins);
  if (!value || !value->is_object()) return std::unexpected(folders_file_problem_text(path));
  base::JsonObject members = std::move(*value->if_object());
  FoldersFile out;
  // The order of these calls matters beyond the result: each removal may move a member, so another
  // order could leave rest, and with it the next written file, arranged differently.
  if (!folder_member(members, "jobs_folder", out.jobs_folder) ||
      !folder_member(members, "shared_folder", out.shared_folder) ||
      !folder_member(members, "own_folder", out.own_folder)) {
    return std::unexpected(folders_file_problem_text(path));
  }
  out.rest = std::move(members);
  return out;
}

std::expected<void, std::string> write_folders_file(const std::filesystem::path& path,
                                                    const FoldersFile& folders) {
  // The content read here is dropped; only success counts. A missing file passes, and a file that
  // is there but doesn't read stops the write before anything is touched.
  if (auto now = read_folders_file(path); !now) return std::unexpected(std::move(now.error()));
  base::JsonObject members;
  const std::pair<std::string_view, const std::optional<std::filesystem::path>*> chosen[] = {
      {"jobs_folder", &folders.jobs_folder},
      {"shared_folder", &folders.shared_folder},
      {"own_folder", &folders.own_folder},
  };
  for (const auto& [key, folder] : chosen) {
    if (*folder)
      members.push_back({std::string(key), base::JsonValue(job::lossy_utf8((**folder).native()))});
  }
  // A rest that came from read_folders_file no longer has the three folder keys, so none is
  // written twice. A caller that fills rest itself must keep them out, even for a folder that
  // isn't chosen, or the old value would come back at the next read.
  members.insert(members.end(), folders.rest.begin(), folders.rest.end());

  const std::filesystem::path folder = os::parent_or_empty(path);
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that is already there sets no error, so only a real failure ends the write here.
    if (ec) return std::unexpected(base::sentence_path(folder.native()) + ": " + ec.message());
  }
  const std::string bytes = base::json_to_pretty_document(base::JsonValue(std::move(members)));
  const WriteOutcome written =
      safe_write_file(os::real_file_ops(), path, bytes, std::nullopt, false, false);
  if (!written.is_done()) {
    return std::unexpected(base::sentence_path(path.native()) + ": " +
                           std::string(write_outcome_text(written)));
  }
  return {};
}

}  // namespace files
}  // namespace plyfold::app::store
