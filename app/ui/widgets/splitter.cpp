/*
 * Lays an invisible button over a panel's edge and hands back the mouse's horizontal movement
 * while it is held.
 */
#include "app/ui/widgets/splitter.hpp"

#include <imgui.h>

#include <algorithm>

namespace plyfold::app::ui {
inline namespace widgets {

float vertical_splitter(FrameContext& ctx, std::string_view name, float x, float top,
                        float height) {
  ImGui::SetCursorScreenPos({x - 3, top});
  ImGui::PushID(name.data(), name.data() + name.size());
  ImGui::InvisibleButton("splitter", {6, std::max(height, 1.0f)});
  ImGui::PopID();
  // Held counts as well as hovered, since a fast drag can leave the narrow strip.
  if (ImGui::IsItemHovered() || ImGui::IsItemActive()) {
    ctx.cursor = CursorShape::resize_horizontal;
  }
  return ImGui::IsItemActive() ? ImGui::GetIO().MouseDelta.x : 0.0f;
}

}  // namespace widgets
}  // namespace plyfold::app::ui
