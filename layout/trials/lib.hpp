#pragma once
// One carpet laid out: the rooms and flights of one carpet group under that
// group's layout settings. Equal inputs come back again and again (after
// every edit, before printing, for every job the jobs list shows), so a
// searched layout leaves its replay record in the table of known layouts,
// and the next call with equal inputs drafts the rooms once and replays the
// record instead of searching.
//
// Nothing fails: a record that no longer fits the draft falls back to the
// full search, and a search without a record is simply not stored. Any
// thread may call it, several at once: they share only the table, through
// its lock, and two threads missing on the same key both search, the later
// store replacing the earlier.
#include <cstdint>
#include <optional>
#include <span>

#include "job/product.hpp"
#include "job/settings.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "solve/solved.hpp"

namespace plyfold::layout {
inline namespace trials {

// threads: 0 automatic, 1 no worker threads.
CarpetLayout lay_out_carpet(const plan::Plan& plan, std::span<const solve::SolvedFlight> flights,
                            const std::optional<job::Layout>& layout,
                            const job::ResolvedSettings& settings, std::uint64_t threads);

}  // namespace trials
}  // namespace plyfold::layout
