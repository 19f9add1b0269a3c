#pragma once
// The Subfloor tags on the plan: a room with subfloor problems noted gets
// a small boxed warning diamond with "Subfloor" inside it near its
// top-left corner, clear of its walls, the lock marks and the other tags;
// too small for the word, the diamond alone in an 18 × 18 box; smaller
// still, nothing. Flights and the parts of a merge are never tagged.
//
// The search is bounded whatever the room's size on screen: the candidate
// centres step by a fortieth of the room's larger side (at least 6
// points), at most 41 along each axis, and the boxes already taken are cut
// to the room's neighbourhood once per room. A room with a corner that is
// no number on screen is passed over and adds no box.
//
// Interface thread only, inside the frame the canvas painter is made for;
// everything but subfloor_tags is pure.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// A box on the screen, in points.
struct TagBox {
  float min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  friend bool operator==(const TagBox&, const TagBox&) = default;
};

inline constexpr float tag_height = 20;
inline constexpr float small_tag_side = 18;
inline constexpr std::size_t most_tag_steps = 41;

// A locked room's lock mark: 12 × 15, 10 right of and below the least x
// and y of its outline on screen.
TagBox lock_mark_box(std::span<const ScreenPoint> outline);

// The taken boxes within 4 points of the bounds.
std::vector<TagBox> nearby_taken_boxes(const TagBox& bounds, std::span<const TagBox> taken);

// The centres a w × h box is tried at inside the bounds, row by row from
// the top-left, ordered by their distance from the first (ties keep their
// order); at most 41 × 41.
std::vector<ScreenPoint> tag_candidates(const TagBox& bounds, float w, float h);

// The first candidate box that lies inside the outline, keeps 2 points off
// its walls and 4 points off every taken box; none when the outline's
// bounds are under w + 8 by h + 8 or no candidate passes.
std::optional<TagBox> find_tag_spot(std::span<const ScreenPoint> outline, float w, float h,
                                    std::span<const TagBox> taken);

// Paints the tags of the plan's rooms that need one, the lock marks of its
// locked rooms and every tag placed joining `taken`; the tags' boxes in the
// rooms' order.
std::vector<TagBox> subfloor_tags(const CanvasPainter& canvas, const plan::Plan& plan,
                                  const job::Job& job, std::vector<TagBox>& taken);

}  // namespace painters
}  // namespace plyfold::app::canvas
