#pragma once
// The gesture in progress on the plan canvas: a press that moved far
// enough became one of fifteen kinds of drag, each its own record with
// what it keeps from its start and what the pointer has made of it so far.
// The kind number (its place in the variant) is the one the painters, the
// hints and the pointer shapes go by.
//
// Plan positions are sixteenths, screen positions points. Indices name
// groups, rooms and items of the plan as it stood at the press; the canvas
// drops the drag, with its press, the moment the plan changes.
//
// Plain data; interface thread only, as the job screen that holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/screen/session/canvas_press.hpp"
#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "plan/snap/line_up_drag.hpp"
#include "plan/snap/snapping.hpp"
#include "plan/walls/wall_moves.hpp"
#include "units/length.hpp"

namespace plyfold::app::screen {
inline namespace session {

// 0: the view follows the pointer; the pointer where the view was last
// moved to.
struct PanDrag {
  float x = 0, y = 0;
};

// 1: a seam or fill cut line as found at the press, moving on one axis.
struct SeamLineDrag {
  PressedSeam seam;
  float x = 0, y = 0;  // the press
  bool along_y = false;
  units::Length shift = 0;  // whole inches
};

// 2: the box from the press to the pointer.
struct BoxSelectDrag {
  geom::PlanPoint start;
  geom::PlanPoint current;
  bool add = false;  // the box's rooms join the pick instead of replacing it
};

// 3: the press and release points go to the Measure tool.
struct MeasureDrag {};

// What the move's line-up was last asked: the pointer's offset, the
// snapping reach and the Alt and Ctrl keys.
struct LineUpAsked {
  units::Length dx = 0, dy = 0;
  units::Length reach = 0;
  bool alt = false, ctrl = false;
  friend bool operator==(const LineUpAsked&, const LineUpAsked&) = default;
};

// 4: the picked groups on the move. The line-up runs again only when what
// it is asked changes, and the preview only when the lined-up offset
// changes: the plan with the groups shifted, and the rooms outside them
// that the move itself would shift beside the plan.
struct MoveDrag {
  std::vector<std::size_t> groups;
  float x = 0, y = 0;  // the press
  std::optional<LineUpAsked> asked;
  plan::snap::LineUpResult line_up;
  bool ctrl = false;                              // held at the last update, for the status words
  std::optional<geom::PlanPoint> preview_offset;  // what the preview below was made for
  std::optional<plan::Plan> preview;              // none for a zero offset
  std::uint64_t preview_serial = 0;               // its own number, for its kept picture
  std::vector<plan::RoomRef> changed;
  std::uint64_t preview_builds = 0;
};

// 5: something that cannot be dragged; its message went out at the start.
struct InertDrag {};

// 6: a door along its wall.
struct DoorSlideDrag {
  plan::RoomRef room;
  std::size_t door = 0;
  units::Length grab = 0;  // the press's place along the wall less the door's
  units::Length start_offset = 0;
  std::optional<std::array<std::int64_t, 4>> placement;  // as slid so far
};

// 7: a window along its wall.
struct WindowSlideDrag {
  plan::RoomRef room;
  std::size_t window = 0;
  units::Length grab = 0;
  units::Length start_offset = 0;
  units::Length width = 0;
  units::Length offset = 0;
};

// 8: an end of the picked door or window (0 the near end, 1 the far one).
struct OpeningEndDrag {
  plan::RoomRef room;
  std::size_t item = 0;
  bool window = false;
  std::uint8_t end = 0;
  units::Length start_offset = 0;
  units::Length start_width = 0;
  units::Length offset = 0;
  units::Length width = 0;
};

// 9: a furniture piece on the move.
struct FurnitureMoveDrag {
  plan::RoomRef room;
  std::size_t piece = 0;
  geom::PlanBox start_box;
  geom::PlanPoint press;
  geom::PlanPoint position;
};

// 10: a corner of the picked piece (clockwise from the top left).
struct FurnitureCornerDrag {
  plan::RoomRef room;
  std::size_t piece = 0;
  std::uint8_t corner = 0;
  geom::PlanBox start_box;
  geom::PlanBox box;
};

// 11: a box drawn from its first corner; `snap.point` is the second.
struct DrawBoxDrag {
  geom::PlanPoint first;
  plan::snap::PointSnap snap;
};

// 12: a wall of the one picked room moved sideways.
struct RoomWallDrag {
  std::string room_id;
  std::vector<geom::PlanPoint> corners;  // at the press
  std::size_t wall = 0;
  bool drawn = false;
  float x = 0, y = 0;  // the press
  std::optional<plan::walls::WallMove> moved;
  geom::PlanPoint move;
  plan::snap::SnapKind snap = plan::snap::SnapKind::none;
  std::vector<plan::snap::SnapLine> edges;
};

// 13: a corner of the one picked room.
struct RoomCornerDrag {
  std::string room_id;
  std::vector<geom::PlanPoint> corners;  // at the press
  std::size_t corner = 0;
  plan::snap::PointSnap snap;
  std::vector<geom::PlanPoint> moved;
};

// Where a start mark may be let go: the current start first (with the box
// corner it sits on, 255 for none), then the corners of the room's box.
struct StartCandidate {
  geom::PlanPoint point;
  std::uint8_t box_corner = 255;
};

// 14: the picked room's start mark.
struct StartMarkDrag {
  plan::RoomRef room;
  std::vector<StartCandidate> candidates;
  float x = 0, y = 0;                // the pointer
  std::optional<std::size_t> under;  // a room corner, or a candidate
  bool under_is_corner = false;
};

using CanvasDrag =
    std::variant<PanDrag, SeamLineDrag, BoxSelectDrag, MeasureDrag, MoveDrag, InertDrag,
                 DoorSlideDrag, WindowSlideDrag, OpeningEndDrag, FurnitureMoveDrag,
                 FurnitureCornerDrag, DrawBoxDrag, RoomWallDrag, RoomCornerDrag, StartMarkDrag>;

// 0 to 14.
constexpr std::uint8_t canvas_drag_kind(const CanvasDrag& drag) {
  return static_cast<std::uint8_t>(drag.index());
}

}  // namespace session
}  // namespace plyfold::app::screen
