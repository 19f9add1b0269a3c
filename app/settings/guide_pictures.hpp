#pragma once
// The drawn pictures of the getting-started guide: for each of its nine
// steps a small scene of the program's own screens (the plan paper and its
// grid, rooms, the buttons to press with their halos, the New job and
// Thickness windows, the roll strip with its cuts, the view tabs, the
// printed pages), painted with shapes and text only in the current colour
// set, so they follow the theme.
//
// A picture depends on nothing but the step, the area and the look: never
// on the job, the shop or the settings. It is painted again every frame
// the guide shows; the only text layout is its labels'.
//
// Interface thread only, inside the frame that owns the draw list.
#include <cstddef>

#include "app/settings/guide_mocks.hpp"

namespace plyfold::app::settings {

// The picture's size in the guide's column.
inline constexpr float guide_picture_width = 560;
inline constexpr float guide_picture_height = 200;

// Paints the picture of the step (0-based; 8 or more is the last step's)
// into the area: the plan paper, then the step's scene, all clipped to the
// area. The area is logged as an image node "guide picture".
void guide_picture(const MockPainter& painter, std::size_t step, const ui::Rect& area);

}  // namespace plyfold::app::settings
