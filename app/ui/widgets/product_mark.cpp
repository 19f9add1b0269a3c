/*
 * Fits a drawing made in fixed design units to the area it is given and paints it with the product
 * name beside it. design_of finds the scale and centre, product_mark_geometry works out the frame,
 * its stroke and the name's place without drawing, and product_mark paints from both, so the frame
 * and the other shapes share one mapping.
 */
#include "app/ui/widgets/product_mark.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/ui/core/imgui_color.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

namespace {

struct Design {
  ImVec2 centre;
  float g = 0;
  // In a 22 by 22 area at the origin g is 0.0275, so x = 360 lands at 11 − 160 × 0.0275 = 6.6.
  ImVec2 at(float x, float y) const { return {centre.x + (x - 520) * g, centre.y + (y - 570) * g}; }
  // In that same area a stroke of 30 units comes to 0.825 and is drawn 1 wide.
  float width(float units) const { return std::max(units * g, 1.0f); }
};

Design design_of(ImVec2 top_left, ImVec2 size) {
  return {{top_left.x + size.x / 2, top_left.y + size.y / 2}, std::min(size.x, size.y) / 800};
}

}  // namespace

ProductMarkGeometry product_mark_geometry(ImVec2 top_left, ImVec2 size, float name_height) {
  const Design d = design_of(top_left, size);
  ProductMarkGeometry out;
  out.g = d.g;
  out.frame = {d.at(360, 270), d.at(860, 270), d.at(860, 730), d.at(360, 730)};
  out.stroke = d.width(30);
  out.name_at = {top_left.x + size.x + 2, top_left.y + (size.y - name_height) / 2};
  return out;
}

void product_mark(ImDrawList& list, const UiLook& look, const Theme& theme,
                  const ThemeColors& colors, ImVec2 top_left, ImVec2 size) {
  const Design d = design_of(top_left, size);
  const ImU32 ink = im_color(colors.ink);
  const ImU32 plan = im_color(colors.plan);
  const ImU32 accent = im_color(colors.accent);
  ImFont* font = style_font(look, theme, StyleName::strong);
  const float name_size = 15;
  // Without a font the drawing still appears and only the name is left out.
  const float name_height = font ? font->CalcTextSizeA(name_size, FLT_MAX, 0, product_name).y : 0;
  const ProductMarkGeometry geometry = product_mark_geometry(top_left, size, name_height);
  list.AddPolyline(geometry.frame.data(), 4, ink, ImDrawFlags_Closed, geometry.stroke);
  const ImVec2 roll = d.at(360, 500);
  list.AddCircleFilled(roll, 230 * d.g, plan, 32);
  list.AddCircle(roll, 230 * d.g, ink, 32, d.width(30));
  list.AddCircle(roll, 140 * d.g, ink, 32, d.width(24));
  list.AddCircleFilled(roll, 44 * d.g, ink, 16);
  // The seam: dashes of 58 units, gaps of 35.
  const float dash = 58 * d.g, gap = 35 * d.g;
  const ImVec2 top = d.at(740, 285), bottom = d.at(740, 715);
  // The seam's 430 units hold four steps of 93 and a last full dash of 58; the min keeps rounding
  // from carrying that dash past the end.
  for (float y = top.y; dash > 0 && y < bottom.y; y += dash + gap) {
    list.AddLine({top.x, y}, {top.x, std::min(y + dash, bottom.y)}, accent, d.width(30));
  }
  const float thin = d.width(14);
  list.AddLine(d.at(360, 860), d.at(860, 860), ink, thin);
  list.AddLine(d.at(360, 815), d.at(360, 905), ink, thin);
  list.AddLine(d.at(860, 815), d.at(860, 905), ink, thin);
  if (font) list.AddText(font, name_size, geometry.name_at, ink, product_name);
}

}  // namespace widgets
}  // namespace plyfold::app::ui
