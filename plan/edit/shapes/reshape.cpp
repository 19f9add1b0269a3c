/*
 * Works out a new outline for a room, builds a changed copy of the drawn room from it, and stores
 * that copy only once it has passed its checks. Corner and open-wall renumbering runs inside the
 * same job edit as the store, so one undo takes back both. Measured rooms leave this path early,
 * either to reshape_measured_room or to a refusal. Refusals return before the job is edited,
 * though editor.message may already have been written by then.
 */
#include "plan/edit/shapes/reshape.hpp"

#include "job/checks/lookup.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/facts/wall_drag.hpp"
#include "plan/edit/shapes/drawn_rooms.hpp"
#include "plan/edit/shapes/measured_edits.hpp"
#include "plan/model/drawn_change.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/rooms/window_fit.hpp"
#include "plan/snap/corner_edits.hpp"
#include "plan/snap/small_edits.hpp"
#include "plan/walls/note_frame.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

namespace {

bool is_drawn(const PlanEditor& editor, std::string_view id) {
  return job::find_drawn_room(editor.job, id).has_value();
}

// The drawn room's corners on the plan, or 1.
std::expected<Ring, RefusalCode> drawn_corners(const PlanEditor& editor, std::string_view id) {
  if (!is_drawn(editor, id)) return std::unexpected(RefusalCode::nothing_to_do);
  auto corners = drawn_room_corners(editor, id);
  if (!corners) return std::unexpected(RefusalCode::nothing_to_do);
  return std::move(*corners);
}

// One step putting the changed room in place, with the follow-ups on the
// same copy.
template <typename FollowUp>
void store_room(PlanEditor& editor, const std::string& label, job::DrawnRoom room,
                std::string_view id, FollowUp&& follow_up) {
  edit_job_with_undo(editor, label, [&](job::Job& job) {
    // The room goes in first, so follow_up works on a job that already holds the new corners.
    replace_drawn_room(job, id, std::move(room));
    follow_up(job);
  });
}

}  // namespace

std::expected<job::DrawnRoom, RefusalCode> reshaped_drawn_room(
    const PlanEditor& editor, const job::Job& job, std::string_view id,
    const std::vector<geom::PlanPoint>& outline, const std::optional<std::vector<Ring>>& holes) {
  if (job::is_locked(job, id)) return std::unexpected(RefusalCode::locked);
  const auto at = job::find_drawn_room(job, id);
  if (!at) return std::unexpected(RefusalCode::nothing_to_do);
  // A found index means the drawn list exists, so it can be dereferenced here. The room is copied,
  // which leaves the job untouched if a later check refuses.
  job::DrawnRoom room = (*job.drawn)[*at];
  // The conversion goes through editor.plan even when job is a different copy, so the outline must
  // be in the coordinates of the editor's current plan.
  room.corners = plan_point_to_drawn_corner(outline, editor.plan);
  if (holes) {
    if (holes->empty()) {
      // An empty list is stored as no list, so a room without holes has one form rather than two.
      room.holes.reset();
    } else {
      std::vector<std::vector<job::TextPoint>> stored;
      for (const Ring& hole : *holes)
        stored.push_back(plan_point_to_drawn_corner(hole, editor.plan));
      room.holes = std::move(stored);
    }
  }
  // Solving serves only as the test of the new shape; its result is thrown away and the unsolved
  // room is returned.
  if (!solve::solve_room_with_defaults(room))
    return std::unexpected(RefusalCode::walls_would_cross);
  return room;
}

std::expected<job::DrawnRoom, RefusalCode> apply_reshape(
    PlanEditor& editor, std::string_view id, const std::vector<geom::PlanPoint>& outline) {
  auto room = reshaped_drawn_room(editor, editor.job, id, outline, std::nullopt);
  if (!room) return room;
  // Nothing has been stored yet, so the editor still gives the corners from before the change,
  // which the doors and windows are refitted from.
  const auto old_corners = drawn_room_corners(editor, id);
  if (!old_corners) return room;
  // Moving a corner keeps the count, while deleting one of five compares 5 with 4 and gives false.
  const bool same_count = old_corners->size() == outline.size();
  const std::size_t dropped =
      refit_drawn_doors(*room, *old_corners, outline, same_count, std::nullopt);
  if (room->windows) {
    RefittedWindows windows = windows_on_new_outline(editor.job, id, *old_corners, outline,
                                                     [](geom::PlanPoint p) { return p; });
    room->windows = std::move(windows.windows);
  }
  // The message is replaced only when there is a note about dropped doors; otherwise whatever it
  // held stays.
  if (const auto note = dropped_doors_note(dropped)) editor.message = *note;
  return room;
}

