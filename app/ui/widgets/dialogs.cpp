/*
 * Sizes, frames and opens the app's modal dialogs and draws the buttons in their rows. A dialog
 * name leads through one table to its window id and width limits; modal_window then lays the
 * backdrop, pushes the frame's colours and margins and begins the ImGui window. The caller draws
 * the contents and must finish with end_modal_dialog, which undoes those pushes. The button
 * functions share one sizing rule, so that a row can widen or raise its buttons without changing
 * their style.
 */
#include "app/ui/widgets/dialogs.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/empty_state.hpp"
#include "app/ui/widgets/modal_backdrop.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

namespace {

// The id doubles as the ImGui window name and as part of the key for the remembered position, so
// no two entries may share one.
struct WidthRule {
  std::string_view id;
  float least;
  float greatest;
};

// In the order of DialogName; a fixed width is least and greatest at once.
constexpr std::array<WidthRule, 10> width_rules{{
    {"shared folder seed ask", 300, 460},
    {"jobs folder ask", 300, 460},
    {"new job", 300, 420},
    {"bin note", 300, 420},
    {"delete job", 300, 420},
    {"recover", 240, 440},
    {"differs", 440, 440},
    {"unsaved", 400, 400},
    {"leave draw by wall", 300, 400},
    {"give up move ask", 300, 460},
}};

// The enumerator's value is the index, so a new name needs its entry at the same place in the
// table.
const WidthRule& rule_of(DialogName name) { return width_rules[static_cast<std::size_t>(name)]; }

float words_width(const UiLook& look, std::string_view label) {
  ImFont* font = look.font(look.text.button);
  if (font == nullptr) return 0;
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, label.data(), label.data() + label.size())
      .x;
}

// The width and height a row gives a button: 0 keeps the button's own.
ImVec2 button_size(const UiLook& look, std::string_view label, const ButtonRowSize& size) {
  // Words 50 wide with a side of 16 give 82.
  const float width = size.side > 0 ? words_width(look, label) + 2 * size.side : 0;
  const float own = look.light.control_height;
  // A row can only raise a button: with an own height of 32, a least height of 40 gives 40, while
  // 28 gives 0 and leaves it alone.
  const float height = size.least_height > own ? size.least_height : 0;
  return {width, height};
}

}  // namespace

std::string_view modal_id(DialogName name) { return rule_of(name).id; }

float dialog_width(DialogName name, float window_width) {
  const WidthRule& rule = rule_of(name);
  // Leaves 72 of the window free where the limits allow. For "new job" a window of 400 gives 328,
  // one of 1000 gives 420, and one of 320 gives 300 rather than 248.
  return std::clamp(window_width - 72, rule.least, rule.greatest);
}

float dialog_margin(float outline) {
  // A thicker outline takes its extra width out of the margin, so the contents stay put: outline 1
  // goes with margin 20, outline 3 with 18. The cut stops at 8, so the margin is at least 12.
  const float excess = std::clamp(std::round(outline - 1), 0.0f, 8.0f);
  return 20 - excess;
}

DialogFrame dialog_frame(const ThemeColors& colors) {
  const auto outline = static_cast<float>(colors.stroke_window);
  return {colors.panel, colors.border, outline, dialog_margin(outline)};
}

ButtonRowSize outside_row(const Theme& theme, bool spaced) {
  return {32, theme.length(LengthName::space_4), spaced ? theme.length(LengthName::space_2) : 0};
}

void next_in_row(const ButtonRowSize& size) {
  // A negative spacing makes SameLine use the ImGui style's own item spacing.
  ImGui::SameLine(0, size.between > 0 ? size.between : -1);
}

Response primary_button(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                        std::string_view label, const ButtonRowSize& size) {
  const ImVec2 at = button_size(look, label, size);
  return accent_button(ctx, look, colors, id, label, true, at.x, at.y);
}

