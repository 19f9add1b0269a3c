#include "app/shop/folder_checks.hpp"

#include "app/os/canonical_path.hpp"
#include "app/os/product_name.hpp"

namespace plyfold::app::shop {

namespace {

// The two forms that every check compares.
struct Pair {
  std::filesystem::path folder;
  std::filesystem::path chosen;
};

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
  const Pair p = full_forms(jobs_folder, chosen);
  if (os::same_components(p.chosen, p.folder)) {
    return "That's the jobs folder already. Nothing changed.";
  }
  if (os::lies_within(p.chosen, p.folder)) {
    return "That folder is inside the jobs folder. Pick one outside it. Nothing changed.";
  }
  if (os::lies_within(p.folder, p.chosen)) {
    return "The jobs folder is inside that folder. Pick one beside it or elsewhere. Nothing "
           "changed.";
  }
  return std::nullopt;
}

std::optional<std::string> check_folder_choice(const std::filesystem::path& app_data_folder,
                                               const std::filesystem::path& chosen) {
  const Pair p = full_forms(app_data_folder, chosen);
  if (os::lies_within(p.chosen, p.folder)) return own_folder_text();
  if (os::lies_within(p.folder, p.chosen)) return holds_own_folder_text();
  return std::nullopt;
}

std::optional<std::string> check_own_folder_choice(const std::filesystem::path& own_folder,
                                                   const std::filesystem::path& chosen) {
  const Pair p = full_forms(own_folder, chosen);
  if (os::same_components(p.chosen, p.folder)) return own_folder_text();
  if (os::lies_within(p.folder, p.chosen)) return holds_own_folder_text();
  return std::nullopt;
}

std::optional<std::string> check_dropped_folder(const std::filesystem::path& app_data_folder,
                                                const std::filesystem::path& chosen) {
  const Pair p = full_forms(app_data_folder, chosen);
  if (os::lies_within(p.chosen, p.folder)) return own_folder_text();
  return std::nullopt;
}

}  // namespace plyfold::app::shop
