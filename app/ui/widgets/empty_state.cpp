/*
 * Draws the block that stands in for missing content, its line icons and the accent-filled button.
 * The icon painters work in fractions of the square they are given and draw through a few small
 * stroke helpers. empty_state_body goes down from the cursor with a y of its own, painting icon,
 * title and text straight into the draw list and placing real widgets only for the actions, then
 * reserves the whole block in ImGui's layout. show_list_scope centres that body in the space
 * available. Nothing is kept between frames.
 */
#include "app/ui/widgets/empty_state.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <span>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/font_text.hpp"

namespace plyfold::app::ui {
inline namespace widgets {
namespace {

// Gaps snap to whole 32nds of a point.
float snapped(float gap) { return std::round(gap * 32) / 32; }

ImVec2 at(const Rect& sq, float a, float b) {
  return {sq.left + a * sq.width(), sq.top + b * sq.height()};
}

// The width asked for passes through stroke_width_for together with the colour, and a result of 0
// or less draws nothing. The other stroke helpers keep the same rule.
void line(ImDrawList* dl, ImVec2 a, ImVec2 b, Color c, float w) {
  const float width = stroke_width_for(c, w);
  if (width > 0) dl->AddLine(a, b, im_color(c), width);
}

void path(ImDrawList* dl, std::span<const ImVec2> points, Color c, float w, bool closed) {
  const float width = stroke_width_for(c, w);
  if (width <= 0) return;
  dl->AddPolyline(points.data(), static_cast<int>(points.size()), im_color(c),
                  closed ? ImDrawFlags_Closed : ImDrawFlags_None, width);
}

// AddRect centres its stroke on the rectangle, so the corners move in by half the width to keep
// the stroke within a and b. With a width of 2 and a left edge at 10, the stroke is centred on 11
// and covers 10 to 12.
void box_inside(ImDrawList* dl, ImVec2 a, ImVec2 b, Color c, float w, float radius) {
  const float width = stroke_width_for(c, w);
  if (width <= 0) return;
  const float h = width / 2;
  dl->AddRect({a.x + h, a.y + h}, {b.x - h, b.y - h}, im_color(c), radius, 0, width);
}

void circle(ImDrawList* dl, ImVec2 centre, float r, Color c, float w) {
  const float width = stroke_width_for(c, w);
  if (width > 0) dl->AddCircle(centre, r, im_color(c), 0, width);
}

}  // namespace

void paint_notes_icon(ImDrawList* dl, const Rect& sq, Color c) {
  const ImVec2 a = at(sq, 0.16f, 0.1f);
  const ImVec2 b = at(sq, 0.7f, 0.9f);
  box_inside(dl, a, b, c, 1.5f, 2);
  const float h = b.y - a.y;
  // Dividing by 5.5 leaves a deeper margin under the fourth line, which stands about 0.73 of the
  // way down. That line also stops 13 short of the right edge where the others stop 5 short, like
  // the end of a paragraph.
  for (int k = 1; k <= 4; ++k) {
    const float y = a.y + static_cast<float>(k) * h / 5.5f;
    line(dl, {a.x + 5, y}, {k == 4 ? b.x - 13 : b.x - 5, y}, c, 1);
  }
  const ImVec2 t = at(sq, 0.52f, 0.84f);
  const ImVec2 e = at(sq, 0.9f, 0.38f);
  const float len = std::hypot(e.x - t.x, e.y - t.y);
  // In a square of no size the tip and the end are the same point, and going on would divide by
  // zero.
  if (len <= 0) return;
  const ImVec2 d{(e.x - t.x) / len, (e.y - t.y) / len};
  // n is d turned a quarter and made 3 long, so the pencil's body is 6 wide.
  const ImVec2 n{-3 * d.y, 3 * d.x};
  const std::array<ImVec2, 5> pencil = {t, ImVec2{t.x + 6 * d.x + n.x, t.y + 6 * d.y + n.y},
                                        ImVec2{e.x + n.x, e.y + n.y}, ImVec2{e.x - n.x, e.y - n.y},
                                        ImVec2{t.x + 6 * d.x - n.x, t.y + 6 * d.y - n.y}};
  path(dl, pencil, c, 1.5f, true);
}

void paint_carpet_roll_icon(ImDrawList* dl, const Rect& sq, Color c) {
  const ImVec2 centre = at(sq, 0.24f, 0.5f);
  const float r = 0.17f * sq.width();
  circle(dl, centre, r, c, 1.5f);
  circle(dl, centre, 0.35f * r, c, 1.5f);
  const float end = sq.left + sq.width() - 0.06f * sq.width();
  line(dl, {centre.x, centre.y - r}, {end, centre.y - r}, c, 1.5f);
  line(dl, {centre.x, centre.y + r}, {end, centre.y + r}, c, 1.5f);
  line(dl, {end, centre.y - r}, {end, centre.y + r}, c, 1.5f);
  // The cut runs 4 past the carpet at both ends. In a square of 56 by 56, r is 9.52 and the run is
  // 27.04 long: dashes start at 0, 5, 10, 15, 20 and 25, and std::min cuts the last one to 2.04.
  const float cut = sq.left + 0.66f * sq.width();
  // Dashes of 3 and gaps of 2, starting with a whole dash.
  for (float y = centre.y - r - 4; y < centre.y + r + 4; y += 5) {
    line(dl, {cut, y}, {cut, std::min(y + 3, centre.y + r + 4)}, c, 1);
  }
}

void paint_room_outline_icon(ImDrawList* dl, const Rect& sq, Color c) {
  const std::array<ImVec2, 6> room = {at(sq, 0.12f, 0.2f),  at(sq, 0.62f, 0.2f),
                                      at(sq, 0.62f, 0.48f), at(sq, 0.88f, 0.48f),
                                      at(sq, 0.88f, 0.84f), at(sq, 0.12f, 0.84f)};
  path(dl, room, c, 1.5f, true);
  circle(dl, at(sq, 0.12f, 0.84f), 0.05f * sq.width(), c, 1.5f);
  // A dimension line above the top wall, with ticks 6 tall. x0 and x1 repeat the wall's fractions
  // 0.12 and 0.62 and have to change with them.
  const float y = sq.top + 0.08f * sq.height();
  const float x0 = sq.left + 0.12f * sq.width();
  const float x1 = sq.left + 0.62f * sq.width();
  line(dl, {x0, y}, {x1, y}, c, 1);
  line(dl, {x0, y - 3}, {x0, y + 3}, c, 1);
  line(dl, {x1, y - 3}, {x1, y + 3}, c, 1);
}

void paint_document_icon(ImDrawList* dl, const Rect& sq, Color c) {
  const ImVec2 a = at(sq, 0.2f, 0.08f);
  const ImVec2 b = at(sq, 0.8f, 0.92f);
  const float f = 0.3f * (b.x - a.x);
  const std::array<ImVec2, 5> page = {a, ImVec2{b.x - f, a.y}, ImVec2{b.x, a.y + f}, b,
                                      ImVec2{a.x, b.y}};
  path(dl, page, c, 1.5f, true);
  // The fold is left open because its slanted third side is already drawn by the page's outline.
  const std::array<ImVec2, 3> fold = {ImVec2{b.x - f, a.y}, ImVec2{b.x - f, a.y + f},
                                      ImVec2{b.x, a.y + f}};
  path(dl, fold, c, 1.5f, false);
  const float h = b.y - a.y - f;
  for (int k = 1; k <= 4; ++k) {
    const float y = a.y + f + static_cast<float>(k) * h / 5.5f;
    line(dl, {a.x + 6, y}, {k == 4 ? b.x - 14 : b.x - 6, y}, c, 1);
  }
}

void paint_measure_sheet_icon(ImDrawList* dl, const Rect& sq, Color c) {
  const float w = 0.66f * sq.width();
  const float h = 0.86f * sq.height();
  const float left = sq.left + (sq.width() - w) / 2;
  const float top = sq.top + (sq.height() - h) / 2;
  const float right = left + w;
  const float bottom = top + h;
  const float f = 0.22f * w;
  const std::array<ImVec2, 5> sheet = {ImVec2{left, top}, ImVec2{right - f, top},
                                       ImVec2{right, top + f}, ImVec2{right, bottom},
                                       ImVec2{left, bottom}};
  path(dl, sheet, c, 1.5f, true);
  const std::array<ImVec2, 3> fold = {ImVec2{right - f, top}, ImVec2{right - f, top + f},
                                      ImVec2{right, top + f}};
  path(dl, fold, c, 1.5f, false);
  const Color grid = scaled(c, 0.7f);
  for (int k = 1; k <= 4; ++k) {
    const float y = top + f + static_cast<float>(k) * (h - f) / 5;
    line(dl, {left + 6, y}, {right - 6, y}, grid, 1);
  }
  for (int k = 1; k <= 3; ++k) {
    const float x = left + static_cast<float>(k) * w / 4;
    line(dl, {x, top + f + 4}, {x, bottom - 6}, grid, 1);
  }
}

void paint_planks_icon(ImDrawList* dl, const Rect& sq, Color c) {
  const float w = 0.84f * sq.width();
  const float h = 0.6f * sq.height();
  const float left = sq.left + (sq.width() - w) / 2;
  const float top = sq.top + (sq.height() - h) / 2;
  box_inside(dl, {left, top}, {left + w, top + h}, c, 1.5f, 2);
  for (int k = 1; k <= 3; ++k) {
    const float y = top + static_cast<float>(k) * h / 4;
    line(dl, {left, y}, {left + w, y}, c, 1);
  }
  // Where each row's joint falls, as a fraction of the width. Neighbouring rows differ by at least
  // 0.3, so no joint runs on into the next row. The number of entries has to match the quarters
  // the height is cut into.
  constexpr std::array<float, 4> ends = {0.55f, 0.25f, 0.75f, 0.4f};
  for (std::size_t row = 0; row < ends.size(); ++row) {
    const float x = left + ends[row] * w;
    const float y0 = top + static_cast<float>(row) * h / 4;
    line(dl, {x, y0}, {x, y0 + h / 4}, c, 1);
  }
}

Response accent_button(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                       std::string_view label, bool enabled, float width, float height) {
  const WidgetLook& wl = look.look(colors.is_dark ? ThemeKind::dark : ThemeKind::light);
  const float radius = wl.states.rest.radius;
  ButtonStyle style;
  style.rest = {colors.accent, {}, 0, colors.on_accent, radius};
  style.hovered = {colors.accent_hover, {}, 0, colors.on_accent, radius};
  style.pressed = {colors.accent_pressed, {}, 0, colors.on_accent, radius};
  // Disabled looks the same as at rest here, so a caller that wants a greyed button has to draw
  // another kind, as the file picker does with text_button.
  style.disabled = {colors.accent, {}, 0, colors.on_accent, radius};
  style.font = look.text.button;
  return styled_button(ctx, look, id, label, style, enabled, width, height);
}

EmptyStateClicks empty_state_body(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                  const ThemeColors& colors, UiId id, const EmptyState& state,
                                  float icon_size, float width) {
  EmptyStateClicks clicks;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 start = ImGui::GetCursorScreenPos();
  const float left = start.x;
  const float right = start.x + width;
  const float middle = (left + right) / 2;
  float y = start.y;

  const Rect square{middle - icon_size / 2, y, middle + icon_size / 2, y + icon_size};
  // Without a painter the square stays blank, but its height is still used and its node still
  // logged.
  if (state.icon) state.icon(dl, square, colors.lead);
  ctx.log_node(id.with("icon"), AccessRole::image, "", square);
  y += icon_size + snapped(theme.length(LengthName::space_3));

  ImFont* title_font = style_font(look, theme, StyleName::title);
  const ImVec2 title = text_size(title_font, state.title);
  if (title_font) {
    dl->AddText(title_font, title_font->FontSize, {middle - title.x / 2, y}, im_color(colors.ink),
                state.title.data(), state.title.data() + state.title.size());
  }
  ctx.log_node(id.with("title"), AccessRole::heading, state.title,
               {middle - title.x / 2, y, middle + title.x / 2, y + title.y});
  y += title.y + snapped(theme.length(LengthName::space_1));

  ImFont* body_font = style_font(look, theme, StyleName::body);
  // Measured with the same wrap width it is drawn with, so that text.y takes in the wrapped lines
  // and the actions start below them.
  const ImVec2 text = text_size(body_font, state.text, width);
  const float text_left = middle - text.x / 2;
  if (body_font) {
    ui::add_wrapped_text(*dl, body_font, body_font->FontSize, {text_left, y},
                         im_color(colors.muted), state.text, width);
  }
  ctx.log_node(id.with("text"), AccessRole::label, state.text,
               {text_left, y, text_left + text.x, y + text.y});
  y += text.y;

  if (state.main || state.second) {
    y += snapped(theme.length(LengthName::space_4));
    const float h = icon_size >= 56 ? theme.length(LengthName::control_h_lg)
                                    : theme.length(LengthName::control_h);
    ImFont* strong = style_font(look, theme, StyleName::strong);
    // Each button is as wide as its label plus 32. Labels of 68 and 48 make buttons of 100 and 80;
    // with a gap of 8 the row is 188 wide and starts 94 left of the middle. An absent action
    // counts as 0 wide and drops the gap, so a single button is centred by itself.
    const float main_w = state.main ? text_size(strong, state.main->label).x + 32 : 0;
    const float second_w = state.second ? text_size(strong, state.second->label).x + 32 : 0;
    const float gap = state.main && state.second && main_w > 0 && second_w > 0
                          ? theme.length(LengthName::space_2)
                          : 0;
    const float x0 = middle - (main_w + gap + second_w) / 2;
    if (state.main) {
      ImGui::SetCursorScreenPos({x0, y});
      const Response r =
          accent_button(ctx, look, colors, id.with("main"), state.main->label, true, main_w, h);
      with_hover_help(ctx, r, state.main->hover, look.font(look.text.small));
      clicks.main = r.clicked;
    }
    if (state.second) {
      ImGui::SetCursorScreenPos({x0 + main_w + gap, y});
      ButtonStyle style =
          plain_button_style(look, colors.is_dark ? ThemeKind::dark : ThemeKind::light);
      style.font = theme.style(StyleName::strong).font;
      style.rest.text = style.hovered.text = style.pressed.text = colors.ink;
      const Response r = styled_button(ctx, look, id.with("second"), state.second->label, style,
                                       true, second_w, h);
      with_hover_help(ctx, r, state.second->hover, look.font(look.text.small));
      clicks.second = r.clicked;
    }
    y += h;
  }
  // What is painted into the draw list takes no room in ImGui's layout. One Dummy the size of the
  // block, laid from its start, makes the caller's next item follow below it.
  ImGui::SetCursorScreenPos(start);
  ImGui::Dummy({width, y - start.y});
  return clicks;
}

EmptyStateClicks show_list_scope(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                 const ThemeColors& colors, UiId id, const EmptyState& state,
                                 float icon_size, float width) {
  const float available = ImGui::GetContentRegionAvail().x;
  // A narrow area shrinks the block, and its text wraps sooner. With 500 available and a width of
  // 320 the block is inset by 90; with 280 available it takes all 280 and has no inset.
  const float w = std::min(width, available);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({at.x + (available - w) / 2, at.y});
  // The group holds the shifted left edge for the body and makes the block one item to the caller,
  // whose own left edge applies again after EndGroup.
  ImGui::BeginGroup();
  const EmptyStateClicks clicks =
      empty_state_body(ctx, look, theme, colors, id, state, icon_size, w);
  ImGui::EndGroup();
  return clicks;
}

}  // namespace widgets
}  // namespace plyfold::app::ui
