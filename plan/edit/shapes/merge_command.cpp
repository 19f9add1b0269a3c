/*
 * Turns a pick of rooms into one merged room or a refusal. The picked ids are put in plan order,
 * and check_gaps decides which doors between facing walls become openings. Its openings and gap
 * rectangles go to the builder for drawn rooms, while a pick holding another kind of room goes to
 * the builder that keeps the parts. The builder edits a copy of the editor, whose plan is compared
 * with the old one before the result is handed back. merge_step then moves the finished job into
 * the real editor, so a refusal there changes just the message.
 */
#include "plan/edit/shapes/merge_command.hpp"

#include <algorithm>
#include <limits>
#include <ranges>

#include "base/arith.hpp"
#include "geom/boolean.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/facts/room_records.hpp"
#include "plan/edit/shapes/merge_drawn.hpp"
#include "plan/edit/shapes/merge_gaps.hpp"
#include "plan/edit/shapes/merge_kept.hpp"
#include "plan/merge/effect_words.hpp"
#include "plan/merge/merge_words.hpp"
#include "plan/merge/preview.hpp"
#include "plan/merge/preview_lists.hpp"
#include "plan/model/job_words.hpp"
#include "plan/rebuild/room_floor.hpp"
#include "plan/rebuild/room_steps.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/rooms/sort_orders.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/note_frame.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

