#pragma once
// The editor commands the plan pane turns the canvas's actions into, one
// entry each, so the pane's rules (what is picked after an edit, which
// sentence shows) are the same whichever command does the editing. Every
// entry is filled in here with the program's own command; an entry a test
// empties makes no edit and clears the message strip, as a refusal with
// nothing to say would. The carpet layout, when no entry gives it, is the
// host's.
// Tests put in their own entries to watch the pane's side of each edit.
//
// Every command makes at most one undo step and answers done or a
// refusal code. Interface thread only, inside one frame.
#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/canvas/gestures/canvas_overlays.hpp"
#include "app/commands/command_host.hpp"
#include "app/screen/actions/room_carpet_edits.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/screen/session/plan_picks.hpp"
#include "geom/point.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

using plan::PlanEditor;
using plan::RefusalCode;
using units::Length;

using screen::RoomSeamState;

struct CanvasEditors {
  CanvasEditors();

  // The frame's command host: Draw by wall adds its finished room through
  // it. None: a room closed by a click is not added.
  commands::CommandHost* host = nullptr;

  // Paints the subfloor tags over the plan and answers their boxes, which
  // the labels painted after them keep clear of: `canvas::subfloor_tags`
  // unless a test puts its own.
  SubfloorTagsPainter subfloor_tags;

  // The picked rooms' plan groups moved by (dx, dy).
  std::function<RefusalCode(PlanEditor&, std::span<const std::size_t>, Length, Length)> move_picked;
  // A door slid along its wall: the placement is (group, room, door, offset
  // along the wall) as the canvas's door drag leaves it.
  std::function<RefusalCode(PlanEditor&, const std::array<std::int64_t, 4>&)> move_door;
  // The room cut along the line: the two new rooms' ids.
  std::function<std::expected<std::vector<std::string>, RefusalCode>(
      PlanEditor&, std::string_view, geom::PlanPoint, geom::PlanPoint)>
      split_room;
  // A window on the room's wall at `place` along it: the new window.
  std::function<std::expected<screen::WindowPick, RefusalCode>(PlanEditor&, std::string_view,
                                                               std::uint64_t, Length)>
      add_window;
  // The plan room's window given a new place and width.
  std::function<RefusalCode(PlanEditor&, plan::RoomRef, std::size_t, Length, Length)> edit_window;
  // A doorwall, a drawn room's doorway and a measured room's doorway on
  // the room's wall at `place`: the new door's number.
  using DoorPut = std::function<std::expected<std::uint64_t, RefusalCode>(
      PlanEditor&, std::string_view, std::uint64_t, Length)>;
  DoorPut add_door;
  DoorPut add_door_to_wall;
  DoorPut add_door_on_wall;
  // The plan room's door given a new place along its wall and width.
  std::function<RefusalCode(PlanEditor&, plan::RoomRef, std::size_t, Length, Length)> resize_door;
  // New stairs about the spot, lined up within the reach: their id.
  std::function<std::expected<std::string, RefusalCode>(PlanEditor&, geom::PlanPoint, Length)>
      place_stairs_at;
  // A furniture piece moved to the spot, or given the box (x1, y1, x2, y2):
  // the piece as it is named afterwards.
  std::function<std::expected<plan::FurnitureRef, RefusalCode>(
      PlanEditor&, const plan::FurnitureRef&, geom::PlanPoint)>
      move_furniture;
  std::function<std::expected<plan::FurnitureRef, RefusalCode>(
      PlanEditor&, const plan::FurnitureRef&, Length, Length, Length, Length)>
      resize_furniture;
  // The room's start moved to its next corner; to outline corner i (the
  // corner on its group's start point brings the measured start back);
  // to a corner of its box (0 to 3).
  std::function<RefusalCode(PlanEditor&, std::string_view)> set_start_corner;
  std::function<RefusalCode(PlanEditor&, std::string_view, std::size_t)> set_start_corner_at;
  std::function<RefusalCode(PlanEditor&, std::string_view, std::uint8_t)> set_start_box_corner;

  // The carpet layout the screen shows, borrowed for the frame; null for
  // none. Then where the room's seams sit now, the seams moved as one undo
  // step (room id, current shift, whether it is the layout's, new shift,
  // lay, action word), and a fill strip's cuts stored (room id, strip
  // number, pieces, cuts).
  std::function<const layout::CarpetLayout*(const screen::JobScreen&)> carpet_layout;
  std::function<RoomSeamState(const screen::JobScreen&, std::string_view)> room_seam_state;
  std::function<void(screen::JobScreen&, std::string_view, Length, bool, Length, std::uint8_t,
                     std::string_view)>
      set_room_seam_shift;
  std::function<void(screen::JobScreen&, std::string_view, std::uint64_t, std::uint64_t,
                     std::vector<Length>)>
      set_room_fill_pieces;
};

}  // namespace panes
}  // namespace plyfold::app::canvas
