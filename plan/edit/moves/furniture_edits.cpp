/*
 * Adds, moves, resizes, turns, renames and removes furniture, and carries it along when rooms
 * move. A piece is stored either in a drawn room's own list or in the job's shared list; a
 * FurnitureRef tells which by own_list, room and index. Edits to position or size work out a box
 * in plan coordinates, turn it back into a record through the room's frame, and write it in one
 * undo step. A piece that changes room gets a new ref, so callers must go on with the one
 * returned. carry_furniture instead writes into a job it is handed and makes no undo step.
 */
#include "plan/edit/moves/furniture_edits.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/moves/optional_lists.hpp"
#include "plan/rebuild/recompute.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;

constexpr units::Length least_side = 96;        // 6 inches
constexpr units::Length longest_side = 19'200;  // 100 feet

// Text and value come from the same clamp, so the two halves of a side agree even when n was out
// of range.
job::FurnitureSide clamped_side(units::Length n) {
  units::ClampedLength c = units::clamped_length_text(n);
  return job::FurnitureSide{std::move(c.text), c.value};
}

// Drops the room id, which only the shared list needs; as_placed puts it back.
job::Furniture as_piece(const job::PlacedFurniture& placed) {
  return job::Furniture{placed.name, placed.width, placed.depth, placed.at, placed.turned};
}

job::PlacedFurniture as_placed(std::string room, const job::Furniture& piece) {
  return job::PlacedFurniture{std::move(room), piece.name, piece.width,
                              piece.depth,     piece.at,   piece.turned};
}

// Keeps its pieces in its own list: a drawn room that is no merge.
bool keeps_own_list(const job::Job& job, std::string_view id) {
  return job::find_drawn_room(job, id) && !job::find_merge(job, id);
}

// A merge takes furniture as a whole, but its parts do not, so a piece dropped over a part has to
// land in the merge. Rooms with stairs take none.
bool takes_furniture(const job::Job& job, const PlanRoom& room) {
  return !room.stairs && (room.merge || job::merge_of_part(job, room.id) == nullptr);
}

// Does not check that the index still fits or that the shared piece belongs to ref.room; callers
// look the ref up with furniture_record or plan_furniture_with_frame first.
void take_out(job::Job& job, const FurnitureRef& ref) {
  if (!ref.own_list) {
    erase_at(job.furniture, ref.index);
    return;
  }
  if (const auto at = job::find_drawn_room(job, ref.room))
    erase_at((*job.drawn)[*at].furniture, ref.index);
}

// Appends the piece to the room's list; its index there.
std::size_t put_in(job::Job& job, std::string_view room, const job::Furniture& piece, bool own) {
  // The room lookup is dereferenced unchecked, so `own` may be true only when keeps_own_list holds
  // for this room in the same job.
  if (own) {
    auto& list = (*job.drawn)[*job::find_drawn_room(job, room)].furniture;
    if (!list) list.emplace();
    list->push_back(piece);
    return list->size() - 1;
  }
  if (!job.furniture) job.furniture.emplace();
  job.furniture->push_back(as_placed(std::string(room), piece));
  return job.furniture->size() - 1;
}

// The sums are taken in 128 bits because two large coordinates could overflow 64. An odd sum is
// cut toward zero: 0 and 97 give 48, -3 and 0 give -1.
PlanPoint midpoint(const geom::PlanBox& box) {
  return {static_cast<std::int64_t>((base::i128(box.min_x) + box.max_x) / 2),
          static_cast<std::int64_t>((base::i128(box.min_y) + box.max_y) / 2)};
}

// Turns about the origin, not about the room: one quarter takes (3, 1) to (-1, 3). Counts wrap, so
// 5 quarters act as 1. Negation goes through saturating_sub because the lowest 64-bit value has no
// positive twin.
PlanPoint turned_quarters(PlanPoint p, unsigned quarters) {
  switch (quarters % 4) {
    case 1:
      return {saturating_sub(0, p.y), p.x};
    case 2:
      return {saturating_sub(0, p.x), saturating_sub(0, p.y)};
    case 3:
      return {p.y, saturating_sub(0, p.x)};
    default:
      return p;
  }
}

}  // namespace

