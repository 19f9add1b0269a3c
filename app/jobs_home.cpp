/*
 * Runs one frame of the Jobs screen: it sets the window title when needed, fills the screen with
 * one ImGui window, and draws the update notice and the jobs list in it. What the list panel asks
 * for comes back through the App's new_job_asked flag and a local path, and both are acted on only
 * after the window has been closed and its colors popped.
 */
#include "app/jobs_home.hpp"

#include <imgui.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/jobs/jobs_list_panel.hpp"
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
  // The notice is dereferenced unchecked, so the caller has to test it first, as jobs_home_screen
  // does.
  const std::string text = std::string(os::kProductName) + " " + *app.update_notice + " is out.";
  const ui::UiId node = area.with("update notice");
  ImGui::TextUnformatted(text.c_str());
  // Takes the rect of the last ImGui item, so it has to stay between the text and the button.
  ctx.log_node(node, ui::AccessRole::label, text, ui::last_item_response(node).rect);
  ImGui::SameLine();
  const ui::Response download =
      ui::with_hover_help(ctx, ui::text_button(ctx, app.look, area.with("download"), "Download"),
                          "Open the download page in your web browser");
  if (download.clicked) {
    // Each click overwrites the note, so a result without a sentence takes an earlier one away.
    app.update_browser_note = app.open_address(shop::download_page_address);
  }
  if (app.update_browser_note) {
    ImGui::TextUnformatted(app.update_browser_note->c_str());
  }
}

}  // namespace

void jobs_home_screen(App& app, ui::FrameContext& ctx) {
  const std::string title = "Jobs — " + std::string(os::kProductName);
  // The title goes out only when it differs from the last one sent, not on every frame.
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
  if (app.update_notice) update_notice_line(app, ctx, area);
  std::optional<std::filesystem::path> open;
  ImGui::BeginChild("home list area", ImGui::GetContentRegionAvail(), false);
  jobs::JobsListState state{app.jobs_list,           app.jobs_search,   app.jobs_folder_unreachable,
                            app.jobs_folder_problem, app.jobs_message,  app.selected_job,
                            app.unsaved_work_notes,  app.new_job_asked, app.jobs_folder_pick_asked,
                            ctx.files_hovering};
  jobs::jobs_list_panel(ctx, {app.look, app.theme, colors}, state, false, open);
  // EndChild and End are called whatever their Begin calls returned, as ImGui requires for these
  // two.
  ImGui::EndChild();
  ImGui::End();
  // The count has to match the two colors pushed before Begin.
  ImGui::PopStyleColor(2);
  if (app.new_job_asked) {
    // Cleared before the form opens, so one request opens it once.
    app.new_job_asked = false;
    open_new_job_form(app);
  }
  if (open) open_job_from_path(app, ctx, screen::LeaveIntent::open_job(*open));
}

}  // namespace plyfold::app
