#pragma once
// The plan's walls on the draw list, and the polygons that fill each
// room's floor.
//
// Every wall is drawn once: a face line along the room's side and, where
// the wall is thick enough at the drawing scale, a band beside it that is
// filled when its thickness is capped and hatched when it is drawn true to
// scale, its corners mitred. The gaps of doors and windows stay open; where
// two rooms touch with no wall between them there is no wall; a wall two
// rooms share is drawn by the room that comes first. Cut-outs get walls
// inside the cut-out, away from the floor.
//
// Exact integer geometry throughout: positions along an edge are 128-bit
// dot products, "within half a unit of the line" compares 2·|cross| with
// the floor root of the squared length, and "about opposite" normals have
// dot × 100 < -99 × 65536². The hatch spacing, 5√2 drawing units, is
// 5 × 1448 × den / (1024 × num) plan units truncated (no hatch below one
// unit); a hatch line is cut where it crosses the band's edges, the x of
// each cut truncated toward zero and y taken from the line.
//
// A hatch grows with the drawing ratio (one line every 7 drawing units of
// band), so a caller that shows only part of a closely drawn plan may give
// a hatch window: hatch lines whose box lies wholly outside it are left
// out, everything else is drawn as without it.
//
// Pure: reads the plan, appends to the caller's list, keeps nothing.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// Appends the wall items of every room: the rooms of the groups in plan
// order, then `loose_rooms` (rooms held outside any group), which get no
// walls of their own but count as neighbours. With `cap` the band is drawn
// no thicker than 3 drawing units, or than `line_width` hundredths of a
// unit when given (a negative width counts as 0).
void add_plan_structure(const Plan& plan, std::int64_t num, std::int64_t den, bool cap,
                        std::optional<std::int64_t> line_width, DrawList& list,
                        std::span<const PlanRoom> loose_rooms = {},
                        const std::optional<geom::PlanBox>& hatch_window = std::nullopt);

// The drawn thickness of the plan's walls at the scale, and whether a band
// is drawn at all (at least 1.5 drawing units wide).
struct WallBand {
  units::Length thickness = 0;
  bool drawn = false;

  friend bool operator==(const WallBand&, const WallBand&) = default;
};
WallBand wall_band(units::Length wall_thickness, std::int64_t num, std::int64_t den, bool cap,
                   std::optional<std::int64_t> line_width);

// The hatch spacing of a wall band in plan units (may be 0: no hatch).
units::Length band_hatch_spacing(std::int64_t num, std::int64_t den);

// Appends the hatch of the polygon: lines of constant x + y from the first
// multiple of the spacing at or above the least x + y of its corners to
// below the greatest, each cut where it crosses the polygon's edges; with
// a window, only the lines whose box meets it.
void add_band_hatch(std::span<const geom::PlanPoint> corners, units::Length spacing, DrawList& list,
                    const std::optional<geom::PlanBox>& window = std::nullopt);

// The rings of a room's cut-outs, in order.
std::vector<Ring> cut_out_rings(std::span<const Ring> cut_outs);

// The polygons that fill a room's floor: with cut-outs, the hole-free
// pieces of the outline less the cut-outs, else the outline; then each
// closet outline, then each closet doorway ring.
std::vector<Ring> room_floor_polygons(const PlanRoom& room);

}  // namespace figures
}  // namespace plyfold::plan::draw
