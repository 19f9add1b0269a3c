#pragma once
// Small edits of the job's lists that the editor actions share: a room's
// starts taken out or cut down to one, the drawn rooms among picked ids,
// the rooms that hold furniture, and furniture copies moved off their
// originals. Each removal keeps the order of what it keeps; whether an
// emptied list becomes absent is the caller's choice.
//
// Thread rule: pure functions over what they are given; any thread.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/furniture.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// Takes out every start of room `room`.
void remove_room_starts(std::vector<job::Start>& starts, std::string_view room);

// Takes out every start of room `room` but the one at `keep` in the list.
void keep_one_start(std::vector<job::Start>& starts, std::string_view room, std::size_t keep);

// Appends to `out`, in order, those of `ids` that name a drawn room of the
// job. Repeats are the caller's to fold.
void drawn_room_ids(std::vector<std::string>& out, std::span<const std::string> ids,
                    const job::Job& job);

// Whether the job's furniture list holds a mark in room `room`.
bool room_has_furniture(const job::Job& job, std::string_view room);

// Those of `ids`, in order, whose rooms hold furniture.
std::vector<std::string> rooms_with_furniture(std::span<const std::string> ids,
                                              const job::Job& job);

// Copies moved one foot right and one foot down the plan (+192, -192),
// saturating, so that a duplicate never sits on its original.
std::vector<job::PlacedFurniture> shift_duplicate_furniture(
    std::vector<job::PlacedFurniture> copies);

}  // namespace facts
}  // namespace plyfold::plan::edit