// Answers a copy of the stored piece, or nothing when the ref no longer fits the lists. The
// editing functions use it as their test that a ref is still good.
std::optional<job::Furniture> furniture_record(const PlanEditor& editor, const FurnitureRef& ref) {
  const job::Job& job = editor.job;
  if (ref.own_list) {
    const auto at = job::find_drawn_room(job, ref.room);
    if (!at) return std::nullopt;
    const auto& list = (*job.drawn)[*at].furniture;
    if (!list || ref.index >= list->size()) return std::nullopt;
    return (*list)[ref.index];
  }
  if (!job.furniture || ref.index >= job.furniture->size()) return std::nullopt;
  const job::PlacedFurniture& placed = (*job.furniture)[ref.index];
  // The shared list mixes the pieces of many rooms, so after other edits an index can land on
  // another room's piece. Comparing the room catches that.
  if (placed.room != ref.room) return std::nullopt;
  return as_piece(placed);
}

std::optional<FramedFurniture> plan_furniture_with_frame(const PlanEditor& editor,
                                                         const FurnitureRef& ref) {
  const auto at = find_plan_furniture(editor.plan, ref);
  if (!at) return std::nullopt;
  const PlanGroup& group = editor.plan.groups[at->room.group];
  const PlanRoom& room = group.rooms[at->room.room];
  return FramedFurniture{room.furniture[at->index],
                         furniture_frame(editor.job, group, room.id, editor.plan.centre)};
}

RefusalCode replace_furniture(PlanEditor& editor, const FurnitureRef& ref, job::Furniture piece,
                              std::optional<std::string_view> label) {
  // This test is what allows the unchecked dereferences inside the edit below.
  if (!furniture_record(editor, ref)) return RefusalCode::nothing_to_do;
  edit_job_with_undo(editor, label, [&](job::Job& job) {
    if (ref.own_list) {
      auto& list = (*job.drawn)[*job::find_drawn_room(job, ref.room)].furniture;
      (*list)[ref.index] = std::move(piece);
    } else {
      (*job.furniture)[ref.index] = as_placed(ref.room, piece);
    }
  });
  return RefusalCode::done;
}

// Writes the piece at a box on the plan and picks its room from the middle of that box. The box
// decides the room, not the ref, so resizing can move a piece to another room just as dragging
// can.
std::expected<FurnitureRef, RefusalCode> put_furniture_at(
    PlanEditor& editor, const FurnitureRef& ref, const job::Furniture& piece,
    const geom::PlanBox& box, bool turned_on_plan, std::string_view label) {
  const auto framed = plan_furniture_with_frame(editor, ref);
  if (!framed) return std::unexpected(RefusalCode::nothing_to_do);
  std::optional<RoomRef> target;
  // The first room under the middle that takes furniture wins; stairs and parts of a merge are
  // passed over.
  for (const RoomRef& under : snap::rooms_at_point(editor.plan, midpoint(box))) {
    if (takes_furniture(editor.job, editor.plan.groups[under.group].rooms[under.room])) {
      target = under;
      break;
    }
  }
  const PlanRoom* into = target ? &editor.plan.groups[target->group].rooms[target->room] : nullptr;
  // With no room under the middle the piece stays in its present room's list, even though its box
  // now lies outside.
  if (!into || into->id == ref.room) {
    const RefusalCode done = replace_furniture(
        editor, ref, furniture_from_plan_box(framed->frame, piece, box, turned_on_plan), label);
    if (done != RefusalCode::done) return std::unexpected(done);
    return ref;
  }
  // Copied because `into` points into the editor's plan, and the id is still needed after the edit
  // for the returned ref.
  const std::string id = into->id;
  // The record is worked out in the new room's frame; the old room's frame would give a position
  // that means something else there.
  const RoomFrame frame =
      furniture_frame(editor.job, editor.plan.groups[target->group], id, editor.plan.centre);
  const job::Furniture moved = furniture_from_plan_box(frame, piece, box, turned_on_plan);
  const bool own = keeps_own_list(editor.job, id);
  std::size_t index = 0;
  edit_job_with_undo(editor, label, [&](job::Job& job) {
    // Removal comes first because both rooms may share the job's list. Moving piece 0 of 3 leaves
    // 2, and appending gives index 2. Appending first would give 3, which is past the end once the
    // old entry is gone.
    take_out(job, ref);
    index = put_in(job, id, moved, own);
  });
  return FurnitureRef{id, index, own};
}

