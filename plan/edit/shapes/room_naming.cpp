/*
 * Renames a measured room, a drawn room or a merge, turns the drawing tool's corners into a stored
 * room, and works out a zoom as an exact fraction. Ids are resolved against the job, while shared
 * walls are read from the plan. Finishing a room depends on order: the room is added first,
 * because the wall comparison needs its outline on the plan, and the open walls found there are
 * then written into the undo step that added it.
 */
#include "plan/edit/shapes/room_naming.hpp"

#include <algorithm>
#include <optional>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/shapes/drawn_rooms.hpp"
#include "plan/model/job_words.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/exact_products.hpp"
#include "plan/snap/overlap_clear.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/by_wall.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

namespace {

using base::i128;
using geom::PlanPoint;

// The pointer goes into the job's own list and holds only until that list changes, so rename_room
// searches again inside its edit instead of keeping an earlier result.
job::Merge* merge_with_id(job::Job& job, std::string_view id) {
  if (!job.merges) return nullptr;
  const auto found = std::ranges::find(*job.merges, id, &job::Merge::id);
  return found == job.merges->end() ? nullptr : &*found;
}

// The name a measured room goes by when nothing is typed over it.
std::string base_name(job::Room room) {
  // The room came in by value, so clearing the typed name here leaves the job's room alone.
  room.named.reset();
  return measured_room_name(room);
}

// Whether the other wall p→q lies on the line of a→b and the two share
// more than a point.
bool touches_along(PlanPoint a, PlanPoint b, PlanPoint p, PlanPoint q) {
  // A wall of no length has no direction, and every cross product taken with it would be zero.
  if (a == b || p == q) return false;
  const i128 wx = i128(b.x) - a.x, wy = i128(b.y) - a.y;
  const auto cp = exact_cross(wx, wy, i128(p.x) - a.x, i128(p.y) - a.y);
  const auto cq = exact_cross(wx, wy, i128(q.x) - a.x, i128(q.y) - a.y);
  // Both ends of p→q must lie exactly on the line of a→b. A product too large for 128 bits counts
  // as no contact.
  if (!cp || !cq || *cp != 0 || *cq != 0) return false;
  const i128 dx = i128(q.x) - p.x, dy = i128(q.y) - p.y;
  // These are the places of a and b along p→q, scaled so that p is at 0 and q at its length
  // squared. With p (0,0), q (10,0), a (4,0) and b (14,0) they are 40 and 140 against 100: the
  // overlap runs from 40 to 100, so the walls touch. With a at (10,0) it runs from 100 to 100, a
  // single point, and the answer is false. Taking the min and max makes the walls' directions
  // irrelevant.
  const auto ta = exact_dot(i128(a.x) - p.x, i128(a.y) - p.y, dx, dy);
  const auto tb = exact_dot(i128(b.x) - p.x, i128(b.y) - p.y, dx, dy);
  const auto length = exact_dot(dx, dy, dx, dy);
  if (!ta || !tb || !length) return false;
  return std::min(std::max(*ta, *tb), *length) > std::max(std::min(*ta, *tb), i128(0));
}

// Edge k runs from corner k of the room's outline to the next corner, the last one back to corner
// 0, and k is the wall number stored in each entry. An id that is not on the plan gives an empty
// list.
std::vector<job::OpenWall> shared_walls(const Plan& plan, std::string_view id) {
  const PlanRoom* added = nullptr;
  for (const PlanGroup& group : plan.groups)
    for (const PlanRoom& room : group.rooms)
      if (!added && room.id == id) added = &room;
  std::vector<job::OpenWall> open;
  if (!added) return open;
  const Ring& ring = added->outline;
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const PlanPoint a = ring[k];
    const PlanPoint b = ring[(k + 1) % ring.size()];
    for (const PlanGroup& group : plan.groups) {
      for (const PlanRoom& other : group.rooms) {
        if (&other == added || other.stairs) continue;
        for (const PlanWall& wall : other.walls) {
          if (!touches_along(a, b, wall.start, wall.end)) continue;
          const job::OpenWall entry{k, other.id};
          // One edge can run along several walls of the same neighbour, so the pair of edge and
          // neighbour is stored once.
          if (std::ranges::find(open, entry) == open.end()) open.push_back(entry);
        }
      }
    }
  }
  return open;
}

}  // namespace

