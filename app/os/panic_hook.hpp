#pragma once
// Panics: a failed internal check that ends the current thread's work. A
// panic leaves an entry in start.log, has the open job's unsaved work saved,
// and leaves a text by which the graphics start tells a fault from a
// graphics failure.
//
// `panic(message)` runs the hook on the panicking thread and then throws
// `Panicked`; an exception of any other kind caught at a thread's top (by
// `catch_panic`) is a panic too, whose place is not known. Work run under a
// `PanicGuard` (the jobs-folder scan reads each job under one) that panics
// is only recorded: "Caught: a panic (Plyfold Pro kept going)", no text
// left, nothing saved.
//
// The hook is installed once, by main, and never removed; before that the
// default one writes to standard error. It may run on any thread, also
// while others hold locks: it takes only the locks of the last panic text
// and of the renderer in use, each briefly, and reads around a lock that is
// poisoned or that its own thread holds.
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

namespace plyfold::app::os {

struct PanicInfo {
  std::optional<std::string> message;   // none: the payload was no text
  std::optional<std::string> location;  // "file:line:column", when known
};

// What `panic` throws once the hook has run. Not a std::exception, so that
// no handler for those takes it for a new panic.
struct Panicked {
  std::string text;  // "panicked at <location>: <message>"
};

// "panicked at <location>: <message>", or "panicked: <message>".
std::string panic_text(const PanicInfo& info);

// The hook's fixed state, and the hook itself, run on the panicking
// thread (exposed for tests). Its last step runs the hook that was in force
// before it was installed; for a state made by hand, the default one.
struct PanicHookState {
  std::filesystem::path start_log;
  bool write_entries = true;  // false in the graphics check's child
};
void run_panic_hook(const PanicHookState& state, const PanicInfo& info);

// Takes the hook in force as the previous one and installs this one.
void install_panic_hook(std::filesystem::path start_log, bool write_entries);
// Runs the hook in force on this thread.
void report_panic(const PanicInfo& info);

[[noreturn]] void panic(std::string_view message,
                        std::source_location where = std::source_location::current());

// The latest unguarded panic's text, taken (none left behind).
std::optional<std::string> take_last_panic_text();

// This thread's guard flag, set for the life of a PanicGuard.
bool panic_guarded() noexcept;
class PanicGuard {
 public:
  PanicGuard() noexcept;
  ~PanicGuard();
  PanicGuard(const PanicGuard&) = delete;
  PanicGuard& operator=(const PanicGuard&) = delete;

 private:
  bool before_;
};

// Step 7 of the hook: saving the open job's unsaved work, installed by the
// code that keeps it. Until then there is nothing to save.
void set_panic_work_saver(void (*saver)());

// The thread's name as the hook reports it: the one given here, "main" for
// the main thread, else "unnamed". Also named for the system (at most 15
// bytes show there).
void name_this_thread(std::string name);
std::string this_thread_name();

// Runs `body`; a panic or any exception leaving it is reported once and
// given back as its text. Used at the top of every thread body.
std::string report_uncaught(std::optional<std::string> message);
template <typename Body>
std::optional<std::string> catch_panic(Body&& body) {
  try {
    std::forward<Body>(body)();
    return std::nullopt;
  } catch (const Panicked& p) {
    return p.text;
  } catch (const std::exception& e) {
    return report_uncaught(std::string(e.what()));
  } catch (...) {
    return report_uncaught(std::nullopt);
  }
}

// Starts a detached, named thread running `body` under catch_panic; false
// when the system can't start a thread.
bool start_detached_thread(std::string name, std::function<void()> body);
// The same, but a thread that can't be started is a panic that stops the
// program with exit code 1 (tests hand in a starter that fails).
using ThreadStarter = bool (*)(std::string name, std::function<void()> body);
void start_thread_or_stop(std::string name, std::function<void()> body,
                          ThreadStarter start = start_detached_thread);

}  // namespace plyfold::app::os
