#pragma once
// The three questions the open job's screen raises over everything else,
// one at a time: the recover dialog ("recover") while unsaved work found at
// the opening is unanswered, then the unsaved-changes question ("unsaved")
// before leaving the job, then the file-differs question ("differs") when a
// save found the job's file changed since it was read. Here: the words the
// screen hands each dialog body and what each answer does; the bodies, the
// answer codes and the closing answers (Escape, a click outside) are the
// dialogs' own, and each question is asked in their one calling order.
//
// Interface thread only, inside the frame.
#include <string>
#include <string_view>

#include "app/os/env.hpp"
#include "app/os/file_ops.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/screen/session/leave_intent.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/job_dialogs.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// "Save them before the window closes?" and the other three.
std::string save_first_question(const LeaveIntent& intent);

// The file-differs question's two sentences: the job by its heading, then
// the spare by the job file's name.
struct DiffersTexts {
  std::string first;
  std::string second;
};
DiffersTexts differs_question_texts(std::string_view heading, std::string_view file_path);

// What each answer does, the question already taken from the screen. The
// recover answers work on the unsaved-work file; the others save through
// save_job.
void answer_recover(JobScreen& screen, const RecoveryOffer& offer, ui::RecoverChoice choice,
                    os::FileOps& ops);
void answer_unsaved(JobScreen& screen, ui::FrameContext& ctx, const LeaveIntent& intent,
                    ui::UnsavedChoice choice, os::FileOps& ops, const os::Env& env);
void answer_differs(JobScreen& screen, ui::FrameContext& ctx, const SaveConflict& conflict,
                    ui::ConflictChoice choice, os::FileOps& ops, const os::Env& env);

// Step 9 of the frame: the question that is up, and its answer carried out.
void job_questions(JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                   const ui::Theme& theme, ui::ThemeKind kind);

}  // namespace actions
}  // namespace plyfold::app::screen
