/*
 * Merges picked rooms into a merge record that keeps its parts, and moves the windows of merged
 * rooms it absorbs onto the new outline. merge_keeping_parts first checks the picks and their
 * united floor, then gathers details, furniture and window positions from the plan as it stands,
 * and only then edits the job. Windows follow in a second change that joins the same undo step,
 * since the new outline can be read only after the first. Refusals return before the job is
 * touched, and whatever is dropped on the way is worded in the editor's message.
 */
#include "plan/edit/shapes/merge_kept.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "geom/boolean.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/facts/room_records.hpp"
#include "plan/merge/merge_checks.hpp"
#include "plan/merge/merge_words.hpp"
#include "plan/merge/product_notes.hpp"
#include "plan/model/job_words.hpp"
#include "plan/model/kept_details.hpp"
#include "plan/model/room_details.hpp"
#include "plan/rebuild/merged_holes.hpp"
#include "plan/rebuild/placed_furniture.hpp"
#include "plan/rebuild/room_floor.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/edit_support.hpp"
#include "solve/exact_queries.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

namespace {

// A window of a merged room about to be absorbed, with the ends of its wall. They are copied
// before the edit, because the wall's number means nothing on the new outline.
struct CarriedWindow {
  job::PlacedWindow window;
  std::string room;  // the absorbed merged room's name
  geom::PlanPoint a;
  geom::PlanPoint b;
};

void count_dropped(std::vector<std::pair<std::string, std::size_t>>& counts,
                   const std::string& room) {
  const auto it = std::ranges::find(counts, room, &std::pair<std::string, std::size_t>::first);
  if (it == counts.end()) {
    counts.emplace_back(room, 1);
  } else {
    ++it->second;
  }
}

// Whether p lies within a sixteenth of the line s-e (the cross product
// squared at most the wall's length squared) and inside its box widened
// by a sixteenth.
bool wall_holds(geom::PlanPoint s, geom::PlanPoint e, geom::PlanPoint p) {
  // Coordinates count sixteenths. For a wall from (0, 0) to (100, 0), the point (50, 1) gives a
  // cross product of 100, and 10,000 against 10,000 holds; (50, 2) gives 40,000 and fails.
  const base::i128 ux = base::i128{e.x} - s.x, uy = base::i128{e.y} - s.y;
  const base::i128 rx = base::i128{p.x} - s.x, ry = base::i128{p.y} - s.y;
  const auto cross = [&]() -> std::optional<base::i128> {
    const auto a = base::checked_mul128(ux, ry);
    const auto b = base::checked_mul128(uy, rx);
    return a && b ? base::checked_sub128(*a, *b) : std::nullopt;
  }();
  if (!cross) return false;
  const base::u128 c = base::magnitude128(*cross);
  const auto squared = [](base::i128 v) { return base::magnitude128(v) * base::magnitude128(v); };
  // Each square fits: every difference is below 2^64.
  const base::u128 length2 = squared(ux) + squared(uy);
  // The first test catches a sum that wrapped. A cross product of 2^64 or more has a square beyond
  // any length2, so refusing it is exact and also keeps c * c from wrapping.
  if (length2 < squared(ux) || (c >> 64) != 0 || c * c > length2) return false;
  const auto within = [](std::int64_t v, std::int64_t end0, std::int64_t end1) {
    const auto [lo, hi] = std::minmax(end0, end1);
    return base::i128{lo} - 1 <= v && v <= base::i128{hi} + 1;
  };
  // The line test runs on past the wall's ends: (150, 0) has cross product 0 on the wall above,
  // and only the box refuses it. For a wall of no length the box decides alone.
  return within(p.x, s.x, e.x) && within(p.y, s.y, e.y);
}

bool id_taken(const job::Job& job, std::string_view id) {
  // Records that only name a room count too; otherwise a new merge could take over a layout entry,
  // window, details or furniture left under its id.
  if (job::find_measured_room(job, id) || job::find_drawn_room(job, id) || job::find_merge(job, id))
    return true;
  if (job.layout && std::ranges::any_of(job.layout->rooms,
                                        [&](const job::RoomLayout& e) { return e.room == id; }))
    return true;
  if (job.windows &&
      std::ranges::any_of(*job.windows, [&](const job::PlacedWindow& w) { return w.room == id; }))
    return true;
  if (job::find_room_details(job, id)) return true;
  return job.furniture && std::ranges::any_of(*job.furniture, [&](const job::PlacedFurniture& f) {
           return f.room == id;
         });
}

}  // namespace

