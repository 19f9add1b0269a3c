#pragma once
// Whether a process of an id runs on this computer: kill(pid, 0), where a
// refusal (EPERM: another user's process) still means it runs. An id that
// no process can have (0, negative, past pid_t) never runs, so a record
// that holds such an id is never taken for a live holder. Only asks; never
// sends a signal. Safe on any thread.
#include <cstdint>

namespace plyfold::app::os {

bool process_runs(std::int64_t pid);

}  // namespace plyfold::app::os
