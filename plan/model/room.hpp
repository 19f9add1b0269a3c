#pragma once
// A room of the plan, whatever made it (the measure sheet, a drawing, a
// merge or a flight of stairs), with its walls and doors. Each room owns
// everything it holds: the plan is rebuilt whole after every edit, so rooms
// refer to one another only by id, name or index.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "plan/model/door.hpp"
#include "plan/model/merge_parts.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace model {

using Ring = std::vector<geom::PlanPoint>;

// One edge of one ring of a room.
struct PlanWall {
  std::string label;  // whole inches, or "?" when the length can't be worked out
  geom::PlanPoint start;
  geom::PlanPoint end;
  // The edge turned a quarter toward the inside of its own ring, not
  // normalised: into the floor for the outline, into the closet or hole
  // for theirs.
  PlanVector inward;
  bool changed = false;  // a measured number behind it was changed

  bool operator==(const PlanWall&) const = default;
};

struct PlanRoom {
  std::optional<std::size_t> start_corner;  // into outline
  std::string id;
  std::string name;
  std::string label;  // name, a space, area_text
  std::string area_text;
  std::string perimeter_text;
  std::string wall_base_text;
  std::vector<std::string> closet_area_texts;
  Ring outline;  // wall i runs from corner i to corner i + 1, wrapping
  std::vector<Ring> closet_outlines;
  std::vector<Ring> closet_openings;  // floor of the room, not of the closet
  std::vector<PlanWall> walls;        // the outline's, then each further ring's
  std::vector<PlanDoor> doors;
  std::vector<PlacedSpan> windows;
  std::vector<PlanFurniture> furniture;  // filled after every room is built
  std::vector<std::string> assumption_texts;
  std::vector<Ring> holes;
  std::vector<job::OpenWall> open_walls;
  std::vector<PointPair> on_walls;
  std::optional<std::string> sheet_name;   // only when it differs from name
  std::optional<std::string> measured_by;  // drawn rooms and drawn stairs
  std::optional<MergeComposition> merge;   // exactly for merged rooms
  std::optional<PlanStairs> stairs;        // exactly for flights of stairs
  geom::PlanPoint label_point;
  std::int64_t area_hundredths = 0;
  units::Area area = 0;
  units::Length perimeter = 0;
  units::Length wall_base = 0;
  // What doors of other rooms leading into this one have taken off
  // wall_base, so the cross-room pass can be undone or checked.
  units::Length doors_between = 0;
  bool locked = false;

  bool operator==(const PlanRoom&) const = default;
};

enum class RoomKind : std::uint8_t { measured = 0, drawn = 1, stairs = 2, merged = 3 };

// A merge wins over stairs, and either over a drawing: the builders never
// set two of them, and a reader must not see a merged room as drawn.
RoomKind room_kind(const PlanRoom& room);

// The walls of one ring in ring order, the last edge closing back to the
// first corner: one per corner, a lone corner's a wall of no length.
// `changed` is left clear for the measured-room builder to set.
std::vector<PlanWall> ring_walls(std::span<const geom::PlanPoint> ring);

// The walls of the outline, then ring by ring those of the further rings
// (closets for measured rooms, holes for drawn rooms).
std::vector<PlanWall> room_walls(std::span<const geom::PlanPoint> outline,
                                 std::span<const Ring> further_rings);

}  // namespace model
}  // namespace plyfold::plan
