#pragma once
// A plan's rooms as its small pictures draw them, the Jobs screen's
// preview and the Quote step's plan card alike: for each room in plan
// order its outline, then its holes, then its closets, then its closets'
// doorways, each with whether it is a hole in the room's floor and the
// room's floor fill as the plan paints it. One list, so that both pictures
// show the rooms the plan shows, closets included.
//
// Pure; any thread.
#include <vector>

#include "geom/point.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

struct PlanOutlines {
  std::vector<std::vector<geom::PlanPoint>> outlines;
  std::vector<bool> holes;       // one per outline
  std::vector<FillClass> fills;  // one per outline: its room's
};

PlanOutlines plan_outlines(const Plan& plan);

}  // namespace composed
}  // namespace plyfold::plan::draw
