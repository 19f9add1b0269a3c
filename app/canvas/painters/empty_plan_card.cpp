/*
 * Draws a centred card over an empty plan and starts a drawing tool when one of its two buttons is
 * clicked. Whether it shows is read afresh from the job screen on each call, so nothing has to
 * open or close it. Clicks are acted on after the card's child window is closed, and a repaint is
 * requested so that the changed screen is drawn.
 */
#include "app/canvas/painters/empty_plan_card.hpp"

#include <imgui.h>

#include <algorithm>

#include "app/commands/by_wall_tool.hpp"
#include "app/commands/command.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/widgets/empty_state.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

void start_draw_box_tool(screen::JobScreen& screen) {
  screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::box);
  screen.picked_door.reset();
  screen.picked_window.reset();
  screen.picked_furniture.reset();
  screen.split.reset();
  screen.message_text = draw_box_hint;
}

bool empty_plan_card_shows(const screen::JobScreen& screen) {
  // The chosen tool is not part of the test, so picking the box tool alone leaves the card up.
  return screen.editor && screen.editor->plan.groups.empty() && !screen.canvas_press &&
         !screen.canvas_pan && !screen.typed_box && !screen.by_wall;
}

ui::Rect empty_plan_card_rect(const ui::Rect& canvas) {
  const float w = std::min(canvas.width(), 380.0f);
  const float cx = (canvas.left + canvas.right) / 2;
  const float cy = (canvas.top + canvas.bottom) / 2;
  // The height is fixed at 220, so a shorter canvas is overrun at top and bottom; an 800 × 600
  // canvas at the origin gives 210 to 590 by 190 to 410.
  return {cx - w / 2, cy - 110, cx + w / 2, cy + 110};
}

void empty_plan_card(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                     const ui::Theme& theme, const ui::ThemeColors& colors) {
  if (!empty_plan_card_shows(screen)) return;
  const ui::Rect r = empty_plan_card_rect(screen.canvas_rect);
  if (r.width() <= 0) return;
  ui::EmptyState state;
  state.icon = ui::paint_room_outline_icon;
  state.title = "No rooms yet";
  state.text = draw_box_hint;
  state.main = ui::EmptyStateAction{
      "Draw a box", "Draw a room as a box: drag out its rectangle, or type its size (N)"};
  state.second = ui::EmptyStateAction{
      "Draw by wall", "Draw a room wall by wall: click each corner or type each wall (W)"};
  // The card is placed by moving the pane's cursor, which is put back after EndChild so that later
  // items keep their place.
  const ImVec2 back = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({r.left, r.top});
  ImGui::BeginChild("empty plan", {r.width(), r.height()}, false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground);
  const float width = std::min(r.width(), 360.0f);
  ImGui::SetCursorPosX((r.width() - width) / 2);
  const ui::EmptyStateClicks clicks =
      ui::empty_state_body(ctx, look, theme, colors, ui::id("empty plan"), state, 64, width);
  ImGui::EndChild();
  ImGui::SetCursorScreenPos(back);
  if (clicks.main) {
    start_draw_box_tool(screen);
    ctx.request_repaint();
  } else if (clicks.second) {
    commands::start_draw_by_wall(screen);
    ctx.request_repaint();
  }
}

}  // namespace painters
}  // namespace plyfold::app::canvas
