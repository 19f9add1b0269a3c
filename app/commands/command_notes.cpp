/*
 * Reads the open job's screen and works out, for its editing, joist, carpet and align commands,
 * whether each can run now. A Note with no value means nothing stands in the way; a Note with text
 * is the reason to show. The helpers at the top turn the picked ids into room references on the
 * current plan, and pick_actions lists what the pick allows, each action with its own note.
 * edit_command_notes and carpet_command_refusals then look their notes up in that list through
 * first_note. The screen is taken as const throughout, and a job without an editor has to be ruled
 * out before its plan is read.
 */
#include "app/commands/command_notes.hpp"

#include <algorithm>
#include <utility>

#include "app/commands/refusal_text.hpp"
#include "app/commands/run_command.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/room_product.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/draw/composed/joist_painting.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/moves/picked_moves.hpp"
#include "plan/snap/overlap_clear.hpp"
#include "plan/walls/leftover_walls.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::commands {

namespace {

using plan::PlanRoom;
using plan::RoomRef;

const char* const two_rooms_text = "Pick two or more rooms first (Shift+click).";
const char* const go_to_seams_text = "Go to Seams, then pick a room.";

// No bounds check: the reference has to come from this same plan, unchanged since. The result
// points into the plan.
const PlanRoom& room_at(const plan::Plan& plan, RoomRef ref) {
  return plan.groups[ref.group].rooms[ref.room];
}

// Splits rooms three ways together with merged: a merged room is never drawn, and a room that is
// neither merged nor drawn is what the notes call measured.
bool drawn(const PlanRoom& room) { return !room.merge && room.measured_by.has_value(); }
bool merged(const PlanRoom& room) { return room.merge.has_value(); }

// Empty when the job has no editor, so a caller that gets at least one reference may read
// screen.editor without a test of its own.
std::vector<RoomRef> picked_refs(const JobScreen& screen) {
  if (!screen.editor) return {};
  return plan::walls::picked_room_refs(screen.picked_rooms, screen.editor->plan);
}

std::optional<RoomRef> single_picked(const JobScreen& screen) {
  if (!screen.editor) return std::nullopt;
  return plan::walls::single_picked_room(screen.picked_rooms, screen.editor->plan);
}

bool carpet_view(const JobScreen& screen) { return screen.seams_view && on_the_plan(screen); }

// An action that is listed without a note gives an empty Note, so the command can run; the
// fallback is used only when the action isn't listed at all. With one room picked, for example,
// Merge isn't listed and the caller's "Pick two rooms" text comes back.
Note first_note(const std::vector<PickAction>& actions, PickAction::Kind kind,
                std::string_view fallback) {
  for (const PickAction& a : actions) {
    if (a.kind == kind) return a.note;
  }
  return std::string(fallback);
}

// Null when there isn't a single picked room, when the host has no carpet layout, or when the
// layout doesn't have that room. The pointer leads into the layout the host lends for the frame,
// so don't keep it.
const layout::LaidRoom* single_laid_room(const JobScreen& screen, CommandHost& host) {
  const auto ref = single_picked(screen);
  if (!ref) return nullptr;
  const layout::CarpetLayout* carpet = host.latest_carpet_layout(screen);
  if (carpet == nullptr) return nullptr;
  return layout::laid_room_by_id(*carpet, room_at(screen.editor->plan, *ref).id);
}

// Why the picked leftover wall, found again on the plan, can't be deleted:
// the same order Remove wall refuses in. A drawn room's wall, or one no
// longer there, has no note.
Note leftover_wall_delete_note(const JobScreen& screen) {
  if (!screen.editor || !screen.picked_leftover_wall) return std::nullopt;
  const plan::Plan& plan = screen.editor->plan;
  // Only the room and the two ends are filled in: they are what the screen remembers of the pick,
  // and the search returns the wall with its current room reference.
  plan::walls::LeftoverWall picked;
  picked.room_id = screen.picked_leftover_wall->room_id;
  picked.low = screen.picked_leftover_wall->from;
  picked.high = screen.picked_leftover_wall->to;
  const std::optional<plan::walls::LeftoverWall> found =
      plan::walls::find_leftover_wall(plan, picked);
  if (!found) return std::nullopt;
  const PlanRoom& room = room_at(plan, found->room_ref);
  // The starting code stands for a room that is neither locked, merged nor drawn. The order of the
  // tests matters: a locked room that is also merged is reported as locked.
  plan::RefusalCode code = plan::RefusalCode::measured_room;
  if (room.locked) {
    code = plan::RefusalCode::locked;
  } else if (room.merge || job::merge_of_part(screen.editor->job, room.id) != nullptr) {
    // Covers both the merged room itself and a room that is a part of some merge in the job.
    code = plan::RefusalCode::merged_room;
  } else if (room.measured_by) {
    return std::nullopt;
  }
  return plan::walls::wall_not_removable_text(code, room.name);
}

}  // namespace

