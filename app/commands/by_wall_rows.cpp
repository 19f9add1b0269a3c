/*
 * Lays out and paints the rows of the by-wall panel: labels, typed boxes, arrow buttons, wall rows
 * and the next-wall hint. Most of them take their place from the cursor, reserve it with an ImGui
 * item, paint over it through the window's draw list and log a node with the same rectangle.
 * Nothing here changes the tool's state; clicks go back to the caller as a way or a response. Text
 * and chosen arrows are drawn from the arguments of each call, so the rows keep nothing between
 * frames.
 */
#include "app/commands/by_wall_rows.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"
#include "plan/walls/wall_words.hpp"

namespace plyfold::app::commands {
namespace {

using ui::StyleName;

constexpr float box_radius = 6;
constexpr float text_inset = 10;
// Words start at a fixed column, so they line up whatever the width of the number before them.
constexpr float word_inset = 34;
constexpr std::string_view next_hint_text = "Next: type its length or click its corner";

// A unit step in screen coordinates, where y grows downward: up is therefore (0, -1). None gives a
// zero vector.
ImVec2 way_vector(WallWay way) {
  switch (way) {
    case WallWay::right:
      return {1, 0};
    case WallWay::left:
      return {-1, 0};
    case WallWay::up:
      return {0, -1};
    case WallWay::down:
      return {0, 1};
    case WallWay::none:
      break;
  }
  return {0, 0};
}

void paint_text(ImDrawList* dl, ImFont* font, ImVec2 at, ui::Color colour, std::string_view text) {
  if (!font || text.empty()) return;
  dl->AddText(font, font->FontSize, at, ui::im_color(colour), text.data(),
              text.data() + text.size());
}

// An outline inside the rectangle: ImGui centres its strokes on the path.
void inside_outline(ImDrawList* dl, const ui::Rect& r, ui::Color colour, float radius,
                    float width) {
  // A theme may have no stroke; a width of zero or less draws nothing.
  if (width <= 0) return;
  // The path moves in by half the width and the radius shrinks to match. For a rectangle from 0 to
  // 20, width 2 and radius 6, the path runs from 1 to 19 with radius 5, and the stroke's outer
  // edge lands on 0 and 20. The max stops a small radius from going negative.
  const float h = width / 2;
  dl->AddRect({r.left + h, r.top + h}, {r.right - h, r.bottom - h}, ui::im_color(colour),
              std::max(0.0f, radius - h), 0, width);
}

// The label of a row in small and muted, centred in height on a box of
// that size, laid out at the cursor.
void row_label(ui::FrameContext& ctx, const ByWallLook& bl, ui::UiId id, std::string_view label,
               float width, float height) {
  ImFont* font = ui::style_font(bl.look, bl.theme, StyleName::small);
  const ImVec2 size = ui::panel::text_extent(font, label);
  // A width of 0 asks for the text's own width; a fixed one lets the boxes of several rows line
  // up.
  const float w = width > 0 ? width : size.x;
  // Read before the Dummy, which moves the cursor on. The text is then painted by hand at this
  // spot, since a Dummy draws nothing.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy({w, height});
  paint_text(ImGui::GetWindowDrawList(), font, {at.x, at.y + (height - size.y) / 2},
             bl.colors.muted, label);
  ctx.log_node(id, ui::AccessRole::label, std::string(label),
               {at.x, at.y, at.x + w, at.y + height});
}

// The arrows of a row, each with its hover, after the label and the box.
WallWay arrows(ui::FrameContext& ctx, const ByWallLook& bl, ui::UiId id,
               std::initializer_list<WallWay> ways, WallWay chosen, std::string_view subject) {
  // Stays none when no arrow was clicked, which callers take as no change. None also serves as the
  // chosen way when no arrow should look chosen, because the lists of ways never contain it.
  WallWay clicked = WallWay::none;
  const float radius = bl.theme.length(ui::LengthName::radius_md);
  for (const WallWay way : ways) {
    // A narrow panel puts the arrows that don't fit on the next line.
    ImGui::SameLine();
    if (ImGui::GetContentRegionAvail().x < arrow_button_side) ImGui::NewLine();
    // The word for the way makes each arrow's id unique within its row.
    const ui::Response r =
        direction_arrow_button(ctx, radius, bl.colors, id.with(way_word(way)), way, way == chosen);
    const std::string help = std::string(subject) + " goes " + std::string(way_word(way)) + " (" +
                             std::string(way_word_capitalized(way)) + " arrow)";
    ui::with_hover_help(ctx, r, help);
    if (r.clicked) clicked = way;
  }
  return clicked;
}

}  // namespace

std::array<ArrowStroke, 3> arrow_strokes(ImVec2 c, WallWay way) {
  const ImVec2 d = way_vector(way);
  // The direction turned by a quarter, used to spread the two strokes of the head to either side
  // of the shaft.
  const ImVec2 across{-d.y, d.x};
  // For centre (10, 10) and right, the tip is (17, 10) and back is (12.5, 10). The shaft runs from
  // (3, 10) to the tip, and the head's strokes end at (12.5, 14.5) and (12.5, 5.5). With none, all
  // points fall on the centre.
  const ImVec2 tip{c.x + 7 * d.x, c.y + 7 * d.y};
  const ImVec2 back{tip.x - 4.5f * d.x, tip.y - 4.5f * d.y};
  return {ArrowStroke{{c.x - 7 * d.x, c.y - 7 * d.y}, tip},
          ArrowStroke{tip, {back.x + 4.5f * across.x, back.y + 4.5f * across.y}},
          ArrowStroke{tip, {back.x - 4.5f * across.x, back.y - 4.5f * across.y}}};
}

// The lowercase word goes into hover sentences and into the arrows' ids, so two ways must not
// share one.
std::string_view way_word(WallWay way) {
  switch (way) {
    case WallWay::right:
      return "right";
    case WallWay::left:
      return "left";
    case WallWay::up:
      return "up";
    case WallWay::down:
      return "down";
    case WallWay::none:
      break;
  }
  return "";
}

// The form that starts with a capital names the key in the hover and the button in the access log.
std::string_view way_word_capitalized(WallWay way) {
  switch (way) {
    case WallWay::right:
      return "Right";
    case WallWay::left:
      return "Left";
    case WallWay::up:
      return "Up";
    case WallWay::down:
      return "Down";
    case WallWay::none:
      break;
  }
  return "";
}

ui::Response direction_arrow_button(ui::FrameContext& ctx, float radius_md,
                                    const ui::ThemeColors& colors, ui::UiId id, WallWay way,
                                    bool chosen) {
  bool clicked = false;
  {
    // Each arrow uses the same ImGui label, so the pushed id is what tells them apart; without it,
    // arrows in one window would collide.
    const ui::ScopedId scope(id);
    clicked = ImGui::InvisibleButton("arrow", {arrow_button_side, arrow_button_side});
  }
  // Must come right after the button, as it reads ImGui's last item. The click is then set from
  // the button's own return value.
  ui::Response r = ui::last_item_response(id);
  r.clicked = clicked;
  const float radius = ui::whole_radius(radius_md);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ui::Color fill = chosen ? colors.accent : colors.plan;
  dl->AddRectFilled({r.rect.left, r.rect.top}, {r.rect.right, r.rect.bottom}, ui::im_color(fill),
                    radius);
  // The chosen arrow is a solid accent fill without an outline, so hovering changes the look of
  // the others only.
  if (!chosen) {
    inside_outline(dl, r.rect, r.hovered ? colors.ink : colors.field_border, radius,
                   colors.stroke_control);
  }
  const ImVec2 centre{(r.rect.left + r.rect.right) / 2, (r.rect.top + r.rect.bottom) / 2};
  const ImU32 ink = ui::im_color(chosen ? colors.on_accent : colors.ink);
  for (const ArrowStroke& s : arrow_strokes(centre, way)) dl->AddLine(s.from, s.to, ink, 1.8f);
  ui::AccessState access;
  access.selected = chosen;
  ctx.log_node(id, ui::AccessRole::button, std::string(way_word_capitalized(way)), r.rect, access);
  return r;
}

void typed_length_box(ui::FrameContext& ctx, const ByWallLook& bl, ui::UiId id,
                      std::string_view text, bool typed) {
  // Taken before the Dummy moves the cursor; the box, its outline and the logged rectangle are all
  // built from it.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Hover only: the keys type into it, never a click.
  ImGui::Dummy({typed_box_width, typed_box_height});
  const ui::Rect box{at.x, at.y, at.x + typed_box_width, at.y + typed_box_height};
  const ui::ThemeColors& c = bl.colors;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled({box.left, box.top}, {box.right, box.bottom}, ui::im_color(c.plan), box_radius);
  inside_outline(dl, box, typed ? c.accent : c.field_border, box_radius, c.stroke_control);
  if (typed && c.focus_ring > 0) {
    // Half the ring's width is added because the stroke is centred on its path. With a gap of 2
    // and a ring of 2 the path lies 3 outside the box, and the ring covers 2 to 4. It is painted
    // beyond the reserved space and takes no room in the layout.
    const float grow = c.focus_gap + c.focus_ring / 2.0f;
    dl->AddRect({box.left - grow, box.top - grow}, {box.right + grow, box.bottom + grow},
                ui::im_color(c.accent), box_radius, 0, c.focus_ring);
  }
  // The caret is only painted; the logged value further down uses the text without it.
  const std::string shown = std::string(text) + (typed ? "|" : "");
  ImFont* font = ui::style_font(bl.look, bl.theme, StyleName::strong);
  const ImVec2 size = ui::panel::text_extent(font, shown);
  paint_text(dl, font, {box.left + 8, box.top + (typed_box_height - size.y) / 2}, c.ink, shown);
  ui::AccessState access;
  access.focused = typed;
  access.value = std::string(text);
  ctx.log_node(id, ui::AccessRole::text_field, "", box, access);
}

WallWay by_wall_length_row(ui::FrameContext& ctx, const ByWallLook& bl, std::string_view text,
                           WallWay chosen) {
  const ui::UiId id = ui::id("by wall length");
  // Grouped so that label, box and arrows count as one item for whatever is laid out next.
  ImGui::BeginGroup();
  ImGui::AlignTextToFramePadding();
  row_label(ctx, bl, id.with("label"), "Length", 0, typed_box_height);
  ImGui::SameLine();
  // There is a single box in this row, so it is always the one that takes the keys.
  typed_length_box(ctx, bl, id.with("box"), text, true);
  const WallWay clicked = arrows(
      ctx, bl, id, {WallWay::left, WallWay::up, WallWay::right, WallWay::down}, chosen, "The wall");
  ImGui::EndGroup();
  return clicked;
}

WallWay start_offset_row(ui::FrameContext& ctx, const ByWallLook& bl, std::string_view label,
                         std::string_view text, WallWay chosen, bool typed, bool across) {
  // The label is part of the id, which keeps the Across and Down rows apart; two rows with the
  // same label would share their ids.
  const ui::UiId id = ui::id("by wall offset", label);
  ImGui::BeginGroup();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // The label's fixed box, centred on the row's 32 points.
  ImGui::SetCursorScreenPos({at.x, at.y + (typed_box_height - 20) / 2});
  row_label(ctx, bl, id.with("label"), label, 48, 20);
  ImGui::SameLine();
  // The label was set lower to centre it, and SameLine would carry that height over to the box.
  // With a 32 point row and a 20 point label that is 6 points, so y goes back to the row's top.
  ImGui::SetCursorScreenPos({ImGui::GetCursorScreenPos().x, at.y});
  typed_length_box(ctx, bl, id.with("box"), text, typed);
  // The row's axis decides its arrows, so an Across row can't return up or down. typed_rows in the
  // panel relies on this.
  const WallWay clicked = across
                              ? arrows(ctx, bl, id, {WallWay::left, WallWay::right}, chosen, label)
                              : arrows(ctx, bl, id, {WallWay::up, WallWay::down}, chosen, label);
  ImGui::EndGroup();
  return clicked;
}

ui::Response by_wall_wall_row(ui::FrameContext& ctx, const ByWallLook& bl, std::size_t index,
                              plan::PlanVector step, bool highlighted, bool clickable) {
  const ui::UiId id = ui::id("by wall row", index);
  // At least 1, because ImGui asserts on an invisible button with no width, and the space left can
  // shrink to nothing or below.
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  bool clicked = false;
  if (clickable) {
    const ui::ScopedId scope(id);
    clicked = ImGui::InvisibleButton("row", {width, wall_row_height});
  } else {
    ImGui::Dummy({width, wall_row_height});
  }
  ui::Response r = ui::last_item_response(id);
  r.clicked = clicked;
  // Set to the full row, so the fill, the text positions and the logged node share the same edges.
  r.rect = {at.x, at.y, at.x + width, at.y + wall_row_height};
  const ui::ThemeColors& c = bl.colors;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float radius = ui::whole_radius(bl.theme.length(ui::LengthName::radius_md));
  // The highlight comes first, so a highlighted row looks the same whether or not the pointer is
  // on it. A row that can't be clicked shows no hover at all.
  if (highlighted) {
    dl->AddRectFilled({r.rect.left, r.rect.top}, {r.rect.right, r.rect.bottom},
                      ui::im_color(c.accent_soft), radius);
  } else if (clickable && r.hovered) {
    dl->AddRectFilled({r.rect.left, r.rect.top}, {r.rect.right, r.rect.bottom},
                      ui::im_color(c.plan), radius);
    inside_outline(dl, r.rect, c.field_border, radius, c.stroke_control);
  }
  const std::string number = std::to_string(index + 1);
  const std::string word = plan::walls::wall_direction_word(step.x, step.y);
  const std::string length = plan::walls::wall_row_length_text(step.x, step.y);
  ImFont* body = ui::style_font(bl.look, bl.theme, StyleName::body);
  ImFont* strong = ui::style_font(bl.look, bl.theme, StyleName::strong);
  // Each font has its own height, so the centring is measured per font and text.
  const auto middle = [&](ImFont* font, std::string_view t) {
    return r.rect.top + (wall_row_height - ui::panel::text_extent(font, t).y) / 2;
  };
  paint_text(dl, body, {r.rect.left + text_inset, middle(body, number)},
             highlighted ? c.accent : c.muted, number);
  const ui::Color ink = highlighted ? c.accent : c.ink;
  paint_text(dl, body, {r.rect.left + word_inset, middle(body, word)}, ink, word);
  // Lengths are aligned to the right: with the row's right edge at 300 and a text 60 wide, it
  // starts at 300 - 10 - 60 = 230.
  const float length_w = ui::panel::text_extent(strong, length).x;
  paint_text(dl, strong, {r.rect.right - text_inset - length_w, middle(strong, length)}, ink,
             length);
  ui::AccessState access;
  // Color alone doesn't carry the highlight: it is logged as selected, and a preview row is logged
  // as a disabled label rather than a button.
  access.selected = highlighted;
  access.disabled = !clickable;
  ctx.log_node(id, clickable ? ui::AccessRole::button : ui::AccessRole::label,
               "Wall " + number + ": " + word + " " + length, r.rect, access);
  if (clickable) ui::with_hover_help(ctx, r, "Fix this wall: type its length again");
  return r;
}

void panel_paragraph(ui::FrameContext& ctx, const ByWallLook& bl, std::string_view text) {
  // The id comes from the text itself, so a heading should appear only once in the panel.
  ui::wrapped_text(ctx, bl.look, bl.theme, StyleName::strong, bl.colors.ink, text,
                   ui::id("panel paragraph", text), ui::AccessRole::heading);
}

void by_wall_next_hint(ui::FrameContext& ctx, const ByWallLook& bl, std::size_t walls) {
  // Same height and insets as a wall row, so nothing below moves when the hint gives way to a
  // previewed wall.
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy({width, wall_row_height});
  const ui::Rect row{at.x, at.y, at.x + width, at.y + wall_row_height};
  const std::string number = std::to_string(walls + 1);
  ImFont* body = ui::style_font(bl.look, bl.theme, StyleName::body);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Measured on the number and used for both texts, which share one font and so one line height.
  const float y = row.top + (wall_row_height - ui::panel::text_extent(body, number).y) / 2;
  paint_text(dl, body, {row.left + text_inset, y}, bl.colors.muted, number);
  paint_text(dl, body, {row.left + word_inset, y}, bl.colors.muted, next_hint_text);
  ctx.log_node(ui::id("by wall next"), ui::AccessRole::label,
               "Wall " + number + ": " + std::string(next_hint_text), row);
}

}  // namespace plyfold::app::commands
