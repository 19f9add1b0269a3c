/*
 * Builds one new drawn room out of several and retires the old ones. The floors and the opening
 * strips are united into a single outline, which is checked for holes and then fixes the wall
 * numbers that doors, windows and open walls are carried over to. The work is done on a clone of
 * the job: the new room is made first, what the old rooms held is moved to it, and their records
 * are removed near the end. The clone then replaces the editor's job as one undo step, and the
 * message tells what was lost or changed on the way.
 */
#include "plan/edit/shapes/merge_drawn.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "base/text.hpp"
#include "geom/boolean.hpp"
#include "job/checks/compare.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/facts/room_records.hpp"
#include "plan/merge/merge_checks.hpp"
#include "plan/merge/merge_words.hpp"
#include "plan/merge/opening_ends.hpp"
#include "plan/merge/product_notes.hpp"
#include "plan/model/job_words.hpp"
#include "plan/model/kept_details.hpp"
#include "plan/model/room_details.hpp"
#include "plan/rebuild/merged_holes.hpp"
#include "plan/rebuild/placed_furniture.hpp"
#include "plan/rebuild/room_floor.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/rooms/sort_orders.hpp"
#include "plan/rooms/window_fit.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/wall_removal.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

namespace {

// The distinct trimmed measured-by texts, in room order.
std::string measured_by_of(std::span<const job::DrawnRoom* const> rooms) {
  std::vector<std::string> names;
  for (const job::DrawnRoom* room : rooms) {
    // Trimmed before comparing, so two texts that differ by outer spaces count as one, and a blank
    // text adds no stray comma.
    const std::string name(base::trim(room->measured_by));
    if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(name);
  }
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

// `door` is the door's place in the drawn room's own list, so both the room id and that number
// must match.
bool replaced_by_opening(std::span<const merge::MergeOpening> openings, std::string_view room,
                         std::size_t door) {
  return std::ranges::any_of(openings, [&](const merge::MergeOpening& opening) {
    return std::ranges::any_of(opening.doors,
                               [&](const auto& d) { return d.first == room && d.second == door; });
  });
}

// Wall i of the ring joins a and b, either way round.
bool wall_joins(std::span<const geom::PlanPoint> ring, std::size_t i, geom::PlanPoint a,
                geom::PlanPoint b) {
  const geom::PlanPoint s = ring[i];
  const geom::PlanPoint e = ring[(i + 1) % ring.size()];
  return (s == a && e == b) || (s == b && e == a);
}

// Finds where the open walls of the old rooms lie on the new outline. `rooms` and `drawn` run side
// by side, one entry per merged room. A wall is carried if the new outline has a wall with the
// same two ends; one that was cut, lengthened or swallowed by the merge is left out.
std::vector<job::OpenWall> carried_open_walls(std::span<const PlanRoom* const> rooms,
                                              std::span<const job::DrawnRoom* const> drawn,
                                              std::span<const std::string> merged_ids,
                                              std::span<const geom::PlanPoint> outline) {
  std::vector<WallNumbered> found;
  std::vector<job::OpenWall> out;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    if (!drawn[r]->open) continue;
    const Ring& old = rooms[r]->outline;
    for (const job::OpenWall& wall : *drawn[r]->open) {
      // An open wall toward another merged room has nothing to open to once both are one room, and
      // a wall number past the outline names no wall.
      if (std::ranges::find(merged_ids, wall.room) != merged_ids.end() || wall.wall >= old.size())
        continue;
      const geom::PlanPoint a = old[wall.wall];
      const geom::PlanPoint b = old[(wall.wall + 1) % old.size()];
      for (std::size_t i = 0; i < outline.size(); ++i) {
        if (!wall_joins(outline, i, a, b)) continue;
        const job::OpenWall carried{i, wall.room};
        // In this loop `out` serves to spot repeats, while `found` gathers the same entries in the
        // form the sort takes.
        if (!job::open_wall_listed(out, carried)) {
          out.push_back(carried);
          found.push_back(WallNumbered{wall.room, i});
        }
        break;
      }
    }
  }
  // The list is built afresh from the sorted entries, so its order follows the new wall numbers
  // and not the order of the old rooms.
  sort_by_wall_number(found);
  out.clear();
  for (const WallNumbered& entry : found) out.push_back(job::OpenWall{entry.wall, entry.text});
  return out;
}

// Every other drawn room's open wall toward a merged room names the new
// room, a repeat kept once.
void point_open_walls_at(job::Job& job, std::span<const std::string> merged_ids,
                         std::string_view new_id) {
  if (!job.drawn) return;
  for (job::DrawnRoom& room : *job.drawn) {
    if (!room.open || room.id == new_id) continue;
    std::vector<job::OpenWall> walls;
    for (job::OpenWall wall : *room.open) {
      if (std::ranges::find(merged_ids, wall.room) != merged_ids.end())
        wall.room = std::string(new_id);
      // Two entries can become equal once renamed: wall 2 open to one merged room and wall 2 open
      // to another both turn into wall 2 open to the new room.
      if (!job::open_wall_listed(walls, wall)) walls.push_back(std::move(wall));
    }
    room.open = std::move(walls);
  }
}

// Where a door or window stood on its room's old outline.
struct OldSpot {
  std::size_t room = 0;  // in the merge's room list
  geom::PlanPoint a;     // its old wall, from a to b
  geom::PlanPoint b;
  units::Length from = 0;
  std::string from_text;
  std::string width_text;
};

// The fitted opening's distance on its new wall worked out from the old
// wall; true when the opening laid there has its old ends, and then its
// texts are the old ones (the distance's only when it changed).
bool keep_in_place(std::span<const geom::PlanPoint> outline, std::uint64_t wall,
                   std::string& from_text, std::string& width_text, const DoorOnOutline& held,
                   const OldSpot& spot) {
  // On entry `from_text` holds the distance the fitting wrote; if it does not read, the old
  // distance stands in. Both texts are left alone when the answer is false.
  const units::Length fitted = units::parse_length(from_text).value_or(spot.from);
  const units::Length d =
      merge::distance_on_new_wall(outline, wall, spot.a, spot.b, spot.from, held.width, fitted);
  // Compares the ends on the plan, not the distances, since the same doorway can lie at another
  // distance once its wall starts elsewhere. On false the callers drop the opening.
  if (!merge::same_opening_ends(outline, wall, d, held.width,
                                PointPair{held.near_end, held.far_end}))
    return false;
  // An old distance of 500 that is still 500 keeps the text as it was typed. If the new wall
  // starts 200 earlier, the distance is 700 and is written out anew.
  from_text = d == spot.from ? spot.from_text : units::length_text(d);
  width_text = spot.width_text;
  return true;
}

// The pointer leads into the job's list of drawn rooms, so adding or removing a drawn room can
// leave it dangling. Null when the job has no such room.
job::DrawnRoom* drawn_of(job::Job& job, std::string_view id) {
  const auto at = job::find_drawn_room(job, id);
  return at ? &(*job.drawn)[*at] : nullptr;
}

// Turns an emptied list into an absent one, so the job does not store a list with nothing in it.
template <typename T>
void absent_when_empty(std::optional<std::vector<T>>& list) {
  if (list && list->empty()) list.reset();
}

}  // namespace