// The code is left at its default for NotDrawn; align_refusal_text returns on that kind before it
// would read it.
AlignRefusal align_refusal_of(const plan::edit::AlignOutcome& outcome) {
  if (outcome.kind == plan::edit::AlignOutcome::Kind::NotDrawn) {
    return AlignRefusal{AlignRefusal::Kind::NotDrawn, outcome.room, {}};
  }
  return AlignRefusal{AlignRefusal::Kind::Refused, outcome.room, outcome.code};
}

// Tested before screen.editor is dereferenced in the functions below, unless a non-empty pick has
// already shown that the editor is there.
bool job_failed(const JobScreen& screen) { return !screen.editor.has_value(); }

// With carpet set, the list covers the one laid room's carpet; otherwise it covers the picked
// rooms or, failing those, the picked door. An action missing from the list means the pick doesn't
// suit it, while an action with a note suits the pick but is refused for that reason.
std::vector<PickAction> pick_actions(const JobScreen& screen, CommandHost& host, bool carpet) {
  std::vector<PickAction> actions;
  if (job_failed(screen)) return actions;
  if (carpet) {
    const layout::LaidRoom* laid = single_laid_room(screen, host);
    if (laid == nullptr) return actions;
    actions.push_back({PickAction::Kind::TurnCarpet,
                       laid->stairs ? Note("Stairs are cut down the steps: no turning, no seams "
                                           "to move.")
                                    : std::nullopt});
    const auto& layout = screen.editor->job.layout;
    // Null when the job has no layout or no entry for this room; both count as an unchanged
    // carpet.
    const job::RoomLayout* entry =
        layout ? job::find_room_layout(layout->rooms, laid->id) : nullptr;
    // An entry alone isn't a change: it has to hold a lay, a shift or at least one fill for Reset
    // to have something to put back.
    const bool changed = entry != nullptr && (entry->lay || entry->shift || !entry->fills.empty());
    actions.push_back(
        {PickAction::Kind::ResetCarpet,
         changed ? std::nullopt
                 : Note("Nothing to put back: this room's carpet is as it was first laid.")});
    return actions;
  }
  const std::vector<RoomRef> refs = picked_refs(screen);
  const plan::Plan& plan = screen.editor->plan;
  if (!refs.empty()) {
    // Only the number of rooms is tested here, not whether they touch.
    if (refs.size() >= 2) actions.push_back({PickAction::Kind::Merge, std::nullopt});
    const auto any = [&](auto&& test) {
      return std::any_of(refs.begin(), refs.end(),
                         [&](RoomRef r) { return test(room_at(plan, r)); });
    };
    Note note;
    // One drawn room among the picks is enough to leave Delete without a note. Without any, a
    // single measured room decides the wording: a measured and a merged room together give the
    // measured text, and the merged text needs every pick to be merged.
    if (!any([](const PlanRoom& r) { return drawn(r); })) {
      note = any([](const PlanRoom& r) { return !merged(r); })
                 ? "Measured rooms are the job's measure: they aren't deleted."
                 : "A merged room: Unmerge it in its panel first, then delete the parts you drew.";
    }
    actions.push_back({PickAction::Kind::Delete, std::move(note)});
    return actions;
  }
  // Reached only when no room is picked, so picked rooms take precedence over a door. Kind 0 is
  // the measured door; any other kind counts as added and can be deleted.
  if (screen.picked_door) {
    const bool added = screen.picked_door->kind != 0;
    actions.push_back(
        {PickAction::Kind::Delete,
         added ? std::nullopt : Note("A measured door is the job's measure: it isn't deleted.")});
  }
  return actions;
}

