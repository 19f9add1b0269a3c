/*
 * Turns one frame's key presses into changes of the job, its views and its tools. An open
 * question, a focused text field, keys already taken and a view off the plan each shut off a
 * different set of keys, so the permissions are worked out before the keys are read. shortcut_keys
 * reads many keys first and runs their edits at its end, which keeps the order of the edits apart
 * from the order of reading. The state lives in JobScreen, and larger edits go out through the
 * command host.
 */
#include "app/canvas/panes/job_keys.hpp"

#include <imgui.h>

#include <cstddef>
#include <string>
#include <vector>

#include "app/canvas/gestures/measure_points.hpp"
#include "app/commands/command_notes.hpp"
#include "app/commands/refusal_text.hpp"
#include "app/commands/run_command.hpp"
#include "app/screen/actions/carpet_commands.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/window_queries.hpp"
#include "plan/edit/moves/picked_moves.hpp"
#include "plan/walls/picking.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

namespace {

using screen::JobScreen;

// Bits of hidden_layers, where a set bit means hidden: a value of 5 (1 + 4) hides both the rooms
// and the seams.
constexpr std::uint16_t rooms_layer = 1u << 0;
constexpr std::uint16_t seams_layer = 1u << 2;

constexpr std::string_view rooms_hidden_text =
    "The rooms are hidden: tick Rooms in Contents first.";
constexpr std::string_view seams_hidden_text =
    "The seams are hidden: tick Seams in Contents first.";

// A text field has the keyboard now.
bool field_focused(const ui::FrameContext& ctx) {
  return ui::anything_focused(ctx) || ImGui::GetIO().WantTextInput;
}

// The Seams and cuts views do not count here, so plan keys go on working in them.
bool off_the_plan(const JobScreen& js) { return js.quote_view || js.work_order_view; }

// A press counts even before it has become a drag.
bool dragging(const JobScreen& js) {
  return js.canvas_press.has_value() || js.canvas_drag.has_value() || js.canvas_pan;
}

void plan_view(JobScreen& js, commands::CommandHost& host) {
  // The rename is committed before the view flags change. Clearing all four flags is what leaves
  // the plain plan showing.
  host.commit_room_rename(js);
  js.quote_view = false;
  js.work_order_view = false;
  js.seams_view = false;
  js.cuts_view = false;
}

// The seams of the picked room move across its run, or wait for its
// layout.
void nudge_seams(JobScreen& js, const ui::SeamNudge& nudge) {
  // Tested before the layer, since this runs in frames without a nudge too: otherwise hidden seams
  // would put up their message with no key pressed.
  if (nudge.moves.empty()) return;
  if ((js.hidden_layers & seams_layer) != 0) {
    js.message_text = std::string(seams_hidden_text);
    return;
  }
  screen::nudge_picked_room_seams(js, nudge.moves);
}

// The arrows' move of what is picked; its refusal, or nothing once done,
// becomes the message.
void move_picked_by(JobScreen& js, units::Length dx, units::Length dy) {
  // Without an editor or a picked group the message is left as it was, so an arrow pressed with
  // nothing picked does not wipe an earlier refusal.
  if (!js.editor) return;
  const std::vector<std::size_t> groups =
      plan::walls::picked_groups(js.picked_rooms, js.editor->plan);
  if (groups.empty()) return;
  js.message_text =
      commands::edit_refusal_text(plan::edit::move_picked(*js.editor, groups, dx, dy));
}

}  // namespace

// One open item is enough to block. The shortcut sheet counts as a question too, so the key that
// closes it needs an exception in shortcut_keys.
bool job_question_up(const JobScreen& js) {
  return js.leave_question.has_value() || js.save_conflict.has_value() ||
         js.recovery_offer.has_value() || js.shortcut_sheet_shown || js.north_dialog.has_value() ||
         js.library_picker != screen::LibraryPicker::closed || js.requests.covered ||
         (js.by_wall && js.by_wall->leave_for);
}

void seams_keys(JobScreen& js, ui::FrameContext& ctx, bool keys_taken,
                commands::CommandHost& host) {
  const bool plan_keys =
      !job_question_up(js) && !keys_taken && !field_focused(ctx) && !off_the_plan(js);
  if (!plan_keys) return;
  const ui::SeamNudge nudge = ui::seam_nudge_keys(ctx);
  // The turn ends the call, so arrows read in the same frame as L do not also move the seams.
  if (nudge.l) {
    host.room_carpet_command(js, commands::CarpetCommand::turn, 0);
    return;
  }
  nudge_seams(js, nudge);
}

