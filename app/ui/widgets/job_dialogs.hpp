#pragma once
// The bodies of the program's question and message dialogs and their button
// rows: the shared-folder seed question, "Use this jobs folder?", the save
// conflict, "Save your changes?", unsaved work found, the delete question
// and the note after a delete. Each body lays out one frame inside the
// modal its raiser opened (dialogs.hpp), from the texts it is handed and
// at the width of its DialogLook, and writes only its answer cell; it keeps
// nothing between frames. The first button of every row is the primary
// one. What an answer does is the raiser's.
//
// The texts are drawn as given through TextUnformatted: job names and
// paths are outside text. The *_text and recover_texts functions are pure;
// the bodies draw with ImGui on the interface thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/ui/core/input_queue.hpp"
#include "app/ui/widgets/dialogs.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

// The answer cells; "none" is no answer in this frame.
struct SeedFlags {
  bool copy = false;
  bool not_now = false;
  friend bool operator==(const SeedFlags&, const SeedFlags&) = default;
};
enum class FolderChoice : std::uint8_t { just_look = 0, move = 1, none = 2 };
struct JobsFolderAnswer {
  FolderChoice choice = FolderChoice::none;
  bool cancelled = false;
  friend bool operator==(const JobsFolderAnswer&, const JobsFolderAnswer&) = default;
};
enum class ConflictChoice : std::uint8_t {
  cancel = 0,
  save_over_it = 1,
  save_mine_as_copy = 2,
  none = 255
};
enum class UnsavedChoice : std::uint8_t { save = 0, dont_save = 1, cancel = 2, none = 255 };
enum class RecoverChoice : std::uint8_t { primary = 0, discard = 1, not_now = 2, none = 255 };
enum class DeleteAnswer : std::uint8_t { keep = 0, delete_job = 1, none = 2 };
enum class NewJobAnswer : std::uint8_t { cancel = 0, create = 1, none = 2 };
enum class LeaveByWallChoice : std::uint8_t { keep_drawing = 0, drop_them = 1, none = 255 };

// The answer of each dialog when Escape or a click outside closes it.
// Giving up a recorded move whose new folder can't be reached.
struct GiveUpMoveAnswer {
  bool give_up = false;
  bool cancelled = false;
  friend bool operator==(const GiveUpMoveAnswer&, const GiveUpMoveAnswer&) = default;
};
inline constexpr GiveUpMoveAnswer give_up_move_close_answer{false, true};
inline constexpr SeedFlags seed_close_answer{false, true};
inline constexpr JobsFolderAnswer jobs_folder_close_answer{FolderChoice::none, true};
inline constexpr ConflictChoice conflict_close_answer = ConflictChoice::cancel;
inline constexpr UnsavedChoice unsaved_close_answer = UnsavedChoice::cancel;
inline constexpr RecoverChoice recover_close_answer = RecoverChoice::not_now;
inline constexpr DeleteAnswer delete_close_answer = DeleteAnswer::keep;
inline constexpr bool note_close_answer = true;  // the closed flag
inline constexpr NewJobAnswer new_job_close_answer = NewJobAnswer::cancel;
inline constexpr LeaveByWallChoice leave_by_wall_close_answer = LeaveByWallChoice::keep_drawing;

// What the chosen folder lacks, as the seed question names it.
enum class MissingShopFiles : std::uint8_t { shop_settings, products, both };

// The "Moving jobs…" window's body: "<done> of <total> files moved", a
// bar of how far the move has come and the file being moved; no button,
// since a move half done is no place to stop.
std::string jobs_moving_count_text(std::size_t done, std::size_t total);
void jobs_moving_body(FrameContext& ctx, const DialogLook& dl, std::size_t done, std::size_t total,
                      std::string_view file);

// "{folder} has no {what} yet. Copy this computer's there? …"
std::string seed_question_text(std::string_view folder, MissingShopFiles what);
void seed_question_body(FrameContext& ctx, const DialogLook& dl, std::string_view question,
                        SeedFlags& answer);
void seed_question_buttons(FrameContext& ctx, const DialogLook& dl, SeedFlags& answer);

