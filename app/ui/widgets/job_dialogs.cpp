/*
 * Draws the insides of the program's question and message dialogs with ImGui and builds some of
 * their sentences. A body function opens a BodySpacing, stacks wrapped texts and explicit gaps,
 * then lays out a row of buttons, often through a separate *_buttons function. A click writes the
 * caller's answer cell; a frame without a click leaves that cell as it was, so the caller must
 * start it at its "no answer" value. Keys are not read while drawing: the two take_*_keys
 * functions pull them from the input queue, and they have to run before the dialog is drawn.
 */
#include "app/ui/widgets/job_dialogs.hpp"

#include <imgui.h>

#include <cfloat>
#include <string>

#include "app/os/platform_words.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

namespace {

// One text wrapped at the body's width, logged with its rectangle.
void text_block(FrameContext& ctx, const DialogLook& dl, std::string_view text, StyleName style,
                Color color, AccessRole role = AccessRole::label) {
  // The font may be null, in which case the current font stays. Push and pop test the same
  // pointer, which keeps ImGui's font stack balanced.
  ImFont* font = style_font(dl.look, dl.theme, style);
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(color));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // ImGui wants the wrap position in window coordinates, so it is the cursor's window x plus the
  // width, while `at` is in screen coordinates for the log. Both are read before the text is
  // drawn, because drawing moves the cursor.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + dl.width);
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  // GetItemRectMax answers for the last item submitted, so no other item may come between the text
  // and this call. The pops submit none.
  const ImVec2 end = ImGui::GetItemRectMax();
  // The node's id is built from the text itself, so a text that changes from one frame to the
  // next, such as the count of moved files, is logged under a new id.
  ctx.log_node(dl.id.with(std::string(text)), role, std::string(text), {at.x, at.y, end.x, end.y});
}

void title(FrameContext& ctx, const DialogLook& dl, std::string_view text) {
  text_block(ctx, dl, text, StyleName::title, dl.colors.ink, AccessRole::heading);
}

// Inside a BodySpacing the vertical item spacing is 0, so the distance between two texts is
// exactly this length. Outside one, ImGui would add its own spacing around the dummy.
void gap(const DialogLook& dl, LengthName step) { ImGui::Dummy({1, dl.theme.length(step)}); }

// The gaps are the dialog's own: no item spacing below the lines.
struct BodySpacing {
  // Only the vertical part is set to 0; the horizontal spacing keeps the style's value. A body
  // declares this first, so it covers the texts and the button row and ends when the body returns.
  BodySpacing() {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
  }
  ~BodySpacing() { ImGui::PopStyleVar(); }
  // The destructor pops one style var, so a copy would pop a second one that was never pushed.
  BodySpacing(const BodySpacing&) = delete;
  BodySpacing& operator=(const BodySpacing&) = delete;
};

ImFont* help_font(const DialogLook& dl) { return dl.look.font(dl.look.text.small); }

// The button is drawn while the arguments are evaluated, so its response already exists when the
// help is attached here. The click is handed back so that the call can stand directly in an if.
bool help(FrameContext& ctx, const DialogLook& dl, const Response& r, std::string_view text) {
  with_hover_help(ctx, r, text, help_font(dl));
  return r.clicked;
}

// As help, with the name of a key passed along. The name is only text: the key itself is not read
// here, so a dialog that names one needs it handled elsewhere.
bool help_and_key(FrameContext& ctx, const DialogLook& dl, const Response& r, std::string_view text,
                  std::string_view key) {
  with_hover_help_and_key(ctx, r, text, key, help_font(dl));
  return r.clicked;
}

}  // namespace

std::string seed_question_text(std::string_view folder, MissingShopFiles what) {
  // The starting value serves MissingShopFiles::both; the two tests below replace it when just one
  // kind is missing. The views point at literals, so they stay valid.
  std::string_view missing = "products or shop settings";
  if (what == MissingShopFiles::shop_settings) missing = "shop settings";
  if (what == MissingShopFiles::products) missing = "products";
  return std::string(folder) + " has no " + std::string(missing) +
         " yet. Copy this computer's there? If it's a OneDrive or Dropbox folder still syncing, "
         "wait until it's done.";
}

