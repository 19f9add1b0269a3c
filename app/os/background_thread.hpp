#pragma once
// Work that must never slow the window: the calling thread is put below
// every thread of ordinary priority, the interface thread and the
// rasteriser's threads among them, so that it runs on what they leave.
//
// Linux's idle class (SCHED_IDLE) where it can be had, else the lowest
// ordinary priority (nice 19); a thread can't raise itself back, so call
// it only first thing on a thread of its own, never on the interface
// thread. Threads it starts afterwards inherit the setting.
//
// Any thread; touches only the calling thread.
#include <functional>
#include <string>

namespace plyfold::app::os {

// Whether the thread now runs below ordinary priority.
bool run_this_thread_in_background();

// Whether the calling thread runs in the idle class or at a lower
// priority than ordinary; for tests.
bool this_thread_runs_in_background();

// A detached, named thread as start_detached_thread (panic_hook.hpp) makes
// one, that runs `body` below ordinary priority; false when none can start.
bool start_background_thread(std::string name, std::function<void()> body);

}  // namespace plyfold::app::os
