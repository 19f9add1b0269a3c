#pragma once
// Which holes a merged outline keeps. The merged room's outline is the
// union of its parts' floors, and the union can lose a hole (another floor
// covers part of it), change one, open one onto the outside, or close a
// space no room had. A merge keeps a hole only when it comes back whole and
// never makes a new one; check_merged_holes is the one rule for both ways
// of merging and for the rebuild of merged rooms.
//
// Holes are compared as corner sets: straight-through corners dropped, the
// rest sorted, so where a ring starts and which way it runs do not matter.
//
// Thread rule: pure functions; any thread may call them at once.
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// Holes of the outline that no room had, less any filler over them.
struct NewHoles {
  std::vector<geom::Shape> shapes;

  bool operator==(const NewHoles&) const = default;
};

// A room's hole that did not come back whole, named by its room.
struct HoleNotWhole {
  std::string room;

  bool operator==(const HoleNotWhole&) const = default;
};

struct HolesKept {
  bool operator==(const HolesKept&) const = default;
};

using MergedHoles = std::variant<NewHoles, HoleNotWhole, HolesKept>;

// A missing or changed room hole first, then new holes, then a room hole
// touching the outer ring; else HolesKept. `fillers` may fill the
// outline's holes (wall gaps between the rooms).
MergedHoles check_merged_holes(const geom::Shape& outline, std::span<const PlanRoom> rooms,
                               std::span<const geom::Shape> fillers);

// The ring without its straight-through corners (the path going on the
// same way), except those equal to a point to keep; never below three
// corners, and a ring of fewer than four is given back as it is.
Ring drop_straight_corners(std::span<const geom::PlanPoint> ring,
                           std::span<const geom::PlanPoint> keep);

// The comparable form of each ring: straight corners dropped, the corners
// sorted by x, then y.
std::vector<Ring> keys_of_holes(std::span<const Ring> holes);

// Each ring as a shape, less the fillers when there are any, keeping the
// pieces whose area is not zero.
std::vector<geom::Shape> pieces_of_new_holes(std::span<const Ring> holes,
                                             std::span<const geom::Shape> fillers);

}  // namespace rebuild
}  // namespace plyfold::plan
