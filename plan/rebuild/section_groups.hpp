#pragma once
// The first steps of the plan's rebuild: one group per measured start
// point, holding the rooms measured from it in section coordinates, the
// measured marks drawn from it and the marks of its rooms' start corners,
// then each group's kind and centre before anything is placed. Nothing
// here refuses: a room the solve has no answer for and a mark whose value
// does not read are left out. Pure functions of their arguments: any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/checks/placement_read.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "solve/solved.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// The index of the first group of that section and start point; a new
// empty section group (named "Start <id>", unplaced, its start point at
// (0, 0) growing the way the section's start point says) is appended when
// there is none.
std::size_t find_section_group(std::vector<PlanGroup>& groups, const job::Job& job,
                               std::string_view section, std::string_view origin);

// Builds every measured room the solve answers and appends it to the group
// of its section and start point. Rooms pair with the solve's rooms in
// order, section by section; a section whose room count differs from what
// the solve holds for it is left out, since the solve was made from other
// sections and pairing by position would give rooms each other's shapes.
void add_section_rooms(std::vector<PlanGroup>& groups, const job::Job& job,
                       std::span<const solve::SolvedRoom> solved,
                       std::span<const job::UsableDoor> doors);

// What the plan shows for a measured mark: whole inches when it was filled
// in, else the value as typed; then the floor code it leads to, " on" and
// " ISH" as they apply.
std::string measured_mark_text(const job::Mark& mark, units::Length value);

// 5 a changed number, 4 filled in, 1 a transition, 2 on a wall, 3 about,
// else 0; the first that applies wins.
std::uint8_t measured_mark_class(const job::Job& job, std::string_view section,
                                 const job::Mark& mark);

// The mark as its group holds it, on its signed line (negated where its
// start point grows the other way); nothing when its value does not read.
std::optional<PlanMark> measured_plan_mark(const job::Job& job, const job::Section& section,
                                           const job::Mark& mark);

// Every section's marks that read, in order, each appended to its start
// point's group.
void add_measured_marks(std::vector<PlanGroup>& groups, const job::Job& job);

// The start mark of every room of the group that counts from its own
// corner, at `point` when given, else at that corner of its outline ((0, 0)
// for a corner past its end).
void add_start_marks(PlanGroup& group, std::optional<geom::PlanPoint> point);

// Each group's centre as it stands now, and its kind: the anchor, placed by
// a saved start point (with that turn), or unplaced.
void set_section_group_kinds(std::vector<PlanGroup>& groups,
                             const std::optional<job::AnchorOrigin>& anchor,
                             std::span<const job::UsableOrigin> origins);

}  // namespace rebuild
}  // namespace plyfold::plan
