/*
 * Draws a modal's backdrop as one full-screen ImGui window filled by a single invisible button,
 * with the style pushes, the window and the caller's drawing nested so that they are undone in
 * reverse before the click is reported.
 */
#include "app/ui/widgets/modal_backdrop.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

bool modal_backdrop(FrameContext& ctx, Color ink, const std::string& window, UiId scope,
                    const std::function<void()>& over) {
  ctx.held_keys.modal_shown = true;
  const Rect& screen = ctx.screen;
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings |
                                     ImGuiWindowFlags_NoFocusOnAppearing;
  // ImGui asserts on an invisible button with a zero side and takes a zero window size as a
  // request to fit the content, so a screen of no size still gives 1 by 1.
  const ImVec2 size{std::max(screen.width(), 1.0f), std::max(screen.height(), 1.0f)};
  ImGui::SetNextWindowPos({screen.left, screen.top});
  ImGui::SetNextWindowSize(size);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, im_vec4(scaled(ink, 0.25f)));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::Begin(window.c_str(), nullptr, flags);
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  bool clicked = false;
  {
    ScopedId id_scope(scope.with("backdrop"));
    clicked = ImGui::InvisibleButton("outside", size);
  }
  // Runs between Begin and End, so what it draws lands on this window's list, over the background.
  if (over) over();
  ImGui::End();
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor();
  return clicked;
}

}  // namespace widgets
}  // namespace plyfold::app::ui
