/*
 * Puts up at most one question a frame and turns its answer into changes of the job screen.
 * job_questions tries the waiting questions in a fixed order and hands the answer given to the
 * matching answer function. The answers that save go through save_job and then go_on_after_save,
 * which leaves the job only once nothing is unsaved. Where the user was going travels with the
 * question: from the unsaved-changes question into the file-differs one when the save raises it,
 * so a second question doesn't lose it.
 */
#include "app/screen/actions/questions.hpp"

#include <optional>

#include "app/screen/actions/job_commands.hpp"
#include "app/screen/actions/save_job.hpp"
#include "app/store/work/recovery_files.hpp"
#include "app/ui/widgets/dialogs.hpp"

namespace plyfold::app::screen {
inline namespace actions {

namespace {

// After a save answered the question: where the user was going is carried
// out once nothing is unsaved; a failed save keeps them on the job. A save
// that raised the file-differs question takes the intent along.
void go_on_after_save(JobScreen& js, ui::FrameContext& ctx,
                      const std::optional<LeaveIntent>& intent) {
  // Callers come here with no older conflict on the screen, so one found now was raised by the
  // save just made. save_job raises it with no intent, which is why the intent is filled in here;
  // without it the answer to that question would save but not leave.
  if (js.save_conflict) {
    if (!js.save_conflict->intent) js.save_conflict->intent = intent;
    return;
  }
  // With no intent the save came from a conflict that no leaving had led to, and the user stays on
  // the job.
  if (intent && !job_screen_has_unsaved(js)) carry_out_leave(js, ctx, *intent);
}

}  // namespace

std::string save_first_question(const LeaveIntent& intent) {
  switch (intent.kind) {
    case LeaveIntent::Kind::close_window:
      return "Save them before the window closes?";
    case LeaveIntent::Kind::back_to_jobs:
      return "Save them before going back to Jobs?";
    case LeaveIntent::Kind::open_job:
      return "Save them before opening " + file_name_text(intent.path) + "?";
    // Leaves the switch for the return below it, so every path gives a sentence.
    case LeaveIntent::Kind::new_job:
      break;
  }
  return "Save them before starting a new job?";
}

// The full stop after ".bak" ends the sentence and is no part of the spare's name. save_job words
// its own message with store::spare_name, so the two must go on naming the same file.
DiffersTexts differs_question_texts(std::string_view heading, std::string_view file_path) {
  return {
      "The file for " + std::string(heading) +
          " isn't the one you opened or last saved here: another desk saved it, or it was "
          "replaced. Your changes aren't saved yet.",
      "A copy keeps both as jobs. Saving over it puts yours in its place and keeps the other "
      "one as a spare, " +
          file_name_text(std::filesystem::path(file_path)) + ".bak.",
  };
}

void answer_recover(JobScreen& js, const RecoveryOffer& offer, ui::RecoverChoice choice,
                    os::FileOps& ops) {
  // What an answer does depends on whether the work could be read. Discard deletes readable work
  // only; for an unreadable file it matches no branch and leaves the file alone. The primary
  // answer sets an unreadable file aside, and that test must come before the plain primary one, or
  // the job would be reopened with work that can't be read.
  if (choice == ui::RecoverChoice::discard && !offer.unreadable) {
    if (store::remove_recovery_file(ops, offer.work.path)) {
      js.message_text = "Unsaved work discarded.";
    } else {
      show_toast(
          js,
          "The unsaved work wasn't removed: its file couldn't be deleted. It will be offered "
          "again the next time this job is opened.");
    }
  } else if (choice == ui::RecoverChoice::primary && offer.unreadable) {
    if (store::set_aside_recovery_file(ops, offer.work.path)) {
      js.message_text = "Set aside: the file is beside the job, its name ending .aside.";
    } else {
      show_toast(js,
                 "The unsaved work wasn't set aside: its file couldn't be renamed. It will be "
                 "offered again the next time this job is opened.");
    }
  } else if (choice == ui::RecoverChoice::primary) {
    // The App opens the job again with the work in place, still unsaved.
    js.requests.reopen_request =
        ReopenRequest{offer.work.path, offer.sheet_path, offer.reopen_flag};
  }
  // Not now: the file stays and is offered at the next opening.
}

void answer_unsaved(JobScreen& js, ui::FrameContext& ctx, const LeaveIntent& intent,
                    ui::UnsavedChoice choice, os::FileOps& ops, const os::Env& env) {
  if (choice == ui::UnsavedChoice::dont_save) {
    // A file-differs question still waiting is about a save the user has just given up, so it goes
    // too.
    js.save_conflict.reset();
    forget_autosave(js);
    // Closing is confirmed and passed to this frame's output at once; the other kinds are left in
    // leave_now to be carried out from there.
    if (intent.kind == LeaveIntent::Kind::close_window) {
      js.closing_confirmed = true;
      ctx.out.close = true;
    } else {
      js.leave_now = intent;
    }
  } else if (choice == ui::UnsavedChoice::save) {
    // A file-differs question still waiting is asked again by this save
    // when it still holds.
    js.save_conflict.reset();
    // The reset above has to come before this save: go_on_after_save takes any conflict it finds
    // for a new one, so an old one left standing would keep the user here even after a good save.
    save_job(js, SaveMode::save, ops, env);
    go_on_after_save(js, ctx, intent);
  }
  // Stay on this job: nothing more.
}

// The conflict must not be the one held in js.save_conflict: save_job may replace that one, and
// the intent is read from this one afterwards.
void answer_differs(JobScreen& js, ui::FrameContext& ctx, const SaveConflict& conflict,
                    ui::ConflictChoice choice, os::FileOps& ops, const os::Env& env) {
  // Any other answer writes nothing and drops the conflict's intent with it, so the user stays on
  // the job with the changes unsaved.
  if (choice != ui::ConflictChoice::save_over_it &&
      choice != ui::ConflictChoice::save_mine_as_copy) {
    return;
  }
  save_job(
      js,
      choice == ui::ConflictChoice::save_over_it ? SaveMode::save_over_it : SaveMode::save_as_copy,
      ops, env);
  // If this save raises the question once more, the intent goes into the new conflict.
  go_on_after_save(js, ctx, conflict.intent);
}

void job_questions(JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                   const ui::Theme& theme, ui::ThemeKind kind) {
  os::FileOps& ops = os::real_file_ops();
  const os::Env& env = os::process_env();
  const ui::ThemeColors& colors = theme.colors(kind);
  if (js.recovery_offer) {
    ui::ask_dialog(
        ctx, look, theme, colors, ui::DialogName::recover, js.recovery_offer,
        ui::RecoverChoice::none, ui::recover_close_answer,
        [&](const ui::DialogLook& dl, const RecoveryOffer& offer, ui::RecoverChoice& answer) {
          ui::recover_body(ctx, dl,
                           ui::recover_texts(offer.when, offer.unreadable, offer.changed_since),
                           answer);
        },
        [&](const RecoveryOffer& offer, ui::RecoverChoice answer) {
          answer_recover(js, offer, answer, ops);
        });
    // Returns even when the answer came in this very call, so a question waiting behind this one
    // shows in a later frame at the earliest.
    return;
  }
  if (js.leave_question) {
    ui::ask_dialog(
        ctx, look, theme, colors, ui::DialogName::unsaved, js.leave_question,
        ui::UnsavedChoice::none, ui::unsaved_close_answer,
        [&](const ui::DialogLook& dl, const LeaveIntent& intent, ui::UnsavedChoice& answer) {
          ui::unsaved_changes_body(ctx, dl, js.heading_texts.heading, save_first_question(intent),
                                   answer);
        },
        [&](const LeaveIntent& intent, ui::UnsavedChoice answer) {
          answer_unsaved(js, ctx, intent, answer, ops, env);
        });
    return;
  }
  if (js.by_wall && js.by_wall->leave_for) {
    // The body is given corners - 1, so 5 corners give 4. The 1 used when nothing is being drawn
    // makes that 0 and keeps the unsigned subtraction from wrapping.
    const std::size_t corners = js.by_wall->drawing ? js.by_wall->drawing->corners.size() : 1;
    ui::ask_dialog(
        ctx, look, theme, colors, ui::DialogName::leave_by_wall, js.by_wall->leave_for,
        ui::LeaveByWallChoice::none, ui::leave_by_wall_close_answer,
        [&](const ui::DialogLook& dl, std::uint8_t, ui::LeaveByWallChoice& answer) {
          ui::leave_by_wall_body(ctx, dl, corners - 1, answer);
        },
        [&](std::uint8_t tool, ui::LeaveByWallChoice answer) {
          // Any other answer keeps both the drawing and the tool in use.
          if (answer != ui::LeaveByWallChoice::drop_them) return;
          // This also destroys leave_for, where the tool was held; the tool came in by value, so
          // it can still be set on the next line.
          js.by_wall.reset();
          js.plan_tool = tool;
        });
    return;
  }
  // Asked without a test of its own, so ask_dialog must accept an empty save_conflict, as it is in
  // a frame with no question up.
  ui::ask_dialog(
      ctx, look, theme, colors, ui::DialogName::differs, js.save_conflict, ui::ConflictChoice::none,
      ui::conflict_close_answer,
      [&](const ui::DialogLook& dl, const SaveConflict&, ui::ConflictChoice& answer) {
        const DiffersTexts texts = differs_question_texts(js.heading_texts.heading, js.file_path);
        ui::save_conflict_body(ctx, dl, texts.first, texts.second, answer);
      },
      [&](const SaveConflict& conflict, ui::ConflictChoice answer) {
        answer_differs(js, ctx, conflict, answer, ops, env);
      });
}

}  // namespace actions
}  // namespace plyfold::app::screen