std::expected<bool, RefusalCode> rename_room(PlanEditor& editor, std::string_view id,
                                             std::string_view name) {
  const std::string trimmed(base::trim(name));
  const auto measured = job::find_measured_room(editor.job, id);
  const auto drawn = job::find_drawn_room(editor.job, id);
  const bool merged = merge_with_id(editor.job, id) != nullptr;
  if (merged && trimmed.empty()) return std::unexpected(RefusalCode::name_needed);
  // An id that matches nothing is refused before a blank name is, so a blank name for an unknown
  // room gives nothing_to_do.
  if (!measured && !drawn && !merged) return std::unexpected(RefusalCode::nothing_to_do);
  if (trimmed.empty()) return std::unexpected(RefusalCode::name_needed);
  // The label is built before the change runs, so it carries the old name.
  return edit_job_with_undo(editor, "rename " + room_name_for_id(editor, id), [&](job::Job& job) {
    if (measured) {
      job::Room& room = job.sections[measured->section].rooms[measured->room];
      // Typing the base name back clears the override instead of storing a copy of it: for a room
      // whose base name is "Kitchen", " Kitchen " is trimmed, matches, and leaves named empty.
      if (trimmed == base_name(room)) {
        room.named.reset();
      } else {
        room.named = trimmed;
      }
    } else if (drawn) {
      (*job.drawn)[*drawn].name = trimmed;
    } else {
      merge_with_id(job, id)->name = trimmed;
    }
  });
}

bool is_drawn_hole(const PlanRoom& room) { return snap::room_is_hole(room); }

std::expected<std::string, RefusalCode> finish_drawn_room(PlanEditor& editor,
                                                          std::span<const geom::PlanPoint> corners,
                                                          std::span<const snap::SnapRoom> set) {
  const Ring drawn(corners.begin(), corners.end());
  const Ring points =
      drawn_points_to_plan(std::span<const Ring>(&drawn, 1), editor.plan.centre).front();
  auto id = add_drawn_room(editor, points, std::nullopt);
  if (!id) return id;
  // From here on each early return still hands back the id: the room stays added, only without
  // open walls.
  if (walls::snap_set_max_number(set) != 0 || editor.plan.wall_thickness <= 0) return id;
  std::vector<job::OpenWall> open = shared_walls(editor.plan, *id);
  if (open.empty()) return id;
  // The room is looked up again by id in the job being amended, and nothing is written if it is
  // not there.
  amend_last_undo_step(editor, [&](job::Job& job) {
    if (const auto at = job::find_drawn_room(job, *id)) (*job.drawn)[*at].open = open;
  });
  return id;
}

std::pair<std::uint64_t, std::uint64_t> fit_scale(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                                  std::int64_t y1, std::int64_t view_width,
                                                  std::int64_t view_height) {
  const auto at_least_one = [](std::int64_t v) {
    // Differences below 2, negative ones included, become 1, so neither part of the fraction can
    // be zero.
    return static_cast<std::uint64_t>(v < 2 ? 1 : v);
  };
  const std::uint64_t bw = at_least_one(base::saturating_sub(x1, x0));
  const std::uint64_t bh = at_least_one(base::saturating_sub(y1, y0));
  const std::uint64_t vw = at_least_one(base::saturating_sub(view_width, 180));
  const std::uint64_t vh = at_least_one(base::saturating_sub(view_height, 100));
  // Compares vw/bw with vh/bh by cross-multiplying in 128 bits, which neither rounds nor
  // overflows. A box of 1000 by 500 in a view of 980 by 600 leaves 800 by 500 after the margins:
  // 500 × 1000 is at least 800 × 500, so the width's 800/1000 is returned, smaller than the
  // height's 500/500.
  if (base::u128(vh) * bw >= base::u128(vw) * bh) return {vw, bw};
  return {vh, bh};
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
