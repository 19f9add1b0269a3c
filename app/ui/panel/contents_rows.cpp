/*
 * Each row submits one InvisibleButton as its only sized item, reads that item's rectangle back,
 * and paints everything else over it through the window's draw list, which moves no layout.
 * Painting goes from back to front: fill, then marks and glyph, then text. The row finally
 * attaches its hover help and logs what it drew. Neither row keeps state: picked and ticked come
 * from the caller, and the press goes back to it.
 */
#include "app/ui/panel/contents_rows.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app::ui::panel {
namespace {

void polyline(ImDrawList* dl, std::span<const ImVec2> points, Color color, float width,
              bool closed) {
  if (color.a == 0 || width <= 0) return;
  dl->AddPolyline(points.data(), static_cast<int>(points.size()), im_color(color),
                  closed ? ImDrawFlags_Closed : ImDrawFlags_None, width);
}

// A dashed path: dashes of `dash` with gaps of `gap`, carried on round the
// corners.
void dashed(ImDrawList* dl, std::vector<ImVec2> points, bool closed, float dash, float gap,
            Color color, float width) {
  // The list is taken by value, so the first point can be repeated at the end to draw the closing
  // side without touching the caller's points.
  if (closed && !points.empty()) points.push_back(points.front());
  // Phase and on/off live outside the loop over the sides, which is what carries the pattern round
  // a corner. With dash 3 and gap 2 on a side 24 long, the last dash ends at 23, and the gap's
  // other 1 is spent on the next side.
  float phase = 0;  // along the current dash or gap
  bool on = true;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const ImVec2 a = points[i - 1];
    const ImVec2 b = points[i];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    float at = 0;
    // At least one of dash and gap must be above 0, or `step` stays 0 and the loop never ends. A
    // side of no length skips the loop, so the divisions by `length` never meet a zero.
    while (at < length) {
      const float left = (on ? dash : gap) - phase;
      const float step = std::min(left, length - at);
      if (on) {
        const float t0 = at / length;
        const float t1 = (at + step) / length;
        stroke_line(dl, {a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0},
                    {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1}, color, width);
      }
      at += step;
      phase += step;
      if (phase >= (on ? dash : gap)) {
        phase = 0;
        on = !on;
      }
    }
  }
}

// The path is moved in by half the width because AddRect centres its stroke on it; the outline
// then stays within `r`.
void outline_inside(ImDrawList* dl, const Rect& r, Color color, float width, float radius = 0) {
  if (color.a == 0 || width <= 0) return;
  const float h = width / 2;
  dl->AddRect({r.left + h, r.top + h}, {r.right - h, r.bottom - h}, im_color(color), radius,
              ImDrawFlags_None, width);
}

void fill(ImDrawList* dl, const Rect& r, Color color, float radius = 0) {
  dl->AddRectFilled({r.left, r.top}, {r.right, r.bottom}, im_color(color), radius);
}

void grid_glyph(ImDrawList* dl, const ThemeColors& c, const Rect& b) {
  fill(dl, b, c.plan);
  // Five uprights at quarters of the width, the middle one in the heavier colour. In a box 30 wide
  // from x = 100 they fall at 100, 108, 115, 123 and 129.5: rounding keeps them on whole pixels,
  // and the clamp holds the last one inside the right edge.
  for (int k = 0; k <= 4; ++k) {
    const float x =
        std::min(std::round(b.left + b.width() * static_cast<float>(k) / 4), b.right - 0.5f);
    stroke_line(dl, {x, b.top}, {x, b.bottom}, k == 2 ? c.plan_grid_5 : c.plan_grid, 1);
  }
  stroke_line(dl, {b.left, b.top}, {b.right, b.top}, c.plan_grid, 1);
  stroke_line(dl, {b.left, b.bottom}, {b.right, b.bottom}, c.plan_grid, 1);
  const float middle = std::round((b.top + b.bottom) / 2);
  stroke_line(dl, {b.left, middle}, {b.right, middle}, c.plan_grid_5, 1);
  outline_inside(dl, b, c.field_border, c.stroke_control);
}

