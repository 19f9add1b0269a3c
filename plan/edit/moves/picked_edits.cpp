/*
 * Duplicates picked drawn rooms and deletes them, each as one undo step. Duplicating builds every
 * copy on a private copy of the job, so that each new number takes account of the copies before
 * it, while the corners and holes are read from the unchanged editor. The finished job replaces
 * the editor's in a single edit. Deleting is handed to delete_drawn_rooms inside note_frame, which
 * adds the note to the message.
 */
#include "plan/edit/moves/picked_edits.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/room_product.hpp"
#include "job/details.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/facts/room_numbers.hpp"
#include "plan/model/job_words.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/stairs.hpp"
#include "plan/walls/note_frame.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

namespace {

// A copy stands one foot right of and one foot below what it copies.
constexpr units::Length copy_offset = 192;

Ring moved_by_copy_offset(Ring ring) {
  for (geom::PlanPoint& p : ring)
    p = {base::saturating_add(p.x, copy_offset), base::saturating_add(p.y, copy_offset)};
  return ring;
}

// The copy of the source, numbered on the job being changed; nothing when
// it does not work out.
std::optional<job::DrawnRoom> room_copy(const PlanEditor& editor, const job::Job& job,
                                        const job::DrawnRoom& source, const Ring& corners) {
  job::DrawnRoom copy = source;
  // Flights and rooms are numbered separately. If the next room number is 5, the copy gets the id
  // D5 and the name Room 5, and the next one copied in the same command finds D5 taken.
  if (copy.flight) {
    const std::uint64_t n = next_stairs_id(job);
    copy.id = stairs_id_text(n);
    copy.name = stairs_name_text(n);
  } else {
    const std::string n = std::to_string(next_drawn_room_number(job));
    copy.id = "D" + n;
    copy.name = "Room " + n;
  }
  // The corners arrive in plan coordinates, so the offset is added before they are converted to
  // the drawn room's own form.
  copy.corners = plan_point_to_drawn_corner(moved_by_copy_offset(corners), editor.plan);
  const std::vector<Ring> holes = drawn_room_holes(editor, source.id);
  if (holes.empty()) {
    copy.holes.reset();
  } else {
    copy.holes.emplace();
    for (const Ring& hole : holes)
      copy.holes->push_back(plan_point_to_drawn_corner(moved_by_copy_offset(hole), editor.plan));
  }
  if (copy.furniture) {
    // Room texts count y upwards: one foot down the plan is 192 less.
    for (job::Furniture& piece : *copy.furniture)
      piece.at = {base::saturating_add(piece.at.x, copy_offset),
                  base::saturating_sub(piece.at.y, copy_offset)};
  }
  copy.open.reset();
  if (copy.details) {
    copy.details->subfloor_problems.clear();
    copy.details = job::tidy_details(std::move(*copy.details));
  }
  // Last, because the copy must solve with its new corners and holes; the caller leaves out one
  // that does not.
  if (!solve::solve_room_with_defaults(copy)) return std::nullopt;
  return copy;
}

}  // namespace

std::vector<std::string> duplicate_picked(PlanEditor& editor, std::span<const std::string> ids) {
  job::Job job = editor.job;
  std::vector<std::string> made;
  for (const std::string& id : ids) {
    const auto there = job::find_drawn_room(job, id);
    // The id must also be in the editor's job, since the corners are read from there and not from
    // the working copy.
    const auto source = job::find_drawn_room(editor.job, id);
    if (!there || !source) continue;
    const auto corners = drawn_room_corners(editor, id);
    if (!corners) continue;
    auto copy = room_copy(editor, job, (*job.drawn)[*there], *corners);
    if (!copy) continue;
    const std::string copy_id = copy->id;
    job.drawn->push_back(std::move(*copy));
    if (job.starts) {
      const auto start = std::ranges::find(*job.starts, id, &job::Start::room);
      // The new start is built in full before push_back runs, so a reallocation that invalidates
      // the iterator does no harm.
      if (start != job.starts->end())
        job.starts->push_back(job::Start{copy_id, start->corner, start->box_corner});
    }
    if (editor.new_rooms_without_product) {
      if (!job.layout) job.layout.emplace();
      job::set_room_no_product(job.layout->rooms, copy_id);
    }
    made.push_back(copy_id);
  }
  if (made.empty()) return made;
  std::vector<std::string> names;
  for (const std::string& id : ids) names.push_back(room_name_for_id(editor, id));
  // Replacing the whole job is right only because it was copied from the editor's at the top and
  // nothing was recorded since.
  edit_job_with_undo(editor, "duplicate " + name_list_text(names),
                     [&](job::Job& changed) { changed = std::move(job); });
  return made;
}

DeletedRooms delete_picked_items(PlanEditor& editor, std::span<const std::string> ids) {
  return walls::note_frame(editor, "Deleted.", [&] { return delete_drawn_rooms(editor, ids); });
}

}  // namespace moves
}  // namespace plyfold::plan::edit
