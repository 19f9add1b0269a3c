#pragma once
// The graphics check of a first start: each back end of the fallback order
// is tried, in order, in a hidden child window of this program (started
// with --probe-one <word>), until one paints. The first that paints is
// remembered in graphics.txt; when none does, start.log tells why and the
// program ends. A child that hangs or crashes can't take the program with
// it: it runs in its own process group, is killed with everything it
// started after 5 s, and its output is read by threads that are given at
// most 1 s more.
//
// The child's side (`first_paint_watchdog`) opens a 64 × 64 window far off
// every screen, paints one frame and answers: exit 0 and the adapter's name
// on standard output, exit 1 and a reason on standard error, exit 2 for a
// word that is no back end. Its own watchdog ends it after 7 s.
//
// Main's thread only; the readers are the process layer's.
#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/gfx/window_app.hpp"
#include "app/os/process.hpp"
#include "app/os/renderer.hpp"

namespace plyfold::app::gfx {

inline constexpr std::chrono::milliseconds kCheckPoll{50};
inline constexpr std::chrono::seconds kCheckLimit{5};
inline constexpr std::chrono::seconds kCheckWatchdog{7};
inline constexpr std::size_t kCheckErrorCharacters = 1500;

// How one child ended: its status (none when it was killed at the time
// limit) and what it wrote.
struct ProbeRun {
  std::optional<os::ExitStatus> status;
  std::string output;
  std::string error_output;
};

// Passed: the adapter's name (none when it gave an empty one). Failed: the
// attempt's error, "<last 1500 characters of its error output> (<status>)",
// "it stopped (<status>) without a word", or, killed,
// "it didn't open a window and paint within 5 s".
std::expected<std::optional<std::string>, std::string> judge_probe(const ProbeRun& run);

struct GraphicsCheckOps {
  std::function<std::expected<std::filesystem::path, std::string>()> own_executable;
  // Runs one child to its end or its time limit; a child that couldn't be
  // started or waited on gives the attempt's error.
  std::function<std::expected<ProbeRun, std::string>(const std::filesystem::path&, os::Renderer)>
      run_child;
  std::function<std::optional<std::string>()> system_version;
  std::function<void(const std::filesystem::path&)> log_graphics_cards;
};

GraphicsCheckOps real_graphics_check_ops();

// The real child: this program with "--probe-one <word>", the four
// graphics variables removed, in a process group of its own.
std::expected<ProbeRun, std::string> run_probe_child(const std::filesystem::path& executable,
                                                     os::Renderer renderer);

struct GraphicsCheck {
  std::optional<os::Renderer> passed;
  std::vector<os::Attempt> attempts;  // the back ends that failed, in order
  bool log_written = false;           // the check's start.log entry is there
};

GraphicsCheck probe_graphics(const std::filesystem::path& graphics_txt_path,
                             const std::filesystem::path& start_log_path,
                             const GraphicsCheckOps& ops);

struct ProbeReport {
  bool must_end = false;  // with exit code 1
  std::optional<os::Renderer> renderer;
};

// The check before the window opens: a back end that passed, or, when
// none did, the message box (naming start.log only when the check's entry
// really went into it) and the end. Where no back end's check could reach
// the display at all, the box's text goes to `write_error` instead: the
// box would go to that same display.
ProbeReport probe_and_report(const std::filesystem::path& graphics_txt_path,
                             const std::filesystem::path& start_log_path,
                             const GraphicsCheckOps& ops,
                             const std::function<void(const std::string&)>& show_failure,
                             const std::function<void(std::string_view)>& write_error);

// The child's side: the exit code.
int first_paint_watchdog(std::string_view renderer_word, const RunWindow& run_window);

}  // namespace plyfold::app::gfx
