/*
 * Paints the ground first, lays a frameless, see-through InputText over it, and strokes the edge
 * last, so ImGui supplies the editing and focus while the look is drawn here. Focus is asked for
 * before the input is placed, because it decides where the input goes. The edge instead uses the
 * activity read after it.
 */
#include "app/ui/fields/typing_box.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/fields/im_point.hpp"

namespace plyfold::app::ui {
inline namespace fields {
// The id is hashed with the current id stack, so this must run in the same id scope as the
// InputText below and with the same label.
bool typing_box_active() { return ImGui::GetActiveID() == ImGui::GetID("##typed"); }

TypingBox typing_box(const UiLook& look, const std::optional<std::string>& refusal,
                     const ThemeColors& colors, std::string& text, UiId id,
                     const TypingBoxOptions& options) {
  TypingBox out;
  const ImGuiStyle& style = ImGui::GetStyle();
  // On the frame a click activates the box this is still false while `out.active` is already true,
  // so a right-aligned box changes its layout one frame later.
  const bool imgui_focus = typing_box_active();
  const WidgetLook& widgets = look.look(colors.is_dark ? ThemeKind::dark : ThemeKind::light);
  const float line = ImGui::GetFontSize();
  const float pad_x = options.margin;
  const float width = options.width > 0 ? options.width : ImGui::GetContentRegionAvail().x;
  const float height = std::max(options.min_height, line + 2 * style.FramePadding.y);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const Rect box{at.x, at.y, at.x + width, at.y + height};
  const float radius = widgets.states.rest.radius;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled(im(box.left, box.top), im(box.right, box.bottom), im_color(colors.plan),
                    radius);

  const bool idle_right = options.right_aligned && !imgui_focus;
  float input_width = width;
  float input_left = box.left;
  if (options.right_aligned && imgui_focus) {
    const float typed = ImGui::CalcTextSize(text.c_str()).x;
    // With a width of 120, a margin of 6 and 40 of text, the input is 54 wide and starts 54 left
    // of the box's right end. Longer text stops at the full width and scrolls.
    input_width = std::min(width, typed + 2 * pad_x + 2);
    input_left = box.right - input_width;
  }
  ImGui::SetCursorScreenPos(im(input_left, box.top));
  // Padding makes up the height: a 14 font in a 28 box gets 7 above and below.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, im(pad_x, (height - line) / 2));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
  const ImVec4 clear{0, 0, 0, 0};
  ImGui::PushStyleColor(ImGuiCol_FrameBg, clear);
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, clear);
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, clear);
  ImGui::PushStyleColor(ImGuiCol_Text, idle_right ? clear : im_vec4(colors.ink));
  ImGui::SetNextItemWidth(input_width);
  out.response.changed = ImGui::InputText("##typed", &text);
  ImGui::PopStyleColor(4);
  ImGui::PopStyleVar(2);
  out.active = ImGui::IsItemActive();
  out.response.id = id;
  out.response.rect = box;
  // Tested on the whole box, since the input may cover only its right end.
  out.response.hovered =
      ImGui::IsMouseHoveringRect(im(box.left, box.top), im(box.right, box.bottom)) &&
      ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);

  if (idle_right) {
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    dl->AddText(im(box.right - pad_x - size.x, box.top + (height - size.y) / 2),
                im_color(colors.ink), text.data(), text.data() + text.size());
  }

  // The edge: red pen while a message is held, else the widget state's.
  Color edge = widgets.states.rest.edge;
  if (refusal) {
    edge = colors.mark_filled;
  } else if (out.active) {
    edge = widgets.selection_edge;
  } else if (out.response.hovered) {
    edge = widgets.states.hovered.edge;
  }
  const float edge_width = colors.stroke_control;
  if (edge_width > 0) {
    // AddRect centres its stroke on the path, so half the width inward keeps it inside the box.
    const float h = edge_width / 2;
    dl->AddRect(im(box.left + h, box.top + h), im(box.right - h, box.bottom - h), im_color(edge),
                radius, 0, edge_width);
  }

  return out;
}

}  // namespace fields
}  // namespace plyfold::app::ui
