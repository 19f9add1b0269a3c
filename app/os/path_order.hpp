#pragma once
// The order of two paths as std::filesystem::path::compare gives it
// (component by component), quick for the paths a folder's listing holds:
// two paths that differ only after their last shared "/" are compared as
// text, without taking them apart. Lexical; safe on any thread.
#include <filesystem>

namespace plyfold::app::os {

// Below, equal to or above zero as a.compare(b).
int compare_paths(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace plyfold::app::os
