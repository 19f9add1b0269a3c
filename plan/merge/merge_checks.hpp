#pragma once
// The passes a merge's checks run before anything changes: the merged
// floor of drawn rooms with the floor under every opening it makes, the
// corners that already lie straight along a wall (kept when the merged
// outline is tidied), the words for a new hole that is only a piece of
// wall, and the notes about windows that no longer fit their walls.
//
// Thread rule: pure functions; any thread.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "plan/merge/merge_words.hpp"
#include "plan/model/room.hpp"
#include "plan/walls/wall_removal.hpp"
#include "units/length.hpp"

namespace plyfold::plan::merge {

// Every room's floor shapes in order, then each opening's strip.
std::vector<geom::Shape> floor_shapes_with_strips(std::span<const PlanRoom* const> rooms,
                                                  std::span<const MergeOpening> openings);

// Each room's outline corners that lie straight between their neighbours,
// room by room in corner order, then those of the further ring.
std::vector<geom::PlanPoint> straight_corners(
    std::span<const PlanRoom* const> rooms,
    std::optional<std::span<const geom::PlanPoint>> further = std::nullopt);

// The sentence for new hole pieces that are only a piece of wall (each
// piece's box no wider than the wall thickness, itself at least 1);
// nothing when the pieces are a true hole and the refusal's own words
// stand.
std::optional<std::string> piece_of_wall_text(std::span<const geom::Shape> pieces,
                                              units::Length wall_thickness);

// The sentences of window_fit_notes (plan/wall_removal, which words the
// windows a removed wall drops the same way) joined by single spaces;
// nothing when there are none.
std::optional<std::string> windows_dropped_note(
    std::span<const std::pair<std::string, std::size_t>> counts);

}  // namespace plyfold::plan::merge
