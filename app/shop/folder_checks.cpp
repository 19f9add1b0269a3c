/*
 * Judges folders the user picks, and tells which paths name one folder and where a file is after
 * its folder moved. Each check gives a sentence to show when it refuses and nullopt when it has no
 * objection. The checks compare the canonical forms made by full_forms, and the jobs folder check
 * falls back on folder identity when the paths look unrelated. check_jobs_folder_place chains the
 * single checks and stops at the first refusal.
 */
#include "app/shop/folder_checks.hpp"

#include <algorithm>
#include <chrono>

#include "app/os/bounded_check.hpp"
#include "app/os/canonical_path.hpp"
#include "app/os/folder_identity.hpp"
#include "app/os/product_name.hpp"
#include "app/store/files/moved_job.hpp"

namespace plyfold::app::shop {

namespace {

// The two forms that every check compares.
struct Pair {
  // The folder already in use; `chosen` is the one being judged. Both have the same type, so
  // swapping them compiles and turns "inside" into "holds".
  std::filesystem::path folder;
  std::filesystem::path chosen;
};

// Both sides go through the same conversion, since the comparisons work on path components and
// would miss a folder spelled in two ways.
Pair full_forms(const std::filesystem::path& folder, const std::filesystem::path& chosen) {
  return {os::canonical_path(folder), os::canonical_path(chosen)};
}

std::string own_folder_text() {
  return "That folder is " + std::string(os::kProductName) +
         "'s own. Pick another. Nothing changed.";
}

std::string holds_own_folder_text() {
  return "That folder holds " + std::string(os::kProductName) +
         "'s own folder. Pick another. Nothing changed.";
}

}  // namespace

std::optional<std::string> check_new_jobs_folder(const std::filesystem::path& jobs_folder,
                                                 const std::filesystem::path& chosen) {
  // Supplies the system's own way to identify a folder; the _by form takes it as an argument, so a
  // caller can put another in its place.
  return check_new_jobs_folder_by(jobs_folder, chosen, os::folder_id);
}

std::optional<std::string> check_new_jobs_folder_by(const std::filesystem::path& jobs_folder,
                                                    const std::filesystem::path& chosen,
                                                    const os::IdentifyFolder& identify) {
  const Pair p = full_forms(jobs_folder, chosen);
  os::FolderPlace place = os::FolderPlace::apart;
  // Sameness comes first, so that the two tests of lies_within decide only between unequal paths.
  // With /work/jobs in use, /work/jobs/old is inside it and /work holds it. The identity is looked
  // up only when none of the three matches.
  if (os::same_components(p.chosen, p.folder)) {
    place = os::FolderPlace::same;
  } else if (os::lies_within(p.chosen, p.folder)) {
    place = os::FolderPlace::inside;
  } else if (os::lies_within(p.folder, p.chosen)) {
    place = os::FolderPlace::holds;
  } else {
    // The same folder by another road: a second mount, a share at two paths.
    place = os::folder_place_by_identity(p.folder, p.chosen, identify);
  }
  switch (place) {
    case os::FolderPlace::same:
      return "That's the jobs folder already. Nothing changed.";
    case os::FolderPlace::inside:
      return "That folder is inside the jobs folder. Pick one outside it. Nothing changed.";
    case os::FolderPlace::holds:
      return "The jobs folder is inside that folder. Pick one beside it or elsewhere. Nothing "
             "changed.";
    // The one place that is no objection; it leaves the switch for the nullopt below.
    case os::FolderPlace::apart:
      break;
  }
  return std::nullopt;
}

// Refuses in both directions: the data folder and what lies in it, and a folder that holds it.
std::optional<std::string> check_folder_choice(const std::filesystem::path& app_data_folder,
                                               const std::filesystem::path& chosen) {
  const Pair p = full_forms(app_data_folder, chosen);
  if (os::lies_within(p.chosen, p.folder)) return own_folder_text();
  if (os::lies_within(p.folder, p.chosen)) return holds_own_folder_text();
  return std::nullopt;
}

// Looser than check_folder_choice: a folder inside the own folder is accepted. With /apps/tool as
// the own folder, /apps/tool and /apps are refused but /apps/tool/jobs is not.
std::optional<std::string> check_own_folder_choice(const std::filesystem::path& own_folder,
                                                   const std::filesystem::path& chosen) {
  const Pair p = full_forms(own_folder, chosen);
  if (os::same_components(p.chosen, p.folder)) return own_folder_text();
  if (os::lies_within(p.folder, p.chosen)) return holds_own_folder_text();
  return std::nullopt;
}

// Refuses only the data folder and what lies in it; a folder that holds the data folder is let
// through, unlike in check_folder_choice.
std::optional<std::string> check_dropped_folder(const std::filesystem::path& app_data_folder,
                                                const std::filesystem::path& chosen) {
  const Pair p = full_forms(app_data_folder, chosen);
  if (os::lies_within(p.chosen, p.folder)) return own_folder_text();
  return std::nullopt;
}

std::optional<std::string> check_jobs_folder_place(const JobsFolderPlaces& places,
                                                   const std::filesystem::path& chosen) {
  // The order settles which sentence is shown: a folder that holds both the jobs folder and the
  // data folder gets the one about the jobs folder. The two optional places are passed over when
  // they aren't set.
  if (auto refused = check_new_jobs_folder(places.jobs_folder, chosen)) return refused;
  if (places.app_data_folder) {
    if (auto refused = check_folder_choice(*places.app_data_folder, chosen)) return refused;
  }
  if (places.own_folder) {
    if (auto refused = check_own_folder_choice(*places.own_folder, chosen)) return refused;
  }
  return std::nullopt;
}

bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b) {
  // Compares the paths as spelled first, which needs no disk: /a/b/../c and /a/c match here. Only
  // a mismatch goes on to the check by the system.
  if (os::same_components(a.lexically_normal(), b.lexically_normal())) return true;
  return os::same_folder_within(a, b);
}

