#pragma once
// The roll length an arrangement of a carpet's pieces takes when nested,
// worked out once per distinct arrangement and thread. The split choices
// measure arrangement after arrangement, and the same one comes back from
// sweep to sweep, strip to strip and candidate to candidate.
//
// The key holds every value the nesting reads: the roll values, the two
// nesting switches, the narrowest piece, the cut step and whether flights
// share cuts, then every piece's sizes and shape. So an answer kept for
// one job is right for any other job the thread lays out afterwards.
//
// Each thread has its own table, so nothing here takes a lock. A full
// table starts afresh, so a long search keeps its memory bounded. A lookup
// builds its key in the thread's reused buffer and allocates nothing; only
// a store copies the key.
#include <cstdint>
#include <optional>
#include <span>

#include "layout/nesting/memo_key.hpp"
#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace nesting {

// The key words, in order: usable width, across gap, length repeat, half
// drop, try_core, stairs_option, min_piece, cut_step, along gap,
// flight_share; then per piece of each room the room's index, 1 for lay 0
// (else 0), 1 for a flight (else 0), cut length, pattern offset and width,
// then 255 for no shape, or per contour its point count and points' x and
// y followed by 254. Written into `key`, which is cleared first.
void nested_length_key(std::span<const LaidRoom> rooms, const LayoutRules& rules, bool try_core,
                       bool stairs_option, MemoKey& key);

// The sum of the lengths of the cuts nest_pieces gives for the same
// arguments, saturating; from the calling thread's table when it holds the
// arrangement.
Length nested_roll_length(std::span<const LaidRoom> rooms, const LayoutRules& rules, bool try_core,
                          bool stairs_option);

// The calling thread's stored length for the key, or none.
std::optional<Length> find_nested_length(const MemoKey& key);
// Stores the pair in the calling thread's table; true when the key was
// there already and its length has been replaced.
bool keep_nested_length(MemoKey key, Length length);

// Drops every entry of the calling thread's table; its buckets stay.
void clear_layout_memo();
// For tests: with bypass on, the calling thread's measurements neither
// read nor fill the table.
void set_layout_memo_bypass(bool bypass);

}  // namespace nesting
}  // namespace plyfold::layout
