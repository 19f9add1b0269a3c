/*
 * Puts the open job's waiting questions to the user and carries out the answers. Each question
 * waits as an optional in the JobScreen; job_questions shows one at a time, the recovery offer
 * before the leave question and that before the file-differs one. question_modal draws it anew
 * each frame and returns a code once there is an answer, which goes to the matching answer
 * function. That function clears the optional before acting, so an answer counts once. A save made
 * on the way out can raise the file-differs question, which then carries the leave intent on.
 */
#include "app/screen/questions.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <utility>
#include <vector>

#include "app/screen/job_commands.hpp"
#include "app/screen/save_job.hpp"
#include "app/store/recovery_files.hpp"
#include "app/ui/button.hpp"
#include "app/ui/imgui_color.hpp"
#include "app/ui/keys.hpp"
#include "app/ui/modal_backdrop.hpp"

namespace plyfold::app::screen {

namespace {

// After a save answered the question: where the user was going is carried
// out once nothing is unsaved; a failed save keeps them on the job. A save
// that raised the file-differs question takes the intent along.
void go_on_after_save(JobScreen& js, ui::FrameContext& ctx,
                      const std::optional<LeaveIntent>& intent) {
  // The callers clear save_conflict before they save, so one found here was raised by that save.
  // Leaving now would lose the changes, so the intent waits with the question.
  if (js.save_conflict) {
    if (!js.save_conflict->intent) js.save_conflict->intent = intent;
    return;
  }
  // The intent is empty when the save wasn't part of leaving. The check for unsaved work is what
  // tells a save that worked from one that failed.
  if (intent && !job_screen_has_unsaved(js)) carry_out_leave(js, ctx, *intent);
}

// Wraps at `wrap`, so the height covers all the lines the text takes.
ImVec2 text_extent(ImFont* font, std::string_view text, float wrap) {
  if (font == nullptr) return {0, 0};
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, wrap, text.data(), text.data() + text.size());
}

}  // namespace

// The last case breaks to the return after the switch, which leaves no path without a text.
std::string save_first_question(const LeaveIntent& intent) {
  switch (intent.kind) {
    case LeaveIntent::Kind::close_window:
      return "Save them before the window closes?";
    case LeaveIntent::Kind::back_to_jobs:
      return "Save them before going back to Jobs?";
    case LeaveIntent::Kind::open_job:
      return "Save them before opening " + file_name_text(intent.path) + "?";
    case LeaveIntent::Kind::new_job:
      break;
  }
  return "Save them before starting a new job?";
}

// The first text says what happened to the file, the second what the two saving answers would do.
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

// recover_first stands for the first button, whose meaning depends on the offer: restore work that
// can be read, set aside work that can't. Discarding counts only for readable work, since the
// question has no such button otherwise.
void answer_recover(JobScreen& js, std::uint8_t code, os::FileOps& ops) {
  if (!js.recovery_offer) return;
  const RecoveryOffer offer = std::move(*js.recovery_offer);
  // Moving the value out leaves the optional engaged, so without this reset the question would
  // come back with an emptied offer.
  js.recovery_offer.reset();
  if (code == recover_discard && !offer.unreadable) {
    // A message is set only when the file operation worked; a failure is told in a toast, and the
    // file is still there for the next opening.
    if (store::remove_recovery_file(ops, offer.work.path)) {
      js.message_text = "Unsaved work discarded.";
    } else {
      show_toast(
          js,
          "The unsaved work wasn't removed: its file couldn't be deleted. It will be offered "
          "again the next time this job is opened.");
    }
  } else if (code == recover_first && offer.unreadable) {
    if (store::set_aside_recovery_file(ops, offer.work.path)) {
      js.message_text = "Set aside: the file is beside the job, its name ending .aside.";
    } else {
      show_toast(js,
                 "The unsaved work wasn't set aside: its file couldn't be renamed. It will be "
                 "offered again the next time this job is opened.");
    }
  } else if (code == recover_first) {
    // The App opens the job again with the work in place, still unsaved.
    js.requests.reopen_request =
        ReopenRequest{offer.work.path, offer.sheet_path, offer.reopen_flag};
  }
  // Not now: the file stays and is offered at the next opening.
}

void answer_unsaved(JobScreen& js, ui::FrameContext& ctx, std::uint8_t code, os::FileOps& ops,
                    const os::Env& env) {
  if (!js.leave_question) return;
  // Copied out because the reset below destroys the original.
  const LeaveIntent intent = *js.leave_question;
  js.leave_question.reset();
  if (code == unsaved_dont_save) {
    // The changes are being given up, so a waiting question about how to save them no longer
    // applies.
    js.save_conflict.reset();
    forget_autosave(js);
    // Closing the window is asked for through the frame's output, with the flag set to show the
    // user has already answered; other ways of leaving are left in leave_now.
    if (intent.kind == LeaveIntent::Kind::close_window) {
      js.closing_confirmed = true;
      ctx.out.close = true;
    } else {
      js.leave_now = intent;
    }
  } else if (code == unsaved_save) {
    // A file-differs question still waiting is asked again by this save
    // when it still holds.
    js.save_conflict.reset();
    // What the save did is read back from the screen's state by go_on_after_save, which decides
    // whether to leave.
    save_job(js, SaveMode::save, ops, env);
    go_on_after_save(js, ctx, intent);
  }
  // Stay on this job: nothing more.
}

