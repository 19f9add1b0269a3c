/*
 * Carries out the commands of the open job's screen: JobHost methods take the screen's state, hand
 * the work to the plan, canvas, library or view code, and put the sentence to show in
 * js.message_text. Many are plain forwards; delete, merge, cut out, turn, flip, the view switches
 * and the typing commits hold logic of their own. What outlasts a call is kept in the screen, its
 * plan editor or the frame's memory, and two places here make a fresh JobHost on the spot, so
 * nothing may come to depend on one particular host. The editor can be absent, and methods that
 * edit through it return early then. Half-typed values are committed before a view, form or print
 * job that would lose or miss them.
 */
#include "app/job_host/job_host.hpp"

#include <algorithm>
#include <utility>

#include "app/canvas/painters/door_refs.hpp"
#include "app/canvas/panes/room_commands.hpp"
#include "app/canvas/panes/start_corner_edits.hpp"
#include "app/commands/refusal_text.hpp"
#include "app/commands/run_command.hpp"
#include "app/jobpanel/carpet_to_order.hpp"
#include "app/jobpanel/customer_section.hpp"
#include "app/jobpanel/needs_a_look_fetch.hpp"
#include "app/jobpanel/needs_a_look_list.hpp"
#include "app/jobpanel/notes_commit.hpp"
#include "app/library/product_cards.hpp"
#include "app/library/product_commit.hpp"
#include "app/library/product_editor.hpp"
#include "app/library/reach_words.hpp"
#include "app/props/picked/flight_sections.hpp"
#include "app/props/picked/picked_details.hpp"
#include "app/props/rows/tread_thickness.hpp"
#include "app/props/sections/joists_section.hpp"
#include "app/props/sections/split_panel.hpp"
#include "app/screen/actions/carpet_commands.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/screen/actions/room_carpet_edits.hpp"
#include "app/screen/actions/save_job.hpp"
#include "app/settings/setting_values.hpp"
#include "app/settings/settings_window.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/views/cuts_view.hpp"
#include "app/views/quote_side.hpp"
#include "app/views/room_carpet_panel.hpp"
#include "app/views/sheet_panel.hpp"
#include "app/views/stairs_section.hpp"
#include "app/views/step_marks.hpp"
#include "app/views/work_order_run.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/facts/door_edits.hpp"
#include "plan/edit/facts/job_marks.hpp"
#include "plan/edit/moves/furniture_edits.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/edit/moves/picked_edits.hpp"
#include "plan/edit/moves/window_edits.hpp"
#include "plan/edit/shapes/cut_out.hpp"
#include "plan/edit/shapes/drawn_rooms.hpp"
#include "plan/edit/shapes/measured_edits.hpp"
#include "plan/edit/shapes/merge_command.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/edit/shapes/room_naming.hpp"
#include "plan/model/room.hpp"
#include "plan/rebuild/room_counts.hpp"
#include "plan/rebuild/room_steps.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/door_commands.hpp"
#include "plan/walls/leftover_walls.hpp"
#include "plan/walls/picking.hpp"
#include "plan/walls/wall_removal.hpp"

