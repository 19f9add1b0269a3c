#pragma once
// The compass that shows which way north is: a disc, a needle turned by the
// north angle (whole degrees clockwise from up; 0 points straight up, 90
// right) and the letters N, E, S and W around it at the radius plus 9. The
// plan canvas and the north dialog paint it; the pointer is theirs.
//
// compass_points is pure, any thread; compass_picker paints into a draw
// list on the interface thread.
#include <imgui.h>

#include <array>
#include <cstdint>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

// Screen points, y growing downward.
struct CompassPoints {
  std::array<ImVec2, 3> north_needle;
  std::array<ImVec2, 3> south_needle;
  std::array<ImVec2, 4> letters;  // the centres of N, E, S, W
};
CompassPoints compass_points(ImVec2 centre, float radius, std::int16_t north);

void compass_picker(ImDrawList& painter, const UiLook& look, const Theme& theme,
                    const ThemeColors& colors, ImVec2 centre, float radius, std::int16_t north);

}  // namespace widgets
}  // namespace plyfold::app::ui
