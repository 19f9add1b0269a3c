/*
 * Runs the steps of a panic on the thread that hit it. report_panic enters the chain of installed
 * hooks at the newest one; run_panic_hook keeps the text, writes the log entry, calls the work
 * saver, then hands over to the hook before it, until default_hook writes to standard error. panic
 * reports first and throws afterwards, so catch_panic can turn a Panicked into text without
 * reporting it again. The guard flag and the name belong to one thread; the chain and the saver
 * are atomics and the last text has a lock, because several threads may panic at once.
 */
#include "app/os/panic_hook.hpp"

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

#include "app/os/graphics_state.hpp"
#include "app/os/memory_reuse.hpp"
#include "app/os/product_name.hpp"
#include "app/os/renderer.hpp"
#include "app/os/start_log.hpp"
#include "base/owned_lock.hpp"

namespace plyfold::app::os {

namespace {

// One link of the chain, pointing to the hook installed before it. It isn't changed once
// `installed` points to it, so panicking threads walk the chain without a lock.
struct InstalledHook {
  PanicHookState state;
  const InstalledHook* previous = nullptr;
};

// Never destroyed: a thread may panic while the process ends.
std::atomic<const InstalledHook*> installed{nullptr};
std::atomic<void (*)()> work_saver{nullptr};
thread_local bool guarded = false;
thread_local std::optional<std::string> thread_name;

struct LastText {
  base::OwnedLock lock;
  std::optional<std::string> text;
};
LastText& last_text() {
  static LastText* const last = new LastText;
  return *last;
}

// write may take only part of the text, so the loop goes on with the remainder. An error ends it:
// there is nowhere left to report one.
void write_stderr(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(2, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The hook in force before ours: the platform's words on standard error.
void default_hook(const PanicInfo& info) {
  std::string text = "thread '" + this_thread_name() + "' " + panic_text(info) + "\n";
  write_stderr(text);
}

// Calls run_panic_hook, which calls back here with the next older link. With B installed after A,
// a panic runs B, A, then default_hook.
void run_chain(const InstalledHook* hook, const PanicInfo& info) {
  if (hook == nullptr) {
    default_hook(info);
    return;
  }
  run_panic_hook(hook->state, info);
}

// run_panic_hook reaches the previous hook of an installed state through
// the chain; a state made by hand (tests) has the default as its previous.
const InstalledHook* previous_of(const PanicHookState& state) {
  // Found by address, not by content: a copy of an installed state counts as made by hand.
  for (const InstalledHook* h = installed.load(); h != nullptr; h = h->previous) {
    if (&h->state == &state) return h->previous;
  }
  return nullptr;
}

}  // namespace

std::string panic_text(const PanicInfo& info) {
  const std::string message = info.message.value_or("(no words)");
  if (info.location) return "panicked at " + *info.location + ": " + message;
  return "panicked: " + message;
}

void run_panic_hook(const PanicHookState& state, const PanicInfo& info) {
  const std::string message = info.message.value_or("(no words)");
  const std::string location = info.location.value_or("not known");
  const std::string thread = this_thread_name();
  const bool was_guarded = guarded;
  if (!was_guarded) {
    LastText& last = last_text();
    // Without the lock the old text stays and the hook goes on.
    if (auto held = last.lock.lock_for_panic()) last.text = panic_text(info);
  }
  if (state.write_entries) {
    const std::optional<Renderer> renderer = renderer_in_use_for_panic();
    std::string graphics = "not chosen yet";
    if (renderer) {
      graphics = renderer_log_name(*renderer);
    }
    const std::vector<std::string> lines{
        "Panic: " + message,
        "At: " + location,
        "Thread: " + thread,
        std::string("Window: ") +
            (first_frame_painted() ? "open (it was running)" : "not open yet (it was starting)"),
        "Graphics: " + graphics,
    };
    const std::string title = was_guarded
                                  ? "Caught: a panic (" + std::string(kProductName) + " kept going)"
                                  : std::string("Stopped: a panic");
    (void)log_start_entry(state.start_log, title, lines);
  }
  // Comes after the log entry, so trouble in the saver can't cost the entry. If the saver throws,
  // the older hooks are skipped and report_panic swallows the exception.
  if (!was_guarded) {
    if (void (*save)() = work_saver.load()) save();
  }
  run_chain(previous_of(state), info);
}

void install_panic_hook(std::filesystem::path start_log, bool write_entries) {
  auto* hook = new InstalledHook{PanicHookState{std::move(start_log), write_entries}, nullptr};
  const InstalledHook* before = installed.load();
  // A failed exchange loads the current head into `before`, so the link must be set again on each
  // round, and before the hook becomes visible to other threads.
  do {
    hook->previous = before;
  } while (!installed.compare_exchange_weak(before, hook));
}

void report_panic(const PanicInfo& info) {
  try {
    run_chain(installed.load(), info);
  } catch (...) {
    // The hook never lets its own trouble out.
  }
}

void panic(std::string_view message, std::source_location where) {
  PanicInfo info{std::string(message), std::string(where.file_name()) + ":" +
                                           std::to_string(where.line()) + ":" +
                                           std::to_string(where.column())};
  report_panic(info);
  throw Panicked{panic_text(info)};
}

std::optional<std::string> take_last_panic_text() {
  LastText& last = last_text();
  auto held = last.lock.lock();
  if (!held) return std::nullopt;
  return std::exchange(last.text, std::nullopt);
}

bool panic_guarded() noexcept { return guarded; }

// The earlier value is put back, not false, so a guard ending inside another one leaves the thread
// guarded.
PanicGuard::PanicGuard() noexcept : before_(guarded) { guarded = true; }
PanicGuard::~PanicGuard() { guarded = before_; }

void set_panic_work_saver(void (*saver)()) { work_saver.store(saver); }

// The system refuses a name over 15 bytes outright, hence the cut; the hook reports the full name.
void name_this_thread(std::string name) {
  ::pthread_setname_np(::pthread_self(), name.substr(0, 15).c_str());
  thread_name = std::move(name);
}

std::string this_thread_name() {
  if (thread_name) return *thread_name;
  // On Linux the main thread's id equals the process id.
  if (::syscall(SYS_gettid) == ::getpid()) return "main";
  return "unnamed";
}

std::string report_uncaught(std::optional<std::string> message) {
  const PanicInfo info{std::move(message), std::nullopt};
  report_panic(info);
  return panic_text(info);
}

bool start_detached_thread(std::string name, std::function<void()> body) {
  try {
    std::thread([name = std::move(name), body = std::move(body)]() mutable {
      // Named first, so that a panic in the body is reported under this name.
      name_this_thread(std::move(name));
      (void)catch_panic(body);
      // What the work freed is not kept for a thread that is gone.
      body = nullptr;
      give_back_freed_memory();
    }).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

void start_thread_or_stop(std::string name, std::function<void()> body, ThreadStarter start) {
  if (start(std::move(name), std::move(body))) return;
  // Reported without a throw, so no catch_panic further up can keep the program running. _Exit
  // then ends it without running destructors or exit handlers.
  report_panic(PanicInfo{"failed to spawn thread", std::nullopt});
  std::_Exit(1);
}

}  // namespace plyfold::app::os
