#pragma once
// The number a new drawn room is made from: its id "D<n>" and its name
// "Room <n>", the smallest n from 1 up whose id and name clash with
// nothing the job names already, left-over names included (a layout entry
// or an open wall still naming a deleted room keeps its id taken).
//
// Reads the job only. Thread rule: pure; any thread.
#include <cstdint>

#include "job/job.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

std::uint64_t next_drawn_room_number(const job::Job& job);

}  // namespace facts
}  // namespace plyfold::plan::edit
