#pragma once
// Starting the window with the chosen back end, and falling back: a back
// end that fails before the window has painted makes the program start
// itself again with the next untried one, carrying the failed tries in
// PLYFOLD_TRIED; when none is left, start.log gets the whole story, one
// message box points to it, and the program ends with exit code 1. A back
// end that fails after painting is never replaced: "Stopped", exit 1.
//
// Everything outside (the window itself, starting the program again,
// the system's version, the message box, the list of graphics cards, the
// painted flag) goes through `GraphicsStartOps`, so the whole road is tested
// with fakes. Main's thread only.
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
#include "app/os/renderer_choice.hpp"

namespace plyfold::app::gfx {

// How the window's error begins when SDL can't start its video at all:
// the display can't be reached. The message box would go to that same
// display, so its text goes to standard error instead, and the program ends
// at once rather than hang on a box no one can see or close.
inline constexpr std::string_view kVideoStartFailed = "SDL couldn't start its video";

// The first back end of the order that has no attempt yet; none with
// `no_fallback` or when every one was tried.
std::optional<os::Renderer> next_untried_renderer(std::span<const os::Renderer> order,
                                                  bool no_fallback,
                                                  std::span<const os::Attempt> tried);

// "--renderer", the back end's word, then every job argument unchanged.
std::vector<std::string> restart_arguments(os::Renderer renderer,
                                           std::span<const std::string> job_args);

// The request that starts the program again: its own executable with the
// restart arguments, PLYFOLD_TRIED set to the tries and the other three
// graphics variables removed, not waited for and free to outlive us.
os::SpawnRequest restart_request(const std::filesystem::path& executable, os::Renderer next,
                                 std::span<const std::string> job_args,
                                 std::span<const os::Attempt> attempts);

// Removes a file; one that isn't there counts as removed.
std::expected<void, std::string> remove_file_if_present(const std::filesystem::path& path);

// The message box's text when no back end starts. With the entry in
// start.log it names that file; without, it carries the attempt lines
// (their first 800 characters) itself.
std::string graphics_failure_text(const std::filesystem::path& start_log_path, bool log_written,
                                  std::span<const os::Attempt> attempts);

// This program's own executable.
std::expected<std::filesystem::path, std::string> own_executable();

struct GraphicsStartOps {
  RunWindow run_window;
  // Starts the program again and lets it go.
  std::function<std::expected<void, std::string>(const os::SpawnRequest&)> spawn_detached;
  std::function<std::expected<std::filesystem::path, std::string>()> own_executable;
  std::function<std::optional<std::string>()> system_version;
  std::function<void(const std::string&)> show_failure;  // waits until it is closed
  std::function<void(const std::filesystem::path&)> log_graphics_cards;
  std::function<bool()> painted;                      // whether the window ever painted a frame
  std::function<void(std::string_view)> write_error;  // one line to standard error
};

// The real ones: the SDL window, the process starter, uname and
// os-release, SDL's message box, the card list and the process-wide flag.
GraphicsStartOps real_graphics_start_ops();

struct StartPaths {
  std::filesystem::path start_log;
  std::filesystem::path graphics_txt;
  std::optional<os::Renderer> remembered;
};

// Runs the window until it closes; the process's exit code: 0 closed, or
// handed over to a restarted program; 1 no back end started, or the
// program stopped after it had painted.
int start_graphics(const os::RendererChoice& choice, std::span<const std::string> job_args,
                   const WindowOptions& window, const StartPaths& paths,
                   const AppCreator& create_app, const GraphicsStartOps& ops);

}  // namespace plyfold::app::gfx
