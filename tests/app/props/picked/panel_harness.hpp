#pragma once
// The Properties panel of an open job drawn headless with the real fonts,
// in a side panel 320 wide, its host recording what it was asked: the
// node log, hover help after a rest, and clicks as the back end gives
// them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/commands/recording_host.hpp"
#include "app/props/picked/picked_details.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::props::test {

inline std::optional<plan::RoomRef> room_with_id(const plan::Plan& plan, std::string_view id) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g)
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r)
      if (plan.groups[g].rooms[r].id == id) return plan::RoomRef{g, r};
  return std::nullopt;
}

class PanelHarness : public ::testing::Test {
 protected:
  void open(job::Job job = plan::editor_fixtures::open_job()) {
    js = screen::JobScreen{};
    js.theme = ui::test::built_in_theme();
    js.editor = plan::editor_fixtures::open_editor(std::move(job));
  }
  virtual ~PanelHarness() = default;
  virtual void draw(ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({1000, 40});
    ImGui::BeginChild("side", {320, 860}, false);
    picked_details_area(js, ctx, {ui.look, js.theme, ui::ThemeKind::light, rect, 12, 500}, host);
    ImGui::EndChild();
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  const ui::AccessNode* node(ui::AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  bool shows(std::string_view label) const {
    for (const ui::AccessNode& n : ui.ctx.log)
      if (n.label == label) return true;
    return false;
  }
  // Clicks the node drawn with that role and label; false when none is.
  bool click(ui::AccessRole role, std::string_view label) {
    frame();
    const ui::AccessNode* n = node(role, label);
    EXPECT_NE(n, nullptr) << label;
    if (!n) return false;
    const ui::Rect r = n->rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
    return true;
  }
  // The tooltip shown once the pointer has rested on the node.
  std::optional<std::string> hover_help(ui::AccessRole role, std::string_view label) {
    frame();
    const ui::AccessNode* n = node(role, label);
    EXPECT_NE(n, nullptr) << label;
    if (!n) return std::nullopt;
    const ui::Rect r = n->rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    for (int i = 0; i < 40; ++i) frame();
    for (const ui::AccessNode& t : ui.ctx.log)
      if (t.role == ui::AccessRole::tooltip) return t.label;
    return std::nullopt;
  }
  void pick(std::vector<std::string> ids) { js.picked_rooms.ids = std::move(ids); }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  commands::RecordingHost host;
  ui::Rect rect{1000, 40, 1320, 900};
};

}  // namespace plyfold::app::props::test