void joists_glyph(ImDrawList* dl, const ThemeColors& c, const Rect& b) {
  const float y = (b.top + b.bottom) / 2;
  const float x0 = b.left + 3;
  const float x1 = b.right - 3;
  constexpr float width = 1.4f;
  stroke_line(dl, {x0, y}, {x1, y}, c.room_name, width);
  // Each head is an open line from wing to tip to wing, 5 back from the tip and 3.5 to either
  // side. In a box 30 wide the shaft runs from 3 to 27 and the crossing ticks stand at 9, 15 and
  // 21, clear of both heads.
  const std::array<ImVec2, 3> left_head = {{{x0 + 5, y - 3.5f}, {x0, y}, {x0 + 5, y + 3.5f}}};
  const std::array<ImVec2, 3> right_head = {{{x1 - 5, y - 3.5f}, {x1, y}, {x1 - 5, y + 3.5f}}};
  polyline(dl, left_head, c.room_name, width, false);
  polyline(dl, right_head, c.room_name, width, false);
  for (const float share : {0.25f, 0.5f, 0.75f}) {
    const float x = x0 + (x1 - x0) * share;
    stroke_line(dl, {x, y - 4}, {x, y + 4}, c.room_name, width);
  }
}

// AddText places text by its top left corner, so the middle line is moved up by half the text's
// height.
ImVec2 text_at_middle(float x, float middle, ImVec2 size) { return {x, middle - size.y / 2}; }

// The end pointer is passed along, so the view needs no terminating zero. Without a font nothing
// is drawn.
void paint_text(ImDrawList* dl, ImFont* font, ImVec2 at, Color color, std::string_view text) {
  if (!font) return;
  dl->AddText(font, font->FontSize, at, im_color(color), text.data(), text.data() + text.size());
}

}  // namespace

// The list's position and the bit differ from the eighth entry on: position 7 holds bit 9,
// Furniture. Callers must use the entry's `bit`, not its index, to name a layer.
std::array<LayerEntry, layer_count> layer_entries() {
  std::array<LayerEntry, layer_count> out;
  for (std::size_t i = 0; i < layer_count; ++i) {
    const std::uint8_t bit = layer_list_bits[i];
    out[i] = {bit, layer_names[bit], layer_descriptions[bit]};
  }
  return out;
}

void paint_layer_glyph(ImDrawList* dl, const ThemeColors& c, std::uint8_t bit, const Rect& b) {
  const float cx = (b.left + b.right) / 2;
  const float cy = (b.top + b.bottom) / 2;
  // The cases follow the bits that index `layer_names`, not the panel's order. A layer added to
  // the tables needs its case here, or its row shows an empty glyph.
  switch (bit) {
    case 0:  // Rooms
      fill(dl, b, c.laid_room_fill);
      outline_inside(dl, b, c.wall, 1);
      break;
    case 1:  // Walls
      fill(dl, {b.left, b.top + 2, b.right, b.bottom - 2}, c.wall);
      break;
    case 2:  // Seams
      dashed(dl, {{b.left, cy}, {b.right, cy}}, false, 5, 3, c.accent, 2);
      break;
    case 3:  // Doors
      outline_inside(dl, b, c.ink, 1);
      // Drawn after the outline so that the thicker bar covers the middle of its bottom edge.
      stroke_line(dl, {b.left + 6, b.bottom - 0.5f}, {b.right - 6, b.bottom - 0.5f}, c.door_bar,
                  2.5f);
      break;
    case 4:  // Dimensions
      stroke_line(dl, {b.left, cy}, {b.right, cy}, c.ink, 1);
      stroke_line(dl, {b.left + 0.5f, cy - 4}, {b.left + 0.5f, cy + 4}, c.ink, 1);
      stroke_line(dl, {b.right - 0.5f, cy - 4}, {b.right - 0.5f, cy + 4}, c.ink, 1);
      break;
    case 5:  // Grid
      grid_glyph(dl, c, b);
      break;
    case 6: {  // Windows and doorwalls
      for (const float down : {2.0f, 3.5f, 5.0f}) {
        stroke_line(dl, {b.left + 4, b.top + down}, {b.right - 4, b.top + down}, c.wall, 1);
      }
      // The light widens downward, from 18 to 26 across in a box 30 wide. The corners go
      // clockwise, as ImGui's anti-aliased fill requires.
      const std::array<ImVec2, 4> light = {{{b.left + 6, b.top + 5},
                                            {b.right - 6, b.top + 5},
                                            {b.right - 2, b.bottom},
                                            {b.left + 2, b.bottom}}};
      if (c.window_light.a > 0) {
        dl->AddConvexPolyFilled(light.data(), static_cast<int>(light.size()),
                                im_color(c.window_light));
      }
      break;
    }
    case 7: {  // Heights
      const std::array<ImVec2, 4> step = {
          {{b.left + 2, cy - 3}, {cx, cy - 3}, {cx, cy + 3}, {b.right - 2, cy + 3}}};
      polyline(dl, step, c.ink, 1.5f, false);
      break;
    }
    case 8: {  // Subfloor
      constexpr float reach = 5.5f;
      const std::array<ImVec2, 4> diamond = {
          {{cx, cy - reach}, {cx + reach, cy}, {cx, cy + reach}, {cx - reach, cy}}};
      polyline(dl, diamond, c.warn_ink, 1.6f, true);
      break;
    }
    case 9: {  // Furniture
      const Rect piece{b.left + 3, b.top + 1, b.right - 3, b.bottom - 1};
      fill(dl, piece, c.furniture);
      // Passed as closed, so the four corners give four sides.
      dashed(dl,
             {{piece.left, piece.top},
              {piece.right, piece.top},
              {piece.right, piece.bottom},
              {piece.left, piece.bottom}},
             true, 3, 2, c.accent, 1);
      break;
    }
    case 10:  // Joists
      joists_glyph(dl, c, b);
      break;
    default:
      break;
  }
}

