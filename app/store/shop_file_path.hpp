#pragma once
// Where the shop's files stand: beside one another in one shop folder.
#include <filesystem>
#include <string_view>

namespace plyfold::app::store {

// The file of that name in the folder; the bare name for an empty folder.
std::filesystem::path shop_file_in(const std::filesystem::path& folder, std::string_view name);

// The file of that name beside the given file: in the folder that holds it,
// or the bare name when the path has no folder part.
std::filesystem::path shop_file_beside(const std::filesystem::path& file, std::string_view name);

}  // namespace plyfold::app::store
