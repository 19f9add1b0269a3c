#pragma once
// A whole job's carpet laid out: the one entry the application, the jobs
// list, the quote step and the work order call. The carpeted rooms are split
// into one group per carpet product sold by the roll, each group is laid out
// on its own, the rooms of all groups are numbered in one run, and the
// groups are joined into one layout. Different products are different
// rolls, so the joined cuts start again at 0 in each group.
//
// Nothing fails: every job gives at least one roll layout, and a group that
// lays out no room still gives its own, with no rooms. The inputs are only
// read. Runs on the calling thread, groups one after another; the search
// inside may start "layout-draft" workers, and the groups share only the
// process-wide table of known layouts.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "job/product.hpp"
#include "job/settings.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "solve/solved.hpp"

namespace plyfold::layout {
inline namespace trials {

// threads: 0 automatic, 1 no worker threads (as for one carpet).
JobCarpetLayout lay_out_carpets(const plan::Plan& plan,
                                std::span<const solve::SolvedFlight> flights,
                                const std::optional<job::Layout>& layout,
                                const job::ResolvedSettings& settings, std::uint64_t threads = 0);

// The groups lay_out_carpets lays out, in its order, each with its
// product and the rules it is laid out by, and nothing laid: what is known
// of the carpet without a layout.
std::vector<RollLayout> carpet_rolls_not_laid(const plan::Plan& plan,
                                              std::span<const solve::SolvedFlight> flights,
                                              const std::optional<job::Layout>& layout,
                                              const job::ResolvedSettings& settings);

// The indexes, ascending, of the roll products some carpeted room takes;
// none without a layout.
std::vector<std::uint64_t> carpet_groups(const plan::Plan& plan,
                                         std::span<const solve::SolvedFlight> flights,
                                         const std::optional<job::Layout>& layout);

// Every plan room's id, group by group (repeats kept), then each flight's
// id not yet listed.
std::vector<std::string> plan_room_ids(const plan::Plan& plan,
                                       std::span<const solve::SolvedFlight> flights);

// The job's layout narrowed to one group: its product alone, every room of
// another group (or none) with its carpet off, every product name cleared.
job::Layout layout_for_product(const job::Layout& layout, std::span<const std::string> room_ids,
                               std::uint64_t product);

// Every room number raised by the offset, and each piece name and note
// that begins with "{old}." rewritten to begin with "{new}.".
CarpetLayout renumber_rooms(CarpetLayout layout, std::uint64_t offset);

// One layout: itself. More: rooms and cuts in order (cut room indexes
// raised past the rooms before them), the first's rules, summed lengths,
// only_stairs when every one is.
CarpetLayout join_layouts(std::span<const RollLayout> rolls);

}  // namespace trials
}  // namespace plyfold::layout
