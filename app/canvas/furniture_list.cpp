/*
 * Shows the floating list of stock pieces and carries out its answer. A pending placement on the
 * screen keeps the list open; each frame draws it at a spot held inside the canvas, and a pressed
 * row or Cancel ends the placement through the same function, which also puts the piece in and
 * makes it the pick.
 */
#include "app/canvas/furniture_list.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "app/commands/refusal_text.hpp"
#include "app/ui/button.hpp"
#include "app/ui/ui_id.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {

// Sizes are in sixteenths of an inch: the sofa's 1344 by 576 is 84 by 36 inches.
const std::array<plan::edit::FurnitureKind, 7> stock_furniture{{
    {"Sofa", 1344, 576},
    {"Loveseat", 960, 576},
    {"Queen bed", 960, 1280},
    {"King bed", 1216, 1280},
    {"Table", 1152, 672},
    {"Dresser", 960, 320},
    {"Furniture", 576, 576},
}};

ScreenPoint furniture_list_spot(const ui::Rect& canvas, float x, float y) {
  // The room kept below the list's top for its rows.
  constexpr float below = 296;
  // On a canvas from 0 to 800 the limit is 800 - 210 - 8 = 582, so a click at 700 puts the list at
  // 582. On a canvas too narrow for the list the limit would fall below the left margin; the max
  // keeps the clamp's bounds in order.
  const float left = std::clamp(x, canvas.left + 8,
                                std::max(canvas.left + 8, canvas.right - furniture_list_width - 8));
  const float top =
      std::clamp(y, canvas.top + 8, std::max(canvas.top + 8, canvas.bottom - below - 8));
  return {left, top};
}

void choose_stock_furniture(screen::JobScreen& screen, std::optional<std::size_t> index) {
  const std::optional<screen::PendingFurniture> pending = screen.pending_furniture;
  // Cleared before the checks, so the list closes whatever the answer and whether or not the
  // placement succeeds.
  screen.pending_furniture.reset();
  if (!pending || !index || *index >= stock_furniture.size() || !screen.editor) return;
  plan::RoomRef room = pending->room;
  // The plan changed under the open list (an undo, a restore): the room
  // clicked is found again at the spot, or nothing is put in.
  if (screen.editor->change_count != pending->change_count) {
    const plan::Plan& plan = screen.editor->plan;
    const std::vector<plan::RoomRef> under = plan::snap::rooms_at_point(plan, pending->spot);
    if (under.empty() || plan.groups[under.front().group].rooms[under.front().room].stairs) return;
    // The stored indices may now mean another room, so the first room found at the spot replaces
    // them.
    room = under.front();
  }
  const std::expected<plan::FurnitureRef, plan::RefusalCode> placed =
      plan::edit::place_furniture(*screen.editor, room, pending->spot, stock_furniture[*index]);
  if (!placed) {
    screen.message_text = commands::furniture_refusal_text(placed.error());
    return;
  }
  // Reached after a successful placement; a refused piece leaves the earlier picks alone and shows
  // the reason.
  plan::walls::clear_picked_rooms(screen.picked_rooms);
  screen.picked_door.reset();
  screen.picked_window.reset();
  screen.picked_furniture = *placed;
}

void furniture_list(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look) {
  if (!screen.pending_furniture) return;
  const ScreenPoint at = furniture_list_spot(screen.canvas_rect, screen.pending_furniture->screen_x,
                                             screen.pending_furniture->screen_y);
  ImGui::SetNextWindowPos({at.x, at.y});
  ImGui::SetNextWindowSize({furniture_list_width, 0});
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings |
                                     ImGuiWindowFlags_AlwaysAutoResize;
  // The outer optional says whether a row was pressed this frame, the inner one which piece; an
  // empty inner one is Cancel.
  std::optional<std::optional<std::size_t>> answer;
  ImGui::Begin("furnish list", nullptr, flags);
  const float width = furniture_list_width - 2 * ImGui::GetStyle().WindowPadding.x;
  // stand-in until add_furniture_menu lands: one row a piece, then Cancel.
  for (std::size_t i = 0; i < stock_furniture.size(); ++i) {
    if (ui::text_button(ctx, look, ui::id("furnish list", i), stock_furniture[i].name, true, width)
            .clicked)
      answer = i;
  }
  if (ui::text_button(ctx, look, ui::id("furnish list cancel"), "Cancel", true, width).clicked)
    answer = std::optional<std::size_t>{};
  ImGui::End();
  // Acted on after the window is ended, since the answer clears the placement that the list is
  // drawn from. The repaint takes the closed list off the canvas.
  if (answer) {
    choose_stock_furniture(screen, *answer);
    ctx.request_repaint();
  }
}

}  // namespace plyfold::app::canvas
