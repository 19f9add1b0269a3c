/*
 * Gives room edits their small lookups and clean-up steps, each usable by itself. Most return a
 * new value and leave their input alone; forget_drawn_room changes the job and next_free_mark_id
 * moves the counter on. Missing answers come back as an empty optional or a reserved corner code.
 */
#include "plan/walls/edit_support.hpp"

#include <algorithm>

#include "job/derived/room_product.hpp"
#include "job/product.hpp"
#include "plan/rebuild/room_floor.hpp"
#include "plan/rooms/corner_runs.hpp"

namespace plyfold::plan::walls {

using geom::PlanPoint;

void forget_drawn_room(job::Job& job, std::string_view id) {
  if (job.drawn) {
    std::erase_if(*job.drawn, [&](const job::DrawnRoom& room) { return room.id == id; });
    // An optional holding an empty list does not compare equal to an absent one, so an emptied
    // list is dropped.
    if (job.drawn->empty()) job.drawn.reset();
  }
  if (job.starts) {
    std::erase_if(*job.starts, [&](const job::Start& start) { return start.room == id; });
    if (job.starts->empty()) job.starts.reset();
  }
  if (job.layout) {
    job::remove_room_layout(job.layout->rooms, id);
    // The layout can hold more than rooms, so it goes only when nothing at all is left in it.
    if (job::layout_empty(*job.layout)) job.layout.reset();
  }
}

std::optional<PlanPoint> kept_start_point(const std::optional<PlanPoint>& found,
                                          const PlanRoom& room, std::span<const PlanGroup> groups,
                                          std::size_t group) {
  // A point already found wins before the group index is looked at, so that index matters only
  // without one.
  if (found) return found;
  if (room.measured_by || room.merge || group >= groups.size()) return std::nullopt;
  return groups[group].start_point.at;
}

// Takes y as growing downward. In the outline (0,0), (10,0), (10,8), (0,8), corner 3 gives 0 and
// corner 1 gives 2; an inner corner of an L gives 255. The order of the tests matters for a flat
// outline, where two box corners fall on one point.
std::uint8_t box_corner_of(std::span<const PlanPoint> outline, std::size_t corner) {
  if (corner >= outline.size()) return box_corner_not_worked_out;
  const PlanPoint p = outline[corner];
  if (outline.size() == 1) return 0;
  units::Length min_x = p.x, max_x = p.x, min_y = p.y, max_y = p.y;
  for (const PlanPoint& c : outline) {
    min_x = std::min(min_x, c.x);
    max_x = std::max(max_x, c.x);
    min_y = std::min(min_y, c.y);
    max_y = std::max(max_y, c.y);
  }
  if (p == PlanPoint{min_x, max_y}) return 0;
  if (p == PlanPoint{min_x, min_y}) return 3;
  if (p == PlanPoint{max_x, min_y}) return 2;
  if (p == PlanPoint{max_x, max_y}) return 1;
  return box_corner_none;
}

StartBoxCorner box_corner_of(const StartBoxCorner& remembered, const PlanRoom& room) {
  // Only 254 asks for the work: a remembered 255 is an answer and is kept. Without a valid start
  // corner the 254 stays, so a later call can try again.
  if (remembered.code != box_corner_not_worked_out) return remembered;
  if (!room.start_corner || *room.start_corner >= room.outline.size()) return remembered;
  const std::size_t k = *room.start_corner;
  return {room.outline[k], box_corner_of(room.outline, k)};
}

std::pair<std::optional<job::Subfloor>, std::optional<job::WallBase>> subfloor_and_wall_base(
    const std::optional<job::RoomDetails>& details,
    const std::pair<std::optional<job::Subfloor>, std::optional<job::WallBase>>& fallback) {
  // The fallback is all or nothing: details that are present but lack a subfloor or wall base give
  // an empty value for it.
  if (!details) return fallback;
  return {details->subfloor, details->wall_base};
}

RoomRef largest_floor_part(const RoomRef& first, std::span<const RoomRef> refs,
                           std::span<const PlanGroup> groups) {
  RoomRef best = first;
  base::i128 best_area = room_floor_area(groups[first.group].rooms[first.room]);
  for (const RoomRef& ref : refs) {
    const base::i128 area = room_floor_area(groups[ref.group].rooms[ref.room]);
    // The strict comparison keeps the earlier room on a tie: areas 50, 80, 80 give the second. The
    // refs are used as indices unchecked, so they must be valid.
    if (area > best_area) {
      best = ref;
      best_area = area;
    }
  }
  return best;
}

std::optional<job::Merge> merge_for_room_id(const std::optional<std::vector<job::Merge>>& merges,
                                            const PlanRoom& room) {
  if (!merges) return std::nullopt;
  const auto at =
      std::ranges::find_if(*merges, [&](const job::Merge& merge) { return merge.id == room.id; });
  if (at == merges->end()) return std::nullopt;
  return *at;
}

std::vector<job::Furniture> flip_room_furniture(std::span<const job::Furniture> furniture,
                                                const RoomFrame& from, const RoomFrame& to,
                                                const PointMapping& mapping) {
  std::vector<job::Furniture> flipped;
  flipped.reserve(furniture.size());
  for (const job::Furniture& piece : furniture) {
    flipped.push_back(place_furniture_record(piece, from, to, mapping, false));
  }
  return flipped;
}

std::optional<PlanPoint> first_reversed_corner(std::span<const PlanPoint> outline,
                                               std::size_t start, std::size_t end,
                                               const geom::PlanBox& box, bool in_y) {
  const std::vector<PlanPoint> run = reversed_corner_run(outline, start, end, box, in_y);
  if (run.empty()) return std::nullopt;
  return run.front();
}

bool window_on_open_wall(std::size_t from, std::size_t to, const PlanRoom& room, std::size_t n,
                         PlanPoint a, PlanPoint b) {
  if (n == 0 || n > room.outline.size()) return false;
  for (std::size_t i = from; i < to; ++i) {
    const bool open = std::ranges::any_of(
        room.open_walls, [&](const job::OpenWall& wall) { return wall.wall == i; });
    // Wall i runs from corner i to the next, and the last one back to corner 0. Wall numbers of n
    // or more are passed over.
    if (open && i < n && room.outline[i] == a && room.outline[(i + 1) % n] == b) return true;
  }
  return false;
}

// Origins and marks share one set of ids, so both are searched. With the counter at 3 and m3 and
// m4 taken, it returns m5 and leaves 6, so a second call gives a new id even if the first is not
// stored yet.
std::string next_free_mark_id(std::uint64_t& counter, std::span<const job::Origin> origins,
                              std::span<const job::Mark> marks) {
  while (true) {
    const std::string id = "m" + std::to_string(counter);
    ++counter;
    const bool taken =
        std::ranges::any_of(origins, [&](const job::Origin& o) { return o.id == id; }) ||
        std::ranges::any_of(marks, [&](const job::Mark& m) { return m.id == id; });
    if (!taken) return id;
  }
}

}  // namespace plyfold::plan::walls
