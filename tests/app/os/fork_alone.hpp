#pragma once
// fork() once this process runs no thread but the caller's.
//
// A child forked while another thread holds one of the allocator's locks
// (the sanitizers' own among them) starts with that lock held by a thread
// it doesn't have, and waits on it for ever at its first allocation. The
// threads a test leaves behind it (a jobs scan's readers, a folder look,
// each detached and ending by itself after the file in hand) are gone
// within moments, so the fork waits for them, for ten seconds at most, and
// then forks all the same. Call it from a test's own thread only.
#include <dirent.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace plyfold::app::os::testing {

// The threads of this process now, by its task folder; 0 when that can't
// be read.
inline int threads_running() {
  DIR* tasks = ::opendir("/proc/self/task");
  if (tasks == nullptr) return 0;
  int count = 0;
  while (const dirent* entry = ::readdir(tasks)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) ++count;
  }
  ::closedir(tasks);
  return count;
}

inline pid_t fork_alone() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (threads_running() > 1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return ::fork();
}

}  // namespace plyfold::app::os::testing
