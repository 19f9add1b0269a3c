/*
 * Finds a job name by trying the wanted one and then numbered forms of it until one isn't taken.
 * The folder is listed once and each candidate is checked against that list, plus one direct look
 * for its job file. Nothing is reserved, so another program can still take the name before the
 * caller uses it.
 */
#include "app/store/free_job_name.hpp"

#include <algorithm>
#include <cstdint>

#include "base/text.hpp"
#include "job/names_message.hpp"

namespace plyfold::app::store {

bool job_name_taken(os::FileOps& ops, const std::filesystem::path& folder,
                    const std::vector<std::string>& lower_names, std::string_view name) {
  const std::string lower = base::to_lower(name);
  // Asked of the disk directly, so it also works when the folder couldn't be listed.
  if (ops.file_exists(folder / (lower + ".json"))) return true;
  return std::any_of(lower_names.begin(), lower_names.end(), [&](const std::string& entry) {
    // For "smith", the entries "smith.json.tmp" and "smith_sheet.jpg" take the name, while
    // "smith-2.json" and "smithson.json" don't.
    if (entry.size() <= lower.size() || !entry.starts_with(lower)) return false;
    const std::string_view rest = std::string_view(entry).substr(lower.size());
    return rest.starts_with('.') || rest.starts_with("_sheet.");
  });
}

std::string free_job_name(os::FileOps& ops, const std::filesystem::path& folder,
                          std::string_view name) {
  std::vector<std::string> lower_names;
  if (const auto entries = ops.list_folder(folder)) {
    for (const os::FolderEntry& e : *entries) {
      lower_names.push_back(base::to_lower(job::lossy_utf8(e.name)));
    }
  }
  if (!job_name_taken(ops, folder, lower_names, name)) return std::string(name);
  for (std::uint64_t n = 2; n <= 4'294'967'294ull; ++n) {
    std::string candidate = std::string(name) + "-" + std::to_string(n);
    if (!job_name_taken(ops, folder, lower_names, candidate)) return candidate;
  }
  return std::string(name);
}

}  // namespace plyfold::app::store