std::string new_merge_id(const job::Job& job) {
  // The lowest free number wins: with M1 and M3 taken the result is M2.
  for (std::uint64_t n = 1;; ++n) {
    std::string id = "M" + std::to_string(n);
    if (!id_taken(job, id)) return id;
  }
}

std::optional<job::PlacedWindow> move_window_to_outline(std::string_view new_id, geom::PlanPoint a,
                                                        geom::PlanPoint b,
                                                        const job::PlacedWindow& window,
                                                        std::span<const geom::PlanPoint> outline) {
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The wall survived with the same ends and direction, so the distance is not even parsed and
    // its text stays as written.
    if (outline[i] == a && outline[(i + 1) % n] == b) {
      job::PlacedWindow moved = window;
      moved.room = std::string(new_id);
      moved.wall = i;
      return moved;
    }
  }
  const auto from = units::parse_length(window.from_corner);
  const auto width = units::parse_length(window.width);
  if (!from || !width) return std::nullopt;
  const units::Length length = solve::point_distance(a.x, a.y, b.x, b.y).value_or(0);
  using base::saturating_add;
  using base::saturating_sub;
  for (std::size_t i = 0; i < n; ++i) {
    if (!(outline[i] == b && outline[(i + 1) % n] == a)) continue;
    // The same wall runs the other way, so the distance counts from the other corner: on a wall of
    // 120, a window 30 wide at 10 has 110 left and now starts at 80.
    const units::Length rest = saturating_sub(length, *from);
    const units::Length start = saturating_sub(rest, *width);
    if (rest < 0 || start < 0) return std::nullopt;
    job::PlacedWindow moved = window;
    moved.room = std::string(new_id);
    moved.wall = i;
    moved.from_corner = units::length_text(start);
    return moved;
  }
  // Any other wall that now holds both of the window's ends: the new
  // distance follows from the corner the two walls share, if any.
  const geom::PlanPoint near_end = point_along_segment(a, b, *from);
  const geom::PlanPoint far_end = point_along_segment(a, b, saturating_add(*from, *width));
  for (std::size_t i = 0; i < n; ++i) {
    const geom::PlanPoint s = outline[i];
    const geom::PlanPoint e = outline[(i + 1) % n];
    if (!wall_holds(s, e, near_end) || !wall_holds(s, e, far_end)) continue;
    const units::Length room = solve::point_distance(s.x, s.y, e.x, e.y).value_or(0);
    if (room < *width) return std::nullopt;
    const units::Length last = saturating_sub(room, *width);  // the furthest a window may start
    const units::Length rest = saturating_sub(length, *from);
    std::optional<units::Length> start;
    std::optional<std::string> text;
    // A shared corner lets the distance follow from the lengths, without the rounding in the two
    // end points.
    if (s == a) {
      if (*from <= last) text = window.from_corner;
    } else if (s == b) {
      // The new wall starts at b, so its length plays no part in the distance: 110 less 30 is
      // again 80.
      if (rest >= *width) start = saturating_sub(rest, *width);
    } else if (e == b) {
      // Counted back from the shared end b: on a new wall of 200, 80 lies beyond the window, so
      // its far end is at 120 and it starts at 90.
      const units::Length to_far = saturating_sub(room, saturating_sub(rest, *width));
      if (to_far >= *width) start = saturating_sub(to_far, *width);
    } else if (e == a) {
      // The wall ends at a, so the window lies reversed on it: 200 less 10 less 30 gives 160.
      if (saturating_sub(room, *from) >= *width)
        start = saturating_sub(saturating_sub(room, *from), *width);
    } else {
      // The smaller of the two distances is the start whichever way the wall runs. Rounding can
      // push it slightly out of range, so it is held between 0 and last.
      start = std::clamp(
          std::min(distance_along_segment(s, e, near_end), distance_along_segment(s, e, far_end)),
          units::Length{0}, last);
    }
    if (start && *start <= last) text = units::length_text(*start);
    // The first wall holding both ends decides; if the window doesn't fit there, no later wall is
    // tried.
    if (!text) return std::nullopt;
    job::PlacedWindow moved = window;
    moved.room = std::string(new_id);
    moved.wall = i;
    moved.from_corner = std::move(*text);
    return moved;
  }
  return std::nullopt;
}

