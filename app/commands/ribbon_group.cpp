/*
 * Lays out and draws the ribbon's groups from left to right in one pass, and hands back the
 * command of whatever was clicked without running it. The ImGui cursor carries the layout: each
 * button, column and group starts at the cursor and leaves it at its own right end for the next
 * one. Small buttons wait in a column until three are gathered, a large button follows or the
 * group ends, and are then drawn together at one width. A chosen command travels up as an optional
 * that a later click in the same frame overwrites.
 */
#include "app/commands/ribbon_group.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/ui/widgets/ribbon_drop_rows.hpp"

namespace plyfold::app::commands {

namespace {

constexpr float large_height = 58;
// Three small rows of 19, begun 1 below the top, end at 1 + 57 = 58, level with the foot of a
// large button. Change the two heights together.
constexpr float small_height = 19;

// Scales all four channels, alpha too, so a refused button's ink also turns more transparent. The
// added 0.5 makes the cast round to nearest: 255 becomes 114.75 + 0.5, cut to 115.
ui::Color dimmed(ui::Color c) {
  const auto f = [](std::uint8_t v) {
    return static_cast<std::uint8_t>(static_cast<float>(v) * 0.45f + 0.5f);
  };
  return {f(c.r), f(c.g), f(c.b), f(c.a)};
}

// The suffix, with its space, is the only mark of a tool here. It decides no more than the role
// the button is logged under.
bool is_tool(const RibbonButton& b) { return b.id_text.ends_with(" tool"); }

// One button in its rectangle: its command when clicked, or its drop
// entry's.
std::optional<Command> draw_button(ui::FrameContext& ctx, const RibbonLook& look,
                                   const RibbonButton& b, ui::Rect r, float help_top) {
  // The corner, cut to whole units, is part of the id, so two buttons with the same id text at
  // different places keep separate ids.
  const ui::UiId uid = ui::id("ribbon", b.id_text, static_cast<std::int64_t>(r.left),
                              static_cast<std::int64_t>(r.top));
  const bool enabled = !b.refusal.has_value();
  ImGui::SetCursorScreenPos({r.left, r.top});
  ImGui::PushID(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(uid.value())));
  ImGui::BeginDisabled(!enabled);
  // ImGui asserts on an invisible button with a zero side, hence the least size of 1 by 1.
  const bool pressed =
      ImGui::InvisibleButton("button", {std::max(r.width(), 1.0f), std::max(r.height(), 1.0f)});
  ImGui::EndDisabled();
  // Without this flag ImGui reports a disabled item as not hovered, and a refused button could
  // never show its reason.
  const bool hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
  const bool focused = enabled && ImGui::IsItemFocused();
  ui::Response response = ui::last_item_response(uid);
  response.hovered = hovered;
  response.disabled = !enabled;
  ui::AccessState state;
  state.disabled = !enabled;
  state.selected = b.lit;
  state.focused = focused;
  ctx.log_node(uid, (is_tool(b) || b.toggle) ? ui::AccessRole::segment : ui::AccessRole::button,
               b.id_text, r, state);
  // The refusal is read only when the button is not enabled, which by the test above means that it
  // holds a value.
  ui::with_hover_help_under(ctx, response, enabled ? b.tooltip : *b.refusal, help_top, look.small);

