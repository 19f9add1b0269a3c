/*
 * Picks paths beside a job by asking for candidates in a fixed order, and words the notice for a
 * saved copy. Nothing is created here, so a path is free only at the moment it is checked.
 */
#include "app/store/work/job_copy.hpp"

#include <cstdint>

#include "app/store/files/sheet_path.hpp"
#include "app/store/files/title_text.hpp"
#include "plan/model/titles.hpp"

namespace plyfold::app::store {
inline namespace work {

std::filesystem::path free_copy_path(os::FileOps& ops, const std::filesystem::path& folder,
                                     const std::filesystem::path& path) {
  std::string stem = path.has_filename() ? path.stem().native() : std::string();
  if (stem.empty()) stem = "job";
  const std::filesystem::path first = folder / (stem + ".json");
  if (!ops.file_exists(first)) return first;
  // Unsigned wrap-around ends the loop: after 4,294,967,295 the counter becomes 0.
  for (std::uint32_t n = 2; n != 0; ++n) {
    std::filesystem::path candidate = folder / (stem + "-" + std::to_string(n) + ".json");
    if (!ops.file_exists(candidate)) return candidate;
  }
  return first;
}

std::string copy_saved_text(const job::Job& job, std::string_view copied_from) {
  return "Saved a copy as " + middle_dots_to_commas(plan::job_title(job).title) +
         ". This window is on the copy now; " + std::string(copied_from) +
         " is as the other desk left it.";
}

std::optional<std::filesystem::path> find_measure_sheet(os::FileOps& ops,
                                                        const std::filesystem::path& job_path) {
  // The order decides when several sheets lie there: a .jpg is taken before a .jpeg, and either
  // before a .png.
  for (const char* ext : {"x.jpg", "x.jpeg", "x.png"}) {
    std::filesystem::path sheet = measure_sheet_path_for(job_path, ext);
    if (ops.file_exists(sheet)) return sheet;
  }
  return std::nullopt;
}

}  // namespace work
}  // namespace plyfold::app::store