// Puts a new piece with its middle at `at`. Unlike a drag, which passes over rooms that take no
// furniture, this names the reason for refusing the chosen room.
std::expected<FurnitureRef, RefusalCode> place_furniture(PlanEditor& editor, RoomRef room,
                                                         geom::PlanPoint at,
                                                         const FurnitureKind& kind) {
  const std::vector<PlanGroup>& groups = editor.plan.groups;
  if (room.group >= groups.size() || room.room >= groups[room.group].rooms.size())
    return std::unexpected(RefusalCode::nothing_to_do);
  const PlanRoom& into = groups[room.group].rooms[room.room];
  if (into.stairs) return std::unexpected(RefusalCode::stairs);
  if (!into.merge && job::merge_of_part(editor.job, into.id) != nullptr)
    return std::unexpected(RefusalCode::part_of_merge);
  const std::string id = into.id;
  const bool own = !into.merge && keeps_own_list(editor.job, id);
  const RoomFrame frame = furniture_frame(editor.job, groups[room.group], id, editor.plan.centre);
  // The corner is snapped, not the middle, so the piece may sit slightly off the point asked for.
  // At (1000, 800) a piece of 640 by 320 has its corner at (680, 640) before snapping.
  const PlanPoint corner = snap_to_room_inches(
      frame, {saturating_sub(at.x, kind.width / 2), saturating_sub(at.y, kind.depth / 2)});
  const geom::PlanBox box{corner.x, corner.y, saturating_add(corner.x, kind.width),
                          saturating_add(corner.y, kind.depth)};
  job::Furniture piece;
  piece.name = kind.name;
  piece.width = clamped_side(kind.width);
  piece.depth = clamped_side(kind.depth);
  // Name and sides are filled in first, since the conversion takes them from the piece it is
  // given; false means it starts unturned on the plan.
  piece = furniture_from_plan_box(frame, piece, box, false);
  std::size_t index = 0;
  edit_job_with_undo(editor, base::to_lower(kind.name) + " in " + into.name,
                     [&](job::Job& job) { index = put_in(job, id, piece, own); });
  return FurnitureRef{id, index, own};
}

// The size comes from the box on the plan, not from the stored sides, so a turned piece keeps its
// shape on screen. The corner is used as given, without snapping here.
std::expected<FurnitureRef, RefusalCode> move_furniture(PlanEditor& editor, const FurnitureRef& ref,
                                                        geom::PlanPoint top_left) {
  const auto piece = furniture_record(editor, ref);
  const auto framed = plan_furniture_with_frame(editor, ref);
  if (!piece || !framed) return std::unexpected(RefusalCode::nothing_to_do);
  const geom::PlanBox& now = framed->furniture.box;
  const geom::PlanBox box{top_left.x, top_left.y,
                          saturating_add(top_left.x, saturating_sub(now.max_x, now.min_x)),
                          saturating_add(top_left.y, saturating_sub(now.max_y, now.min_y))};
  return put_furniture_at(editor, ref, *piece, box, framed->furniture.turned_on_plan,
                          "move " + furniture_undo_name(*piece));
}