namespace {

using base::saturating_add;
using base::saturating_sub;
using units::Length;

// `openings` has one entry per door, or per pair of doors lined up across a gap. `gaps` has one
// rectangle per facing gap, with or without an opening, in the order that MergeOpening::gap counts
// by.
struct GapChecks {
  std::vector<merge::MergeOpening> openings;
  std::vector<geom::Shape> gaps;
};

// Works in passes: slanted walls, then the doors gap by gap, then gaps left with no opening, then
// openings that would run into a room outside the merge. The first trouble found is the refusal,
// so the order of the passes decides which sentence the user reads. `rooms` must hold distinct
// rooms, since the gaps name them by their place in that list.
std::expected<GapChecks, MergeRefusal> check_gaps(const PlanEditor& editor,
                                                  std::span<const PlanRoom* const> rooms,
                                                  bool all_drawn, std::string_view drag_key) {
  const Plan& plan = editor.plan;
  const Length limit = plan.wall_thickness;
  GapChecks out;
  const auto refuse = [](std::string sentence) {
    return std::unexpected(MergeRefusal{RefusalCode::wall_between, std::move(sentence)});
  };
  if (const auto pair = slanted_walls_facing(rooms, limit)) {
    return refuse(merge::merge_pair_refusal_text(rooms, pair->first, pair->second,
                                                 {false, 0, all_drawn, std::string(drag_key)}));
  }
  const std::vector<FacingGap> gaps = facing_wall_gaps(rooms, limit);
  std::vector<bool> has_opening(gaps.size(), false);
  // A door whose doorway another picked room already floors is no door on
  // the gap: made an opening, its strip would be counted twice and the
  // merged floor would not add up.
  std::vector<geom::Shape> picked_floor;
  // The floors are united once for all the gaps, and not at all when no walls face each other. If
  // the union fails, the list of separate floors is used as it stands.
  if (!gaps.empty()) {
    for (const PlanRoom* room : rooms) {
      std::vector<geom::Shape> own = room_floor_shapes(*room);
      picked_floor.insert(picked_floor.end(), own.begin(), own.end());
    }
    if (geom::BooleanAnswer united = geom::union_shapes(picked_floor))
      picked_floor = std::move(*united);
  }
  for (std::size_t g = 0; g < gaps.size(); ++g) {
    const FacingGap& gap = gaps[g];
    const PlanRoom& a = *rooms[gap.first];
    const PlanRoom& b = *rooms[gap.second];
    std::vector<GapDoor> side_a = doors_on_facing_wall(a, gap, true);
    std::vector<GapDoor> side_b = doors_on_facing_wall(b, gap, false);
    keep_doors_off_floor(side_a, gap, picked_floor);
    keep_doors_off_floor(side_b, gap, picked_floor);
    if (side_a.empty() && side_b.empty()) continue;
    // A merge that keeps its parts is given no openings, so there a single door left on a gap ends
    // the merge.
    if (!all_drawn) return refuse(door_between_text(a.name, b.name));
    // Both sides are tested for doors that lie partly off the stretch before an opening is made,
    // so the pairing below deals with whole doors.
    for (const GapDoor& door : side_a) {
      if (!door.whole)
        return refuse(door_partly_on_stretch_text(door_phrase(door, a.name), b.name));
    }
    for (const GapDoor& door : side_b) {
      if (!door.whole)
        return refuse(door_partly_on_stretch_text(door_phrase(door, b.name), a.name));
    }
    // Marks the doors of side B already joined to a door of side A, so that one doorway drawn in
    // both rooms does not give two openings.
    std::vector<bool> used(side_b.size(), false);
    const auto add = [&](const GapDoor& door, std::vector<std::pair<std::string, std::size_t>> refs,
                         bool both) {
      merge::MergeOpening opening;
      opening.strip = gap_rectangle(gap, door.low, door.high);
      // The caps are slivers one unit long just past the two ends of the strip: a door from 100 to
      // 900 gets caps 99 to 100 and 900 to 901. The saturating steps keep a door at the edge of
      // the number range from wrapping round.
      opening.end_caps = {gap_rectangle(gap, saturating_sub(door.low, 1), door.low),
                          gap_rectangle(gap, door.high, saturating_add(door.high, 1))};
      opening.doors = std::move(refs);
      opening.width = door.width;
      opening.kind = door.kind;
      opening.drawn_on_both = both;
      opening.room_a = a.name;
      opening.room_b = b.name;
      opening.sentence = merge::opening_change_text(door.width, door.kind, both, a.name, b.name,
                                                    geom::shape_area(opening.strip));
      opening.gap = g;
      out.openings.push_back(std::move(opening));
      has_opening[g] = true;
    };
    for (const GapDoor& door : side_a) {
      std::vector<std::size_t> over;
      for (std::size_t k = 0; k < side_b.size(); ++k) {
        // Both comparisons are strict, so doors that merely touch do not count as overlapping: 0
        // to 800 beside 800 to 1600 gives two openings.
        if (side_b[k].low < door.high && door.low < side_b[k].high) over.push_back(k);
      }
      // With a door from 100 to 900 on side A, no door opposite makes an opening for that door
      // alone, and one from exactly 100 to 900 makes a shared opening that lists both. One from
      // 150 to 900, or two doors opposite, is refused, and the sentence names the first that
      // overlaps.
      if (over.empty()) {
        add(door, {{a.id, door.door_ref}}, false);
      } else if (over.size() == 1 && side_b[over[0]].low == door.low &&
                 side_b[over[0]].high == door.high) {
        used[over[0]] = true;
        add(door, {{a.id, door.door_ref}, {b.id, side_b[over[0]].door_ref}}, true);
      } else {
        return refuse(doors_not_lined_up_text(door_phrase(door, a.name),
                                              door_phrase(side_b[over[0]], b.name)));
      }
    }
    for (std::size_t k = 0; k < side_b.size(); ++k) {
      // A door still unused here overlaps nothing on side A, because an overlap either matched
      // exactly and was marked or has already refused the merge.
      if (!used[k]) add(side_b[k], {{b.id, side_b[k].door_ref}}, false);
    }
  }
  for (std::size_t g = 0; g < gaps.size(); ++g) {
    if (has_opening[g] || !gaps[g].covered.empty()) continue;
    // One opening is enough to join a pair of rooms. If two rooms face each other across two gaps
    // and a door stands on one, the other gap does not refuse the merge.
    const bool pair_opened =
        std::ranges::any_of(std::views::iota(std::size_t{0}, gaps.size()), [&](std::size_t h) {
          return has_opening[h] && gaps[h].first == gaps[g].first &&
                 gaps[h].second == gaps[g].second;
        });
    if (pair_opened) continue;
    // The offset carries a sign for the side the facing wall lies on, and the sentence needs the
    // plain distance: -120 becomes 120. Subtracting with saturation also covers the lowest value,
    // which has no positive counterpart.
    const Length apart = gaps[g].offset < 0 ? saturating_sub(0, gaps[g].offset) : gaps[g].offset;
    return refuse(merge::merge_pair_refusal_text(rooms, gaps[g].first, gaps[g].second,
                                                 {true, apart, all_drawn, std::string(drag_key)}));
  }
  // An opening adds floor where the wall stood, so it is tested against the placed rooms outside
  // the pick. Picked rooms are passed over by id, and an overlap of 0, where the edges just touch,
  // is allowed.
  for (const merge::MergeOpening& opening : out.openings) {
    for (const PlanGroup& group : plan.groups) {
      if (group.kind == PlanGroupKind::unplaced) continue;
      for (const PlanRoom& room : group.rooms) {
        if (std::ranges::any_of(rooms, [&](const PlanRoom* r) { return r->id == room.id; }))
          continue;
        if (overlap_area(room_floor_shapes(room), std::span(&opening.strip, 1)) > 0) {
          return refuse(opening_runs_into_text(opening.width, opening.kind, opening.room_a,
                                               opening.room_b, room.name));
        }
      }
    }
  }
  // The whole stretch of the gap is recorded here, not just the part under a door; the drawn
  // builder hands these rectangles to its check for holes.
  for (const FacingGap& gap : gaps)
    out.gaps.push_back(gap_rectangle(gap, gap.stretch_low(), gap.stretch_high()));
  return out;
}

}  // namespace

