// The real outside world of the graphics start.
#include <cstdio>

#include "app/gfx/graphics_cards.hpp"
#include "app/gfx/graphics_start.hpp"
#include "app/gfx/message_box.hpp"
#include "app/gfx/system_version.hpp"
#include "app/gfx/window_host.hpp"
#include "app/os/graphics_state.hpp"
#include "app/os/panic_hook.hpp"

namespace plyfold::app::gfx {

namespace {

// A panic while the window starts or runs is its error: the text the
// panic hook left, else the panic's own.
std::expected<void, std::string> run_window_catching(os::Renderer renderer,
                                                     const WindowOptions& options,
                                                     const AppCreator& create_app) {
  // Starts out as success and is assigned only if run_window returns. After a panic it would still
  // say success, so `panicked` has to be looked at first.
  std::expected<void, std::string> result;
  const std::optional<std::string> panicked =
      os::catch_panic([&] { result = run_window(renderer, options, create_app); });
  if (panicked) {
    // The hook's text wins, even over a panic that has its own. With neither, the error reads "a
    // panic", so the caller never gets an empty text from an empty panic.
    return std::unexpected(os::take_last_panic_text().value_or(
        panicked->empty() ? std::string("a panic") : *panicked));
  }
  return result;
}

}  // namespace

GraphicsStartOps real_graphics_start_ops() {
  return GraphicsStartOps{
      .run_window = run_window_catching,
      .spawn_detached = [](const os::SpawnRequest& request) -> std::expected<void, std::string> {
        // Success means only that the process was started: nothing here waits for it or reads how
        // it ends. The handle is released before `p` goes out of scope at the return.
        std::expected<os::Process, os::SpawnError> p = os::Process::spawn(request);
        if (!p) return std::unexpected(p.error().text);
        p->release();
        return {};
      },
      .own_executable = [] { return own_executable(); },
      .system_version = [] { return windows_version(); },
      .show_failure = [](const std::string& text) { show_graphics_failure(text); },
      .log_graphics_cards = [](const std::filesystem::path& p) { log_graphics_cards(p); },
      .painted = [] { return os::first_frame_painted(); },
      .write_error = write_error_line,
  };
}

}  // namespace plyfold::app::gfx
