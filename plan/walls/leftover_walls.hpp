#pragma once
// Leftover walls: strips of a room's plan, no thicker than the wall
// setting, between two facing square walls of the same room, that hold no
// floor while the room's floor lies on both sides (what stays of a wall
// when two areas became one room, or a narrow hole). They are never
// stored: they are found again from the plan whenever they are needed, so
// they always match the outlines. Here: finding them for a room, at a
// point, on one wall of a room and again after an edit; the rectangle the
// Remove wall command adds to the floor; and their words for the panels
// and the hint. The room's own floor is built at most once per call and
// only when a strip reaches the floor test; another room's floor only when
// its box overlaps the strip's. Pure functions of the plan; any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// One leftover wall. Two are the same wall when their room id and both box
// corners are equal; room_ref and number hold only on the plan the wall
// was found on.
struct LeftoverWall {
  std::string room_id;
  RoomRef room_ref;
  std::size_t number = 0;  // its place among the room's leftover walls
  geom::PlanPoint low;     // the box corner with the smaller x and y
  geom::PlanPoint high;    // both coordinates strictly larger
  bool vertical = false;   // runs along y: its faces stand at low.x and high.x

  friend bool operator==(const LeftoverWall& a, const LeftoverWall& b) {
    return a.room_id == b.room_id && a.low == b.low && a.high == b.high;
  }
};

// A square edge of a room ring: `at` is its x when vertical, else its y;
// from < to along the other axis; away is +1 or -1, the way across it
// that leads off the room's floor.
struct WallFace {
  units::Length at = 0;
  units::Length from = 0;
  units::Length to = 0;
  int away = 1;
  bool vertical = false;

  bool operator==(const WallFace&) const = default;
};

// The square faces of the room's outline, then of its holes, in ring and
// edge order.
std::vector<WallFace> room_wall_faces(const PlanRoom& room);

// The room's leftover walls: upright ones first by their left face, right
// face and lower end, then level ones by their lower face, upper face and
// left end. Empty for a ref off the plan, a wall setting of 0, stairs and
// a section not placed on the plan yet.
std::vector<LeftoverWall> leftover_walls(const Plan& plan, const RoomRef& ref);
// The same wall on this plan, with its current ref and number, looked for
// in the first room with its id only.
std::optional<LeftoverWall> find_leftover_wall(const Plan& plan, const LeftoverWall& wall);
// The first wall, in plan order, whose box widened across it to at least
// the band holds the point (ends included).
std::optional<LeftoverWall> leftover_wall_at(const Plan& plan, geom::PlanPoint point,
                                             units::Length band);
// The first leftover wall of the room with a long face on the outline's
// wall from `corner` to the next and a span overlapping it; nothing for a
// slanted wall or a corner past the outline.
std::optional<LeftoverWall> leftover_wall_on_wall(const Plan& plan, const RoomRef& ref,
                                                  std::size_t corner);
// The wall's box as a shape, the floor Remove wall adds.
geom::Shape leftover_wall_shape(const LeftoverWall& wall);

// "10'0 long, 4" thick".
std::string leftover_wall_size_text(const LeftoverWall& wall);
// The panel's sentence, saying why it can't go when a code is given.
std::string leftover_wall_note(std::string_view room_name, std::optional<RefusalCode> code);
// The hint over a leftover wall that can't go: locked, a merged room that
// keeps its parts, else a measured room.
std::string leftover_wall_not_removable_text(RefusalCode code, std::string_view room_name);
std::string wall_not_removable_text(RefusalCode code, std::string_view room_name);
// "Wall removed. 2.25 SF added to Den."
std::string wall_removed_text(units::Area area, std::string_view room_name);

// Another room's Less doors as Remove wall compares them before and after.
struct OtherRoomLessDoors {
  std::string id;
  std::string name;
  units::Length less_doors = 0;
  std::string less_doors_text;

  bool operator==(const OtherRoomLessDoors&) const = default;
};
// Every room but those with the id, in plan order.
std::vector<OtherRoomLessDoors> other_rooms_less_doors(const Plan& plan, std::string_view id);

}  // namespace plyfold::plan::walls
