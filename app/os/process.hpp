#pragma once
// Child processes: the one way the program starts another program. There
// is no shell anywhere: a program is started from its absolute path with an
// argument vector, so no byte of an argument is ever interpreted.
//
// The child's environment is this process's, less and plus the names the
// request gives. Its input is /dev/null; its output and error output are
// piped (each drained by a reader thread of its own, keeping the last
// `output_cap` bytes) or thrown away. A child started in its own process
// group is killed with everything it started; one started in a session of
// its own outlives us. A child given up (`release`, or the object dropped
// before it was waited for) is reaped later by a detached waiter, so no
// zombies are left.
//
// One Process belongs to one thread at a time; the reader threads touch
// only the buffers behind their lock.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plyfold::app::os {

struct ExitStatus {
  enum class Kind : std::uint8_t { exited, signaled };
  Kind kind = Kind::exited;
  int code = 0;  // the exit code, or the signal's number
  bool success() const noexcept { return kind == Kind::exited && code == 0; }
  friend bool operator==(const ExitStatus&, const ExitStatus&) = default;
};

// "exit code: <n>" or "signal: <n>".
std::string exit_status_text(ExitStatus status);

enum class ChildOutput : std::uint8_t { pipe, discard };
enum class ChildGroup : std::uint8_t {
  own,          // a process group of its own, killed as a whole
  new_session,  // a session of its own, for a program that must outlive us
};

struct SpawnRequest {
  std::filesystem::path program;  // an absolute path (see find_program)
  std::vector<std::string> args;  // after the program's own name
  std::vector<std::string> env_remove;
  std::vector<std::pair<std::string, std::string>> env_set;
  ChildOutput output = ChildOutput::pipe;
  ChildGroup group = ChildGroup::own;
  std::size_t output_cap = std::size_t{1} << 20;
};

struct SpawnError {
  int error = 0;     // errno
  std::string text;  // the system's words for it
  friend bool operator==(const SpawnError&, const SpawnError&) = default;
};

// The program named `name` in the folders of a PATH value (empty entries
// and relative folders are skipped, for safety), as an absolute path; a
// name holding a slash is taken as it is. ENOENT when none is there.
std::expected<std::filesystem::path, SpawnError> find_program(std::string_view name,
                                                              std::string_view path_value);

class Process {
 public:
  static std::expected<Process, SpawnError> spawn(const SpawnRequest& request);

  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t pid() const noexcept;

  // Its status once it has ended; none while it runs. A wait the system
  // refuses (the child reaped elsewhere) reads as exit code -1, and
  // `wait_failure` keeps why.
  std::optional<ExitStatus> try_wait();
  // The system's words for the last wait it refused; none while every wait
  // went through.
  std::optional<std::string> wait_failure() const;
  ExitStatus wait();
  // try_wait every `poll` until it ends or `limit` has passed.
  std::optional<ExitStatus> wait_for(std::chrono::milliseconds limit,
                                     std::chrono::milliseconds poll);
  // SIGKILL to its group (or to itself in a session of its own).
  void kill();

  // Waits at most `limit` for both pipes to reach their end, then stops
  // the readers: a grandchild that keeps a pipe open can't hold us longer.
  // True when both ended. Nothing to wait for with discarded output.
  bool join_output(std::chrono::milliseconds limit);
  std::string output() const;  // what its standard output gave so far
  // Whether its standard output went past the cap, so that output() holds
  // only the last `output_cap` bytes of it.
  bool output_truncated() const;
  std::string error_output() const;  // and its error output

  // Gives the child up: it is reaped in the background when it ends.
  void release();

  struct State;

 private:
  explicit Process(std::unique_ptr<State> state) noexcept;
  void drop() noexcept;
  std::unique_ptr<State> s_;
};

}  // namespace plyfold::app::os