// The total decides between singular and plural, not the number done: 0 of 1 gives "0 of 1 file
// moved", 1 of 3 gives "1 of 3 files moved".
std::string jobs_moving_count_text(std::size_t done, std::size_t total) {
  return std::to_string(done) + " of " + std::to_string(total) +
         (total == 1 ? " file moved" : " files moved");
}

void jobs_moving_body(FrameContext& ctx, const DialogLook& dl, std::size_t done, std::size_t total,
                      std::string_view file) {
  const BodySpacing spacing;
  title(ctx, dl, "Moving jobs…");
  gap(dl, LengthName::space_2);
  text_block(ctx, dl, jobs_moving_count_text(done, total), StyleName::body, dl.colors.ink);
  gap(dl, LengthName::space_1);
  // A total of 0 shows an empty bar instead of dividing by zero. The casts come before the
  // division, since whole numbers would give 0 until the very end: 3 of 12 has to give 0.25.
  const float fraction = total == 0 ? 0.0f : static_cast<float>(done) / static_cast<float>(total);
  // ImGui fills a progress bar with the PlotHistogram colour and draws its track with FrameBg. The
  // single pop below removes both.
  ImGui::PushStyleColor(ImGuiCol_PlotHistogram, im_vec4(dl.colors.accent));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, im_vec4(dl.colors.border));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::ProgressBar(fraction, {dl.width, 8}, "");
  ImGui::PopStyleColor(2);
  const ImVec2 end = ImGui::GetItemRectMax();
  // The bar has no text of its own to log, so its node carries the bare numbers, for example
  // "3/12".
  ctx.log_node(dl.id.with("progress"), AccessRole::canvas,
               std::to_string(done) + "/" + std::to_string(total), {at.x, at.y, end.x, end.y});
  gap(dl, LengthName::space_1);
  // With no file name a single space is drawn, so that text_block still has a character to lay out
  // and to make its id from.
  text_block(ctx, dl, file.empty() ? std::string_view(" ") : file, StyleName::small,
             dl.colors.muted);
}

void seed_question_body(FrameContext& ctx, const DialogLook& dl, std::string_view question,
                        SeedFlags& answer) {
  const BodySpacing spacing;
  text_block(ctx, dl, question, StyleName::body, dl.colors.ink);
  gap(dl, LengthName::space_4);
  seed_question_buttons(ctx, dl, answer);
}

// Button ids come from fixed words under the dialog's id, not from the labels, so a label can be
// reworded without changing the button's identity. The words must differ within one dialog.
void seed_question_buttons(FrameContext& ctx, const DialogLook& dl, SeedFlags& answer) {
  const ButtonRowSize row = outside_row(dl.theme, false);
  if (primary_button(ctx, dl.look, dl.colors, dl.id.with("copy"), "Copy", row).clicked) {
    answer.copy = true;
  }
  next_in_row(row);
  if (row_button(ctx, dl.look, dl.colors, dl.id.with("not now"), "Not now", row).clicked) {
    answer.not_now = true;
  }
}

void jobs_folder_question_body(FrameContext& ctx, const DialogLook& dl, std::string_view chosen,
                               std::string_view current, JobsFolderAnswer& answer) {
  const BodySpacing spacing;
  title(ctx, dl, "Use this jobs folder?");
  gap(dl, LengthName::space_1);
  text_block(ctx, dl, chosen, StyleName::body, dl.colors.ink);
  gap(dl, LengthName::space_2);
  // The joined string is a temporary that lives until text_block returns, which is long enough
  // because text_block makes its own copies for the log.
  text_block(ctx, dl,
             "Move: everything in " + std::string(current) +
                 " goes there, and that folder is the jobs folder. Nothing is deleted.",
             StyleName::small, dl.colors.muted);
  gap(dl, LengthName::space_2);
  text_block(ctx, dl,
             "Just look there: the jobs stay where they are, and the jobs list shows that "
             "folder's.",
             StyleName::small, dl.colors.muted);
  gap(dl, LengthName::space_4);
  jobs_folder_question_buttons(ctx, dl, answer);
}

