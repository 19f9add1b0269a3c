#pragma once
// The words the canvas shows while a room is dragged (the tag beside the
// pointer, the status lines), where that tag goes, the start mark's hint
// texts, and what a plain click or a press does with what lay under the
// pointer: a pick, or an action for the pane.
//
// Pure except for the pick sets they are handed; interface thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/shape_painter.hpp"
#include "app/screen/session/by_wall_session.hpp"
#include "app/screen/session/canvas_action.hpp"
#include "app/screen/session/canvas_press.hpp"
#include "app/ui/core/frame_context.hpp"
#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "plan/walls/picking.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

// What a room drag snapped to (kinds 0 to 8), with the other room's name
// when there is one; `wall` is the wall thickness of the plan drawn.
std::string snap_text(std::uint8_t kind, std::optional<std::string_view> name, units::Length wall);

// The drag's record of what it snapped against.
struct DragSnap {
  std::optional<std::string> shared_wall_room;
  std::optional<std::string> gap_room;
  units::Length gap = 0;
  bool ctrl = false;
  friend bool operator==(const DragSnap&, const DragSnap&) = default;
};

// The status lines under a room drag, in order.
std::vector<std::string> drag_status_lines(std::uint8_t kind, const DragSnap& snap);

// The top-left corner of a tag of size (w, h) beside the anchor, inside
// the bounds and as clear as it can be of the boxes.
ScreenPoint tag_spot(const ui::Rect& bounds, ScreenPoint anchor, float w, float h,
                     std::span<const ui::Rect> avoid);

// A tag placed on the canvas: its pill and its words.
struct PlacedTag {
  ui::Rect box;
  std::string text;
  friend bool operator==(const PlacedTag&, const PlacedTag&) = default;
};

// The snap tag beside the anchor: the text in the canvas label font in
// the accent colour on a soft accent pill, and a second text in the muted
// colour on a panel pill 4 points below it, the pair placed by tag_spot
// inside the canvas and clear of the boxes. The pills it painted, first
// the text's.
std::vector<PlacedTag> snap_tag(const CanvasPainter& canvas, ScreenPoint anchor,
                                std::string_view text, std::optional<std::string_view> second,
                                std::span<const ui::Rect> avoid);

// The start corner as a room keeps it: a box corner (0 to 3), else one of
// its own corners, else its measured start.
std::string start_corner_text(bool own_corner, std::size_t corner,
                              std::optional<std::uint8_t> box_corner);

std::string counting_from_here_text();
std::string count_from_here_text(bool own_corner, std::size_t corner,
                                 std::optional<std::uint8_t> box_corner);
std::string locked_hint(std::string_view name, bool from_menu);

// A press on room (group, room): added to the pick with `add` or when it
// is picked already, else the whole pick; a missing room changes nothing.
// A press's hit is never a room that is not picked, so a press never takes
// the whole-pick branch; it stays for callers that pick by room.
void press_pick(plan::walls::PickedRooms& picked, const plan::Plan& plan, std::size_t group,
                std::size_t room, bool add);

// A plain click of the Select tool on the hit at `point` (screen spot
// `x`, `y` in whole points): the action it reports, or none after a pick.
screen::CanvasAction click_on_hit(const plan::Plan& plan, plan::walls::PickedRooms& picked,
                                  screen::RoomWallEdit& typing, const screen::CanvasHit& hit,
                                  geom::PlanPoint point, std::int64_t x, std::int64_t y);

}  // namespace gestures
}  // namespace plyfold::app::canvas
