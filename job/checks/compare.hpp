#pragma once
// When two job records are the same. Every record of the job compares with
// its defaulted `==`, field by field in declaration order: texts byte for
// byte as typed (nothing trimmed, case-folded or parsed first), a typed
// thickness or vent size by its text and its value, an `other` choice by its
// word and its text, optional fields both unset or both equal, lists by
// length and then position by position. Whether an edit changed the job is
// always decided this way. The helpers below name the comparisons the edits
// ask for. Pure functions; any thread.
#include <span>

#include "job/drawn.hpp"
#include "job/sheet.hpp"

namespace plyfold::job {
inline namespace checks {

// True as soon as one field differs, in field order.
bool drawn_room_differs(const DrawnRoom& a, const DrawnRoom& b);

// The measure-sheet sections compared as the solve cache compares them.
bool section_eq(const Section& a, const Section& b);

// True when some entry names the same wall of the same room.
bool open_wall_listed(std::span<const OpenWall> list, const OpenWall& wall);

}  // namespace checks
}  // namespace plyfold::job
