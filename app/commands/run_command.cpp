/*
 * Turns one Command into a change of the job screen's flags or a call on the host, through a
 * switch over its code. Plan edits go to a second switch behind one gate, while a tool, the
 * numbers mode or a fit brings the plan back first. The functions share a few screen fields:
 * quote_view and work_order_view cover the plan, and seams_view with cuts_view says what is shown
 * on it. Pending panel edits are committed ahead of the switch, so even a command that is then
 * refused has put them in.
 */
#include "app/commands/run_command.hpp"

#include <cstdint>
#include <string>

#include "app/commands/command_notes.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/screen/session/leave_intent.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/job.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::commands {

namespace {

// Each bound is the last enumerator of its enum, and a payload is compared with it before it is
// cast or stored. An enumerator added after one of these is refused until its bound moves too.
constexpr std::uint8_t last_tool = static_cast<std::uint8_t>(PlanTool::furniture);
constexpr std::uint8_t last_view = static_cast<std::uint8_t>(JobView::work_order);
constexpr std::uint8_t last_text_size = static_cast<std::uint8_t>(ui::TextSize::larger);
constexpr std::uint8_t last_side = static_cast<std::uint8_t>(Side::bottom);
// Numbers mode, on/off and what prints are all one bit.
constexpr std::uint8_t last_bit = 1;

// The room rename is committed while the step is still on screen, before the flags change.
// seams_view and cuts_view are left as they are; a caller that wants a particular view sets them
// itself.
void leave_steps(JobScreen& screen, CommandHost& host) {
  host.commit_room_rename(screen);
  screen.quote_view = false;
  screen.work_order_view = false;
}

// With the plan already in view this does nothing, the rename commit included.
void back_to_the_plan(JobScreen& screen, CommandHost& host) {
  if (!on_the_plan(screen)) leave_steps(screen, host);
}

// Bit 0 of hidden_layers set means the rooms are hidden: 6 (binary 110) still shows them, 7
// (binary 111) does not.
bool rooms_shown(const JobScreen& screen) { return (screen.hidden_layers & 1u) == 0; }

void toggle_pattern(JobScreen& screen) {
  screen.pattern_shown = !screen.pattern_shown;
  // Chosen after the flip, so the message names the new state.
  screen.message_text =
      std::string(screen.pattern_shown ? pattern_shown_text : pattern_hidden_text);
}

void pick_from_library(JobScreen& screen, CommandHost& host) {
  leave_steps(screen, host);
  // Each test guards the next dereference: no editor, no layout and an empty product list all
  // count as no product, and then the product window is closed instead of opened on product 0.
  const bool has_product =
      screen.editor && screen.editor->job.layout && !screen.editor->job.layout->products.empty();
  if (has_product) {
    host.open_product_window(screen, 0);
  } else {
    host.close_product_window(screen);
  }
}

void add_product(JobScreen& screen, CommandHost& host, bool hard_surface) {
  leave_steps(screen, host);
  // Picks go before the host adds the product, so its handler starts with nothing picked.
  clear_every_pick(screen);
  host.add_job_product(screen, hard_surface);
}

// The plan-editing commands: nothing at all off the plan.
void run_plan_edit(JobScreen& screen, ui::FrameContext& ctx, CommandHost& host,
                   const Command& command) {
  if (!on_the_plan(screen)) return;
  switch (command.code) {
    case CommandCode::DeletePicked:
      host.delete_picked(screen);
      break;
    case CommandCode::DuplicateRooms:
      host.run_duplicate_rooms(screen);
      break;
    case CommandCode::AlignRooms:
      // The bound has to be tested first, because the cast would take any byte: payload 3 is
      // Side::bottom, and 4 is dropped.
      if (command.payload <= last_side) host.align_command(screen, Side{command.payload});
      break;
    case CommandCode::MergeRooms:
      host.run_merge(screen);
      break;
    case CommandCode::CutOut:
      host.run_cut_out(screen);
      break;
    case CommandCode::CutHole:
      host.cut_hole(screen, ctx, false);
      break;
    case CommandCode::TurnRoom:
      host.run_turn_room(screen);
      break;
    case CommandCode::FlipSideToSide:
      host.flip_picked(screen, 0);
      break;
    case CommandCode::FlipTopToBottom:
      host.flip_picked(screen, 1);
      break;
    case CommandCode::LockOrUnlock:
      // lock_or_unlock reads the editor without testing it, so the test belongs here.
      if (screen.editor) lock_or_unlock(screen, host);
      break;
    case CommandCode::SelectEveryRoom:
      // With the rooms layer hidden nothing is picked, which keeps a pick from landing on rooms
      // the user can't see.
      if (rooms_shown(screen) && screen.editor) {
        plan::walls::pick_all_rooms(screen.picked_rooms, screen.editor->plan);
      }
      break;
    default:
      break;
  }
}

}  // namespace

