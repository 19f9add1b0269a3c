#pragma once
// Groups moved inside a copy of a plan without an edit and without a new
// rebuild: the canvas draws dragged groups where the pointer has them, and
// the room plan page spreads the sections of a job never placed by hand
// over its page. Both bring the door facts and the base total up to date
// afterwards. The job is only read. Plain functions on the caller's copy;
// any thread, one plan per call.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

// Moves the group by (dx, dy), its marks' drawing points with it, then
// relinks every door and refreshes the base total. An index past the end
// moves nothing but still relinks and refreshes.
void shift_group_in_plan(Plan& plan, std::size_t group, units::Length dx, units::Length dy);
// Whether the plan's sections stand where the rows put them: the job has
// no placement at all and no group is placed by hand, drawn or merged.
bool sections_auto_placed(const job::Job& job, const Plan& plan);
// Lays the sections out in rows shaped `across` by `down`, one box per
// start point, moving the centre with the anchor's box. False, changing
// nothing, when the sections were placed by hand or nothing was laid out.
bool arrange_sections_for_page(const job::Job& job, Plan& plan, std::int64_t across,
                               std::int64_t down);
// The indices in [first, last) of the groups of that start point, in order.
std::vector<std::size_t> groups_of_start_point(const Plan& plan, std::string_view section_id,
                                               std::string_view source_id, std::size_t first,
                                               std::size_t last);

}  // namespace plyfold::plan::snap
