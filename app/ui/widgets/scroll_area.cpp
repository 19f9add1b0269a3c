/*
 * Wraps an ImGui child window whose height comes from the content measured on an earlier frame,
 * kept in ctx.memory under the area's id. The opening half pushes two style variables that the
 * closing half pops, so the calls must pair up around the content.
 */
#include "app/ui/widgets/scroll_area.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace plyfold::app::ui {
inline namespace widgets {

namespace {

struct ContentHeight {
  float value = 0;
  friend bool operator==(const ContentHeight&, const ContentHeight&) = default;
};

}  // namespace

ScrollArea begin_scroll_area(FrameContext& ctx, UiId id, float width, float max_height) {
  const std::optional<ContentHeight> last = ctx.memory.stored<ContentHeight>(id);
  const float greatest = std::max(max_height, 1.0f);
  // With a max_height of 300, a stored 120 gives 120 and a stored 900 gives 300. As `greatest` is
  // at least 1, the clamp's bounds stay in order.
  const float height = last ? std::clamp(last->value, 1.0f, greatest) : greatest;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  const std::string name = "scroll " + std::to_string(id.value());
  ImGui::BeginChild(name.c_str(), {width, height}, false, ImGuiWindowFlags_NoSavedSettings);
  const float scroll = ImGui::GetScrollY();
  return ScrollArea{id, {at.x, at.y, at.x + width, at.y + height}, scroll, scroll + height};
}

void end_scroll_area(FrameContext& ctx, const ScrollArea& area) {
  // The cursor's row inside the child counts from the content's top.
  const ContentHeight content{std::max(ImGui::GetCursorPosY(), 0.0f)};
  ImGui::EndChild();
  ImGui::PopStyleVar(2);
  // Only a changed height asks for another frame; asking every time would keep the interface
  // repainting without end.
  if (ctx.memory.stored<ContentHeight>(area.id) != content) {
    ctx.memory.store(area.id, content);
    ctx.request_repaint();
  }
}

}  // namespace widgets
}  // namespace plyfold::app::ui