void toggle_dark_mode(ui::FrameContext& ctx) {
  // ctx.dark counts only when the preference is neither dark nor light. Following the system with
  // a dark look, the flip sets light; from then on the preference is explicit and ctx.dark no
  // longer matters here.
  bool dark = ctx.dark;  // following the system: what the host found it gives
  if (ctx.theme_preference == ui::ThemePreference::dark) dark = true;
  if (ctx.theme_preference == ui::ThemePreference::light) dark = false;
  ctx.theme_preference = dark ? ui::ThemePreference::light : ui::ThemePreference::dark;
}

// Seams and Cuts are drawn on the plan and so count as being on it.
bool on_the_plan(const JobScreen& screen) { return !screen.quote_view && !screen.work_order_view; }

void run_command(JobScreen& screen, ui::FrameContext& ctx, CommandHost& host,
                 const Command& command) {
  // What is half typed in a panel is put in before any command runs, so
  // that an Undo clicked while a field has the focus undoes the typing as a
  // step of its own instead of dropping it.
  host.commit_panel_edits(screen);
  // One byte that each code reads in its own way: a view, a tool, a side, a text size, a mode or
  // on/off.
  const std::uint8_t payload = command.payload;
  // Any nonzero payload gives true, so the on/off cases test last_bit before they use it;
  // otherwise 2 would pass for on.
  const bool bit = payload != 0;
  switch (command.code) {
    case CommandCode::AddPoint:
      host.picked_room_action(screen, 10, 0);
      break;
    case CommandCode::DeletePoint:
      host.picked_room_action(screen, 11, 0);
      break;
    case CommandCode::NextStartCorner:
      host.set_picked_start_corner(screen);
      break;
    case CommandCode::SetNorth:
      if (screen.editor) {
        // Giving north_dialog a value is all that happens here; the job itself isn't changed. A
        // job with no north set starts from 0.
        screen.north_dialog = job::normalize_degrees(screen.editor->job.north.value_or(0));
      }
      break;
    case CommandCode::AskJoists:
      host.ask_next_joists(screen, ctx);
      break;
    case CommandCode::NewJob:
      host.leave_job(screen, ctx, screen::LeaveIntent::new_job());
      break;
    case CommandCode::GoToJobs:
      host.leave_job(screen, ctx, screen::LeaveIntent::back_to_jobs());
      break;
    case CommandCode::SaveJob:
      host.save_job(screen);
      break;
    case CommandCode::EditCustomer:
      host.open_customer_form(screen);
      break;
    case CommandCode::OpenProductLibrary:
      // Only a request flag is raised, as for the guide, About and the measure sheet; the
      // dispatcher does not carry it out.
      screen.requests.library_request = true;
      break;
    case CommandCode::OpenSettings:
      host.toggle_job_settings(screen);
      break;
    case CommandCode::Undo:
      host.run_undo(screen);
      break;
    case CommandCode::Redo:
      host.run_redo(screen);
      break;
    case CommandCode::DeletePicked:
    case CommandCode::DuplicateRooms:
    case CommandCode::AlignRooms:
    case CommandCode::MergeRooms:
    case CommandCode::CutOut:
    case CommandCode::CutHole:
    case CommandCode::TurnRoom:
    case CommandCode::FlipSideToSide:
    case CommandCode::FlipTopToBottom:
    case CommandCode::LockOrUnlock:
    case CommandCode::SelectEveryRoom:
      run_plan_edit(screen, ctx, host, command);
      break;
    case CommandCode::ShowView:
      if (payload <= last_view) show_view(screen, host, JobView{payload});
      break;
    case CommandCode::ShowWhatNeedsALook:
      host.job_summary_action(screen, 1);
      break;
    case CommandCode::SetPlanNumbers:
      // Tested before anything else, so a bad mode doesn't pull the user off the Quote or Work
      // order step.
      if (payload > last_bit) break;
      back_to_the_plan(screen, host);
      // The screen's mode has to be set before apply_plan_numbers, which compares it with the
      // job's. With the two view flags cleared as well, the plain plan is what shows the numbers.
      screen.numbers_mode = payload;
      screen.seams_view = false;
      screen.cuts_view = false;
      apply_plan_numbers(screen, host);
      break;
    case CommandCode::FitPlan:
      back_to_the_plan(screen, host);
      // Clearing fitted is how a new fit is asked for; nothing is computed here.
      screen.view.fitted = false;
      break;
    case CommandCode::ToggleContents:
      screen.contents_shut = !screen.contents_shut;
      ui::store_panel_flag(ctx.memory, "contents shut", screen.contents_shut);
      break;
    case CommandCode::ToggleProperties:
      host.set_properties_shut(screen, ctx, !screen.properties_shut);
      break;
    case CommandCode::ToggleRollStrip:
      // On Cuts the cuts table stands where the strip would be, so folding it would change a
      // remembered setting with nothing to see. Cuts is seams_view and cuts_view together, and
      // behind the Quote or Work order step those flags don't block the toggle.
      if (!(on_the_plan(screen) && screen.seams_view && screen.cuts_view)) {
        toggle_roll_strip(screen, ctx);
      }
      break;
    case CommandCode::SetTextSize:
      if (payload <= last_text_size) host.set_text_size(screen, ui::TextSize{payload});
      break;
    case CommandCode::ToggleDarkMode:
      toggle_dark_mode(ctx);
      break;
    case CommandCode::TogglePattern:
      toggle_pattern(screen);
      break;
    case CommandCode::ToggleMeasureSheet:
      host.toggle_measure_sheet(screen, ctx);
      break;
    case CommandCode::ChooseMeasureSheet:
      // Zero is a real request here, to choose a sheet; 1 asks for its removal.
      screen.requests.sheet_request = 0;
      break;
    case CommandCode::RemoveMeasureSheet:
      screen.requests.sheet_request = 1;
      break;
    case CommandCode::SetTool:
      if (payload > last_tool) break;
      back_to_the_plan(screen, host);
      screen.plan_tool = payload;
      // Split takes its room at once from the current pick, so the user can pick a room first and
      // the tool second.
      if (payload == static_cast<std::uint8_t>(PlanTool::split)) split_tool_room(screen);
      break;
    case CommandCode::TurnCarpet:
      host.room_carpet_command(screen, CarpetCommand::turn, 0);
      break;
    case CommandCode::ResetCarpet:
      host.room_carpet_command(screen, CarpetCommand::reset, 0);
      break;
    case CommandCode::MoveSeams:
      // The one command here that reads length, not payload.
      host.room_carpet_command(screen, CarpetCommand::shift, command.length);
      break;
    case CommandCode::OpenSeamRules:
      screen::ask_for_seam_rules(screen);
      // The host call is a toggle, so it is made only while the panel is shut; with the panel open
      // it would close it.
      if (!screen.settings_panel_open) host.toggle_job_settings(screen);
      break;
    case CommandCode::PrintWorkOrder:
      host.print_work_order(screen, ctx.repaint_handle);
      break;
    case CommandCode::SaveAsPdf:
      host.save_work_order_pdf(screen, ctx.repaint_handle);
      break;
    case CommandCode::SetWhatPrints:
      if (payload > last_bit) break;
      // The payload serves twice: 1 sets room_plan_only, and the same number is the PrintPages
      // value stored under this job's file path.
      screen.room_plan_only = bit;
      ui::store_print_pages(ctx.memory, screen.file_path, ui::PrintPages{payload});
      break;
    case CommandCode::SetSheetAsLastPage:
      if (payload > last_bit) break;
      screen.measure_sheet_page = bit;
      ctx.request_repaint();
      break;
    case CommandCode::MarkQuoted:
      if (payload <= last_bit) host.set_quoted_mark(screen, bit);
      break;
    case CommandCode::MarkHandedOff:
      if (payload <= last_bit) host.set_step_mark(screen, 1, bit);
      break;
    case CommandCode::PickFromLibrary:
      pick_from_library(screen, host);
      break;
    case CommandCode::EditProduct:
      host.go_to_job_product(screen, 0);
      break;
    case CommandCode::AddCarpet:
      add_product(screen, host, false);
      break;
    case CommandCode::AddHardSurface:
      add_product(screen, host, true);
      break;
    case CommandCode::SetCarpetOnJob:
      if (payload <= last_bit) host.apply_carpet_switch(screen, bit);
      break;
    case CommandCode::ShowShortcuts:
      screen.shortcut_sheet_shown = true;
      break;
    case CommandCode::ShowGuide:
      screen.requests.guide_request = true;
      break;
    case CommandCode::ShowAbout:
      screen.requests.about_request = true;
      break;
    default:
      break;  // a code no menu raises
  }
}

