/*
 * Draws a product setting as a label and its value, and lets the user choose another from a list.
 * The row takes one of three forms: a box that opens a popup of entries, a box that only reports
 * its click, or a plain value with the entries laid out beneath it. The positions are worked out
 * first from measured text, then painted, and only then are the entries walked. Each entry is
 * drawn by product_entry_row, and a clicked one comes back as its index in the caller's span, so
 * the choice is left to the caller to apply.
 */
#include "app/props/rows/product_row.hpp"

#include <imgui.h>

#include <algorithm>
#include <numbers>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::props {
inline namespace rows {
namespace {

constexpr float row_height = 34;
constexpr float box_height = 26;

void draw_text(ImDrawList* dl, ImFont* font, ImVec2 at, ui::Color color, std::string_view text) {
  if (!font || text.empty()) return;
  // AddText takes the bytes as they are: no format string is read.
  dl->AddText(font, font->FontSize, at, ui::im_color(color), text.data(),
              text.data() + text.size());
}

float line_height(ImFont* font) { return font ? font->FontSize : 0; }

}  // namespace

// The widest the value may be before it is cut. The 12 is the gap after the label, and 16 + 24 is
// the 40 that product_row_shape adds around the value, so the three must change together. For a
// 300 wide row with a 60 wide label and a swatch the limit is 168; the box content is then 20 +
// 168 + 40 = 228, exactly the room beside the label. The floor of 40 can overrun that room in a
// very narrow row.
float product_value_limit(float width, float label_width, bool swatch) {
  return std::max(width - label_width - 12 - (swatch ? 20.0f : 0.0f) - 16 - 24, 40.0f);
}

// The box aims for 45% of the row, held between 110 and 180, and gives way to the room beside the
// label, but is never narrower than its content. In a 300 wide row with a 60 wide label, content
// of 100 gives 135 and content of 200 gives 200. In a 200 wide row with a 100 wide label, content
// of 70 gets the 88 that is left.
float product_box_width(float width, float label_width, float content_width) {
  const float share = std::clamp(0.45f * width, 110.0f, 180.0f);
  return std::min(std::max(width - label_width - 12, content_width),
                  std::max(content_width, share));
}

ProductRowShape product_row_shape(ImFont* label_font, ImFont* value_font, const ui::Rect& row,
                                  const ProductRow& settings) {
  ProductRowShape shape;
  const float width = row.right - row.left;
  const float label_width = ui::panel::text_extent(label_font, settings.label).x;
  const bool swatch = settings.swatch.has_value();
  shape.value = ui::panel::text_cut_to_width(value_font, settings.value,
                                             product_value_limit(width, label_width, swatch));
  shape.value_width = ui::panel::text_extent(value_font, shape.value).x;
  const float middle = (row.top + row.bottom) / 2;
  // With the list laid out in the row's place there is no box: the value ends at the row's right
  // edge, and the box and triangle keep their default values, which the painting must not use.
  if (settings.open_list) {
    shape.value_left = row.right - shape.value_width;
    shape.swatch_centre = {shape.value_left - 13, middle};
    return shape;
  }
  // The 40 is 10 before the value and 30 after it, where the triangle sits with its centre 16 in
  // from the box's right edge.
  const float content = (swatch ? 20.0f : 0.0f) + shape.value_width + 40;
  const float box_width = product_box_width(width, label_width, content);
  shape.box = {row.right - box_width, middle - box_height / 2, row.right, middle + box_height / 2};
  shape.value_left = shape.box.left + 10 + (swatch ? 20.0f : 0.0f);
  shape.swatch_centre = {shape.box.left + 17, middle};
  shape.triangle_centre = {shape.box.right - 16, middle};
  return shape;
}

ProductPick room_product_pick(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                              const ui::ThemeColors& colors, ui::UiId area, ui::UiId row,
                              const ProductRow& settings, std::span<const FloorEntry> entries) {
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  ImFont* body = ui::style_font(look, theme, ui::StyleName::body);
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float height = std::max(row_height + colors.stroke_rule, row_height);
  const ui::Response r =
      ui::properties_row(ctx, theme, area, row, width, height,
                         settings.open_list ? ui::RowSense::hover : ui::RowSense::click);
  // ImGui answers this for the last item submitted, so it has to be asked before anything else is
  // drawn as an item.
  const bool focused = !settings.open_list && ImGui::IsItemFocused();
  const ui::Rect& rect = r.rect;
  const ProductRowShape shape = product_row_shape(small, body, rect, settings);

  const ui::UiId list = row.with("list");
  bool open = false;
  if (!settings.click_only && !settings.open_list) {
    // A popup's id depends on the id stack, so this scope must match the one around OpenPopup and
    // BeginPopup below; otherwise the box would never look open.
    const ui::ScopedId scope(row);
    open = ImGui::IsPopupOpen("##list");
  }
  const bool takes_clicks = !settings.open_list;
  if (r.hovered && takes_clicks) ctx.cursor = ui::CursorShape::hand;
  ui::with_hover_help(ctx, r, settings.tip, small);

  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float middle = (rect.top + rect.bottom) / 2;
  draw_text(dl, small, {rect.left, middle - line_height(small) / 2}, colors.muted, settings.label);
  const ui::Color value_color = settings.muted ? colors.muted : colors.ink;
  if (!settings.open_list) {
    const ui::Rect& box = shape.box;
    const float radius = ui::whole_radius(theme.length(ui::LengthName::radius_md));
    dl->AddRectFilled({box.left, box.top}, {box.right, box.bottom},
                      ImGui::GetColorU32(ImGuiCol_FrameBg), radius);
    const bool lit = open || r.hovered;
    const float edge =
        ui::stroke_width_for(lit ? colors.ink : colors.field_border, colors.stroke_control);
    if (edge > 0) {
      // ImGui centres a stroke on its path, so moving in by half the width keeps the whole border
      // inside the box.
      dl->AddRect({box.left + edge / 2, box.top + edge / 2},
                  {box.right - edge / 2, box.bottom - edge / 2},
                  ui::im_color(lit ? colors.ink : colors.field_border), radius, 0, edge);
    }
    if (focused && colors.focus_ring > 0) {
      // Half the ring's width is added for the same reason: with a gap of 2 and a ring of 2 the
      // path lies 3 out, and the ring covers 2 to 4 outside the box.
      const float grow = colors.focus_gap + colors.focus_ring / 2.0f;
      dl->AddRect({box.left - grow, box.top - grow}, {box.right + grow, box.bottom + grow},
                  ui::im_color(colors.accent), radius + grow, 0, colors.focus_ring);
    }
    const float turn = open ? -std::numbers::pi_v<float> / 2 : std::numbers::pi_v<float> / 2;
    ui::paint_fold_triangle(dl, shape.triangle_centre, 10, turn, lit ? colors.ink : colors.muted);
  }
  if (settings.swatch) ui::panel::color_swatch(dl, shape.swatch_centre, *settings.swatch, colors);
  draw_text(dl, body, {shape.value_left, middle - line_height(body) / 2}, value_color, shape.value);
  ui::paint_properties_rule(colors, rect);

  ui::AccessState access;
  access.focused = focused;
  // The full value is logged, even where the drawn one was cut to fit.
  access.value = settings.value;
  ctx.log_node(row, ui::AccessRole::button, settings.label + ": " + settings.value, rect, access);

  ProductPick pick;
  // A click-only row reports the click without an entry index, and no list is drawn for it.
  if (settings.click_only) {
    pick.chosen = r.clicked;
    return pick;
  }
  // Shared by the laid-out list and the popup, so both give the same index for the same entry.
  const auto list_entries = [&] {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const FloorEntry& entry = entries[i];
      if (entry.rule_above) {
        const ImVec2 at = ImGui::GetCursorScreenPos();
        const float w = ui::stroke_width_for(colors.row_border, colors.stroke_rule);
        const float across = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
        if (w > 0) {
          // Inside the popup the current window is another one, so the draw list taken for the row
          // would paint the rule in the wrong window.
          dl = ImGui::GetWindowDrawList();
          dl->PathLineTo({at.x, at.y + w / 2});
          dl->PathLineTo({at.x + across, at.y + w / 2});
          dl->PathStroke(ui::im_color(colors.row_border), ImDrawFlags_None, w);
        }
        // The path drawing takes up no layout space; this moves the next entry below the rule.
        ImGui::Dummy({across, std::max(w, 1.0f)});
      }
      // The id comes from the index, so two entries with the same label stay apart.
      if (product_entry_row(ctx, look, theme, colors, list.with(std::to_string(i)), entry)) {
        pick = {true, i};
      }
    }
  };
  if (settings.open_list) {
    list_entries();
    return pick;
  }
  const ui::ScopedId scope(row);
  // Opening happens once, on the click; BeginPopup below runs every frame and returns false while
  // the list is closed.
  if (r.clicked && !open) ImGui::OpenPopup("##list");
  ImGui::SetNextWindowPos({rect.left, rect.bottom});
  // A height of 0 lets ImGui fit the popup to its entries, while the width stays the row's.
  ImGui::SetNextWindowSize({rect.right - rect.left, 0});
  // No side padding: the entries are as wide as the row.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, ImGui::GetStyle().WindowPadding.y});
  const bool shown =
      ImGui::BeginPopup("##list", ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove);
  // The padding is read when the window begins, so it can be popped here, and must be whether or
  // not the popup is shown.
  ImGui::PopStyleVar();
  if (shown) {
    list_entries();
    // This acts on the popup being built, so it has to come before EndPopup, which itself may only
    // follow a BeginPopup that returned true.
    if (pick.chosen) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
  }
  return pick;
}

