#pragma once
// The lists a drawn room's plan record gathers from the job once its
// outline is laid on the plan: its worked-out doors as plan doors, its
// open walls, and its windows fitted to the laid walls. Entries that name
// no wall of the laid outline are left out, never wrapped; what is kept
// keeps its order. Thread rule: pure; any thread.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "plan/model/door.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan {
inline namespace rooms {

// Each worked-out door laid on the outline (`positive`: the outline's
// sense), in door order; a door whose wall the outline lacks leaves no gap.
std::vector<PlanDoor> drawn_doors_placed(std::span<const solve::SolvedDrawnDoor> doors,
                                         std::span<const geom::PlanPoint> outline, bool positive,
                                         std::string_view room_id);

// The open walls of the job's first drawn room with the id that name a
// wall of an outline of `corners` corners; none without such a room or
// list.
std::vector<job::OpenWall> drawn_open_walls(const std::optional<std::vector<job::DrawnRoom>>& drawn,
                                            std::string_view id, std::size_t corners);

// The windows of every drawn room of the job with the id, in the job's
// order, fitted to the outline's walls; each counted as it is handed over,
// whether it fits or not. None on an outline of two corners or fewer,
// which has no inside for a window to face.
std::vector<PlacedSpan> drawn_windows_fitted(
    const std::optional<std::vector<job::DrawnRoom>>& drawn, std::string_view id,
    std::span<const geom::PlanPoint> outline, bool positive);

}  // namespace rooms
}  // namespace plyfold::plan