void shortcut_keys(JobScreen& js, ui::FrameContext& ctx, bool keys_taken,
                   commands::CommandHost& host) {
  const bool question = job_question_up(js);
  // Kept apart from held because [ heeds text focus but not keys_taken.
  const bool text_focus = field_focused(ctx);
  const bool held = text_focus || keys_taken;
  // Settled before the view keys run, so Ctrl+1 pressed on the quote does not open the plan's
  // letters until the next call.
  const bool plan_keys = !question && !held && !off_the_plan(js);

  // [ shows or hides the measure sheet.
  if (!question && !text_focus && !off_the_plan(js) &&
      ui::take_shortcut(ctx, ui::Key::open_bracket, ui::no_mods)) {
    host.toggle_measure_sheet(js, ctx);
  }
  // Ctrl+1 to Ctrl+3: the views.
  if (!question) {
    // The digit counts from 0: Ctrl+1 gives 0 and goes to the plan, while Ctrl+2 gives 1 and goes
    // to the host.
    if (const std::optional<int> view = ui::ctrl_digit_shortcut(ctx)) {
      if (*view == 0) {
        plan_view(js, host);
      } else {
        host.switch_job_view(js, static_cast<std::uint8_t>(*view));
      }
    }
  }
  // Ctrl+S and Ctrl+P work while typing; redo, undo and R do not.
  ui::SaveUndoPrintAllowed allowed;
  allowed.save = !question;
  allowed.print = !question;
  allowed.redo = !question && !held;
  allowed.undo = !question && !held;
  allowed.r = plan_keys;
  const ui::SaveUndoPrint edit_keys = ui::save_undo_print_shortcuts(ctx, allowed);
  // If both are read in one frame, redo wins and undo is dropped.
  const bool undo = edit_keys.undo && !edit_keys.redo;

  // Ctrl+, Ctrl+F and Ctrl+0.
  const ui::SettingsFindFit settings =
      ui::settings_find_fit_shortcuts(ctx, question, js.work_order_view);
  if (settings.settings) host.toggle_job_settings(js);
  if (settings.find) {
    js.focus_jobs_search = true;
    screen::request_leave(js, ctx, screen::LeaveIntent::back_to_jobs());
  }
  if (settings.fit) js.view.fitted = false;

  // ? opens or closes the shortcuts sheet.
  if (!held && (js.shortcut_sheet_shown || !question) && ui::help_key(ctx)) {
    // The open sheet makes question true by itself, so the test lets the key through while the
    // sheet is shown; without that it could be opened but not closed.
    js.shortcut_sheet_shown = !js.shortcut_sheet_shown;
  }

  // 1 to 3: the plan's numbers and the Seams view.
  if (plan_keys) {
    if (const std::optional<int> digit = ui::digit_key(ctx)) {
      // Also counted from 0: keys 1 and 2 store numbers_mode 0 and 1, and key 3 asks for the Seams
      // view. That view is refused when an editor is there and its plan has the carpet off.
      if (*digit < 2) {
        js.numbers_mode = static_cast<std::uint8_t>(*digit);
        js.seams_view = false;
        commands::apply_plan_numbers(js, host);
      } else if (!js.editor || js.editor->plan.carpet_on) {
        js.seams_view = true;
        js.cuts_view = false;
      } else {
        js.message_text = std::string(commands::no_carpet_text);
      }
    }
  }

  // Ctrl+A, Ctrl+D, Delete and Ctrl+M: their keys are taken even while a
  // drag runs, and then they do nothing.
  const ui::EditShortcuts edits = ui::edit_shortcuts(ctx, !plan_keys);
  // Read once, after the edit keys have been taken, and used for may_edit below.
  const bool drag = dragging(js);

  // Ctrl+O and Ctrl+N act after the tool letters.
  const ui::OpenNew open_new = ui::open_new_shortcuts(ctx, question);

  // The tool letters.
  if (plan_keys) {
    struct Letter {
      ui::Key key;
      commands::PlanTool tool;
    };
    constexpr Letter letters[] = {
        {ui::Key::d, commands::PlanTool::door},       {ui::Key::m, commands::PlanTool::measure},
        {ui::Key::b, commands::PlanTool::box_select}, {ui::Key::n, commands::PlanTool::box},
        {ui::Key::k, commands::PlanTool::split},      {ui::Key::w, commands::PlanTool::by_wall},
        {ui::Key::s, commands::PlanTool::stairs},
    };
    for (const Letter& letter : letters) {
      // The loop does not stop at a match, so with two letters in one frame the later one in the
      // table sets the tool.
      if (ui::take_shortcut(ctx, letter.key, ui::no_mods)) {
        js.plan_tool = static_cast<std::uint8_t>(letter.tool);
        if (letter.tool == commands::PlanTool::split) commands::split_tool_room(js);
      }
    }
  }
  if (open_new.open) {
    screen::request_leave(js, ctx, screen::LeaveIntent::back_to_jobs());
  } else if (open_new.new_job) {
    screen::request_leave(js, ctx, screen::LeaveIntent::new_job());
  }

  // H, V and L (L stays with the Seams view's carpet turn there), then the
  // arrows.
  ui::FlipLock flips;
  // Zero stands for no move, so a frame in which the arrows are not read skips the move below.
  units::Length dx = 0;
  units::Length dy = 0;
  if (plan_keys) {
    flips = ui::flip_lock_keys(ctx, js.seams_view);
    ui::consume_arrow_nudge(ctx, dx, dy);
  }

  // The edits, in their order.
  const bool may_edit = plan_keys && !drag;
  // Select all, duplicate, merge, delete, arrows, flips and lock wait for may_edit. Save, print,
  // redo, undo and R carry their own permission from allowed.
  if (may_edit && edits.select_all && js.editor) {
    if ((js.hidden_layers & rooms_layer) != 0) {
      js.message_text = std::string(rooms_hidden_text);
    } else {
      plan::walls::pick_all_rooms(js.picked_rooms, js.editor->plan);
    }
  }
  if (may_edit && edits.duplicate) host.run_duplicate_rooms(js);
  if (may_edit && edits.merge) host.run_merge(js);
  if (may_edit && edits.remove) host.delete_picked(js);
  // The picks are looked up inside the call, so the arrows act on what the edits above left
  // picked.
  if (may_edit && (dx != 0 || dy != 0)) move_picked_by(js, dx, dy);
  if (edit_keys.save) host.save_job(js);
  if (edit_keys.print) host.print_work_order(js, ctx.repaint_handle);
  if (edit_keys.redo) {
    host.run_redo(js);
  } else if (undo) {
    host.run_undo(js);
  }
  if (edit_keys.r) host.run_turn_room(js);
  if (may_edit && flips.h) host.flip_picked(js, 0);
  if (may_edit && flips.v) host.flip_picked(js, 1);
  if (may_edit && flips.l && js.editor) commands::lock_or_unlock(js, host);
}

