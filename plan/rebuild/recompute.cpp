/*
 * Builds a whole Plan from a job and a solve made earlier. The measured rooms and their marks fill
 * the groups first, the flights without a saved spot join them, and only then is everything
 * placed; merging, furniture, mark drawing and door linking work on the placed groups. The groups
 * stay in a local vector through these steps and move into the plan just before the totals are
 * set. Troubles with drawn rooms and placed doors travel in the plan as lists instead of stopping
 * the build.
 */
#include "plan/rebuild/recompute.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "geom/boolean.hpp"
#include "job/checks/changed_numbers.hpp"
#include "job/checks/lookup.hpp"
#include "job/checks/placement_read.hpp"
#include "plan/rebuild/merged_rooms.hpp"
#include "plan/rebuild/placed_furniture.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/section_groups.hpp"
#include "plan/rebuild/totals.hpp"
#include "plan/rooms/doors_between.hpp"
#include "plan/rooms/mark_place.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/rooms/stairs.hpp"
#include "solve/floor_code.hpp"
#include "solve/solve_drawn.hpp"
#include "solve/solved_queries.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

bool has_saved_spot(std::span<const job::UsableRoom> placed, std::string_view id) {
  return std::ranges::any_of(placed, [id](const job::UsableRoom& r) { return r.room == id; });
}

// One index made from the group serves all its marks, so the group's rooms must not change during
// the loop, and this runs after placing and merging have settled them.
void place_marks(PlanGroup& group) {
  if (group.marks.empty()) return;
  const PlanItemIndex index = plan_item_index(group);
  for (PlanMark& mark : group.marks) {
    const MarkSpot spot = place_mark_in_group(group, index, mark);
    mark.drawing.first = spot.first_end;
    mark.drawing.second = spot.second_end;
    mark.drawing.third = spot.middle;
    mark.drawing.kind = static_cast<std::uint8_t>(spot.kind);
    mark.drawing.direction = spot.direction;
    // A door index belongs only to an opening; for the other kinds this clears whatever door the
    // mark held before.
    mark.drawing.door =
        spot.kind == MarkSpotKind::opening ? std::optional(spot.door_index) : std::nullopt;
    mark.drawing.fell_back = spot.fell_back;
  }
}

}  // namespace

void refresh_kept_edges(std::span<PlanGroup> groups, const job::ResolvedSettings& settings) {
  for (PlanGroup& group : groups) {
    for (PlanRoom& room : group.rooms) {
      for (PlanDoor& door : room.doors) {
        // Flush alone is not enough: the door must also lead to a floor with a hard floor code.
        const bool flush_to_hard =
            settings.flush && solve::hard_floor_code(door.leads_to).has_value();
        if (door.edge_written || flush_to_hard) {
          door.kept_edge.reset();
        } else {
          door.kept_edge = KeptEdge{door.edge_run, door.edge_words};
        }
      }
    }
  }
}

Plan recompute_plan(const job::Job& job, const solve::SolveSuccess& solved,
                    const std::optional<std::string>& focus,
                    const job::ResolvedSettings& settings) {
  // Every step below reads the changed numbers in place of the measured ones.
  std::optional<job::Job> changed;
  // `work` refers either to this local copy or to the caller's job, so `changed` has to live as
  // long as anything below reads `work`.
  if (job.overrides) changed = job::apply_changed_numbers(job);
  const job::Job& work = changed ? *changed : job;

  // The saved positions, read once for every step that needs them.
  const job::PlacementRead saved = job::read_placement(work);

  std::vector<PlanGroup> groups;
  add_section_rooms(groups, work, solved.rooms, saved.doors);
  add_measured_marks(groups, work);
  for (PlanGroup& group : groups) add_start_marks(group, std::nullopt);
  set_section_group_kinds(groups, job::anchor_origin(work), saved.origins);
  // Taken before the loose flights are appended, because placing needs to know where the section
  // groups end.
  const std::size_t section_groups = groups.size();

  Plan plan;
  // `inputs` below only views `drawn.rooms`, so `drawn` must outlive the placing call; just its
  // problem list is moved out.
  solve::SolvedDrawnRooms drawn = solve::solve_drawn_rooms(work, settings);
  plan.drawn_problems = std::move(drawn.problems);
  for (const solve::SolvedFlight& flight : solved.flights) {
    // A flight with a saved spot is left out here and reaches placing through `flights` instead;
    // adding it in both places would put it in the plan twice.
    if (!has_saved_spot(saved.rooms, flight.id)) {
      groups.push_back(measured_stairs_room(work, flight, std::nullopt, geom::PlanPoint{}));
    }
  }

  const PlacingInputs inputs{
      .job = work,
      .job_as_given = job,
      .settings = settings,
      .drawn = drawn.rooms,
      .flights = solved.flights,
      .placed_rooms = saved.rooms,
      .placed_origins = saved.origins,
      .section_groups = section_groups,
  };
  // Placing splits and appends groups, so `section_groups` no longer marks a boundary in the
  // vector after this call.
  plan.centre = place_plan_groups(groups, inputs);

  plan.merge_results = build_merged_rooms(groups, work, focus);
  if (focus) plan.focus_merge = focused_merge_outline(work, groups, *focus);
  plan_furniture(work, groups, plan.centre);
  for (PlanGroup& group : groups) {
    place_marks(group);
    for (PlanRoom& room : group.rooms) {
      if (room.stairs) room.stairs->cut_step = settings.cut_step;
    }
  }
  // The copies must be taken before the doors are linked, as linking is what puts them back.
  refresh_kept_edges(groups, settings);
  link_doors_between_rooms(groups, settings.wall);

  // From here on `groups` is spent and the rooms are reached through `plan.groups`, which the
  // totals get with the plan.
  plan.groups = std::move(groups);
  set_plan_totals(plan, work, solved.flights, settings);
  plan.plan_problems = solve::placed_door_problems(work, solved.rooms);
  return plan;
}

}  // namespace rebuild
}  // namespace plyfold::plan
