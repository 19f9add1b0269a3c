#pragma once
// Opening a file with the program the desktop has for it: `xdg-open`, or
// `gio open` where xdg-utils is missing, started from its absolute path
// found on PATH, never through a shell, with the file's absolute path as
// its one argument (so no path can pass for an option).
//
// The launcher is waited for at most 1.5 s: on a desktop that xdg-open does
// not know it runs the viewer in the foreground, and a viewer left open
// counts as opened; it is reaped later. Blocks its caller for at most that
// long; safe on any thread.
#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/process.hpp"

namespace plyfold::app::os {

using Spawner = std::function<std::expected<Process, SpawnError>(const SpawnRequest&)>;

// None when the file was handed to its program, else the reason: the
// system's words when no launcher could start, or "exit code: <n>".
std::optional<std::string> open_file_in_shell(const std::filesystem::path& path);

// The same over a given PATH value, spawner and wait.
std::optional<std::string> open_file_with(const std::filesystem::path& path,
                                          std::string_view path_value, const Spawner& spawn,
                                          std::chrono::milliseconds limit);

// A web page in the browser: the same launchers with the https address as
// their one argument; any other address is refused.
std::optional<std::string> open_address_in_browser(std::string_view address);
std::optional<std::string> open_address_with(std::string_view address, std::string_view path_value,
                                             const Spawner& spawn, std::chrono::milliseconds limit);

}  // namespace plyfold::app::os
