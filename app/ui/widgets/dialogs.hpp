#pragma once
// The frame every modal question of the program is drawn in: its width,
// its inner margin, the primary button that leads each button row, the
// sizes of the rows, and the modal window itself, which covers the screen
// with the dimmed backdrop so that nothing under it takes input. ImGui's
// own popup modal closes neither on Escape nor on a click outside, so the
// modal here reports both and the raiser turns them into the dialog's
// close answer.
//
// ask_dialog is the one calling order every raiser follows: the raiser
// holds the pending question; while it is pending the dialog is drawn each
// frame with its answer cell at "none"; a close request with no answer
// gives the close answer; any answer clears the question, then the raiser
// acts on it. Nothing here keeps anything between frames but the window's
// placement in the frame's memory.
//
// dialog_width, dialog_margin and dialog_frame are pure; the rest draw
// with ImGui on the interface thread, inside the frame.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

// The program's dialogs, each with its modal id and width rule.
enum class DialogName : std::uint8_t {
  seed,           // "shared folder seed ask"
  jobs_folder,    // "jobs folder ask"
  new_job,        // "new job"
  bin_note,       // "bin note"
  delete_job,     // "delete job"
  recover,        // "recover"
  differs,        // "differs"
  unsaved,        // "unsaved"
  leave_by_wall,  // "leave draw by wall"
  give_up_move,   // "give up move ask"
};

std::string_view modal_id(DialogName name);

// The window's width less 72, held between the dialog's least and greatest
// width; "differs" is always 440 and "unsaved" always 400.
float dialog_width(DialogName name, float window_width);

// 20 less the outline's width beyond 1, that excess rounded and held to
// 0 … 8.
float dialog_margin(float outline);

// The theme's window fill, edge and outline with the dialogs' margin;
// the corners are the window style's.
struct DialogFrame {
  Color fill;
  Color edge;
  float outline = 0;
  float margin = 0;
};
DialogFrame dialog_frame(const ThemeColors& colors);

// How a row sizes its buttons: at least `least_height` tall and `side`
// each side of the words (0: the button's own size), `between` between
// buttons (0: the style's item spacing).
struct ButtonRowSize {
  float least_height = 0;
  float side = 0;
  float between = 0;
};
// The open job's screen keeps its own button size.
inline constexpr ButtonRowSize job_screen_row{};
// The dialogs raised outside the open job's screen: 32 tall, space-4 each
// side; `spaced` rows put space-2 between buttons.
ButtonRowSize outside_row(const Theme& theme, bool spaced);

// Before every button of a row but the first.
void next_in_row(const ButtonRowSize& size);

// The row's first button: filled with accent (accent-hover, accent-pressed
// as the pointer goes), no outline, its words in on-accent.
Response primary_button(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                        std::string_view label, const ButtonRowSize& size);
// A row's button for what can't be taken back: filled with warn-ink, its
// words in on-accent; greyed as an ordinary button while disabled.
Response warn_button(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                     std::string_view label, const ButtonRowSize& size, bool enabled);
// An ordinary button of a row; `ink_words` letters it in ink.
Response row_button(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                    std::string_view label, const ButtonRowSize& size, bool ink_words = false);

// One open modal: its id (the scope of its widgets), the width inside the
// margin, and whether Escape (taken from our input queue) or a click
// outside asked to close it this frame.
struct ModalDialog {
  UiId id;
  float inner_width = 0;
  bool close_asked = false;
};

// Opens the modal, centred on the screen, `width` wide, over the backdrop;
// end_modal_dialog closes it after the body. While another window of the
// program lies over it (`on_top` false), Escape and clicks are that
// window's: the modal takes neither.
ModalDialog modal_dialog(FrameContext& ctx, const ThemeColors& colors, DialogName name, float width,
                         bool on_top = true);
// The same for a window that is not one of the questions ("key-sheet",
// "about"), by its toolkit id.
ModalDialog modal_window(FrameContext& ctx, const ThemeColors& colors, std::string_view window,
                         float width, bool on_top = true);
void end_modal_dialog();

// What a body is drawn with for one frame.
struct DialogLook {
  const UiLook& look;
  const Theme& theme;
  const ThemeColors& colors;
  UiId id;
  float width = 0;  // inside the margin
};

// The calling order. `body(look, question, cell)` draws the dialog and may
// write the cell; `act(question, cell)` is called with the question already
// cleared from `pending`.
template <typename Question, typename Cell, typename Body, typename Act>
void ask_dialog(FrameContext& ctx, const UiLook& look, const Theme& theme,
                const ThemeColors& colors, DialogName name, std::optional<Question>& pending,
                const Cell& none, const Cell& close, Body&& body, Act&& act) {
  if (!pending) return;
  const ModalDialog modal = modal_dialog(ctx, colors, name, dialog_width(name, ctx.screen.width()));
  Cell cell = none;
  body(DialogLook{look, theme, colors, modal.id, modal.inner_width}, std::as_const(*pending), cell);
  end_modal_dialog();
  if (cell == none && modal.close_asked) cell = close;
  if (cell == none) return;
  Question question = std::move(*pending);
  pending.reset();
  act(std::move(question), cell);
}

}  // namespace widgets
}  // namespace plyfold::app::ui
