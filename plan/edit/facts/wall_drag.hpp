#pragma once
// A drawn room's outline changed by a dragged wall or dragged corners: the
// changed room with its doors and windows carried onto the new outline,
// the job with the room's corner numbers (starts, merge starts, open
// walls) following the move, and the plan copy the canvas shows while the
// drag lasts.
//
// Nothing here changes the editor: the two builders answer a changed room
// or a plan copy, and store_wall_move changes only the job it is given.
// Thread rule: pure functions over what they are given; any thread.
#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/walls/wall_moves.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// The room's doors placed on its old corners and fitted to the new
// outline, each sent first to the new wall `origins` continues its old
// wall with (when given); a door that fits no wall keeps its wall only
// with `keep_known_wall`. Doors that no longer sit on a wall, or that
// could not be placed at all, are taken out and counted; an emptied list
// is made absent.
std::size_t refit_drawn_doors(
    job::DrawnRoom& room, std::span<const geom::PlanPoint> old_corners,
    std::span<const geom::PlanPoint> outline, bool keep_known_wall,
    const std::optional<std::vector<std::optional<std::uint64_t>>>& origins);

struct MovedDrawnRoom {
  job::DrawnRoom room;
  std::size_t dropped = 0;  // doors left on no wall

  bool operator==(const MovedDrawnRoom&) const = default;
};

// The drawn room with the move's outline: locked (4), no drawn room or
// corners that do not read (1), or an outline that crosses itself or
// encloses nothing (3), in that order.
std::expected<MovedDrawnRoom, RefusalCode> drawn_room_after_wall_move(const job::Job& job,
                                                                      const Plan& plan,
                                                                      std::string_view id,
                                                                      const walls::WallMove& move);

// The room put in place and, unless the move kept every corner, the room's
// starts and merge starts sent through the corner map and its open walls
// onto the walls that continue theirs (one that went is dropped, repeats
// too, and an emptied list is made absent).
void store_wall_move(job::Job& job, std::string_view id, job::DrawnRoom room,
                     const walls::WallMove& move);

// The plan with group `group`, a drawn room's, showing the move; nothing
// when the move is refused or the room would not solve.
std::optional<Plan> preview_wall_move(const job::Job& job, const Plan& plan, std::size_t group,
                                      const walls::WallMove& move);

// The same for corners that keep the room's numbering; locks are not
// looked at and the job is read as it is.
std::optional<Plan> preview_moved_corners(const job::Job& job, const Plan& plan, std::size_t group,
                                          std::span<const geom::PlanPoint> corners);

// The canvas's previews of a dragged wall and dragged corners, by the
// room's id: the two above for a drawn room, nothing for any other room
// (a measured room's preview is solved from its numbers instead).
std::optional<Plan> drawn_wall_drag_preview(const job::Job& job, const Plan& plan,
                                            std::string_view room_id, const walls::WallMove& move);
std::optional<Plan> drawn_corner_drag_preview(const job::Job& job, const Plan& plan,
                                              std::string_view room_id,
                                              std::span<const geom::PlanPoint> corners);

}  // namespace facts
}  // namespace plyfold::plan::edit