Response warn_button(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                     std::string_view label, const ButtonRowSize& size, bool enabled) {
  const ImVec2 at = button_size(look, label, size);
  ButtonStyle style = plain_button_style(look, colors.is_dark ? ThemeKind::dark : ThemeKind::light);
  // The radius has to be read before the rest style is replaced, since the new one is built with
  // it.
  const float radius = style.rest.radius;
  style.rest = {colors.warn_ink, {}, 0, colors.on_accent, radius};
  // All three states look alike, so this button does not change under the pointer.
  style.hovered = style.rest;
  style.pressed = style.rest;
  return styled_button(ctx, look, id, label, style, enabled, at.x, at.y);
}

Response row_button(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                    std::string_view label, const ButtonRowSize& size, bool ink_words) {
  const ImVec2 at = button_size(look, label, size);
  ButtonStyle style = plain_button_style(look, colors.is_dark ? ThemeKind::dark : ThemeKind::light);
  // Set in all three states, or the words would change colour on hover or press; the rest of the
  // plain style is kept.
  if (ink_words) {
    style.rest.text = colors.ink;
    style.hovered.text = colors.ink;
    style.pressed.text = colors.ink;
  }
  return styled_button(ctx, look, id, label, style, true, at.x, at.y);
}

ModalDialog modal_dialog(FrameContext& ctx, const ThemeColors& colors, DialogName name, float width,
                         bool on_top) {
  return modal_window(ctx, colors, modal_id(name), width, on_top);
}

ModalDialog modal_window(FrameContext& ctx, const ThemeColors& colors, std::string_view name,
                         float width, bool on_top) {
  // Begin needs a null-terminated name, which a string_view does not promise.
  const std::string window(name);
  const UiId dialog = id("dialog").with(window);
  const DialogFrame frame = dialog_frame(colors);
  const Rect& s = ctx.screen;
  // The inner width is what the contents may fill: 420 with margins of 20 leaves 380.
  ModalDialog modal{dialog, std::max(width - 2 * frame.margin, 1.0f), false};

  // The backdrop takes every click outside the dialog.
  if (modal_backdrop(ctx, colors.ink, window + " backdrop", dialog) && on_top) {
    modal.close_asked = true;
  }

  ImGui::SetNextWindowPos({(s.left + s.right) / 2, (s.top + s.bottom) / 2}, ImGuiCond_Always,
                          {0.5f, 0.5f});
  // A height of 0 lets ImGui fit the window to its contents.
  ImGui::SetNextWindowSize({width, 0});
  // Two colours and two style variables are pushed here and stay in force until end_modal_dialog;
  // the counts there must match.
  ImGui::PushStyleColor(ImGuiCol_WindowBg, im_vec4(frame.fill));
  ImGui::PushStyleColor(ImGuiCol_Border, im_vec4(frame.edge));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, frame.outline);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {frame.margin, frame.margin});
  ImGui::Begin(window.c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
  // Needs the current window, so it comes after Begin. It runs each frame, so the dialog begun
  // last ends up in front.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  const Rect placed{at.x, at.y, at.x + size.x, at.y + size.y};
  ctx.log_node(dialog, AccessRole::group, window, placed);
  // The window finds its height over its first frames and is centred again
  // each time: until it stands still the next frame comes at once, so that
  // what is shown is where the clicks go.
  if (ctx.memory.stored<Rect>(dialog.with("placed")) != placed) {
    ctx.memory.store(dialog.with("placed"), placed);
    ctx.request_repaint();
  }
  // on_top is tested first, so a covered dialog leaves the Escape key for the one above it.
  if (on_top && ctx.input.take(KeyChord{Key::escape, {}})) modal.close_asked = true;
  return modal;
}

void end_modal_dialog() {
  // ImGui wants End after every Begin, whatever Begin returned, so this call must not be made
  // conditional.
  ImGui::End();
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(2);
}

}  // namespace widgets
}  // namespace plyfold::app::ui
