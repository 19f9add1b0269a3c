#pragma once
// What the kill tests share: starting this program again as the child to
// be killed, with its standard output piped back, reading a file whole, and
// the version a stress job carries in its first note.
#include <spawn.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "job/job.hpp"

extern char** environ;

namespace plyfold::reliability {

struct ChildRun {
  pid_t pid = -1;  // -1 when it couldn't be started
  int out = -1;    // its standard output
};

inline ChildRun start_child(const std::string& self, std::vector<std::string> args) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  args.insert(args.begin(), self);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ChildRun run;
  if (::posix_spawn(&run.pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
    run.pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  run.out = fds[0];
  return run;
}

inline std::optional<std::string> bytes_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "version <k>" in the job's first note.
inline std::optional<std::uint64_t> version_of(const job::Job& job) {
  if (!job.notes || job.notes->empty() || !job.notes->front().starts_with("version ")) {
    return std::nullopt;
  }
  return std::stoull(job.notes->front().substr(8));
}

}  // namespace plyfold::reliability
