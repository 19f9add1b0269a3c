/*
 * Carries out the requests gathered in a PanelRequests on the job screen and its plan editor.
 * Control enters at carry_out_panel_requests, which goes through the fields in a fixed order and
 * hands each to a helper here or to the CommandHost. A typical helper finds the picked thing again
 * on the current plan, calls the matching plan edit and turns a refusal code into js.message_text.
 * The editor and the pick fields are shared by all of them, so an earlier request can change what
 * a later one finds. Several helpers dereference js.editor without a test, and the entry function
 * tests it for them.
 */
#include "app/props/rows/panel_requests.hpp"

#include <algorithm>
#include <expected>
#include <type_traits>

#include "app/canvas/painters/door_refs.hpp"
#include "app/commands/refusal_text.hpp"
#include "app/props/rows/furniture_section.hpp"
#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/details_words_compass.hpp"
#include "plan/edit/facts/door_edits.hpp"
#include "plan/edit/facts/doorway_transitions.hpp"
#include "plan/edit/facts/joist_edits.hpp"
#include "plan/edit/facts/room_details_edit.hpp"
#include "plan/edit/moves/furniture_edits.hpp"
#include "plan/edit/moves/stairs_edits.hpp"
#include "plan/edit/moves/window_edits.hpp"
#include "plan/edit/shapes/measured_edits.hpp"
#include "plan/edit/shapes/merge_kept.hpp"
#include "plan/edit/shapes/opening_join.hpp"
#include "plan/edit/shapes/room_naming.hpp"
#include "plan/edit/shapes/split_room.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/door_code.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::props {
inline namespace rows {
namespace {

// The refusal's words, or none when it has none.
std::optional<std::string> refusal_words(plan::RefusalCode code) {
  // Callers often assign this straight to message_text, so a code without words also clears the
  // message shown before.
  return commands::edit_refusal_text(code);
}

// Stops at the first refusal, whose words become the message; done, the
// message stays as it was.
void carry_out_panel_edits(plan::PlanEditor& editor, screen::JobScreen& js,
                           const std::vector<PanelEdit>& edits) {
  // Edits take effect one by one in list order, and nothing here takes an earlier one back. With
  // three edits and the second refused, the first stays applied and the third is never tried.
  for (const PanelEdit& edit : edits) {
    const std::expected<bool, plan::RefusalCode> done = std::visit(
        [&](const auto& e) -> std::expected<bool, plan::RefusalCode> {
          // The type is chosen at compile time. Whatever is not a TreadThicknessEdit must have a
          // room_id and an edit that apply_room_note_edit accepts, so a new alternative without
          // them does not compile until it gets its own branch here.
          if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TreadThicknessEdit>) {
            return plan::edit::set_tread_thickness(editor, e.room_id, e.thickness);
          } else {
            return plan::edit::edit_room_details_change(
                editor, e.room_id,
                [&](job::RoomDetails& d) { job::apply_room_note_edit(e.edit, d); });
          }
        },
        edit);
    if (!done) {
      js.message_text = refusal_words(done.error());
      return;
    }
  }
}

// Needs js.editor to be set, which carry_out_panel_requests checks before the call. It acts on a
// single picked room and does nothing when there isn't exactly one.
void carry_out_joists_answer(screen::JobScreen& js, const JoistsAnswer& answer) {
  plan::PlanEditor& editor = *js.editor;
  const std::optional<plan::RoomRef> one =
      plan::walls::single_picked_room(js.picked_rooms, editor.plan);
  if (!one) return;
  // The id is a copy, not a reference into the plan, because it is used again after the edit has
  // changed the editor.
  const std::string id = editor.plan.groups[one->group].rooms[one->room].id;
  if (const JoistsPick* pick = std::get_if<JoistsPick>(&answer)) {
    const auto done = plan::edit::set_joists(editor, id, pick->joists);
    if (!done) {
      js.message_text = refusal_words(done.error());
      return;
    }
    // The room's name is looked up after the edit, through the editor as it now stands.
    const std::string room = plan::room_name_for_id(editor, id);
    if (pick->joists == job::Joists::unknown) {
      js.message_text = room + ": joists not known yet. It's in Needs a look.";
    } else {
      // The unknown case was dealt with above, so anything that is not x is taken as y here.
      const job::Axis axis = pick->joists == job::Joists::x ? job::Axis::x : job::Axis::y;
      js.message_text = room + ": joists run " +
                        std::string(job::axis_direction_words(axis, editor.job.north)) + ".";
    }
    return;
  }
  // Every path of the JoistsPick branch returns, so the answer must hold a PlanksPick by now.
  // std::get throws if a further alternative is ever added without a branch of its own.
  const bool along = std::get<PlanksPick>(answer).planks == job::Planks::along;
  const auto done = plan::edit::set_planks(editor, id, along);
  if (!done) {
    js.message_text = refusal_words(done.error());
    return;
  }
  js.message_text = plan::room_name_for_id(editor, id) +
                    (along ? ": planks along the joists." : ": planks across the joists.");
}

// The picked window's reference for the window edits, when it is still on
// the plan.
std::optional<plan::edit::WindowReference> picked_window_reference(const screen::JobScreen& js) {
  if (!js.picked_window) return std::nullopt;
  const plan::Plan& plan = js.editor->plan;
  const std::optional<canvas::WindowAt> at = canvas::find_window_by_pick(plan, *js.picked_window);
  if (!at) return std::nullopt;
  const plan::PlacedSpan& window = plan.groups[at->group].rooms[at->room].windows[at->window];
  // The key comes from the span's own room, number and of_drawn_room, not from the group, room and
  // window positions that the lookup gave. Those positions are only good for the plan they were
  // found in.
  return plan::edit::WindowReference{
      plan::WindowKey{window.room, window.number, window.of_drawn_room}, window.shift};
}

void carry_out_window_action(screen::JobScreen& js, commands::CommandHost& host,
                             const WindowPanelAction& action) {
  using Kind = WindowPanelAction::Kind;
  if (!js.picked_window) return;
  // Remove and pick_room are answered before the window is looked up, since neither needs a
  // WindowReference. They therefore work even when the picked window is no longer found on the
  // plan.
  if (action.kind == Kind::remove) {
    host.delete_picked(js);
    return;
  }
  if (action.kind == Kind::pick_room) {
    // The panel would show the picked room first anyway, but a window pick left set would come
    // back as soon as no room was picked.
    js.picked_window.reset();
    const std::vector<std::string> ids = {action.room_id};
    plan::walls::set_picked_rooms(js.picked_rooms, ids);
    js.message_text.reset();
    return;
  }
  const std::optional<plan::edit::WindowReference> window = picked_window_reference(js);
  if (!window) return;
  // With the two kinds above gone, whatever is not set_width is a move. The same length field is
  // the new width in one case and the place to move to in the other.
  const plan::RefusalCode code =
      action.kind == Kind::set_width
          ? plan::edit::set_window_width(*js.editor, *window, action.length)
          : plan::edit::move_window_to(*js.editor, *window, action.length);
  js.message_text = refusal_words(code);
}

void carry_out_furniture_answer(screen::JobScreen& js, commands::CommandHost& host,
                                const FurnitureAnswer& answer) {
  using Kind = FurnitureAnswer::Kind;
  if (!js.picked_furniture) return;
  plan::PlanEditor& editor = *js.editor;
  // Copied out because the move below assigns js.picked_furniture while the old reference has been
  // in use, and pick_room clears it.
  const plan::FurnitureRef piece = *js.picked_furniture;
  plan::RefusalCode code = plan::RefusalCode::done;
  switch (answer.kind) {
    case Kind::rename:
      code = plan::edit::rename_furniture(editor, piece, answer.text);
      break;
    case Kind::width:
    case Kind::depth:
      // set_furniture_size takes both sides at once, so the side that was not typed is read from
      // the job's record and passed back as it was. Typing a depth of 30 on a piece recorded as 60
      // wide sets 60 by 30. Without a record nothing is set.
      if (const std::optional<job::Furniture> record =
              plan::edit::furniture_record(editor, piece)) {
        const job::FurnitureSide typed{answer.text, answer.length};
        code = answer.kind == Kind::width
                   ? plan::edit::set_furniture_size(editor, piece, typed, record->depth)
                   : plan::edit::set_furniture_size(editor, piece, record->width, typed);
      }
      break;
    case Kind::from_left:
    case Kind::from_top: {
      // Only a piece found on the plan has a room and a spot to move from.
      const std::optional<plan::edit::FramedFurniture> found =
          plan::edit::plan_furniture_with_frame(editor, piece);
      if (!found) return;
      std::optional<plan::RoomRef> room = plan::snap::room_ref_by_id(editor.plan, piece.room);
      if (!room) return;
      // The typed distance counts from the room's least corner, while move_furniture takes a spot
      // on the plan. With least.x at 100 and 25 typed for from_left, the piece goes to x 125 and
      // keeps its y at box.min_y. The saturating add stops a huge typed length at the type's limit
      // instead of letting it overflow.
      const geom::PlanPoint least =
          outline_min_corner(editor.plan.groups[room->group].rooms[room->room]);
      const geom::PlanBox& box = found->furniture.box;
      const geom::PlanPoint spot =
          answer.kind == Kind::from_left
              ? geom::PlanPoint{base::saturating_add(least.x, answer.length), box.min_y}
              : geom::PlanPoint{box.min_x, base::saturating_add(least.y, answer.length)};
      const auto moved = plan::edit::move_furniture(editor, piece, spot);
      if (moved) {
        // The pick must take the reference that the move returns, or the panel could lose the
        // piece it has just moved.
        js.picked_furniture = *moved;
      } else {
        code = moved.error();
      }
      break;
    }
    case Kind::turn:
      code = plan::edit::turn_furniture(editor, piece);
      break;
    case Kind::pick_room: {
      js.picked_furniture.reset();
      // The answer's text is a room id here, whereas for a rename it is the new name and for a
      // size the words typed.
      const std::vector<std::string> ids = {answer.text};
      plan::walls::set_picked_rooms(js.picked_rooms, ids);
      break;
    }
    case Kind::remove:
      host.delete_picked(js);
      // Returns past the message line below, so that a message left by delete_picked is not
      // overwritten with the one for code done.
      return;
  }
  js.message_text = commands::furniture_refusal_text(code);
}

void carry_out_leftover_wall_action(screen::JobScreen& js, commands::CommandHost& host,
                                    const LeftoverWallAction& action) {
  if (!js.picked_leftover_wall) return;
  // An action that names no room is the request to delete the wall.
  if (!action.pick_room) {
    host.delete_picked(js);
    return;
  }
  js.picked_leftover_wall.reset();
  const std::vector<std::string> ids = {*action.pick_room};
  plan::walls::set_picked_rooms(js.picked_rooms, ids);
}

// The picked door as the door edits name it: the job record behind it.
std::optional<plan::walls::DoorReference> picked_door_reference(const screen::JobScreen& js) {
  if (!js.picked_door) return std::nullopt;
  const plan::Plan& plan = js.editor->plan;
  const std::optional<canvas::DoorAt> at = canvas::find_opening_by_ref(plan, *js.picked_door);
  if (!at) return std::nullopt;
  const plan::PlanDoor& door = plan.groups[at->group].rooms[at->room].doors[at->door];
  // A door on the plan without a source has no job record behind it, so there is nothing for a
  // door edit to name and the callers get none.
  if (!door.source) return std::nullopt;
  const plan::DoorSource& source = *door.source;
  return plan::walls::DoorReference{source.room_id, source.opening, source.offset_base,
                                    source.drawn, source.yours};
}

std::expected<bool, plan::RefusalCode> apply_door_panel_change(
    plan::PlanEditor& editor, const plan::walls::DoorReference& door,
    const DoorPanelChange& change) {
  namespace edit = plan::edit;
  return std::visit(
      [&](const auto& c) -> std::expected<bool, plan::RefusalCode> {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, DoorKindChange>) {
          return edit::set_door_kind(editor, door, c.doorwall);
        } else if constexpr (std::is_same_v<C, ExteriorChange>) {
          return edit::edit_door(editor, door, c.exterior);
        } else if constexpr (std::is_same_v<C, LeadsToChange>) {
          return edit::set_threshold_leads_to(editor, door, c.value);
        } else if constexpr (std::is_same_v<C, SillChange>) {
          return edit::set_threshold_sill(editor, door, c.value);
        } else if constexpr (std::is_same_v<C, SillWordsChange>) {
          return edit::set_threshold_sill_words(editor, door, c.words);
        } else if constexpr (std::is_same_v<C, RiseChange>) {
          return edit::set_threshold_rise(editor, door, c.value);
        } else if constexpr (std::is_same_v<C, DoorBottomChange>) {
          return edit::set_threshold_door_bottom(editor, door, c.value);
        } else {
          // The last branch takes every alternative not named above and passes its value as the
          // transition. A new change type needs its own branch before this one, or it will end up
          // here if its value happens to fit.
          return edit::set_threshold_transition(editor, door, c.value);
        }
      },
      change);
}