// Gathers the notes for the edit commands in one pass. Off the plan, six of them share the
// go-to-plan text; on it, each gets its own test. The pick count and the hole notes are filled in
// either way.
CommandNotes edit_command_notes(const JobScreen& screen, CommandHost& host) {
  CommandNotes notes;
  const std::vector<RoomRef> refs = picked_refs(screen);
  notes.picked_count = refs.size();
  if (!on_the_plan(screen)) {
    const Note f2 = std::string(go_to_plan_text);
    notes.delete_ = notes.merge = notes.split = notes.turn = notes.cut_out = notes.duplicate = f2;
  } else {
    const std::vector<PickAction> actions = pick_actions(screen, host, false);
    // A leftover wall is judged before anything else picked. A picked window or piece of furniture
    // skips both branches, which leaves Delete without a note.
    if (screen.picked_leftover_wall) {
      notes.delete_ = leftover_wall_delete_note(screen);
    } else if (!screen.picked_window && !screen.picked_furniture) {
      notes.delete_ = first_note(
          actions, PickAction::Kind::Delete,
          "Pick a room you drew, a door, a window, furniture or a leftover wall, first.");
    }
    notes.merge = first_note(actions, PickAction::Kind::Merge,
                             "Pick two rooms that touch first (Shift+click).");
    if (refs.size() != 1) notes.split = std::string(split_pick_one_text);
    // Picked furniture leaves Turn without a note, whatever rooms are picked.
    if (!screen.picked_furniture) {
      if (refs.empty()) {
        notes.turn = std::string(pick_a_room_text);
      } else {
        // Turn is open to a single merged room or to picks that fall in one group; two rooms from
        // two different groups get the note.
        const bool one_merged = refs.size() == 1 && merged(room_at(screen.editor->plan, refs[0]));
        const bool one_group =
            plan::walls::picked_groups(screen.picked_rooms, screen.editor->plan).size() <= 1;
        if (!one_merged && !one_group) notes.turn = "Turn works on one room at a time: select one.";
      }
    }
    if (refs.size() != 2) {
      notes.cut_out =
          "Pick just two rooms, one over the other, first. Hold Alt as you drag to place a room "
          "over another.";
    }
    if (refs.empty()) notes.duplicate = std::string(pick_a_room_text);
  }
  // Outside the branch above because picked_hole_check makes its own test for the plan view and
  // for a failed job.
  const HoleCheck hole = picked_hole_check(screen);
  if (hole.kind == HoleCheck::Kind::Refused) notes.cut_hole = hole.text;
  // The hint is set even when the command is refused; a refusal gets the same hint as an ordinary
  // room.
  notes.cut_hole_hint =
      hole.kind == HoleCheck::Kind::Hole
          ? "Cut this shape out of the room under it, as a hole"
          : "Put a hole in this room (a kitchen island, a hearth, a crawlspace): type its size, "
            "drag it where it goes, then Cut hole again";
  return notes;
}

// Sorts the pick into refused, a hole shape, or a room to put a hole in. The text field depends on
// the kind: the reason when refused, the room's id for a hole, empty for a room.
HoleCheck picked_hole_check(const JobScreen& screen) {
  const auto refused = [](std::string_view text) {
    return HoleCheck{HoleCheck::Kind::Refused, std::string(text)};
  };
  if (job_failed(screen)) return refused(job_failed_text);
  if (!on_the_plan(screen)) return refused(go_to_plan_text);
  const std::vector<RoomRef> refs = picked_refs(screen);
  if (refs.empty()) return refused("Pick the room the hole goes in first.");
  if (refs.size() > 1) return refused("Pick one room, the one the hole goes in, first.");
  const PlanRoom& room = room_at(screen.editor->plan, refs[0]);
  // Tested before stairs, so a room that counts as a hole is accepted without looking at its
  // stairs.
  if (plan::snap::room_is_hole(room)) return HoleCheck{HoleCheck::Kind::Hole, room.id};
  if (room.stairs) return refused("Stairs take no hole: pick the room the hole goes in first.");
  return HoleCheck{HoleCheck::Kind::Room, {}};
}

