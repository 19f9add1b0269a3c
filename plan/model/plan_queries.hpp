#pragma once
// Small questions that edits, panels and pages ask of the job and the plan,
// kept in one place so that every caller gets the same answer. None of them
// changes anything.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "job/ref.hpp"
#include "plan/model/door.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace model {

// A copy of the job's placement to edit, or a fresh one framed on the start
// point that anchors the plan (no frame when the job has no start point).
job::Placement placement_or_default(const job::Job& job);

// Where a door of `width` can start on a wall run of length `run`, keeping
// clear of the taken spans (each measured from the run's first end) and a
// margin of 4 inches, or half the free length when that is less, from each
// end. The asked start when it is usable, else the usable spot against an
// end or beside a taken span nearest to it, the smaller start on a tie.
std::optional<units::Length> wall_run_spot_for_door(units::Length asked, units::Length width,
                                                    units::Length run,
                                                    std::span<const AlongSpan> taken);

// The length rounded to a whole inch (halves away from zero, saturating):
// with inch marks under one foot either way, else feet and inches as the
// job file writes them; 0 as 0'0.
std::string length_label_whole_inches(units::Length n);

// The measured-number ids a corner reference names, depth first. The wall
// thickness of a reference through a wall is not an id.
std::vector<std::string> ref_ids(const job::Ref& ref);

// Whether from-to is exactly an edge of one of the room's holes, either
// way round. A hole's floor lies on the other side of its walls.
bool is_hole_wall(const PlanRoom& room, geom::PlanPoint from, geom::PlanPoint to);

// The customer's name, address and city, those given, joined by " · ".
std::optional<std::string> customer_line(const job::Job& job);

}  // namespace model
}  // namespace plyfold::plan