// Move and look write `choice`, while Cancel sets only the separate flag. From a fresh cell,
// Cancel therefore gives the same value as jobs_folder_close_answer.
void jobs_folder_question_buttons(FrameContext& ctx, const DialogLook& dl,
                                  JobsFolderAnswer& answer) {
  const ButtonRowSize row = outside_row(dl.theme, false);
  if (help(ctx, dl,
           primary_button(ctx, dl.look, dl.colors, dl.id.with("move"), "Move my jobs there", row),
           "Move everything in the jobs folder to this one, and use it. Nothing is deleted.")) {
    answer.choice = FolderChoice::move;
  }
  next_in_row(row);
  if (help(ctx, dl, row_button(ctx, dl.look, dl.colors, dl.id.with("look"), "Just look there", row),
           "Use this folder for jobs. The jobs in the folder now stay where they are.")) {
    answer.choice = FolderChoice::just_look;
  }
  next_in_row(row);
  if (help(ctx, dl, row_button(ctx, dl.look, dl.colors, dl.id.with("cancel"), "Cancel", row),
           "Keep the jobs folder as it is")) {
    answer.cancelled = true;
  }
}

std::string give_up_move_text(std::string_view to, std::string_view from,
                              std::optional<std::size_t> jobs_on_to) {
  // An unknown count and a count of 0 both read "any"; the test for an empty optional must come
  // first, since the others read its value. With 1 the sentence has "the 1 job already on", with 4
  // "the 4 jobs already on".
  const std::string there = !jobs_on_to || *jobs_on_to == 0 ? "any"
                            : *jobs_on_to == 1              ? "the 1 job"
                                               : "the " + std::to_string(*jobs_on_to) + " jobs";
  // An empty optional never equals 1, so the comparison that picks the verb needs no test of its
  // own: unknown, 0 and 4 take "stay there.", only 1 takes "stays there.".
  return "Give up the move to " + std::string(to) + "? The jobs still in " + std::string(from) +
         " stay listed; " + there + " already on " + std::string(to) +
         (jobs_on_to == 1u ? " stays there." : " stay there.");
}

// The question arrives finished, as give_up_move_text makes it. Cancel on a fresh cell gives the
// same value as give_up_move_close_answer.
void give_up_move_body(FrameContext& ctx, const DialogLook& dl, std::string_view question,
                       GiveUpMoveAnswer& answer) {
  const BodySpacing spacing;
  text_block(ctx, dl, question, StyleName::body, dl.colors.ink);
  gap(dl, LengthName::space_4);
  const ButtonRowSize row = outside_row(dl.theme, false);
  if (primary_button(ctx, dl.look, dl.colors, dl.id.with("give up"), "Give up the move", row)
          .clicked) {
    answer.give_up = true;
  }
  next_in_row(row);
  if (row_button(ctx, dl.look, dl.colors, dl.id.with("cancel"), "Cancel", row).clicked) {
    answer.cancelled = true;
  }
}

void save_conflict_body(FrameContext& ctx, const DialogLook& dl, std::string_view first,
                        std::string_view second, ConflictChoice& answer) {
  const BodySpacing spacing;
  title(ctx, dl, "This job was saved somewhere else");
  gap(dl, LengthName::space_1);
  text_block(ctx, dl, first, StyleName::body, dl.colors.ink);
  gap(dl, LengthName::space_1);
  text_block(ctx, dl, second, StyleName::body, dl.colors.ink);
  gap(dl, LengthName::space_4);
  save_conflict_buttons(ctx, dl, answer);
}