// `fixed` is the corner with the smallest x and y and stays put, while `dragged` sets the opposite
// one.
std::expected<FurnitureRef, RefusalCode> resize_furniture(PlanEditor& editor,
                                                          const FurnitureRef& ref,
                                                          geom::PlanPoint fixed,
                                                          geom::PlanPoint dragged) {
  const auto piece = furniture_record(editor, ref);
  const auto framed = plan_furniture_with_frame(editor, ref);
  if (!piece || !framed) return std::unexpected(RefusalCode::nothing_to_do);
  // Holds each axis between 6 inches and 100 feet past the fixed corner. With from 100 and to 50
  // the result is 196, so dragging past the fixed corner leaves the least size and never flips the
  // box. Near the top of the range both bounds saturate alike, which keeps the low one from
  // passing the high one, as std::clamp requires.
  const auto held = [](units::Length from, units::Length to) {
    return std::clamp(to, saturating_add(from, least_side), saturating_add(from, longest_side));
  };
  const PlanPoint far{held(fixed.x, dragged.x), held(fixed.y, dragged.y)};
  const units::Length along_x = saturating_sub(far.x, fixed.x);
  const units::Length along_y = saturating_sub(far.y, fixed.y);
  const bool turned = framed->furniture.turned_on_plan;
  job::Furniture sized = *piece;
  // On a turned piece the width runs along the plan's y. A box 320 across and 640 down then stores
  // width 640 and depth 320.
  sized.width = clamped_side(turned ? along_y : along_x);
  sized.depth = clamped_side(turned ? along_x : along_y);
  return put_furniture_at(editor, ref, sized, {fixed.x, fixed.y, far.x, far.y}, turned,
                          "size " + furniture_undo_name(*piece));
}

// Takes typed sides and grows or shrinks the piece from its corner with the smallest x and y. It
// goes through replace_furniture, so the piece keeps its room even if its middle leaves it, and
// the ref stays good.
RefusalCode set_furniture_size(PlanEditor& editor, const FurnitureRef& ref,
                               const job::FurnitureSide& width, const job::FurnitureSide& depth) {
  const auto piece = furniture_record(editor, ref);
  const auto framed = plan_furniture_with_frame(editor, ref);
  if (!piece || !framed) return RefusalCode::nothing_to_do;
  const geom::PlanBox& now = framed->furniture.box;
  const bool turned = framed->furniture.turned_on_plan;
  const units::Length along_x = turned ? depth.value : width.value;
  const units::Length along_y = turned ? width.value : depth.value;
  const geom::PlanBox box{now.min_x, now.min_y, saturating_add(now.min_x, along_x),
                          saturating_add(now.min_y, along_y)};
  job::Furniture sized = *piece;
  sized.width = width;
  sized.depth = depth;
  return replace_furniture(editor, ref, furniture_from_plan_box(framed->frame, sized, box, turned),
                           "size " + furniture_undo_name(*piece));
}

// Swaps the box's sides about its middle and flips the turned flag; the stored width and depth
// stay as they were.
RefusalCode turn_furniture(PlanEditor& editor, const FurnitureRef& ref) {
  const auto piece = furniture_record(editor, ref);
  const auto framed = plan_furniture_with_frame(editor, ref);
  if (!piece || !framed) return RefusalCode::nothing_to_do;
  const geom::PlanBox& now = framed->furniture.box;
  const units::Length w = saturating_sub(now.max_x, now.min_x);
  const units::Length d = saturating_sub(now.max_y, now.min_y);
  // A box of 640 by 320 at (0, 0) moves to (160, -160) and becomes 320 by 640, with its middle
  // still at (320, 160). Halving cuts toward zero, so an odd difference of 33 shifts by 16 one way
  // and 16 back on the next turn. Flooring would shift back by 17 and make the corner creep.
  const units::Length x = saturating_add(now.min_x, saturating_sub(w, d) / 2);
  const units::Length y = saturating_add(now.min_y, saturating_sub(d, w) / 2);
  const geom::PlanBox box{x, y, saturating_add(x, d), saturating_add(y, w)};
  return replace_furniture(
      editor, ref,
      furniture_from_plan_box(framed->frame, *piece, box, !framed->furniture.turned_on_plan),
      "turn " + furniture_undo_name(*piece));
}