RefusalCode reshape_room_step(PlanEditor& editor, std::string_view id,
                              const std::vector<geom::PlanPoint>& outline) {
  // Drawn is tested first, so an id found as both is treated as drawn. An id that is neither falls
  // through to apply_reshape and is refused there.
  if (!is_drawn(editor, id) && job::find_measured_room(editor.job, id))
    return reshape_measured_room(editor, id, outline);
  auto room = apply_reshape(editor, id, outline);
  if (!room) return room.error();
  store_room(editor, "reshape " + room_name_for_id(editor, id), std::move(*room), id,
             [](job::Job&) {});
  return RefusalCode::done;
}

RefusalCode reshape_room(PlanEditor& editor, std::string_view id,
                         const std::vector<geom::PlanPoint>& outline) {
  return walls::note_frame(editor, "Reshaped.",
                           [&] { return reshape_room_step(editor, id, outline); });
}

RefusalCode measured_corner_guard(PlanEditor& editor, std::string_view id) {
  // An unknown id also passes as done; the callers then refuse it through drawn_corners.
  if (is_drawn(editor, id) || !job::find_measured_room(editor.job, id)) return RefusalCode::done;
  editor.message =
      "A measured room's corners come from its measured numbers: corners can't be added or "
      "taken away.";
  return RefusalCode::numbers_refuse;
}

RefusalCode delete_corner(PlanEditor& editor, std::string_view id, std::uint64_t k) {
  if (const RefusalCode guard = measured_corner_guard(editor, id); guard != RefusalCode::done)
    return guard;
  auto corners = drawn_corners(editor, id);
  if (!corners) return corners.error();
  const std::uint64_t n = corners->size();
  // At least three corners must remain: a room of four may lose one, a triangle may not. The range
  // test on k also has to come before the erase.
  if (k >= n || n < 4) return RefusalCode::walls_would_cross;
  corners->erase(corners->begin() + static_cast<std::ptrdiff_t>(k));
  auto room = apply_reshape(editor, id, *corners);
  if (!room) return room.error();
  store_room(editor, "delete a corner of " + room_name_for_id(editor, id), std::move(*room), id,
             [&](job::Job& job) {
               // Both calls take the corner's old number and the count after the deletion: taking
               // corner 2 out of five passes 2 and 4.
               snap::corner_refs_after_corner_delete(job, id, k, n - 1);
               snap::open_walls_after_corner_delete(job, id, k, n - 1);
             });
  return RefusalCode::done;
}

RefusalCode add_corner(PlanEditor& editor, std::string_view id, std::uint64_t w) {
  if (const RefusalCode guard = measured_corner_guard(editor, id); guard != RefusalCode::done)
    return guard;
  const auto corners = drawn_corners(editor, id);
  if (!corners) return corners.error();
  if (w >= corners->size()) return RefusalCode::nothing_to_do;
  auto room = apply_reshape(editor, id, snap::insert_midpoint_corner(*corners, w));
  if (!room) return room.error();
  store_room(editor, "add a corner to " + room_name_for_id(editor, id), std::move(*room), id,
             [&](job::Job& job) {
               // The new corner's number does not wrap. On the closing wall of a four-cornered
               // room w is 3, so the new corner is 4, not 0.
               snap::corner_refs_after_corner_add(job, id, w + 1);
               snap::open_walls_after_corner_add(job, id, w, w + 1);
             });
  return RefusalCode::done;
}

