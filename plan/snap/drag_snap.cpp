/*
 * Combines the line-ups of several dragged groups into one answer and prepares plan copies for
 * painting. snap_dragged_group lines up each group by itself, then chooses a result for x and
 * another for y, which may come from different groups. An axis without a choice takes the
 * whole-inch offset of the first group. The chosen results are pointers into a local list, so that
 * list must be complete before the choice starts. The other two functions work on groups and rooms
 * by number and do not take part in the choice.
 */
#include "plan/snap/drag_snap.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/arith.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/transforms.hpp"
#include "plan/snap/group_moves.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::snap {

namespace {

using units::Length;

// Subtracts as unsigned after ordering the two, so offsets far apart on either side of zero cannot
// overflow; 5 and -3 give 8.
std::uint64_t gap_between(Length a, Length b) {
  return a >= b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
                : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

// One axis of a result, as the choice reads it.
struct AxisView {
  Length offset = 0;
  Length gap = 0;
};

AxisView axis_of(const GroupLineUp& r, int axis) {
  return axis == 0 ? AxisView{r.offset.x, r.x_gap} : AxisView{r.offset.y, r.y_gap};
}

// The result chosen for the axis: nearest the proposed value among those
// that do more than round it.
const GroupLineUp* choose(const std::vector<GroupLineUp>& results, int axis, Length proposed,
                          Length whole) {
  const GroupLineUp* chosen = nullptr;
  for (const GroupLineUp& r : results) {
    const AxisView v = axis_of(r, axis);
    // A result equal to the whole-inch offset only rounds; taking it here could hide a real
    // line-up farther away.
    if (v.offset == whole) continue;
    if (!chosen) {
      chosen = &r;
      continue;
    }
    const AxisView c = axis_of(*chosen, axis);
    const std::uint64_t near = gap_between(v.offset, proposed);
    const std::uint64_t kept = gap_between(c.offset, proposed);
    // At equal distance the earlier result stays, unless the later one has the same offset and
    // alone carries a gap. With 100 proposed, 96 and 104 are both 4 away and the first in the list
    // is kept.
    if (near < kept || (near == kept && v.offset == c.offset && v.gap != 0 && c.gap == 0)) {
      chosen = &r;
    }
  }
  return chosen;
}

// Recovers what choose passes over: a line-up that falls exactly on the whole-inch offset. The
// offset needs no change then, but the gap is still worth reporting.
const GroupLineUp* details_at_whole(const std::vector<GroupLineUp>& results, int axis,
                                    Length whole) {
  for (const GroupLineUp& r : results) {
    const bool lined = axis == 0 ? r.x_lined_up : r.y_lined_up;
    const AxisView v = axis_of(r, axis);
    if (lined && v.offset == whole && v.gap != 0) return &r;
  }
  return nullptr;
}

// One result can be chosen for both axes, so lines already present are left out rather than added
// twice.
void add_guides(std::vector<PointPair>& guides, const GroupLineUp* from) {
  if (!from) return;
  for (const PointPair& line : from->guides) {
    if (std::ranges::find(guides, line) == guides.end()) guides.push_back(line);
  }
}

// The box over the room's outline, closets and closet doorways.
std::optional<geom::PlanBox> floor_box(const PlanRoom& room) {
  std::optional<geom::PlanBox> box;
  for_each_floor_ring(room, [&](std::span<const geom::PlanPoint> ring) {
    for (const geom::PlanPoint& p : ring) {
      // The first point starts the box, so the origin does not stretch it; a room without points
      // gives no box.
      if (!box) {
        box = geom::PlanBox{p.x, p.y, p.x, p.y};
        continue;
      }
      box = geom::PlanBox{std::min(box->min_x, p.x), std::min(box->min_y, p.y),
                          std::max(box->max_x, p.x), std::max(box->max_y, p.y)};
    }
  });
  return box;
}

}  // namespace

GroupLineUp snap_dragged_group(const Plan& plan, std::span<const std::size_t> dragged, Length dx,
                               Length dy, bool free_drag, Length reach,
                               const LineUpOptions& options) {
  // With nothing dragged the rounding asks for group 0, and the loop below adds no results.
  const std::size_t first = dragged.empty() ? 0 : dragged.front();
  const geom::PlanPoint whole = snap_group_point(plan, first, {dx, dy});
  GroupLineUp answer;
  answer.offset = {whole.x, whole.y};
  if (free_drag) return answer;

  std::vector<GroupLineUp> results;
  const std::vector<std::size_t> picked(dragged.begin(), dragged.end());
  for (std::size_t g : dragged) {
    // The filter is given the whole pick as well as the group in hand, since the other picked
    // groups are moving too.
    const LineUpGroupFilter filter = line_up_group_filter(picked, g, false);
    GroupLineUp r = line_up_dragged_group(plan, g, dx, dy, reach, filter, options);
    if (r.code != line_up_none) results.push_back(std::move(r));
  }
  const GroupLineUp* on_x = choose(results, 0, dx, whole.x);
  const GroupLineUp* on_y = choose(results, 1, dy, whole.y);
  const GroupLineUp* x_details = on_x ? on_x : details_at_whole(results, 0, whole.x);
  const GroupLineUp* y_details = on_y ? on_y : details_at_whole(results, 1, whole.y);

  answer.offset = {on_x ? on_x->offset.x : whole.x, on_y ? on_y->offset.y : whole.y};
  add_guides(answer.guides, on_x);
  add_guides(answer.guides, on_y);
  // There is one code for both axes, and x gives it when x has a choice; the codes per axis are
  // filled in below.
  answer.code = on_x ? on_x->code : (on_y ? on_y->code : line_up_none);
  // These details may come from a result that only matched the whole-inch offset. In that case its
  // guides and its overall code are not taken over.
  if (x_details) {
    answer.x_gap = x_details->x_gap;
    answer.x_lined_up = x_details->x_lined_up;
    answer.x_code = x_details->x_code;
  }
  if (y_details) {
    answer.y_gap = y_details->y_gap;
    answer.y_lined_up = y_details->y_lined_up;
    answer.y_code = y_details->y_code;
  }
  return answer;
}

// The shift is applied once per entry, so a group listed twice is shifted twice.
void shift_groups_in_plan(Plan& plan, std::span<const std::size_t> groups, Length dx, Length dy) {
  for (std::size_t g : groups) shift_group_in_plan(plan, g, dx, dy);
}

Plan plan_for_items(const Plan& plan, std::span<const RoomRef> items) {
  std::vector<geom::PlanBox> boxes;
  for (const RoomRef& ref : items) {
    // A reference to a group or room that does not exist is skipped and adds no box.
    if (ref.group >= plan.groups.size() || ref.room >= plan.groups[ref.group].rooms.size()) {
      continue;
    }
    if (auto box = floor_box(plan.groups[ref.group].rooms[ref.room])) boxes.push_back(*box);
  }
  // A negative thickness counts as 0, so it cannot shrink the reach.
  const Length margin = std::max<Length>(plan.wall_thickness, 0);
  Plan copy = plan;
  for (std::size_t g = 0; g < copy.groups.size(); ++g) {
    PlanGroup& group = copy.groups[g];
    std::vector<PlanRoom> kept;
    for (std::size_t r = 0; r < group.rooms.size(); ++r) {
      // `r` is still the room's number in the original plan, because kept rooms are moved to a
      // separate list and the old one is replaced only after the loop.
      const bool given = std::ranges::find(items, RoomRef{g, r}) != items.end();
      if (given || !room_bounds_meet(group.rooms[r], boxes, margin)) continue;
      kept.push_back(std::move(group.rooms[r]));
    }
    // A group left without rooms stays in the copy, so group numbers still match the original
    // plan; room numbers within a group may not.
    group.rooms = std::move(kept);
    group.marks.clear();
    group.start_marks.clear();
  }
  return copy;
}

}  // namespace plyfold::plan::snap