// One enum holds the answer, so a button writes the whole of it and the three exclude each other.
// Cancel writes the same value as conflict_close_answer, so the button and closing the dialog mean
// one thing to the raiser.
void save_conflict_buttons(FrameContext& ctx, const DialogLook& dl, ConflictChoice& answer) {
  // This row size is a shared value that takes nothing from the theme, unlike the outside_row used
  // by other dialogs here.
  const ButtonRowSize row = job_screen_row;
  if (help(ctx, dl,
           primary_button(ctx, dl.look, dl.colors, dl.id.with("copy"), "Save mine as a copy", row),
           "Keep both: yours becomes a new job beside this one, and this window carries on with "
           "the copy")) {
    answer = ConflictChoice::save_mine_as_copy;
  }
  next_in_row(row);
  if (help(ctx, dl, row_button(ctx, dl.look, dl.colors, dl.id.with("over"), "Save over it", row),
           "Yours takes its place. The other one is kept beside the job as a spare until the "
           "next save")) {
    answer = ConflictChoice::save_over_it;
  }
  next_in_row(row);
  if (help_and_key(ctx, dl,
                   row_button(ctx, dl.look, dl.colors, dl.id.with("cancel"), "Cancel", row),
                   "Save nothing yet and stay on this job", "Esc")) {
    answer = ConflictChoice::cancel;
  }
}

void unsaved_changes_body(FrameContext& ctx, const DialogLook& dl, std::string_view job_name,
                          std::string_view question, UnsavedChoice& answer) {
  const BodySpacing spacing;
  title(ctx, dl, "Save your changes?");
  gap(dl, LengthName::space_1);
  // The question follows the name in the same paragraph, so it must be a sentence of its own:
  // "Kitchen has changes that aren't saved. Save them before going back to Jobs?"
  text_block(ctx, dl,
             std::string(job_name) + " has changes that aren't saved. " + std::string(question),
             StyleName::body, dl.colors.ink);
  gap(dl, LengthName::space_4);
  unsaved_changes_buttons(ctx, dl, answer);
}

// Only 1 is singular; 5 gives "The 5 walls drawn so far are dropped."
std::string leave_by_wall_text(std::size_t walls) {
  if (walls == 1) return "The 1 wall drawn so far is dropped.";
  return "The " + std::to_string(walls) + " walls drawn so far are dropped.";
}

void leave_by_wall_body(FrameContext& ctx, const DialogLook& dl, std::size_t walls,
                        LeaveByWallChoice& answer) {
  const BodySpacing spacing;
  title(ctx, dl, "Leave Draw by wall?");
  gap(dl, LengthName::space_1);
  text_block(ctx, dl, leave_by_wall_text(walls), StyleName::body, dl.colors.ink);
  gap(dl, LengthName::space_4);
  // Keeping the walls is the primary button and equals leave_by_wall_close_answer, so the answer
  // that loses work takes a click on the second button.
  const ButtonRowSize row = job_screen_row;
  if (help_and_key(ctx, dl,
                   primary_button(ctx, dl.look, dl.colors, dl.id.with("keep"), "Keep drawing", row),
                   "Stay in Draw by wall with the walls drawn", "Esc")) {
    answer = LeaveByWallChoice::keep_drawing;
  }
  next_in_row(row);
  if (help(ctx, dl,
           warn_button(ctx, dl.look, dl.colors, dl.id.with("drop"), "Drop them", row, true),
           "Drop the walls drawn and take the other tool")) {
    answer = LeaveByWallChoice::drop_them;
  }
}

