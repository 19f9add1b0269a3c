#pragma once
// Where a room's numbers count from: an outline corner, or a corner of the
// room's bounding box that is not a corner of the room (an L-shaped room
// counted from the corner of its box). Reading a room's start from the job
// or from the plan, the box corners of an outline, turning a start spot
// into a job entry for a changed outline, and keeping the box corner right
// when a room is flipped or turned. Every comparison is exact.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan {
inline namespace rooms {

// Box corner codes are job::BoxCorner's numbers, 0 to 3; this one says the
// start is on no box corner.
inline constexpr std::uint8_t no_box_corner = 255;

// The box point of the corner code: lower means the larger y, the plan's
// y growing downward. A code past 3 gives (max x, max y); an empty outline
// gives nothing.
std::optional<geom::PlanPoint> box_corner_point(std::span<const geom::PlanPoint> outline,
                                                std::uint8_t code);
std::optional<geom::PlanPoint> box_corner_point(std::span<const geom::PlanPoint> outline,
                                                job::BoxCorner corner);

struct BoxCornerSpot {
  job::BoxCorner corner = job::BoxCorner::lower_left;
  geom::PlanPoint point;

  bool operator==(const BoxCornerSpot&) const = default;
};

// The box corners that are no corner of the outline, in the order a start
// visits them: lower left, upper left, upper right, lower right.
std::vector<BoxCornerSpot> box_corner_spots(std::span<const geom::PlanPoint> outline);

// The box corner the room's start mark stands on, or no_box_corner: also
// for a bad reference, a room without a start mark or outline, and a start
// on one of the outline's corners.
std::uint8_t start_box_corner(const Plan& plan, RoomRef ref);

struct PlanStartSpot {
  geom::PlanPoint point;
  std::uint8_t box_corner = no_box_corner;

  bool operator==(const PlanStartSpot&) const = default;
};

// The start mark of the first room of the plan with the id, and the box
// corner it stands on. A mark on an outline corner counts as on no box
// corner unless `box_even_on_corner` is set, so that a start on a box corner
// that is also an outline corner can stay on that box corner when the
// outline changes. Nothing when no room has the id or it has no start mark.
std::optional<PlanStartSpot> plan_start_spot(const Plan& plan, std::string_view room_id,
                                             bool box_even_on_corner);

struct RoomStartPoint {
  std::size_t corner = 0;
  std::optional<geom::PlanPoint> box_point;  // set when the start is off the outline

  bool operator==(const RoomStartPoint&) const = default;
};

// The start that the job's first Start entry for the room gives on this
// outline: corner 0 without an entry or with a corner past the outline's; a
// part of a merge ignores its box corner; a box corner on the outline gives
// that outline corner.
RoomStartPoint room_start_point(const job::Job& job, std::string_view room_id,
                                std::span<const geom::PlanPoint> outline);

struct StartEntry {
  std::size_t corner = 0;
  std::optional<job::BoxCorner> box_corner;

  bool operator==(const StartEntry&) const = default;
};

// The start entry that keeps a start spot on a changed outline: the outline
// corner at the spot, else the box corner's point on the new outline (when
// a box corner is given), else the nearest corner. Nearest is the least
// exact squared distance, the lowest index on a tie.
StartEntry start_entry_for_spot(std::span<const geom::PlanPoint> outline, geom::PlanPoint spot,
                                std::optional<job::BoxCorner> box_corner);

// A start for room `id` at the spot on its outline, appended; nothing is
// stored when the spot picks corner 0 with no box corner.
void set_room_start(job::Job& job, std::string_view id, std::span<const geom::PlanPoint> outline,
                    geom::PlanPoint spot, std::optional<job::BoxCorner> box_corner);

// After the room's outline was mirrored: the box corners of every Start
// entry of the room are mirrored the same way (top to bottom swaps lower
// and upper, side to side left and right). Corners are the caller's.
void flip_start_box_corner(job::Job& job, std::string_view room_id, bool top_to_bottom);

// After the room was turned a quarter clockwise: every Start entry's box
// corner goes one round (lower left to upper left, and so on).
void turn_start_box_corner(job::Job& job, std::string_view room_id);

}  // namespace rooms
}  // namespace plyfold::plan
