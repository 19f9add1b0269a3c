/*
 * Turns a text size step into words, a percentage and an interface zoom, and draws the control
 * that picks a step and the corner grip that resizes the window. The step's number is the index
 * into the tables and also into the control's segments, so their orders must agree. The menu only
 * returns the step picked: storing it, applying it and showing the note are separate calls for the
 * caller. The grip likewise only raises a request in the context's output.
 */
#include "app/ui/fields/text_size.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "app/os/product_name.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/window_queries.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace fields {

namespace {

constexpr std::array<std::string_view, 3> size_names = {"Normal", "Large", "Larger"};
// The hover texts in text_size_menu spell out 15% and 30%, so a change here needs one there.
constexpr std::array<int, 3> size_percents = {100, 115, 130};
constexpr std::string_view menu_help =
    "Make everything in the window bigger: words, buttons, panels and the plan";

// Keeps a value cast from outside the enum within the tables: 7 becomes 2 and reads as Larger,
// whereas text_size_from_byte takes a 7 for Normal.
std::size_t index_of(TextSize size) {
  return std::min<std::size_t>(static_cast<std::size_t>(size), 2);
}

// Draws the words at the cursor in the font and colour, wrapping at the
// right edge when asked.
void label(ImFont* font, Color color, std::string_view text, bool wrap) {
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(color));
  // A wrap position of 0 means the right edge of the window's content region.
  if (wrap) ImGui::PushTextWrapPos(0);
  ui::text_unformatted(text.data(), text.data() + text.size());
  if (wrap) ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
}

}  // namespace

std::string_view text_size_name(TextSize size) { return size_names[index_of(size)]; }

int text_size_percent(TextSize size) { return size_percents[index_of(size)]; }

TextSize text_size_from_byte(std::uint8_t value) {
  return value == 1 ? TextSize::large : value == 2 ? TextSize::larger : TextSize::normal;
}

TextSizeNote text_size_note(TextSize size, bool stored) {
  if (!stored) {
    return {true, "Text size " + std::string(text_size_name(size)) +
                      ": it wasn't saved, so it holds until " + std::string(os::kProductName) +
                      " closes."};
  }
  return {false, "Text size: " + std::string(text_size_name(size)) + "."};
}

void apply_text_size(FrameContext& ctx, TextSize size) {
  const float target = static_cast<float>(text_size_percent(size)) / 100.0f;
  if (std::fabs(ctx.interface_zoom - target) > 0.001f) set_interface_zoom(ctx, target);
}

std::optional<TextSize> text_size_menu(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                       const ThemeColors& colors, UiId area, TextSize current) {
  const UiId caption_id = area.with("text size caption");
  label(style_font(look, theme, StyleName::body), colors.ink, "Text size", false);
  // last_item_response speaks of the item just submitted, so this has to follow the caption
  // directly.
  with_hover_help(ctx, last_item_response(caption_id), menu_help, look.font(look.text.small));
  ctx.log_node(caption_id, AccessRole::label, "Text size", last_item_response(caption_id).rect);

  // Rounded to 1/32 point: a length of 4.02 becomes 129 / 32 = 4.03125.
  const float gap = std::round(theme.length(LengthName::space_1) * 32.0f) / 32.0f;
  ImGui::Dummy({0, gap});

  static constexpr std::array<std::string_view, 3> hovers = {
      "Everything at its usual size", "Everything 15% bigger: words, buttons, panels and the plan",
      "Everything 30% bigger: words, buttons, panels and the plan"};
  std::vector<SegmentItem> items;
  for (std::size_t i = 0; i < 3; ++i) {
    SegmentItem item;
    item.label = std::string(size_names[i]);
    item.hover_help = std::string(hovers[i]);
    items.push_back(std::move(item));
  }
  const SegmentedFit fit{true, ImGui::GetContentRegionAvail().x,
                         theme.length(LengthName::control_h)};
  const SegmentedLook seg_look{
      theme.style(StyleName::strong).font,
      Stroke{theme.length(LengthName::stroke_control), colors.field_border}};
  // The current step is passed as the picked segment; the result is an index into items, hence
  // into the size tables.
  const std::optional<std::size_t> clicked = segmented_choice(
      ctx, look, theme, colors, area.with("text size"), items, index_of(current), fit, seg_look);

  ImGui::Dummy({0, 2});
  const std::string hint = std::string(menu_help) + ". Also in View, and " +
                           shortcut_text(Mods{.ctrl = true}, Key::equals) + " and " +
                           shortcut_text(Mods{.ctrl = true}, Key::minus) + ".";
  // Wrapped, as the sentence may be wider than the panel.
  label(style_font(look, theme, StyleName::small), colors.muted, hint, true);

  // A click on the step already set is reported as nothing, so the caller doesn't store or
  // announce a change that isn't one.
  if (!clicked || *clicked == index_of(current)) return std::nullopt;
  return text_size_from_byte(static_cast<std::uint8_t>(*clicked));
}

std::array<GripLine, 3> resize_grip_lines(const Rect& rect) {
  const float w = rect.width();
  const float h = rect.height();
  // For a 16 by 16 rectangle at the origin s is 12 and the corner is (13, 13), so d runs 4, 8, 12
  // and the longest line goes from (1, 13) to (13, 1).
  const float s = (std::isnan(h) ? w : std::min(w, h)) - 4;
  const float cx = rect.right - 3;
  const float cy = rect.bottom - 3;
  std::array<GripLine, 3> lines;
  for (int k = 1; k <= 3; ++k) {
    const float d = static_cast<float>(k) * s / 3;
    lines[static_cast<std::size_t>(k - 1)] = {cx - d, cy, cx, cy - d};
  }
  return lines;
}

void resize_grip(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId area,
                 const Rect& rect) {
  const UiId grip = area.with("resize grip");
  ImGui::SetCursorScreenPos({rect.left, rect.top});
  {
    ScopedId scope(grip);
    // ImGui asserts on an invisible button with a zero side, so each side is held to at least 1.
    ImGui::InvisibleButton("resize grip",
                           {std::max(rect.width(), 1.0f), std::max(rect.height(), 1.0f)});
  }
  const Response r = last_item_response(grip);
  // Stays true while the button is held, even with the pointer off the corner, so the grip keeps
  // its stronger colour through a drag.
  const bool dragging = ImGui::IsItemActive();
  // Once per drag: the system follows the pointer from here on.
  if (ImGui::IsItemActivated()) ctx.out.begin_resize = true;
  const Color ink = (r.hovered || dragging) ? colors.ink : colors.muted;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float width = stroke_width_for(ink, 1.4f);
  // A stroke of no width skips the lines, but the corner still senses the drag.
  if (width > 0) {
    for (const GripLine& line : resize_grip_lines(rect)) {
      dl->AddLine({line.x0, line.y0}, {line.x1, line.y1}, im_color(ink), width);
    }
  }
  if (r.hovered) ctx.cursor = CursorShape::resize_diagonal;
  with_hover_help(ctx, r, "Drag to resize the window", look.font(look.text.small));
}

}  // namespace fields
}  // namespace plyfold::app::ui
