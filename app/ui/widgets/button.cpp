/*
 * Draws push buttons by hand over ImGui's invisible button, which supplies hit testing, focus and
 * clicks. The public buttons differ in how they choose style and lines; all end in one routine
 * that sizes the button, reads its state, paints it and logs it as a node. The width helpers
 * measure labels without drawing, and the wrapping button uses one of them to decide whether a
 * single line is enough.
 */
#include "app/ui/widgets/button.hpp"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <vector>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

// ImGui hashes the pointer's own bits and does not read through it, so the number can be passed as
// an address.
ScopedId::ScopedId(UiId id) {
  ImGui::PushID(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(id.value())));
}

// Pops what the constructor pushed, so scopes must close in reverse order and in the window they
// were opened in.
ScopedId::~ScopedId() { ImGui::PopID(); }

// A label 40 wide with padding of 12 gives 64. With no font the text counts as 0 and the padding
// alone remains.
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

// The disabled state is the inactive look with its text replaced by the weak text colour.
ButtonStyle plain_button_style(const UiLook& look, ThemeKind kind) {
  const WidgetLook& wl = look.look(kind);
  StateLook disabled = wl.states.inactive;
  disabled.text = wl.weak_text;
  return {wl.states.rest, wl.states.hovered, wl.states.pressed, disabled, look.text.button};
}

namespace {

// The button with its label in `lines`, each centred, the block centred
// down the button.
Response lined_button(FrameContext& ctx, const UiLook& look, UiId id, std::string_view label,
                      const std::vector<std::string_view>& lines, const ButtonStyle& style,
                      bool enabled, float width, float height) {
  const WidgetLook& wl = look.look(ctx.dark ? ThemeKind::dark : ThemeKind::light);
  ImFont* font = look.font(style.font);
  const auto measure = [&](std::string_view text) {
    return font ? font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(),
                                      text.data() + text.size())
                : ImVec2{0, 0};
  };
  float text_width = 0;
  for (const std::string_view line : lines) text_width = std::max(text_width, measure(line).x);
  const float line_height = font ? font->FontSize : 0;
  const float block = line_height * static_cast<float>(lines.size());
  // A width or height of 0 or less means automatic. The automatic width follows the widest line.
  const float w = width > 0 ? width : text_width + 2 * wl.style.FramePadding.x;
  // One line takes the control height; more lines grow past it when needed: three lines of 16 with
  // vertical padding of 6 give 60.
  const float h = height > 0 ? height
                  : lines.size() <= 1
                      ? wl.control_height
                      : std::max(wl.control_height, block + 2 * wl.style.FramePadding.y);
  bool pressed = false;
  {
    // The inner name is the same for all buttons, so the pushed id is what keeps them apart.
    ScopedId scope(id);
    ImGui::BeginDisabled(!enabled);
    pressed = ImGui::InvisibleButton("button", {w, h});
    ImGui::EndDisabled();
  }
  Response r = last_item_response(id);
  r.disabled = !enabled;
  r.clicked = pressed && enabled;
  // The item stays active while the mouse button is held, even after the pointer has left it, so
  // the pressed look stays though a release out there gives no click. This has to be asked before
  // another item is laid out.
  const bool held = enabled && ImGui::IsItemActive();
  // Disabled outranks pressed, and pressed outranks hovered.
  const StateLook& state = !enabled    ? style.disabled
                           : held      ? style.pressed
                           : r.hovered ? style.hovered
                                       : style.rest;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 a{r.rect.left, r.rect.top};
  const ImVec2 b{r.rect.right, r.rect.bottom};
  dl->AddRectFilled(a, b, im_color(state.fill), state.radius);
  if (state.edge_width > 0) {
    // A stroke straddles its path, so the path is moved in by half the width to keep the edge
    // inside the button.
    const float half = state.edge_width / 2.0f;
    dl->AddRect({a.x + half, a.y + half}, {b.x - half, b.y - half}, im_color(state.edge),
                state.radius, 0, state.edge_width);
  }
  if (font) {
    // A single entry is centred by its measured height, which counts line breaks within the label;
    // several entries are centred as a block of equal lines.
    float y = lines.size() == 1 ? a.y + (h - measure(lines.front()).y) / 2 : a.y + (h - block) / 2;
    for (const std::string_view line : lines) {
      const ImVec2 at{a.x + (w - measure(line).x) / 2, y};
      dl->AddText(font, font->FontSize, at, im_color(state.text), line.data(),
                  line.data() + line.size());
      y += line_height;
    }
  }
  AccessState access;
  access.disabled = !enabled;
  ctx.log_node(id, AccessRole::button, std::string(label), r.rect, access);
  return r;
}

}  // namespace

// Passes the label as one entry, so it is not wrapped however narrow the given width is.
Response styled_button(FrameContext& ctx, const UiLook& look, UiId id, std::string_view label,
                       const ButtonStyle& style, bool enabled, float width, float height) {
  return lined_button(ctx, look, id, label, {label}, style, enabled, width, height);
}

Response text_button(FrameContext& ctx, const UiLook& look, UiId id, std::string_view label,
                     bool enabled, float width, float height) {
  return styled_button(ctx, look, id, label,
                       plain_button_style(look, ctx.dark ? ThemeKind::dark : ThemeKind::light),
                       enabled, width, height);
}

Response wrapping_text_button(FrameContext& ctx, const UiLook& look, UiId id,
                              std::string_view label) {
  const ButtonStyle style = plain_button_style(look, ctx.dark ? ThemeKind::dark : ThemeKind::light);
  const float space = ImGui::GetContentRegionAvail().x;
  ImFont* font = look.font(style.font);
  // Without a font nothing can be measured for wrapping, so that case takes the plain button too.
  if (font == nullptr || button_width(look, label) <= space) {
    return styled_button(ctx, look, id, label, style);
  }
  const float pad = look.look(ctx.dark ? ThemeKind::dark : ThemeKind::light).style.FramePadding.x;
  // At least 1, because lined_button would read 0 as automatic and grow to the text again.
  const float width = std::max(space, 1.0f);
  // Text wraps between the paddings: a space of 120 with padding of 12 leaves 96.
  const std::vector<std::string_view> lines =
      wrap_lines(*font, font->FontSize, label, std::max(width - 2 * pad, 1.0f));
  return lined_button(ctx, look, id, label, lines, style, true, width, 0);
}

}  // namespace widgets
}  // namespace plyfold::app::ui
