#pragma once
// Bringing a room that a panel asked for into the plan's view, the screen
// rectangle that holds a room's points as the view shows them, and the
// outlines of the pieces the panels point at.
//
// Interface thread only, inside the frame, on the job screen it is given.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/screen/session/pan_zoom.hpp"
#include "app/ui/core/frame_context.hpp"
#include "geom/point.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

// The canvas keeps a room this far inside its edges when it shows it.
inline constexpr float reveal_inset = 24;

// The smallest screen rectangle holding every point of the lists as the
// view maps them onto the canvas; a point that maps to NaN is skipped, and
// with no points it is the empty rectangle (minimum +∞, maximum −∞).
ui::Rect plan_bounds_on_screen(std::span<const std::vector<geom::PlanPoint>> rings,
                               const screen::PanZoom& view, const ui::Rect& canvas);

// The four corners of a room's furniture piece of that number, from the
// box's least corner round; nothing when the room or the piece is not on
// the plan or the piece's box has no area.
std::optional<std::vector<geom::PlanPoint>> room_item_outline(const plan::Plan& plan,
                                                              std::string_view room_id,
                                                              std::size_t item);

// The outlines of the items the panels point at, in their order; an item
// not on the plan is skipped.
std::vector<std::vector<geom::PlanPoint>> panel_item_outline_list(const screen::JobScreen& screen);

// Takes the screen's room to reveal, whether or not it is used. A room
// still on the plan, once the view has been fitted, is left alone when it
// lies 24 points inside the canvas; is centred in the canvas less those 24
// points (the view then stops following resizes) when it is partly out;
// and makes the whole plan fit again when it is bigger than that.
void reveal_asked_room(screen::JobScreen& screen);

}  // namespace scene
}  // namespace plyfold::app::canvas
