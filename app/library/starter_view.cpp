/*
 * Draws one built-in starter as a read-only page: title, kind, explanation, action buttons, then a
 * table of values and an optional note. starter_value_rows turns the product into label and value
 * text without drawing, and value_row paints each pair by hand at the cursor. The two share the
 * "Not set" text, which is also how a row knows to draw itself muted. Vertical item spacing is
 * held at zero for the whole page, so the gaps are the ones put in explicitly.
 */
#include "app/library/starter_view.hpp"

#include <imgui.h>

#include <algorithm>

#include "app/library/library_form.hpp"
#include "app/library/library_windows.hpp"
#include "app/library/row_look_parts.hpp"
#include "app/shop/product_list.hpp"
#include "app/shop/starter_products.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "base/text.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/product_numbers.hpp"

namespace plyfold::app::library {

namespace {

using ui::LengthName;
using ui::StyleName;

// Every value row has this fixed height; text and swatch are centred in it.
constexpr float value_row_h = 28;

// Blank text counts as missing, so a value of only spaces reads "Not set" and "  12' " reads
// "12'".
std::string or_not_set(const std::optional<std::string>& text) {
  if (!text || base::trim(*text).empty()) return std::string(not_set_text);
  return std::string(base::trim(*text));
}

// Paints the label at the left and the value against the right edge, with the swatch, if there is
// one, outermost. All of it goes through the draw list, which doesn't move the cursor, so the row
// claims its own space at the end.
void value_row(ui::FrameContext& ctx, const RowLook& rl, std::size_t n, const StarterValueRow& row,
               const std::optional<job::Rgb>& swatch) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Kept at 1 or more so that a window with no width left still gives a usable row.
  const float w = std::max(1.0f, ImGui::GetContentRegionAvail().x);
  ImFont* small = ui::style_font(rl.look, rl.theme, StyleName::small);
  ImFont* body = ui::style_font(rl.look, rl.theme, StyleName::body);
  const auto text_at = [&](ImFont* font, float x, ui::Color color, const std::string& t) {
    const float fh = font ? font->FontSize : ImGui::GetTextLineHeight();
    // Centres the line in the row: a 16 high font starts (28 - 16) / 2 = 6 below the row's top.
    dl->AddText(font, fh, {x, at.y + (value_row_h - fh) / 2}, ui::im_color(color), t.data(),
                t.data() + t.size());
  };
  text_at(small, at.x, rl.colors.muted, row.label);
  // The right edge still free for the value; a swatch moves it left by its own 20 and a gap.
  float right = at.x + w;
  if (swatch) {
    const float side = 20;
    const ui::Rect box{right - side, at.y + (value_row_h - side) / 2, right,
                       at.y + (value_row_h + side) / 2};
    ui::panel::paint_rounded_box(dl, box, token_radius(rl.theme.length(LengthName::radius_sm)),
                                 ui::opaque(swatch->red, swatch->green, swatch->blue), false,
                                 rl.colors);
    dl->AddRect({box.left, box.top}, {box.right, box.bottom}, ui::im_color(rl.colors.field_border),
                token_radius(rl.theme.length(LengthName::radius_sm)), 0,
                rl.theme.length(LengthName::stroke_control));
    right = box.left - gap_of(rl, LengthName::space_2);
  }
  // The value's width has to be measured first, because its left end is worked out from its right
  // end.
  const float value_w = body ? body->CalcTextSizeA(body->FontSize, FLT_MAX, 0, row.value.data(),
                                                   row.value.data() + row.value.size())
                                   .x
                             : ImGui::CalcTextSize(row.value.c_str()).x;
  // Goes by the text itself, so any row whose value is exactly "Not set" is muted, whatever its
  // label.
  const ui::Color value_color = row.value == not_set_text ? rl.colors.muted : rl.colors.ink;
  text_at(body, right - value_w, value_color, row.value);
  const float rule = rl.theme.length(LengthName::stroke_rule);
  if (rule > 0)
    dl->AddRectFilled({at.x, at.y + value_row_h - rule}, {at.x + w, at.y + value_row_h},
                      ui::im_color(rl.colors.row_border));
  ui::AccessState state;
  state.value = row.value;
  state.disabled = row.value == not_set_text;  // drawn muted
  ctx.log_node(ui::id("starter value", n), ui::AccessRole::label, row.label + ": " + row.value,
               {at.x, at.y, at.x + w, at.y + value_row_h}, state);
  // Moves the cursor down one row; without it the next row would be painted over this one.
  ImGui::Dummy({w, value_row_h});
}

}  // namespace

