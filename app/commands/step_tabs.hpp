#pragma once
// The hover texts of the view tabs that stand for the job's steps: Plan
// (getting the rooms right), Quote and Work order (printing it and handing
// it off). Each says where the job stands on that step, from its progress;
// Seams and Cuts keep their plain view hints (menu_entry.hpp).
//
// Pure functions; any thread.
#include <cstdint>
#include <string>

#include "app/store/work/job_progress.hpp"

namespace plyfold::app::commands {

// The whole hover text of step 0 (Plan), 1 (Quote) or 2 (Work order): the
// step's first line with its shortcut, for Plan the line on the number
// beside the tab, then where the job stands. Any other step gives nothing.
std::string step_tab_hint(std::uint8_t step, const store::JobProgress& progress);

// The line on the number beside the Plan tab, of problems that stop the
// plan or of things that need a look: "The 2 beside Plan: 2 things need a
// look. Needs a look, at the plan's right, lists them."
std::string plan_badge_hint(std::uint64_t count, bool problems);

}  // namespace plyfold::app::commands
