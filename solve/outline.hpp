#pragma once
// The small exact routines the measured-room solver runs on an outline (a
// ring: wall i runs from point i to point i + 1, the last back to the
// first): its check, wall lengths, perimeter, doubled area, and the sums
// that end a room. Overflow is reported, never wrapped.
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/int128.hpp"
#include "geom/point.hpp"
#include "job/ref.hpp"
#include "job/sheet.hpp"
#include "solve/placed_closet.hpp"
#include "solve/problem.hpp"
#include "solve/state.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

using Ring = std::vector<geom::PlanPoint>;
using Problems = std::vector<SolveProblem>;

// A list of that one problem.
Problems one_problem(SolveProblem problem);

// The width sum of each wall's openings, by the wall's first corner index.
using WallTally = std::map<std::uint64_t, units::Length>;

// The ring's area (above 0), or why it is no floor: crossing walls, no
// area, or too big. A closet's problems come wrapped with its index.
std::expected<units::Area, Problems> check_ring(const RoomLabels& labels, const Ring& ring,
                                                std::optional<std::uint64_t> closet);

// Wall i's length rounded to the nearest sixteenth (wall < ring size).
std::expected<units::Length, Problems> ring_wall_length(const RoomLabels& labels, const Ring& ring,
                                                        std::size_t wall);

std::optional<units::Length> outline_perimeter(const Ring& ring);

std::pair<geom::PlanPoint, geom::PlanPoint> wall_end_points(const Ring& ring, std::size_t wall);

// The shoelace sum (twice the signed area), whose sign is the ring's
// turning; nothing when it leaves 128 bits.
std::optional<base::i128> ring_double_area(const Ring& ring);

// The axes of the numbers a reference uses, in the order met.
std::vector<job::Axis> ref_axes(const job::Ref& ref, const SectionMarks& marks);

std::optional<job::Axis> mark_axis(const SectionMarks& marks, const std::string& mark);

// Whether the corner's coordinate on that axis is the mark itself or a
// list holding it; a reading through a wall never counts.
bool corner_uses_mark(job::Axis axis, std::string_view mark, const job::Corner& corner);

// The sum over the tally's walls of the lesser of the wall's length and
// its openings' widths.
std::expected<units::Length, Problems> opening_totals(const RoomLabels& labels, const Ring& ring,
                                                      const WallTally& total);

// The outline's area with each closet's floor and opening added.
std::optional<units::Area> room_floor_total(units::Area area,
                                            const std::vector<PlacedCloset>& closets);

// Appends the thicknesses of the walls the reference passes through.
void ref_wall_thicknesses(const job::Ref& ref, units::Length fallback,
                          std::vector<units::Length>& out);

}  // namespace plyfold::solve
