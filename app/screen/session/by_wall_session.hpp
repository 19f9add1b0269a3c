#pragma once
// The plan tools' own states kept on the job screen: the Draw by wall
// tool's session (present exactly while that tool is on) and the wall
// editing of the one picked room. Plain data; the tools in app/commands
// change them.
//
// Every point of the session (its corners, its pointer, the stop offered)
// is in the snapping set's frame: x right and y up, counted from the
// plan's centre. A wall step (dx, dy) counts dy downward.
//
// Interface thread only, as the job screen that holds them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/by_wall_drawing.hpp"
#include "plan/walls/typed_wall.hpp"
#include "units/length.hpp"

namespace plyfold::app::screen {
inline namespace session {

using plan::walls::AngledEntry;
using plan::walls::EntryFocus;
using plan::walls::WallWay;

// How the start is being set: freely, or off another room's corner (the
// candidate's index into the plan's start-corner candidates).
struct ByWallStartMode {
  enum class Kind : std::uint8_t { Free = 0, OffCorner = 1 };
  Kind kind = Kind::Free;
  std::size_t candidate = 0;  // OffCorner only
  friend bool operator==(const ByWallStartMode&, const ByWallStartMode&) = default;
};

// The pointer as last seen over the plan, whole sixteenths, and whether
// Shift is held (the next wall keeps only its larger part).
struct ByWallPointer {
  geom::PlanPoint at;
  bool square = false;
  friend bool operator==(const ByWallPointer&, const ByWallPointer&) = default;
};

using SharedSnapSet = std::shared_ptr<const std::vector<plan::snap::SnapRoom>>;

struct ByWallSession {
  ByWallStartMode start_mode;
  std::optional<std::size_t> fixing_wall;
  std::optional<plan::PlanVector> stop_offer;
  std::optional<std::uint64_t> view_key;  // what the plan pane last brought into view
  std::string typed_length;
  std::optional<plan::walls::ByWallDrawing> drawing;
  // A start set off another room's corner: how far across and down from
  // that corner it went, so the plan can show where it landed.
  std::optional<plan::PlanVector> start_offset;
  std::optional<AngledEntry> angled_entry;
  std::optional<std::string> message;
  std::optional<ByWallPointer> pointer;  // none: off the plan or over a panel
  SharedSnapSet snaps;
  std::uint64_t snaps_revision = 0;  // the editor's change count the set was made for
  units::Length snaps_gap = 0;
  bool closing = false;     // one square wall can't reach the start: C again closes
  bool open_floor = false;  // Between rooms: open floor, no wall
  WallWay way = WallWay::none;
  // Another tool was asked for over walls drawn: the question whether to
  // drop them is up, and this is the tool asked for.
  std::optional<std::uint8_t> leave_for;
  friend bool operator==(const ByWallSession&, const ByWallSession&) = default;
};

// The wall editing of the one picked room: off, the room chosen with no
// wall picked, or wall `wall` (corner wall to the next) picked.
struct WallEditState {
  enum class Kind : std::uint8_t { Off = 0, Room = 1, Wall = 2 };
  Kind kind = Kind::Off;
  std::size_t wall = 0;  // Wall only
  friend bool operator==(const WallEditState&, const WallEditState&) = default;
};

struct RoomWallEdit {
  WallEditState state;
  std::string room_id;
  std::string typed;
  bool keep_start = true;  // a new length keeps the wall's first corner
  friend bool operator==(const RoomWallEdit&, const RoomWallEdit&) = default;
};

}  // namespace session
}  // namespace plyfold::app::screen