// The lasting obstacles come first, the missing wall pick last, so nobody is told to click a wall
// in a room whose corners can't be edited anyway. when_wall_picked is what the caller wants said
// once a wall is ready: nothing for adding a corner, possibly the three-corner rule for deleting
// one.
Note corner_edit_note(const PlanRoom& room, const screen::RoomWallEdit& wall_edit,
                      Note when_wall_picked) {
  if (merged(room)) return "It's a merged room: Unmerge it, or Edit parts, first.";
  if (!drawn(room)) return "A measured room's corners come from its numbers.";
  if (room.locked) return "The room is locked: press L to unlock it.";
  // The room id is compared too, so a wall picked in another room doesn't count for this one.
  if (wall_edit.state.kind == screen::WallEditState::Kind::Wall && wall_edit.room_id == room.id) {
    return when_wall_picked;
  }
  return "Click a wall's square on the plan first: that's the wall.";
}

// Gives the notes for adding a corner, deleting a corner and setting the start corner. Obstacles
// that concern the whole screen or the pick fill all three with the same text; after that each
// gets its own.
CornerNotes command_refusal(const JobScreen& screen) {
  const auto all = [](std::string_view text) {
    const Note n = std::string(text);
    return CornerNotes{n, n, n};
  };
  if (job_failed(screen)) return all(job_failed_text);
  // on_the_plan can hold while the seams view is up, as carpet_view relies on, so seams_view needs
  // its own test.
  if (!on_the_plan(screen) || screen.seams_view) return all(go_to_plan_text);
  const auto ref = single_picked(screen);
  if (!ref) return all("Pick one room first.");
  const PlanRoom& room = room_at(screen.editor->plan, *ref);
  if (room.stairs) {
    const Note size = std::string("Not on stairs: their size is typed in Properties.");
    return CornerNotes{size, size, std::string("Stairs have no start corner.")};
  }
  CornerNotes notes;
  notes.add_point = corner_edit_note(room, screen.room_wall_edit, std::nullopt);
  // Deleting needs at least four corners beforehand: a four-cornered outline may go down to three,
  // while a triangle gets the note.
  notes.delete_point = corner_edit_note(
      room, screen.room_wall_edit,
      room.outline.size() < 4 ? Note("A room keeps three corners.") : std::nullopt);
  // Only a lock is reported here; any other answer from lock_refusal leaves the start corner
  // without a note.
  if (plan::edit::lock_refusal(*screen.editor, room.id) == plan::RefusalCode::locked) {
    notes.start_corner = edit_refusal_text(plan::RefusalCode::locked);
  }
  return notes;
}

Note joists_command_refusal(const JobScreen& screen) {
  if (job_failed(screen)) return std::string(job_failed_text);
  const auto rooms = plan::draw::rooms_needing_joists(screen.editor->plan, screen.editor->job);
  if (rooms.empty()) {
    return "No room has nail-down or staple-down hardwood. Set a hard surface's Install to "
           "Nail-down or Staple-down first.";
  }
  // Only a way the joists run answers the question: a room whose details
  // leave them out, or say they're not known, still asks it.
  const bool unanswered = std::any_of(rooms.begin(), rooms.end(), [](const auto& q) {
    // The entry holds an optional inside an optional; value_or folds a missing answer and an empty
    // one into the same empty value.
    const std::optional<job::Joists> joists = q.entry.joists.value_or(std::nullopt);
    return joists != job::Joists::x && joists != job::Joists::y;
  });
  if (unanswered) return std::nullopt;
  return "Every room's joists are answered. Pick a room to change its answer in Properties.";
}

// The job's first product sets both the wording and the count: a boxed one turns the hint to hard
// surface, and only the rooms and flights on that product are counted. A job without products uses
// the carpet wording and counts the whole plan. When the count is zero, the sentence about what
// would change is left off.
std::string library_pick_hint(const JobScreen& screen, CommandHost& host) {
  const std::string carpet_base = "Pick the job's carpet from the shop's products";
  if (job_failed(screen)) return carpet_base;
  const auto& layout = screen.editor->job.layout;
  const bool has_products = layout && !layout->products.empty();
  const bool hard = has_products && layout->products.front().kind == job::ProductKind::boxed;
  const std::string base =
      hard ? "Pick the job's hard surface from the shop's products" : carpet_base;
  RoomsAndFlights count;
  if (has_products) {
    const std::vector<RoomsAndFlights> per = host.counted_rooms_per_product(screen);
    if (!per.empty()) count = per.front();
  } else {
    count = host.count_rooms_and_flights(screen);
  }
  if (count.rooms + count.flights == 0) return base;
  return base + ": " + host.product_change_scope_text(count) +
         ". To change one room, pick the room and use its Product row.";
}