std::optional<std::string> record_kept_parts_merge(PlanEditor& editor, std::string_view label,
                                                   const KeptPartsMerge& change) {
  std::vector<std::string> ids;
  for (const auto& room : change.rooms) ids.push_back(room.first);
  const std::string& id = change.merge.id;
  std::optional<std::string> product_note;
  edit_job_with_undo(editor, label, [&](job::Job& job) {
    // Details are gathered while the absorbed rooms are still in the job, and added under the new
    // id at the end. The old furniture records can go because the caller has already lifted the
    // pieces into the change. Only absorbed merges are forgotten; plain parts stay, since the
    // merge refers to them by id.
    product_note = merge::merge_product_notes(job, change.rooms, change.anchor, id);
    std::optional<job::RoomDetails> details = gather_room_details(job, ids);
    if (details) {
      // These four fields were settled across the rooms beforehand and replace the gathered ones.
      // If nothing was gathered, they are not stored either.
      details->wall_base = change.details.wall_base;
      details->subfloor = change.details.subfloor;
      details->joists = change.details.joists;
      details->planks = change.details.planks;
    }
    drop_room_furniture(job, ids);
    for (const PlanPiece& piece : change.furniture) store_plan_piece(job, id, piece, change.frame);
    for (const std::string& gone : change.absorbed) forget_room(job, gone);
    if (!job.merges) job.merges.emplace();
    job.merges->push_back(change.merge);
    if (details) add_room_details(job, id, std::move(details));
  });
  return product_note;
}

void add_windows_after_edit(PlanEditor& editor, std::span<const job::PlacedWindow> windows) {
  // Call this straight after the edit it belongs to, since it changes whichever step is last; one
  // undo then takes back the merge and its windows together.
  amend_last_undo_step(editor, [&](job::Job& job) {
    if (!job.windows) job.windows.emplace();
    job.windows->insert(job.windows->end(), windows.begin(), windows.end());
  });
}

void clear_merge_focus(PlanEditor& editor) {
  if (!editor.focus_merge_id) return;
  editor.focus_merge_id.reset();
  refresh_plan(editor);
}