// Keeps the order of `paths` and, of several spellings of one folder, the first. Given /a, /a/../a
// and /b with /b as `except`, it returns /a alone.
std::vector<std::filesystem::path> distinct_folders(
    const std::vector<std::filesystem::path>& paths,
    const std::optional<std::filesystem::path>& except) {
  if (paths.empty()) return {};
  std::vector<std::filesystem::path> all = paths;
  // Put last, so that its index is all.size() - 1 and its canonical form is made in the same run.
  // The loop below goes over `paths` only, so it is never part of the result.
  if (except) all.push_back(*except);
  // Resolving paths can hang on a disk or share that doesn't answer, so the wait is held to 1000
  // ms for the whole list. The work gets its own copy of the paths and doesn't refer to this
  // call's locals. Without a result, the comparison rests on the spelling alone.
  const std::optional<std::vector<std::filesystem::path>> full =
      os::run_bounded<std::vector<std::filesystem::path>>(
          [all] {
            std::vector<std::filesystem::path> forms;
            for (const std::filesystem::path& p : all) forms.push_back(os::canonical_path(p));
            return forms;
          },
          std::chrono::milliseconds(1000));
  // Takes indexes into `all`; the canonical forms were added in the same order, so one index
  // serves both lists. Either match is enough.
  const auto same = [&](std::size_t i, std::size_t j) {
    return os::same_components(all[i].lexically_normal(), all[j].lexically_normal()) ||
           (full && os::same_components((*full)[i], (*full)[j]));
  };
  std::vector<std::filesystem::path> out;
  // Indexes of the paths already put out, kept beside them because `same` works on indexes.
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (except && same(i, all.size() - 1)) continue;
    if (std::any_of(kept.begin(), kept.end(), [&](std::size_t k) { return same(i, k); })) {
      continue;
    }
    kept.push_back(i);
    out.push_back(paths[i]);
  }
  return out;
}

std::optional<std::filesystem::path> path_after_move(const std::filesystem::path& file,
                                                     const std::filesystem::path& old,
                                                     const std::filesystem::path& now) {
  if (file.empty()) return std::nullopt;
  // Gives the path of `inner` relative to `outer`, but only when it lies strictly below; the
  // folder itself gives nullopt.
  const auto below =
      [](const std::filesystem::path& inner,
         const std::filesystem::path& outer) -> std::optional<std::filesystem::path> {
    if (!os::lies_within(inner, outer) || os::same_components(inner, outer)) return std::nullopt;
    return inner.lexically_relative(outer);
  };
  std::optional<std::filesystem::path> rel = below(file.lexically_normal(), old.lexically_normal());
  // Tried only when the spelled paths don't match, as when the file was recorded through a link to
  // the old folder.
  if (!rel) rel = below(os::canonical_path(file), os::canonical_path(old));
  if (!rel) return std::nullopt;
  // For /jobs/x/plan moved from /jobs to /work, the relative part handed on is x/plan.
  return store::moved_job_record(file, now, *rel).to;
}

}  // namespace plyfold::app::shop
