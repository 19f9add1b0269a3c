/*
 * Joins a file name to a folder by path arithmetic alone, without touching the disk; the form that
 * starts from a file first takes its parent folder.
 */
#include "app/store/files/shop_file_path.hpp"

namespace plyfold::app::store {
inline namespace files {

std::filesystem::path shop_file_in(const std::filesystem::path& folder, std::string_view name) {
  if (folder.empty()) return std::filesystem::path(name);
  return folder / name;
}

std::filesystem::path shop_file_beside(const std::filesystem::path& file, std::string_view name) {
  return shop_file_in(file.parent_path(), name);
}

}  // namespace files
}  // namespace plyfold::app::store
