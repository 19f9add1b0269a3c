/*
 * Adds, moves, resizes and deletes windows: the checks run mostly against the plan, and the result
 * goes into the job as length texts. add_window finds a free spot and stores through
 * add_window_edit. move_window_to and set_window_width work out a start and a width, then leave
 * the remaining checks and the writing to edit_window, which stores through edit_window_edit.
 * Starts are measured along the wall on the plan, and a reference's offset turns them into the
 * stored distance and back.
 */
#include "plan/edit/moves/window_edits.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/facts/plan_spots.hpp"
#include "plan/edit/moves/door_placing.hpp"
#include "plan/edit/moves/optional_lists.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/door_checks.hpp"
#include "plan/walls/edit_support.hpp"
#include "solve/exact_queries.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

namespace {

constexpr units::Length least_window = 96;  // 6 inches
// At 16 units to the inch this is 36 inches.
constexpr units::Length widest_new_window = 576;

// Ends may touch: a span from 100 to 200 does not overlap a window from 200 to 300.
bool overlaps(const AlongSpan& span, units::Length start, units::Length end) {
  return span.from < end && start < span.to;
}

// The plan's window with the key; null when the plan has none.
const PlacedSpan* plan_window(const Plan& plan, const WindowKey& key) {
  const auto found = find_plan_window(plan, key);
  if (!found) return nullptr;
  return &plan.groups[found->room.group].rooms[found->room.room].windows[found->window];
}

}  // namespace

std::optional<WindowReference> add_window_edit(PlanEditor& editor, std::string_view label,
                                               std::string from_corner, std::string width,
                                               std::uint64_t wall, std::string_view room,
                                               bool on_drawn_room) {
  // The length of the list before the append is the place the new window takes: with two windows
  // stored, its number is 2.
  std::size_t number = 0;
  if (on_drawn_room) {
    const auto at = job::find_drawn_room(editor.job, room);
    if (!at) return std::nullopt;
    number = (*editor.job.drawn)[*at].windows.value_or(std::vector<job::Window>{}).size();
  } else {
    number = editor.job.windows.value_or(std::vector<job::PlacedWindow>{}).size();
  }
  edit_job_with_undo(editor, label, [&](job::Job& job) {
    if (on_drawn_room) {
      auto& windows = (*job.drawn)[*job::find_drawn_room(job, room)].windows;
      if (!windows) windows.emplace();
      windows->push_back(job::Window{wall, std::move(from_corner), std::move(width)});
      return;
    }
    if (!job.windows) job.windows.emplace();
    job.windows->push_back(
        job::PlacedWindow{std::string(room), wall, std::move(from_corner), std::move(width)});
  });
  return WindowReference{WindowKey{std::string(room), number, on_drawn_room}, 0};
}

bool edit_window_edit(PlanEditor& editor, std::string_view label, std::string from_corner,
                      std::string width, const WindowKey& key) {
  bool found = false;
  // The change is made on a copy, so a missing window gives false before any undo step is begun.
  // True means that the window was found, even when the texts were the same already.
  job::Job copy = editor.job;
  if (key.of_drawn_room) {
    if (const auto at = job::find_drawn_room(copy, key.room)) {
      auto& windows = (*copy.drawn)[*at].windows;
      if (windows && key.number < windows->size()) {
        found = true;
        (*windows)[key.number].from_corner = from_corner;
        (*windows)[key.number].width = width;
      }
    }
  } else if (copy.windows && key.number < copy.windows->size() &&
             (*copy.windows)[key.number].room == key.room) {
    found = true;
    (*copy.windows)[key.number].from_corner = from_corner;
    (*copy.windows)[key.number].width = width;
  }
  if (!found) return false;
  edit_job_with_undo(editor, label, [&](job::Job& job) { job = std::move(copy); });
  return true;
}

std::expected<WindowReference, RefusalCode> add_window(PlanEditor& editor, std::string_view room,
                                                       std::uint64_t wall, units::Length spot) {
  const auto ref = snap::room_ref_by_id(editor.plan, room);
  if (!ref) return std::unexpected(RefusalCode::nothing_to_do);
  const PlanRoom& plan_room = editor.plan.groups[ref->group].rooms[ref->room];
  if (plan_room.stairs || job::drawn_room_has_flight(editor.job, room))
    return std::unexpected(RefusalCode::stairs);
  if (plan_room.locked) return std::unexpected(RefusalCode::locked);
  const std::size_t n = plan_room.outline.size();
  // An outline without corners is refused here too, before the remainder by n below. The last wall
  // runs back to corner 0.
  if (wall >= n) return std::unexpected(RefusalCode::nothing_to_do);
  const PointPair along{plan_room.outline[wall], plan_room.outline[(wall + 1) % n]};
  const units::Length length =
      solve::point_distance(along.start.x, along.start.y, along.end.x, along.end.y).value_or(0);
  // A distance that could not be worked out counts as 0 and is refused below. The 128 is 4 inches
  // for each end: a wall of 224 leaves 96, just the least window, while one of 800 leaves 672 and
  // gets the full 576.
  const units::Length room_for_it = down_to_inch(base::saturating_sub(length, 128));
  if (room_for_it < least_window) return std::unexpected(RefusalCode::window_does_not_fit);
  const units::Length width = std::min(widest_new_window, room_for_it);

  // The spot is the middle asked for, so half the width comes off: 500 on a wall of 800 gives 212,
  // and the nearest inch is 208.
  const units::Length asked = nearest_inch(base::saturating_sub(spot, width / 2));
  const std::vector<AlongSpan> taken = spans_on_wall(plan_room, along, std::nullopt);
  const auto start = wall_run_spot_for_door(asked, width, length, taken);
  if (!start) return std::unexpected(RefusalCode::window_does_not_fit);
  if (std::ranges::any_of(plan_room.open_walls,
                          [&](const job::OpenWall& open) { return open.wall == wall; }))
    return std::unexpected(RefusalCode::window_does_not_fit);
  // Wherever the open-floor test would speak of a door, a window simply
  // does not fit.
  if (walls::door_span_clash(editor, *ref, along.start, along.end, *start, width) !=
      RefusalCode::done)
    return std::unexpected(RefusalCode::window_does_not_fit);

  const bool on_drawn = room_kind(plan_room) == RoomKind::drawn;
  // A copy, because add_window_edit reads the id again after its edit, and a view into plan_room
  // would not outlive a plan replaced by that edit.
  const std::string id = plan_room.id;
  auto added =
      add_window_edit(editor, "window on " + room_name_for_id(editor, id),
                      units::length_text(*start), units::length_text(width), wall, id, on_drawn);
  if (!added) return std::unexpected(RefusalCode::nothing_to_do);
  return std::move(*added);
}

