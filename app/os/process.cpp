/*
 * Starts child processes with posix_spawn, drains their output and sees that they are reaped.
 * spawn builds a State on the heap, and with piped output one reader thread per pipe fills its
 * buffers under the lock until the pipe ends or `stop` is set. The `reaped` flag decides who may
 * still wait for the pid: try_wait, wait and release each set it, and later waits then leave the
 * pid alone. Dropping a Process joins the readers first, then gives an unreaped child to a
 * detached waiter, and only then frees the State.
 */
#include "app/os/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

extern char** environ;

namespace plyfold::app::os {

namespace {

SpawnError spawn_error(int e) { return SpawnError{e, std::system_category().message(e)}; }

// The environment of a child: ours, less the removed names and the names
// set anew, with the set ones added.
std::vector<std::string> child_environment(const SpawnRequest& r) {
  std::vector<std::string> out;
  // The name is the text before the first "=". With LANG=de inherited and LANG set to C, the old
  // entry is dropped here and "LANG=C" is added below. A name both removed and set ends up set.
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const std::string_view name = text.substr(0, text.find('='));
    bool dropped = false;
    for (const std::string& n : r.env_remove) dropped = dropped || n == name;
    for (const auto& [n, v] : r.env_set) dropped = dropped || n == name;
    if (!dropped) out.emplace_back(text);
  }
  for (const auto& [n, v] : r.env_set) out.push_back(n + "=" + v);
  return out;
}

// The pointers lead into the strings' own buffers, so `texts` must not change or go away before
// posix_spawn returns. The closing null is the end mark that argv and envp need.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  out.reserve(texts.size() + 1);
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// Without flags for stopped children, waitpid gives only exited or signaled ones; the raw value is
// a fallback.
ExitStatus status_of(int raw) {
  if (WIFSIGNALED(raw)) return ExitStatus{ExitStatus::Kind::signaled, WTERMSIG(raw)};
  return ExitStatus{ExitStatus::Kind::exited, WIFEXITED(raw) ? WEXITSTATUS(raw) : raw};
}

// Waits for a child nobody waits for any more, off every caller's thread.
void reap_later(pid_t pid) {
  try {
    std::thread([pid] {
      int raw = 0;
      while (::waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (...) {
    // No thread: the child stays a zombie until this process ends.
  }
}

}  // namespace

std::string exit_status_text(ExitStatus status) {
  return (status.kind == ExitStatus::Kind::signaled ? "signal: " : "exit code: ") +
         std::to_string(status.code);
}

std::expected<std::filesystem::path, SpawnError> find_program(std::string_view name,
                                                              std::string_view path_value) {
  if (name.empty()) return std::unexpected(spawn_error(ENOENT));
  if (name.find('/') != std::string_view::npos) return std::filesystem::path(name);
  // Takes one folder per round. For "/a::b:/usr/bin" it tries /a, skips the empty entry and b,
  // then tries /usr/bin. stat follows links, so a link to an executable file counts, while a
  // folder of that name doesn't.
  while (!path_value.empty()) {
    const auto colon = path_value.find(':');
    const std::string_view folder = path_value.substr(0, colon);
    path_value =
        colon == std::string_view::npos ? std::string_view{} : path_value.substr(colon + 1);
    if (folder.empty() || folder.front() != '/') continue;
    std::filesystem::path candidate(folder);
    candidate /= name;
    struct stat st {};
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return std::unexpected(spawn_error(ENOENT));
}

// Kept on the heap because the readers hold its address while the Process that owns it may be
// moved. `lock` guards `stop` and the streams' bytes and flags; the pid, group and cap are set
// before the readers start.
struct Process::State {
  // One pipe's reading end and what came out of it.
  struct Stream {
    int fd = -1;
    std::string bytes;
    bool truncated = false;  // its start was dropped to keep within the cap
    bool ended = false;
    std::thread reader;
  };

  pid_t pid = -1;
  ChildGroup group = ChildGroup::own;
  bool reaped = false;
  std::size_t cap = 0;
  std::mutex lock;
  std::condition_variable changed;
  std::array<Stream, 2> streams;  // output, error output
  bool stop = false;
  int wait_errno = 0;  // of the last refused wait

  void read_stream(Stream& s) {
    std::array<char, 4096> buffer{};
    for (;;) {
      {
        std::lock_guard held(lock);
        if (stop) break;
      }
      pollfd p{s.fd, POLLIN, 0};
      // Waits at most 20 ms at a time, so that `stop` is noticed soon even when the pipe stays
      // silent. A blocking read could hold up the join in stop_readers for as long as someone
      // keeps the pipe open.
      const int ready = ::poll(&p, 1, 20);
      if (ready < 0 && errno != EINTR) break;
      if (ready <= 0) continue;
      const ssize_t n = ::read(s.fd, buffer.data(), buffer.size());
      if (n < 0) {
        if (errno == EINTR || errno == EAGAIN) continue;
        break;
      }
      if (n == 0) break;
      std::lock_guard held(lock);
      s.bytes.append(buffer.data(), static_cast<std::size_t>(n));
      // Keeps the newest bytes: with a cap of 10, 8 bytes held and 5 read, the first 3 of the 13
      // go.
      if (s.bytes.size() > cap) {
        s.bytes.erase(0, s.bytes.size() - cap);
        s.truncated = true;
      }
    }
    // Reached on end of file, error and stop alike, so join_output isn't left waiting for a reader
    // that has finished.
    std::lock_guard held(lock);
    s.ended = true;
    changed.notify_all();
  }

  // Stops and joins the readers and closes our ends of the pipes.
  void stop_readers() noexcept {
    {
      // The lock is let go before the joins, since a reader needs it to see `stop` and to finish.
      // A second call finds nothing to join or close.
      std::lock_guard held(lock);
      stop = true;
    }
    for (Stream& s : streams) {
      if (s.reader.joinable()) s.reader.join();
      if (s.fd >= 0) ::close(s.fd);
      s.fd = -1;
    }
  }
};

Process::Process(std::unique_ptr<State> state) noexcept : s_(std::move(state)) {}
Process::Process(Process&& other) noexcept = default;
Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    // The child held so far is given up before the new one takes its place.
    drop();
    s_ = std::move(other.s_);
  }
  return *this;
}
Process::~Process() { drop(); }

void Process::drop() noexcept {
  if (!s_) return;
  // Must come before the reset: the readers use the State through a plain pointer.
  s_->stop_readers();
  release();
  s_.reset();
}

std::expected<Process, SpawnError> Process::spawn(const SpawnRequest& request) {
  auto state = std::make_unique<State>();
  state->group = request.group;
  state->cap = request.output_cap;

  std::array<std::array<int, 2>, 2> pipes{{{-1, -1}, {-1, -1}}};
  // Sets each closed end to -1, so no descriptor is closed twice.
  const auto close_all = [&] {
    for (auto& p : pipes) {
      for (int& fd : p) {
        if (fd >= 0) ::close(fd);
        fd = -1;
      }
    }
  };
  if (request.output == ChildOutput::pipe) {
    for (auto& p : pipes) {
      // Close-on-exec keeps these ends out of programs started elsewhere in this process. The
      // copies dup2 makes in the child don't carry the flag, so its output stays open.
      if (::pipe2(p.data(), O_CLOEXEC) != 0) {
        const int e = errno;
        close_all();
        return std::unexpected(spawn_error(e));
      }
    }
  }

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (request.output == ChildOutput::pipe) {
    posix_spawn_file_actions_adddup2(&actions, pipes[0][1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipes[1][1], 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  // Nothing else of ours reaches the child, whoever opened it without
  // close-on-exec: a grandchild can hold no pipe of another child.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  flags |= request.group == ChildGroup::own ? POSIX_SPAWN_SETPGROUP : POSIX_SPAWN_SETSID;
  posix_spawnattr_setflags(&attr, flags);
  // Group 0 means a group numbered like the child's own pid, which is what kill relies on. It has
  // an effect only with the SETPGROUP flag.
  posix_spawnattr_setpgroup(&attr, 0);
  sigset_t none;
  sigemptyset(&none);
  // The child would otherwise inherit the signals blocked on the calling thread.
  posix_spawnattr_setsigmask(&attr, &none);
  // Signals this process may ignore or catch start at their defaults.
  sigset_t defaults;
  sigemptyset(&defaults);
  for (const int sig :
       {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGCHLD, SIGUSR1, SIGUSR2}) {
    sigaddset(&defaults, sig);
  }
  posix_spawnattr_setsigdefault(&attr, &defaults);

  std::vector<std::string> argv_texts;
  argv_texts.push_back(request.program.native());
  argv_texts.insert(argv_texts.end(), request.args.begin(), request.args.end());
  std::vector<std::string> env_texts = child_environment(request);
  std::vector<char*> argv = pointers(argv_texts);
  std::vector<char*> envp = pointers(env_texts);

  pid_t pid = -1;
  const int failed =
      ::posix_spawn(&pid, request.program.c_str(), &actions, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (failed != 0) {
    close_all();
    return std::unexpected(spawn_error(failed));
  }
  state->pid = pid;
  if (request.output == ChildOutput::pipe) {
    // Our writing ends must be closed, or the readers would never see the end of the pipes. The
    // reading ends move to the State, which closes them in stop_readers.
    for (std::size_t i = 0; i < 2; ++i) {
      ::close(pipes[i][1]);
      pipes[i][1] = -1;
      state->streams[i].fd = pipes[i][0];
      pipes[i][0] = -1;
    }
    State* s = state.get();
    try {
      for (State::Stream& stream : s->streams) {
        stream.reader = std::thread([s, &stream] {
          try {
            s->read_stream(stream);
          } catch (...) {
            std::lock_guard held(s->lock);
            stream.ended = true;
            s->changed.notify_all();
          }
        });
      }
    } catch (const std::system_error& e) {
      // Undrained pipes would stall the child: it is not kept.
      Process doomed(std::move(state));
      // Killed before the wait, which could otherwise block for good. Dropping `doomed` then joins
      // a reader that did start and closes the pipes.
      doomed.kill();
      doomed.wait();
      return std::unexpected(spawn_error(e.code().value() != 0 ? e.code().value() : EAGAIN));
    }
  } else {
    // With no readers, join_output must find both streams ended already.
    for (State::Stream& stream : state->streams) stream.ended = true;
  }
  return Process(std::move(state));
}

pid_t Process::pid() const noexcept { return s_ ? s_->pid : -1; }

// Hands out the status once: after the child is reaped it gives none, as it does for one still
// running, so the caller must keep the first answer.
std::optional<ExitStatus> Process::try_wait() {
  if (!s_ || s_->reaped) return std::nullopt;
  int raw = 0;
  pid_t got = 0;
  do {
    got = ::waitpid(s_->pid, &raw, WNOHANG);
  } while (got < 0 && errno == EINTR);
  if (got == 0) return std::nullopt;
  s_->reaped = true;
  if (got < 0) {  // reaped elsewhere
    s_->wait_errno = errno;
    return ExitStatus{ExitStatus::Kind::exited, -1};
  }
  return status_of(raw);
}

std::optional<std::string> Process::wait_failure() const {
  if (!s_ || s_->wait_errno == 0) return std::nullopt;
  return std::system_category().message(s_->wait_errno);
}

ExitStatus Process::wait() {
  if (!s_ || s_->reaped) return ExitStatus{ExitStatus::Kind::exited, -1};
  int raw = 0;
  pid_t got = 0;
  // A signal handled on this thread can interrupt the wait without the child having ended.
  do {
    got = ::waitpid(s_->pid, &raw, 0);
  } while (got < 0 && errno == EINTR);
  s_->reaped = true;
  if (got < 0) {
    s_->wait_errno = errno;
    return ExitStatus{ExitStatus::Kind::exited, -1};
  }
  return status_of(raw);
}

std::optional<ExitStatus> Process::wait_for(std::chrono::milliseconds limit,
                                            std::chrono::milliseconds poll) {
  // The child is checked before the clock, so a limit of zero still tries once. The last sleep is
  // cut to the time left: with a limit of 50 ms and a poll of 20 ms, it tries at about 0, 20, 40
  // and 50 ms.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (auto status = try_wait()) return status;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return std::nullopt;
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(poll, deadline - now));
  }
}

void Process::kill() {
  // A pid of 0 or below would make kill address other processes than the child, such as our own
  // group.
  if (!s_ || s_->pid <= 0) return;
  // The group outlives its leader while a grandchild is in it, so it is
  // killed even after the leader was reaped.
  if (s_->group == ChildGroup::own) {
    ::kill(-s_->pid, SIGKILL);
  } else if (!s_->reaped) {
    ::kill(s_->pid, SIGKILL);
  }
}

bool Process::join_output(std::chrono::milliseconds limit) {
  if (!s_) return true;
  bool both = false;
  {
    std::unique_lock held(s_->lock);
    both = s_->changed.wait_for(held, limit,
                                [&] { return s_->streams[0].ended && s_->streams[1].ended; });
  }
  // Done after a timeout too, so output and error_output no longer change once this returns.
  s_->stop_readers();
  return both;
}

std::string Process::output() const {
  if (!s_) return {};
  std::lock_guard held(s_->lock);
  return s_->streams[0].bytes;
}

bool Process::output_truncated() const {
  if (!s_) return false;
  std::lock_guard held(s_->lock);
  return s_->streams[0].truncated;
}

std::string Process::error_output() const {
  if (!s_) return {};
  std::lock_guard held(s_->lock);
  return s_->streams[1].bytes;
}

void Process::release() {
  if (!s_ || s_->reaped || s_->pid <= 0) return;
  // Set before the waiter starts, so that this object never competes with it for the status. The
  // readers aren't touched: output can still be collected after a release.
  s_->reaped = true;
  reap_later(s_->pid);
}

}  // namespace plyfold::app::os
