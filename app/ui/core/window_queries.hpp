#pragma once
// Small questions to the frame and the toolkit on behalf of the screens, and
// the few changes they hand back: keys pressed, the close request, pointer
// buttons, text sizes, pop-ups, arrow nudges, list keys, a picture to make
// again and the interface zoom.
//
// Interface thread only, inside the frame.
#include <cstdint>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::ui {
inline namespace core {

// A press of that key, whatever the modifiers, is among this frame's keys.
bool key_pressed(const FrameContext& ctx, Key key);
bool close_requested(const FrameContext& ctx);
// Any of the five pointer buttons is held.
bool pointer_button_down();

// The text laid out in the font at the wrap width: its height, and the
// number of lines it wraps into.
float text_height(const UiLook& look, std::string_view text, FontId font, float wrap_width);
int text_row_count(const UiLook& look, std::string_view text, FontId font, float wrap_width);

// Opens the pop-up (ImGui's, by its name in the current window) at the
// position; popup_position gives it back to the code that begins the pop-up.
void open_popup_at(FrameContext& ctx, const char* popup, float x, float y);
std::optional<std::pair<float, float>> popup_position(const FrameContext& ctx, const char* popup);
// Closes the pop-up when it is the one open in the current window.
void close_popup(const char* popup);

// Takes this frame's arrow presses: for Left, Right, Up and Down in turn,
// every Shift press moves 192 and then every plain press 16; the sums
// saturate at the 64-bit limits.
void consume_arrow_nudge(FrameContext& ctx, std::int64_t& x, std::int64_t& y);

// Takes this frame's plain Down (+1), Up (−1) and Enter presses.
void consume_list_keys(FrameContext& ctx, std::int32_t& row_step, bool& enter);

void forget_work_order_sheet_image(FrameContext& ctx);

// A window that the toolkit begun this frame but kept hidden while it
// measures its contents (a pop-up, a tooltip or a window just made): it
// shows only on the next frame.
bool window_hidden_for_measuring();
// A table drawn this frame whose columns the toolkit is still fitting to
// their contents: a table just made is laid out with narrow columns and
// takes its width over the next frames, which must follow at once rather
// than wait for the pointer to move. The fitting ends after a few frames.
bool table_fitting_columns();

// A changed factor is kept and asks for a repaint; the host rebuilds the
// font atlas between frames, never inside one.
void set_interface_zoom(FrameContext& ctx, float factor);

}  // namespace core
}  // namespace plyfold::app::ui
