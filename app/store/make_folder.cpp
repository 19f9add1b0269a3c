/*
 * Creates a folder path and reports failure as text.
 */
#include "app/store/make_folder.hpp"

#include <system_error>

#include "app/store/shop_file_io.hpp"

namespace plyfold::app::store {

std::optional<std::string> make_folder(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (!ec && std::filesystem::is_directory(path, ec)) return std::nullopt;
  // Reached with ec clear only when the path isn't a folder; without this the message would carry
  // the words for success.
  if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
  return shop_path_text(path) + ": " + ec.message();
}

}  // namespace plyfold::app::store