// The name comes first and the manufacturer and swatch last for both kinds; the rows between
// depend on whether the product is a hard surface.
std::vector<StarterValueRow> starter_value_rows(const job::Product& product) {
  std::vector<StarterValueRow> rows;
  rows.push_back({"Name", shop::product_display_name(product)});
  if (job::is_hard_surface(product)) {
    rows.push_back({"Plank width", or_not_set(product.plank_width)});
    rows.push_back({"Plank length", or_not_set(product.plank_length)});
    rows.push_back({"SF per carton", or_not_set(product.box_sf)});
    rows.push_back({"Pieces per carton", std::string(not_set_text)});
    // Worked out from the product rather than stored on it, so it may have no answer, and the row
    // then reads "Not set".
    const std::optional<std::uint16_t> waste = job::suggested_waste_tenths(product);
    rows.push_back({"Waste %", waste ? job::tenths_as_percent(*waste) + ", by the plank's size"
                                     : std::string(not_set_text)});
  } else {
    rows.push_back({"Roll width", or_not_set(product.roll)});
    rows.push_back({"Pattern", "Plain, no repeat"});
  }
  rows.push_back({"Manufacturer", std::string(not_set_text)});
  rows.push_back({"Swatch", or_not_set(product.color)});
  return rows;
}

void show_starter_product(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                          std::size_t index, LibraryActionSlot& slot) {
  const std::vector<job::Product> starters = shop::starter_products();
  // Returns before any style is pushed, which keeps the pushes and pops below in balance.
  if (index >= starters.size()) return;
  const job::Product& product = starters[index];
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
  text_line(ctx, rl, ui::id("starter name"), StyleName::title, rl.colors.ink,
            shop::product_display_name(product));
  gap(gap_of(rl, LengthName::space_1));
  text_line(ctx, rl, ui::id("starter kind"), StyleName::body, rl.colors.muted,
            library_kind_line(product));
  gap(gap_of(rl, LengthName::space_2));
  text_line(ctx, rl, ui::id("starter about"), StyleName::body, rl.colors.ink,
            "A Starter product: built in, so it can't be changed or deleted here. Copy it to your "
            "products to make it yours.");
  gap(gap_of(rl, LengthName::space_3));
  // A second style on top of the first, giving the buttons 8 between them; it is popped right
  // after them, so the rows below use the outer spacing again.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {8, 0});
  starter_use_row(ctx, rl, index, job_use_offer(shop.parked, product), shop.products_unreadable,
                  slot);
  ImGui::PopStyleVar();
  gap(gap_of(rl, LengthName::space_6));
  const std::optional<job::Rgb> swatch = job::product_color_rgb(product);
  const std::vector<StarterValueRow> rows = starter_value_rows(product);
  // The colour box goes on the row labelled "Swatch" alone, so that label must match the one in
  // starter_value_rows.
  for (std::size_t n = 0; n < rows.size(); ++n)
    value_row(ctx, rl, n, rows[n], rows[n].label == "Swatch" ? swatch : std::nullopt);
  if (shop.page.note) {
    gap(gap_of(rl, LengthName::space_2));
    text_line(ctx, rl, ui::id("starter note"), StyleName::small, rl.colors.muted, *shop.page.note);
  }
  ImGui::PopStyleVar();
}

}  // namespace plyfold::app::library
