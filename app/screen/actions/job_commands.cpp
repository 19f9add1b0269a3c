/*
 * Changes the open job's screen state in response to bars, keys and panels, and leaves the results
 * in fields that the frame and its message strip read later. Undo and redo first look for a wall
 * drawing in progress and otherwise move the editor's own history. The unsaved test joins the
 * editor's state with typing still held in panels, and leaving depends on it: a request either
 * parks a question or goes straight to dropping the autosave and passing the intent on.
 */
#include "app/screen/actions/job_commands.hpp"

#include <optional>
#include <string>
#include <utility>

#include "app/screen/session/text_size_save.hpp"
#include "app/store/work/panic_copy.hpp"
#include "plan/rebuild/history.hpp"
#include "report/note_lines.hpp"

namespace plyfold::app::screen {
inline namespace actions {

namespace {

// Moves one step and words it; the message offers the way back.
void run_step(JobScreen& screen, bool undo) {
  if (!screen.editor) return;
  plan::PlanEditor& editor = *screen.editor;
  const auto& steps = undo ? editor.undo_steps : editor.redo_steps;
  if (steps.empty()) return;
  // Copied before the move, because `steps` refers to the editor's live stack, which undoing or
  // redoing changes.
  const std::string label = steps.back().label;
  if (!(undo ? plan::undo_edit(editor) : plan::redo_edit(editor))) return;
  screen.message_text = (undo ? "Undid: " : "Redid: ") + label;
  screen.pending_undo_offer = undo ? UndoOffer::redo : UndoOffer::undo;
  screen.toast.reset();
  // If the step also changes the view, `job_screen_frame` then leaves the ribbon's tab where it
  // is; the frame clears the flag once it has used it.
  screen.keep_ribbon_tab = true;
}

}  // namespace

void show_toast(JobScreen& screen, std::string text) {
  screen.message_text = std::move(text);
  // While this is set, `job_screen_frame` takes the editor's own message out but does not show it,
  // so this text isn't overwritten.
  screen.message_stays = true;
  screen.toast.reset();
}

void show_message(JobScreen& screen, std::string text) {
  screen.message_text = std::move(text);
  screen.message_stays = false;
  screen.toast.reset();
}

bool drawing_walls(const JobScreen& screen) {
  return !screen.quote_view && !screen.work_order_view && screen.by_wall &&
         screen.by_wall->drawing && !screen.by_wall->drawing->corners.empty();
}

void run_undo(JobScreen& screen) {
  if (drawing_walls(screen)) {
    ByWallSession& session = *screen.by_wall;
    // With three corners, Undo leaves two; with one, the whole drawing goes, so Undo never leaves
    // an empty drawing behind. The next Undo then reaches the job's history.
    if (session.drawing->corners.size() <= 1) {
      session.drawing.reset();
    } else {
      session.drawing->corners.pop_back();
    }
    session.typed_length.clear();
    session.way = WallWay::none;
    session.closing = false;
    session.stop_offer.reset();
    return;
  }
  run_step(screen, true);
}

void run_redo(JobScreen& screen) {
  if (drawing_walls(screen)) return;
  run_step(screen, false);
}

void set_text_size(JobScreen& screen, ui::TextSize size) {
  if (size == screen.text_size) return;
  screen.text_size = size;
  // The measure sheet's panel changes size with everything else.
  screen.sheet.view.fitted = false;
  // The new size is already in force here, so a failed save still leaves it in use on this screen.
  const ui::TextSizeNote note = save_text_size(screen.view_folder, size);
  if (note.warning) {
    show_toast(screen, note.text);
  } else {
    screen.message_text = note.text.empty() ? std::nullopt : std::optional(note.text);
  }
}

bool pending_typing_unsaved(const JobScreen& screen) {
  // Notes typed back to what the job holds are no change, however they
  // were typed.
  if (screen.notes_typing && screen.editor &&
      report::typed_note_lines(screen.notes_text) !=
          report::printable_note_lines(screen.editor->job.notes)) {
    return true;
  }
  const ProductEditor& product = screen.product_editor;
  // Both flags are needed: changed texts without a pending edit don't count as unsaved.
  if (product.texts_changed && product.edits_pending) return true;
  if (screen.customer_form.touched && screen.customer_form.edited) return true;
  return screen.pending_rename.has_value();
}

bool job_screen_has_unsaved(const JobScreen& screen) {
  return (screen.editor && plan::has_unsaved_changes(*screen.editor)) ||
         pending_typing_unsaved(screen);
}

void commit_pending_setting_text(JobScreen& screen) {
  // Emptied before the call, so a commit that comes back here finds nothing to apply twice.
  // Without a commit function the text is simply dropped.
  std::optional<PendingSettingText> pending =
      std::exchange(screen.pending_setting_text, std::nullopt);
  if (pending && screen.commit_pending_setting) screen.commit_pending_setting(screen, *pending);
}

void toggle_job_settings(JobScreen& screen) {
  if (screen.settings_panel_open) {
    commit_pending_setting_text(screen);
    screen.settings_panel_open = false;
    return;
  }
  screen.settings_panel_open = true;
  screen.settings_page_to_top = true;
  screen.pending_setting_text.reset();
  screen.setting_text_note.reset();
}

void ask_for_seam_rules(JobScreen& screen) {
  screen.settings_to_seam_rules = true;
  screen.settings_search.clear();
  screen.settings_changed_only = false;
}

void request_leave(JobScreen& screen, ui::FrameContext& ctx, const LeaveIntent& intent) {
  if (job_screen_has_unsaved(screen)) {
    // Only one intent is held, so a later request replaces an earlier one.
    screen.leave_question = intent;
    return;
  }
  carry_out_leave(screen, ctx, intent);
}

void forget_autosave(JobScreen& screen) {
  AutosaveState& a = screen.autosave;
  if (a.writer) store::forget_after_save(*a.writer);
  if (a.crash_copy) store::clear_panic_copy();
  a.recovery_path.reset();
  a.snapshot.reset();
  a.pending_text.reset();
  a.last_snapshot_at.reset();
  a.first_pending_at.reset();
  a.last_handoff_at.reset();
  a.serialise_failed = false;
}

void carry_out_leave(JobScreen& screen, ui::FrameContext& ctx, const LeaveIntent& intent) {
  // This discards the recovery data without testing for unsaved work, so callers must have settled
  // that question first.
  forget_autosave(screen);
  if (intent.kind == LeaveIntent::Kind::close_window) {
    // Set so that a close request arriving while the job still counts as unsaved isn't cancelled
    // and asked about again by `job_screen_frame`.
    screen.closing_confirmed = true;
    ctx.out.close = true;
    return;
  }
  screen.leave_now = intent;
}

}  // namespace actions
}  // namespace plyfold::app::screen
