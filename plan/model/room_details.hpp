#pragma once
// A room's details read, stored, taken off and combined by the room's id,
// wherever the job keeps them: a drawn room in its own record, a measured
// room in the job's `details` list keyed by its id. Callers never look at
// where they live; every panel, editor action, merge, split and page goes
// through these.
//
// The list is kept tidy: a drawn room never gets an entry here, an entry
// that holds nothing (no tread thickness, no detail) is removed, the list is
// absent rather than present and empty once its last entry goes, and a new
// entry is added last. Nothing here fails or keeps state; every change is
// made on the job value passed in (the edit's working copy). Any thread, one
// job per call.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "job/details.hpp"
#include "job/job.hpp"
#include "units/thick.hpp"

namespace plyfold::plan {
inline namespace model {

// A copy of the room's details, never absent: the empty details when the
// room has none. A drawn room reads only its own record, even when the
// job's list holds an entry under the same id.
job::RoomDetails room_details_of(const job::Job& job, std::string_view room_id);

// Whether the room's details note at least one subfloor problem.
bool has_subfloor_problems(const job::Job& job, std::string_view room_id);

// Replaces the room's details. A drawn room stores the value as given (an
// unset value clears it; an empty one is stored as set). A measured room's
// entry takes the nine fields (all cleared for an unset value) and keeps
// its tread thickness; an entry found or made for an id that ends up
// holding nothing is not kept.
void set_room_details(job::Job& job, std::string_view room_id,
                      std::optional<job::RoomDetails> details);

// Removes the room's details from the job and gives them back tidied.
// When the details held nothing the job is left exactly as it was and the
// answer is unset; an entry with a tread thickness stays for it.
std::optional<job::RoomDetails> take_room_details(job::Job& job, std::string_view room_id);

// The two rooms' details as one. Not symmetric: `first` wins every
// single-valued field (joists and planks go together: both come from
// `second` only when `first` has no joists, and then the planks only when
// `first` has none), lists are first's entries then second's, and counts add
// (an unset count is 0), at most 99 and unset at 0.
job::RoomDetails merge_room_details(job::RoomDetails first, job::RoomDetails second);

// Combines the extra details into the room's own (the room's first),
// tidies the result and stores it; nothing happens for unset extras.
void add_room_details(job::Job& job, std::string_view room_id,
                      std::optional<job::RoomDetails> extra);

// Takes the details off every listed room, in order, and combines them,
// what was gathered so far first. Unset when no listed room had any.
std::optional<job::RoomDetails> gather_room_details(job::Job& job,
                                                    std::span<const std::string> room_ids);

// The recorded tread thickness of a stairs room, text and value: a drawn
// room's from its flight (never the list), else the entry's.
std::optional<units::TypedThickness> stair_tread_thickness(const job::Job& job,
                                                           std::string_view room_id);

}  // namespace model
}  // namespace plyfold::plan