// Asks the plan for the room's kind and the job for its record, and both must agree. An id that
// the plan does not show gives false.
bool is_plain_drawn_room(const PlanEditor& editor, std::string_view id) {
  const PlanRoom* room = merge::first_plan_room(editor.plan, id);
  return room && room_kind(*room) == RoomKind::drawn && !job::merge_of_part(editor.job, id) &&
         job::find_drawn_room(editor.job, id).has_value();
}

// Takes the picked ids in the order of picking, repeats allowed. The copy is dropped on a refusal,
// so nothing has to be undone.
std::expected<MergeOutcome, MergeRefusal> merge_rooms(const PlanEditor& editor,
                                                      std::span<const std::string> picked,
                                                      std::string_view drag_key) {
  const Plan& plan = editor.plan;
  std::vector<std::string> names;
  for (const std::string& id : picked) {
    // The names keep the order of picking for the label; the sort below touches a separate list.
    if (const PlanRoom* room = merge::first_plan_room(plan, id)) names.push_back(room->name);
  }
  std::vector<std::string> sorted(picked.begin(), picked.end());
  sort_by_plan_position(sorted, plan);

  PlanEditor copy = editor;
  // Cleared so that a message found on the copy later is known to come from the builder and not
  // from an earlier edit.
  copy.message.reset();
  copy.pending_label.reset();

  std::vector<const PlanRoom*> rooms;
  // False means that the gap checks are skipped, not that the merge is refused: the builder gives
  // its own answer for such a pick. `rooms` may then be cut short by the break, so it must not be
  // used without testing this first.
  bool checks = !plan.groups.empty();
  for (const std::string& id : sorted) {
    const PlanGroup* group = nullptr;
    const PlanRoom* room = merge::first_plan_room(plan, id, &group);
    if (!room || room->stairs || group->kind == PlanGroupKind::unplaced ||
        (!room->merge && job::merge_of_part(editor.job, id))) {
      checks = false;
      break;
    }
    if (std::ranges::find(rooms, room) == rooms.end()) rooms.push_back(room);
  }
  // The test for an empty list is needed because all_of is true for an empty range, which would
  // send an empty pick to the drawn builder.
  const bool all_drawn = !sorted.empty() && std::ranges::all_of(sorted, [&](const std::string& id) {
    return is_plain_drawn_room(editor, id);
  });
  GapChecks gaps;
  // Without a wall thickness there is no distance to look across, and one room picked twice leaves
  // a single entry in `rooms`.
  if (checks && plan.wall_thickness > 0 && rooms.size() >= 2) {
    auto checked = check_gaps(editor, rooms, all_drawn, drag_key);
    if (!checked) return std::unexpected(checked.error());
    gaps = std::move(*checked);
  }

  std::optional<std::string> overlap;
  if (!sorted.empty() && std::ranges::all_of(sorted, [&](const std::string& id) {
        return merge::first_plan_room(plan, id) != nullptr;
      })) {
    // A room picked twice must be summed once, or its own floor would look like an overlap.
    std::vector<const PlanRoom*> distinct;
    for (const std::string& id : sorted) {
      const PlanRoom* room = merge::first_plan_room(plan, id);
      if (std::ranges::find(distinct, room) == distinct.end()) distinct.push_back(room);
    }
    base::i128 sum = 0;
    std::vector<geom::Shape> floors;
    for (const PlanRoom* room : distinct) {
      sum += room_floor_area(*room);
      std::vector<geom::Shape> own = room_floor_shapes(*room);
      floors.insert(floors.end(), own.begin(), own.end());
    }
    const geom::BooleanAnswer united = geom::union_shapes(floors);
    // Floors that overlap cover less together than their sum. Doubled areas of 200 and 150 with a
    // union of 300 give a note, since 300 is below 350; rooms that only touch give none.
    if (united && doubled_area_of(*united) < sum)
      overlap = merge::overlap_note(sum, doubled_area_of(*united));
  }

  const std::expected<std::string, RefusalCode> built =
      all_drawn ? merge_into_drawn_room(copy, sorted, gaps.openings, gaps.gaps)
                : merge_keeping_parts(copy, sorted);
  if (!built) {
    // A sentence from the builder comes first. The general one below fills in for crossing walls
    // alone, and other codes go back without a sentence.
    std::optional<std::string> sentence = copy.message;
    if (built.error() == RefusalCode::walls_would_cross && !sentence) {
      sentence =
          "Not merged: the room these would make has two walls that meet at a point, or cross, and "
          "a room's outline can't. Drag one of the rooms where you want it first, then merge.";
    }
    return std::unexpected(MergeRefusal{built.error(), std::move(sentence)});
  }

  std::vector<geom::Shape> strips;
  std::vector<geom::Shape> caps;
  for (const merge::MergeOpening& opening : gaps.openings) {
    strips.push_back(opening.strip);
    caps.insert(caps.end(), opening.end_caps.begin(), opening.end_caps.end());
  }
  // This has to follow the builder, since it sets the plan and job as they were against those on
  // the copy. The strips and caps tell it where the openings lie.
  const std::vector<merge::MergeEffect> effects =
      merge::merge_preview(plan, editor.job, copy.plan, copy.job, sorted, *built, strips, caps);
  const auto all_stairs = [&](std::string_view name) {
    return all_named_rooms_are_stairs(editor, name);
  };
  if (std::optional<std::string> sentence = merge::outside_room_refusal_text(effects, all_stairs))
    return std::unexpected(MergeRefusal{RefusalCode::changes_outside, std::move(sentence)});

  std::string words;
  // The builder's notes come first, then the openings, then the overlap, joined by single spaces.
  // When none has anything to say, `words` stays absent and merge_step clears the message.
  for (const std::optional<std::string>& part :
       {copy.message, merge::merge_change_note(gaps.openings), overlap}) {
    if (part) words += (words.empty() ? "" : " ") + *part;
  }
  MergeOutcome outcome;
  outcome.job = std::move(copy.job);
  outcome.id = *built;
  outcome.label = "merge " + name_list_text(names);
  if (!words.empty()) outcome.words = std::move(words);
  if (const PlanRoom* room = merge::first_plan_room(copy.plan, *built)) {
    outcome.room_text = room->area_text;
    outcome.room_doubled_area = room_floor_area(*room);
  }
  for (const merge::MergeOpening& opening : gaps.openings)
    outcome.openings.push_back(OpeningSummary{opening.doors, geom::shape_area(opening.strip)});
  return outcome;
}

std::expected<std::string, RefusalCode> merge_step(PlanEditor& editor,
                                                   std::span<const std::string> picked,
                                                   std::string_view drag_key) {
  std::expected<MergeOutcome, MergeRefusal> outcome = merge_rooms(editor, picked, drag_key);
  if (!outcome) {
    // A refusal without a sentence clears the old message too, so the user is not left reading
    // words about an earlier edit.
    editor.message = outcome.error().sentence;
    return std::unexpected(outcome.error().code);
  }
  // The job is moved out of the outcome here, while the label, words and id are still intact for
  // the lines around it. The message is set after the edit so that the merge's own words are the
  // ones left standing.
  edit_job_with_undo(editor, outcome->label, [&](job::Job& job) { job = std::move(outcome->job); });
  editor.message = std::move(outcome->words);
  return outcome->id;
}

std::expected<std::string, RefusalCode> merge_picked(PlanEditor& editor,
                                                     std::span<const std::string> picked,
                                                     std::string_view drag_key) {
  return walls::note_frame(editor, "Merged.", [&] { return merge_step(editor, picked, drag_key); });
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