RefusalCode edit_window(PlanEditor& editor, const WindowReference& window, units::Length start,
                        units::Length width) {
  const auto found = find_plan_window(editor.plan, window.key);
  if (!found) return RefusalCode::nothing_to_do;
  const PlanRoom& room = editor.plan.groups[found->room.group].rooms[found->room.room];
  const PlacedSpan& placed = room.windows[found->window];
  if (room.locked || job::is_locked(editor.job, room.id)) return RefusalCode::locked;
  const units::Length end = base::saturating_add(start, width);
  if (start < 0 || width < least_window || end > placed.wall_length)
    return RefusalCode::window_does_not_fit;
  const PointPair along{placed.wall_start, placed.wall_end};
  // The window's own key is handed over so that its present span does not count as taken; a small
  // shift would otherwise clash with itself.
  for (const AlongSpan& taken : spans_on_wall(room, along, window.key))
    if (overlaps(taken, start, end)) return RefusalCode::window_does_not_fit;
  const std::size_t n = room.outline.size();
  if (walls::window_on_open_wall(0, n, room, n, along.start, along.end))
    return RefusalCode::window_does_not_fit;
  if (walls::door_span_clash(editor, found->room, along.start, along.end, start, width) !=
      RefusalCode::done)
    return RefusalCode::window_does_not_fit;
  const std::string label = "window on " + room_name_for_id(editor, room.id);
  // The checks above use plan distances, and the offset is added just for the stored text: with an
  // offset of 60, a start of 120 is written as 180.
  const bool stored = edit_window_edit(
      editor, label, units::length_text(base::saturating_add(start, window.offset)),
      units::length_text(width), window.key);
  return stored ? RefusalCode::done : RefusalCode::nothing_to_do;
}

RefusalCode move_window_to(PlanEditor& editor, const WindowReference& window, units::Length typed) {
  const PlacedSpan* placed = plan_window(editor.plan, window.key);
  if (!placed) return RefusalCode::nothing_to_do;
  // The reverse of what edit_window adds back: 180 typed with an offset of 60 asks for a plan
  // start of 120.
  return edit_window(editor, window, base::saturating_sub(typed, window.offset), placed->width);
}

RefusalCode set_window_width(PlanEditor& editor, const WindowReference& window,
                             units::Length width) {
  const PlacedSpan* found = plan_window(editor.plan, window.key);
  if (!found) return RefusalCode::nothing_to_do;
  const PlacedSpan& placed = *found;
  const units::Length wall = placed.wall_length;
  // Must come before the clamp, whose upper bound, wall - width, may not fall below 0.
  if (width > wall) return RefusalCode::window_does_not_fit;
  // Twice the new start, halved once at the end. A window at 200 that is 100 wide, made 300 wide,
  // gives 400 + 100 - 300 = 200, so it starts at 100 and its middle stays at 250.
  const units::Length twice = base::saturating_sub(
      base::saturating_add(base::saturating_mul(2, placed.from_corner), placed.width), width);
  const units::Length start = std::clamp(twice / 2, units::Length{0}, wall - width);
  return edit_window(editor, window, start, width);
}

RefusalCode delete_window(PlanEditor& editor, const WindowKey& key) {
  std::string room_id = key.room;
  // A window the plan does not show can still be deleted from the job. The plan's room and the
  // room that stores the window may have different ids, as with a merged room and its part, so
  // both are checked for a lock.
  if (const auto found = find_plan_window(editor.plan, key)) {
    const PlanRoom& room = editor.plan.groups[found->room.group].rooms[found->room.room];
    if (room.locked || job::is_locked(editor.job, room.id)) return RefusalCode::locked;
    room_id = room.id;
  }
  if (job::is_locked(editor.job, key.room)) return RefusalCode::locked;
  // When nothing is erased the job comes out equal, no step is recorded, and the answer becomes
  // nothing_to_do.
  const bool removed = edit_job_with_undo(
      editor, "delete window on " + room_name_for_id(editor, room_id), [&](job::Job& job) {
        if (!key.of_drawn_room) {
          if (job.windows && key.number < job.windows->size() &&
              (*job.windows)[key.number].room == key.room)
            erase_at(job.windows, key.number);
          return;
        }
        if (const auto at = job::find_drawn_room(job, key.room))
          erase_at((*job.drawn)[*at].windows, key.number);
      });
  return removed ? RefusalCode::done : RefusalCode::nothing_to_do;
}

}  // namespace moves
}  // namespace plyfold::plan::edit
