#pragma once
// What the jobs list takes from the plan of a job whose measured numbers
// solve: the floor-area text, the rooms and flights counted, the outlines
// for the preview and whether anything is drawn. One call, so that the plan
// editor's derived plan is its only source. Pure: safe on any thread.
#include <cstdint>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "solve/solved.hpp"

namespace plyfold::app::store {

struct EntryPlan {
  std::string area_text;  // "123.45 SF"
  std::uint64_t rooms = 0;
  std::uint64_t flights = 0;
  // For each room in plan order: its outline, then its holes, then its
  // further outlines.
  std::vector<std::vector<geom::PlanPoint>> outlines;
  bool drawn = false;
};

// Worked out from the solved measure sheet (its rooms, their outlines and
// floor areas, and its flights) and the job's drawn rooms, which count by
// their records.
EntryPlan entry_plan(const job::Job& job, const solve::SolveSuccess& solved,
                     const job::Settings& shop);

}  // namespace plyfold::app::store
