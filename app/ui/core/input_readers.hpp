#pragma once
// The app's readers of this frame's keys, over our own input queue. "Ctrl"
// is Ctrl alone: Super belongs to the desktop and is never a modifier of
// ours (Super+Z is no undo). A reader that consumes takes its presses out
// of the queue, so nothing after it in the frame sees them; one that looks
// leaves them. Digits are read by scancode; "+" is the Plus key, the
// keypad's Plus or Shift with Equals; "?" is the Questionmark key or Shift
// with Slash. The job screen's shortcuts (the views, save, undo, redo,
// print, settings, find, fit, the edits, open and new, the flips, the
// digits) want Ctrl exactly as they name it and Shift and Alt only when
// they name them: Ctrl+Shift+S saves, while Ctrl+Shift+Z, read before
// Ctrl+Z, redoes and does not undo.
//
// Interface thread only.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/os/text_size_choice.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::ui {
inline namespace core {

// The choice is held with the shop files too (this desk's view file).
using os::TextSize;

// Takes every press of the key held as the shortcut names it (Ctrl exactly,
// Shift and Alt when named); whether there was any.
bool take_shortcut(FrameContext& ctx, Key key, Mods named);

// Ctrl+= or Ctrl+Plus: one size bigger; Ctrl+Minus: one smaller. Consumes
// all three; nothing when none was pressed.
std::optional<TextSize> text_size_shortcut(FrameContext& ctx, TextSize current);
// Ctrl+1, Ctrl+2, Ctrl+3 give 0, 1, 2.
std::optional<int> ctrl_digit_shortcut(FrameContext& ctx);
// 1, 2, 3 with no modifier give 0, 1, 2.
std::optional<int> digit_key(FrameContext& ctx);

struct SeamMove {
  int axis = 0;             // 0 across (Left, Right), 1 along (Up, Down)
  std::int64_t amount = 0;  // 16 with Alt, 192 with Alt+Shift; negative for Left and Up
  friend bool operator==(const SeamMove&, const SeamMove&) = default;
};
struct SeamNudge {
  bool l = false;
  std::vector<SeamMove> moves;  // Left, Right, Up, Down; Alt+Shift before Alt
};
SeamNudge seam_nudge_keys(FrameContext& ctx);

struct OpenNew {
  bool open = false;
  bool new_job = false;
};
// Ctrl+O, Ctrl+N, only when no dialog is open (else left for the dialog).
OpenNew open_new_shortcuts(FrameContext& ctx, bool modal_open);

struct TabKeys {
  bool forward = false;
  bool backward = false;
};
TabKeys tab_keys(FrameContext& ctx);

struct GuideKeys {
  bool close = false;  // Escape
  bool next = false;   // Enter or Right
  bool back = false;   // Left
};
GuideKeys guide_keys(FrameContext& ctx);

struct PreviewZoom {
  bool zoom_in = false;
  bool zoom_out = false;
  bool fit = false;
};
PreviewZoom preview_zoom_shortcuts(FrameContext& ctx);

struct SettingsFindFit {
  bool settings = false;  // Ctrl+Comma
  bool find = false;      // Ctrl+F
  bool fit = false;       // Ctrl+0, not taken when keep_ctrl_0
};
SettingsFindFit settings_find_fit_shortcuts(FrameContext& ctx, bool modal_open, bool keep_ctrl_0);

struct FlipLock {
  bool h = false;
  bool v = false;
  bool l = false;  // not taken when keep_l
};
FlipLock flip_lock_keys(FrameContext& ctx, bool keep_l);

struct EditShortcuts {
  bool select_all = false;  // Ctrl+A
  bool duplicate = false;   // Ctrl+D
  bool remove = false;      // Delete or Backspace
  bool merge = false;       // Ctrl+M
};
EditShortcuts edit_shortcuts(FrameContext& ctx, bool modal_open);

// Looks only: Escape, Enter and Tab pressed this frame, and Shift held.
struct TypingKeys {
  bool escape = false;
  bool enter = false;
  bool tab = false;
  bool shift = false;
};
TypingKeys typing_key_state(const FrameContext& ctx);

struct PointerInput {
  float x = 0, y = 0;    // position
  float dx = 0, dy = 0;  // movement this frame
  bool primary_pressed = false;
  bool middle_pressed = false;
  bool primary_down = false;
  bool middle_down = false;
  Mods mods;
  bool space_held = false;
  bool pan = false;  // Space held and the caller allows a pan
};
// The caller's three conditions (pointer over the plan, no tool typing, no
// drag of its own) decide whether holding Space pans.
PointerInput plan_pointer_input(const FrameContext& ctx, bool over_plan, bool tool_idle,
                                bool no_drag);

struct SaveUndoPrintAllowed {
  bool save = true;
  bool redo = true;
  bool undo = true;
  bool r = true;
  bool print = true;
};
struct SaveUndoPrint {
  bool save = false;   // Ctrl+S
  bool redo = false;   // Ctrl+Shift+Z
  bool undo = false;   // Ctrl+Z
  bool r = false;      // R
  bool print = false;  // Ctrl+P
};
SaveUndoPrint save_undo_print_shortcuts(FrameContext& ctx, SaveUndoPrintAllowed allowed);

struct PanZoomInput {
  float scroll = 0;  // points, one notch 50
  float zoom = 1;    // the pinch factor; X11 has none, so 1
  bool scrolled = false;
};
PanZoomInput pan_zoom_input(const FrameContext& ctx);

struct UndoRedo {
  bool redo = false;
  bool undo = false;
};
// Ctrl+Shift+Z, then Ctrl+Z only when the former was not pressed.
UndoRedo undo_redo_shortcuts(FrameContext& ctx);

bool help_key(FrameContext& ctx);
// Delete and Backspace are taken; a key repeat does not count as a press.
bool delete_keys(FrameContext& ctx);
// Takes the four arrow keys (no modifiers): whether any was pressed.
bool any_arrow_key(FrameContext& ctx);

struct RibbonDropInput {
  std::optional<float> press_x, press_y;
  bool any_pressed = false;
  bool escape = false;
};
RibbonDropInput ribbon_drop_input(const FrameContext& ctx, bool open);

ViewportInfo current_viewport_info(const FrameContext& ctx);

// Focus. The widget of ours that had the keyboard focus is told by the
// widgets themselves (FrameContext::focused); ImGui's own focus counts for
// anything_focused.
bool library_field_focused(const FrameContext& ctx, std::uint8_t field);
bool anything_focused(const FrameContext& ctx);
bool home_search_may_type(const FrameContext& ctx);
// Gives this frame's node of the id the group role, the label "Needs a
// look" or "Customer" and the rectangle; false when it has no node.
bool label_needs_a_look_area(FrameContext& ctx, UiId id, Rect rect);
bool label_customer_area(FrameContext& ctx, UiId id, Rect rect);

}  // namespace core
}  // namespace plyfold::app::ui
