#pragma once
// The product's mark: a small drawing of a roll of carpet laid on a floor
// (a framed floor, the roll's end in rings, a dashed seam and a measured
// length under it) and beside it the name "Plyfold Pro". The Jobs screen
// and the title bar may show it.
//
// The geometry is pure; product_mark draws into a draw list on the
// interface thread, inside the frame.
#include <imgui.h>

#include <array>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

inline constexpr const char* product_name = "Plyfold Pro";

// The drawing fitted to an area: its scale g (the area's smaller side over
// 800 design units), the frame's four corners, the width every stroke of
// 30 design units takes (at least 1 point), and where the name starts.
struct ProductMarkGeometry {
  float g = 0;
  std::array<ImVec2, 4> frame{};
  float stroke = 1;
  ImVec2 name_at{};
};
// A design point (x, y) lands at the area's centre + ((x − 520)g,
// (y − 570)g); the name stands 2 points right of the area, its middle on
// the area's.
ProductMarkGeometry product_mark_geometry(ImVec2 top_left, ImVec2 size, float name_height);

// Draws the mark in the area and the name in the `strong` style at 15
// points in `ink`; the drawing in `ink`, `plan` and `accent`.
void product_mark(ImDrawList& list, const UiLook& look, const Theme& theme,
                  const ThemeColors& colors, ImVec2 top_left, ImVec2 size = {22, 22});

}  // namespace widgets
}  // namespace plyfold::app::ui
