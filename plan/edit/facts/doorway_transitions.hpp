#pragma once
// The floor transitions measured just past one doorway of a measured room:
// transition marks lying within 6 inches outside the doorway's wall, each
// with the floor on the far side (written on the mark, else named beside
// its number in the job's notes). The properties panel lists them for a
// picked doorway whose carpet edge is not written yet.
//
// Exact integer arithmetic; letter case is compared in ASCII only, never
// through the process locale. Thread rule: pure functions; any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "plan/walls/door_code.hpp"
#include "solve/solved.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// The doorway's offers share the carpet edge's own record, so a listed
// transition can be handed straight to the edge's setter.
using TransitionAcross = walls::TransitionAcross;

// The transitions past opening `opening` of the measured room with that key
// (its id, else its name), nearest first and then by id. Empty when the
// room, its solver record or the opening is not there, when a carpet edge
// is written for the opening or another on its wall, or when the wall is
// not square to the axes.
std::vector<TransitionAcross> transitions_across_opening(const job::Job& job,
                                                         std::span<const solve::SolvedRoom> rooms,
                                                         std::string_view room,
                                                         std::uint64_t opening);

// The floor written next to `word` in the texts (just before or after it,
// parentheses and trailing stops, commas and semicolons aside): VP, H/W,
// CDN, CLR, CER, Lino or Carpet, in any ASCII letter case. Nothing when no
// floor, or more than one, is written beside it.
std::optional<std::string> floor_code_beside(std::span<const std::string> texts,
                                             std::string_view word);

}  // namespace facts
}  // namespace plyfold::plan::edit
