#pragma once
// The outline arithmetic behind a room's wall and corner edits (a wall set
// to a typed length, a corner added in the middle of a wall or taken away,
// a box given a typed size) and the renumbering that keeps every other
// record naming one of the room's corners or walls by its number pointing
// at the same corner or wall afterwards.
//
// Outlines are closed lists of plan points: wall i runs from corner i to
// corner (i + 1) mod n. The arithmetic is exact; where a value would not
// fit, the outline operations give nothing rather than a wrong point. The
// renumbering operations change the job they are given and nothing else;
// everything else only reads. The editor actions that run these as undo
// steps, with their refusals, are not here.
//
// Thread rule: pure functions; any thread may call them at once.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/job.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

// The outline with wall i set to `length`, keeping its direction: corner i
// moves (corner i + 1 with `far_end`) and the other end stays, each axis of
// the new offset rounded to the nearest sixteenth. An axis box stays a box:
// the corner beyond the moving one moves with it. Nothing unless i < n,
// n >= 3 and the length is above 0, for a wall without length, or when a
// value does not fit.
std::optional<std::vector<geom::PlanPoint>> wall_length_outline(
    std::span<const geom::PlanPoint> corners, std::uint64_t i, units::Length length, bool far_end);

// Four corners whose walls are, in turn, horizontal and vertical, none of
// them without length.
bool is_axis_box(std::span<const geom::PlanPoint> corners);

// The outline with the middle of wall i (each coordinate rounded toward
// zero) inserted as corner i + 1; a copy when i is out of range.
std::vector<geom::PlanPoint> insert_midpoint_corner(std::span<const geom::PlanPoint> corners,
                                                    std::uint64_t i);

// An axis box given a width along x and a length along y, laid from corner
// 0 toward where corner 2 was, keeping corner 0, the turning sense and the
// numbering of the corners. Nothing when the outline is not an axis box.
std::optional<std::vector<geom::PlanPoint>> resize_box_outline(
    std::span<const geom::PlanPoint> corners, units::Length width, units::Length length);

// Open walls of drawn room `id` after a corner was put on wall c: wall c
// became walls c and `c_next` (c + 1), both left open, and later walls move
// up by one.
void open_walls_after_corner_add(job::Job& job, std::string_view id, std::uint64_t c,
                                 std::uint64_t c_next);
// Open walls after corner c was taken out, leaving m corners: an open wall
// c becomes the wall before it, which now spans the gap.
void open_walls_after_corner_delete(job::Job& job, std::string_view id, std::uint64_t c,
                                    std::uint64_t m);
// Open walls after the n corners were mirrored and reversed.
void open_walls_after_flip(job::Job& job, std::string_view id, std::uint64_t n);

// Start corners of the room and merge starts on it after corner i was
// inserted.
void corner_refs_after_corner_add(job::Job& job, std::string_view id, std::uint64_t i);
// ... after corner c was taken out, leaving m corners: a start on the taken
// corner stays on number c, wrapping to 0 when c was the last.
void corner_refs_after_corner_delete(job::Job& job, std::string_view id, std::uint64_t c,
                                     std::uint64_t m);
// ... after the n corners were mirrored and reversed: corner k becomes
// (n - k) mod n.
void corner_refs_after_flip(job::Job& job, std::string_view id, std::uint64_t n);

}  // namespace plyfold::plan::snap
