#include "app/canvas/canvas_actions.hpp"

#include <variant>
#include <vector>

#include "plan/picking.hpp"
#include "plan/snap_set.hpp"

namespace plyfold::app::canvas {
namespace {

// Only with a plan: the rooms under the spot, smallest first.
void furniture_spot(screen::JobScreen& screen, const screen::FurnitureSpot& a) {
  if (!screen.editor) return;
  const plan::Plan& plan = screen.editor->plan;
  const std::vector<plan::RoomRef> under = plan::rooms_at_point(plan, a.spot);
  if (under.empty()) {
    screen.message_text = "Click inside a room: furniture goes in a room.";
    return;
  }
  const plan::RoomRef room = under.front();
  if (plan.groups[room.group].rooms[room.room].stairs) {
    screen.message_text = "Furniture goes in a room, not on stairs.";
    return;
  }
  plan::clear_picked_rooms(screen.picked_rooms);
  screen.picked_door.reset();
  screen.picked_window.reset();
  screen.picked_furniture.reset();
  screen.pending_furniture =
      screen::PendingFurniture{a.spot, room, a.screen_x, a.screen_y, screen.editor->change_count};
}

}  // namespace

void apply_canvas_action(screen::JobScreen& screen, ui::FrameContext& ctx) {
  const screen::CanvasAction& action = screen.canvas_action;
  if (screen::canvas_action_kind(action) == screen::no_canvas_action) return;
  if (const auto* spot = std::get_if<screen::FurnitureSpot>(&action)) {
    furniture_spot(screen, *spot);
  } else if (screen.editor) {
    if (const auto* message = std::get_if<screen::CanvasMessage>(&action)) {
      screen.message_text = message->text;
    }
    // The editing kinds (0 to 13), the seam drag and Draw by wall join
    // here with their editor commands.
  }
  ctx.request_repaint();
}

}  // namespace plyfold::app::canvas
