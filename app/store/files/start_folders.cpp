/*
 * Settles the start folders by precedence: an environment variable ends the search at once, then
 * come the choices of the folders file, then the defaults. This computer's folder is fixed before
 * the jobs folder, because the default jobs folder is built from it. A folders file that can't be
 * read doesn't stop the start: its problem text travels in the result and the defaults apply.
 */
#include "app/store/files/start_folders.hpp"

#include <system_error>

#include "app/os/app_folders.hpp"
#include "app/os/path_text.hpp"
#include "app/os/product_name.hpp"
#include "app/store/files/folders_file.hpp"

namespace plyfold::app::store {
inline namespace files {

bool is_earlier_data_folder(const std::filesystem::path& folder) {
  // The error-code overloads answer false for a path that can't be examined, where the plain ones
  // would throw.
  std::error_code ec;
  if (std::filesystem::is_directory(folder / "jobs", ec)) return true;
  for (const char* name : {"settings.json", "products.json", "view.json", "graphics.txt"}) {
    if (std::filesystem::is_regular_file(folder / name, ec)) return true;
  }
  return false;
}

StartFolders resolve_start_folders(const os::Env& env) {
  StartFolders out;
  if (auto jobs = os::env_either(env, os::kJobsVar, os::kJobsVarOld)) {
    out.jobs_folder = std::filesystem::path(*jobs);
    out.own_folder = os::parent_or_empty(out.jobs_folder);
    out.jobs_source = JobsFolderSource::Environment;
    return out;
  }
  const std::filesystem::path file = os::folders_file_path(os::app_data_folder(env));
  FoldersFile chosen;
  if (auto read = read_folders_file(file)) {
    chosen = std::move(*read);
  } else {
    out.folders_file_problem = std::move(read.error());
  }

  const std::string product(os::kProductName);
  // Set only on the last default, so that a jobs folder under Documents can be told from one in a
  // chosen or earlier folder.
  bool under_documents = false;
  if (chosen.own_folder) {
    out.own_folder = *chosen.own_folder;
  } else if (const auto home = os::home_folder(env); !home) {
    // Without a home folder the path is relative, so it is resolved against the working directory.
    out.own_folder = product;
  } else if (is_earlier_data_folder(*home / product)) {
    out.own_folder = *home / product;
  } else {
    out.own_folder = *home / "Documents" / product;
    under_documents = true;
  }
  if (chosen.jobs_folder) {
    out.jobs_folder = *chosen.jobs_folder;
    out.jobs_source = JobsFolderSource::FoldersFile;
  } else {
    out.jobs_folder = out.own_folder / "jobs";
    out.jobs_source = under_documents ? JobsFolderSource::Documents : JobsFolderSource::OwnFolder;
  }
  out.shared_folder = chosen.shared_folder;
  return out;
}

}  // namespace files
}  // namespace plyfold::app::store
