#include "app/create_app.hpp"

#include <imgui.h>

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "app/app_frame.hpp"
#include "app/build_app.hpp"
#include "app/home_host/about_window.hpp"
#include "app/home_host/app.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/open_job.hpp"
#include "app/home_host/shop_files.hpp"
#include "app/home_host/update_start.hpp"
#include "app/os/app_folders.hpp"
#include "app/os/file_ops.hpp"
#include "app/os/graphics_record.hpp"
#include "app/settings/getting_started.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/settings_file.hpp"
#include "app/store/files/bin_checks.hpp"
#include "app/store/files/desk_id.hpp"
#include "app/store/files/shop_file_path.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app/store/work/jobs_scan_run.hpp"
#include "app/ui/fields/text_size.hpp"

namespace plyfold::app {

namespace {

// The App inside the window. The text size is taken into the toolkit at
// the start of the first frame, before anything is drawn; the job named on
// the command line opens at the start of the second.
class AppWindow final : public gfx::WindowApp {
 public:
  AppWindow(App app, std::optional<std::filesystem::path> job_path)
      : app_(std::move(app)), job_path_(std::move(job_path)) {}
  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;
  // The window host gives its texture maker back only after the App.
  ~AppWindow() override { release_about_icons(app_); }

  void frame(ui::FrameContext& ctx) override {
    if (first_) {
      first_ = false;
      ui::apply_text_size(ctx, app_.text_size);
      // The first frame shows the Jobs screen at once; the job named on the
      // command line opens in the next, as a double-click on its row would.
      if (job_path_) ctx.request_repaint();
    } else if (job_path_) {
      open_start_job(app_, ctx, *std::exchange(job_path_, std::nullopt));
    }
    app_update(app_, ctx);
  }

  std::array<float, 4> clear_colour() const override { return app::clear_colour; }

 private:
  App app_;
  std::optional<std::filesystem::path> job_path_;
  bool first_ = true;
};

}  // namespace

App assemble_app(gfx::AppParts& parts, const gfx::CreationContext& cc,
                 std::optional<ui::FontTable> baked_fonts) {
  os::StartReport report;
  report.attempts = cc.graphics.attempts;
  report.start_log = cc.graphics.start_log;
  report.graphics.adapter =
      cc.graphics.renderer == os::Renderer::opengl ? std::nullopt : cc.adapter_name;
  report.graphics.graphics_txt = cc.graphics.graphics_txt;
  report.graphics.renderer = cc.graphics.renderer;
  report.no_fallback = cc.graphics.no_fallback;
  report.remembered = cc.graphics.remembered;

  // The jobs are read on the scan's threads, so the first frame never
  // waits for the folder; each row that comes in wakes the window. The
  // folder is read once, below, when the shop's settings are in.
  App app = make_app(ImGui::GetIO(), std::move(parts.theme), parts.folders.jobs_folder,
                     std::move(baked_fonts), cc.repaint);
  // Where the window draws on the processor the scan leaves it a processor.
  if (cc.draws_on_processor) {
    app.start_jobs_scan = [](store::JobsScanPlan plan, std::function<void()> wake) {
      return store::start_jobs_scan(std::move(plan), std::move(wake),
                                    store::ScanCores::one_left_to_the_window);
    };
  }
  app.start_report = std::move(report);
  app.placement =
      gfx::placement_saver(parts.placement_file, parts.placement, parts.placement_refused);
  if (!parts.app_data.empty()) {
    app.app_data_folder = parts.app_data;
    if (parts.folders.jobs_source != store::JobsFolderSource::Environment) {
      app.folders_file = os::folders_file_path(parts.app_data);
    }
  }
  if (!parts.folders.own_folder.empty()) app.own_folder = parts.folders.own_folder;

  // This desk's identity lives in the application-data folder; without one
  // there is none to read or make. It names the desk in the shop files'
  // save locks, so it is read before them.
  if (!parts.app_data.empty()) {
    if (auto desk = store::read_or_make_desk_id(parts.app_data / "desk.txt")) {
      app.desk_id = desk->id;
    } else {
      app.desk_message = desk.error();
    }
  }
  // The shop's files of this computer's folder; each read keeps going on
  // failure and says so through the App's own messages.
  if (!parts.folders.own_folder.empty()) {
    const std::filesystem::path& own = parts.folders.own_folder;
    apply_settings_file(app, store::shop_file_in(own, shop::settings_file_name));
    apply_products_file(app, store::shop_file_in(own, shop::products_file_name));
  }
  // The shared folder's files, or their last copies, over this computer's.
  if (parts.folders.shared_folder) load_shop_files(app, *parts.folders.shared_folder);

  // On a first start the sample jobs go into a jobs folder that holds no job
  // yet, as an installer would have put them there, so the list and the
  // guide have them.
  const bool first_run =
      app.own_folder && store::looks_like_first_run(app.jobs_folder, *app.own_folder);
  if (first_run) store::install_sample_jobs(os::real_file_ops(), app.jobs_folder);
  reload_jobs_list(app);
  // A problem with the folders file is the Jobs screen's notice unless the
  // reload had one of its own to give.
  if (parts.folders.folders_file_problem && !app.jobs_message) {
    app.jobs_message = parts.folders.folders_file_problem;
  }
  // The guide opens by itself on a computer that has never kept its own
  // settings and whose jobs folder holds no job of the user's own.
  if (first_run && !shop::read_getting_started_seen(
                       store::shop_file_in(*app.own_folder, shop::settings_file_name))) {
    app.getting_started.guide_step = 0;
    app.getting_started.guide_state = static_cast<std::uint8_t>(settings::GuideState::opening);
  }
  return app;
}

void open_start_job(App& app, ui::FrameContext& ctx, const std::filesystem::path& path) {
  if (auto opened = open_job_screen(app, ctx, path); !opened) {
    app.jobs_message = store::shown_file_name(path) + " won't open. " + opened.error();
  }
}

std::unique_ptr<gfx::WindowApp> create_app(gfx::AppParts parts, gfx::CreationContext& cc) {
  App app = assemble_app(parts, cc, std::move(cc.fonts));
  // Once per run, after the settings said whether to look for updates.
  start_update_check(app, cc.repaint);
  return std::make_unique<AppWindow>(std::move(app), std::move(parts.job_path));
}

}  // namespace plyfold::app
