#pragma once
// The joist drawing of a plan: for every nailed or stapled hard-surface
// room whose joist direction is known (and that is not stairs), the joist
// symbol and the word "JOISTS" where they first fit, keeping clear of the
// labels and furniture already on the draw list and of the joist labels of
// the rooms before it.
//
// Run after the rest of the plan is on the list and before it is finished.
// Appends only; a room where nothing fits adds nothing. It measures texts
// only when some room qualifies. Runs on the drawing thread and uses that
// thread's joist cache (joist_symbol.hpp).
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "plan/draw/draw_item.hpp"
#include "plan/draw/painter.hpp"
#include "plan/draw/plan_drawing.hpp"
#include "plan/plan.hpp"

namespace plyfold::plan::draw {

// In list order: each label's box, and each furniture fill's bounds.
std::vector<geom::PlanBox> joist_label_obstacles(const DrawList& list);

// The four label styles tried, style 3 at its own size and then at 100,
// 85 and 70 % of the options' small text size at the drawing's scale.
std::vector<TextStyle> joist_label_styles(const PlanDrawing& drawing);

void paint_joists(PlanDrawing& drawing, const Plan& plan, const PlanPainter& painter);

}  // namespace plyfold::plan::draw