void answer_differs(JobScreen& js, ui::FrameContext& ctx, std::uint8_t code, os::FileOps& ops,
                    const os::Env& env) {
  if (!js.save_conflict) return;
  // Kept before the reset, so that a leave begun earlier can go on after this save, or pass to a
  // new conflict if the save raises one.
  const std::optional<LeaveIntent> intent = js.save_conflict->intent;
  js.save_conflict.reset();
  // Cancelling drops the intent with the question: the user stays on the job and nothing is saved.
  if (code != differs_save_over && code != differs_save_copy) return;
  save_job(js, code == differs_save_over ? SaveMode::save_over_it : SaveMode::save_as_copy, ops,
           env);
  go_on_after_save(js, ctx, intent);
}

// Called each frame while its question waits, and returns nothing until there is an answer. A
// click on the backdrop and Escape both give `closing`, so callers pass the code that changes
// nothing.
std::optional<std::uint8_t> question_modal(ui::FrameContext& ctx, const ui::UiLook& look,
                                           const ui::Theme& theme, ui::ThemeKind kind,
                                           std::string_view id, std::string_view heading,
                                           std::span<const std::string> lines,
                                           std::span<const QuestionAnswer> answers,
                                           std::uint8_t closing) {
  const ui::ThemeColors& colors = theme.colors(kind);
  const ui::Rect& s = ctx.screen;
  const std::string name(id);
  const ui::UiId dialog = ui::id("question").with(name);
  std::optional<std::uint8_t> answer;

  // The backdrop takes every click outside the question.
  if (ui::modal_backdrop(s, colors.ink, name + " backdrop", dialog)) answer = closing;

  // A screen 800 wide gives 728, held to 440; one of 400 gives 328; one of 280 gives 208, raised
  // to 240.
  const float width = std::clamp(s.width() - 72, 240.0f, 440.0f);
  const float pad = theme.length(ui::LengthName::space_4);
  ImGui::SetNextWindowPos({(s.left + s.right) / 2, (s.top + s.bottom) / 2}, ImGuiCond_Always,
                          {0.5f, 0.5f});
  // A height of 0 lets the window fit its content, while the width stays fixed.
  ImGui::SetNextWindowSize({width, 0});
  // Begin reads the window's colours, border and padding, so they have to be pushed before it.
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::im_vec4(colors.panel));
  ImGui::PushStyleColor(ImGuiCol_Border, ui::im_vec4(colors.border));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, static_cast<float>(colors.stroke_rule));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {pad, pad});
  ImGui::Begin(name.c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
  // Repeated each frame so that the question stays above the backdrop and whatever else came to
  // the front.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  {
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    const ui::Rect placed{at.x, at.y, at.x + size.x, at.y + size.y};
    ctx.log_node(dialog, ui::AccessRole::group, name, placed);
    // The window finds its size over its first frames and is centred again
    // each time: until it stands still, the next frame comes at once, so
    // that what is shown is where the clicks go.
    if (ctx.memory.stored<ui::Rect>(dialog.with("placed")) != placed) {
      ctx.memory.store(dialog.with("placed"), placed);
      ctx.request_repaint();
    }
  }
  const float inner = width - 2 * pad;
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
  // Draws one wrapped block and logs where it lies. Drawing and measuring use the same font and
  // the same wrap width, so the logged rectangle matches the text on screen. Without a font
  // ImGui's current one draws the text, and the logged size is zero.
  const auto paragraph = [&](std::string_view text, ui::FontId font_id, ui::AccessRole role) {
    ImFont* font = look.font(font_id);
    if (font) ImGui::PushFont(font);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // ImGui takes the wrap position in window coordinates, so the cursor's x is added to the
    // width.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + inner);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    if (font) ImGui::PopFont();
    const ImVec2 size = text_extent(font, text, inner);
    ctx.log_node(dialog.with(std::string(text)), role, std::string(text),
                 {at.x, at.y, at.x + size.x, at.y + size.y});
  };
  if (!heading.empty()) {
    paragraph(heading, theme.style(ui::StyleName::title).font, ui::AccessRole::heading);
  }
  for (const std::string& line : lines) {
    paragraph(line, theme.style(ui::StyleName::body).font, ui::AccessRole::label);
  }
  // Ink is meant for the paragraphs alone; it is popped here so that the buttons don't inherit it.
  ImGui::PopStyleColor();
  ImGui::Dummy({1, theme.length(ui::LengthName::space_2)});
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (i > 0) ImGui::SameLine();
    const QuestionAnswer& a = answers[i];
    // The id is built from the answer's code, so the codes within one question must differ.
    const ui::Response r =
        ui::text_button(ctx, look, dialog.with("answer").with(std::to_string(a.code)), a.caption);
    ui::with_hover_help(ctx, r, a.hover, look.font(look.text.small));
    if (r.clicked) answer = a.code;
  }
  ImGui::End();
  // Two variables and two colours are still pushed at this point; the text colour went earlier.
  // The counts must follow any change to the pushes above.
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(2);

  // Checked last, so Escape wins over a button clicked in the same frame.
  if (ctx.input.take(ui::KeyChord{ui::Key::escape, {}})) answer = closing;
  return answer;
}

