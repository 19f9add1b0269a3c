#pragma once
// What the Properties panel shows, decided once before anything is drawn:
// the problems line when the job's numbers give no plan, else exactly one
// kind of pick. Picked rooms come first: two or more still on the plan
// give the several-rooms sections, one flight of stairs the flight's,
// one room the room's. With none, the single picks are tried in a fixed
// order (furniture, leftover wall, window, door, a measured flight picked
// by name) and the first that is set and still found wins; a pick that is
// not found is passed over, never cleared.
//
// Pure; interface thread (it reads the job screen).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "app/screen/session/job_screen.hpp"
#include "plan/edit/moves/furniture_edits.hpp"
#include "plan/model/plan.hpp"
#include "plan/walls/leftover_walls.hpp"

namespace plyfold::app::props {
inline namespace rows {

enum class PickKind : std::uint8_t {
  problems,
  several_rooms,
  one_flight,
  one_room,
  furniture,
  leftover_wall,
  window,
  door,
  measured_flight,
  nothing,
};

struct PanelPick {
  PickKind kind = PickKind::nothing;
  std::vector<plan::RoomRef> rooms;  // the picked rooms still on the plan, in pick order
  std::optional<plan::edit::FramedFurniture> furniture;
  std::optional<plan::walls::LeftoverWall> leftover_wall;
  std::optional<canvas::WindowAt> window;
  std::optional<canvas::DoorAt> door;
  std::optional<std::size_t> flight;  // into the editor's solved flights
};

// The problems kind without an editor when the solver found problems;
// nothing without an editor otherwise.
PanelPick decide_panel_pick(const screen::JobScreen& js);

}  // namespace rows
}  // namespace plyfold::app::props
