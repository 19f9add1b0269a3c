/*
 * Checks the id's range before asking, since kill reads 0 and negative ids as process groups.
 */
#include "app/os/process_runs.hpp"

#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <limits>

namespace plyfold::app::os {

bool process_runs(std::int64_t pid) {
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace plyfold::app::os