void job_questions(JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                   const ui::Theme& theme, ui::ThemeKind kind) {
  os::FileOps& ops = os::real_file_ops();
  const os::Env& env = os::process_env();
  if (js.recovery_offer) {
    const RecoveryOffer& offer = *js.recovery_offer;
    // Decides the whole form of the question: lines, heading and buttons have to agree on whether
    // the work can be restored or only set aside.
    const bool reads = !offer.unreadable;
    std::vector<std::string> lines;
    if (reads) {
      lines.push_back("It was last written " + offer.when + ".");
      lines.emplace_back(
          "Restoring opens it with its changes still unsaved. Discarding removes it for good.");
    } else {
      // `unreadable` holds the reason as a sentence, which opens the paragraph.
      lines.push_back(*offer.unreadable + " It was last written " + offer.when + ".");
      lines.emplace_back(
          "Setting it aside keeps the file beside the job under another name and stops this "
          "question. The job opens as it was last saved.");
    }
    if (offer.changed_since) {
      lines.emplace_back(
          "The job was saved after this work was begun, here or at another desk. If you restore "
          "it, Save will ask before writing over that.");
    }
    std::vector<QuestionAnswer> answers;
    if (reads) {
      answers.push_back({recover_first, "Restore it",
                         "Open the unsaved work. Nothing is written to the job's file until you "
                         "save"});
      answers.push_back({recover_discard, "Discard it",
                         "Remove the unsaved work for good and open the job as it was last saved"});
    } else {
      answers.push_back({recover_first, "Set it aside",
                         "Keep the file beside the job under another name, and don't ask again"});
    }
    answers.push_back({recover_not_now, "Not now",
                       "Open the job as it was last saved. The unsaved work is kept as it is and "
                       "offered again next time, whatever you change now"});
    const std::string_view heading =
        reads ? "Unsaved work was found for this job" : "Unsaved work for this job can't be opened";
    // Tests whether there is an answer, not its value, so a code of 0 would count too.
    if (const auto code = question_modal(ctx, look, theme, kind, "recover", heading, lines, answers,
                                         recover_not_now)) {
      // `offer` refers into the optional that this call clears, so it mustn't be used afterwards.
      answer_recover(js, *code, ops);
    }
    // Returns even while no answer has come, which keeps the other questions back until this one
    // is settled.
    return;
  }
  if (js.leave_question) {
    const std::vector<std::string> lines{js.heading_texts.heading +
                                         " has changes that aren't saved. " +
                                         save_first_question(*js.leave_question)};
    const std::vector<QuestionAnswer> answers{
        {unsaved_save, "Save", "Save the job, then go on"},
        {unsaved_dont_save, "Don't save", "Go on and lose the changes since the last save"},
        {unsaved_stay, "Cancel", "Stay on this job"},
    };
    if (const auto code = question_modal(ctx, look, theme, kind, "unsaved", "Save your changes?",
                                         lines, answers, unsaved_stay)) {
      answer_unsaved(js, ctx, *code, ops, env);
    }
    // A conflict raised by the save just above is therefore first shown on the next frame.
    return;
  }
  if (js.save_conflict) {
    const DiffersTexts texts = differs_question_texts(js.heading_texts.heading, js.file_path);
    const std::vector<std::string> lines{texts.first, texts.second};
    const std::vector<QuestionAnswer> answers{
        {differs_cancel, "Cancel", "Save nothing yet and stay on this job"},
        {differs_save_over, "Save over it",
         "Yours takes its place. The other one is kept beside the job as a spare until the next "
         "save"},
        {differs_save_copy, "Save mine as a copy",
         "Keep both: yours becomes a new job beside this one, and this window carries on with the "
         "copy"},
    };
    // Closing this question counts as Cancel, so neither file is touched by a stray click or
    // Escape.
    if (const auto code =
            question_modal(ctx, look, theme, kind, "differs", "This job was saved somewhere else",
                           lines, answers, differs_cancel)) {
      answer_differs(js, ctx, *code, ops, env);
    }
  }
}

}  // namespace plyfold::app::screen
