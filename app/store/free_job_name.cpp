#include "app/store/free_job_name.hpp"

#include <cstdint>

#include "base/text.hpp"

namespace plyfold::app::store {

bool job_name_taken(os::FileOps& ops, const std::filesystem::path& folder,
                    const std::vector<std::string>& lower_names, std::string_view name) {
  const std::string lower = base::to_lower(name);
  if (ops.file_exists(folder / (lower + ".json"))) return true;
  for (const std::string& entry : lower_names) {
    if (entry.size() <= lower.size() || !entry.starts_with(lower)) continue;
    const std::string_view rest = std::string_view(entry).substr(lower.size());
    if (rest.starts_with('.') || rest.starts_with("_sheet.")) return true;
  }
  return false;
}

std::string free_job_name(os::FileOps& ops, const std::filesystem::path& folder,
                          std::string_view name) {
  std::vector<std::string> lower_names;
  if (const auto entries = ops.list_folder(folder)) {
    lower_names.reserve(entries->size());
    for (const os::FolderEntry& e : *entries) lower_names.push_back(base::to_lower(e.name));
  }
  if (!job_name_taken(ops, folder, lower_names, name)) return std::string(name);
  for (std::uint32_t n = 2; n <= 4'294'967'294u; ++n) {
    std::string candidate(name);
    candidate += '-';
    candidate += std::to_string(n);
    if (!job_name_taken(ops, folder, lower_names, candidate)) return candidate;
    if (n == 4'294'967'294u) break;
  }
  return std::string(name);
}

}  // namespace plyfold::app::store
