#pragma once
// Whether the measure sheet notes 9x9 tile on a room's floor: old tile
// that may hold asbestos, which the room's notes then warn about.
//
// Pure; any thread.
#include <string_view>

#include "job/job.hpp"

namespace plyfold::job {
inline namespace checks {

// True when a floor text of the measured room (or, for a merged room, of
// any of its parts) holds "9x9" in any ASCII case. "9 x 9" and "99" do
// not count; a merge with no parts answers false; a room that is not a
// measured room adds nothing.
bool room_has_9x9_floor(const Job& job, std::string_view room_id);

// Whether the text, its ASCII capitals made small, holds "9x9" anywhere.
bool mentions_nine_by_nine(std::string_view text);

}  // namespace checks
}  // namespace plyfold::job
