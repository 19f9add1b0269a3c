#pragma once
// The ribbon's own line drawings, built in code as strokes in a 20-unit
// box (y growing downward); no image files. The Edit group's, the carpet
// room's and the seam moves' icons are the window's shared ones. Pure;
// any thread.
#include <functional>
#include <vector>

#include "app/ui/core/tool_icons.hpp"

namespace plyfold::app::commands {

// The icon model is the shared one of the window's widgets.
using ui::IconPoint;
using ui::IconStroke;
using ui::RibbonIcon;

RibbonIcon add_point_icon();
RibbonIcon delete_point_icon();
RibbonIcon start_corner_icon();
RibbonIcon joists_icon();
RibbonIcon seams_view_icon();
RibbonIcon cuts_view_icon();
RibbonIcon roll_icon();
RibbonIcon add_carpet_icon();
RibbonIcon add_hard_surface_icon();
RibbonIcon pattern_icon();
RibbonIcon rules_icon();
RibbonIcon library_icon();
RibbonIcon edit_product_icon();
RibbonIcon print_icon();
RibbonIcon save_pdf_icon();
RibbonIcon all_pages_icon();
RibbonIcon page_icon();
RibbonIcon mark_quoted_icon();
RibbonIcon handed_off_icon();
RibbonIcon contents_panel_icon();
RibbonIcon properties_panel_icon();
RibbonIcon sheet_icon();
RibbonIcon choose_sheet_icon();
RibbonIcon text_size_icon();
RibbonIcon north_icon();

RibbonIcon dark_mode_icon();

// One point per i of [first, last]: (6 + 8·cos a, 16 + 8·sin a) with
// a = 7.5·i − 90 degrees; none for an empty range.
std::vector<IconPoint> door_swing_arc(int first, int last);
// The run of consecutive ring points that pass, from the first that passes
// after one that fails (0 when there is none), wrapping, at most all.
std::vector<IconPoint> ring_run(const std::vector<IconPoint>& ring,
                                const std::function<bool(IconPoint)>& passes);
// The tests of ring_run: farther than the radius from the centre, nearer.
std::function<bool(IconPoint)> outside_circle(IconPoint centre, float radius);
std::function<bool(IconPoint)> inside_circle(IconPoint centre, float radius);

// A closed circle of n points, point k at 360·k/n degrees from the right,
// turning toward growing y.
IconStroke icon_circle(float cx, float cy, float r, int n);

}  // namespace plyfold::app::commands
