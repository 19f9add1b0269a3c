#pragma once
// Small routines that each serve one room edit at one point: forgetting a
// drawn room, the start point and box corner a punch-out or a wall removal
// keeps, the details a split part starts from, the largest part of a
// merge and its stored merge, the first room or wall a merge meets, the
// furniture and first corner of a flip, whether a window would sit on an
// open wall, and the next free id of a new measured mark. Each changes
// only what it is handed; pure otherwise. Any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/details.hpp"
#include "job/furniture.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "job/sheet.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "plan/rebuild/placed_furniture.hpp"

namespace plyfold::plan::walls {

// Box corner codes beyond job::BoxCorner's four, in memory only.
inline constexpr std::uint8_t box_corner_not_worked_out = 254;
inline constexpr std::uint8_t box_corner_none = 255;

// Every drawn room, start and layout entry of the id goes; a list that
// empties becomes absent, and so does a layout left with nothing set.
void forget_drawn_room(job::Job& job, std::string_view id);

// The start point already found; else a measured room's group start
// point; else nothing.
std::optional<geom::PlanPoint> kept_start_point(const std::optional<geom::PlanPoint>& found,
                                                const PlanRoom& room,
                                                std::span<const PlanGroup> groups,
                                                std::size_t group);

// A start point with its box-corner code.
struct StartBoxCorner {
  geom::PlanPoint point;
  std::uint8_t code = box_corner_not_worked_out;

  bool operator==(const StartBoxCorner&) const = default;
};
// The remembered pair unless its code is 254; else the room's start
// corner and which corner of the outline's box it is: lower left (min x,
// max y) 0, upper left 3, upper right 2, lower right 1, tried in that
// order, 255 for none; 254 with the point kept when the start is no
// corner.
StartBoxCorner box_corner_of(const StartBoxCorner& remembered, const PlanRoom& room);
// The same for a given corner of an outline.
std::uint8_t box_corner_of(std::span<const geom::PlanPoint> outline, std::size_t corner);

// The subfloor and wall base a split part starts from: the details' own
// (an `other` keeps its text), else the default pair.
std::pair<std::optional<job::Subfloor>, std::optional<job::WallBase>> subfloor_and_wall_base(
    const std::optional<job::RoomDetails>& details,
    const std::pair<std::optional<job::Subfloor>, std::optional<job::WallBase>>& fallback);

// The ref whose room has the largest floor, `first` to begin with; the
// earlier on a tie. Every ref names a room of the groups.
RoomRef largest_floor_part(const RoomRef& first, std::span<const RoomRef> refs,
                           std::span<const PlanGroup> groups);
// The job's merge with the room's id.
std::optional<job::Merge> merge_for_room_id(const std::optional<std::vector<job::Merge>>& merges,
                                            const PlanRoom& room);

// The first answer of `test` over the rooms of the placed groups in plan
// order (groups not placed on the plan yet are passed over).
template <typename Test>
auto first_room_meeting(std::span<const PlanGroup> groups, Test test)
    -> decltype(test(std::declval<const PlanRoom&>())) {
  for (const PlanGroup& group : groups) {
    if (group.kind == PlanGroupKind::unplaced) continue;
    for (const PlanRoom& room : group.rooms) {
      if (auto answer = test(room)) return answer;
    }
  }
  return {};
}

// The first wall position of [from, to) that no found pair takes
// (`paired`) and that has no pieces (`has_pieces`).
template <typename Paired, typename HasPieces>
std::optional<std::size_t> first_unpaired_wall(std::size_t from, std::size_t to, Paired paired,
                                               HasPieces has_pieces) {
  for (std::size_t i = from; i < to; ++i) {
    if (paired(i)) continue;
    if (!has_pieces(i)) return i;
  }
  return std::nullopt;
}

// Each piece carried through the flip, in order.
std::vector<job::Furniture> flip_room_furniture(std::span<const job::Furniture> furniture,
                                                const RoomFrame& from, const RoomFrame& to,
                                                const PointMapping& mapping);
// The first corner of reversed_corner_run; nothing for an empty run.
std::optional<geom::PlanPoint> first_reversed_corner(std::span<const geom::PlanPoint> outline,
                                                     std::size_t start, std::size_t end,
                                                     const geom::PlanBox& box, bool in_y);

// Whether one of the room's open walls numbered in [from, to) runs from a
// to b (that way round) on its n corners.
bool window_on_open_wall(std::size_t from, std::size_t to, const PlanRoom& room, std::size_t n,
                         geom::PlanPoint a, geom::PlanPoint b);

// "m<n>" for the counter's next n that no origin or mark of the section
// uses; the counter goes past it.
std::string next_free_mark_id(std::uint64_t& counter, std::span<const job::Origin> origins,
                              std::span<const job::Mark> marks);

}  // namespace plyfold::plan::walls
