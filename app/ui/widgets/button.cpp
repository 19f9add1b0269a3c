#include "app/ui/widgets/button.hpp"

#include <cstdint>

#include "app/ui/core/imgui_color.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

ScopedId::ScopedId(UiId id) {
  ImGui::PushID(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(id.value())));
}

ScopedId::~ScopedId() { ImGui::PopID(); }

float button_width(const UiLook& look, std::string_view label) {
  ImFont* font = look.font(look.text.button);
  const float text = font ? font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, label.data(),
                                                label.data() + label.size())
                                .x
                          : 0;
  return text + 2 * look.light.style.FramePadding.x;
}

float text_button_width(const UiLook& look, const Theme& theme, std::string_view label) {
  ImFont* font = style_font(look, theme, StyleName::body);
  const float text = font ? font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, label.data(),
                                                label.data() + label.size())
                                .x
                          : 0;
  return text + 2 * theme.length(LengthName::space_3);
}

ButtonStyle plain_button_style(const UiLook& look, ThemeKind kind) {
  const WidgetLook& wl = look.look(kind);
  StateLook disabled = wl.states.inactive;
  disabled.text = wl.weak_text;
  return {wl.states.rest, wl.states.hovered, wl.states.pressed, disabled, look.text.button};
}

Response styled_button(FrameContext& ctx, const UiLook& look, UiId id, std::string_view label,
                       const ButtonStyle& style, bool enabled, float width, float height) {
  const WidgetLook& wl = look.look(ctx.dark ? ThemeKind::dark : ThemeKind::light);
  ImFont* font = look.font(style.font);
  const float text_width = font ? font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, label.data(),
                                                      label.data() + label.size())
                                      .x
                                : 0;
  const float w = width > 0 ? width : text_width + 2 * wl.style.FramePadding.x;
  const float h = height > 0 ? height : wl.control_height;
  bool pressed = false;
  {
    ScopedId scope(id);
    ImGui::BeginDisabled(!enabled);
    pressed = ImGui::InvisibleButton("button", {w, h});
    ImGui::EndDisabled();
  }
  Response r = last_item_response(id);
  r.disabled = !enabled;
  r.clicked = pressed && enabled;
  const bool held = enabled && ImGui::IsItemActive();
  const StateLook& state = !enabled    ? style.disabled
                           : held      ? style.pressed
                           : r.hovered ? style.hovered
                                       : style.rest;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 a{r.rect.left, r.rect.top};
  const ImVec2 b{r.rect.right, r.rect.bottom};
  dl->AddRectFilled(a, b, im_color(state.fill), state.radius);
  if (state.edge_width > 0) {
    const float half = state.edge_width / 2.0f;
    dl->AddRect({a.x + half, a.y + half}, {b.x - half, b.y - half}, im_color(state.edge),
                state.radius, 0, state.edge_width);
  }
  if (font) {
    const ImVec2 size =
        font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, label.data(), label.data() + label.size());
    const ImVec2 at{a.x + (w - size.x) / 2, a.y + (h - size.y) / 2};
    dl->AddText(font, font->FontSize, at, im_color(state.text), label.data(),
                label.data() + label.size());
  }
  AccessState access;
  access.disabled = !enabled;
  ctx.log_node(id, AccessRole::button, std::string(label), r.rect, access);
  return r;
}

Response text_button(FrameContext& ctx, const UiLook& look, UiId id, std::string_view label,
                     bool enabled, float width, float height) {
  return styled_button(ctx, look, id, label,
                       plain_button_style(look, ctx.dark ? ThemeKind::dark : ThemeKind::light),
                       enabled, width, height);
}

}  // namespace widgets
}  // namespace plyfold::app::ui
