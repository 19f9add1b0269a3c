// The child program of the process tests. One command per run:
//   exit <n>              exit with code n
//   signal <n>            raise signal n
//   sleep <ms>            sleep, then exit 0
//   write <out> <err>     write that many bytes to standard output ('o') and
//                         error output ('e'), then exit 0
//   grandchild <ms>       leave a grandchild that sleeps holding both pipes,
//                         then exit 0
//   env <name>            print the variable's value, or "(unset)"
//   utc-offset            print local_utc_offset_minutes(), or "none"
//   stuck-check           ask a bounded question that never answers, print
//                         its answer, and return from main while the worker
//                         is still stuck
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>

#include "app/os/bounded_check.hpp"
#include "app/os/utc_offset.hpp"

namespace {

void write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 100;
  const std::string_view command = argv[1];
  const long a = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
  const long b = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 0;
  if (command == "exit") return static_cast<int>(a);
  if (command == "signal") {
    ::raise(static_cast<int>(a));
    return 101;
  }
  if (command == "sleep") {
    ::usleep(static_cast<useconds_t>(a) * 1000);
    return 0;
  }
  if (command == "write") {
    write_all(1, std::string(static_cast<std::size_t>(a), 'o'));
    write_all(2, std::string(static_cast<std::size_t>(b), 'e'));
    return 0;
  }
  if (command == "grandchild") {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::usleep(static_cast<useconds_t>(a) * 1000);
      ::_exit(0);
    }
    return pid < 0 ? 102 : 0;
  }
  if (command == "env") {
    const char* value = argc > 2 ? std::getenv(argv[2]) : nullptr;
    std::printf("%s", value != nullptr ? value : "(unset)");
    return 0;
  }
  if (command == "utc-offset") {
    const auto minutes = plyfold::app::os::local_utc_offset_minutes();
    std::printf("%s", minutes ? std::to_string(*minutes).c_str() : "none");
    return 0;
  }
  if (command == "stuck-check") {
    // The worker waits on a lock that is never opened.
    static std::mutex* const never = new std::mutex;
    never->lock();
    const bool answer = plyfold::app::os::bounded_check(
        "stuck",
        [] {
          never->lock();
          return true;
        },
        {std::chrono::milliseconds(50), std::chrono::milliseconds(0)});
    std::printf("%s", answer ? "true" : "false");
    return 0;
  }
  return 103;
}
