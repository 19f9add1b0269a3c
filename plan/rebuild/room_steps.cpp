/*
 * Makes room edits on the job and answers small questions about the plan's rooms. Deleting first
 * sorts the ids into deletable and refused, then takes the names for the undo label, and last
 * removes the rooms and what refers to them in a single edit. The other functions work only on
 * what they are passed, and a room that is not found gives an empty or false result, or leaves the
 * job as it was.
 */
#include "plan/rebuild/room_steps.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/room_product.hpp"
#include "plan/model/job_words.hpp"
#include "plan/rebuild/placed_furniture.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

bool part_of_any_merge(const job::Job& job, std::string_view id) {
  if (!job.merges) return false;
  return std::any_of(job.merges->begin(), job.merges->end(), [&](const job::Merge& m) {
    return std::find(m.parts.begin(), m.parts.end(), id) != m.parts.end();
  });
}

// The first reason that fits is the one reported: a room both locked and part of a merge is
// refused as locked. `done` stands for no refusal at all.
RefusalCode delete_refusal(const job::Job& job, std::string_view id) {
  if (job::find_merge(job, id)) return RefusalCode::merged_room;
  if (!job::find_drawn_room(job, id)) return RefusalCode::measured_room;
  if (job::is_locked(job, id)) return RefusalCode::locked;
  if (part_of_any_merge(job, id)) return RefusalCode::part_of_merge;
  return RefusalCode::done;
}

}  // namespace

DeletedRooms delete_drawn_rooms(PlanEditor& editor, std::span<const std::string> ids) {
  DeletedRooms out;
  for (const std::string& id : ids) {
    // Nothing is removed until the edit below, so every id is judged against the same job,
    // whatever the order of the ids.
    const RefusalCode code = delete_refusal(editor.job, id);
    if (code == RefusalCode::done) {
      out.deleted.push_back(id);
    } else {
      out.refused.push_back(RefusedRoom{id, code});
    }
  }
  // Names are looked up before the edit, while the rooms are still in the job.
  std::vector<std::string> names;
  for (const std::string& id : out.deleted) names.push_back(room_name_for_id(editor, id));
  const std::string label = "delete " + name_list_text(names);
  const std::vector<std::string>& gone = out.deleted;
  edit_job_with_undo(editor, label, [&](job::Job& job) {
    if (job.drawn) {
      std::erase_if(*job.drawn,
                    [&](const job::DrawnRoom& r) { return room_id_listed(gone, r.id); });
      // A list that runs empty is reset to absent, so deleting the last drawn room leaves no empty
      // list behind. Starts and layout are treated alike.
      if (job.drawn->empty()) job.drawn.reset();
    }
    if (job.starts) {
      // Starts that name a deleted room go in the same edit; otherwise they would point at a room
      // that no longer exists.
      std::erase_if(*job.starts, [&](const job::Start& s) { return room_id_listed(gone, s.room); });
      if (job.starts->empty()) job.starts.reset();
    }
    if (job.layout) {
      for (const std::string& id : gone) job::remove_room_layout(job.layout->rooms, id);
      if (job::layout_empty(*job.layout)) job.layout.reset();
    }
  });
  return out;
}

// An unknown room leaves the job untouched. A found index implies that the drawn list is present,
// so it is read without another check.
void set_room_open_walls(job::Job& job, std::string_view room, std::vector<job::OpenWall> open) {
  const auto at = job::find_drawn_room(job, room);
  if (!at) return;
  (*job.drawn)[*at].open = std::move(open);
}

// Entries keep the order in which their texts first came: "a", "b", "a" gives a 2, then b 1. A
// full count stays at its maximum instead of wrapping to 0.
void name_tally(std::vector<std::pair<std::string, std::uint64_t>>& tally, std::string_view text) {
  const auto found = std::find_if(tally.begin(), tally.end(),
                                  [&](const auto& entry) { return entry.first == text; });
  if (found != tally.end()) {
    found->second = base::saturating_add_u(found->second, 1);
  } else {
    tally.emplace_back(std::string(text), 1);
  }
}

// Hands back a copy, which stays valid when the groups are rebuilt; an index out of range gives an
// empty ring.
Ring room_outline_copy(std::span<const PlanGroup> groups, std::size_t group, std::size_t room) {
  if (group >= groups.size() || room >= groups[group].rooms.size()) return {};
  return groups[group].rooms[room].outline;
}

// One room of the name without stairs settles it as false. `found` keeps a name that no room bears
// from passing as true.
bool all_named_rooms_are_stairs(const PlanEditor& editor, std::string_view name) {
  bool found = false;
  for (const PlanGroup& group : editor.plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (room.name != name) continue;
      if (!room.stairs) return false;
      found = true;
    }
  }
  return found;
}

std::string part_name_at(std::span<const PlanRoom> rooms, std::size_t index) {
  return index < rooms.size() ? rooms[index].name : std::string();
}

// The strip runs from `a` to `b` along the wall and from `offset` to `offset + thickness` across
// it. With offset 10, thickness 4, a 0 and b 20 it spans x 0 to 20 and y 10 to 14, or with
// `along_y` x 10 to 14 and y 0 to 20. Both corner lists go round the same way, so the direction
// does not depend on the axis.
geom::Shape wall_strip_shape(units::Length offset, units::Length thickness, bool along_y,
                             units::Length a, units::Length b) {
  // Near the top of the range the far side stops at the limit instead of overflowing, which makes
  // the strip thinner.
  const units::Length far = base::saturating_add(offset, thickness);
  std::vector<geom::PlanPoint> corners;
  if (!along_y) {
    corners = {{a, offset}, {b, offset}, {b, far}, {a, far}};
  } else {
    corners = {{offset, a}, {far, a}, {far, b}, {offset, b}};
  }
  return geom::shape_from_outline(corners);
}

}  // namespace rebuild
}  // namespace plyfold::plan
