#pragma once
// Windows (and door-form records) carried onto a room's changed outline:
// a drawn room's stored windows refitted after a corner edit, a reshape, a
// resize or a flip; records refitted one at a time for the cut-out and the
// split; a merged room's windows gathered from its parts onto the merged
// outline; and the plan's own door and window records moved along their
// walls while the canvas drags them. Also what already takes room on a
// wall. One fitter serves doors and windows: plan/rooms/doors.hpp's
// doors_to_openings.
//
// Exact integer arithmetic throughout. Nothing here fails: what does not
// fit is left out and counted. Only the two moves change anything, and
// only the plan copy they are given.
//
// Thread rule: pure functions; any thread may call them at once.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/rooms/spans.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

// A drawn room's windows after its outline changed: absent when none is
// left; `dropped` counts those that fit no wall or could not be read.
struct RefittedWindows {
  std::optional<std::vector<job::Window>> windows;
  std::size_t dropped = 0;

  bool operator==(const RefittedWindows&) const = default;
};

// The windows of drawn room `id` refitted from `old_outline` to
// `new_outline`: each held by its two ends (through the point map: the
// identity for a reshape, the mirror for a flip) and put
// on the new wall that holds them, falling back to the wall map's wall.
// No list and nothing dropped when the room is no drawn room of the job or
// has no windows.
RefittedWindows windows_on_outline(const job::Job& job, std::string_view id,
                                   std::span<const geom::PlanPoint> old_outline,
                                   std::span<const geom::PlanPoint> new_outline,
                                   const PointRule& point_map, const WallNamingRule& wall_map);

// The same, each window keeping its wall number to fall back to only when
// the outline kept its corner count.
RefittedWindows windows_on_new_outline(const job::Job& job, std::string_view id,
                                       std::span<const geom::PlanPoint> old_outline,
                                       std::span<const geom::PlanPoint> new_outline,
                                       const PointRule& point_map);

// Records fitted one at a time, so that none competes for a wall: the
// windows of those that fit (absent when none does) and their positions.
struct RefittedRecords {
  std::optional<std::vector<job::Window>> windows;
  std::vector<std::size_t> kept;

  bool operator==(const RefittedRecords&) const = default;
};

// Every record not in `leave_out`, in order, fitted by itself to the
// outline with no fallback wall; one that fits no wall is dropped.
RefittedRecords doors_each_to_openings(std::span<const geom::PlanPoint> outline,
                                       std::span<const DoorOnOutline> records,
                                       std::span<const std::size_t> leave_out);

// One record per window of the room, held by its two ends, no wall hint.
std::vector<DoorOnOutline> drawn_doors_from_openings(const PlanRoom& room);

// The merged room's windows: the job's own windows of the merged room on
// its outline, then each part's windows, in part order, that lie on a wall
// of the merged outline, their wall piece cut to the stretch the part's
// old piece shares with that wall (`from_corner` moved back and `shift`
// raised by as much). A window on a wall now inside is left out.
std::vector<PlacedSpan> windows_on_merged_outline(const job::Job& job, std::string_view merged_id,
                                                  std::span<const PlanRoom> parts,
                                                  std::span<const geom::PlanPoint> outline);

// The plan's door `opening` of the room moved to `offset` along its wall
// with `width`: its offset, width, width words, middle and span. Positions
// out of range change nothing.
void move_opening_on_plan(Plan& plan, RoomRef room, std::size_t opening, units::Length offset,
                          units::Length width);

// The plan's window `window` of the room moved to `from` along its wall
// piece with `width`. Positions out of range change nothing.
void move_window_on_plan(Plan& plan, RoomRef room, std::size_t window, units::Length from,
                         units::Length width);

// Which window spans_on_wall leaves out.
struct WindowKey {
  std::string room;
  std::size_t number = 0;
  bool of_drawn_room = false;

  bool operator==(const WindowKey&) const = default;
};

// Whether an item whose own wall runs from `own_start` to `own_end` and
// whose ends are `a` and `b` lies on `wall`: its own wall is this wall,
// either way round, or both its ends lie on the wall (exactly on its line,
// within its box).
bool item_on_wall(const PointPair& wall, geom::PlanPoint own_start, geom::PlanPoint own_end,
                  geom::PlanPoint a, geom::PlanPoint b);

// The stretch of `wall`, from its first end, that the door covers when it
// lies on that wall; nothing for a door without a span or on another wall.
std::optional<AlongSpan> door_span_on_wall(const PointPair& wall, const PlanDoor& door);

// The stretches of the wall, from its first end, that the room's doors and
// then its windows take (the items of item_on_wall). Each stretch runs from
// the nearer to the further end.
std::vector<AlongSpan> spans_on_wall(const PlanRoom& room, const PointPair& wall,
                                     const std::optional<WindowKey>& leave_out);

}  // namespace rooms
}  // namespace plyfold::plan
