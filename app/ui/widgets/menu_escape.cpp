/*
 * Remembers the popup id of the open menu list in the UI memory and, on Escape, closes that popup
 * through ImGui's internal popup stack.
 */
#include "app/ui/widgets/menu_escape.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include "app/ui/core/keys.hpp"
#include "app/ui/core/ui_memory.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

namespace {

// One slot serves all bars, so the latest note wins.
UiId open_list_id() { return id("menu list open"); }

}  // namespace

void note_open_menu_list(FrameContext& ctx, std::uint32_t popup_id) {
  ctx.memory.store<std::uint32_t>(open_list_id(), popup_id);
}

bool escape_closes_menu(FrameContext& ctx) {
  if (ImGui::GetCurrentContext() == nullptr) return false;
  const std::uint32_t list = ctx.memory.stored<std::uint32_t>(open_list_id()).value_or(0);
  if (list == 0) return false;
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  int level = -1;
  for (int i = 0; i < g.OpenPopupStack.Size; ++i) {
    if (g.OpenPopupStack[i].PopupId == list) {
      level = i;
      break;
    }
  }
  // The list was closed some other way: forget it and leave Escape for the screen.
  if (level < 0) {
    note_open_menu_list(ctx, 0);
    return false;
  }
  if (!ctx.input.take_every({Key::escape, no_mods})) return false;
  // Popups opened above the list close with it.
  ImGui::ClosePopupToLevel(level, true);
  note_open_menu_list(ctx, 0);
  return true;
}

}  // namespace widgets
}  // namespace plyfold::app::ui
