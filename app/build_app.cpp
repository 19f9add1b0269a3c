#include "app/build_app.hpp"

#include <string>
#include <utility>

#include "app/frame_parts.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/store/work/create_job.hpp"
#include "app/views/shop_logo.hpp"

namespace plyfold::app {

App build_app(ImGuiIO& io, ui::Theme theme, std::filesystem::path jobs_folder,
              std::optional<ui::FontTable> baked_fonts,
              std::optional<ui::RepaintHandle> jobs_scan_wake) {
  App app = make_app(io, std::move(theme), std::move(jobs_folder), std::move(baked_fonts),
                     std::move(jobs_scan_wake));
  reload_jobs_list(app);
  return app;
}

App make_app(ImGuiIO& io, ui::Theme theme, std::filesystem::path jobs_folder,
             std::optional<ui::FontTable> baked_fonts,
             std::optional<ui::RepaintHandle> jobs_scan_wake) {
  App app;
  app.jobs_scan_wake = std::move(jobs_scan_wake);
  // A picture dropped or picked while the settings page shows the shop's
  // details becomes the shop's logo, saved with the shop's files.
  app.logo_setting_shows = [](const screen::JobScreen& js) {
    return js.settings_panel_open && js.settings_scope == screen::SettingsScope::ShopDefaults &&
           js.settings_shop_fields_showing;
  };
  app.set_shop_logo = [](screen::JobScreen& js, const std::filesystem::path& picture) {
    views::set_shop_logo(js, js.store ? &*js.store : nullptr, js.local_settings_path, picture);
  };
  app.look = baked_fonts ? ui::install_look(io, std::move(*baked_fonts), theme)
                         : ui::install_fonts(io, theme);
  // Windows move only by their title bars, so dragging in a panel never
  // moves it; arrows, Space and Enter belong to the screens, not to ImGui's
  // keyboard navigation. The program keeps its own window placement.
  io.ConfigWindowsMoveFromTitleBarOnly = true;
  io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableKeyboard;
  io.IniFilename = nullptr;

  app.theme = std::move(theme);
  app.frame_parts = job_frame_parts();
  app.jobs_folder = std::move(jobs_folder);
  if (const auto problem = store::make_folder(app.jobs_folder)) {
    const std::string text = "The jobs folder can't be made: " + *problem;
    app.jobs_message = text;
    app.jobs_folder_problem = text;
  }
  return app;
}

}  // namespace plyfold::app
