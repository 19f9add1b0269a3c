/*
 * Runs the program's start as one straight sequence in which each step either ends with an exit
 * code or leaves values for the next. Those values gather in the window options, the renderer
 * choice and AppParts, and the window's creation callback hands the parts to the caller's
 * make_app. Effects such as probing, theme loading and opening the window go through MainOps,
 * which real_main_ops fills for the real process. The argc/argv overload prepares the process and
 * then enters the same sequence.
 */
#include "app/gfx/app_main.hpp"

#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/gfx/message_box.hpp"
#include "app/gfx/window_host.hpp"
#include "app/os/app_folders.hpp"
#include "app/os/command_line.hpp"
#include "app/os/graphics_record.hpp"
#include "app/os/memory_reuse.hpp"
#include "app/os/utc_offset.hpp"
#include "app/seams/test_switches.hpp"
#include "app/shop/attempt_list.hpp"
#include "app/store/files/app_icon.hpp"
#include "app/store/files/job_file.hpp"
#include "app/store/files/title_text.hpp"
#include "app/store/work/autosave.hpp"
#include "base/text.hpp"

namespace plyfold::app::gfx {

std::string token_faults_text(const ui::Faults& faults) {
  std::string text = "docs/design/tokens.json: ";
  for (std::size_t i = 0; i < faults.size(); ++i) {
    if (i > 0) text += "; ";
    text += faults[i];
  }
  return text;
}

// A job that can't be read leaves the plain product title and its error is dropped here, so a bad
// file doesn't stop the start. With a case text of "A7" the title ends in " A7".
std::string start_title(const std::optional<std::filesystem::path>& job_path) {
  std::string title = store::product_title_text();
  if (!job_path) return title;
  const std::expected<job::Job, store::JobReadError> job = store::read_job(*job_path);
  if (job) title += " " + job->case_text;
  return title;
}

int app_main(std::span<const std::string> args, const MakeApp& make_app, const MainOps& ops) {
  // The pointer is null in a default MainOps, so a caller must set env before this runs.
  const os::Env& env = *ops.env;

  // 1.
  const std::expected<os::CommandLine, std::string> parsed = os::parse_command_line(args);
  if (!parsed) {
    ops.write_error(parsed.error());
    return 2;
  }
  const os::CommandLine& cl = *parsed;

  // 2, 3.
  const std::filesystem::path start_log = os::start_log_path(env);
  // Handled before the switches line, the folders and the job arguments, so a probe process does
  // none of that work. Its panic hook is installed with write_entries false, unlike the full
  // start's.
  if (cl.probe_one) {
    ops.install_panic_hook(start_log, false);
    return ops.be_check_window(*cl.probe_one);
  }

  // A test switch set by mistake holds the program's own work (a move of
  // the jobs folder waits for ever): every start names those set.
  if (const std::optional<std::string> line =
          seams::test_switches_line(seams::read_test_switches(env))) {
    ops.write_error(*line);
  }

  // 4–6.
  ops.install_panic_hook(start_log, true);
  store::StartFolders folders = store::resolve_start_folders(env);
  const std::filesystem::path graphics_txt = os::graphics_txt_path(folders.own_folder);

  // 7.
  if (cl.probe_graphics) {
    const GraphicsCheck check = ops.probe_graphics(graphics_txt, start_log);
    // An empty result means no renderer passed. It must be tested first, since the next line reads
    // the value.
    if (!check.passed) return 4;
    return *check.passed == os::Renderer::warp ? 3 : 0;
  }

  // 8.
  if (cl.job_args.size() > 1 || (cl.job_args.size() == 1 && !base::is_valid_utf8(cl.job_args[0]))) {
    ops.write_error(os::usage_text());
    return 2;
  }
  std::optional<std::filesystem::path> job_path;
  if (cl.job_args.size() == 1) job_path = std::filesystem::path(cl.job_args[0]);

  // 9, 10.
  const std::string title = start_title(job_path);
  std::expected<ui::Theme, ui::Faults> theme = ops.load_theme();
  if (!theme) {
    ops.write_error(token_faults_text(theme.error()));
    return 2;
  }
  // The fonts bake from here on, beside the rest of the start and the
  // making of the window.
  std::shared_ptr<ui::FontBake> fonts = ops.bake_fonts ? ops.bake_fonts(*theme) : nullptr;

  // 11. The offset is asked once, so that it is cached before a date is
  // first shown; nothing waits for it.
  os::start_thread_or_stop(
      "utc-offset", [] { (void)os::local_utc_offset_minutes(); }, ops.start_thread);

  // 12–14. The saved placement of this jobs folder replaces the default
  // size and place unless it is refused; the built-in icon, when it
  // decodes, is the window's.
  WindowOptions window = main_window_options(title);
  const std::filesystem::path app_data = os::app_data_folder(env);
  std::optional<store::PlacementFile> placement_file;
  std::optional<store::WindowPlacement> placement;
  bool placement_refused = false;
  // Without an application-data folder there is no placement file to read, and the window keeps
  // the options from main_window_options.
  if (!app_data.empty()) {
    placement_file = store::placement_file(app_data, folders.jobs_folder);
    placement = store::read_window_placement(placement_file->path, placement_file->jobs_text);
    // A refused placement isn't discarded: it goes to the App with this flag, while the window
    // keeps its default size and place.
    placement_refused = placement && store::placement_refused(*placement);
    if (placement && !placement_refused) {
      window.x = placement->x;
      window.y = placement->y;
      window.width = static_cast<int>(placement->width);
      window.height = static_cast<int>(placement->height);
      window.maximized = placement->maximized;
    }
  }
  window.icon = store::app_icon();
  window.fonts = std::move(fonts);

  // 15–18.
  std::optional<os::Renderer> remembered = os::read_remembered_renderer(graphics_txt);
  const std::optional<std::vector<os::Attempt>> tried = shop::tried_from_env(env);
  const std::optional<os::EnvRenderer> asked = os::environment_renderer(env);
  os::RendererChoice choice =
      os::renderer_from_args(os::kFallbackOrder, cl.renderer, asked, tried, remembered);

  // 19.
  if (!remembered && choice.tried.empty() && !choice.no_fallback) {
    const ProbeReport report = ops.probe_and_report(graphics_txt, start_log);
    if (report.must_end || !report.renderer) return 1;
    // The renderer that passed replaces the one chosen above, and is also set as remembered so
    // that start_graphics receives it in StartPaths.
    choice.renderer = *report.renderer;
    remembered = report.renderer;
  }

  // 20.
  AppParts parts;
  parts.theme = std::move(*theme);
  parts.app_data = app_data;
  parts.start_log = start_log;
  parts.graphics_txt = graphics_txt;
  parts.job_path = job_path;
  // Moved only now, because the placement lookup above still needed the jobs folder.
  parts.folders = std::move(folders);
  parts.placement_file = std::move(placement_file);
  parts.placement = placement;
  parts.placement_refused = placement_refused;
  // Moves the parts out, so a second call would hand over emptied ones. It holds references to
  // locals of this function and must not be kept after app_main returns.
  const AppCreator creator = [&parts, &make_app](CreationContext& cc) {
    return make_app(std::move(parts), cc);
  };
  const int code = ops.start_graphics(choice, cl.job_args, window,
                                      StartPaths{start_log, graphics_txt, remembered}, creator);

  // 21. A recovery file still being written gets a moment to land.
  (void)store::wait_for_autosave(std::chrono::seconds(3));
  return code;
}

// start_thread isn't set here, as its default member value is already the real starter.
MainOps real_main_ops() {
  MainOps ops;
  // Only the address is stored, so the environment must outlive every use of these ops.
  ops.env = &os::process_env();
  ops.install_panic_hook = [](const std::filesystem::path& log, bool entries) {
    os::install_panic_hook(log, entries);
  };
  ops.be_check_window = [](std::string_view word) {
    return first_paint_watchdog(word, real_graphics_start_ops().run_window);
  };
  ops.probe_graphics = [](const std::filesystem::path& g, const std::filesystem::path& l) {
    return probe_graphics(g, l, real_graphics_check_ops());
  };
  ops.probe_and_report = [](const std::filesystem::path& g, const std::filesystem::path& l) {
    return probe_and_report(
        g, l, real_graphics_check_ops(),
        [](const std::string& text) { show_graphics_failure(text); }, write_error_line);
  };
  ops.load_theme = [] { return ui::load_theme(); };
  ops.bake_fonts = [](const ui::Theme& theme) { return std::make_shared<ui::FontBake>(theme); };
  ops.start_graphics = [](const os::RendererChoice& choice, std::span<const std::string> job_args,
                          const WindowOptions& window, const StartPaths& paths,
                          const AppCreator& creator) {
    return start_graphics(choice, job_args, window, paths, creator, real_graphics_start_ops());
  };
  ops.write_error = write_error_line;
  return ops;
}

int app_main(int argc, char** argv, const MakeApp& make_app) {
  note_program_start();
  os::keep_freed_memory_for_reuse();
  std::vector<std::string> args;
  // Starts at 1 to leave out the program's own name, so the parser sees only what the user passed.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return app_main(args, make_app, real_main_ops());
}

}  // namespace plyfold::app::gfx