// An empty action list falls back to the pick-a-room text. That happens with no pick, but also
// with several rooms picked or while no carpet is laid out for the room.
CarpetRoomNotes carpet_command_refusals(const JobScreen& screen, CommandHost& host) {
  if (!carpet_view(screen)) {
    const Note n = std::string(go_to_seams_text);
    return {n, n};
  }
  const std::vector<PickAction> actions = pick_actions(screen, host, true);
  return {first_note(actions, PickAction::Kind::TurnCarpet, pick_a_room_text),
          first_note(actions, PickAction::Kind::ResetCarpet, pick_a_room_text)};
}

// A lay stored in the job's layout for this room wins; when none is stored, the answer is the
// free_lay of the laid room. lay_unset goes back to the caller only where there is no single laid
// room to ask, or if free_lay itself is unset.
std::uint8_t picked_room_lay(const JobScreen& screen, CommandHost& host) {
  if (!carpet_view(screen) || job_failed(screen)) return layout::lay_unset;
  const layout::LaidRoom* laid = single_laid_room(screen, host);
  if (laid == nullptr) return layout::lay_unset;
  const std::uint8_t lay = layout::room_lay_and_shift(screen.editor->job.layout, laid->id).lay;
  return lay == layout::lay_unset ? laid->free_lay : lay;
}

// The cheap tests come first, and the failed-job test has to stay ahead of align_precheck, which
// is handed the editor itself. A precheck without a result means Align can run.
Note align_refusal(const JobScreen& screen) {
  if (!on_the_plan(screen)) return std::string(go_to_plan_text);
  if (job_failed(screen)) return std::string(job_failed_text);
  if (picked_refs(screen).size() < 2) return std::string(two_rooms_text);
  if (const std::optional<plan::edit::AlignOutcome> refused =
          plan::edit::align_precheck(*screen.editor, screen.picked_rooms.ids)) {
    return align_refusal_text(align_refusal_of(*refused));
  }
  return std::nullopt;
}

MenuEntry line_up_menu_entry(Side side, Note note) {
  // labels and hints are both indexed by the byte of Side, so their order has to follow left,
  // right, top, bottom.
  static constexpr std::string_view labels[] = {"Align left", "Align right", "Align top",
                                                "Align bottom"};
  static constexpr std::string_view hints[] = {
      "Move the other picked rooms across so their left sides line up with the first room you "
      "picked",
      "Move the other picked rooms across so their right sides line up with the first room you "
      "picked",
      "Move the other picked rooms up or down so their tops line up with the first room you "
      "picked",
      "Move the other picked rooms up or down so their bottoms line up with the first room you "
      "picked"};
  auto i = static_cast<std::size_t>(side);
  // Side::none is 255 and would index past the tables, so it becomes 0. The command is built from
  // the same i, which keeps the row's words and its action in step.
  if (i > 3) i = 0;
  return menu_entry_with_note(
      menu_item(labels[i], hints[i], command_with(CommandCode::AlignRooms, static_cast<Side>(i))),
      note);
}

std::string align_refusal_text(const AlignRefusal& refusal) {
  if (refusal.kind == AlignRefusal::Kind::NotDrawn) {
    return refusal.room + " wasn't drawn here: Align moves rooms you drew.";
  }
  // A lock gets its own sentence here because it can name the menu item that lifts it; the other
  // codes use the shared refusal texts after the room's name.
  if (refusal.code == plan::RefusalCode::locked) {
    return refusal.room + " is locked: unlock it first (Edit > Lock or unlock).";
  }
  return refusal.room + ": " + edit_refusal_text(refusal.code).value_or("");
}

std::string cut_out_tip() {
  return "Cut the smaller room out of the bigger one; the smaller stays. Hold Alt as you drag to "
         "place a room over another";
}

}  // namespace plyfold::app::commands
