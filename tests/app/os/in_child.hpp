#pragma once
// Runs a piece of a test in a forked child, for what must not touch the test
// process itself: a private mount namespace, another user id. The child
// answers with a short text; an answer beginning "skip: " says why the
// machine doesn't allow the case.
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "app/os/fork_alone.hpp"

namespace plyfold::app::os::testing {

inline std::string in_child(const std::function<std::string()>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return "skip: no pipe";
  const pid_t pid = fork_alone();
  if (pid < 0) return "skip: no fork";
  if (pid == 0) {
    ::close(fds[0]);
    const std::string answer = body();
    std::size_t done = 0;
    while (done < answer.size()) {
      const ssize_t n = ::write(fds[1], answer.data() + done, answer.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string answer;
  char buffer[256];
  for (;;) {
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed";
  return answer;
}

// Drops the child to the user and group "nobody" (65534); false when it
// can't.
inline bool become_nobody() {
  return ::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 65534) == 0 &&
         ::setresuid(65534, 65534, 65534) == 0;
}

}  // namespace plyfold::app::os::testing