void show_view(JobScreen& screen, CommandHost& host, JobView view) {
  switch (view) {
    case JobView::plan:
      leave_steps(screen, host);
      screen.seams_view = false;
      screen.cuts_view = false;
      break;
    case JobView::seams:
    case JobView::cuts:
      // A job whose file didn't open has no carpet switch to say no.
      if (screen.editor && !screen.editor->plan.carpet_on) {
        screen.message_text = std::string(no_carpet_text);
        // Returning ahead of leave_steps keeps the user where they were: Seams clicked on the
        // Quote step stays on Quote and only shows the message.
        return;
      }
      leave_steps(screen, host);
      screen.seams_view = true;
      // Cuts is Seams with one more flag: Seams gives true and false, Cuts gives true and true.
      // Code that tests seams_view alone therefore covers both.
      screen.cuts_view = view == JobView::cuts;
      // All three must hold. A view fitted to an area, or changed since the fit, is kept as the
      // user left it.
      if (screen.view.fitted && !screen.view.fitted_area && !screen.view.changed) {
        screen.view.fitted = false;
      }
      break;
    case JobView::quote:
      // This path doesn't go through leave_steps, so it commits the rename itself.
      host.commit_room_rename(screen);
      host.show_quote_step(screen);
      break;
    case JobView::work_order:
      host.switch_job_view(screen, 2);
      break;
  }
}

