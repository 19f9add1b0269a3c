#pragma once
// Doorway trouble worth a look before a job is ordered, found from the
// plan alone: two doorways on the two faces of one wall that do not line
// up (perhaps one doorway measured or drawn twice), and the words for
// those pairs and for a door standing on open floor. Only reads the plan;
// any thread.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plan/model/door.hpp"
#include "plan/model/doorway_pair.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// One edge of an outline or closet outline of a room of the plan.
struct WallEdge {
  RoomRef room;
  geom::PlanPoint from;
  geom::PlanPoint to;

  bool operator==(const WallEdge&) const = default;
};

// Where the far face of a door's wall is: its span moved across the wall,
// the edge of another room it then lies on, and that room.
struct FacedEdge {
  PointPair moved_span;
  PointPair edge;
  RoomRef room;

  bool operator==(const FacedEdge&) const = default;
};

// A door with a span, and what it faces across its wall, when anything.
struct DoorFacing {
  PointPair span;
  RoomRef room;
  std::size_t opening = 0;  // in the room's doors
  std::optional<FacedEdge> faced;

  bool operator==(const DoorFacing&) const = default;
};

// Group by group, room by room: each room's outline edges, then each
// closet outline's, every ring closing back to its first corner. Holes are
// not walked.
std::vector<WallEdge> plan_wall_edges(const Plan& plan);
// The first edge of another room that both ends of the door's span lie on
// once moved across a wall of `wall_thickness` against its normal. A door
// without a span, or on a wall that is not square to an axis, faces
// nothing.
std::optional<FacedEdge> door_faced_edge(std::span<const WallEdge> edges, RoomRef room,
                                         const PlanDoor& door, units::Length wall_thickness);
// One facing per door with a span, in plan order.
std::vector<DoorFacing> door_facings(const Plan& plan, std::span<const WallEdge> edges);
// Whether the facing at `index` already has a partner on the wall's other
// face: a door of the faced room along its moved span, or a door facing
// back into its room along its span, overlapping it by more than a point.
bool door_matched_across(std::span<const DoorFacing> facings, std::size_t index);
// The pairs of rooms with doorways on both faces of one wall that do not
// line up, in plan order; a flight of stairs is never paired.
std::vector<DoorwayPair> misaligned_doorway_pairs(const Plan& plan);

std::string doorways_on_one_wall_text(std::string_view room_a, std::string_view room_b);
std::string door_on_open_floor_text(std::string_view room, std::string_view neighbour);

}  // namespace plyfold::plan::walls
