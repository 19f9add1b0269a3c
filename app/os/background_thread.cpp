/*
 * Lowers the calling thread to the idle class, or to nice 19 when that is refused; a started
 * thread does this to itself before its body, which runs even if both attempts fail.
 */
#include "app/os/background_thread.hpp"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <utility>

#include "app/os/panic_hook.hpp"

namespace plyfold::app::os {

namespace {

// setpriority names a thread by its id; 0 would be the whole process's
// first thread on some systems.
id_t this_thread_id() { return static_cast<id_t>(::gettid()); }

}  // namespace

bool run_this_thread_in_background() {
  const sched_param param{};
  if (::pthread_setschedparam(::pthread_self(), SCHED_IDLE, &param) == 0) return true;
  return ::setpriority(PRIO_PROCESS, this_thread_id(), 19) == 0;
}

bool this_thread_runs_in_background() {
  int policy = 0;
  sched_param param{};
  if (::pthread_getschedparam(::pthread_self(), &policy, &param) == 0 && policy == SCHED_IDLE) {
    return true;
  }
  // A nice value of -1 is a valid answer and also the failure return, so errno is cleared first to
  // tell them apart.
  errno = 0;
  const int nice = ::getpriority(PRIO_PROCESS, this_thread_id());
  return errno == 0 && nice > 0;
}

bool start_background_thread(std::string name, std::function<void()> body) {
  return start_detached_thread(std::move(name), [body = std::move(body)] {
    (void)run_this_thread_in_background();
    body();
  });
}

}  // namespace plyfold::app::os
