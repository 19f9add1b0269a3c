/*
 * Paints a small filled triangle whose direction and colour both follow from one flag.
 */
#include "app/ui/waste_rows.hpp"

#include "app/ui/imgui_color.hpp"

namespace plyfold::app::ui {

void waste_trend_triangle(ImDrawList& list, ImVec2 centre, bool went_down,
                          const ThemeColors& colors) {
  constexpr float box = 9;
  constexpr float reach = 0.4f * box;
  constexpr float half = box / 2;
  // Screen y grows downwards, so a tip of 3.6 points down, with the base 3.6 above the centre.
  const float tip = went_down ? reach : -reach;
  list.AddTriangleFilled({centre.x - half, centre.y - tip}, {centre.x + half, centre.y - tip},
                         {centre.x, centre.y + tip},
                         im_color(went_down ? colors.ok_ink : colors.warn_ink));
}

}  // namespace plyfold::app::ui