RefusalCode rename_furniture(PlanEditor& editor, const FurnitureRef& ref, std::string_view name) {
  const auto piece = furniture_record(editor, ref);
  if (!piece) return RefusalCode::nothing_to_do;
  const std::string_view trimmed = base::trim(name);
  // Refused before any edit, so a blank name leaves the old one and adds no undo step.
  if (trimmed.empty()) return RefusalCode::name_needed;
  job::Furniture renamed = *piece;
  renamed.name = std::string(trimmed);
  // The undo label is built from the old piece, so it carries the name from before the change.
  return replace_furniture(editor, ref, std::move(renamed),
                           "rename " + furniture_undo_name(*piece));
}

RefusalCode remove_furniture(PlanEditor& editor, const FurnitureRef& ref) {
  const auto piece = furniture_record(editor, ref);
  if (!piece) return RefusalCode::nothing_to_do;
  edit_job_with_undo(editor, "remove " + furniture_undo_name(*piece),
                     [&](job::Job& job) { take_out(job, ref); });
  return RefusalCode::done;
}

// Keeps furniture in place relative to its room after the room was moved or turned in `edited`.
// Must run while editor.plan still shows the state before that change, because the old outlines
// are read from it.
void carry_furniture(const PlanEditor& editor, job::Job& edited, std::span<const std::string> ids,
                     unsigned quarter_turns) {
  std::vector<std::string> kept;
  for (const std::string& id : ids)
    if (room_has_furniture_to_carry(edited, id)) kept.push_back(id);
  // Leaves early to spare the recompute below when no listed room has furniture to carry.
  if (kept.empty()) return;
  // One recompute serves all the ids, since the loop below changes only furniture and not the
  // rooms.
  const Plan moved = recompute_plan(edited, editor.solved, editor.focus_merge_id,
                                    editor_settings_in_force(editor));
  // Each plan has its own centre, and changing one room can shift it, so old positions are read
  // with the old centre and new ones written with the new.
  const RoomFrame from = drawn_frame(editor.plan.centre);
  const RoomFrame to = drawn_frame(moved.centre);
  // Only an odd number of quarters swaps the piece's direction; after two it lies along the same
  // axis again.
  const bool quarter = quarter_turns % 2 == 1;
  for (const std::string& id : kept) {
    const auto old_ref = snap::room_ref_by_id(editor.plan, id);
    const auto new_ref = snap::room_ref_by_id(moved, id);
    // A room absent from either plan, or one whose outlines give no offset, keeps its pieces
    // exactly as stored.
    if (!old_ref || !new_ref) continue;
    const auto offset = outline_carry_offset(
        editor.plan.groups[old_ref->group].rooms[old_ref->room].outline,
        moved.groups[new_ref->group].rooms[new_ref->room].outline, quarter_turns);
    if (!offset) continue;
    // Turn first, then shift, the order the offset was worked out for. With one quarter and an
    // offset of (10, 0), the point (3, 1) goes to (-1, 3) and then to (9, 3).
    const PointMapping mapping = [&](PlanPoint p) {
      const PlanPoint t = turned_quarters(p, quarter_turns);
      return PlanPoint{saturating_add(t.x, offset->x), saturating_add(t.y, offset->y)};
    };
    // Tested before the drawn rooms because a merge keeps its pieces in the shared list even when
    // its id is also found there, the same rule as keeps_own_list.
    if (job::find_merge(edited, id)) {
      if (!edited.furniture) continue;
      for (job::PlacedFurniture& placed : *edited.furniture) {
        if (placed.room != id) continue;
        placed = as_placed(placed.room,
                           place_furniture_record(as_piece(placed), from, to, mapping, quarter));
      }
      continue;
    }
    const auto at = job::find_drawn_room(edited, id);
    if (!at || !(*edited.drawn)[*at].furniture) continue;
    for (job::Furniture& piece : *(*edited.drawn)[*at].furniture)
      piece = place_furniture_record(piece, from, to, mapping, quarter);
  }
}

}  // namespace moves
}  // namespace plyfold::plan::edit