// `picked` may repeat a room, but each id must be on the plan and have a drawn record in the job.
// `openings` and `gaps` come from the caller's gap checks and may be empty. Until the final edit
// the editor's job is only read; a refusal over holes may set the message.
std::expected<std::string, RefusalCode> merge_into_drawn_room(
    PlanEditor& editor, std::span<const std::string> picked,
    std::span<const merge::MergeOpening> openings, std::span<const geom::Shape> gaps) {
  const Plan& plan = editor.plan;
  std::vector<RoomRef> refs;
  for (const std::string& id : picked) {
    const std::optional<RoomRef> ref = snap::room_ref_by_id(plan, id);
    if (!ref) return std::unexpected(RefusalCode::nothing_to_do);
    if (std::ranges::find(refs, *ref) == refs.end()) refs.push_back(*ref);
  }
  if (refs.size() < 2) return std::unexpected(RefusalCode::select_two_rooms);
  std::vector<const PlanRoom*> rooms;
  std::vector<std::string> ids;
  std::vector<const job::DrawnRoom*> drawn;
  // `rooms` points into the plan and `drawn` into the editor's job. Both are good until the edit
  // near the end replaces that job, so whatever reads them has to come before it.
  for (const RoomRef& ref : refs) {
    const PlanRoom& room = plan.groups[ref.group].rooms[ref.room];
    const auto at = job::find_drawn_room(editor.job, room.id);
    if (!at) return std::unexpected(RefusalCode::nothing_to_do);
    rooms.push_back(&room);
    ids.push_back(room.id);
    drawn.push_back(&(*editor.job.drawn)[*at]);
  }

  // Rooms with a wall's thickness between them do not touch, and the strips are what bridge them.
  // Without the strips the union would fall into several pieces and end as not_one_room, as a
  // failed union does.
  const geom::BooleanAnswer united =
      geom::union_shapes(merge::floor_shapes_with_strips(rooms, openings));
  std::optional<geom::Shape> shape = united ? single_outline(*united) : std::nullopt;
  if (!shape) return std::unexpected(RefusalCode::not_one_room);
  std::vector<PlanRoom> room_copies;
  for (const PlanRoom* room : rooms) room_copies.push_back(*room);
  // The answer is one of three: a hole of an old room that did not come through whole, holes the
  // merge itself would make, or neither. The first two refuse the merge.
  const MergedHoles holes = check_merged_holes(*shape, room_copies, gaps);
  if (const auto* lost = std::get_if<HoleNotWhole>(&holes)) {
    editor.message = merge::hole_not_whole_text(lost->room);
    return std::unexpected(RefusalCode::hole_not_kept);
  }
  if (const auto* made = std::get_if<NewHoles>(&holes)) {
    if (std::optional<std::string> text =
            merge::piece_of_wall_text(made->shapes, plan.wall_thickness))
      editor.message = std::move(*text);
    return std::unexpected(RefusalCode::hole_not_kept);
  }
  // Dropping corners renumbers the walls, so this has to come before doors, windows and open walls
  // are given their wall numbers.
  shape->outline = drop_straight_corners(shape->outline, merge::straight_corners(rooms));

  // The anchor is the room with the largest floor; it lends the new room its name and start point,
  // and it is the room the detail and product notes are worked out around. The comparison is
  // strict, so a tie goes to the earlier room: areas of 400, 600 and 600 pick the second.
  std::size_t anchor = 0;
  bool any_locked = false;
  std::vector<base::i128> areas;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    areas.push_back(room_floor_area(*rooms[i]));
    if (areas[i] > areas[anchor]) anchor = i;
    any_locked = any_locked || rooms[i]->locked;
  }

  job::Job copy = job::clone_job(editor.job);
  // Doors and windows come along in room order, each held by its ends on
  // its old wall; each remembers its room and its own texts, so the ones
  // that no longer fit are counted against it and the ones that did not
  // move keep their texts as typed.
  std::vector<DoorOnOutline> doors;
  // Entry k here belongs to entry k of `doors`, and the window lists pair up the same way. The two
  // must be pushed together, since the checks after fitting use one index for both.
  std::vector<OldSpot> door_spots;
  std::vector<DoorOnOutline> windows;
  std::vector<OldSpot> window_spots;
  std::vector<std::size_t> window_count(rooms.size(), 0);
  std::size_t door_count = 0;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const Ring& old = rooms[r]->outline;
    const std::size_t count = drawn[r]->doors ? drawn[r]->doors->size() : 0;
    for (std::size_t d = 0; d < count; ++d) {
      // A doorway the merge opens is neither carried nor dropped.
      if (replaced_by_opening(openings, ids[r], d)) continue;
      // Counted before the door is read, so a door that cannot be placed on its old wall is
      // reported as dropped and does not vanish without a word.
      ++door_count;
      auto door = door_on_outline_from_drawn(*drawn[r], old, d);
      if (!door || door->wall >= old.size()) continue;
      const job::DrawnDoor& record = (*drawn[r]->doors)[d];
      door_spots.push_back(OldSpot{r, old[door->wall], old[(door->wall + 1) % old.size()], door->at,
                                   record.from_corner, record.width});
      doors.push_back(std::move(*door));
    }
    if (!drawn[r]->windows) continue;
    // Holds the full number of windows, unreadable ones included, for the same reason.
    window_count[r] = drawn[r]->windows->size();
    for (const job::Window& window : *drawn[r]->windows) {
      const auto from = units::parse_length(window.from_corner);
      const auto width = units::parse_length(window.width);
      if (!from || !width || window.wall >= old.size()) continue;
      OldSpot spot{r,     old[window.wall],   old[(window.wall + 1) % old.size()],
                   *from, window.from_corner, window.width};
      DoorOnOutline record;
      // The ends are fixed as points on the plan, measured from the wall's first corner: a window
      // at 500 with a width of 900 runs from 500 to 1400 along the wall. These points do not
      // depend on wall numbers, which change in the merge.
      record.near_end = point_along_segment(spot.a, spot.b, *from);
      record.far_end = point_along_segment(spot.a, spot.b, base::saturating_add(*from, *width));
      record.width = *width;
      windows.push_back(std::move(record));
      window_spots.push_back(std::move(spot));
    }
  }
  auto made = drawn_room_from_outline(copy, plan, solved_room_name(copy, *rooms[anchor]),
                                      measured_by_of(drawn), *shape, doors, windows, {});
  if (!made) return std::unexpected(made.error());
  const std::string new_id = made->id;
  // A reference into the clone's room list. Its last use is the solve below, ahead of the removal
  // of the old rooms, which alters that list.
  job::DrawnRoom& room = *drawn_of(copy, new_id);

  std::size_t doors_kept = 0;
  if (room.doors) {
    std::vector<job::DrawnDoor> kept;
    for (std::size_t j = 0; j < room.doors->size() && j < made->kept_doors.size(); ++j) {
      job::DrawnDoor door = std::move((*room.doors)[j]);
      // `kept_doors` leads from a door of the new room back to the door it came from. If the
      // second of three did not fit, it reads 0, 2, and the new room's second door is checked
      // against old door 2.
      const std::size_t k = made->kept_doors[j];
      if (keep_in_place(shape->outline, door.wall, door.from_corner, door.width, doors[k],
                        door_spots[k]))
        kept.push_back(std::move(door));
    }
    doors_kept = kept.size();
    room.doors = std::move(kept);
    absent_when_empty(room.doors);
  }
  std::vector<std::size_t> windows_kept(rooms.size(), 0);
  if (room.windows) {
    std::vector<job::Window> kept;
    for (std::size_t j = 0; j < room.windows->size() && j < made->kept_windows.size(); ++j) {
      job::Window window = std::move((*room.windows)[j]);
      const std::size_t k = made->kept_windows[j];
      if (keep_in_place(shape->outline, window.wall, window.from_corner, window.width, windows[k],
                        window_spots[k])) {
        kept.push_back(std::move(window));
        ++windows_kept[window_spots[k].room];
      }
    }
    room.windows = std::move(kept);
    absent_when_empty(room.windows);
  }
  // Covers doors that could not be read, did not fit or would have shifted: with 5 counted and 3
  // kept, 2 are reported. Doors turned into openings are in neither number.
  const std::size_t doors_dropped = door_count - doors_kept;
  std::vector<std::pair<std::string, std::size_t>> windows_dropped;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    // Windows are tallied by room so that the note can name the room that lost them.
    if (window_count[r] > windows_kept[r])
      windows_dropped.emplace_back(rooms[r]->name, window_count[r] - windows_kept[r]);
  }

  room.open = carried_open_walls(rooms, drawn, ids, shape->outline);
  absent_when_empty(room.open);
  // Solved once doors, windows and open walls are in place, so the test is on the room as it will
  // be stored. merge_rooms supplies the sentence for this refusal when there is no other.
  if (!solve::solve_room_with_defaults(room))
    return std::unexpected(RefusalCode::walls_would_cross);

  std::vector<MergePart> parts;
  std::vector<std::pair<std::string, std::string>> named;
  for (const PlanRoom* r : rooms) {
    parts.push_back(MergePart{r->id, r->name});
    named.emplace_back(r->id, r->name);
  }
  const KeptDetails kept = merge_detail_notes(copy, parts, ids[anchor]);
  // Gathered while the old rooms' records are still in the clone. The four fields set here take
  // the values merge_detail_notes settled on, so that the stored details agree with its notes.
  if (std::optional<job::RoomDetails> details = gather_room_details(copy, ids)) {
    details->wall_base = kept.wall_base;
    details->subfloor = kept.subfloor;
    details->joists = kept.joists;
    details->planks = kept.planks;
    add_room_details(copy, new_id, std::move(details));
  }

  // The pieces are lifted from the plan as they stand there, taken off the old rooms, and then
  // stored under the new room in the frame around the plan's centre.
  const std::vector<PlanPiece> pieces = lift_plan_pieces(plan, ids);
  drop_room_furniture(copy, ids);
  const RoomFrame frame = drawn_frame(plan.centre);
  for (const PlanPiece& piece : pieces) store_plan_piece(copy, new_id, piece, frame);

  // The start point is the anchor's, from its start spot if it has one, else from its start corner
  // when that number lies on the outline. With neither, the new room is given no start.
  std::optional<geom::PlanPoint> start_point;
  std::optional<job::BoxCorner> box;
  if (const auto spot = plan_start_spot(plan, ids[anchor], true)) {
    start_point = spot->point;
    if (spot->box_corner != no_box_corner) box = static_cast<job::BoxCorner>(spot->box_corner);
  } else if (const PlanRoom& a = *rooms[anchor];
             a.start_corner && *a.start_corner < a.outline.size()) {
    start_point = a.outline[*a.start_corner];
  }

  const std::optional<std::string> product_note =
      merge::merge_product_notes(copy, named, ids[anchor], new_id);
  // After this no drawn room's open wall names a merged room, so the removals that follow leave no
  // such reference behind.
  point_open_walls_at(copy, ids, new_id);
  // Comes after the details, furniture and product notes, which look the old rooms up in the clone
  // by id.
  for (const std::string& id : ids) remove_drawn_room_records(copy, id);
  if (start_point) set_room_start(copy, new_id, shape->outline, *start_point, box);
  // One locked room among those merged is enough to lock the new one.
  if (any_locked) {
    if (!copy.locked) copy.locked.emplace();
    copy.locked->push_back(new_id);
  }

  std::vector<std::string> names;
  // A room picked twice is one room of the merge, named once.
  for (const std::string& id : ids) names.push_back(room_name_for_id(editor, id));
  const std::string label = "merge " + name_list_text(names);
  // The whole merge lands in the editor here as a single step. The names for the label were read
  // above, while the editor's job still had the old rooms.
  edit_job_with_undo(editor, label, [&](job::Job& job) { job = std::move(copy); });

  std::vector<std::string> notes;
  // The notes read in this fixed order: doors, windows, details, products. With none of them the
  // message is cleared, so older words do not pass for this merge's.
  for (std::optional<std::string> note :
       {dropped_doors_note(doors_dropped), merge::windows_dropped_note(windows_dropped), kept.notes,
        product_note}) {
    if (note) notes.push_back(std::move(*note));
  }
  if (notes.empty()) {
    editor.message.reset();
  } else {
    std::string message;
    for (const std::string& note : notes) message += (message.empty() ? "" : " ") + note;
    editor.message = std::move(message);
  }
  return new_id;
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
