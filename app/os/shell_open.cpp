/*
 * Starts a desktop launcher for a file or a web address and turns the outcome into an optional
 * text, where none means success. The two functions that take a spawner check or complete the
 * argument and pass it to launch, which searches the PATH value, spawns and waits. The other two
 * fill in the environment's PATH, Process::spawn and the time limit.
 */
#include "app/os/shell_open.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "app/os/env.hpp"

namespace plyfold::app::os {

namespace {

struct Launcher {
  std::string_view program;
  std::vector<std::string> args_before;
};

// Hands the one argument to the first launcher that starts.
std::optional<std::string> launch(const std::string& argument, std::string_view path_value,
                                  const Spawner& spawn, std::chrono::milliseconds limit) {
  const Launcher launchers[] = {{"xdg-open", {}}, {"gio", {"open"}}};
  // Set beforehand because a launcher not found on PATH leaves `last` alone: with neither
  // installed, this is the text returned.
  SpawnError last{ENOENT, std::system_category().message(ENOENT)};
  for (const Launcher& launcher : launchers) {
    auto program = find_program(launcher.program, path_value);
    if (!program) continue;
    SpawnRequest request;
    request.program = std::move(*program);
    request.args = launcher.args_before;
    request.args.push_back(argument);
    request.output = ChildOutput::discard;
    request.group = ChildGroup::new_session;
    auto child = spawn(request);
    if (!child) {
      last = std::move(child.error());
      // ENOENT here means the program vanished after the search or its interpreter is missing, so
      // the next launcher gets a try. Any other error ends the search.
      if (last.error == ENOENT) continue;
      return last.text;
    }
    const std::optional<ExitStatus> status = child->wait_for(limit, std::chrono::milliseconds(20));
    if (!status) {
      child->release();
      return std::nullopt;
    }
    // A launcher that ran and failed is final: gio isn't tried after xdg-open exits with an error.
    if (status->success()) return std::nullopt;
    return exit_status_text(*status);
  }
  return last.text;
}

}  // namespace

std::optional<std::string> open_file_with(const std::filesystem::path& path,
                                          std::string_view path_value, const Spawner& spawn,
                                          std::chrono::milliseconds limit) {
  std::error_code ec;
  // In /home/u, "-x" becomes "/home/u/-x". The file needn't exist for this to succeed.
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return ec.message();
  return launch(absolute.native(), path_value, spawn, limit);
}

std::optional<std::string> open_address_with(std::string_view address, std::string_view path_value,
                                             const Spawner& spawn,
                                             std::chrono::milliseconds limit) {
  if (!address.starts_with("https://")) return "not a web address";
  return launch(std::string(address), path_value, spawn, limit);
}

std::optional<std::string> open_address_in_browser(std::string_view address) {
  const std::string path_value = process_env().get("PATH").value_or("/usr/bin:/bin");
  return open_address_with(address, path_value, Process::spawn, std::chrono::milliseconds(1500));
}

std::optional<std::string> open_file_in_shell(const std::filesystem::path& path) {
  const std::string path_value = process_env().get("PATH").value_or("/usr/bin:/bin");
  return open_file_with(path, path_value, Process::spawn, std::chrono::milliseconds(1500));
}

}  // namespace plyfold::app::os