  ImDrawList& painter = *ImGui::GetWindowDrawList();
  const float radius = look.theme.length(ui::LengthName::radius_md);
  ui::Color ink = look.colors.ink;
  // The order ranks the states: a refused button shows neither the lit fill nor the hover box, and
  // a lit one does not change under the pointer.
  if (!enabled) {
    ink = dimmed(look.colors.muted);
  } else if (b.lit) {
    painter.AddRectFilled({r.left, r.top}, {r.right, r.bottom}, ui::im_color(look.colors.accent),
                          radius);
    ink = look.colors.on_accent;
  } else if (hovered) {
    painter.AddRectFilled({r.left, r.top}, {r.right, r.bottom}, ui::im_color(look.colors.plan),
                          radius);
    painter.AddRect({r.left, r.top}, {r.right, r.bottom}, ui::im_color(look.colors.field_border),
                    radius, 0, look.theme.length(ui::LengthName::stroke_control));
  }
  // Drawn outside the rectangle by the gap, so the ring stays visible around a lit button filled
  // with the same accent colour.
  if (focused) {
    const float gap = look.theme.length(ui::LengthName::focus_gap);
    painter.AddRect({r.left - gap, r.top - gap}, {r.right + gap, r.bottom + gap},
                    ui::im_color(look.colors.accent), radius, 0,
                    look.theme.length(ui::LengthName::focus_ring));
  }
  const ImU32 ink_u = ui::im_color(ink);
  const float mid_x = (r.left + r.right) / 2;
  const float mid_y = (r.top + r.bottom) / 2;
  if (!b.small) {
    // The icon box is 20 units wide at scale 1, so starting 10 left of the middle centres it.
    paint_icon(painter, b.icon, {mid_x - 10, r.top + 8}, 1, ink_u);
    const ImVec2 size = ui::panel::text_extent(look.body, b.caption);
    if (look.body != nullptr) {
      painter.AddText(look.body, look.body->FontSize, {mid_x - size.x / 2, r.bottom - 8 - size.y},
                      ink_u, b.caption.c_str());
    }
  } else {
    // At scale 0.8 the 20-unit box is 16 wide and high, so 8 above the middle centres it. It
    // covers 6 to 22 from the left and the caption starts at 28, as ribbon_button_width reckons.
    paint_icon(painter, b.icon, {r.left + 6, mid_y - 8}, 0.8f, ink_u);
    const ImVec2 size = ui::panel::text_extent(look.body, b.caption);
    if (look.body != nullptr) {
      painter.AddText(look.body, look.body->FontSize, {r.left + 28, mid_y - size.y / 2}, ink_u,
                      b.caption.c_str());
    }
  }
  std::optional<Command> chosen;
  if (b.drop_entries.empty()) {
    if (pressed && enabled) chosen = b.command;
  } else {
    // A button with a list only opens it; its own command is never returned. The popup's name is
    // resolved under the id pushed above, so the same word serves every button, and the open, test
    // and begin calls must all stay before PopID.
    if (pressed && enabled) ImGui::OpenPopup("drop");
    const bool open = ImGui::IsPopupOpen("drop");
    const float quarter = std::numbers::pi_v<float> / 2;
    ui::paint_fold_triangle(&painter, {r.right - 11, mid_y}, 8, open ? -quarter : quarter, ink);
    ImGui::SetNextWindowPos({r.left, r.bottom});
    if (ImGui::BeginPopup("drop")) {
      if (look.widgets != nullptr) {
        std::vector<ui::DropRow> rows;
        for (const RibbonDropEntry& entry : b.drop_entries)
          rows.push_back({entry.label, entry.hint});
        // The rows were filled in the order of the drop entries, so the row number that comes back
        // indexes the entries directly.
        if (const auto row =
                ui::ribbon_drop_rows(ctx, *look.widgets, look.theme, look.colors, uid, rows)) {
          chosen = b.drop_entries[*row].command;
          ImGui::CloseCurrentPopup();
        }
      }
      // ImGui wants EndPopup only after a BeginPopup that returned true, so it belongs inside this
      // branch.
      ImGui::EndPopup();
    }
  }
  ImGui::PopID();
  return chosen;
}

// Draws a small button as a tick box and gives its command when the tick changes. Without the
// widgets' look it draws nothing, but the column has already set aside its row and width.
std::optional<Command> draw_tick_box(ui::FrameContext& ctx, const RibbonLook& look,
                                     const RibbonButton& b, ui::Rect r, float help_top) {
  if (look.widgets == nullptr) return std::nullopt;
  const ui::UiId uid = ui::id("ribbon", b.id_text, static_cast<std::int64_t>(r.left),
                              static_cast<std::int64_t>(r.top));
  const bool enabled = !b.refusal.has_value();
  ImGui::SetCursorScreenPos({r.left + 4, r.top});
  // The widget works on a local copy that is then dropped. The lasting state comes from running
  // the command, and the box shows it once the button is built again with a new lit value.
  bool ticked = b.lit;
  ImGui::BeginDisabled(!enabled);
  ui::Response response = ui::checkbox(ctx, *look.widgets, look.theme, look.colors, uid, ticked,
                                       b.caption, b.id_text, r.height());
  ImGui::EndDisabled();
  response.hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
  response.disabled = !enabled;
  // The newest log entry is marked disabled only if it carries this box's id, so another node's
  // entry is not changed by mistake.
  if (!ctx.log.empty() && ctx.log.back().id == uid) ctx.log.back().state.disabled = !enabled;
  ui::with_hover_help_under(ctx, response, enabled ? b.tooltip : *b.refusal, help_top, look.small);
  // The command already carries the state the click switches to.
  if (response.changed && enabled) return b.command;
  return std::nullopt;
}

}  // namespace

// The result keeps references to the Theme and the colours and a pointer to the widgets' look, so
// all three must outlive it. Do not pass temporaries.
RibbonLook ribbon_look(const ui::UiLook& widgets, const ui::Theme& theme,
                       const ui::ThemeColors& colors) {
  return {theme, colors, ui::style_font(widgets, theme, ui::StyleName::body),
          ui::style_font(widgets, theme, ui::StyleName::small), &widgets};
}

// The scale moves the points but not the line width, so an icon at 0.8 has lines as thick as one
// at full size.
void paint_icon(ImDrawList& painter, const RibbonIcon& icon, ImVec2 origin, float scale,
                ImU32 ink) {
  const float width = ((ink >> IM_COL32_A_SHIFT) & 0xFF) == 0 ? 0.0f : 1.5f;
  for (const IconStroke& stroke : icon.strokes) {
    std::vector<ImVec2> points;
    for (const IconPoint& p : stroke.points) {
      points.push_back({origin.x + scale * p.x, origin.y + scale * p.y});
    }
    // A line needs two points; an empty or one-point stroke is passed over.
    if (points.size() < 2) continue;
    painter.AddPolyline(points.data(), static_cast<int>(points.size()), ink,
                        stroke.closed ? ImDrawFlags_Closed : 0, width);
  }
}

