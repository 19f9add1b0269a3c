/*
 * Draws each row as one invisible button with its contents painted over it by hand. A row function
 * first claims its area through row_button, then takes the rectangle, hover and click from the
 * response, paints the background before the text, and logs accessibility nodes for what it drew.
 * The rows keep no state of their own between frames: whether a layer is on or a room is picked
 * comes in as an argument, and a click goes back in the return value for the caller to act on.
 */
#include "app/jobpanel/contents_rows.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "app/jobpanel/layer_glyphs.hpp"
#include "app/ui/imgui_color.hpp"
#include "app/ui/one_line.hpp"

namespace plyfold::app::jobpanel {

// Rows are found by `bit`, not by position: bit 9 stands at index 7, and bits 8 and 7 come last.
// Reordering entries changes only the listing, while changing a bit ties the text to another
// layer's switch and glyph.
const std::array<LayerEntry, 11> layer_list = {{
    {0, "Rooms",
     "The rooms' floors, names and SF, and the stairs. Hidden, a room can't be picked or moved on "
     "the plan."},
    {1, "Walls", "The walls round each room"},
    {2, "Seams",
     "The carpet's seams and pieces (Seams and Cuts views). Hidden, a seam can't be dragged."},
    {3, "Doors",
     "The doorways, and their bars across the gap. Hidden, a door can't be picked or put in."},
    {4, "Dimensions", "The measured numbers, the wall lengths, and where the numbers count from"},
    {5, "Grid",
     "The graph paper: a line every foot and a heavier one every 5 feet, fewer zoomed out"},
    {6, "Windows and doorwalls",
     "Windows and their light, and the doorwalls' sliding panels and widths. Hidden, a window "
     "can't be picked."},
    {9, "Furniture",
     "Furniture you put in the rooms. Seams prefer to run under it when that costs no carpet. "
     "Hidden, a piece can't be picked or put in."},
    {10, "Joists",
     "Which way the floor joists run, in rooms with nail-down or staple-down hardwood. The planks "
     "are drawn across them unless set along."},
    {8, "Subfloor",
     "A mark in each room with a subfloor problem noted. The room's Properties, Needs a look and "
     "the work order say what it is."},
    {7, "Heights",
     "Shows the height difference at doorways where both floors are known. Off until you tick "
     "it."},
}};

namespace {

// A full-width row at the cursor, clicked on release or from the keyboard.
ui::Response row_button(ui::UiId uid, float height) {
  // The available width can be zero or negative in a very narrow window, and ImGui asserts on an
  // invisible button of zero width.
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // The rows share the label "row", so the pushed id is what tells them apart. Without it two rows
  // in one window would collide and answer each other's clicks.
  ImGui::PushID(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(uid.value())));
  const bool clicked = ImGui::InvisibleButton("row", {width, height});
  ImGui::PopID();
  // Reads the item submitted last, so no other widget may come between the button and this call.
  // The button's own return value then replaces `clicked`, as it covers keyboard activation too.
  ui::Response r = ui::last_item_response(uid);
  r.clicked = clicked;
  return r;
}

void paint(ImDrawList& painter, ImFont* font, ImVec2 at, ui::Color ink, std::string_view text) {
  if (font == nullptr) return;
  // The end pointer is passed because a string_view need not end in a null character.
  painter.AddText(font, font->FontSize, at, ui::im_color(ink), text.data(),
                  text.data() + text.size());
}

}  // namespace

