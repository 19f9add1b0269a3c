/*
 * Names the logo file and deletes it, handing a failure back as text instead of throwing.
 */
#include "app/store/logo_path.hpp"

#include <system_error>

namespace plyfold::app::store {

std::filesystem::path logo_path(const std::filesystem::path& folder) { return folder / "logo.png"; }

std::optional<std::string> remove_logo(const std::filesystem::path& folder) {
  const std::filesystem::path path = logo_path(folder);
  std::error_code ec;
  std::filesystem::remove(path, ec);
  // remove leaves ec clear when the file wasn't there, so removing twice succeeds both times.
  if (!ec || ec == std::errc::no_such_file_or_directory) return std::nullopt;
  return path.string() + ": " + ec.message();
}

}  // namespace plyfold::app::store
