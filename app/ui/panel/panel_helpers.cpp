/*
 * Measures text, makes ImGui items of that size and paints over them, so that hit-testing, the
 * frame's log and the picture share one rectangle. Labels and buttons read last_item_response
 * straight after their item, before another can replace it. The box and swatch functions only
 * paint into the draw list and add no item.
 */
#include "app/ui/panel/panel_helpers.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/ui/core/contrast.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/one_line.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui::panel {

// Asks about the last item submitted, so it must be called before another item follows. Without
// focus it takes nothing from the input.
bool activated_from_keys(FrameContext& ctx) {
  if (!ImGui::IsItemFocused()) return false;
  // Both keys are taken before the or; in one short-circuiting expression Enter would stay untaken
  // when Space came in the same frame.
  const bool space = ctx.input.take_every(KeyChord{Key::space, no_mods});
  const bool enter = ctx.input.take_every(KeyChord{Key::enter, no_mods});
  return space || enter;
}

ImVec2 text_extent(ImFont* font, std::string_view text) {
  if (!font) return {0, 0};
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
}

Response styled_label(FrameContext& ctx, ImFont* font, Color color, std::string_view text,
                      UiId id) {
  const ImVec2 size = text_extent(font, text);
  // At least 1 × 1, so that an empty text or a null font still leaves an item with a rectangle.
  ImGui::Dummy({std::max(size.x, 1.0f), std::max(size.y, 1.0f)});
  const Response r = last_item_response(id);
  if (font) {
    ImGui::GetWindowDrawList()->AddText(font, font->FontSize, {r.rect.left, r.rect.top},
                                        im_color(color), text.data(), text.data() + text.size());
  }
  ctx.log_node(id, AccessRole::label, std::string(text), r.rect);
  return r;
}

Response frameless_text_button(FrameContext& ctx, ImFont* font, Color color, std::string_view text,
                               UiId id) {
  const ImVec2 size = text_extent(font, text);
  bool pressed = false;
  {
    // The button is named "text" every time, so only this scope tells two of them apart.
    ScopedId scope(id);
    pressed = ImGui::InvisibleButton("text", {std::max(size.x, 1.0f), std::max(size.y, 1.0f)});
  }
  // The keys are asked first: with pressed on the left, || would skip the call and leave their
  // presses untaken.
  pressed = activated_from_keys(ctx) || pressed;
  Response r = last_item_response(id);
  r.clicked = pressed;
  if (font) {
    ImGui::GetWindowDrawList()->AddText(font, font->FontSize, {r.rect.left, r.rect.top},
                                        im_color(color), text.data(), text.data() + text.size());
  }
  ctx.log_node(id, AccessRole::button, std::string(text), r.rect);
  return r;
}

float corner_radius(float radius) { return whole_radius(radius); }

void stroke_line(ImDrawList* painter, ImVec2 from, ImVec2 to, Color color, float width) {
  // Leaves before touching the path, since points added without a stroke would join the next one.
  if (color.a == 0 || width <= 0) return;
  painter->PathLineTo(from);
  painter->PathLineTo(to);
  painter->PathStroke(im_color(color), ImDrawFlags_None, width);
}

void paint_rounded_box(ImDrawList* painter, const Rect& box, float radius, Color fill,
                       bool plank_lines, const ThemeColors& colors) {
  const float r = corner_radius(radius);
  painter->AddRectFilled({box.left, box.top}, {box.right, box.bottom}, im_color(fill), r);
  if (colors.is_dark) {
    // With a stroke-control of 1 the band is 3: a 40-wide box keeps a 34-wide middle, and the
    // outline later covers the outer 1 of the 3.
    const float band = static_cast<float>(colors.stroke_control) + 2;
    const Color shown = product_color_for_theme(colors, fill);
    painter->AddRectFilled({box.left + band, box.top + band}, {box.right - band, box.bottom - band},
                           im_color(shown), r);
  }
  if (plank_lines) {
    for (const float share : {0.25f, 0.5f, 0.75f}) {
      const float y = box.top + box.height() * share;
      stroke_line(painter, {box.left, y}, {box.right, y}, colors.plank, 1);
    }
  }
  const float w = colors.stroke_control;
  if (w > 0 && colors.field_border.a > 0) {
    const float h = w / 2;
    painter->AddRect({box.left + h, box.top + h}, {box.right - h, box.bottom - h},
                     im_color(colors.field_border), r, ImDrawFlags_None, w);
  }
}

void color_swatch(ImDrawList* painter, ImVec2 centre, Color color, const ThemeColors& colors,
                  float opacity) {
  // Written as a negation so that NaN is turned away along with 0 and less.
  if (!(opacity > 0)) return;
  const float fade = std::min(opacity, 1.0f);
  const float radius = swatch_size / 2;
  const float edge = colors.stroke_control;
  if (colors.is_dark) {
    painter->AddCircleFilled(centre, radius,
                             im_color(scaled(product_color_for_theme(colors, color), fade)));
    // With an edge of 1 the ring's centre lies at 7 - 1 - 1 = 5; being 2 wide it spans 4 to 6 and
    // meets the outline at 6 to 7.
    painter->AddCircle(centre, radius - edge - 1, im_color(scaled(color, fade)), 0, 2);
  } else {
    painter->AddCircleFilled(centre, radius, im_color(scaled(color, fade)));
  }
  if (edge > 0) {
    painter->AddCircle(centre, radius - 0.5f * edge, im_color(scaled(colors.field_border, fade)), 0,
                       edge);
  }
}

std::string text_cut_to_width(ImFont* font, std::string_view text, float width) {
  return one_line_text(text, width, font).text;
}

bool text_link_button(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, std::string_view text, std::string_view identity,
                      std::string_view hover) {
  // The id comes from the identity, so the words may change without the button becoming another
  // item.
  const Response r = frameless_text_button(ctx, look.font(look.text.body), colors.accent, text,
                                           id("text link", identity));
  const float ring = colors.focus_ring;
  if (r.hovered && ring > 0 && colors.accent.a > 0) {
    // Outside the box grown by focus-gap: the stroke's centre lies half its
    // width further out.
    const float out = static_cast<float>(colors.focus_gap) + ring / 2;
    ImGui::GetWindowDrawList()->AddRect(
        {r.rect.left - out, r.rect.top - out}, {r.rect.right + out, r.rect.bottom + out},
        im_color(colors.accent), corner_radius(theme.length(LengthName::radius_md)) + ring / 2,
        ImDrawFlags_None, ring);
  }
  with_hover_help(ctx, r, hover, look.font(look.text.small));
  return r.clicked;
}

}  // namespace plyfold::app::ui::panel
