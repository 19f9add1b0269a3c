#pragma once
// A child process that holds a file open as its standard input, as
// `sleep 600 < f` would, for tests of what a file held by another program
// stops. Made, it waits (only to catch a hang) until the file shows as held;
// gone, it kills and reaps the child.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/os/fork_alone.hpp"
#include "app/os/held_open.hpp"

namespace plyfold::app::os::testing {

class HeldByChild {
 public:
  explicit HeldByChild(const std::filesystem::path& path) {
    pid_ = fork_alone();
    if (pid_ == 0) {
      const int fd = ::open(path.c_str(), O_RDONLY);
      if (fd >= 0) ::dup2(fd, 0);
      ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pid_ > 0 && !held_open_by_other(path) && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  ~HeldByChild() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  HeldByChild(const HeldByChild&) = delete;
  HeldByChild& operator=(const HeldByChild&) = delete;

  bool started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

}  // namespace plyfold::app::os::testing
