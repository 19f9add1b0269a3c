#pragma once
// The one action a frame that the plan canvas reports to the plan pane:
// what a gesture or a click asks of the job. The canvas never edits the
// job; the pane applies the action as one undoable edit. Plain data: each
// kind its own record, the kind number its place in the variant, and
// 255 for no action this frame.
//
// Room and item references are indices into the plan the frame was drawn
// from, or room ids; plan values in sixteenths, screen values in points.
//
// Interface thread only, as the job screen that holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::app::screen {
inline namespace session {

struct MovePicked {
  units::Length dx = 0, dy = 0;
  std::vector<std::size_t> groups;  // the moved plan groups
  friend bool operator==(const MovePicked&, const MovePicked&) = default;
};
// The door's new placement on its wall as the plan's door slide gave it.
struct MoveDoor {
  std::array<std::int64_t, 4> placement{};
  friend bool operator==(const MoveDoor&, const MoveDoor&) = default;
};
struct DrawBox {
  geom::PlanPoint a, b;
  float let_go_x = 0, let_go_y = 0;  // the screen spot of the release
  friend bool operator==(const DrawBox&, const DrawBox&) = default;
};
struct ReshapeRoom {
  std::string room_id;
  std::vector<geom::PlanPoint> outline;
  friend bool operator==(const ReshapeRoom&, const ReshapeRoom&) = default;
};
struct MoveWall {
  std::string room_id;
  std::size_t wall = 0;
  units::Length dx = 0, dy = 0;
  friend bool operator==(const MoveWall&, const MoveWall&) = default;
};
struct StartAtCorner {
  std::string room_id;
  std::size_t corner = 0;
  friend bool operator==(const StartAtCorner&, const StartAtCorner&) = default;
};
struct StartAtBoxCorner {
  std::string room_id;
  std::uint8_t box_corner = 0;  // 0 to 3
  friend bool operator==(const StartAtBoxCorner&, const StartAtBoxCorner&) = default;
};
struct SplitRoom {
  std::string room_id;
  geom::PlanPoint a, b;
  friend bool operator==(const SplitRoom&, const SplitRoom&) = default;
};
struct AddOnWall {
  std::uint8_t tool = 0;  // 0 doorway, 1 doorwall, 2 window
  geom::PlanPoint spot;
  units::Length reach = 0;
  friend bool operator==(const AddOnWall&, const AddOnWall&) = default;
};
struct MoveWindow {
  plan::RoomRef room;
  std::size_t window = 0;
  units::Length place = 0;
  friend bool operator==(const MoveWindow&, const MoveWindow&) = default;
};
struct ResizeOpening {
  std::uint8_t what = 0;  // 0 a door, else a window
  plan::RoomRef room;
  std::size_t index = 0;
  units::Length place = 0, width = 0;
  friend bool operator==(const ResizeOpening&, const ResizeOpening&) = default;
};
struct PlaceStairs {
  geom::PlanPoint spot;
  units::Length reach = 0;
  friend bool operator==(const PlaceStairs&, const PlaceStairs&) = default;
};
struct MoveFurniture {
  plan::RoomRef room;
  std::size_t index = 0;
  geom::PlanPoint spot;
  friend bool operator==(const MoveFurniture&, const MoveFurniture&) = default;
};
struct ResizeFurniture {
  plan::RoomRef room;
  std::size_t index = 0;
  units::Length x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const ResizeFurniture&, const ResizeFurniture&) = default;
};
struct FurnitureSpot {
  geom::PlanPoint spot;
  float screen_x = 0, screen_y = 0;
  friend bool operator==(const FurnitureSpot&, const FurnitureSpot&) = default;
};
struct CanvasMessage {
  std::string text;
  friend bool operator==(const CanvasMessage&, const CanvasMessage&) = default;
};
struct DragSeam {
  units::Length amount = 0;
  std::uint8_t fill_cut = 0;  // 0 a seam, 1 a fill cut
  std::size_t laid_room = 0;  // into the carpet layout's rooms
  std::array<std::int64_t, 4> hit{};
  friend bool operator==(const DragSeam&, const DragSeam&) = default;
};
struct ByWallPoint {
  units::Length x = 0, y = 0;
  std::uint8_t add = 0;
  friend bool operator==(const ByWallPoint&, const ByWallPoint&) = default;
};
struct NoCanvasAction {
  friend bool operator==(const NoCanvasAction&, const NoCanvasAction&) = default;
};

// The kinds 0 to 17 in order, then none.
using CanvasAction =
    std::variant<MovePicked, MoveDoor, DrawBox, ReshapeRoom, MoveWall, StartAtCorner,
                 StartAtBoxCorner, SplitRoom, AddOnWall, MoveWindow, ResizeOpening, PlaceStairs,
                 MoveFurniture, ResizeFurniture, FurnitureSpot, CanvasMessage, DragSeam,
                 ByWallPoint, NoCanvasAction>;

// A furniture click in a room, waiting for the furniture list to give the
// piece: the spot, the room, the click's screen point, the plan's change
// counter and how many furniture pieces the plan held at the click.
struct PendingFurniture {
  geom::PlanPoint spot;
  plan::RoomRef room;
  float screen_x = 0, screen_y = 0;
  std::uint64_t change_count = 0;
  std::size_t furniture_count = 0;
  friend bool operator==(const PendingFurniture&, const PendingFurniture&) = default;
};

// The typed size entry of a box: the text typed so far, the id of the
// room it sizes (a box just dragged or a hole just placed; empty for a new
// box of the Draw a box tool), the screen spot it shows at, and the
// lengths of the editor's undo and redo lists when it opened. A room's box
// also keeps the editor's change count right after that room went in: an
// edit that folds into the same undo step keeps both lengths but moves the
// count, and Escape must not throw such an edit away with the room.
struct TypedBox {
  std::string text;
  std::string room;
  std::array<float, 2> at{};  // x, y
  std::size_t undo_depth = 0;
  std::size_t redo_depth = 0;
  std::uint64_t made_at_change = 0;
  friend bool operator==(const TypedBox&, const TypedBox&) = default;
};

// The Split tool's line: the room it cuts, by id, and its first end once
// clicked.
struct SplitDraft {
  std::string room_id;
  std::optional<geom::PlanPoint> first;
  friend bool operator==(const SplitDraft&, const SplitDraft&) = default;
};

// A seam or fill cut let go on the canvas, drawn where it was dropped
// until the carpet layout catches up. `keys` are the first two values of
// the seam hit, by which the canvas finds the dragged line again; `across`
// is the line's direction byte.
struct PendingSeamDrag {
  std::uint8_t fill_cut = 0;
  std::size_t laid_room = 0;
  std::array<std::int64_t, 2> keys{};
  std::uint8_t across = 0;
  units::Length amount = 0;
  friend bool operator==(const PendingSeamDrag&, const PendingSeamDrag&) = default;
};

inline constexpr std::uint8_t no_canvas_action = 255;

// 0 to 17, or 255 for none.
constexpr std::uint8_t canvas_action_kind(const CanvasAction& action) {
  return std::holds_alternative<NoCanvasAction>(action) ? no_canvas_action
                                                        : static_cast<std::uint8_t>(action.index());
}

}  // namespace session
}  // namespace plyfold::app::screen
