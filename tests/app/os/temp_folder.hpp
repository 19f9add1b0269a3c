#pragma once
// A fresh folder under TMPDIR for one test, removed with everything in it
// when the test ends, and small helpers to put files there and look at them.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace plyfold::app::os::testing {

class TempFolder {
 public:
  TempFolder() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::string pattern = (base / "plyfold-test-XXXXXX").native();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    // Folders a test made unwritable would stop the removal.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0700);
    }
    ::chmod(path_.c_str(), 0700);
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  // The names in the folder, sorted.
  std::vector<std::string> names() const;

 private:
  std::filesystem::path path_;
};

// The names in a folder, sorted; empty when it can't be listed.
inline std::vector<std::string> sorted_names(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    out.push_back(e.path().filename().native());
  }
  std::sort(out.begin(), out.end());
  return out;
}

inline std::vector<std::string> TempFolder::names() const { return sorted_names(path_); }

inline void put_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The same, making the folders above the file first.
inline void put_file_making_folders(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  put_file(path, bytes);
}

// A shell script standing in for a program: the body after "#!/bin/sh",
// made executable.
inline void put_script(const std::filesystem::path& path, std::string_view body) {
  put_file_making_folders(path, "#!/bin/sh\n" + std::string(body) + "\n");
  ::chmod(path.c_str(), 0755);
}

// The file's bytes, or nothing when it can't be opened.
inline std::optional<std::string> file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sets the file's last-write time `seconds_ago` seconds before now (a
// negative value lies in the future), as `touch -d` would.
inline void backdate(const std::filesystem::path& path, long seconds_ago) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  const long long at = ns - static_cast<long long>(seconds_ago) * 1'000'000'000LL;
  struct timespec times[2];
  times[0].tv_sec = at / 1'000'000'000LL;
  times[0].tv_nsec = at % 1'000'000'000LL;
  times[1] = times[0];
  ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// The file's bytes, or empty when it can't be opened.
inline std::string file_text(const std::filesystem::path& path) {
  return file_bytes(path).value_or(std::string());
}

inline unsigned mode_of(const std::filesystem::path& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777u;
}

}  // namespace plyfold::app::os::testing
