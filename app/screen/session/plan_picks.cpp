/*
 * Turns a picked leftover wall into the look-up key for it, the same whichever end was picked
 * first.
 */
#include "app/screen/session/plan_picks.hpp"

#include <algorithm>

namespace plyfold::app::screen {
inline namespace session {

plan::walls::LeftoverWall leftover_wall_of_pick(const LeftoverWallPick& pick) {
  plan::walls::LeftoverWall wall;
  wall.room_id = pick.room_id;
  // Ends (5, 2) and (1, 2) give low (1, 2) and high (5, 2).
  wall.low = {std::min(pick.from.x, pick.to.x), std::min(pick.from.y, pick.to.y)};
  wall.high = {std::max(pick.from.x, pick.to.x), std::max(pick.from.y, pick.to.y)};
  return wall;
}

}  // namespace session
}  // namespace plyfold::app::screen
