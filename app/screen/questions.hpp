#pragma once
// The three questions the open job's screen raises over everything else,
// one at a time: the recover dialog ("recover") while unsaved work found at
// the opening is unanswered, then the unsaved-changes question ("unsaved")
// before leaving the job, then the file-differs question ("differs") when a
// save found the job's file changed since it was read. Each question's
// words, its answer codes and what each answer does; closing a question
// without an answer (Escape, a click outside) gives its closing answer.
//
// Until the job dialogs have their own drawing, a plain modal shows each
// question's sentences with its answers in code order.
//
// Interface thread only, inside the frame.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/os/env.hpp"
#include "app/os/file_ops.hpp"
#include "app/screen/job_screen.hpp"
#include "app/screen/leave_intent.hpp"
#include "app/ui/fonts.hpp"
#include "app/ui/frame_context.hpp"
#include "app/ui/theme.hpp"

namespace plyfold::app::screen {

// "Save them before the window closes?" and the other three.
std::string save_first_question(const LeaveIntent& intent);

// The file-differs question's two sentences: the job by its heading, then
// the spare by the job file's name.
struct DiffersTexts {
  std::string first;
  std::string second;
};
DiffersTexts differs_question_texts(std::string_view heading, std::string_view file_path);

// The answers' codes and the closing answer of each question.
inline constexpr std::uint8_t recover_first = 0;  // Restore it, or Set it aside
inline constexpr std::uint8_t recover_discard = 1;
inline constexpr std::uint8_t recover_not_now = 2;
inline constexpr std::uint8_t unsaved_save = 0;
inline constexpr std::uint8_t unsaved_dont_save = 1;
inline constexpr std::uint8_t unsaved_stay = 2;
inline constexpr std::uint8_t differs_cancel = 0;
inline constexpr std::uint8_t differs_save_over = 1;
inline constexpr std::uint8_t differs_save_copy = 2;

// What each answer does. The recover answers work on the unsaved-work
// file; the others save through save_job.
void answer_recover(JobScreen& screen, std::uint8_t code, os::FileOps& ops);
void answer_unsaved(JobScreen& screen, ui::FrameContext& ctx, std::uint8_t code, os::FileOps& ops,
                    const os::Env& env);
void answer_differs(JobScreen& screen, ui::FrameContext& ctx, std::uint8_t code, os::FileOps& ops,
                    const os::Env& env);

// One answer as the plain modal shows it.
struct QuestionAnswer {
  std::uint8_t code = 0;
  std::string caption;
  std::string hover;
};

// The plain modal over the screen with the id given: its heading (when
// not empty), its lines and its answers in the order given. The answer
// clicked, the closing answer on Escape or a click outside, else nothing.
std::optional<std::uint8_t> question_modal(ui::FrameContext& ctx, const ui::UiLook& look,
                                           const ui::Theme& theme, ui::ThemeKind kind,
                                           std::string_view id, std::string_view heading,
                                           std::span<const std::string> lines,
                                           std::span<const QuestionAnswer> answers,
                                           std::uint8_t closing);

// Step 9 of the frame: the question that is up, and its answer carried out.
void job_questions(JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                   const ui::Theme& theme, ui::ThemeKind kind);

}  // namespace plyfold::app::screen