// The doorway heights change, then the door panel's changes, each on the
// picked door found again after the edits before it.
void carry_out_door_changes(screen::JobScreen& js, const PanelRequests& requests) {
  plan::PlanEditor& editor = *js.editor;
  if (requests.heights_change) {
    // When the door is not found the heights change is dropped and the message stays as it was.
    if (const auto door = picked_door_reference(js)) {
      const auto done = plan::edit::edit_door_change(editor, *door, *requests.heights_change);
      js.message_text = done ? std::nullopt : refusal_words(done.error());
    }
  }
  // The reference is made anew on each turn because the edit before may have changed the plan or
  // the door's record. A refused change does not end the loop, unlike in carry_out_panel_edits,
  // but a door that is no longer found does.
  for (const DoorPanelChange& change : requests.door_panel_changes) {
    const auto door = picked_door_reference(js);
    if (!door) return;
    const auto done = apply_door_panel_change(editor, *door, change);
    js.message_text = done ? std::nullopt : refusal_words(done.error());
  }
}

// The branches down to PickDoorRoom change typing and picks or go to the host, and so come before
// the editor test. Those after it edit the job and need the editor.
void carry_out_door_section_action(screen::JobScreen& js, commands::CommandHost& host,
                                   const DoorSectionAction& action) {
  if (const auto* open = std::get_if<OpenDoorField>(&action)) {
    // One typed entry at a time.
    js.stairs_typing.reset();
    js.typed_box.reset();
    // The field opens with empty text, and what says which value is being typed.
    js.door_typing = screen::TypedDoorValue{{}, open->what};
    return;
  }
  if (std::holds_alternative<CloseDoorField>(action)) {
    js.door_typing.reset();
    return;
  }
  if (std::holds_alternative<DeleteDoor>(action)) {
    host.delete_picked(js);
    return;
  }
  if (const auto* room = std::get_if<PickDoorRoom>(&action)) {
    js.picked_door.reset();
    js.door_typing.reset();
    // The window pick goes too, since it would otherwise show in the panel once the room is no
    // longer picked.
    js.picked_window.reset();
    const std::vector<std::string> ids = {room->room_id};
    plan::walls::set_picked_rooms(js.picked_rooms, ids);
    return;
  }
  if (!js.editor) return;
  plan::PlanEditor& editor = *js.editor;
  if (const auto* code = std::get_if<SetDoorCode>(&action)) {
    if (const auto door = picked_door_reference(js)) {
      const auto done = plan::walls::set_door_code(editor, *door, code->code);
      js.message_text = done ? std::nullopt : refusal_words(done.error());
    }
    return;
  }
  if (const auto* edge = std::get_if<UseCarpetEdge>(&action)) {
    const auto door = picked_door_reference(js);
    if (!door) return;
    // The offers are worked out from the job and the solved rooms as they are before the edit. The
    // chosen offer is also taken now, because its value is needed for the message after
    // set_carpet_edge has changed the job.
    const std::vector<plan::walls::TransitionAcross> offers =
        plan::edit::transitions_across_opening(editor.job, editor.solved.rooms, door->room,
                                               door->door);
    const std::optional<plan::walls::TransitionAcross> offer =
        plan::walls::take_entry_by_name(offers, edge->name);
    const plan::RefusalCode code =
        plan::walls::set_carpet_edge(editor, door->room, door->door, edge->name, offers);
    // The sentence with the measured value needs both a done edit and an offer of that name. In
    // any other case the code's own words are used, or the message is cleared when it has none.
    if (code == plan::RefusalCode::done && offer) {
      js.message_text = "Carpet edge at " + offer->value + ", from the measured numbers.";
    } else {
      js.message_text = refusal_words(code);
    }
    return;
  }
  // The doorway made an opening: the door is found again first.
  if (!js.picked_door) return;
  const std::optional<canvas::DoorAt> at =
      canvas::find_opening_by_ref(editor.plan, *js.picked_door);
  if (!at) return;
  const std::string room = editor.plan.groups[at->group].rooms[at->room].id;
  // The result has two layers. An empty outer optional means there is nothing to report and the
  // message stays, an inner error is a refusal with its words, and an inner value is the id of the
  // room to pick next.
  const auto made = plan::edit::make_opening_one_room(editor, room, at->door, "Alt");
  if (!made) return;
  if (!*made) {
    js.message_text = refusal_words(made->error());
    return;
  }
  // From here the opening has been made, so the door pick and any half-typed door value no longer
  // apply. Both are cleared before the resulting room is picked.
  js.message_text.reset();
  js.picked_door.reset();
  js.door_typing.reset();
  const std::vector<std::string> ids = {**made};
  plan::walls::set_picked_rooms(js.picked_rooms, ids);
}