RefusalCode set_wall_length(PlanEditor& editor, std::string_view id, std::uint64_t i,
                            units::Length length, bool far_end) {
  const auto corners = room_corners_for_edit(editor, id);
  if (!corners) return corners.error();
  if (i >= corners->size()) return RefusalCode::nothing_to_do;
  // The limit itself is allowed: 192,000 passes and 192,001 is refused.
  if (!(length <= longest_typed_wall)) {
    editor.message = "Not done: a wall can't be over 1000'0.";
    return RefusalCode::walls_would_cross;
  }
  const auto outline = snap::wall_length_outline(*corners, i, length, far_end);
  if (!outline) return RefusalCode::walls_would_cross;
  // The label set here wins over the "reshape" label that reshape_room_step would give the step.
  return with_undo_label(editor, "wall length on " + room_name_for_id(editor, id),
                         [&] { return reshape_room(editor, id, *outline); });
}

std::expected<walls::WallMove, RefusalCode> dragged_wall_outline(const PlanEditor& editor,
                                                                 std::string_view id,
                                                                 std::uint64_t wall,
                                                                 units::Length dx,
                                                                 units::Length dy) {
  const auto corners = room_corners_for_edit(editor, id);
  if (!corners) return std::unexpected(corners.error());
  if (wall >= corners->size()) return std::unexpected(RefusalCode::nothing_to_do);
  // Nothing is stored here, so a caller can work out a drag without changing the job; drag_wall
  // passes the result on to apply_wall_move.
  if (is_drawn(editor, id)) return walls::move_wall_outline(*corners, wall, dx, dy);
  return walls::move_wall(*corners, wall, dx, dy);
}

RefusalCode drag_wall(PlanEditor& editor, std::string_view id, std::uint64_t wall, units::Length dx,
                      units::Length dy) {
  return walls::note_frame(editor, "Reshaped.", [&] {
    const auto move = dragged_wall_outline(editor, id, wall, dx, dy);
    if (!move) return move.error();
    return apply_wall_move(editor, id, *move);
  });
}

RefusalCode apply_wall_move(PlanEditor& editor, std::string_view id, const walls::WallMove& move) {
  // This branch takes drawn and measured rooms alike. The rest handles moves that change the
  // corners, where renumbering is needed and reshape_room, which has no follow-up, would not do
  // it.
  if (walls::wall_move_keeps_corners(move)) return reshape_room(editor, id, move.outline);
  auto moved = drawn_room_after_wall_move(editor.job, editor.plan, id, move);
  if (!moved) return moved.error();
  if (const auto note = dropped_doors_note(moved->dropped)) editor.message = *note;
  edit_job_with_undo(editor, "reshape " + room_name_for_id(editor, id), [&](job::Job& job) {
    // The same move both built the room and guides the store, so it must have been worked out from
    // this room's current outline.
    store_wall_move(job, id, std::move(moved->room), move);
  });
  return RefusalCode::done;
}

std::expected<std::string, RefusalCode> draw_box_room(PlanEditor& editor, geom::PlanPoint first,
                                                      geom::PlanPoint opposite) {
  return add_drawn_room(editor, snap::rectangle_ring(first.x, first.y, opposite.x, opposite.y),
                        std::nullopt);
}

RefusalCode resize_box_room(PlanEditor& editor, std::string_view id, units::Length width,
                            units::Length height) {
  const auto corners = drawn_corners(editor, id);
  if (!corners) return corners.error();
  const auto outline = snap::resize_box_outline(*corners, width, height);
  if (!outline) return RefusalCode::walls_would_cross;
  auto room = apply_reshape(editor, id, *outline);
  if (!room) return room.error();
  // The size joins whichever step is last, so this has to follow the box's drawing directly. After
  // some other edit, the resize would be undone together with that edit instead.
  amend_last_undo_step(editor,
                       [&](job::Job& job) { replace_drawn_room(job, id, std::move(*room)); });
  return RefusalCode::done;
}

RefusalCode focus_merged_room(PlanEditor& editor, std::string_view merge_id) {
  if (!job::find_merge(editor.job, merge_id)) return RefusalCode::nothing_to_do;
  // The focus lives on the editor and not in the job, so no undo step is made. The id is checked
  // first, so a refusal keeps the previous focus, and the plan shows the new one only after the
  // refresh.
  editor.focus_merge_id = std::string(merge_id);
  refresh_plan(editor);
  return RefusalCode::done;
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
