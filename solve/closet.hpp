#pragma once
// A measured closet placed behind the room wall it opens through: the
// thickness of that wall, the opening cut through it and the four corners
// of that opening, or what does not fit.
#include <cstdint>
#include <expected>
#include <optional>
#include <vector>

#include "geom/point.hpp"
#include "job/settings.hpp"
#include "job/sheet.hpp"
#include "solve/outline.hpp"
#include "solve/placed_closet.hpp"
#include "solve/state.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

// A closet door's two sides along the wall's axis, as worked out (not
// put in order).
struct ClosetDoorSpan {
  units::Length from = 0;
  units::Length to = 0;
  bool operator==(const ClosetDoorSpan&) const = default;
};

// The room side of the placement: the wall's ends A and B, the room's
// outline and the sign of its doubled area.
struct ClosetWall {
  const Ring& room;
  int orientation = 0;
  geom::PlanPoint a;
  geom::PlanPoint b;
};

// The placed closet without its floor area, which the caller adds; or the
// closet's problems. `door` is nothing for a closet without a door.
std::expected<PlacedCloset, Problems> solve_closet(const RoomLabels& labels,
                                                   const job::ResolvedSettings& settings,
                                                   std::uint64_t closet, const Ring& outline,
                                                   const std::vector<job::Corner>& corners,
                                                   const std::optional<ClosetDoorSpan>& door,
                                                   const ClosetWall& wall);

}  // namespace plyfold::solve