bool layer_switch_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, std::uint8_t bit, bool on) {
  // Guards the table lookups below. A bit past the end adds no item, takes no height and answers
  // false.
  if (bit >= layer_count) return false;
  const UiId row = id("layer row", bit);
  const float width = ImGui::GetContentRegionAvail().x;
  bool pressed = false;
  {
    ScopedId scope(row);
    // ImGui asserts on an invisible button of zero width, so a squeezed panel still gets 1.
    pressed = ImGui::InvisibleButton("layer", {std::max(width, 1.0f), 28});
  }
  // The keyboard is asked first so that a click doesn't short-circuit the call.
  pressed = activated_from_keys(ctx) || pressed;
  const Response r = last_item_response(row);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float middle = (r.rect.top + r.rect.bottom) / 2;

  ImFont* body = style_font(look, theme, StyleName::body);
  const std::string_view name = layer_names[bit];
  const float name_left = r.rect.left + 76;
  // The name stops 4 short of the row's end or of the visible clip edge, whichever comes first.
  // For a row from 0 to 200 clipped at 180 the limit is 176, which leaves the name 100 after its
  // start at 76.
  const float limit = std::min(r.rect.right, ImGui::GetWindowDrawList()->GetClipRectMax().x) - 4;
  const std::string shown = text_cut_to_width(body, name, std::max(limit - name_left, 0.0f));
  const bool cut = shown != name;
  std::string help(layer_descriptions[bit]);
  if (cut) help = std::string(name) + ". " + help;

  if (r.hovered) fill(dl, r.rect, colors.subtle);

  // A square of 16 centred 20 from the row's left, so it spans 12 to 28. The glyph, centred at 52,
  // spans 37 to 67, and the name starts at 76; moving one means checking the others.
  const Rect tick{r.rect.left + 20 - 8, middle - 8, r.rect.left + 20 + 8, middle + 8};
  const float radius = corner_radius(theme.length(LengthName::radius_sm));
  if (on) {
    fill(dl, tick, colors.accent, radius);
    const ImVec2 c{r.rect.left + 20, middle};
    const std::array<ImVec2, 3> mark = {
        {{c.x - 4, c.y + 0.5f}, {c.x - 1.2f, c.y + 3.3f}, {c.x + 4.2f, c.y - 3}}};
    polyline(dl, mark, colors.on_accent, 1.8f, false);
  } else {
    outline_inside(dl, tick, colors.field_border, colors.stroke_control, radius);
  }

  const float gx = r.rect.left + 52;
  paint_layer_glyph(dl, colors, bit,
                    {gx - layer_glyph_width / 2, middle - layer_glyph_height / 2,
                     gx + layer_glyph_width / 2, middle + layer_glyph_height / 2});

  const ImVec2 size = text_extent(body, shown);
  paint_text(dl, body, text_at_middle(name_left, middle, size), on ? colors.ink : colors.muted,
             shown);

  with_hover_help(ctx, r, help, look.font(look.text.small));
  // The log gets the name as cut and the state as drawn, before the caller acts on this press.
  AccessState state;
  state.checked = on;
  ctx.log_node(row, AccessRole::check_box, shown, r.rect, state);
  return pressed;
}

