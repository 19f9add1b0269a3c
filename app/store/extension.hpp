#pragma once
// The lower-cased extension of a file's name, which every test of a file's
// kind (job file, picture) goes through.
//
// The extension is what follows the last dot of the path's last component;
// a name without a dot, or whose only dot is its first character (".json"),
// has none. Only A to Z are lowered; other bytes stay as they are. Pure;
// safe on any thread.
#include <filesystem>
#include <string>

namespace plyfold::app::store {

std::string lower_extension(const std::filesystem::path& path);

}  // namespace plyfold::app::store
