#pragma once
// One measured room of the measure sheet worked out from its section's
// numbers: its outline, closets, doorway runs, walls under on marks,
// lengths, areas and what was assumed; or the problems that stop it.
#include <expected>

#include "job/sheet.hpp"
#include "solve/outline.hpp"
#include "solve/solved.hpp"
#include "solve/state.hpp"

namespace plyfold::solve {

// The failure list may be empty when a number could not be worked out and
// nothing more precise explains it; the caller names the room then.
std::expected<SolvedRoom, Problems> solve_measured_room(const job::Section& section,
                                                        const job::Room& room,
                                                        const SectionMarks& marks);

}  // namespace plyfold::solve
