#pragma once
// What the tests of the shop's files share: the files a write must never
// replace (a FIFO, a file its reader may not open), how a file is seen to
// be left alone (its bytes and its last-write time), and the refusal to
// write over a file that doesn't read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/in_child.hpp"
#include "app/os/temp_folder.hpp"

namespace plyfold::app::shop::testing {

// Bytes and last-write time, or nothing when the name can't be looked at.
struct FileSeen {
  std::optional<std::string> bytes;
  long long seconds = 0;
  long long nanoseconds = 0;
  bool operator==(const FileSeen&) const = default;
};

inline FileSeen seen(const std::filesystem::path& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return {};
  FileSeen s;
  if (S_ISREG(st.st_mode)) s.bytes = os::testing::file_bytes(path);
  s.seconds = st.st_mtim.tv_sec;
  s.nanoseconds = st.st_mtim.tv_nsec;
  return s;
}

// The refusal to write over a file that couldn't be read.
inline std::string refused(const std::filesystem::path& path) {
  return path.native() + " couldn't be read, so it wasn't changed: fix it or take it away.";
}

// A file that is there but doesn't read ("[]"), named `file` in a new
// folder `folder` of `parent`: a folder whose name a sentence must spell out.
inline std::filesystem::path unreadable_file_in(const std::filesystem::path& parent,
                                                std::string_view folder, std::string_view file) {
  const std::filesystem::path path = parent / folder / file;
  std::filesystem::create_directory(path.parent_path());
  os::testing::put_file(path, "[]");
  return path;
}

// Runs `body` where a file of mode 000 can't be read: as the user nobody
// (65534) in a child when this is root, else here. The answer "skip: …"
// says why it can't.
inline std::string where_unreadable(const std::filesystem::path& folder,
                                    const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  // The folder must let the other user reach the file, and no more.
  ::chmod(folder.c_str(), 0755);
  return os::testing::in_child([&]() -> std::string {
    if (!os::testing::become_nobody()) return "skip: can't become the user nobody";
    return body();
  });
}

}  // namespace plyfold::app::shop::testing
