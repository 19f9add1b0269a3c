#pragma once
// The program's entry: the start-up in its fixed order, from the command
// line to the window's end.
//
//  1. the command line (a refusal: its line on standard error, exit 2);
//  2. start.log's path; 3. --probe-one: be the graphics check's window;
//     then, when any test switch is set, the line naming them
//     (app/seams/test_switches.hpp) on standard error;
//  4. the panic hook; 5. the folders; 6. graphics.txt's path;
//  7. --probe-graphics: the check alone (exit 0, 3 only the software
//     drawing, 4 none);
//  8. at most one job file, as text (else the usage line, exit 2);
//  9. the window title; 10. the design tokens (else their faults, exit 2);
// 11. the time-zone thread; 12–14. the window's options, the saved
//     placement unless refused, the built-in icon;
// 15–18. the back end: remembered, earlier tries, asked for, chosen;
// 19. the graphics check on a first start (none passes: exit 1);
// 20. the window, until it closes: its exit code;
// 21. the wait for autosave writes, at most 3 s; 22. the code.
//
// The App itself is made inside the window by the caller's `MakeApp`, from
// the parts prepared here. Everything outside goes through `MainOps`, so
// tests run the whole sequence with fakes. Main's thread.
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/gfx/graphics_check.hpp"
#include "app/gfx/graphics_start.hpp"
#include "app/gfx/window_app.hpp"
#include "app/os/env.hpp"
#include "app/os/panic_hook.hpp"
#include "app/os/renderer_choice.hpp"
#include "app/store/files/start_folders.hpp"
#include "app/store/files/window_placement.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::gfx {

// What main prepares for the App before the window exists.
struct AppParts {
  ui::Theme theme;
  store::StartFolders folders;
  std::filesystem::path app_data;  // may be empty
  std::filesystem::path start_log;
  std::filesystem::path graphics_txt;
  // The job named on the command line, as given; it is read again, and a
  // failure told, when the App opens it.
  std::optional<std::filesystem::path> job_path;
  // The window's placement file for this jobs folder (none without an
  // application-data folder), the placement read from it, and whether that
  // placement was refused for the window.
  std::optional<store::PlacementFile> placement_file;
  std::optional<store::WindowPlacement> placement;
  bool placement_refused = false;
};

// Makes the App once the window exists (it runs once).
using MakeApp = std::function<std::unique_ptr<WindowApp>(AppParts, CreationContext&)>;

struct MainOps {
  const os::Env* env = nullptr;
  std::function<void(const std::filesystem::path&, bool write_entries)> install_panic_hook;
  std::function<int(std::string_view word)> be_check_window;
  std::function<GraphicsCheck(const std::filesystem::path& graphics_txt,
                              const std::filesystem::path& start_log)>
      probe_graphics;
  std::function<ProbeReport(const std::filesystem::path& graphics_txt,
                            const std::filesystem::path& start_log)>
      probe_and_report;
  std::function<std::expected<ui::Theme, ui::Faults>()> load_theme;
  // Starts baking the built-in fonts for the window (font_bake.hpp); none:
  // the App bakes them in the window's context.
  std::function<std::shared_ptr<ui::FontBake>(const ui::Theme&)> bake_fonts;
  os::ThreadStarter start_thread = os::start_detached_thread;
  std::function<int(const os::RendererChoice&, std::span<const std::string> job_args,
                    const WindowOptions&, const StartPaths&, const AppCreator&)>
      start_graphics;
  std::function<void(std::string_view)> write_error;  // one line to standard error
};

MainOps real_main_ops();

// "docs/design/tokens.json: " and the faults joined by "; ".
std::string token_faults_text(const ui::Faults& faults);

// The window title before the App sets its own: "Plyfold Pro", or, when
// the job named on the command line reads, "Plyfold Pro <its case>".
std::string start_title(const std::optional<std::filesystem::path>& job_path);

int app_main(std::span<const std::string> args, const MakeApp& make_app, const MainOps& ops);
// The process's own arguments and the real world.
int app_main(int argc, char** argv, const MakeApp& make_app);

}  // namespace plyfold::app::gfx