namespace plyfold::app {
// Being inline, the namespace need not be written by callers: plyfold::app::JobHost names the
// class as well.
inline namespace job_host {

namespace {

// The words of a refused edit, or none for a done one.
std::optional<std::string> refusal_words(plan::RefusalCode code) {
  // An empty result is useful in itself: assigned to js.message_text, it clears the sentence of an
  // earlier refusal once an edit succeeds.
  if (code == plan::RefusalCode::done) return std::nullopt;
  return commands::edit_refusal_text(code);
}

// The sentence of a room Delete left, by why it was refused.
std::string refused_room_sentence(const std::string& name, plan::RefusalCode code) {
  // A room called Hall refused as locked gives "Hall is locked: unlock it to delete it." Codes
  // without a case of their own get the plain "Hall: not deleted.", so a refused room is never
  // passed over in silence.
  switch (code) {
    case plan::RefusalCode::locked:
      return name + " is locked: unlock it to delete it.";
    case plan::RefusalCode::measured_room:
      return name + " is a measured room: it can't be deleted.";
    case plan::RefusalCode::part_of_merge:
      return name + " is part of a merge: not deleted.";
    case plan::RefusalCode::merged_room:
      return name + " is a merged room: Unmerge it in its panel first.";
    default:
      return name + ": not deleted.";
  }
}

}  // namespace

// The namespace in front of the call is needed here and in the other forwards of the same name:
// unqualified, the name would find this method first and it would call itself without end.
void JobHost::picked_room_action(screen::JobScreen& js, std::uint8_t action, std::size_t mark) {
  app::canvas::picked_room_action(js, action, mark);
}

void JobHost::align_command(screen::JobScreen& js, commands::Side side) {
  app::canvas::align_command(js, side);
}

void JobHost::cut_hole(screen::JobScreen& js, ui::FrameContext& ctx, bool from_properties) {
  app::canvas::cut_hole(js, ctx, from_properties);
}

void JobHost::set_picked_start_corner(screen::JobScreen& js) {
  canvas::set_picked_start_corner(js, canvas::CanvasEditors{});
}

// Deletes one kind of pick per call: a leftover wall, else a piece of furniture, a window, a door,
// and last the picked rooms. To add a kind, place it by which pick should win when several are set
// at once.
void JobHost::delete_picked(screen::JobScreen& js) {
  if (!js.editor) return;
  plan::PlanEditor& editor = *js.editor;
  // The kinds are tried in this order; the first one picked is the one
  // deleted, and the picks of the rest stay as they were.
  if (std::optional<screen::LeftoverWallPick> pick = std::exchange(js.picked_leftover_wall, {})) {
    // The removal's outcome sentence stays in the editor's message, which
    // the strip shows in its turn with its Undo offer.
    js.message_text.reset();
    // The pick was already taken out by the exchange, so it is gone from the screen even when the
    // removal is refused. The same holds for the furniture and window branches below.
    plan::walls::remove_wall(editor, screen::leftover_wall_of_pick(*pick));
    return;
  }
  if (std::optional<plan::FurnitureRef> piece = std::exchange(js.picked_furniture, {})) {
    js.message_text =
        commands::furniture_refusal_text(plan::edit::remove_furniture(editor, *piece));
    return;
  }
  if (std::optional<screen::WindowPick> window = std::exchange(js.picked_window, {})) {
    js.message_text = commands::edit_refusal_text(plan::edit::delete_window(
        editor, plan::WindowKey{window->room_id, static_cast<std::size_t>(window->value),
                                window->kind == 1}));
    return;
  }
  if (js.picked_door) {
    // This refers into js.picked_door itself, so the pick may be reset only after the last use of
    // door.
    const screen::OpeningRef& door = *js.picked_door;
    // Doors of a drawn room and added doors go to two different edits, both found by room id and
    // number. In either case the pick is dropped afterwards whether or not the edit was refused.
    if (door.kind == canvas::door_of_drawn_room) {
      js.message_text =
          commands::edit_refusal_text(plan::edit::delete_door(editor, door.room_id, door.number));
    } else if (door.kind == canvas::door_added) {
      js.message_text = commands::edit_refusal_text(
          plan::walls::delete_door_command(editor, door.room_id, door.number));
    } else {
      // The measured doors are the sheet's: the pick stays, so the door's
      // panel stays up beside the sentence.
      js.message_text = "A measured door is the job's measure: it isn't deleted.";
      return;
    }
    // The door's typed field goes with it, so the keys reach the plan again.
    js.picked_door.reset();
    js.picked_window.reset();
    js.door_typing.reset();
    return;
  }
  if (js.picked_rooms.ids.empty()) return;
  // With one room picked and one of its walls chosen for editing, Delete means the leftover wall
  // on it and not the room. The call answers true even when the removal was refused, so a failed
  // wall delete can't go on to delete the room.
  if (remove_picked_leftover_wall(js)) return;
  // The names are read before the delete changes the plan, because the sentences for refused rooms
  // are put together after it.
  std::vector<std::pair<std::string, std::string>> names;
  for (const std::string& id : js.picked_rooms.ids)
    names.emplace_back(id, plan::room_name_for_id(editor, id));
  // Compared after the delete to tell whether anything was changed: 7 before and 9 after offers
  // Undo with the editor's message, 7 and 7 offers none.
  const std::uint64_t changes_before = editor.change_count;
  const plan::DeletedRooms result = plan::edit::delete_picked_items(editor, js.picked_rooms.ids);
  std::vector<std::string> sentences;
  // The editor's words are taken here, so the frame does not show them a
  // second time, and the refusals go after them.
  if (std::optional<std::string> status = std::exchange(editor.message, std::nullopt)) {
    sentences.push_back(std::move(*status));
    // The offer belongs to the editor's message, so it is set only when there was one; refusals
    // alone leave an earlier offer as it is.
    js.pending_undo_offer =
        editor.change_count > changes_before ? screen::UndoOffer::undo : screen::UndoOffer::none;
  }
  for (const plan::RefusedRoom& refused : result.refused) {
    const auto noted =
        std::ranges::find(names, refused.id, &std::pair<std::string, std::string>::first);
    // A refused id that was not among the picked ones has no noted name, and the id itself stands
    // in for it.
    const std::string& name = noted == names.end() ? refused.id : noted->second;
    sentences.push_back(refused_room_sentence(name, refused.code));
  }
  std::string text;
  // The space goes in only once text has something in it, so two sentences are joined by one space
  // and the result never starts with one. No sentences at all clears the message shown before.
  for (const std::string& sentence : sentences) text += (text.empty() ? "" : " ") + sentence;
  js.message_text = text.empty() ? std::nullopt : std::optional(std::move(text));
  // Has to follow the delete: it is the changed plan that decides which of the picked ids are
  // still rooms.
  plan::walls::prune_picked_rooms(js.picked_rooms, editor.plan);
}

// On success the pick moves from the rooms to their copies, so the next command acts on the
// copies. No copies from a filled pick gives the sentence; an empty pick changes nothing, not even
// an older message.
void JobHost::run_duplicate_rooms(screen::JobScreen& js) {
  if (!js.editor) return;
  const std::vector<std::string> copies =
      plan::edit::duplicate_picked(*js.editor, js.picked_rooms.ids);
  if (!copies.empty()) {
    js.message_text.reset();
    plan::walls::set_picked_rooms(js.picked_rooms, copies);
  } else if (!js.picked_rooms.ids.empty()) {
    js.message_text = "Only rooms you drew are duplicated, not measured ones.";
  }
}

void JobHost::run_merge(screen::JobScreen& js) {
  if (!js.editor || js.picked_rooms.ids.empty()) return;
  // The key that drags one room against another, as the refusals name it.
  const auto merged = plan::edit::merge_picked(*js.editor, js.picked_rooms.ids, "Alt");
  if (!merged) {
    // A refusal leaves the pick alone, so the user can correct the choice and try again.
    js.message_text = commands::edit_refusal_text(merged.error());
    return;
  }
  js.message_text.reset();
  const std::string id = *merged;
  // The pick becomes the merged room alone. The span covers the one local string above and is good
  // only while this call runs.
  plan::walls::set_picked_rooms(js.picked_rooms, std::span(&id, 1));
}

void JobHost::run_cut_out(screen::JobScreen& js) {
  if (!js.editor) return;
  // Gives the id of the room that was cut from, or the refusal. A refused cut returns before the
  // pick is touched.
  const auto cut = plan::edit::punch_out(*js.editor, js.picked_rooms.ids);
  if (!cut) {
    // Side by side rooms are the usual slip: say how to lay one over the other.
    js.message_text = cut.error() == plan::RefusalCode::no_overlap
                          ? std::optional<std::string>(
                                "Not done: they don't overlap. Hold Alt as you drag to "
                                "place a room over another.")
                          : commands::edit_refusal_text(cut.error());
    return;
  }
  js.message_text.reset();
  // The picked rooms that are still rooms stay picked, then the room cut from
  // (a replaced room's new id).
  std::vector<std::string> ids = js.picked_rooms.ids;
  // Added to a copy of the old pick, then pruned against the changed plan. If a and b were picked
  // and a came back as c, the list is a, b, c, and the prune drops whichever of a and b are no
  // longer rooms. Pruning before the new pick is set would leave the gone ids in it.
  ids.push_back(*cut);
  plan::walls::set_picked_rooms(js.picked_rooms, ids);
  plan::walls::prune_picked_rooms(js.picked_rooms, js.editor->plan);
}

void JobHost::run_turn_room(screen::JobScreen& js) {
  if (!js.editor) return;
  // Picked furniture comes before picked rooms: with both set, the piece turns and the rooms stay
  // as they are.
  if (js.picked_furniture) {
    js.message_text = commands::furniture_refusal_text(
        plan::edit::turn_furniture(*js.editor, *js.picked_furniture));
    return;
  }
  const plan::Plan& plan = js.editor->plan;
  std::size_t group = 0;
  const std::optional<plan::RoomRef> single =
      plan::walls::single_picked_room(js.picked_rooms, plan);
  if (single && plan.groups[single->group].rooms[single->room].merge) {
    // A merged room turns with its parts from its own group; the parts'
    // groups would otherwise count as more than one room.
    group = single->group;
  } else {
    // Turn works on a whole group, so groups are counted here and not rooms: a result of 3 alone
    // turns group 3, while 3 and 5 give the sentence and turn nothing.
    const std::vector<std::size_t> groups = plan::walls::picked_groups(js.picked_rooms, plan);
    if (groups.empty()) {
      // Nothing to turn is no refusal, but an older sentence is still cleared.
      js.message_text.reset();
      return;
    }
    if (groups.size() > 1) {
      js.message_text = "Turn works on one room at a time: select one.";
      return;
    }
    group = groups.front();
  }
  // The start point's refusal gets its own wording below; the other codes go through
  // refusal_words, which also clears the message after a turn that was done.
  const plan::RefusalCode code = plan::edit::turn_room_edit(*js.editor, group);
  if (code == plan::RefusalCode::anchors_plan) {
    js.message_text = "The frame's start point doesn't turn: the plan is laid out from it.";
  } else {
    js.message_text = refusal_words(code);
  }
}

// Flips the group of the one picked room. Unlike Turn, it counts rooms and not groups, so two
// picked rooms are refused even if they share a group, and an empty pick leaves the message as it
// was.
void JobHost::flip_picked(screen::JobScreen& js, std::uint8_t axis) {
  if (!js.editor) return;
  const plan::Plan& plan = js.editor->plan;
  const std::vector<plan::RoomRef> picked = plan::walls::picked_room_refs(js.picked_rooms, plan);
  if (picked.empty()) return;
  if (picked.size() > 1) {
    js.message_text = "Flip works on one room at a time: select one.";
    return;
  }
  const plan::RoomRef ref = picked.front();
  const plan::PlanRoom& room = plan.groups[ref.group].rooms[ref.room];
  // Asked before the kinds of room, so stairs get the sentence about stairs whatever room_kind
  // would say of them.
  if (room.stairs) {
    js.message_text = "Stairs turn (R) but don't flip: the arrow runs down the steps.";
  } else if (plan::room_kind(room) == plan::RoomKind::merged) {
    js.message_text = "A merged room flips by its parts: Edit parts first.";
  } else if (plan::room_kind(room) == plan::RoomKind::measured) {
    js.message_text =
        "Measured rooms turn (R) but don't flip: their numbers run from their start point.";
  } else {
    // An axis of 1 passes true and any other value passes false, so an unexpected number still
    // flips one way and is not refused.
    js.message_text = refusal_words(plan::edit::flip_room_edit(*js.editor, ref.group, axis == 1));
  }
}

void JobHost::set_picked_locked(screen::JobScreen& js, bool lock) {
  app::canvas::set_picked_locked(js, lock);
}

// Takes the editor itself and not the screen, so it is for the caller to check that there is one.
void JobHost::toggle_plan_numbers(plan::PlanEditor& editor, bool wall_lengths) {
  plan::edit::toggle_plan_numbers(editor, wall_lengths);
}

void JobHost::set_properties_shut(screen::JobScreen& js, ui::FrameContext& ctx, bool shut) {
  if (shut) {
    // Typing is taken in before the forms holding it are closed. Opening the panel needs neither
    // step and goes straight to the flag.
    commit_panel_edits(js);
    screen::close_job_panel_forms(js);
  }
  js.properties_shut = shut;
  // The flag lives in two places, the screen and the frame's memory; both are set here and must go
  // on changing together.
  ui::store_panel_flag(ctx.memory, "properties shut", shut);
}

void JobHost::ask_next_joists(screen::JobScreen& js, ui::FrameContext& ctx) {
  props::ask_next_joists(js, ctx, *this);
}

void JobHost::set_text_size(screen::JobScreen& js, ui::TextSize size) {
  screen::set_text_size(js, size);
}

void JobHost::toggle_job_settings(screen::JobScreen& js) {
  // A screen made without the settings code's commit still takes its
  // half-typed setting in on closing.
  if (!js.commit_pending_setting) js.commit_pending_setting = settings::commit_pending_setting;
  screen::toggle_job_settings(js);
}

// Both functions of the part hold raw pointers to the look and theme that args names, so the part
// must not be used after those are gone. The colours are looked up now for args.kind; another kind
// of theme needs a new part.
commands::SettingsButtonPart JobHost::settings_button_part(const screen::PanelArgs& args) {
  const ui::UiLook* look = &args.look;
  const ui::Theme* theme = &args.theme;
  const ui::ThemeColors* colors = &args.theme.colors(args.kind);
  commands::SettingsButtonPart part;
  part.width = [look] { return settings::job_settings_button_width(*look); };
  part.draw = [look, theme, colors](ui::FrameContext& ctx, const ui::Rect& r, bool open) {
    return settings::job_settings_button(ctx, *look, *theme, *colors, r, open);
  };
  return part;
}

void JobHost::leave_job(screen::JobScreen& js, ui::FrameContext& ctx,
                        const screen::LeaveIntent& intent) {
  screen::request_leave(js, ctx, intent);
}

void JobHost::save_job(screen::JobScreen& js) { screen::save_job(js, screen::SaveMode::save); }

void JobHost::commit_room_rename(screen::JobScreen& js) {
  // Taking the rename out first means it is tried once: a refused name is not tried again at the
  // next commit, and a call with nothing pending does nothing. Callers can therefore commit as
  // often as they like. Without an editor the pending name is dropped.
  std::optional<screen::PendingRename> rename = std::exchange(js.pending_rename, std::nullopt);
  if (!rename || !js.editor) return;
  const std::expected<bool, plan::RefusalCode> done =
      plan::edit::rename_room(*js.editor, rename->room_id, rename->name);
  // Only a refusal with words touches the message, so a rename that went through leaves an earlier
  // sentence standing.
  if (!done) {
    if (std::optional<std::string> words = commands::edit_refusal_text(done.error())) {
      js.message_text = std::move(*words);
    }
  }
}

void JobHost::open_customer_form(screen::JobScreen& js) {
  // Goes before the picks are cleared, so a half-typed room name is stored and not lost with them.
  commit_room_rename(js);
  js.quote_view = false;
  js.work_order_view = false;
  // The leftover wall's pick is set aside and put back after the clearing, so it outlasts a step
  // that drops the other picks.
  std::optional<screen::LeftoverWallPick> wall = std::move(js.picked_leftover_wall);
  commands::clear_every_pick(js);
  js.picked_leftover_wall = std::move(wall);
  // With nothing picked the Properties panel shows the job panel, and it
  // opens again if it was shut.
  if (!js.customer_form_open) jobpanel::list_jobs_for_customer_form(js);
  // The jobs are listed only when the form goes from shut to open. Asking again while it is open
  // keeps that list and just moves the focus back to the first field.
  js.customer_form_open = true;
  js.customer_form.focus_first_field = true;
}

void JobHost::show_quote_step(screen::JobScreen& js) {
  // The Quote step: what the plan was in the middle of goes, but a picked
  // leftover wall stays picked.
  std::optional<screen::LeftoverWallPick> wall = std::move(js.picked_leftover_wall);
  commands::clear_pick_and_typing(js);
  js.picked_leftover_wall = std::move(wall);
  js.quote_view = true;
  js.work_order_view = false;
}

// Code 0 is the plan, 1 the quote, and any other value the work order. Each branch sets both view
// flags, so no more than one is on afterwards; both off means the plan. Going to the plan keeps
// the picks, while the other two clear them.
void JobHost::switch_job_view(screen::JobScreen& js, std::uint8_t code) {
  commit_room_rename(js);
  if (code == 0) {
    js.quote_view = false;
    js.work_order_view = false;
  } else if (code == 1) {
    show_quote_step(js);
  } else {
    // Must come before clear_pick_and_typing, or text still in the panel's fields would not reach
    // the job. It asks for the rename a second time, which does nothing since the first call
    // already took it.
    commit_panel_edits(js);
    js.work_order_view = true;
    js.quote_view = false;
    commands::clear_pick_and_typing(js);
  }
}

// For callers with no host at hand. A host made for this one call will do, because the typing to
// commit is held by the screen.
void commit_job_panel_typing(screen::JobScreen& js) {
  JobHost host;
  host.commit_panel_edits(js);
}

// Takes in the product, customer, room name and notes typing, in that order. No result is checked
// between the steps, so a refused one does not hold back the rest.
void JobHost::commit_panel_edits(screen::JobScreen& js) {
  library::commit_product_edits(js);
  jobpanel::commit_customer_edit(js);
  commit_room_rename(js);
  jobpanel::commit_typed_notes(js);
}

void JobHost::picked_properties(screen::JobScreen& js, ui::FrameContext& ctx,
                                const screen::PanelArgs& args) {
  props::properties_panel(js, ctx, args, *this);
}

// Answers 0 when the panel's start was chosen and 1 for its cancel. None means neither happened in
// this frame, or that the panel wasn't drawn because there is no editor or not exactly one room
// picked.
std::optional<std::uint8_t> JobHost::split_room_panel(screen::JobScreen& js, ui::FrameContext& ctx,
                                                      const screen::PanelArgs& args,
                                                      bool tool_form) {
  if (!js.editor) return std::nullopt;
  const plan::Plan& plan = js.editor->plan;
  const std::optional<plan::RoomRef> ref = plan::walls::single_picked_room(js.picked_rooms, plan);
  if (!ref) return std::nullopt;
  const plan::PlanRoom& room = plan.groups[ref->group].rooms[ref->room];
  // A room can be locked by its own mark or by the job's record under its id; either one is
  // enough.
  const bool locked = room.locked || job::is_locked(js.editor->job, room.id);
  switch (props::split_room_panel(ctx, args.look, args.theme, args.theme.colors(args.kind), room,
                                  locked, tool_form)) {
    case props::SplitPanelAnswer::start:
      return std::uint8_t{0};
    case props::SplitPanelAnswer::cancel:
      return std::uint8_t{1};
    case props::SplitPanelAnswer::none:
      break;
  }
  return std::nullopt;
}

void JobHost::stairs_section(ui::FrameContext& ctx, const screen::PanelArgs& args,
                             const solve::SolvedFlight& flight,
                             const job::ResolvedSettings& settings) {
  props::stairs_properties(ctx, args.look, args.theme, args.theme.colors(args.kind),
                           ui::id("picked details"), flight, settings, nullptr);
}

void JobHost::stairs_pieces_section(screen::JobScreen& js, ui::FrameContext& ctx,
                                    const screen::PanelArgs& args, std::string_view room_id) {
  views::stairs_pieces_section(js, ctx, args.look, args.theme, args.theme.colors(args.kind),
                               room_id);
}

// The two optionals say different things: an empty outer one means nothing was committed in this
// frame, while a filled outer one around an empty value is a commit of no thickness. Callers have
// to test the outer one first.
std::optional<std::optional<units::TypedThickness>> JobHost::tread_thickness_row(
    ui::FrameContext& ctx, const screen::PanelArgs& args, std::string_view flight,
    const std::optional<units::TypedThickness>& now, bool hard_surface) {
  // The flight is worked into the id, so the rows of two flights on one panel have different ids.
  const auto commit =
      props::tread_thickness_row(ctx, args.look, args.theme, args.theme.colors(args.kind),
                                 ui::id("tread thickness").with(flight), flight, now, hard_surface);
  if (!commit) return std::nullopt;
  return commit->thickness;
}

void JobHost::job_product_editor(screen::JobScreen& js, ui::FrameContext& ctx,
                                 const screen::PanelArgs& args) {
  library::product_editor_panel(ctx, args.look, js);
}

void JobHost::commit_product_typing(screen::JobScreen& js) { library::commit_product_edits(js); }

void JobHost::job_product_card(ui::FrameContext& ctx, const screen::PanelArgs& args,
                               const screen::ProductCardValues& values,
                               screen::ProductCardSlots& slots) {
  library::job_product_card_with_swatch(ctx, args.look, args.theme, args.theme.colors(args.kind),
                                        values, slots);
}

void JobHost::go_to_job_product(screen::JobScreen& js, std::size_t index) {
  library::go_to_job_product(js, *this, index);
}
void JobHost::show_job_product(screen::JobScreen& js, std::size_t index) {
  library::show_job_product(js, index);
}
void JobHost::show_review_item(screen::JobScreen& js, const store::ReviewItem& item) {
  jobpanel::show_review_item(js, item);
}
void JobHost::set_quoted_mark(screen::JobScreen& js, bool on) { views::set_quoted_mark(js, on); }
void JobHost::job_summary_action(screen::JobScreen& js, std::uint8_t kind) {
  views::job_summary_action(js, *this, kind);
}
void JobHost::add_job_product(screen::JobScreen& js, bool hard_surface) {
  library::add_job_product(js, hard_surface);
}
void JobHost::open_product_window(screen::JobScreen& js, std::size_t index) {
  library::open_product_window(js, index);
}
void JobHost::close_product_window(screen::JobScreen& js) { library::close_product_window(js); }

void JobHost::run_undo(screen::JobScreen& js) { screen::run_undo(js); }
void JobHost::run_redo(screen::JobScreen& js) { screen::run_redo(js); }

void JobHost::room_carpet_command(screen::JobScreen& js, commands::CarpetCommand command,
                                  units::Length shift) {
  // The length in shift counts for the shift command alone; turn and reset ignore it, so callers
  // may pass anything there.
  switch (command) {
    case commands::CarpetCommand::turn:
      screen::room_carpet_command(js, screen::CarpetTurn{});
      return;
    case commands::CarpetCommand::shift:
      screen::room_carpet_command(js, screen::CarpetShift{shift});
      return;
    case commands::CarpetCommand::reset:
      screen::room_carpet_command(js, screen::CarpetReset{});
      return;
  }
}

bool JobHost::carpet_to_order(screen::JobScreen& js, ui::FrameContext& ctx,
                              const screen::PanelArgs& args) {
  // The Seams view's cuts need the layout brought up to date first; a Plan
  // view with the carpet on shows nothing here and starts no layout.
  if (js.seams_view && !js.cuts_view) screen::update_carpet_layout(js);
  // Answers false with nothing drawn, so the caller can tell whether the section took any space.
  // It is asked after the layout update above, so it judges the current state.
  if (!jobpanel::compact_carpet_to_order_shows(js)) return false;
  const ui::ThemeColors& colors = args.theme.colors(args.kind);
  // This function holds the locals and arguments by reference, so it has to be run before the call
  // returns and must not be stored.
  jobpanel::carpet_to_order(js, ctx, args.look, colors, true, this, [&](bool stale) {
    views::cuts_table(js, ctx, args.look, args.theme, colors, stale, false,
                      [](screen::JobScreen& s) {
                        // Captures nothing: it works on the screen handed to it and a host of its
                        // own, so it doesn't lean on this frame's references. The seam rules are
                        // asked for before the settings are toggled.
                        screen::ask_for_seam_rules(s);
                        JobHost host;
                        host.toggle_job_settings(s);
                      });
  });
  return true;
}

// This overload switches the carpet for the whole job; the one taking a room id switches a single
// room.
void JobHost::apply_carpet_switch(screen::JobScreen& js, bool on) {
  screen::apply_carpet_switch(js, screen::JobCarpetSwitch{on});
}

store::JobProgress JobHost::job_progress_now(const screen::JobScreen& js) {
  // The menus are built over the App's own screen, which is never a const
  // object: the fetch only brings its layout up to date and fills its cache.
  return jobpanel::job_progress_now(const_cast<screen::JobScreen&>(js));
}

void JobHost::room_carpet_panel(screen::JobScreen& js, ui::FrameContext& ctx,
                                const screen::PanelArgs& args) {
  // The section reads the applied layout, so it is brought up to date first.
  screen::update_carpet_layout(js);
  views::room_carpet_panel(js, ctx, args, *this);
}

std::optional<commands::QuoteRowsCount> JobHost::quote_ticks_count(screen::JobScreen& js,
                                                                   const ui::UiMemory& memory) {
  const screen::SharedQuoteRows rows = views::quote_numbers_cached(js);
  // No rows yet is answered with none and not with 0 of 0, so a caller can tell a quote that isn't
  // ready from one with nothing ticked.
  if (!rows) return std::nullopt;
  // The ticks are looked up in the interface's memory by the job's file path, not in the job, so
  // the path has to be that of the job whose rows are counted.
  const views::QuoteRowsTicked counted =
      views::quote_rows_ticked(*rows, ui::quote_ticks_of_job(memory, js.file_path));
  return commands::QuoteRowsCount{counted.ticked, counted.total};
}

// The pointer leads into the screen's own state, so it is good only until the applied layout is
// replaced or cleared. Ask again each time and don't keep it. Null means there is no layout.
const layout::CarpetLayout* JobHost::latest_carpet_layout(const screen::JobScreen& js) {
  // Stale or not: the views show the last layout until the next comes.
  return js.applied_layout.layout ? &*js.applied_layout.layout : nullptr;
}

bool JobHost::has_patterned_carpet(const screen::JobScreen& js) {
  return !js.applied_pattern_plan.empty();
}

void JobHost::apply_carpet_switch(screen::JobScreen& js, std::string_view room_id, bool on) {
  if (!js.editor) return;
  plan::edit::set_room_carpet(*js.editor, room_id, on);
}

void JobHost::apply_floor_action(screen::JobScreen& js, const screen::FloorAction& action) {
  // The library choice is the one action handled here, since it opens a picker and changes no
  // floor yet. get_if gives null for the other alternatives, which go on to the screen's code.
  if (const auto* pick = std::get_if<screen::floor_action::PickFromLibrary>(&action)) {
    open_library_picker(js, pick->hard_surface, pick->rooms);
    return;
  }
  screen::apply_floor_action(js, action);
}

void JobHost::open_library_picker(screen::JobScreen& js, bool hard_surface,
                                  const std::vector<std::string>& /*rooms*/) {
  // Typing left in the product editor would be lost under the picker.
  library::commit_product_edits(js);
  js.library_picker =
      hard_surface ? screen::LibraryPicker::hard_surface : screen::LibraryPicker::carpet;
  // The product window is shut only after its typing was committed above. The picker then opens
  // with an empty search and the focus in it, whatever was searched for last time.
  js.product_window.reset();
  js.library_search.clear();
  js.focus_library_search = true;
}

// Sets no message: a refusal goes back as its code, and the caller has to put it into words.
std::expected<std::string, plan::RefusalCode> JobHost::finish_drawn_room(
    plan::PlanEditor& editor, const plan::walls::ByWallDrawing& drawing) {
  // The tool draws in the snapping set's frame, which is the drawn rooms'
  // own (y up from the plan's centre); drawn on open floor, the walls the
  // room shares with its neighbours are stored open.
  return plan::edit::finish_drawn_room(editor, drawing.corners, drawing.snap_rooms);
}

std::optional<std::vector<geom::PlanPoint>> JobHost::room_corners_for_edit(
    const plan::PlanEditor& editor, std::string_view room_id) {
  auto corners = plan::edit::room_corners_for_edit(editor, room_id);
  if (!corners) return std::nullopt;
  // The corners are moved out because the dereferenced result is an lvalue, which would be copied
  // otherwise. When there are none, the caller learns only that, not why.
  return std::move(*corners);
}

plan::RefusalCode JobHost::set_wall_length(plan::PlanEditor& editor, std::string_view room_id,
                                           std::size_t wall, units::Length length,
                                           bool keep_start) {
  // Keeping the wall's first corner is moving its far end.
  return plan::edit::set_wall_length(editor, room_id, wall, length, keep_start);
}

plan::RefusalCode JobHost::add_corner(plan::PlanEditor& editor, std::string_view room_id,
                                      std::size_t wall) {
  return plan::edit::add_corner(editor, room_id, wall);
}

// Carries the canvas's find over into the commands' own type. The group, room and door are places
// in this plan as it stands, so look the opening up again after an edit.
std::optional<commands::OpeningAt> JobHost::find_opening_by_ref(const plan::Plan& plan,
                                                                const screen::OpeningRef& ref) {
  const std::optional<canvas::DoorAt> at = canvas::find_opening_by_ref(plan, ref);
  if (!at) return std::nullopt;
  return commands::OpeningAt{at->group, at->room, at->door};
}

// Acts only when a wall is chosen for editing, exactly one room is picked and a leftover wall lies
// on that wall. False means nothing was touched and Delete may go on to the rooms; true means the
// wall was dealt with, refused or not.
bool JobHost::remove_picked_leftover_wall(screen::JobScreen& js) {
  screen::RoomWallEdit& edit = js.room_wall_edit;
  if (!js.editor || edit.state.kind != screen::WallEditState::Kind::Wall) return false;
  const std::optional<plan::RoomRef> room =
      plan::walls::single_picked_room(js.picked_rooms, js.editor->plan);
  if (!room) return false;
  const std::optional<plan::walls::LeftoverWall> wall =
      plan::walls::leftover_wall_on_wall(js.editor->plan, *room, edit.state.wall);
  if (!wall) return false;
  // The removal words its outcome in the editor's message, which the strip
  // shows in its turn.
  js.message_text.reset();
  if (plan::walls::remove_wall(*js.editor, *wall) == plan::RefusalCode::done) {
    // Once the wall is gone its number no longer stands for it, so the edit falls back to the room
    // and the typed text goes. After a refusal the wall stays chosen with its text.
    edit.state = {screen::WallEditState::Kind::Room, 0};
    edit.typed.clear();
  }
  return true;
}

std::optional<std::string> JobHost::sheet_page_unavailable_reason(const screen::JobScreen& js) {
  return views::sheet_page_unavailable_reason(js);
}

void JobHost::toggle_measure_sheet(screen::JobScreen& js, ui::FrameContext& ctx) {
  views::toggle_measure_sheet(js, ctx);
}

void JobHost::set_step_mark(screen::JobScreen& js, std::uint8_t mark, bool on) {
  views::set_step_mark(js, mark, on);
}

std::vector<commands::MenuEntry> JobHost::measure_sheet_menu(const screen::JobScreen& js) {
  return views::measure_sheet_menu(js);
}

// Gathers what a work order run needs from outside the job: why the sheet page can't be had, if
// so, and the process's environment. It reads the screen as it is now, so call it after the typing
// is committed.
views::PrintSeams print_seams(JobHost& host, const screen::JobScreen& js) {
  views::PrintSeams seams;
  seams.sheet_unavailable = host.sheet_page_unavailable_reason(js);
  seams.env = os::process_env();
  return seams;
}

void JobHost::print_work_order(screen::JobScreen& js, const ui::RepaintHandle& repaint) {
  // The pages show what the panels show, typing not yet committed included.
  commit_panel_edits(js);
  views::start_work_order(js, views::WorkOrderGoal::print, print_seams(*this, js), repaint);
}

void JobHost::save_work_order_pdf(screen::JobScreen& js, const ui::RepaintHandle& repaint) {
  // Committed first for the same reason as in printing, so the saved pages and the printed ones
  // agree; the two differ only in the goal passed on.
  commit_panel_edits(js);
  views::start_work_order(js, views::WorkOrderGoal::save, print_seams(*this, js), repaint);
}

commands::RoomsAndFlights JobHost::count_rooms_and_flights(const screen::JobScreen& js) {
  if (!js.editor) return {};
  const plan::RoomFlightCount count = plan::count_rooms_and_flights(*js.editor, false);
  return {count.rooms, count.flights};
}

std::vector<commands::RoomsAndFlights> JobHost::counted_rooms_per_product(
    const screen::JobScreen& js) {
  // Without an editor the list is empty and not a row of zeros, so check its size before looking
  // up a product by index.
  if (!js.editor) return {};
  return plan::counted_rooms_per_product(*js.editor);
}

std::string JobHost::product_change_scope_text(commands::RoomsAndFlights counts) {
  return library::product_change_scope_text(counts);
}

}  // namespace job_host
}  // namespace plyfold::app