// "Use this jobs folder?" for the folder chosen, the jobs now being in
// `current`.
void jobs_folder_question_body(FrameContext& ctx, const DialogLook& dl, std::string_view chosen,
                               std::string_view current, JobsFolderAnswer& answer);
void jobs_folder_question_buttons(FrameContext& ctx, const DialogLook& dl,
                                  JobsFolderAnswer& answer);

// "Give up the move to <to>? The jobs still in <from> stay listed; any
// already on <to> stay there." with "Give up the move" and "Cancel"; when
// it is known how many jobs are on <to>, "the <n> jobs already on <to>
// stay there." ("the 1 job already on <to> stays there." for one).
std::string give_up_move_text(std::string_view to, std::string_view from,
                              std::optional<std::size_t> jobs_on_to = std::nullopt);
void give_up_move_body(FrameContext& ctx, const DialogLook& dl, std::string_view question,
                       GiveUpMoveAnswer& answer);

// "This job was saved somewhere else" with its two paragraphs.
void save_conflict_body(FrameContext& ctx, const DialogLook& dl, std::string_view first,
                        std::string_view second, ConflictChoice& answer);
void save_conflict_buttons(FrameContext& ctx, const DialogLook& dl, ConflictChoice& answer);

// "Save your changes?": the job's name and the question of what the user
// is about to do ("Save them before going back to Jobs?").
void unsaved_changes_body(FrameContext& ctx, const DialogLook& dl, std::string_view job_name,
                          std::string_view question, UnsavedChoice& answer);
void unsaved_changes_buttons(FrameContext& ctx, const DialogLook& dl, UnsavedChoice& answer);

// "Leave Draw by wall?" over the walls drawn so far: "The 5 walls drawn so
// far are dropped.", "The 1 wall drawn so far is dropped.".
std::string leave_by_wall_text(std::size_t walls);
void leave_by_wall_body(FrameContext& ctx, const DialogLook& dl, std::size_t walls,
                        LeaveByWallChoice& answer);

// The texts of the unsaved-work question for work that opens (no reason)
// or cannot (the sentence that says why).
struct RecoverTexts {
  std::string title;
  std::string second;
  std::string third;
  bool saved_later = false;  // the job's file was saved after the work began
  std::string primary;
  std::string primary_hover;
  bool cannot_open = false;  // no "Discard it"
};
RecoverTexts recover_texts(std::string_view when, const std::optional<std::string>& reason,
                           bool saved_later);
void recover_body(FrameContext& ctx, const DialogLook& dl, const RecoverTexts& texts,
                  RecoverChoice& answer);
void recover_buttons(FrameContext& ctx, const DialogLook& dl, const RecoverTexts& texts,
                     RecoverChoice& answer);

// "Delete {name}?"
std::string delete_title_text(std::string_view name);
// The title, what the job holds and where it goes ("It goes to the Trash.
// You can put it back from there.").
struct DeleteTexts {
  std::string_view title;
  std::string_view contents;
  std::string_view files;
};
void delete_job_body(FrameContext& ctx, const DialogLook& dl, const DeleteTexts& texts,
                     DeleteAnswer& answer);
void delete_job_buttons(FrameContext& ctx, const DialogLook& dl, DeleteAnswer& answer);
// Taken from the frame's input just before the delete question is drawn:
// every press of Backspace, Enter, Space and Delete, so that neither the
// question's buttons nor anything under it act on one. True when one was
// an Enter that isn't a key repeat, which answers keep: holding Enter never
// deletes.
bool take_delete_question_keys(InputQueue& input);

// A note: its title, its paragraphs and OK, which sets `closed`.
void message_body(FrameContext& ctx, const DialogLook& dl, std::string_view title,
                  std::span<const std::string> paragraphs, bool& closed);
void ok_button_row(FrameContext& ctx, const DialogLook& dl, bool& closed);
// Taken before the note is drawn: every press of Enter; true when there
// was one, which closes the note.
bool take_note_keys(InputQueue& input);

}  // namespace widgets
}  // namespace plyfold::app::ui
