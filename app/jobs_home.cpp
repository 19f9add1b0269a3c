#include "app/jobs_home.hpp"

#include <imgui.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/open_job.hpp"
#include "app/os/product_name.hpp"
#include "app/shop/update_check.hpp"
#include "app/ui/button.hpp"
#include "app/ui/hover_help.hpp"
#include "app/ui/imgui_color.hpp"

namespace plyfold::app {

namespace {

// "Plyfold Pro <version> is out." with its Download button; a browser that
// won't start leaves its sentence beside the notice.
void update_notice_line(App& app, ui::FrameContext& ctx, ui::UiId area) {
  const std::string text = std::string(os::kProductName) + " " + *app.update_notice + " is out.";
  const ui::UiId node = area.with("update notice");
  ImGui::TextUnformatted(text.c_str());
  ctx.log_node(node, ui::AccessRole::label, text, ui::last_item_response(node).rect);
  ImGui::SameLine();
  const ui::Response download =
      ui::with_hover_help(ctx, ui::text_button(ctx, app.look, area.with("download"), "Download"),
                          "Open the download page in your web browser");
  if (download.clicked) {
    app.update_browser_note = app.open_address(shop::download_page_address);
  }
  if (app.update_browser_note) {
    ImGui::TextUnformatted(app.update_browser_note->c_str());
  }
}

}  // namespace

void jobs_home_screen(App& app, ui::FrameContext& ctx) {
  const std::string title = "Jobs — " + std::string(os::kProductName);
  if (app.window_title != title) {
    ctx.out.title = title;
    app.window_title = title;
  }
  const ui::ThemeColors& colors =
      app.theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  const ui::Rect& s = ctx.screen;
  ImGui::SetNextWindowPos({s.left, s.top});
  ImGui::SetNextWindowSize({s.width(), s.height()});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::im_vec4(colors.page));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
  ImGui::Begin("jobs", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
  const ui::UiId area = ui::id("jobs");
  // The folder's problem, and the message when it says something else.
  std::vector<std::string> lines;
  if (app.jobs_folder_problem) lines.push_back(*app.jobs_folder_problem);
  if (app.jobs_message && app.jobs_message != app.jobs_folder_problem) {
    lines.push_back(*app.jobs_message);
  }
  for (const std::string& line : lines) {
    const ui::UiId node = area.with("message").with(line);
    ImGui::TextUnformatted(line.c_str());
    ctx.log_node(node, ui::AccessRole::label, line, ui::last_item_response(node).rect);
  }
  if (app.update_notice) update_notice_line(app, ctx, area);
  std::optional<std::filesystem::path> open;
  for (const store::JobListEntry& entry : app.jobs_list) {
    const std::string name = entry.path.filename().string();
    const ui::UiId row = area.with("row").with(entry.path.string());
    const bool selected = app.selected_job == entry.path;
    bool clicked = false;
    {
      ui::ScopedId scope(row);
      clicked = ImGui::Selectable(name.c_str(), selected);
    }
    const ui::Response r = ui::last_item_response(row);
    ui::AccessState state;
    state.selected = selected;
    ctx.log_node(row, ui::AccessRole::button, name, r.rect, state);
    if (clicked) {
      app.selected_job = entry.path;
      // A second click on the same row within 0.3 s opens it.
      const ui::UiId last = area.with("last click");
      const auto before = ctx.memory.stored<std::pair<std::string, double>>(last);
      if (before && before->first == entry.path.string() && ctx.now - before->second <= 0.3) {
        open = entry.path;
        ctx.memory.forget<std::pair<std::string, double>>(last);
      } else {
        ctx.memory.store(last, std::pair<std::string, double>(entry.path.string(), ctx.now));
      }
    }
  }
  ImGui::End();
  ImGui::PopStyleColor(2);
  if (open) open_job_from_path(app, ctx, screen::LeaveIntent::open_job(*open));
}

}  // namespace plyfold::app
