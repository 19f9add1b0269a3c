/*
 * Keeps a recovery copy of unsaved work, driven by the frame loop. The step compares the job with
 * its last snapshot, turns a changed job into text, and holds that text until editing goes quiet
 * or the longest wait runs out; then it gives it to the writer. A later frame collects the
 * outcome, and a failure drops the snapshot so that the work is taken again. Between hand-offs the
 * tick has the writer restore a copy that has gone missing. Since all of this needs frames, each
 * waiting path asks for a repaint.
 */
#include "app/screen/actions/autosave_step.hpp"

#include <imgui.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "app/screen/actions/job_commands.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app/store/work/panic_copy.hpp"
#include "base/hash.hpp"
#include "job/file/write.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::app::screen {
inline namespace actions {

namespace {

// A text that couldn't be made counts as a failed write of nothing.
constexpr store::WriteOutcome not_serialised =
    store::WriteOutcome::failed(store::WriteStep::Write, store::WriteReason::NotWritten);

// Makes the writer on first use. Code that must not create one, such as the tick, tests the
// pointer instead.
store::AutosaveWriter& writer_of(AutosaveState& autosave) {
  if (!autosave.writer) {
    autosave.writer = std::make_shared<store::AutosaveWriter>(store::new_autosave_writer());
  }
  return *autosave.writer;
}

// A pointer button held, or a pan of the plan carried over from the last
// frame: the job may be half way through a gesture.
bool gesture_under_way(const JobScreen& screen) {
  return ImGui::IsAnyMouseDown() || screen.canvas_pan;
}

// True also means that screen.editor is set; both callers dereference it afterwards without
// another test.
bool autosave_applies(const JobScreen& screen) {
  return screen.autosave.desk && !screen.closing_confirmed && screen.editor &&
         !store::is_testdata_path(screen.file_path);
}

}  // namespace

store::AutosaveRequest autosave_request(const JobScreen& screen, const std::string& desk) {
  store::AutosaveRequest request;
  request.path = std::filesystem::path(screen.file_path);
  request.desk = desk;
  // Hashes the file text last known to the screen, not the text being saved, so the request says
  // which state of the file the work started from.
  request.fingerprint = base::fnv1a_hex(screen.last_file_text.value_or(std::string()));
  return request;
}

void install_autosave_waker(JobScreen& screen, ui::FrameContext& ctx) {
  store::AutosaveWriter& writer = writer_of(screen.autosave);
  if (writer.repaint) return;
  // Captures its own copy of the repaint handle rather than the FrameContext, so the hook doesn't
  // depend on a context that may be gone when it is called. It is installed once per writer.
  writer.repaint = [handle = ctx.repaint_handle] { handle.request(); };
}

// Works only when a copy has a reserved name, the last write didn't fail and the writer is idle.
// The first such call just starts the clock; the check comes a full longest wait later.
void autosave_tick(JobScreen& screen, ui::FrameContext& ctx, double now) {
  AutosaveState& a = screen.autosave;
  if (!a.desk || !a.writer) return;
  if (!store::reserved_path(*a.writer) || a.failure || store::is_busy(*a.writer)) return;
  if (!a.last_handoff_at) a.last_handoff_at = now;
  const double due = *a.last_handoff_at + autosave_longest_wait_seconds;
  if (now < due) {
    // At least a second, so 0.2 s left still asks for 1 s. std::clamp needs its bounds in order,
    // so the longest wait must not fall below 1.
    ctx.request_repaint_after(std::clamp(due - now, 1.0, autosave_longest_wait_seconds));
    return;
  }
  // Moved on before the tests below, so a pass that finds no snapshot or can't make the text also
  // waits a full interval instead of trying again each frame.
  a.last_handoff_at = now;
  ctx.request_repaint_after(autosave_longest_wait_seconds);
  if (!a.snapshot) return;
  // Made again from the snapshot because the pending text was given away at the hand-off.
  std::expected<std::string, job::WriteFailure> text = job::write_job_text(*a.snapshot);
  if (!text) return;
  const store::AutosaveRequest request = autosave_request(screen, *a.desk);
  install_autosave_waker(screen, ctx);
  store::rewrite_if_missing(*a.writer, request,
                            std::make_shared<const std::string>(std::move(*text)));
}

// Meant to run each frame. The outcome is collected before the test for unsaved changes, and the
// job is compared only after a failure may have dropped the snapshot; otherwise failed work would
// still look kept.
void autosave_step(JobScreen& screen, ui::FrameContext& ctx) {
  AutosaveState& a = screen.autosave;
  // 1.
  if (!a.desk || screen.closing_confirmed) return;
  // 2, 3: what the writer finished, and where it writes.
  if (a.writer) {
    if (const std::optional<store::WriteOutcome> outcome = store::take_outcome(*a.writer)) {
      if (outcome->is_done()) {
        a.failure.reset();
      } else {
        a.failure = *outcome;
        a.snapshot.reset();  // the same work goes again
      }
    }
    a.recovery_path = store::reserved_path(*a.writer);
  }
  // 4.
  if (!autosave_applies(screen)) return;
  // 5, 6: nothing unsaved, nothing to keep.
  const job::Job& job = screen.editor->job;
  if (!plan::has_unsaved_changes(*screen.editor)) {
    if (a.recovery_path || a.pending_text || a.snapshot) forget_autosave(screen);
    a.failure.reset();
    a.serialise_failed = false;
    return;
  }
  const bool same = a.snapshot && *a.snapshot == job;
  // 7.
  const double now = ctx.now;
  bool busy = gesture_under_way(screen);
  // 8: the snapshot.
  bool snapped = false;
  if (!busy && !same) {
    job::Job copy = job;
    std::expected<std::string, job::WriteFailure> text = job::write_job_text(copy);
    if (!text) {
      // The older snapshot and any pending text stay, so an earlier good text can still reach its
      // deadline.
      a.failure = not_serialised;
      a.serialise_failed = true;
      busy = false;
    } else {
      store::JobText shared = std::make_shared<const std::string>(std::move(*text));
      if (a.crash_copy) {
        const store::AutosaveRequest request = autosave_request(screen, *a.desk);
        store::AutosaveWriter& writer = writer_of(a);
        // Set at once, not at the deadline, so the panic copy already has this work during the
        // quiet wait.
        store::set_panic_copy(request, writer, shared);
        if (!a.recovery_path) {
          install_autosave_waker(screen, ctx);
          store::reserve_name(writer, request);
          a.recovery_path = store::reserved_path(writer);
        }
      }
      a.pending_text = std::move(shared);
      a.snapshot = std::move(copy);
      a.last_snapshot_at = now;
      // Set only by the first snapshot since the last hand-off, while last_snapshot_at moves with
      // each one. This is what bounds the wait under steady editing.
      if (!a.first_pending_at) a.first_pending_at = now;
      a.serialise_failed = false;
      snapped = true;
    }
  }
  // 9: held off, or failed: look again in a second.
  if (!snapped) {
    if (!same) ctx.request_repaint_after(1);
    // Without both times no text is waiting, so this is where the missing-copy check gets its
    // turn, unless a gesture is under way.
    if (!a.last_snapshot_at || !a.first_pending_at) {
      if (!busy) autosave_tick(screen, ctx, now);
      return;
    }
  }
  // 10, 11: the deadline.
  const double deadline = std::min(*a.last_snapshot_at + autosave_quiet_seconds,
                                   *a.first_pending_at + autosave_longest_wait_seconds);
  // A gesture holds the hand-off back even past the deadline; it is then looked at again each
  // second.
  if (busy || now < deadline) {
    if (deadline <= now) {
      ctx.request_repaint_after(1);
    } else {
      ctx.request_repaint_after(std::clamp(deadline - now, 0.1, autosave_longest_wait_seconds));
    }
    return;
  }
  // 12: the hand-off, with what the panels hold half typed taken in first
  // (as a save would) and the work snapshotted again when that changed it.
  if (!a.pending_text) return;
  if (screen.commit_panel_typing && pending_typing_unsaved(screen)) {
    screen.commit_panel_typing(screen);
    // The callback gets the whole screen and may change the editor, so it is tested and read
    // afresh. If the new text can't be made, the earlier pending text still goes out.
    if (screen.editor && a.snapshot && *a.snapshot != screen.editor->job) {
      if (auto typed = job::write_job_text(screen.editor->job)) {
        a.pending_text = std::make_shared<const std::string>(std::move(*typed));
        a.snapshot = screen.editor->job;
        if (a.crash_copy) {
          store::set_panic_copy(autosave_request(screen, *a.desk), writer_of(a), a.pending_text);
        }
      }
    }
  }
  // Leaves no pending text, and the cleared times end the wait. The snapshot stays, so unchanged
  // work isn't taken again and the tick has something to rewrite from.
  store::JobText text = std::exchange(a.pending_text, nullptr);
  a.last_snapshot_at.reset();
  a.first_pending_at.reset();
  const store::AutosaveRequest request = autosave_request(screen, *a.desk);
  install_autosave_waker(screen, ctx);
  store::AutosaveWriter& writer = writer_of(a);
  store::write_now(writer, request, std::move(text));
  a.recovery_path = store::reserved_path(writer);
  a.last_handoff_at = now;
}

// Asks for another frame as long as the job differs from the snapshot, so that the step gets to
// take it. After a text failure it stays quiet, because the step already asks for a retry each
// second.
void keep_frames_for_autosave(const JobScreen& screen, ui::FrameContext& ctx) {
  const AutosaveState& a = screen.autosave;
  if (!autosave_applies(screen) || a.serialise_failed || gesture_under_way(screen)) return;
  // A question holding the screen gets its frames from its own input.
  if (screen.recovery_offer || screen.leave_question || screen.save_conflict) return;
  if (!plan::has_unsaved_changes(*screen.editor)) return;
  if (a.snapshot && *a.snapshot == screen.editor->job) return;
  ctx.request_repaint();
}

}  // namespace actions
}  // namespace plyfold::app::screen
