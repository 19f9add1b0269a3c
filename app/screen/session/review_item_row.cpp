/*
 * Draws one review item as a dot and wrapped words, with an optional line of small buttons
 * beneath. The words are measured first, because their height sets the size of the invisible
 * button that takes the clicks; the dot and text are then painted over it. Each small button works
 * the same way, and the result tells the caller about the words and about a clicked button.
 * Nothing is carried out here.
 */
#include "app/screen/session/review_item_row.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app::screen {
inline namespace session {

namespace {

constexpr float words_inset = 16;
constexpr float button_gap = 8;

// Without a font the size is zero, and the minimum sizes in the callers keep the items usable.
ImVec2 wrapped_size(ImFont* font, std::string_view text, float wrap) {
  if (!font) return {0, 0};
  return ui::wrapped_text_size(font, font->FontSize, text, wrap);
}

// One small text button; whether it was clicked or activated from the keys.
bool row_button(ui::FrameContext& ctx, ImFont* font, const ui::Theme& theme,
                const ui::ThemeColors& colors, const RowButton& button, float height) {
  const ImVec2 words = ui::panel::text_extent(font, button.label);
  // Built from the button's id text, not its label, so that buttons with the same label can be
  // told apart.
  const ui::UiId id = ui::id("row button", button.id_text);
  bool pressed = false;
  {
    ui::ScopedId scope(id);
    // Ten points of room on each side of the label. ImGui asserts on an invisible button of zero
    // size, hence the least height of 1.
    pressed = ImGui::InvisibleButton("b", {words.x + 20, std::max(height, 1.0f)});
  }
  // The key check comes first in the expression so that it runs even when the pointer has already
  // pressed the button.
  pressed = ui::panel::activated_from_keys(ctx) || pressed;
  // ImGui hides its navigation highlight while the mouse is in use, and the ring is hidden with
  // it.
  const bool focused = ImGui::IsItemFocused() && !ImGui::GetCurrentContext()->NavDisableHighlight;
  ui::Response r = ui::last_item_response(id);
  r.clicked = pressed;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float radius = ui::panel::corner_radius(theme.length(ui::LengthName::radius_md));
  if (r.hovered) {
    dl->AddRectFilled({r.rect.left, r.rect.top}, {r.rect.right, r.rect.bottom},
                      ui::im_color(colors.subtle), radius);
  }
  if (focused && colors.focus_ring > 0) {
    const float gap = static_cast<float>(colors.focus_gap);
    const float w = static_cast<float>(colors.focus_ring);
    // A stroke is centred on its rectangle, so half its width is added to the gap. With a gap of 2
    // and a ring of 2 the line runs 3 points out, leaving 2 clear.
    dl->AddRect({r.rect.left - gap - w / 2, r.rect.top - gap - w / 2},
                {r.rect.right + gap + w / 2, r.rect.bottom + gap + w / 2},
                ui::im_color(colors.accent), radius + gap, 0, w);
  }
  if (font) {
    dl->AddText(
        font, font->FontSize,
        {(r.rect.left + r.rect.right - words.x) / 2, (r.rect.top + r.rect.bottom - words.y) / 2},
        ui::im_color(colors.accent), button.label.data(),
        button.label.data() + button.label.size());
  }
  ctx.log_node(id, ui::AccessRole::button, button.label, r.rect);
  ui::with_hover_help(ctx, r, row_button_help(button.label));
  return pressed;
}

}  // namespace

// Matches the label's exact words, so a reworded label falls through to the general sentence until
// it is changed here too.
std::string_view row_button_help(std::string_view label) {
  if (label == "Show") return "Show it on the plan";
  if (label == "Mark looked at") return "Move it down to Looked at: you've seen it";
  if (label == "Look again") return "Put it back on the list to look at";
  if (label == "Show it on the photo" || label == "Show them on the photo")
    return "Light these numbers on the sheet photo and zoom to them";
  return "Do this for it";
}

ReviewRowResult review_item_row(ui::FrameContext& ctx, const ui::UiLook& look,
                                const ui::Theme& theme, const ui::ThemeColors& colors,
                                std::string_view text, const std::optional<std::string>& hover,
                                ui::Color text_colour, std::span<const RowButton> buttons) {
  ImFont* font = ui::style_font(look, theme, ui::StyleName::body);
  // Taken before any item moves the cursor; the dot, the words and the buttons are all placed from
  // it.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // A panel 300 points wide wraps at 284; a very narrow one still wraps at 80 and lets the words
  // run past its edge.
  const float wrap = std::max(ImGui::GetContentRegionAvail().x - words_inset, 80.0f);
  const ImVec2 words = wrapped_size(font, text, wrap);
  // Words 16 high would need 24 and get the minimum of 28; words 32 high get 40.
  const float band = std::max(words.y + 8, 28.0f);
  const float line = font ? font->FontSize : 16;

  ReviewRowResult result;
  const ui::UiId words_id = ui::id("review words", text);
  bool pressed = false;
  {
    ui::ScopedId scope(words_id);
    pressed = ImGui::InvisibleButton("w", {words_inset + std::max(words.x, 1.0f), band});
  }
  pressed = ui::panel::activated_from_keys(ctx) || pressed;
  result.words = ui::last_item_response(words_id);
  result.words.clicked = pressed;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float text_top = at.y + (band - words.y) / 2;
  // Muted text gets the quiet dot; any other text colour gets the warning one.
  const ui::Color dot = text_colour == colors.muted ? colors.lead : colors.warn_ink;
  // Centred on the first line of the words, not on the whole band, so it stays at the top of a
  // wrapped item.
  dl->AddCircleFilled({at.x + 5, text_top + line / 2}, 4, ui::im_color(dot));
  if (font) {
    ui::add_wrapped_text(*dl, font, font->FontSize, {at.x + words_inset, text_top},
                         ui::im_color(text_colour), text, wrap);
  }
  ctx.log_node(words_id, ui::AccessRole::label, std::string(text), result.words.rect);
  ui::with_hover_help(ctx, result.words, hover ? std::string_view(*hover) : text);

  if (!buttons.empty()) {
    const float height = theme.length(ui::LengthName::control_h_sm);
    // Set by hand, so the buttons line up with the words, 4 points below the band, whatever
    // ImGui's item spacing is.
    ImGui::SetCursorScreenPos({at.x + words_inset, at.y + band + 4});
    bool first = true;
    for (const RowButton& button : buttons) {
      if (!first) ImGui::SameLine(0, button_gap);
      first = false;
      if (row_button(ctx, font, theme, colors, button, height)) result.clicked = button.label;
    }
  }
  return result;
}

}  // namespace session
}  // namespace plyfold::app::screen
