#pragma once
// Whether a room of the open job is asked which way its floor joists run:
// only a room laid with a hard surface that is nailed or stapled down is.
// The joist and plank edits refuse with the code it gives; the plan's
// drawing and the panels ask it too.
//
// Reads the editor's plan and job; changes nothing. Thread rule: the
// editor's thread, like every editor read.
#include <expected>
#include <string_view>

#include "job/product.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::snap {

// The room's install method (nail-down or staple-down), or why not: 1 when
// no room of the plan has the id or it is stairs, 6 when it is a part of
// one of the job's merges (a merged room itself is asked), 24 for any
// other floor, a job without a layout included. The room with the id is
// the first in plan order.
std::expected<job::Install, RefusalCode> room_joist_status(const PlanEditor& editor,
                                                           std::string_view room_id);

}  // namespace plyfold::plan::snap
