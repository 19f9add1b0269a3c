/*
 * Turns a theme's colours and lengths into one WidgetLook value: the look of each widget state,
 * the colours ImGui has no slot for, and a complete ImGuiStyle. The stock palette is written into
 * the look's own style, so building a look leaves the screen alone until use_widget_look copies
 * that style into the current context. The two radii pass through whole_radius once and are then
 * shared by the states and the style, so the app's own widgets and ImGui's round their corners
 * alike.
 */
#include "app/ui/core/widget_look.hpp"

#include <algorithm>
#include <cmath>

#include "app/ui/core/imgui_color.hpp"

namespace plyfold::app::ui {
inline namespace core {

// Rounds first and clamps after: 6.5 gives 7, 300 gives 255 and a negative radius gives 0.
float whole_radius(float r) {
  if (std::isnan(r)) return 0;  // clamp would hand NaN back
  return std::clamp(std::round(r), 0.0f, 255.0f);
}

WidgetLook theme_widget_look(const Theme& theme, ThemeKind kind) {
  const ThemeColors& c = theme.colors(kind);
  const float radius = whole_radius(theme.length(LengthName::radius_md));
  const float card = whole_radius(theme.length(LengthName::radius_card));

  WidgetLook look;
  // Each row follows StateLook's member order: fill, edge, edge width, text, radius. Fill and edge
  // have the same type, so swapping them would still compile.
  look.states.inactive = {c.panel, c.border, c.stroke_rule, c.ink, radius};
  look.states.rest = {c.plan, c.field_border, c.stroke_control, c.ink, radius};
  look.states.hovered = {c.subtle, c.ink, c.stroke_control, c.ink, radius};
  look.states.pressed = {c.accent_soft, c.accent, c.stroke_control, c.ink, radius};
  look.states.open = {c.plan, c.field_border, c.stroke_control, c.ink, radius};
  look.weak_text = c.muted;
  look.text_field = c.plan;
  look.selection_fill = c.accent_soft;
  look.selection_edge = c.accent;
  look.selection_edge_width = c.stroke_control;
  look.link = c.accent;
  look.faint = c.subtle;
  look.deepest = c.page;
  look.code = c.subtle;
  look.warning_text = c.warn_ink;
  look.error_text = c.warn_ink;
  look.window_fill = c.panel;
  look.window_edge = c.border;
  look.window_edge_width = c.stroke_rule;
  look.window_radius = card;
  look.panel_fill = c.panel;
  look.menu_radius = card;
  look.menu_shadow = c.border;
  // Compared as int and capped: a width of 2 stays 2, one of 200 gives 127.
  look.menu_shadow_down = static_cast<float>(std::min<int>(c.stroke_rule, 127));
  look.control_height = theme.length(LengthName::control_h);

  ImGuiStyle& s = look.style;
  // Starting from ImGui's defaults and its stock palette means that a size or colour not set below
  // keeps ImGui's own value.
  s = ImGuiStyle();
  if (kind == ThemeKind::dark) {
    ImGui::StyleColorsDark(&s);
  } else {
    ImGui::StyleColorsLight(&s);
  }
  const float space_1 = theme.length(LengthName::space_1);
  const float space_2 = theme.length(LengthName::space_2);
  const float space_3 = theme.length(LengthName::space_3);
  s.ItemSpacing = {space_2, space_2};
  s.FramePadding = {space_3, space_1};
  s.FrameRounding = radius;
  s.GrabRounding = radius;
  s.TabRounding = radius;
  s.ScrollbarRounding = radius;
  s.ChildRounding = radius;
  s.FrameBorderSize = c.stroke_control;
  s.WindowRounding = card;
  s.PopupRounding = card;
  s.WindowBorderSize = c.stroke_rule;
  s.PopupBorderSize = c.stroke_rule;
  s.ChildBorderSize = c.stroke_rule;
  s.ScrollbarSize = look.scroll_bar_room;

  ImVec4* col = s.Colors;
  col[ImGuiCol_Text] = im_vec4(c.ink);
  col[ImGuiCol_TextDisabled] = im_vec4(c.muted);
  col[ImGuiCol_WindowBg] = im_vec4(c.panel);
  col[ImGuiCol_PopupBg] = im_vec4(c.panel);
  col[ImGuiCol_Border] = im_vec4(c.border);
  col[ImGuiCol_BorderShadow] = im_vec4(Color{});
  col[ImGuiCol_FrameBg] = im_vec4(c.plan);
  col[ImGuiCol_FrameBgHovered] = im_vec4(c.subtle);
  col[ImGuiCol_FrameBgActive] = im_vec4(c.accent_soft);
  col[ImGuiCol_Button] = im_vec4(c.plan);
  col[ImGuiCol_ButtonHovered] = im_vec4(c.subtle);
  col[ImGuiCol_ButtonActive] = im_vec4(c.accent_soft);
  col[ImGuiCol_Header] = im_vec4(c.accent_soft);
  col[ImGuiCol_HeaderHovered] = im_vec4(c.subtle);
  col[ImGuiCol_HeaderActive] = im_vec4(c.accent_soft);
  col[ImGuiCol_Separator] = im_vec4(c.border);
  col[ImGuiCol_TextSelectedBg] = im_vec4(c.accent_soft);
  col[ImGuiCol_CheckMark] = im_vec4(c.accent);
  col[ImGuiCol_NavHighlight] = im_vec4(c.accent);
  col[ImGuiCol_MenuBarBg] = im_vec4(c.panel);
  col[ImGuiCol_TitleBg] = im_vec4(c.subtle);
  col[ImGuiCol_TitleBgActive] = im_vec4(c.subtle);
  col[ImGuiCol_TitleBgCollapsed] = im_vec4(c.subtle);
  col[ImGuiCol_ScrollbarBg] = im_vec4(Color{});
  // 153 / 255 = 0.6, the same figure as the default of scroll_handle_idle. The two are separate
  // values, so change them together.
  col[ImGuiCol_ScrollbarGrab] = im_vec4(premultiplied(c.border, 153));  // 0.6
  col[ImGuiCol_ScrollbarGrabHovered] = im_vec4(c.border);
  col[ImGuiCol_ScrollbarGrabActive] = im_vec4(c.ink);
  col[ImGuiCol_TableHeaderBg] = im_vec4(c.subtle);
  col[ImGuiCol_TableBorderStrong] = im_vec4(c.border);
  col[ImGuiCol_TableBorderLight] = im_vec4(c.row_border);
  return look;
}

// Replaces the whole style. Pop pushed style values first, since a later pop would write the old
// value back over the new look.
void use_widget_look(const WidgetLook& look) { ImGui::GetStyle() = look.style; }

}  // namespace core
}  // namespace plyfold::app::ui
