#pragma once
// The New job dialog's body, drawn inside the modal "new job" its host
// opened: the title, the Last name and Date rows with a refusal under the
// row at fault, the measure-sheet row (Choose... with its drop hint, or the chosen
// photo with Remove), the note that
// says under which name the job saves (or why Create failed) and the Create
// and Cancel buttons. Enter answers create while no other window of the App
// lies over the dialog.
//
// The body edits the form's two texts in place, consumes its focus
// request and writes only the record's flags and answer; what they do is
// the host's. Outside texts (the typed names, the photo's file name) are
// drawn as given. Interface thread only, inside the modal.
#include <string>
#include <string_view>

#include "app/jobs/new_job_form.hpp"
#include "app/ui/fields/form_row.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "app/ui/widgets/job_dialogs.hpp"

namespace plyfold::app::jobs {

inline constexpr std::string_view create_help = "Make the job: you draw its rooms";
inline constexpr std::string_view cancel_help = "Close this without making a job";
inline constexpr std::string_view remove_photo_help =
    "Make the job without it (the file itself stays where it is)";
inline constexpr std::string_view photo_name_help =
    "A copy of it goes beside the new job as its measure sheet";

// What the host hands the body each frame, and the flag and the answer the
// body sets (the answer none at the start of each frame).
struct NewJobDialog {
  float width = 0;  // the dialog's, the body's layout width
  float label_width = ui::form_label_width;
  float field_width = 0;
  bool covered = false;      // another window of the App lies over the dialog
  bool picker_open = false;  // a picture pick runs: Choose... starts none
  bool photo_removed = false;
  bool choose_photo = false;  // Choose... was clicked
  ui::NewJobAnswer answer = ui::NewJobAnswer::none;
};

// The record for a dialog `width` wide: the fields are the width less the
// label column and space-3, at least 160.
NewJobDialog new_job_dialog_record(const ui::Theme& theme, float width);

void new_job_body(ui::FrameContext& ctx, const ui::DialogLook& dl, NewJobForm& form,
                  NewJobDialog& dialog);

// A note under the fields: a blank of the label column and space-3, then
// field_error_text at the field width.
void field_error_note(ui::FrameContext& ctx, const ui::DialogLook& dl, const NewJobDialog& dialog,
                      std::string_view text, ui::Color colour);
// The note's words wrapped at `width`, in the small style and `colour`.
void field_error_text(ui::FrameContext& ctx, const ui::DialogLook& dl, float width,
                      std::string_view text, ui::Color colour);

// Remove, then the photo's file name; a click on Remove sets `removed`.
void sheet_photo_chosen_row(ui::FrameContext& ctx, const ui::DialogLook& dl,
                            std::string_view file_name, bool& removed);
// The file name in body and ink on one line, cut short with "…" at its end
// when it is wider than `width`.
void sheet_photo_name(ui::FrameContext& ctx, const ui::DialogLook& dl, std::string_view file_name,
                      float width);

// Create (primary) and Cancel, 32 high, space-4 each side of their words
// and space-2 between.
void new_job_buttons(ui::FrameContext& ctx, const ui::DialogLook& dl, ui::NewJobAnswer& answer);

}  // namespace plyfold::app::jobs
