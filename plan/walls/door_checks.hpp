#pragma once
// The questions every door edit asks before it changes anything: whether a
// door's span would lie on open floor, where a measured room's solver record
// and door entries are, what is already on a wall, and whether the measure
// sheet still solves with a changed copy of the job. None of them changes
// the editor or the job they are given, except placement_with_door_at,
// which hands back a changed copy of the placement.
//
// Thread rule: the editor's thread for the forms that take an editor; the
// others are pure and any thread may call them.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/checks/lookup.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// open_floor when the stretch [from, from + width) of the wall a→b lies
// along a wall of another room (not the skipped one, not stairs): the door
// would open onto floor that has no wall; done otherwise, and always when
// the plan was built with no wall thickness.
RefusalCode door_span_clash(const PlanEditor& editor, RoomRef skipped, geom::PlanPoint a,
                            geom::PlanPoint b, units::Length from, units::Length width);

// A measured room and the solver's record of it.
struct SolvedRoomEntry {
  std::size_t section = 0;  // in the job's sections
  std::size_t room = 0;     // in that section's rooms
  solve::SolvedRoom record;

  bool operator==(const SolvedRoomEntry&) const = default;
};

// The measured room with that key (its id, else its name) and the first
// solver record of the same section that answers to the same key.
std::optional<SolvedRoomEntry> solved_room_by_name(const job::Job& job,
                                                   std::span<const solve::SolvedRoom> rooms,
                                                   std::string_view key);

// A copy of the job's placement (or a fresh one) in which the room's entry
// for the opening stands `offset` from the wall's first corner; the entry
// is added at the end when the room had none for it.
job::Placement placement_with_door_at(const job::Job& job, std::string_view room,
                                      std::uint64_t opening, units::Length offset);

// What already takes room on wall a→b of the plan room: its doors on that
// wall (either way round) that stand somewhere on it, then its windows on
// it, each from its distance to the distance plus its width.
std::vector<AlongSpan> taken_wall_spans(const PlanRoom& room, geom::PlanPoint a, geom::PlanPoint b);

// The job's measure sheet solved under the settings in force for the
// editor's job, or door_does_not_fit when it does not solve.
std::expected<solve::SolveSuccess, RefusalCode> job_solves(const PlanEditor& editor,
                                                           const job::Job& job);

// Whether [start, start + width) overlaps the span of another placed door
// of the same measured room on the same wall (its spot from the job's door
// entries, its width as the solve gives it); spans that only touch do not.
// False for a room that is not measured or that the solve did not give.
bool placed_door_overlaps(const PlanEditor& editor, std::string_view room, std::uint64_t opening,
                          units::Length start, units::Length width);

// The spot the job's door entries give the opening, when one reads.
std::optional<units::Length> placed_door_spot(const PlanEditor& editor, std::string_view room,
                                              std::uint64_t opening);

// The measured room an edit may change: locked before missing.
std::expected<job::RoomPosition, RefusalCode> measured_room_for_edit(const PlanEditor& editor,
                                                                     std::string_view room);

}  // namespace plyfold::plan::walls
