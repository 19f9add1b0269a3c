#pragma once
// The drag of several picked groups: their line-ups combined into one
// answer for the canvas, the dragged groups of a plan copy moved while the
// drag lasts, and the plan copy the canvas paints for the rooms around a
// box pick. The plan handed in is only read, apart from the copy the
// mover is given. Interface thread.
#include <cstddef>
#include <span>

#include "plan/model/plan.hpp"
#include "plan/snap/line_up.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

// The proposed offset snapped for every dragged group: per axis the
// line-up nearest the proposed offset that does more than round it, else
// whole inches for the first dragged group. A free drag only rounds.
GroupLineUp snap_dragged_group(const Plan& plan, std::span<const std::size_t> dragged,
                               units::Length dx, units::Length dy, bool free_drag,
                               units::Length reach, const LineUpOptions& options);
// Each listed group moved by the offset, in list order.
void shift_groups_in_plan(Plan& plan, std::span<const std::size_t> groups, units::Length dx,
                          units::Length dy);
// A copy of the plan whose groups hold only the rooms, other than the
// given ones, whose box comes within a wall thickness of a given room's;
// marks and start marks are left empty.
Plan plan_for_items(const Plan& plan, std::span<const RoomRef> items);

}  // namespace plyfold::plan::snap
