/*
 * Draws the frame around the side panels: the title bar with its hide button, and the narrow strip
 * with a show button that stands in for a shut panel. Both buttons go through chevron_button,
 * which handles the hit test, hover box, arrow, log entry and help. Hiding is only reported to the
 * caller as a return value, while showing changes the job screen and the stored flag right here.
 */
#include "app/commands/panel_chrome.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/core/ui_memory.hpp"

namespace plyfold::app::commands {

namespace {

// A flat 26-high button with a chevron at its centre.
bool chevron_button(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, const ui::Rect& r, std::string_view label,
                    std::string_view hover, float size, Pointing way, ui::Color ink) {
  // The id is made from the label alone, so two buttons with the same label in one frame would
  // share it.
  const ui::UiId uid = ui::id(label);
  const ui::Hit hit = ui::hit_area(uid, r);
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  // Painted before the chevron, which would otherwise be covered by the filled box.
  if (hit.response.hovered) hover_box(painter, theme, colors, r);
  paint_chevron(painter, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}, size, way, ink);
  ctx.log_node(uid, ui::AccessRole::button, std::string(label), r);
  ui::with_hover_help(ctx, hit.response, hover, ui::style_font(look, theme, ui::StyleName::small));
  // A double click counts as a press too, so quick repeated clicks are not lost when the hit area
  // reports one as double.
  return hit.response.clicked || hit.double_clicked;
}

}  // namespace

void hover_box(ImDrawList& painter, const ui::Theme& theme, const ui::ThemeColors& colors,
               const ui::Rect& r) {
  // Gives a whole number from 0 to 255: a theme radius of 5.6 becomes 6, and a negative one
  // becomes 0.
  const float radius =
      std::clamp(std::round(theme.length(ui::LengthName::radius_sm)), 0.0f, 255.0f);
  painter.AddRectFilled({r.left, r.top}, {r.right, r.bottom}, ui::im_color(colors.plan), radius);
  const float edge = theme.length(ui::LengthName::stroke_control);
  if (edge > 0) {
    painter.AddRect({r.left, r.top}, {r.right, r.bottom}, ui::im_color(colors.field_border), radius,
                    0, edge);
  }
}

// The arrow is `size` long across its open side and half that deep. Size 10 pointing right runs
// from (-2.5, -5) through (2.5, 0) to (-2.5, 5) around the centre.
void paint_chevron(ImDrawList& painter, ImVec2 c, float size, Pointing way, ui::Color ink) {
  if (ink.a == 0) return;
  const float h = size / 2;
  const float q = size / 4;
  switch (way) {
    case Pointing::right:
      painter.PathLineTo({c.x - q, c.y - h});
      painter.PathLineTo({c.x + q, c.y});
      painter.PathLineTo({c.x - q, c.y + h});
      break;
    case Pointing::left:
      painter.PathLineTo({c.x + q, c.y - h});
      painter.PathLineTo({c.x - q, c.y});
      painter.PathLineTo({c.x + q, c.y + h});
      break;
    case Pointing::down:
      painter.PathLineTo({c.x - h, c.y - q});
      painter.PathLineTo({c.x, c.y + q});
      painter.PathLineTo({c.x + h, c.y - q});
      break;
    case Pointing::up:
      painter.PathLineTo({c.x - h, c.y + q});
      painter.PathLineTo({c.x, c.y - q});
      painter.PathLineTo({c.x + h, c.y + q});
      break;
  }
  // Strokes the three points as an open line, since the flags are 0, and clears the path so the
  // next shape starts fresh.
  painter.PathStroke(ui::im_color(ink), 0, 1.75f);
}

// Returns true in the frame the hide button is clicked and changes no panel state itself; the
// caller has to act on it.
bool panel_title_bar(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     const ui::ThemeColors& colors, const ui::Rect& rect, std::string_view title,
                     PanelSide side) {
  const ui::Rect bar{rect.left, rect.top, rect.right, rect.top + 32};
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  painter.AddRectFilled({bar.left, bar.top}, {bar.right, bar.bottom}, ui::im_color(colors.subtle));
  const float line = static_cast<float>(colors.stroke_rule);
  if (line > 0) {
    // Half the thickness up from the foot, so the whole line falls inside the bar: 1 thick, it
    // covers the last of the 32 points.
    const float y = bar.bottom - line / 2;
    painter.AddLine({bar.left, y}, {bar.right, y}, ui::im_color(colors.border), line);
  }
  if (ImFont* font = ui::style_font(look, theme, ui::StyleName::strong)) {
    painter.AddText(font, font->FontSize, {bar.left + 12, bar.top + (32 - font->FontSize) / 2},
                    ui::im_color(colors.ink), title.data(), title.data() + title.size());
  }
  ctx.log_node(ui::id("panel title", std::string(title)), ui::AccessRole::heading,
               std::string(title), bar);
  // A section has a title but nothing to hide, so it gets no button and never reports a click.
  if (side == PanelSide::section) return false;
  // Puts a box 26 wide 5 points short of the edge: with bar.right at 300 the centre is 282 and the
  // box runs from 269 to 295.
  const float cx = bar.right - 18;
  const float cy = (bar.top + bar.bottom) / 2;
  const bool contents = side == PanelSide::contents;
  return chevron_button(ctx, look, theme, colors, {cx - 13, cy - 12, cx + 13, cy + 12},
                        contents ? "Hide Contents" : "Hide Properties",
                        "Hide this panel: more room for the plan", 9,
                        contents ? Pointing::left : Pointing::right, colors.muted);
}

// Fills the whole strip and puts the button at its top, 3 points in from the sides. Any side other
// than contents is treated as Properties.
void panel_show_buttons(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                        PanelSide side) {
  const ui::ThemeColors& colors = args.theme.colors(args.kind);
  const ui::Rect& r = args.rect;
  ImGui::GetWindowDrawList()->AddRectFilled({r.left, r.top}, {r.right, r.bottom},
                                            ui::im_color(colors.panel));
  const bool contents = side == PanelSide::contents;
  const ui::Rect button{r.left + 3, r.top + 3, r.right - 3, r.top + 3 + 26};
  if (!chevron_button(ctx, args.look, args.theme, colors, button,
                      contents ? "Show Contents" : "Show Properties",
                      contents ? "Show the plan's layers and the rooms"
                               : "Show what's picked and the job summary",
                      10, contents ? Pointing::right : Pointing::left, colors.ink)) {
    return;
  }
  if (contents) {
    // The flag on the job screen and the one in ctx.memory are set together so they agree; the
    // text key must match the one used wherever the flag is read back.
    js.contents_shut = false;
    ui::store_panel_flag(ctx.memory, "contents shut", false);
  } else {
    js.properties_shut = false;
    ui::store_panel_flag(ctx.memory, "properties shut", false);
  }
}

}  // namespace plyfold::app::commands