void toggle_roll_strip(JobScreen& screen, ui::FrameContext& ctx) {
  screen.strip_collapsed = !screen.strip_collapsed;
  // There is one strip_collapsed flag but two memory keys, and seams_view picks which is written.
  // Folding the strip on Seams leaves the value remembered for the plain plan alone.
  ui::store_panel_flag(ctx.memory, screen.seams_view ? "strip collapsed seams" : "strip collapsed",
                       screen.strip_collapsed);
}

void apply_plan_numbers(JobScreen& screen, CommandHost& host) {
  if (!screen.editor) return;
  const job::Numbers job_mode = screen.editor->job.numbers.value_or(job::Numbers::running);
  // A job with no setting compares as running, so a screen already on running numbers returns here
  // and no empty undo step is made.
  if (screen.numbers_mode == static_cast<std::uint8_t>(job_mode)) return;
  host.toggle_plan_numbers(*screen.editor, screen.numbers_mode == 1);
}

// clear_pick_and_typing and add_product both rely on this list being whole, so a new kind of pick
// has to be reset here too.
void clear_every_pick(JobScreen& screen) {
  plan::walls::clear_picked_rooms(screen.picked_rooms);
  screen.picked_door.reset();
  screen.picked_window.reset();
  screen.picked_furniture.reset();
  screen.picked_leftover_wall.reset();
  screen.picked_flight.reset();
}

void clear_pick_and_typing(JobScreen& screen) {
  clear_every_pick(screen);
  screen.door_typing.reset();
  screen.stairs_typing.reset();
  screen.typed_box.reset();
  screen.split.reset();
  screen.room_wall_edit = screen::RoomWallEdit{};
}

void split_tool_room(JobScreen& screen) {
  const std::optional<plan::RoomRef> ref =
      screen.editor ? plan::walls::single_picked_room(screen.picked_rooms, screen.editor->plan)
                    : std::nullopt;
  // With no editor, no pick or several rooms picked, an earlier draft is dropped as well, so Split
  // can't go on cutting a room that is no longer the pick.
  if (!ref) {
    screen.split.reset();
    screen.message_text = std::string(split_pick_one_text);
    return;
  }
  // The draft holds the room's id, not the group and room positions in ref, which fit only the
  // plan as it stands now.
  screen.split =
      screen::SplitDraft{screen.editor->plan.groups[ref->group].rooms[ref->room].id, std::nullopt};
}

bool lockable_room(const plan::PlanRoom& room) {
  // What is ruled out is a room with stairs and with neither merge nor measured_by set. A stairs
  // room with either one set can be locked.
  return !(room.stairs && !room.merge && !room.measured_by);
}

bool all_picked_locked(std::span<const plan::RoomRef> picked,
                       std::span<const plan::PlanGroup> groups) {
  for (const plan::RoomRef& ref : picked) {
    const plan::PlanRoom& room = groups[ref.group].rooms[ref.room];
    // Rooms that can't be locked are passed over: a locked room beside such a flight gives true,
    // and one unlocked room that can be locked gives false. A pick of such flights alone also
    // gives true.
    if (lockable_room(room) && !room.locked) return false;
  }
  return true;
}

void lock_or_unlock(JobScreen& screen, CommandHost& host) {
  const plan::Plan& plan = screen.editor->plan;
  const auto refs = plan::walls::picked_room_refs(screen.picked_rooms, plan);
  // Needed because all_picked_locked is true for an empty list, which would send the host an
  // unlock for nothing.
  if (refs.empty()) return;
  // With one of two picked rooms locked, the test is false and both are to be locked; run again
  // once both are, it asks for the unlock.
  host.set_picked_locked(screen, !all_picked_locked(refs, plan.groups));
}

}  // namespace plyfold::app::commands
