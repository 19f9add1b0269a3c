/*
 * Shows the Set north dialog while screen.north_dialog holds an angle and carries out the answer.
 * Each frame the dialog edits a local copy of the angle, which is stored back before
 * north_dialog_answer acts and, on closing, clears the field.
 */
#include "app/screen/actions/north_window.hpp"

#include <optional>

#include "app/ui/core/ui_id.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "plan/edit/facts/north.hpp"

namespace plyfold::app::screen {
inline namespace actions {

void north_dialog_answer(JobScreen& screen, const NorthAnswer& answer, bool close_asked) {
  if (answer.kind == NorthAnswer::Kind::none) {
    // An answer given in the same frame as a close request wins, since only a frame without one
    // gets here.
    if (close_asked || answer.close) screen.north_dialog.reset();
    return;
  }
  if (screen.editor) {
    plan::edit::set_north(*screen.editor, answer.kind == NorthAnswer::Kind::set_north
                                              ? std::optional<std::int16_t>(answer.angle)
                                              : std::nullopt);
  }
  screen.north_dialog.reset();
}

void set_north_window(JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                      const ui::Theme& theme, ui::ThemeKind kind) {
  if (!screen.north_dialog) return;
  const ui::ThemeColors& colors = theme.colors(kind);
  const float width = north_dialog_width + 2 * ui::dialog_frame(colors).margin;
  const ui::ModalDialog modal = ui::modal_window(ctx, colors, "set-north", width);
  std::int16_t angle = *screen.north_dialog;
  NorthAnswer answer;
  // The degrees field is the job's own: a bad text held in it never comes
  // back on another job.
  set_north_dialog(ctx, look, theme, colors, angle, answer,
                   ui::id("north-degrees").with(screen.file_path));
  ui::end_modal_dialog();
  // Stored before the answer is carried out; the other way round would set the angle again and
  // bring a closed dialog back.
  screen.north_dialog = angle;
  north_dialog_answer(screen, answer, modal.close_asked);
}

}  // namespace actions
}  // namespace plyfold::app::screen