void carry_out_stairs_action(screen::JobScreen& js, const StairsAction& action) {
  plan::PlanEditor& editor = *js.editor;
  const std::optional<plan::RoomRef> one =
      plan::walls::single_picked_room(js.picked_rooms, editor.plan);
  if (!one) return;
  const std::string id = editor.plan.groups[one->group].rooms[one->room].id;
  switch (action.kind) {
    case StairsAction::Kind::open_field:
      // One typed entry at a time.
      js.door_typing.reset();
      js.typed_box.reset();
      // The room's id is stored with the typed value, so the entry stays tied to this flight and
      // not to whatever is picked later.
      js.stairs_typing = screen::TypedStairsValue{id, {}, action.what};
      break;
    case StairsAction::Kind::close_field:
      js.stairs_typing.reset();
      break;
    case StairsAction::Kind::set_style:
      // This is the one kind that edits the job. Opening or closing a field changes typing state
      // alone and leaves the message as it was.
      js.message_text = refusal_words(
          plan::edit::edit_stairs(editor, id, plan::edit::stairs_change::Style{action.style}));
      break;
  }
}

void carry_out_edit_parts(screen::JobScreen& js, const PanelRequests& requests) {
  plan::PlanEditor& editor = *js.editor;
  // A pending unmerge is handled alone: the return below means that done_editing_parts is not
  // looked at in the same call.
  if (requests.pending_unmerge) {
    // The parts are read before the merge leaves the job: from its record,
    // whether the plan shows the merged room or its parts being edited.
    std::optional<std::vector<std::string>> parts;
    if (const auto at = job::find_merge(editor.job, *requests.pending_unmerge)) {
      parts = (*editor.job.merges)[*at].parts;
    }
    const plan::RefusalCode code = plan::edit::unmerge(editor, *requests.pending_unmerge);
    js.message_text = refusal_words(code);
    if (parts) plan::walls::set_picked_rooms(js.picked_rooms, *parts);
    return;
  }
  if (requests.done_editing_parts) {
    // The focus is cleared before pruning because the prune compares the picks with editor.plan.
    // Done the other way round, it would test them against the plan as it was while the parts were
    // being edited.
    plan::edit::clear_merge_focus(editor);
    plan::walls::prune_picked_rooms(js.picked_rooms, editor.plan);
  }
}

}  // namespace