// Only the choice is recorded. Saving, and going on to what the user asked for, is left to the
// raiser once it reads the cell.
void unsaved_changes_buttons(FrameContext& ctx, const DialogLook& dl, UnsavedChoice& answer) {
  const ButtonRowSize row = job_screen_row;
  if (help(ctx, dl, primary_button(ctx, dl.look, dl.colors, dl.id.with("save"), "Save", row),
           "Save the job, then go on")) {
    answer = UnsavedChoice::save;
  }
  next_in_row(row);
  if (help(ctx, dl, row_button(ctx, dl.look, dl.colors, dl.id.with("dont"), "Don't save", row),
           "Go on and lose the changes since the last save")) {
    answer = UnsavedChoice::dont_save;
  }
  next_in_row(row);
  if (help_and_key(ctx, dl,
                   row_button(ctx, dl.look, dl.colors, dl.id.with("cancel"), "Cancel", row),
                   "Stay on this job", "Esc")) {
    answer = UnsavedChoice::cancel;
  }
}

// Whether a reason is present picks the whole set of texts, and cannot_open goes with it, so the
// wording and the buttons that recover_buttons draws stay in step.
RecoverTexts recover_texts(std::string_view when, const std::optional<std::string>& reason,
                           bool saved_later) {
  if (!reason) {
    // The values are matched to RecoverTexts by position. Several neighbouring fields are strings,
    // so swapping two of them in the struct would still compile and put texts in the wrong places.
    return {"Unsaved work was found for this job",
            "It was last written " + std::string(when) + ".",
            "Restoring opens it with its changes still unsaved. Discarding removes it for good.",
            saved_later,
            "Restore it",
            "Open the unsaved work. Nothing is written to the job's file until you save",
            false};
  }
  // The reason has to be a full sentence with its full stop, since another follows it: "The file
  // is damaged." becomes "The file is damaged. It was last written today."
  return {"Unsaved work for this job can't be opened",
          *reason + " It was last written " + std::string(when) + ".",
          "Setting it aside keeps the file beside the job under another name and stops this "
          "question. The job opens as it was last saved.",
          saved_later,
          "Set it aside",
          "Keep the file beside the job under another name, and don't ask again",
          true};
}

void recover_body(FrameContext& ctx, const DialogLook& dl, const RecoverTexts& texts,
                  RecoverChoice& answer) {
  const BodySpacing spacing;
  title(ctx, dl, texts.title);
  gap(dl, LengthName::space_1);
  text_block(ctx, dl, texts.second, StyleName::body, dl.colors.ink);
  gap(dl, LengthName::space_1);
  text_block(ctx, dl, texts.third, StyleName::body, dl.colors.ink);
  // The gap belongs to the optional paragraph, so leaving the paragraph out leaves no double space
  // above the buttons.
  if (texts.saved_later) {
    gap(dl, LengthName::space_1);
    text_block(ctx, dl,
               "The job was saved after this work was begun, here or at another desk. If you "
               "restore it, Save will ask before writing over that.",
               StyleName::body, dl.colors.ink);
  }
  gap(dl, LengthName::space_4);
  recover_buttons(ctx, dl, texts, answer);
}

void recover_buttons(FrameContext& ctx, const DialogLook& dl, const RecoverTexts& texts,
                     RecoverChoice& answer) {
  const ButtonRowSize row = job_screen_row;
  // The answer `primary` means restore or set aside depending on the texts shown, so the raiser
  // must remember which case it asked about. The button's id is the same in both.
  if (help(ctx, dl,
           primary_button(ctx, dl.look, dl.colors, dl.id.with("primary"), texts.primary, row),
           texts.primary_hover)) {
    answer = RecoverChoice::primary;
  }
  // Work that can't be opened gets no discard button. The step along the row sits inside the
  // branch too, so "Not now" follows the first button directly, without an empty place between
  // them.
  if (!texts.cannot_open) {
    next_in_row(row);
    if (help(ctx, dl, row_button(ctx, dl.look, dl.colors, dl.id.with("discard"), "Discard it", row),
             "Remove the unsaved work for good and open the job as it was last saved")) {
      answer = RecoverChoice::discard;
    }
  }
  next_in_row(row);
  if (help_and_key(ctx, dl,
                   row_button(ctx, dl.look, dl.colors, dl.id.with("not now"), "Not now", row),
                   "Open the job as it was last saved. The unsaved work is kept as it is and "
                   "offered again next time, whatever you change now",
                   "Esc")) {
    answer = RecoverChoice::not_now;
  }
}

