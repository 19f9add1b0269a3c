/*
 * Lays an inert ImGui item over a rectangle, then works out hover and press from the mouse itself.
 */
#include "app/ui/widgets/hit_area.hpp"

#include <imgui.h>

#include <algorithm>
#include <cstdint>

namespace plyfold::app::ui {
inline namespace widgets {

Hit hit_area(UiId uid, const Rect& r) {
  ImGui::SetCursorScreenPos({r.left, r.top});
  ImGui::PushID(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(uid.value())));
  ImGui::Dummy({std::max(r.width(), 1.0f), std::max(r.height(), 1.0f)});
  ImGui::PopID();
  Hit hit;
  hit.response = last_item_response(uid);
  // A rectangle 0 wide gets an item 1 wide, yet is reported as 0.
  hit.response.rect = r;
  // Replaces the item's own hover test, which an open popup would block.
  hit.response.hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByPopup) &&
                         ImGui::IsMouseHoveringRect({r.left, r.top}, {r.right, r.bottom});
  const bool pressed = hit.response.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left);
  hit.double_clicked = pressed && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  // A double click gives `clicked` on its first press, then only `double_clicked` on its second.
  hit.response.clicked = pressed && !hit.double_clicked;
  return hit;
}

}  // namespace widgets
}  // namespace plyfold::app::ui