bool layer_switch_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, std::uint8_t bit, bool on) {
  const auto entry = std::find_if(layer_list.begin(), layer_list.end(),
                                  [&](const LayerEntry& e) { return e.bit == bit; });
  // An unknown bit draws nothing and takes no space, and the caller sees it as not clicked.
  if (entry == layer_list.end()) return false;
  const ui::UiId uid = ui::id("layer row", bit);
  const ui::Response response = row_button(uid, layer_row_height);
  const ui::Rect& r = response.rect;
  const float middle = (r.top + r.bottom) / 2;
  ImDrawList& painter = *ImGui::GetWindowDrawList();

  ImFont* body = look.font(theme.style(ui::StyleName::body).font);
  // GetWindowContentRegionMax is relative to the window, so the window's position is added to
  // compare it with the row's screen coordinates. With r.left 10 and the nearer right edge at 300,
  // the name gets 300 - 4 - 86 = 210 pixels.
  const float visible_right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
  const float name_width = std::min(r.right, visible_right) - 4 - (r.left + 76);
  const ui::TextLine name = ui::one_line_text(entry->name, std::max(name_width, 0.0f), body);
  // A shortened name differs from the full one, and then the hover help starts with the full name
  // so that it can still be read.
  const bool cut = name.text != entry->name;
  const std::string help = cut ? std::string(entry->name) + ". " + std::string(entry->description)
                               : std::string(entry->description);

  if (response.hovered) {
    painter.AddRectFilled({r.left, r.top}, {r.right, r.bottom}, ui::im_color(colors.subtle));
  }
  // The tick box.
  const ImVec2 tick{r.left + 20, middle};
  const float radius =
      std::clamp(std::round(theme.length(ui::LengthName::radius_sm)), 0.0f, 255.0f);
  if (on) {
    painter.AddRectFilled({tick.x - 8, tick.y - 8}, {tick.x + 8, tick.y + 8},
                          ui::im_color(colors.accent), radius);
    const ImVec2 mark[3] = {
        {tick.x - 4, tick.y + 0.5f}, {tick.x - 1.2f, tick.y + 3.3f}, {tick.x + 4.2f, tick.y - 3}};
    painter.AddPolyline(mark, 3, ui::im_color(colors.on_accent), 0, 1.8f);
  } else {
    const float edge = theme.length(ui::LengthName::stroke_control);
    if (edge > 0) {
      painter.AddRect({tick.x - 8, tick.y - 8}, {tick.x + 8, tick.y + 8},
                      ui::im_color(colors.field_border), radius, 0, edge);
    }
  }
  paint_layer_glyph(painter, theme, colors, bit,
                    {r.left + 37, middle - 7, r.left + 67, middle + 7});
  paint(painter, body, {r.left + 76, middle - name.size.y / 2}, on ? colors.ink : colors.muted,
        name.text);

  ui::AccessState state;
  state.checked = on;
  ctx.log_node(uid, ui::AccessRole::check_box, std::string(entry->name), r, state);
  ui::with_hover_help(ctx, response, help, look.font(theme.style(ui::StyleName::small).font));
  return response.clicked;
}

ui::Response room_list_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           const ui::ThemeColors& colors, const RoomRowTexts& texts,
                           const RoomColumns& columns, bool picked, std::string_view label) {
  const ui::UiId uid = ui::id("room row", label);
  const ui::Response response = row_button(uid, room_row_height);
  const ui::Rect& r = response.rect;
  const float middle = (r.top + r.bottom) / 2;
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  if (picked) {
    painter.AddRectFilled({r.left, r.top}, {r.right, r.bottom}, ui::im_color(colors.accent_soft));
  } else if (response.hovered) {
    painter.AddRectFilled({r.left, r.top}, {r.right, r.bottom}, ui::im_color(colors.subtle));
  }
  // The rule's centre lies half its thickness above the bottom edge, which keeps the whole line
  // inside the row and clear of the next one.
  const float line = static_cast<float>(colors.stroke_rule);
  if (line > 0) {
    const float y = r.bottom - line / 2;
    painter.AddLine({r.left, y}, {r.right, y}, ui::im_color(colors.row_border), line);
  }
  ImFont* body = look.font(theme.style(ui::StyleName::body).font);
  const float name_x = r.left + columns.name;
  const float floor_x = r.left + columns.floor;
  const float sf_right = r.left + columns.sf_right;
  const ui::TextLine name =
      ui::one_line_text(texts.name, std::max(20.0f, columns.floor - columns.name - 8), body);
  // Square feet are never cut, and their measured width decides what is left for the floor text.
  // With sf_right 240, floor 100 and a number 30 wide, the floor gets 240 - 30 - 10 - 100 = 100
  // pixels; below 20 it stays at 20.
  const ui::TextLine sf = ui::one_line_text(texts.sf, FLT_MAX, body);
  const ui::TextLine floor = ui::one_line_text(
      texts.floor, std::max(20.0f, columns.sf_right - sf.size.x - 10 - columns.floor), body);
  // Draws one text centred on the row's middle line and logs it under an id derived from the
  // row's, so the three texts stay distinct within a row and between rows.
  const auto place = [&](float x, const ui::TextLine& text, std::string_view what) {
    const float top = middle - text.size.y / 2;
    paint(painter, body, {x, top}, colors.ink, text.text);
    ctx.log_node(uid.with(what), ui::AccessRole::label, text.text,
                 {x, top, x + text.size.x, top + text.size.y});
  };
  place(name_x, name, "name");
  place(floor_x, floor, "floor");
  place(sf_right - sf.size.x, sf, "sf");

  ui::AccessState state;
  state.selected = picked;
  ctx.log_node(uid, ui::AccessRole::button, std::string(label), r, state);
  return ui::with_hover_help(ctx, response,
                             "Pick it on the plan (Shift or Ctrl: with the ones picked)",
                             look.font(theme.style(ui::StyleName::small).font));
}

}  // namespace plyfold::app::jobpanel
