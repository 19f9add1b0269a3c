/*
 * Builds each icon as a fresh list of open and closed strokes, with coordinates written for a box
 * of 20 by 20 whose middle is (10, 10). Nothing is filled, so outlines that overlap show through
 * each other, and dashes and gaps exist only as separate strokes. Most icons are plain point
 * lists, some with circles from icon_circle. The dark mode icon is computed instead: it samples
 * two circles, takes one arc of each through ring_run and joins them into a single outline.
 */
#include "app/commands/ribbon_icons.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "app/commands/icon_strokes.hpp"

namespace plyfold::app::commands {

// The first point is not repeated at the end, because the closed flag draws the last side. With n
// of 0 or less the stroke has no points.
IconStroke icon_circle(float cx, float cy, float r, int n) {
  IconStroke stroke{{}, true};
  for (int k = 0; k < n; ++k) {
    const double a = 2.0 * M_PI * k / n;
    stroke.points.push_back(
        {cx + r * static_cast<float>(std::cos(a)), cy + r * static_cast<float>(std::sin(a))});
  }
  return stroke;
}

// The circle of radius 3 about x = 8 spans 5 to 11, so the line stops at 5 and goes on at 11 and
// nothing crosses the ring. Move the three together.
RibbonIcon add_point_icon() {
  return {{open({{1, 14.5f}, {5, 14.5f}}), icon_circle(8, 14.5f, 3, 16),
           open({{11, 14.5f}, {19, 14.5f}}), open({{14.5f, 2.5f}, {14.5f, 9.5f}}),
           open({{11, 6}, {18, 6}})}};
}
// The same drawing as the add icon without the upright stroke, so a plus becomes a minus; keep the
// shared numbers equal.
RibbonIcon delete_point_icon() {
  return {{open({{1, 14.5f}, {5, 14.5f}}), icon_circle(8, 14.5f, 3, 16),
           open({{11, 14.5f}, {19, 14.5f}}), open({{11, 6}, {18, 6}})}};
}
RibbonIcon start_corner_icon() {
  return {{icon_circle(5.5f, 5.5f, 3, 16), open({{8.5f, 5.5f}, {17.5f, 5.5f}}),
           open({{14.5f, 3}, {17.5f, 5.5f}, {14.5f, 8}}), open({{5.5f, 8.5f}, {5.5f, 17.5f}}),
           open({{3, 14.5f}, {5.5f, 17.5f}, {8, 14.5f}})}};
}
RibbonIcon joists_icon() {
  return {{open({{2, 10}, {18, 10}}), open({{5.5f, 7}, {2, 10}, {5.5f, 13}}),
           open({{14.5f, 7}, {18, 10}, {14.5f, 13}}), open({{7, 6.5f}, {7, 13.5f}}),
           open({{10, 6.5f}, {10, 13.5f}}), open({{13, 6.5f}, {13, 13.5f}})}};
}
// The strokes have no dash style, so the broken line at x = 11 is four short strokes. It starts
// above the outline and ends below it, at 1.5 and 18.5 against 4 and 16.
RibbonIcon seams_view_icon() {
  return {{closed({{3, 4}, {17, 4}, {17, 16}, {3, 16}}), open({{11, 1.5f}, {11, 4.5f}}),
           open({{11, 7}, {11, 9.5f}}), open({{11, 12}, {11, 14.5f}}),
           open({{11, 16.5f}, {11, 18.5f}})}};
}
// The two level lines cut the height into thirds: 13 / 3 is about 4.3, so they lie at 7.8 and
// 12.2.
RibbonIcon cuts_view_icon() {
  return {{closed({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
           open({{2.5f, 7.8f}, {17.5f, 7.8f}}), open({{2.5f, 12.2f}, {17.5f, 12.2f}}),
           open({{7, 3.5f}, {7, 16.5f}})}};
}
// The strip leaves the outer circle at its top and bottom points, 10 - 4.5 = 5.5 and 10 + 4.5 =
// 14.5. It is left open so that no line runs down through the circle's centre.
RibbonIcon roll_icon() {
  return {{icon_circle(6, 10, 4.5f, 24), icon_circle(6, 10, 1.5f, 24),
           open({{6, 5.5f}, {17.5f, 5.5f}, {17.5f, 14.5f}, {6, 14.5f}})}};
}
RibbonIcon add_carpet_icon() {
  return {{icon_circle(6, 10, 4.5f, 24), icon_circle(6, 10, 1.5f, 24), open({{13, 10}, {19, 10}}),
           open({{16, 7}, {16, 13}})}};
}
RibbonIcon add_hard_surface_icon() {
  return {{closed({{2, 5}, {12, 5}, {12, 15}, {2, 15}}), open({{2, 8.3f}, {12, 8.3f}}),
           open({{2, 11.7f}, {12, 11.7f}}), open({{14, 10}, {19, 10}}),
           open({{16.5f, 7.5f}, {16.5f, 12.5f}})}};
}
// Inner lines at the thirds of 3 to 17: 14 / 3 is about 4.7, giving 7.7 and 12.3 both ways.
RibbonIcon pattern_icon() {
  return {{closed({{3, 3}, {17, 3}, {17, 17}, {3, 17}}), open({{7.7f, 3}, {7.7f, 17}}),
           open({{12.3f, 3}, {12.3f, 17}}), open({{3, 7.7f}, {17, 7.7f}}),
           open({{3, 12.3f}, {17, 12.3f}})}};
}
RibbonIcon rules_icon() {
  return {{closed({{3.5f, 3}, {16.5f, 3}, {16.5f, 17}, {3.5f, 17}}), open({{6, 7}, {14, 7}}),
           open({{6, 10.5f}, {14, 10.5f}}), open({{6, 14}, {10.5f, 14}})}};
}
RibbonIcon library_icon() {
  return {{closed({{3, 6}, {9, 6}, {9, 17}, {3, 17}}),
           closed({{8, 4.5f}, {14, 4.5f}, {14, 15.5f}, {8, 15.5f}}),
           closed({{13, 3}, {17.5f, 3}, {17.5f, 14}, {13, 14}})}};
}
RibbonIcon edit_product_icon() {
  return {{closed({{4, 16}, {4.5f, 12.5f}, {13.5f, 3.5f}, {16.5f, 6.5f}, {7.5f, 15.5f}}),
           open({{11.5f, 5.5f}, {14.5f, 8.5f}})}};
}
RibbonIcon print_icon() {
  return {{open({{6, 7}, {6, 2.5f}, {14, 2.5f}, {14, 7}}),
           closed({{2.5f, 7}, {17.5f, 7}, {17.5f, 14}, {2.5f, 14}}),
           closed({{6, 11.5f}, {6, 17.5f}, {14, 17.5f}, {14, 11.5f}})}};
}
RibbonIcon save_pdf_icon() {
  return {{closed({{4, 2.5f}, {12, 2.5f}, {16, 6.5f}, {16, 17.5f}, {4, 17.5f}}),
           open({{10, 7}, {10, 14}}), open({{7, 11}, {10, 14}, {13, 11}})}};
}
RibbonIcon all_pages_icon() {
  return {{closed({{6.5f, 2.5f}, {16.5f, 2.5f}, {16.5f, 14.5f}, {6.5f, 14.5f}}),
           open({{4, 5.5f}, {4, 17.5f}, {13.5f, 17.5f}})}};
}
RibbonIcon page_icon() {
  return {{closed({{4.5f, 2.5f}, {12, 2.5f}, {15.5f, 6}, {15.5f, 17.5f}, {4.5f, 17.5f}}),
           open({{7, 9}, {13, 9}}), open({{7, 12}, {13, 12}})}};
}
RibbonIcon mark_quoted_icon() {
  return {{closed({{3, 3}, {17, 3}, {17, 17}, {3, 17}}),
           open({{6, 10.5f}, {8.8f, 13.3f}, {14.2f, 7}})}};
}
RibbonIcon handed_off_icon() {
  return {{open({{3, 10.5f}, {6, 13.5f}, {11.5f, 7}}), open({{10, 15}, {18, 15}}),
           open({{15, 12}, {18, 15}, {15, 18}})}};
}
// Shares its frame with the properties icon; the dividing lines at 7.5 and 12.5 mirror each other
// about the middle, 10.
RibbonIcon contents_panel_icon() {
  return {{closed({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
           open({{7.5f, 3.5f}, {7.5f, 16.5f}})}};
}
RibbonIcon properties_panel_icon() {
  return {{closed({{2.5f, 3.5f}, {17.5f, 3.5f}, {17.5f, 16.5f}, {2.5f, 16.5f}}),
           open({{12.5f, 3.5f}, {12.5f, 16.5f}})}};
}
RibbonIcon sheet_icon() {
  return {{closed({{4, 2.5f}, {16, 2.5f}, {16, 17.5f}, {4, 17.5f}}), open({{6.5f, 6}, {13.5f, 6}}),
           open({{6.5f, 9}, {13.5f, 9}}), open({{6.5f, 12}, {11, 12}})}};
}
// The outline is open on the right between y = 6 and y = 14, which leaves room for the arrow
// coming in at y = 10.
RibbonIcon choose_sheet_icon() {
  return {{open({{10, 6}, {10, 2.5f}, {2.5f, 2.5f}, {2.5f, 17.5f}, {10, 17.5f}, {10, 14}}),
           open({{5, 7}, {8, 7}}), open({{5, 10}, {8, 10}}), open({{5, 13}, {7, 13}}),
           open({{18, 10}, {11.5f, 10}}), open({{14.5f, 7}, {11.5f, 10}, {14.5f, 13}})}};
}
// The bar's ends lie on the slanted sides. At y = 11 the left side is at 4 + 6 · 5 / 13, about
// 6.3, and the right one mirrors it at 13.7.
RibbonIcon text_size_icon() {
  return {{open({{4, 16}, {10, 3}, {16, 16}}), open({{6.3f, 11}, {13.7f, 11}})}};
}
RibbonIcon north_icon() {
  return {{icon_circle(10, 10, 7.5f, 24),
           closed({{10, 3.5f}, {12.2f, 10}, {10, 16.5f}, {7.8f, 10}}),
           open({{7.8f, 10}, {12.2f, 10}})}};
}

// Both ends count: 0 to 12 gives 13 points, a quarter circle of radius 8 about (6, 16) from (6, 8)
// to (14, 16).
std::vector<IconPoint> door_swing_arc(int first, int last) {
  std::vector<IconPoint> points;
  for (int i = first; i <= last; ++i) {
    const double a = (7.5 * i - 90) * M_PI / 180;
    points.push_back(
        {static_cast<float>(6 + 8 * std::cos(a)), static_cast<float>(16 + 8 * std::sin(a))});
  }
  return points;
}

// Lets an arc that crosses the ring's start come out in one piece. In a ring of five where points
// 4, 0 and 1 pass, the start is found at 4 and the run is 4, 0, 1. Only the first such run is
// returned, even if others pass further on.
std::vector<IconPoint> ring_run(const std::vector<IconPoint>& ring,
                                const std::function<bool(IconPoint)>& passes) {
  const std::size_t n = ring.size();
  std::size_t c = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before taking 1 away keeps the unsigned index from wrapping below zero at i = 0,
    // whose neighbour is the last point.
    if (passes(ring[i]) && !passes(ring[(i + n - 1) % n])) {
      c = i;
      break;
    }
  }
  std::vector<IconPoint> run;
  // If no start was found, c is still 0: a ring that passes throughout is returned whole, and one
  // that fails throughout stops at once with an empty run.
  for (std::size_t k = 0; k < n; ++k) {
    const IconPoint p = ring[(c + k) % n];
    if (!passes(p)) break;
    run.push_back(p);
  }
  return run;
}

// Centre and radius are captured by value, so the test may outlive the arguments. Both tests are
// strict: a point exactly on the circle passes neither.
std::function<bool(IconPoint)> outside_circle(IconPoint centre, float radius) {
  return [=](IconPoint p) { return std::hypot(p.x - centre.x, p.y - centre.y) > radius; };
}

std::function<bool(IconPoint)> inside_circle(IconPoint centre, float radius) {
  return [=](IconPoint p) { return radius > std::hypot(p.x - centre.x, p.y - centre.y); };
}

// Makes a crescent from the part of the larger circle outside the smaller one and the part of the
// smaller one inside the larger. The centres are about 5.3 apart, between 7 - 6 and 7 + 6, so the
// circles do cross; keep that true if the numbers change.
RibbonIcon dark_mode_icon() {
  const auto circle = [](float cx, float cy, float r) {
    std::vector<IconPoint> points;
    for (int i = 0; i < 120; ++i) {
      const float a = static_cast<float>(3 * i) * static_cast<float>(M_PI) / 180.0f;
      points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
  };
  const std::vector<IconPoint> a = circle(10, 10.5f, 7);
  const std::vector<IconPoint> b = circle(13.8f, 6.8f, 6);
  std::vector<IconPoint> arc_a = ring_run(a, outside_circle({13.8f, 6.8f}, 6));
  std::vector<IconPoint> arc_b = ring_run(b, inside_circle({10, 10.5f}, 7));
  // Reading the front or back of an empty vector is undefined, so the joining step is skipped when
  // either arc is missing.
  if (!arc_a.empty() && !arc_b.empty()) {
    const IconPoint end = arc_a.back();
    const auto gap = [&](IconPoint p) { return std::hypot(p.x - end.x, p.y - end.y); };
    // Both rings turn the same way, so where the first arc ends the second one ends too. Reversing
    // it makes the outline go on from the nearer end; otherwise the joining sides would cut across
    // the shape.
    if (gap(arc_b.front()) > gap(arc_b.back())) std::reverse(arc_b.begin(), arc_b.end());
  }
  arc_a.insert(arc_a.end(), arc_b.begin(), arc_b.end());
  return {{IconStroke{std::move(arc_a), true}}};
}

}  // namespace plyfold::app::commands
