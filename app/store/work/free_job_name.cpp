/*
 * Finds a job name that clashes with nothing in a folder, by trying the wanted name first and
 * numbered ones after it. Both public searches share one loop and differ only in the test they
 * hand it: one looks at a list of names alone, the other also asks the disk for the job file. The
 * folder is listed once per search, and that lower-cased list serves each candidate.
 */
#include "app/store/work/free_job_name.hpp"

#include <algorithm>
#include <cstdint>

#include "base/text.hpp"
#include "job/names_message.hpp"

namespace plyfold::app::store {
inline namespace work {
namespace {

template <typename Taken>
std::string first_free_name(std::string_view name, Taken&& taken) {
  // The result keeps the letter case asked for, though the tests ignore case: with "smith.json"
  // and "smith-2.json" there, "Smith" gives "Smith-3".
  if (!taken(name)) return std::string(name);
  for (std::uint64_t n = 2; n <= 4'294'967'294ull; ++n) {
    std::string candidate = std::string(name) + "-" + std::to_string(n);
    if (!taken(candidate)) return candidate;
  }
  return std::string(name);
}

}  // namespace

std::vector<std::string> lower_entry_names(os::FileOps& ops, const std::filesystem::path& folder) {
  std::vector<std::string> lower_names;
  if (const auto entries = ops.list_folder(folder)) {
    for (const os::FolderEntry& e : *entries) {
      lower_names.push_back(base::to_lower(job::lossy_utf8(e.name)));
    }
  }
  return lower_names;
}

bool job_name_taken_among(const std::vector<std::string>& lower_names, std::string_view name) {
  const std::string lower = base::to_lower(name);
  return std::any_of(lower_names.begin(), lower_names.end(), [&](const std::string& entry) {
    // The name must be followed by something, so a folder called "smith" doesn't take "smith".
    // "smith-2.json" doesn't either: what is left of it is "-2.json".
    if (entry.size() <= lower.size() || !entry.starts_with(lower)) return false;
    const std::string_view rest = std::string_view(entry).substr(lower.size());
    return rest.starts_with('.') || rest.starts_with("_sheet.");
  });
}

bool job_name_taken(os::FileOps& ops, const std::filesystem::path& folder,
                    const std::vector<std::string>& lower_names, std::string_view name) {
  const std::string lower = base::to_lower(name);
  // Asked of the disk itself, so a job file is still noticed when the list is empty because the
  // folder couldn't be listed.
  if (ops.file_exists(folder / (lower + ".json"))) return true;
  return job_name_taken_among(lower_names, name);
}

std::string free_job_name(os::FileOps& ops, const std::filesystem::path& folder,
                          std::string_view name) {
  const std::vector<std::string> lower_names = lower_entry_names(ops, folder);
  return first_free_name(
      name, [&](std::string_view n) { return job_name_taken(ops, folder, lower_names, n); });
}

std::string free_job_name_among(const std::vector<std::string>& lower_names,
                                std::string_view name) {
  return first_free_name(name,
                         [&](std::string_view n) { return job_name_taken_among(lower_names, n); });
}

}  // namespace work
}  // namespace plyfold::app::store
