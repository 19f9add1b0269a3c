#include "app/canvas/plan_pane.hpp"

#include <imgui.h>

#include <optional>

#include "app/canvas/plan_canvas.hpp"
#include "app/canvas/room_reveal.hpp"

namespace plyfold::app::canvas {

void plan_pane(screen::JobScreen& screen, ui::FrameContext& ctx) {
  // Without a plan the pane shows only why there is none.
  if (!screen.editor) return;

  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  screen.canvas_rect = ui::Rect{at.x, at.y, at.x + avail.x, at.y + avail.y};
  reveal_asked_room(screen);

  const std::optional<plan::RoomRef> hovered = screen.hovered_picked_room;
  plan_canvas(screen, ctx, {});
  if (screen.hovered_picked_room != hovered) ctx.request_repaint();

  // The legend, the frame's action, Draw by wall, the furniture list, the
  // empty-plan card and the tool's hint box join here as they are built.
}

}  // namespace plyfold::app::canvas