void carry_out_panel_requests(screen::JobScreen& js, ui::FrameContext& ctx,
                              commands::CommandHost& host, const PanelRequests& requests) {
  // A carpet switch is for one room or for the whole job, never both. When the variant holds
  // neither, nothing happens.
  if (const auto* room = std::get_if<screen::RoomCarpetSwitch>(&requests.carpet_switch)) {
    host.apply_carpet_switch(js, room->room_id, room->on);
  } else if (const auto* job = std::get_if<screen::JobCarpetSwitch>(&requests.carpet_switch)) {
    host.apply_carpet_switch(js, job->on);
  }
  if (requests.floor_action) host.apply_floor_action(js, *requests.floor_action);
  if (requests.joists_answer && js.editor) carry_out_joists_answer(js, *requests.joists_answer);
  // The rename the field was left with.
  if (requests.rename_now && js.editor) {
    // This rename names its room by the id in the request, not by the current pick, so it still
    // reaches the right room when the pick has moved on.
    const std::expected<bool, plan::RefusalCode> done = plan::edit::rename_room(
        *js.editor, requests.rename_now->room_id, requests.rename_now->name);
    js.message_text = done ? std::nullopt : refusal_words(done.error());
  }
  // The rename being typed, kept for the side panel to commit when the
  // pick moves on. One still waiting for another room is committed first:
  // replacing it would lose what was typed.
  if (js.pending_rename && (!requests.pending_rename ||
                            requests.pending_rename->room_id != js.pending_rename->room_id)) {
    host.commit_room_rename(js);
  }
  js.pending_rename = requests.pending_rename;
  if (requests.window_action && js.editor) {
    carry_out_window_action(js, host, *requests.window_action);
  }
  if (requests.furniture_answer && js.editor) {
    carry_out_furniture_answer(js, host, *requests.furniture_answer);
  }
  // No editor test is needed here, because the helper only touches the picks and the host.
  if (requests.leftover_wall_action) {
    carry_out_leftover_wall_action(js, host, *requests.leftover_wall_action);
  }
  // These edits name their rooms by id, so a pick changed by a request above does not send them to
  // another room. The door changes on the next line do follow the current door pick.
  if (js.editor) carry_out_panel_edits(*js.editor, js, requests.panel_edits);
  if (js.editor) carry_out_door_changes(js, requests);
  if (requests.door_section_action) {
    carry_out_door_section_action(js, host, *requests.door_section_action);
  }
  // A door row clicked.
  if (requests.door_to_pick) {
    // The room and window picks have to go because decide_panel_pick tries both before the door,
    // and either one left set would keep the clicked door off the panel. An open door entry
    // belongs to the door picked before, so it is closed as well.
    plan::walls::clear_picked_rooms(js.picked_rooms);
    js.door_typing.reset();
    js.picked_door = requests.door_to_pick;
    js.picked_window.reset();
  }
  if (requests.turn) host.run_turn_room(js);
  if (requests.cut_hole) host.cut_hole(js, ctx, true);
  if (requests.room_command) {
    host.picked_room_action(js, requests.room_command->code, requests.room_command->payload);
  }
  // The helper works on the single picked room as it stands now, after the requests above have had
  // their chance to change the picks.
  if (requests.stairs_action && js.editor) carry_out_stairs_action(js, *requests.stairs_action);
  if (requests.pick_action == PickAction::merge) host.run_merge(js);
  if (requests.pick_action == PickAction::cut_out) host.run_cut_out(js);
  // Comes last because it can replace or prune the picked rooms, which the stairs action above
  // still reads.
  if (js.editor) carry_out_edit_parts(js, requests);
}

}  // namespace rows
}  // namespace plyfold::app::props
