#pragma once
// The gaps between facing walls of rooms picked for a merge, and the doors
// on them: which walls of two rooms face each other a wall apart or less
// (square walls as gaps with the stretches other picked rooms already
// cover, slanted walls as a pair found), the doors on either side of a
// gap, and the sentences the Merge command refuses with when a gap has no
// door it can open, or a door that can't become an opening.
//
// Thread rule: pure functions over the rooms given; any thread.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/int128.hpp"
#include "geom/shape.hpp"
#include "job/sheet.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

// A stretch along a wall, low to high.
struct Stretch {
  units::Length low = 0;
  units::Length high = 0;

  bool operator==(const Stretch&) const = default;
};

// Two facing axis-parallel walls of two rooms of the merge's room list.
struct FacingGap {
  std::vector<Stretch> covered;  // along the wall, ascending, joined
  std::size_t first = 0;         // in the room list, first < second
  std::size_t second = 0;
  units::Length offset = 0;  // the second wall's line less the first's
  units::Length line = 0;    // the first wall's fixed coordinate
  units::Length first_low = 0, first_high = 0, second_low = 0, second_high = 0;
  bool vertical = false;

  units::Length stretch_low() const { return std::max(first_low, second_low); }
  units::Length stretch_high() const { return std::min(first_high, second_high); }
  bool operator==(const FacingGap&) const = default;
};

// The rectangle across the gap over [low, high] along the wall.
geom::Shape gap_rectangle(const FacingGap& gap, units::Length low, units::Length high);

// The gaps of every pair of rooms (earlier first) whose square walls face
// each other more than 0 and at most `limit` apart, over a stretch the
// rooms' own floors do not already bridge; each once.
std::vector<FacingGap> facing_wall_gaps(std::span<const PlanRoom* const> rooms,
                                        units::Length limit);

// A door on one wall of a gap.
struct GapDoor {
  units::Length low = 0;
  units::Length high = 0;
  std::size_t door_ref = 0;  // in the room's drawn doors
  units::Length width = 0;
  job::DoorKind kind = job::DoorKind::door;
  bool whole = false;  // wholly within the facing stretch

  bool operator==(const GapDoor&) const = default;
};

// The doors of `room` on its wall of the gap (the first room's with
// `first`, else the second's), facing the other room, within the room's
// own wall and reaching into the facing stretch; in door order.
std::vector<GapDoor> doors_on_facing_wall(const PlanRoom& room, const FacingGap& gap, bool first);

// Takes out the doors whose doorway across the gap is already floor of
// `floor` (the picked rooms' floors united); the rest keep their order.
void keep_doors_off_floor(std::vector<GapDoor>& doors, const FacingGap& gap,
                          std::span<const geom::Shape> floor);

// "the <width> <door or doorwall> on <room>".
std::string door_phrase(const GapDoor& door, std::string_view room);

std::string door_between_text(std::string_view a, std::string_view b);
std::string door_partly_on_stretch_text(const std::string& door, std::string_view room);
std::string doors_not_lined_up_text(const std::string& door, const std::string& other);
std::string opening_runs_into_text(units::Length width, job::DoorKind kind, std::string_view a,
                                   std::string_view b, std::string_view c);

// The first two rooms (earlier first) that face each other across slanted
// walls within the limit: nearly parallel (the sine of their angle at most
// the root of 1/800), facing, the second beyond the first away from its
// floor, its nearer end within the limit, overlapping along it.
std::optional<std::pair<std::size_t, std::size_t>> slanted_walls_facing(
    std::span<const PlanRoom* const> rooms, units::Length limit);

// The sum of the shapes' doubled areas.
base::i128 doubled_area_of(std::span<const geom::Shape> shapes);

}  // namespace shapes
}  // namespace plyfold::plan::edit
