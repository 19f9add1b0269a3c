/*
 * Works out the geometry of a north compass and paints it. compass_points turns a centre, a radius
 * and an angle into needle corners and letter centres, and compass_picker hands these to the draw
 * list. Later shapes cover earlier ones, so the disc comes first and the needle halves and letters
 * follow.
 */
#include "app/ui/widgets/compass.hpp"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <string_view>

#include "app/ui/core/imgui_color.hpp"

namespace plyfold::app::ui {
inline namespace widgets {
namespace {

// Zero radians is straight up and the angle grows clockwise, so the sine drives x and the cosine
// is taken from y, which grows downward.
ImVec2 at_angle(ImVec2 centre, float distance, double radians) {
  return {centre.x + distance * static_cast<float>(std::sin(radians)),
          centre.y - distance * static_cast<float>(std::cos(radians))};
}

void centred_letter(ImDrawList& painter, ImFont* font, ImVec2 at, Color colour,
                    std::string_view letter) {
  if (!font) return;
  const ImVec2 size =
      font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, letter.data(), letter.data() + letter.size());
  painter.AddText(font, font->FontSize, {at.x - size.x / 2, at.y - size.y / 2}, im_color(colour),
                  letter.data(), letter.data() + letter.size());
}

}  // namespace

CompassPoints compass_points(ImVec2 centre, float radius, std::int16_t north) {
  const double a = north * std::numbers::pi / 180;
  const float s = static_cast<float>(std::sin(a));
  const float c = static_cast<float>(std::cos(a));
  const float cx = centre.x;
  const float cy = centre.y;
  const float r = radius;
  CompassPoints out;
  // The tip lies 0.78 of the radius out, the base corners 0.22 to either side. With centre (100,
  // 100), radius 50 and north 90, the tip is (139, 100) and the base runs from (100, 111) to (100,
  // 89).
  out.north_needle = {ImVec2{cx + 0.78f * r * s, cy - 0.78f * r * c},
                      ImVec2{cx + 0.22f * r * c, cy + 0.22f * r * s},
                      ImVec2{cx - 0.22f * r * c, cy - 0.22f * r * s}};
  out.south_needle = {ImVec2{cx - 0.78f * r * s, cy + 0.78f * r * c},
                      ImVec2{cx - 0.22f * r * c, cy - 0.22f * r * s},
                      ImVec2{cx + 0.22f * r * c, cy + 0.22f * r * s}};
  const float d = r + 9;
  const double quarter = std::numbers::pi / 2;
  // The order N, E, S, W matters: compass_picker picks font, colour and letter by index.
  out.letters = {at_angle(centre, d, a), at_angle(centre, d, a + quarter),
                 at_angle(centre, d, a + 2 * quarter), at_angle(centre, d, a - quarter)};
  return out;
}

void compass_picker(ImDrawList& painter, const UiLook& look, const Theme& theme,
                    const ThemeColors& colors, ImVec2 centre, float radius, std::int16_t north) {
  const CompassPoints p = compass_points(centre, radius, north);
  painter.AddCircleFilled(centre, radius, im_color(colors.panel), 48);
  painter.AddCircle(centre, radius, im_color(colors.plan_edge), 48, 1.0f);
  painter.AddTriangleFilled(p.north_needle[0], p.north_needle[1], p.north_needle[2],
                            im_color(colors.ink));
  // This half has the same fill as the disc, so only the outline below sets it apart.
  painter.AddTriangleFilled(p.south_needle[0], p.south_needle[1], p.south_needle[2],
                            im_color(colors.panel));
  // A wholly clear ink draws no edge.
  if (im_color(colors.ink) >> IM_COL32_A_SHIFT != 0) {
    painter.AddTriangle(p.south_needle[0], p.south_needle[1], p.south_needle[2],
                        im_color(colors.ink), 1.0f);
  }
  ImFont* strong = style_font(look, theme, StyleName::strong);
  ImFont* small = style_font(look, theme, StyleName::small);
  centred_letter(painter, strong, p.letters[0], colors.ink, "N");
  centred_letter(painter, small, p.letters[1], colors.muted, "E");
  centred_letter(painter, small, p.letters[2], colors.muted, "S");
  centred_letter(painter, small, p.letters[3], colors.muted, "W");
}

}  // namespace widgets
}  // namespace plyfold::app::ui