bool product_entry_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, ui::UiId id, const FloorEntry& entry) {
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  ImFont* body = ui::style_font(look, theme, ui::StyleName::body);
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float height = theme.length(ui::LengthName::control_h_sm);
  const bool enabled = !entry.disabled.has_value();
  bool clicked = false;
  {
    const ui::ScopedId scope(id);
    if (enabled) {
      clicked = ImGui::InvisibleButton("entry", {width, height});
    } else {
      // A disabled entry takes the same space but is no button, so it can't be clicked.
      ImGui::Dummy({width, height});
    }
  }
  // Reads the item just submitted, button or dummy, so nothing may be submitted in between. The
  // click and the disabled state are then filled in by hand.
  ui::Response r = ui::last_item_response(id);
  r.clicked = clicked;
  r.disabled = !enabled;
  const ui::Rect& box = r.rect;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ui::Color words = colors.ink;
  ui::Color counts_color = colors.muted;
  const float radius = ui::whole_radius(theme.length(ui::LengthName::radius_md));
  // The order matters: disabled comes before picked, and picked before hovered, so a picked entry
  // keeps its accent fill under the mouse.
  if (!enabled) {
    words = ui::scaled(colors.muted, 0.6f);
  } else if (entry.picked) {
    dl->AddRectFilled({box.left, box.top}, {box.right, box.bottom}, ui::im_color(colors.accent),
                      radius);
    words = colors.on_accent;
  } else if (r.hovered) {
    dl->AddRectFilled({box.left, box.top}, {box.right, box.bottom}, ui::im_color(colors.subtle),
                      radius);
  }
  if (entry.picked) counts_color = colors.on_accent;
  if (enabled && r.hovered) ctx.cursor = ui::CursorShape::hand;
  // A disabled entry shows its reason in place of its tip.
  ui::with_hover_help(ctx, r, entry.disabled ? *entry.disabled : entry.tip, small);

  const float middle = (box.top + box.bottom) / 2;
  if (entry.swatch) ui::panel::color_swatch(dl, {box.left + 15, middle}, *entry.swatch, colors);
  float label_end = box.right - 8;
  if (entry.counts) {
    const float counts_width = ui::panel::text_extent(small, *entry.counts).x;
    const float counts_left = box.right - 8 - counts_width;
    draw_text(dl, small, {counts_left, middle - line_height(small) / 2}, counts_color,
              *entry.counts);
    // The label stops 8 short of the counts. In a box from 0 to 300 with counts 30 wide, they
    // start at 262 and the label ends by 254; with a swatch it starts at 28, leaving 226.
    label_end = counts_left - 8;
  }
  const float label_left = box.left + 8 + (entry.swatch ? 20.0f : 0.0f);
  const std::string label =
      ui::panel::text_cut_to_width(body, entry.label, std::max(label_end - label_left, 20.0f));
  draw_text(dl, body, {label_left, middle - line_height(body) / 2}, words, label);

  ui::AccessState access;
  access.disabled = !enabled;
  access.selected = entry.picked;
  ctx.log_node(id, ui::AccessRole::button, entry.label, box, access);
  return enabled && clicked;
}

}  // namespace rows
}  // namespace plyfold::app::props
