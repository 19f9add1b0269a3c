#pragma once
// Where the shop's files stand: beside one another in one shop folder.
// Whoever holds the shop folder gets each of its files through
// shop_file_in; the readings beside a file (shop_file_beside, and
// settings_file_path / products_file_path / view_file_path built on it) are
// for callers that hold one of the files. Handed a folder, those answer a
// file of the folder's parent, which may belong to another program.
#include <filesystem>
#include <string_view>

namespace plyfold::app::store {
inline namespace files {

// The file of that name in the folder; the bare name for an empty folder.
std::filesystem::path shop_file_in(const std::filesystem::path& folder, std::string_view name);

// The file of that name beside the given file: in the folder that holds it,
// or the bare name when the path has no folder part.
std::filesystem::path shop_file_beside(const std::filesystem::path& file, std::string_view name);

}  // namespace files
}  // namespace plyfold::app::store
