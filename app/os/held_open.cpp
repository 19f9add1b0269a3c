/*
 * Finds another holder of a file by walking /proc: held_open_by_other takes the file's device and
 * inode, picks the process folders with is_pid, and has process_holds compare their descriptors
 * until one matches. A false answer also covers whatever couldn't be read.
 */
#include "app/os/held_open.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <string>
#include <string_view>

namespace plyfold::app::os {

namespace {

bool is_pid(std::string_view name) {
  int pid = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
  // The whole name must be a positive number that fits an int: 12ab stops before its end, and a
  // number too large sets ec.
  return ec == std::errc() && end == name.data() + name.size() && pid > 0;
}

// Whether one of the process's descriptors is the file.
bool process_holds(const std::string& fd_folder, dev_t device, ino_t inode) {
  DIR* fds = ::opendir(fd_folder.c_str());
  if (fds == nullptr) return false;
  bool holds = false;
  while (const dirent* e = ::readdir(fds)) {
    if (e->d_name[0] == '.') continue;
    struct stat st;
    // Flags of 0 follow the descriptor's link to the open file itself; a descriptor closed since
    // it was listed fails here and is skipped.
    if (::fstatat(::dirfd(fds), e->d_name, &st, 0) != 0) continue;
    if (st.st_dev == device && st.st_ino == inode) {
      holds = true;
      break;
    }
  }
  ::closedir(fds);
  return holds;
}

}  // namespace

bool held_open_by_other(const std::filesystem::path& path) {
  struct stat file;
  if (::stat(path.c_str(), &file) != 0) return false;
  const std::string self = std::to_string(::getpid());
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return false;
  bool held = false;
  while (const dirent* e = ::readdir(proc)) {
    const std::string_view name = e->d_name;
    if (!is_pid(name) || name == self) continue;
    if (process_holds("/proc/" + std::string(name) + "/fd", file.st_dev, file.st_ino)) {
      held = true;
      break;
    }
  }
  ::closedir(proc);
  return held;
}

}  // namespace plyfold::app::os
