/*
 * Fills a shared folder step by step: it tests the folder, looks up both JSON files, then creates
 * products, logo and settings in that order. Nothing is written until both lookups have given a
 * clear answer. The logo goes with the settings: it is considered only while settings.json is
 * absent, and is created before it, so a stop at the logo leaves settings.json absent and a later
 * run tries both again. The names of files this run really created collect in one list, which
 * picks the wording of a failure and of the final report.
 */
#include "app/shop/shop_seed.hpp"

#include <cerrno>
#include <string_view>

#include "app/shop/products_file.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/store/files/write_words.hpp"

namespace plyfold::app::shop {

namespace {

// A lookup that failed is kept apart from a name that is free, so that an error is not taken for
// leave to create the file.
enum class Presence : std::uint8_t { there, absent, unknown };

Presence presence(os::FileOps& ops, const std::filesystem::path& path) {
  const auto info = ops.file_info(path);
  if (info) return Presence::there;
  // Only ENOENT counts as absent. Another error, such as a refused permission, gives unknown, and
  // the copy stops there.
  return info.error().number == ENOENT ? Presence::absent : Presence::unknown;
}

std::string unreachable_text(const std::filesystem::path& folder) {
  return "That folder can't be reached (" + shop_path_text(folder) + "). Nothing changed.";
}

}  // namespace

// The copied case can name products outright: they are the only entry the list can hold when a
// later step fails.
std::string copy_failure_text(bool copied_already, store::WriteOutcome failure) {
  const std::string reason(write_outcome_text(failure));
  if (copied_already) {
    return "Products were copied to the shared folder; shop settings weren't (" + reason +
           "). This computer's own are kept as they were.";
  }
  return "Nothing was copied to the shared folder: " + reason + ". " +
         std::string(write_outcome_hint(failure));
}

SeedResult copy_shop_files_to_shared(const std::filesystem::path& shared_folder,
                                     const std::optional<std::vector<job::Product>>& products,
                                     const ShopSettingsBundle& settings,
                                     const std::optional<std::string>& logo) {
  return copy_shop_files_to(os::real_file_ops(), real_shop_io(), shared_folder, products, settings,
                            logo);
}

SeedResult copy_shop_files_to(os::FileOps& ops, ShopIo& io,
                              const std::filesystem::path& shared_folder,
                              const std::optional<std::vector<job::Product>>& products,
                              const ShopSettingsBundle& settings,
                              const std::optional<std::string>& logo) {
  if (!folder_reachable(io, shared_folder)) return std::unexpected(unreachable_text(shared_folder));
  const std::filesystem::path products_path = shared_folder / "products.json";
  const std::filesystem::path settings_path = shared_folder / "settings.json";
  const Presence products_there = presence(ops, products_path);
  const Presence settings_there = presence(ops, settings_path);
  if (products_there == Presence::unknown || settings_there == Presence::unknown) {
    return std::unexpected(unreachable_text(shared_folder));
  }
  std::vector<std::string_view> copied;
  if (products && products_there == Presence::absent) {
    const auto text = plain_products_text(*products);
    // A list that can't be turned into text is reported in the words of a failed write, and no
    // file is made.
    if (!text) {
      return std::unexpected(copy_failure_text(
          false,
          store::WriteOutcome::failed(store::WriteStep::Write, store::WriteReason::NotWritten)));
    }
    const auto made = store::create_file_once(ops, products_path, *text);
    if (!made) return std::unexpected(copy_failure_text(false, made.error()));
    // Success without Created means the name was already taken, for instance by another desk after
    // the lookup, so the report leaves the products out.
    if (*made == store::CreatedOnce::Created) copied.push_back("products");
  }
  if (settings_there == Presence::absent) {
    if (logo) {
      const std::filesystem::path logo_path = shared_folder / "logo.png";
      const Presence logo_there = presence(ops, logo_path);
      if (logo_there == Presence::unknown) return std::unexpected(unreachable_text(shared_folder));
      if (logo_there == Presence::absent) {
        const auto made = store::create_file_once(ops, logo_path, *logo);
        if (!made) return std::unexpected(copy_failure_text(!copied.empty(), made.error()));
      }
    }
    // An empty settings.json would make every desk's saves refuse: when
    // the settings can't be composed, none is written.
    if (const std::optional<std::string> text = compose_settings_text(std::nullopt, settings)) {
      const auto made = store::create_file_once(ops, settings_path, *text);
      if (!made) return std::unexpected(copy_failure_text(!copied.empty(), made.error()));
      if (*made == store::CreatedOnce::Created) copied.push_back("shop settings");
    }
  }
  const std::string where = shop_path_text(shared_folder);
  // Two entries give the joint sentence, one entry names itself, and an empty list gives success
  // with no report.
  if (copied.empty()) return std::optional<std::string>();
  if (copied.size() == 2) {
    return "This computer's products and shop settings were copied to " + where + ": it had none.";
  }
  return "This computer's " + std::string(copied.front()) + " were copied to " + where +
         ": it had none.";
}

}  // namespace plyfold::app::shop