// Must agree with the offsets used in drawing, since the layout trusts this width. A caption 30
// wide gives 54 for a large button, as 50 is under the least width, 66 for a small one and 80 for
// a small one with a list. The tick box formula applies only when the button is also small.
float ribbon_button_width(const RibbonLook& look, const RibbonButton& button) {
  const float w = ui::panel::text_extent(look.body, button.caption).x;
  float width = std::max(w + 20, 54.0f);
  if (button.small) width = w + 28 + 8;
  if (button.small && button.tick_box) {
    width = w + look.theme.length(ui::LengthName::space_2) + 24 + 8;
  }
  if (!button.drop_entries.empty()) width += 14;
  return width;
}

// Gives every button in the column the width of the widest, so their hover boxes line up. The
// column holds pointers into the group's buttons, so the group must stay alive and unchanged until
// this has run.
void ribbon_group_buttons(ui::FrameContext& ctx, const RibbonLook& look, float top, float help_top,
                          std::vector<const RibbonButton*>& column,
                          std::optional<Command>& chosen) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  float width = 0;
  for (const RibbonButton* b : column) width = std::max(width, ribbon_button_width(look, *b));
  float bottom = top;
  for (std::size_t i = 0; i < column.size(); ++i) {
    const RibbonButton& b = *column[i];
    // The rows start 1, 20 and 39 below the top.
    const float y = top + 1 + small_height * static_cast<float>(i);
    const ui::Rect r{at.x, y, at.x + width, y + (b.tick_box ? 20.0f : small_height)};
    const auto clicked = b.tick_box ? draw_tick_box(ctx, look, b, r, help_top)
                                    : draw_button(ctx, look, b, r, help_top);
    if (clicked) chosen = clicked;
    bottom = std::max(bottom, r.bottom);
  }
  column.clear();
  // Drawing the buttons moved the cursor, so it is set from the saved corner: right of the column
  // with a gap of 4, at the old height.
  ImGui::SetCursorScreenPos({at.x + width + 4, at.y});
  (void)bottom;
}

// Fills the group from the left and learns its width only by drawing it, which is why the name and
// the separator come last. A group without buttons still takes 8 + 6 = 14 units.
std::optional<Command> ribbon_group(ui::FrameContext& ctx, const RibbonLook& look,
                                    const RibbonGroup& group, ui::Rect band,
                                    std::optional<float> help_top) {
  const float top = band.top + 6;
  const float help = help_top.value_or(band.bottom);
  const ImVec2 start = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({start.x + 8, start.y});
  std::optional<Command> chosen;
  std::vector<const RibbonButton*> column;
  for (const RibbonButton& b : group.buttons) {
    if (b.small) {
      column.push_back(&b);
      if (column.size() == 3) ribbon_group_buttons(ctx, look, top, help, column, chosen);
      continue;
    }
    // Small buttons that came before this large one must be drawn first, or they would land to its
    // right.
    if (!column.empty()) ribbon_group_buttons(ctx, look, top, help, column, chosen);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = ribbon_button_width(look, b);
    if (auto clicked =
            draw_button(ctx, look, b, {at.x, top, at.x + width, top + large_height}, help)) {
      chosen = clicked;
    }
    ImGui::SetCursorScreenPos({at.x + width + 2, at.y});
  }
  // Draws a last column of one or two; without this they would never appear.
  if (!column.empty()) ribbon_group_buttons(ctx, look, top, help, column, chosen);
  const float end = ImGui::GetCursorScreenPos().x + 6;
  // Here the next group begins, at the height this one started from.
  ImGui::SetCursorScreenPos({end, start.y});
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  const ImVec2 name = ui::panel::text_extent(look.small, group.name);
  if (look.small != nullptr) {
    painter.AddText(look.small, look.small->FontSize,
                    {(start.x + end) / 2 - name.x / 2, band.bottom - 6 - name.y},
                    ui::im_color(look.colors.muted), group.name.c_str());
  }
  const float rule = look.theme.length(ui::LengthName::stroke_rule);
  // The line is centred half its width inside the end, so its right edge falls exactly on the
  // group's end.
  painter.AddLine({end - rule / 2, band.top + 8}, {end - rule / 2, band.bottom - 8},
                  ui::im_color(look.colors.border), rule);
  return chosen;
}

std::optional<Command> ribbon_groups_row(ui::FrameContext& ctx, const RibbonLook& look,
                                         const std::vector<RibbonGroup>& groups, ui::Rect band,
                                         std::optional<float> help_top) {
  std::optional<Command> chosen;
  ImGui::SetCursorScreenPos({band.left, band.top});
  for (const RibbonGroup& group : groups) {
    // Every group is drawn even after a click; leaving the loop early would blank the rest of the
    // ribbon for that frame.
    if (auto clicked = ribbon_group(ctx, look, group, band, help_top)) chosen = clicked;
  }
  return chosen;
}

}  // namespace plyfold::app::commands