void escape_key(JobScreen& js, ui::FrameContext& ctx, bool keys_taken,
                commands::CommandHost& host) {
  // Set on each call, pressed or not. It goes by last frame's typing because a text field can give
  // up its focus on this same Escape, and the press would then look free.
  js.escape_free = !keys_taken && !js.typing_last_frame && !job_question_up(js);
  if (!js.escape_free || !ctx.input.take_every({ui::Key::escape, ui::no_mods})) return;
  // A value other than 255 uses up the whole press: it goes back to 255, and the drag, the tool
  // and the picks stay as they are.
  if (js.ribbon_drop != 255) {
    js.ribbon_drop = 255;
    return;
  }
  // Read before the resets below, after which dragging would answer false.
  const bool cancelled = dragging(js);
  js.canvas_press.reset();
  js.canvas_drag.reset();
  js.canvas_pan = false;
  const auto tool = static_cast<commands::PlanTool>(js.plan_tool);
  // The first three branches run even when a drag was just cancelled. The last one does not, so
  // with Select an Escape in mid-drag drops the drag and keeps the picks, and a second one clears
  // them.
  if (off_the_plan(js)) {
    host.commit_room_rename(js);
    js.quote_view = false;
    js.work_order_view = false;
  } else if (tool == commands::PlanTool::split) {
    js.split.reset();
    js.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::select);
  } else if (tool == commands::PlanTool::furniture && js.pending_furniture) {
    js.pending_furniture.reset();
  } else if (!cancelled) {
    // The Measure tool's first Escape takes back its points; only one with
    // nothing to take back leaves the tool.
    if (tool != commands::PlanTool::measure) {
      // Leaving another tool also clears the picks; leaving Measure keeps them.
      commands::clear_every_pick(js);
      js.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::select);
    } else if (!canvas::clear_tool_drafts(js.measure)) {
      js.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::select);
    }
  }
}

}  // namespace panes
}  // namespace plyfold::app::canvas