std::string delete_title_text(std::string_view name) { return "Delete " + std::string(name) + "?"; }

// DeleteTexts holds views, so the strings behind it must live until this returns. No gap follows
// the title: the contents line sits right under it.
void delete_job_body(FrameContext& ctx, const DialogLook& dl, const DeleteTexts& texts,
                     DeleteAnswer& answer) {
  const BodySpacing spacing;
  title(ctx, dl, texts.title);
  text_block(ctx, dl, texts.contents, StyleName::body, dl.colors.muted);
  gap(dl, LengthName::space_2);
  text_block(ctx, dl, texts.files, StyleName::body, dl.colors.ink);
  gap(dl, LengthName::space_4);
  delete_job_buttons(ctx, dl, answer);
}

// The first, primary button is the one that keeps the job, though its label is "Cancel" and its id
// "keep". The Enter its help names is reported by take_delete_question_keys, and the raiser turns
// that into the answer.
void delete_job_buttons(FrameContext& ctx, const DialogLook& dl, DeleteAnswer& answer) {
  const ButtonRowSize row = outside_row(dl.theme, true);
  if (help_and_key(ctx, dl,
                   primary_button(ctx, dl.look, dl.colors, dl.id.with("keep"), "Cancel", row),
                   "Keep the job", "Enter or Esc")) {
    answer = DeleteAnswer::keep;
  }
  next_in_row(row);
  // The place is named with the platform's own word for it, joined in as the help is made.
  if (help(ctx, dl, row_button(ctx, dl.look, dl.colors, dl.id.with("delete"), "Delete", row, true),
           "Move the job and its files to " + std::string(os::platform_words.bin))) {
    answer = DeleteAnswer::delete_job;
  }
}

bool take_delete_question_keys(InputQueue& input) {
  bool enter = false;
  // The test also does work: it notes a fresh Enter while deciding what to take. Modifiers are not
  // looked at, so Enter with Ctrl counts as well. Escape is not among the keys and stays in the
  // queue.
  input.take_all([&](const KeyEvent& e) {
    // A held Enter arrives as repeats, which are taken but do not answer. If Enter opened the
    // question and is still down, the result stays false until it is pressed anew.
    if (e.key == Key::enter && !e.repeat) enter = true;
    return e.key == Key::backspace || e.key == Key::enter || e.key == Key::space ||
           e.key == Key::delete_;
  });
  return enter;
}

void message_body(FrameContext& ctx, const DialogLook& dl, std::string_view title_text,
                  std::span<const std::string> paragraphs, bool& closed) {
  const BodySpacing spacing;
  title(ctx, dl, title_text);
  // A gap comes before each paragraph rather than after it, so an empty list leaves just the
  // title, the larger gap and the button.
  for (const std::string& paragraph : paragraphs) {
    gap(dl, LengthName::space_1);
    text_block(ctx, dl, paragraph, StyleName::body, dl.colors.ink);
  }
  gap(dl, LengthName::space_4);
  ok_button_row(ctx, dl, closed);
}

// `closed` is only ever set to true here, so the caller has to clear it before showing another
// note.
void ok_button_row(FrameContext& ctx, const DialogLook& dl, bool& closed) {
  const ButtonRowSize row = outside_row(dl.theme, false);
  if (help_and_key(ctx, dl, primary_button(ctx, dl.look, dl.colors, dl.id.with("ok"), "OK", row),
                   "Close this", "Enter or Esc")) {
    closed = true;
  }
}

// Key repeats count here, unlike in take_delete_question_keys: one taken Enter of either kind is
// enough for true.
bool take_note_keys(InputQueue& input) {
  return input.take_all([](const KeyEvent& e) { return e.key == Key::enter; }) > 0;
}

}  // namespace widgets
}  // namespace plyfold::app::ui
