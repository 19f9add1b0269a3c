#pragma once
// The finishing passes of a laid-out carpet; neither may cost carpet.
// Among layouts of the same outcome the one whose seams run furthest under
// the rooms' furniture is taken; then each room whose pattern is its own
// has its pattern start moved to where its pieces take least carpet, kept
// only when the roll gets no longer and the seam count stays.
//
// Nothing fails: when nothing qualifies the layout handed in comes back.
// The passes change only copies. They run on the calling thread; only the
// placements of the furniture flips use workers, joined before they return.
#include <cstdint>
#include <optional>
#include <span>

#include "job/product.hpp"
#include "layout/drafts/carpet_draft.hpp"
#include "layout/nesting/records.hpp"
#include "layout/trials/roll_trials.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::layout {
inline namespace trials {

// How far the seam runs strictly inside the rectangles across it, touching
// and overlapping runs joined once; nothing for a slanted seam.
Length seam_length_under_items(const SeamLine& seam, std::span<const PlanBox> items);

// The seams and butt seams under each room's furniture, flights left out.
Length furniture_score(const CarpetLayout& layout, const CarpetDraft& draft);

// Equal length, seam count, laid area, flight splits and number of cuts.
bool same_outcome(const CarpetLayout& a, const CarpetLayout& b);

// The first of the stepwise trials, or of the flips of the furnished
// other-lay rooms, with the stepwise pick's outcome and more seam under
// furniture; else the stepwise pick.
CarpetLayout prefer_seams_under_furniture(const plan::Plan& plan, const CarpetDraft& draft,
                                          const std::optional<job::Layout>& layout,
                                          std::uint64_t thread_count, const RollTrials& trials);

// The same choice over every trial for the given layout, then the pattern
// start pass.
CarpetLayout finish_layout(const plan::Plan& plan, const CarpetDraft& draft,
                           const std::optional<job::Layout>& layout, std::uint64_t thread_count,
                           const RollTrials& trials, const CarpetLayout& given);

// A narrow strip's cut for pattern start p: its phase plus length rounded
// up to whole repeats (or the cut step without a repeat), and 5 pieces
// allowed from 4609 (past 24'0") up, else 3.
void refit_narrow_strip(NarrowStrip& strip, std::span<const Length> strip_offsets, Length origin,
                        const LayoutRules& rules);

}  // namespace trials
}  // namespace plyfold::layout
