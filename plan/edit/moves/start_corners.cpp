/*
 * Moves the point a room's numbers count from. set_start_corner picks the next place according to
 * the kind of room, and the writing is left to put_room_start, set_measured_start or
 * step_merged_start. The first two keep the job's list of starts, while stepping a merged room
 * writes the start into its merge record. Each choice is read from the current plan, and the job
 * is changed only inside an undoable edit.
 */
#include "plan/edit/moves/start_corners.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "plan/edit/facts/plan_spots.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/wall_start.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

namespace {

// The pointer leads into the editor's plan, so it is good only as long as that plan stands.
const PlanRoom* room_at(const PlanEditor& editor, std::optional<RoomRef> ref) {
  if (!ref) return nullptr;
  return &editor.plan.groups[ref->group].rooms[ref->room];
}

bool start_locked(const PlanEditor& editor, std::string_view room) {
  return lock_refusal(editor, room) != RefusalCode::done;
}

// Only for a room whose `merge` is set, which the caller makes sure of by its kind.
void step_merged_start(PlanEditor& editor, const PlanRoom& room) {
  const std::vector<CornerSource>& sources = room.merge->corner_sources;
  if (sources.empty()) return;
  const std::size_t now = room.start_corner.value_or(0);
  // Takes the first source past the current corner and wraps to the front when there is none. With
  // sources at corners 0, 3 and 5, a start at 3 goes to 5 and one at 5 back to 0; no start counts
  // as corner 0 and goes to 3.
  auto next = std::ranges::find_if(sources, [&](const CornerSource& s) { return s.corner > now; });
  if (next == sources.end()) next = sources.begin();
  // Stored as a part and that part's own corner, not as an index into the merged outline.
  const job::MergeStart start{next->part, next->part_corner};
  // Copied, so that the edit reads nothing from the plan while it changes the job.
  const std::string id = room.id;
  edit_job_with_undo(editor, "start corner on " + room.name, [&](job::Job& job) {
    if (!job.merges) return;
    const auto merge = std::ranges::find(*job.merges, id, &job::Merge::id);
    if (merge != job.merges->end()) merge->start = start;
  });
}

}  // namespace

void put_room_start(PlanEditor& editor, std::string_view room, std::size_t corner,
                    std::optional<job::BoxCorner> box_corner) {
  if (start_locked(editor, room)) return;
  edit_job_with_undo(editor, "start corner on " + room_name_for_id(editor, room),
                     [&](job::Job& job) {
                       if (!job.starts) job.starts.emplace();
                       // The list is rebuilt in order: entries for A, B, A become the new A
                       // followed by B, so other rooms keep their places.
                       std::vector<job::Start> kept;
                       bool written = false;
                       for (job::Start& s : *job.starts) {
                         if (s.room != room) {
                           kept.push_back(std::move(s));
                         } else if (!written) {
                           written = true;
                           kept.push_back(job::Start{std::move(s.room), corner, box_corner});
                         }
                       }
                       if (!written)
                         kept.push_back(job::Start{std::string(room), corner, box_corner});
                       job.starts = std::move(kept);
                     });
}

void set_measured_start(PlanEditor& editor, std::string_view room) {
  if (start_locked(editor, room)) return;
  edit_job_with_undo(
      editor, "measured start on " + room_name_for_id(editor, room), [&](job::Job& job) {
        if (!job.starts) return;
        std::erase_if(*job.starts, [&](const job::Start& s) { return s.room == room; });
        // An emptied list goes back to absent, the state put_room_start creates it from.
        if (job.starts->empty()) job.starts.reset();
      });
}

void set_start_corner_at(PlanEditor& editor, std::string_view room, std::size_t corner) {
  const auto ref = snap::room_ref_by_id(editor.plan, room);
  const PlanRoom* found = room_at(editor, ref);
  if (!found) return;
  const RoomKind kind = room_kind(*found);
  // Drawn and merged rooms skip this test, so for them the corner is written even when it is
  // already the start.
  if (kind != RoomKind::drawn && kind != RoomKind::merged &&
      snap::start_corner_index(editor.plan, *ref) == corner) {
    set_measured_start(editor, room);
    return;
  }
  put_room_start(editor, room, corner, std::nullopt);
}

RefusalCode set_start_box_corner(PlanEditor& editor, std::string_view room,
                                 job::BoxCorner box_corner) {
  if (const RefusalCode refused = corner_edit_refusal(editor, room); refused != RefusalCode::done)
    return refused;
  const PlanRoom* found = room_at(editor, snap::room_ref_by_id(editor.plan, room));
  if (!found || found->outline.empty()) return RefusalCode::nothing_to_do;
  const Ring& outline = found->outline;
  const auto q = box_corner_point(outline, box_corner);
  if (!q) return RefusalCode::nothing_to_do;
  // The match is exact. On an outline (0, 0), (10, 0), (10, 8), (4, 8), (4, 10), (0, 10) the box
  // corner (10, 10) is not found; the nearest corner is (10, 8), so index 2 is stored together
  // with the box corner.
  const auto on = std::ranges::find(outline, *q);
  if (on != outline.end()) {
    put_room_start(editor, room, static_cast<std::size_t>(on - outline.begin()), std::nullopt);
  } else {
    // The outline was found not to be empty above, so there is a nearest corner to read.
    const auto nearest = nearest_corner(outline, 0, outline.size(), *q);
    put_room_start(editor, room, nearest->index, box_corner);
  }
  return RefusalCode::done;
}

void set_start_corner(PlanEditor& editor, std::string_view room) {
  const auto ref = snap::room_ref_by_id(editor.plan, room);
  const PlanRoom* found = room_at(editor, ref);
  if (!found || start_locked(editor, room)) return;
  // Merged rooms are taken first because corner_edit_refusal refuses them, and they would
  // otherwise fall through to the measured stepping below.
  if (room_kind(*found) == RoomKind::merged) {
    step_merged_start(editor, *found);
    return;
  }
  if (corner_edit_refusal(editor, room) == RefusalCode::done) {
    const snap::StartCornerStep next = snap::next_start_corner(editor.plan, *ref);
    // box_corner can hold the marker no_box_corner as well as be absent; both mean that the step
    // lands on an outline corner.
    if (next.box_corner && *next.box_corner != no_box_corner) {
      set_start_box_corner(editor, room, static_cast<job::BoxCorner>(*next.box_corner));
    } else if (next.corner) {
      put_room_start(editor, room, *next.corner, std::nullopt);
    }
    return;
  }
  // The rooms left over step round their corners, and when no next one is given the start entry is
  // removed, which closes the round at the measured start.
  if (const auto next = walls::step_start_corner_index(editor.plan, *ref)) {
    put_room_start(editor, room, *next, std::nullopt);
  } else {
    set_measured_start(editor, room);
  }
}

}  // namespace moves
}  // namespace plyfold::plan::edit
