/*
 * Puts a new door on a wall by working on a copy of the job: the opening is appended, the copy
 * solved, a width settled, a free spot found, and only then is the result recorded as one undo
 * step. The order matters, since the spot depends on the width and an untyped width depends on the
 * solve. The commands wrap this edit, and those that delete and resize, in the note frame.
 */
#include "plan/walls/door_commands.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/door_checks.hpp"
#include "plan/walls/note_frame.hpp"
#include "plan/walls/opening_edits.hpp"
#include "solve/exact_queries.hpp"
#include "solve/solved_queries.hpp"

namespace plyfold::plan::walls {

namespace {

// Floors toward minus infinity: 47 gives 32, and -5 gives -16.
units::Length down_to_inch(units::Length n) {
  return base::saturating_mul(base::div_floor(n, std::int64_t{16}), 16);
}

// Where a door `width` wide starts when its middle is asked for at `at`,
// to the nearest whole inch, halves away from zero. Worked in halves, so an
// odd width keeps its exact middle: (2·at − width) / 32 inches.
units::Length start_of_middle(units::Length at, units::Length width) {
  // With at = 24 and width = 32 the exact start is 8, half an inch: twice is 16, 16 / 32 rounds
  // away to 1, and the door starts at 16.
  const base::i128 twice = base::i128{2} * at - width;
  return base::saturate_to_i64(base::div_round_half_away(twice, base::i128{32}) * 16);
}

}  // namespace

std::expected<std::uint64_t, RefusalCode> add_door_on_wall(PlanEditor& editor,
                                                           std::string_view room,
                                                           std::uint64_t wall, units::Length at,
                                                           bool typed, units::Length width,
                                                           bool doorwall) {
  if (job::is_locked(editor.job, room)) return std::unexpected(RefusalCode::locked);
  const auto pos = job::find_measured_room(editor.job, room);
  if (!pos) return std::unexpected(RefusalCode::nothing_to_do);
  const std::size_t corner_count =
      editor.job.sections[pos->section].rooms[pos->room].corners.size();
  if (wall >= corner_count) return std::unexpected(RefusalCode::nothing_to_do);
  const auto ref = snap::room_ref_by_id(editor.plan, room);
  if (!ref) return std::unexpected(RefusalCode::nothing_to_do);
  const PlanRoom& plan_room = editor.plan.groups[ref->group].rooms[ref->room];
  // The last wall closes the ring: with four corners, wall 3 runs from corner 3 to corner 0.
  const std::uint64_t next = (wall + 1) % corner_count;
  // The job's corners and the plan's outline are separate lists, so passing the check on one does
  // not make the index valid for the other.
  if (wall >= plan_room.outline.size() || next >= plan_room.outline.size())
    return std::unexpected(RefusalCode::nothing_to_do);
  const geom::PlanPoint a = plan_room.outline[wall];
  const geom::PlanPoint b = plan_room.outline[next];
  // A distance that cannot be given counts as 0; a typed width then comes out at -128 at most and
  // is refused below.
  const units::Length length = solve::point_distance(a.x, a.y, b.x, b.y).value_or(0);
  const std::vector<AlongSpan> taken = taken_wall_spans(plan_room, a, b);

  job::Job copy = editor.job;
  auto& openings = copy.sections[pos->section].rooms[pos->room].openings;
  if (!openings) openings.emplace();
  // Taken before the push, this is the new opening's index. Appending leaves the indexes of the
  // existing openings, and the placement entries that use them, unchanged.
  const std::uint64_t index = openings->size();
  job::Opening opening;
  opening.wall = job::WallPair{wall, next};
  opening.yours = true;
  if (doorwall) opening.kind = job::DoorKind::doorwall;
  openings->push_back(std::move(opening));
  const auto solved = job_solves(editor, copy);
  if (!solved) return std::unexpected(solved.error());
  // Looked up in the copy's own solve, because the solve held by the editor knows nothing of the
  // new opening.
  const auto entry = solved_room_by_name(copy, solved->rooms, room);
  if (!entry) return std::unexpected(RefusalCode::nothing_to_do);

  job::Opening& added = openings->back();
  units::Length door_width = 0;
  if (typed) {
    // A typed width is cut to leave at least 128 sixteenths (8 inches) of wall, in whole inches:
    // on a wall of 1000, 872 floors to 864, so 900 becomes 864 while 576 stays.
    door_width = std::min(down_to_inch(base::saturating_sub(length, 128)), width);
    added.width = units::length_text(door_width);
  } else {
    door_width = solve::opening_width(added, entry->record, index);
  }
  // Anything under one inch is refused, which also catches the zero and negative widths a short
  // wall gives.
  if (door_width < 16) return std::unexpected(RefusalCode::door_does_not_fit);
  const units::Length asked = start_of_middle(at, door_width);
  const auto spot = wall_run_spot_for_door(asked, door_width, length, taken);
  if (!spot) return std::unexpected(RefusalCode::door_does_not_fit);
  // Tested at the spot found, not the one asked for, since the two can differ.
  const RefusalCode clash = door_span_clash(editor, *ref, a, b, *spot, door_width);
  if (clash != RefusalCode::done) return std::unexpected(clash);
  // The spot must be in the copy before its placement is moved into the undo step below.
  copy.placement = placement_with_door_at(copy, room, index, *spot);
  const std::string label = "door on " + room_name_for_id(editor, room);
  edit_sections_with_undo(editor, label, std::move(copy.sections), std::move(copy.placement));
  return index;
}

std::expected<std::uint64_t, RefusalCode> add_door_command(PlanEditor& editor,
                                                           std::string_view room,
                                                           std::uint64_t wall, units::Length at,
                                                           bool typed, units::Length width,
                                                           bool doorwall) {
  // The edit has to run inside the frame, whose message depends on what the edit changed in other
  // rooms.
  return note_frame(editor, "Door added.", [&] {
    return add_door_on_wall(editor, room, wall, at, typed, width, doorwall);
  });
}

RefusalCode delete_door_command(PlanEditor& editor, std::string_view room, std::uint64_t opening) {
  return note_frame(editor, "Door deleted.",
                    [&] { return delete_opening_door(editor, room, opening); });
}

RefusalCode resize_door_command(PlanEditor& editor, std::string_view room, std::uint64_t opening,
                                units::Length width) {
  return note_frame(editor, "Door resized.",
                    [&] { return set_opening_door_width(editor, room, opening, width); });
}

}  // namespace plyfold::plan::walls
