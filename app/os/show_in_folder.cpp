#include "app/os/show_in_folder.hpp"

#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

#include "app/os/env.hpp"

namespace plyfold::app::os {

namespace {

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

std::optional<std::string> show_file_in_folder_with(
    const std::filesystem::path& path, std::string_view path_value, const Spawner& spawn,
    const std::function<void(Process, std::filesystem::path)>& wait_then_fall_back) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return ec.message();
  SpawnRequest request;
  request.output = ChildOutput::discard;
  if (auto gdbus = find_program("gdbus", path_value)) {
    request.program = std::move(*gdbus);
    request.args = {"call",
                    "-e",
                    "-t",
                    "5",
                    "-d",
                    "org.freedesktop.FileManager1",
                    "-o",
                    "/org/freedesktop/FileManager1",
                    "-m",
                    "org.freedesktop.FileManager1.ShowItems",
                    "['" + file_uri(absolute) + "']",
                    ""};
    if (auto child = spawn(request)) {
      wait_then_fall_back(std::move(*child), absolute.parent_path());
      return std::nullopt;
    }
  }
  // No bus call could start: the folder itself, without the file picked.
  auto opener = find_program("xdg-open", path_value);
  if (!opener) return opener.error().text;
  request.program = std::move(*opener);
  request.args = {absolute.parent_path().native()};
  request.group = ChildGroup::new_session;
  auto child = spawn(request);
  if (!child) return child.error().text;
  child->release();
  return std::nullopt;
}
std::optional<std::string> show_file_in_folder(const std::filesystem::path& path) {
  const std::string path_value = process_env().get("PATH").value_or("/usr/bin:/bin");
  return show_file_in_folder_with(
      path, path_value, Process::spawn, [path_value](Process child, std::filesystem::path folder) {
        std::thread([path_value, child = std::move(child), folder = std::move(folder)]() mutable {
          if (!child.wait().success()) open_folder(path_value, folder);
        }).detach();
      });
}

}  // namespace plyfold::app::os