std::expected<std::string, RefusalCode> merge_keeping_parts(PlanEditor& editor,
                                                            std::span<const std::string> picked) {
  const Plan& plan = editor.plan;
  std::vector<RoomRef> refs;
  for (const std::string& id : picked) {
    const std::optional<RoomRef> ref = snap::room_ref_by_id(plan, id);
    if (!ref) return std::unexpected(RefusalCode::nothing_to_do);
    if (std::ranges::find(refs, *ref) == refs.end()) refs.push_back(*ref);
  }
  std::vector<std::string> parts;
  std::vector<std::string> absorbed;
  std::vector<const PlanRoom*> rooms;
  for (const RoomRef& ref : refs) {
    const PlanRoom& room = plan.groups[ref.group].rooms[ref.room];
    rooms.push_back(&room);
    if (room.stairs) return std::unexpected(RefusalCode::stairs);
    // A merged room is replaced by its parts, so merges don't nest: M1 of A and B merged with C
    // gives the parts A, B and C, with M1 absorbed. The checks after this block apply to plain
    // rooms only.
    if (room.merge) {
      absorbed.push_back(room.id);
      parts.insert(parts.end(), room.merge->parts.begin(), room.merge->parts.end());
      continue;
    }
    if (plan.groups[ref.group].kind == PlanGroupKind::unplaced)
      return std::unexpected(RefusalCode::not_placed_yet);
    if (job::merge_of_part(editor.job, room.id)) return std::unexpected(RefusalCode::part_of_merge);
    parts.push_back(room.id);
  }
  std::vector<std::string> distinct;
  for (const std::string& part : parts) {
    if (std::ranges::find(distinct, part) == distinct.end()) distinct.push_back(part);
  }
  if (distinct.size() < 2) return std::unexpected(RefusalCode::select_two_rooms);

  std::vector<geom::Shape> floors;
  std::vector<PlanRoom> room_copies;
  for (const PlanRoom* room : rooms) {
    std::vector<geom::Shape> floor = room_floor_shapes(*room);
    floors.insert(floors.end(), floor.begin(), floor.end());
    room_copies.push_back(*room);
  }
  const geom::BooleanAnswer united = geom::union_shapes(floors);
  // A failed union and a floor in several pieces are refused alike.
  const std::optional<geom::Shape> shape = united ? single_outline(*united) : std::nullopt;
  if (!shape) return std::unexpected(RefusalCode::not_one_room);
  const MergedHoles holes = check_merged_holes(*shape, room_copies, {});
  if (const auto* lost = std::get_if<HoleNotWhole>(&holes)) {
    editor.message = merge::hole_not_whole_text(lost->room);
    return std::unexpected(RefusalCode::hole_not_kept);
  }
  if (std::holds_alternative<NewHoles>(holes)) return std::unexpected(RefusalCode::hole_not_kept);

  const RoomRef anchor_ref =
      walls::largest_floor_part(refs.front(), std::span(refs).subspan(1), plan.groups);
  const PlanRoom& anchor = plan.groups[anchor_ref.group].rooms[anchor_ref.room];
  std::optional<job::MergeStart> start;
  // A merged anchor hands on the start in its own record. A plain one names itself and a corner:
  // its own start corner first, else the one the plan's start gives, else 0.
  if (anchor.merge) {
    if (const std::optional<job::Merge> own = walls::merge_for_room_id(editor.job.merges, anchor))
      start = own->start;
  } else {
    std::size_t corner = 0;
    if (anchor.start_corner) {
      corner = *anchor.start_corner;
    } else if (const std::optional<std::size_t> on_start =
                   snap::start_corner_index(plan, anchor_ref)) {
      corner = *on_start;
    }
    start = job::MergeStart{anchor.id, corner};
  }
  // Chosen while absorbed merges still hold their ids, so absorbing M1 never yields M1 again.
  const std::string id = new_merge_id(editor.job);

  KeptPartsMerge change{{}, anchor.id, {id, anchor.name, distinct, start}, absorbed, {}, {}, {}};
  std::vector<std::string> names;
  std::vector<std::string> ids;
  std::vector<MergePart> merge_parts;
  for (const PlanRoom* room : rooms) {
    names.push_back(room->name);
    ids.push_back(room->id);
    merge_parts.push_back(MergePart{room->id, room->name});
    change.rooms.emplace_back(room->id, room->name);
  }
  const std::string label = "merge " + name_list_text(names);

  std::vector<CarriedWindow> carried;
  std::vector<std::pair<std::string, std::size_t>> dropped;
  if (editor.job.windows) {
    for (const PlanRoom* room : rooms) {
      // A plain room's id lives on as a part, so its windows can keep their records; an absorbed
      // merge's id goes away.
      if (!room->merge) continue;
      for (const job::PlacedWindow& window : *editor.job.windows) {
        if (window.room != room->id) continue;
        const std::size_t n = room->outline.size();
        // An index past the outline names none of its walls, so there are no ends to carry.
        if (window.wall >= n) {
          count_dropped(dropped, room->name);
          continue;
        }
        carried.push_back(CarriedWindow{window, room->name, room->outline[window.wall],
                                        room->outline[(window.wall + 1) % n]});
      }
    }
  }

  change.details = merge_detail_notes(editor.job, merge_parts, anchor.id);
  // The pieces and the frame must come from the same plan, before the edit. The pointers in rooms
  // belong to that plan too and are not used after the edit.
  change.furniture = lift_plan_pieces(plan, ids);
  change.frame = drawn_frame(plan.centre);
  const std::optional<std::string> product_note = record_kept_parts_merge(editor, label, change);

  // If the new room can't be found the outline stays empty, no wall matches, and the carried
  // windows are counted as dropped.
  std::vector<geom::PlanPoint> corners;
  if (const std::optional<RoomRef> ref = snap::room_ref_by_id(editor.plan, id))
    corners = editor.plan.groups[ref->group].rooms[ref->room].outline;
  std::vector<job::PlacedWindow> moved;
  for (const CarriedWindow& c : carried) {
    if (std::optional<job::PlacedWindow> w =
            move_window_to_outline(id, c.a, c.b, c.window, corners))
      moved.push_back(std::move(*w));
    else
      count_dropped(dropped, c.room);
  }
  if (!moved.empty()) add_windows_after_edit(editor, moved);

  std::string message;
  // Notes are joined in a fixed order: windows, details, products. With none of them, an earlier
  // message is cleared.
  for (const std::optional<std::string>& note :
       {merge::windows_dropped_note(dropped), change.details.notes, product_note}) {
    if (note) message += (message.empty() ? "" : " ") + *note;
  }
  if (message.empty()) {
    editor.message.reset();
  } else {
    editor.message = std::move(message);
  }
  return id;
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