// A table 300 wide gives 12, 132 and 288. At 200 the share is only 88, so the floor words start at
// 100.
RoomColumns room_columns(float table_width) {
  return {12, std::max(0.44f * table_width, 100.0f), table_width - 12};
}

Response room_list_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                       const ThemeColors& colors, UiId id, const RoomListRow& row,
                       const RoomColumns& columns) {
  const float width = ImGui::GetContentRegionAvail().x;
  bool pressed = false;
  {
    ScopedId scope(id);
    pressed = ImGui::InvisibleButton("room", {std::max(width, 1.0f), 26});
  }
  pressed = activated_from_keys(ctx) || pressed;
  Response r = last_item_response(id);
  // Replaces the item's own click so that a keyboard activation reaches the caller as a click too.
  r.clicked = pressed;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  if (row.picked) {
    fill(dl, r.rect, colors.accent_soft);
  } else if (r.hovered) {
    fill(dl, r.rect, colors.subtle);
  }
  // Ruled after the fill, which would otherwise cover the line.
  paint_properties_rule(colors, r.rect);

  ImFont* body = style_font(look, theme, StyleName::body);
  const float middle = (r.rect.top + r.rect.bottom) / 2;
  const float left = r.rect.left;
  // Leaves 8 before the floor words: with columns at 12 and 132 the name gets 112. It is never
  // given less than 20.
  const std::string name =
      text_cut_to_width(body, row.name, std::max(20.0f, columns.floor - columns.name - 8));
  paint_text(dl, body, text_at_middle(left + columns.name, middle, text_extent(body, name)),
             colors.ink, name);
  // Measured before the floor words are cut, because they get what the number leaves. With the
  // columns of a table 300 wide and a number 30 wide, that is 288 - 30 - 10 - 132 = 116.
  const ImVec2 sf = text_extent(body, row.sf);
  paint_text(dl, body, text_at_middle(left + columns.sf_right - sf.x, middle, sf), colors.ink,
             row.sf);
  const std::string floor = text_cut_to_width(
      body, row.floor, std::max(20.0f, columns.sf_right - sf.x - 10 - columns.floor));
  paint_text(dl, body, text_at_middle(left + columns.floor, middle, text_extent(body, floor)),
             colors.ink, floor);

  with_hover_help(ctx, r, "Pick it on the plan (Shift or Ctrl: with the ones picked)",
                  look.font(look.text.small));
  AccessState state;
  state.selected = row.picked;
  ctx.log_node(id, AccessRole::button, row.accessible_label, r.rect, state);
  // The words as drawn, for whoever reads the frame's log.
  ctx.log_node(id.with("name"), AccessRole::label, name,
               {left + columns.name, r.rect.top, left + columns.name + text_extent(body, name).x,
                r.rect.bottom});
  ctx.log_node(id.with("floor"), AccessRole::label, floor,
               {left + columns.floor, r.rect.top, left + columns.floor + text_extent(body, floor).x,
                r.rect.bottom});
  ctx.log_node(
      id.with("sf"), AccessRole::label, row.sf,
      {left + columns.sf_right - sf.x, r.rect.top, left + columns.sf_right, r.rect.bottom});
  return r;
}

}  // namespace plyfold::app::ui::panel
