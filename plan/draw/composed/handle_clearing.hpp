#pragma once
// Moving the measured numbers off the drag handles of the rooms picked on
// the plan canvas: every number whose box overlaps a handle is placed
// again with the handles counted, against the other numbers where they
// stand; one that finds no place keeps its spot and is marked as lying
// over the handles. Pure: reads the plan and the drawing, returns the new
// placements.
#include <span>

#include "plan/draw/composed/mark_painting.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

// The placed numbers with those over the picked rooms' handles moved, or
// flagged over_handles when they cannot move. Numbers set at their
// fallback spot are left alone; with no handles nothing changes. Passes
// repeat until one gives up no number: a number given up in an earlier
// pass counts where it stands, one still waiting in this pass does not.
PlacedMarks clear_labels_from_handles(const Plan& plan, const PlanDrawing& drawing,
                                      PlacedMarks placed, std::span<const RoomRef> picked);

// The same for the drawing's wall-length labels: each over a picked
// room's handle is made a wall mark (12 drawing units off an outline wall
// of a picked room that is not locked and does not keep its parts, else
// 4) and placed again against the other labels; a moved label's new
// centre is written into its entry and into the matching label item of
// the draw list, and one that finds no place gets flag 1. Gives the number
// of labels moved.
std::size_t move_wall_labels_off_handles(const Plan& plan, PlanDrawing& drawing,
                                         std::span<const RoomRef> picked);

}  // namespace composed
}  // namespace plyfold::plan::draw
