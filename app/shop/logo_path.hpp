#pragma once
// Where a shop folder keeps its logo, logo.png, and taking it away. Plain
// functions on the caller's thread.
#include <filesystem>
#include <optional>
#include <string>

namespace plyfold::app::shop {

std::filesystem::path logo_path(const std::filesystem::path& folder);

// Deletes logo.png in the folder; no logo there is no failure. Nothing when
// done, else "<file>: <the system's words>".
std::optional<std::string> remove_logo(const std::filesystem::path& folder);

}  // namespace plyfold::app::shop
