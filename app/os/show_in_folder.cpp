/*
 * Asks the desktop's file manager over D-Bus to show a file or folder, and opens the plain folder
 * when that can't be done. Both kinds of request meet in file_manager_call, which spawns gdbus and
 * hands the running process to a callback instead of waiting for it. In show_file_in_folder and
 * show_folder_in_file_manager that callback leads to wait_then_open, whose thread calls
 * open_folder if gdbus fails. A failure after gdbus has started therefore doesn't reach the
 * caller.
 */
#include "app/os/show_in_folder.hpp"

#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

#include "app/os/env.hpp"

namespace plyfold::app::os {

namespace {

// The slash is kept so that the path keeps its separators. The percent sign isn't in the set, so a
// literal % becomes %25 and decodes back to itself.
bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

// Opens the folder with xdg-open; nothing is reported, the toast has gone.
void open_folder(const std::string& path_value, const std::filesystem::path& folder) {
  auto program = find_program("xdg-open", path_value);
  if (!program) return;
  SpawnRequest request;
  request.program = std::move(*program);
  request.args = {folder.native()};
  request.output = ChildOutput::discard;
  request.group = ChildGroup::new_session;
  if (auto child = Process::spawn(request)) child->release();
}

}  // namespace

std::string file_uri(const std::filesystem::path& absolute) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const char ch : absolute.native()) {
    // Where char is signed, a byte such as 0xC3 would be negative and index before the start of
    // `hex`. As unsigned it splits into 12 and 3, which gives %C3.
    const auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      uri += ch;
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 0xF];
    }
  }
  return uri;
}

namespace {

// The FileManager1 call `method` on the URI of `target`, else `xdg-open`
// of `folder`, which is also what the waiter falls back to.
std::optional<std::string> file_manager_call(
    std::string_view method, const std::filesystem::path& target,
    const std::filesystem::path& folder, std::string_view path_value, const Spawner& spawn,
    const std::function<void(Process, std::filesystem::path)>& wait_then_fall_back) {
  SpawnRequest request;
  request.output = ChildOutput::discard;
  if (auto gdbus = find_program("gdbus", path_value)) {
    request.program = std::move(*gdbus);
    // gdbus parses the target as GVariant text, an array holding one quoted string. file_uri
    // writes a quote as %27 and a backslash as %5C, so a path can't close that string early. The
    // "-t" value ends an unanswered call after 5 seconds.
    request.args = {"call",
                    "-e",
                    "-t",
                    "5",
                    "-d",
                    "org.freedesktop.FileManager1",
                    "-o",
                    "/org/freedesktop/FileManager1",
                    "-m",
                    "org.freedesktop.FileManager1." + std::string(method),
                    "['" + file_uri(target) + "']",
                    ""};
    if (auto child = spawn(request)) {
      // From here the callback owns the process, and none is returned although the outcome of the
      // call isn't known yet.
      wait_then_fall_back(std::move(*child), folder);
      return std::nullopt;
    }
  }
  // No bus call could start: the folder itself, without the file picked.
  auto opener = find_program("xdg-open", path_value);
  if (!opener) return opener.error().text;
  // The request is reused after a failed gdbus start, so program and arguments both have to be
  // replaced; the discarded output carries over.
  request.program = std::move(*opener);
  request.args = {folder.native()};
  request.group = ChildGroup::new_session;
  auto child = spawn(request);
  if (!child) return child.error().text;
  child->release();
  return std::nullopt;
}

void wait_then_open(const std::string& path_value, Process child, std::filesystem::path folder) {
  // The thread outlives this call, so it holds its own copy of the PATH value and takes over the
  // process and the folder. `mutable` leaves the captured process open to change.
  std::thread([path_value, child = std::move(child), folder = std::move(folder)]() mutable {
    if (!child.wait().success()) open_folder(path_value, folder);
  }).detach();
}

std::string path_value_now() { return process_env().get("PATH").value_or("/usr/bin:/bin"); }

}  // namespace

std::optional<std::string> show_file_in_folder_with(
    const std::filesystem::path& path, std::string_view path_value, const Spawner& spawn,
    const std::function<void(Process, std::filesystem::path)>& wait_then_fall_back) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return ec.message();
  return file_manager_call("ShowItems", absolute, absolute.parent_path(), path_value, spawn,
                           wait_then_fall_back);
}

std::optional<std::string> show_folder_in_file_manager_with(
    const std::filesystem::path& folder, std::string_view path_value, const Spawner& spawn,
    const std::function<void(Process, std::filesystem::path)>& wait_then_fall_back) {
  // Absolute before anything starts: a folder named "-x" can't pass for an
  // option.
  std::error_code ec;
  // Normalising works on the text alone: "." in /home/u becomes "/home/u/". On an error absolute
  // gives an empty path, so testing `ec` only afterwards does no harm.
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ec).lexically_normal();
  if (ec) return ec.message();
  return file_manager_call("ShowFolders", absolute, absolute, path_value, spawn,
                           wait_then_fall_back);
}

std::optional<std::string> show_folder_in_file_manager(const std::filesystem::path& folder) {
  const std::string path_value = path_value_now();
  // The callback receives only the process and the folder, so the PATH value is bound here and the
  // fallback searches the same one.
  return show_folder_in_file_manager_with(
      folder, path_value, Process::spawn, [path_value](Process child, std::filesystem::path f) {
        wait_then_open(path_value, std::move(child), std::move(f));
      });
}

std::optional<std::string> show_file_in_folder(const std::filesystem::path& path) {
  const std::string path_value = path_value_now();
  return show_file_in_folder_with(path, path_value, Process::spawn,
                                  [path_value](Process child, std::filesystem::path folder) {
                                    wait_then_open(path_value, std::move(child), std::move(folder));
                                  });
}

}  // namespace plyfold::app::os
