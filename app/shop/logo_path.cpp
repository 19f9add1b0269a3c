/*
 * Names the logo's place in a shop folder and deletes the file there, with logo_path as the one
 * source of the name for removing, writing and reading.
 */
#include "app/shop/logo_path.hpp"

#include <cerrno>
#include <system_error>

#include "app/os/file_ops.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/store/files/shop_file_path.hpp"

namespace plyfold::app::shop {

std::filesystem::path logo_path(const std::filesystem::path& folder) {
  return store::shop_file_in(folder, "logo.png");
}

std::optional<std::string> remove_logo(const std::filesystem::path& folder) {
  const std::filesystem::path path = logo_path(folder);
  const auto removed = os::real_file_ops().remove_file(path);
  // ENOENT counts as done, so removing twice succeeds both times.
  if (removed || removed.error().number == ENOENT) return std::nullopt;
  return shop_path_text(path) + ": " + std::generic_category().message(removed.error().number);
}

}  // namespace plyfold::app::shop
