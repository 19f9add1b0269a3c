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
#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "geom/box.hpp"
#include "job/job.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/draw/figures/joist_symbol.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

// In list order: each label's box, and each furniture fill's bounds.
std::vector<geom::PlanBox> joist_label_obstacles(const DrawList& list);

// The four label styles tried, style 3 at its own size and then at 100,
// 85 and 70 % of the options' small text size at the drawing's scale.
std::vector<TextStyle> joist_label_styles(const PlanDrawing& drawing);

// The word "JOISTS" measured in each style, its box turned into a half
// size in plan units at the drawing scale a / b; the styles in order.
std::vector<JoistLabelSize> joists_label_sizes(const PlanPainter& painter,
                                               std::span<const TextStyle> styles, std::int64_t a,
                                               std::int64_t b);

// A room that still asks which way its joists run, with its entry.
struct JoistQuestion {
  std::size_t group = 0;
  std::size_t room = 0;
  HardSurfaceEntry entry;

  friend bool operator==(const JoistQuestion&, const JoistQuestion&) = default;
};

// The rooms of every group, group by group and room by room, whose id's
// first entry in the list (compared byte for byte) carries an install,
// each with that entry. With a job, a room that is a part of one of its
// merges is left out; a merged room that keeps its parts is not asked and
// stays, as the joist question wants it.
std::vector<JoistQuestion> rooms_with_entries(const Plan& plan, const job::Job* job,
                                              std::span<const HardSurfaceEntry> entries);

// The plan's rooms, group by group and room by room, that are not stairs,
// not a part of one of the job's merges (not asked of a merged room that
// keeps its parts), and whose hard-surface entry is nailed or stapled.
std::vector<JoistQuestion> rooms_needing_joists(const Plan& plan, const job::Job& job);

void paint_joists(PlanDrawing& drawing, const Plan& plan, const PlanPainter& painter);

}  // namespace composed
}  // namespace plyfold::plan::draw
