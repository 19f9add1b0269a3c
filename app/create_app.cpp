#include "app/create_app.hpp"

#include <imgui.h>

#include <string>
#include <utility>

#include "app/os/graphics_record.hpp"
#include "app/os/product_name.hpp"

namespace plyfold::app {

namespace {

// Until the App's own screens are in, the window shows the Jobs screen's
// frame only: its title, the jobs folder, and the start report's first
// frame.
class JobsFrame final : public gfx::WindowApp {
 public:
  JobsFrame(gfx::AppParts parts, os::StartReport report)
      : parts_(std::move(parts)), report_(std::move(report)) {}

  void frame(ui::FrameContext& ctx) override {
    if (report_.on_frame(ctx.frame - 1)) ctx.request_repaint();
    ctx.out.title = "Jobs \u2014 " + std::string(os::kProductName);
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->Pos);
    ImGui::SetNextWindowSize(vp->Size);
    ImGui::Begin(
        "Jobs", nullptr,
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    ImGui::TextUnformatted("Jobs");
    ImGui::Separator();
    const std::string folder = parts_.folders.jobs_folder.string();
    ImGui::TextUnformatted(folder.c_str());
    ImGui::End();
  }

 private:
  gfx::AppParts parts_;
  os::StartReport report_;
};

}  // namespace

std::unique_ptr<gfx::WindowApp> create_app(gfx::AppParts parts, gfx::CreationContext& cc) {
  os::StartReport report;
  report.attempts = cc.graphics.attempts;
  report.start_log = cc.graphics.start_log;
  report.graphics.adapter =
      cc.graphics.renderer == os::Renderer::opengl ? std::nullopt : cc.adapter_name;
  report.graphics.graphics_txt = cc.graphics.graphics_txt;
  report.graphics.renderer = cc.graphics.renderer;
  report.no_fallback = cc.graphics.no_fallback;
  report.remembered = cc.graphics.remembered;
  return std::make_unique<JobsFrame>(std::move(parts), std::move(report));
}

}  // namespace plyfold::app
