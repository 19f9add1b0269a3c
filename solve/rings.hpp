#pragma once
// Exact tests on rings of plan points shared by the measured and drawn
// room solvers: walls of one ring that cross, touch or fold back; whether
// two walls meet; whether two rings share floor. Rooms and closets share
// walls and corners all the time, so touching never counts as sharing
// floor. Nothing here builds an intersection or rounds.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geom/point.hpp"
#include "geom/predicates.hpp"

namespace plyfold::solve {

// Two walls of a ring named by their corners: (a, a + 1, b, b + 1), the
// last taken modulo the corner count.
using WallPair = std::array<std::size_t, 4>;

// The most pairs ring_crossings lists for one ring. A room drawn across
// itself a thousand times says no more with every pair named, and listing
// them all costs the square of its corners.
inline constexpr std::size_t ring_crossings_max = 8;

// The pairs of walls that touch where they should not: neighbours that
// fold back along each other, and walls without a shared corner that have
// any point in common. The search stops at the ring_crossings_max-th pair
// it finds; the pairs found are listed by first wall, then second, so a
// ring with no more than that many lists every one. Nothing when a product
// leaves 128 bits for a pair of walls that are tried.
//
// Only walls whose boxes overlap are tried, swept along x or y, whichever
// leaves fewer pairs of walls sharing a range: the work is n log n for n
// walls plus the pairs so tried, which for rooms is a few per wall.
std::optional<std::vector<WallPair>> ring_crossings(std::span<const geom::PlanPoint> ring);

// Whether the closed walls p1-p2 and q1-q2 have a point in common, ends
// and stretches along one line included; TooBig when a product leaves 128
// bits.
geom::Crossing segments_touch(geom::PlanPoint p1, geom::PlanPoint p2, geom::PlanPoint q1,
                              geom::PlanPoint q2);

// Whether the two rings cover some floor in common: Meet when they do
// (also when both are the same outline), TooBig when a product leaves
// 128 bits. Walls are tested under geom's checked rule.
geom::Crossing rings_overlap(std::span<const geom::PlanPoint> a,
                             std::span<const geom::PlanPoint> b);

}  // namespace plyfold::solve
