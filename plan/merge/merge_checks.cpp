/*
 * Gathers the floors and corners a merge works from and words two of its notes. Room floors and
 * opening strips go into one flat list that isn't united here, so floor shared by two shapes is
 * still in it twice. The functions keep no state between calls, so their order is free.
 */
#include "plan/merge/merge_checks.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "geom/box.hpp"
#include "plan/rebuild/room_floor.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/walls/wall_removal.hpp"

namespace plyfold::plan::merge {

std::vector<geom::Shape> floor_shapes_with_strips(std::span<const PlanRoom* const> rooms,
                                                  std::span<const MergeOpening> openings) {
  std::vector<geom::Shape> out;
  for (const PlanRoom* room : rooms) {
    std::vector<geom::Shape> floor = room_floor_shapes(*room);
    out.insert(out.end(), std::make_move_iterator(floor.begin()),
               std::make_move_iterator(floor.end()));
  }
  for (const MergeOpening& opening : openings) out.push_back(opening.strip);
  return out;
}

std::vector<geom::PlanPoint> straight_corners(
    std::span<const PlanRoom* const> rooms,
    std::optional<std::span<const geom::PlanPoint>> further) {
  std::vector<geom::PlanPoint> out;
  const auto add_ring = [&](std::span<const geom::PlanPoint> ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      if (corner_is_straight(ring, ring.size(), i)) out.push_back(ring[i]);
    }
  };
  for (const PlanRoom* room : rooms) add_ring(room->outline);
  if (further) add_ring(*further);
  return out;
}

std::optional<std::string> piece_of_wall_text(std::span<const geom::Shape> pieces,
                                              units::Length wall_thickness) {
  // With no pieces the all_of below would be true and word a refusal about nothing, so an empty
  // list leaves here.
  if (wall_thickness < 1 || pieces.empty()) return std::nullopt;
  const bool all_thin = std::ranges::all_of(pieces, [&](const geom::Shape& piece) {
    const std::optional<geom::PlanBox> box = geom::shapes_bounds(std::span(&piece, 1));
    // A piece without a box can't be shown to be thin, so it counts against the sentence.
    if (!box) return false;
    const units::Length w = base::saturating_sub(box->max_x, box->min_x);
    const units::Length h = base::saturating_sub(box->max_y, box->min_y);
    // The narrower side decides: with walls 72 thick, a piece 72 by 480 counts as wall, while one
    // further piece 100 by 480 makes the whole answer nothing.
    return std::min(w, h) <= wall_thickness;
  });
  if (!all_thin) return std::nullopt;
  return "Not merged: these rooms would close round a piece of wall, and Merge leaves a piece of "
         "wall standing inside a room only between two doorways through the same wall. Merge "
         "fewer rooms at once, or leave them as they are.";
}

std::optional<std::string> windows_dropped_note(
    std::span<const std::pair<std::string, std::size_t>> counts) {
  return walls::window_refit_note(counts);
}

}  // namespace plyfold::plan::merge
