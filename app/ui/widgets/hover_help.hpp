#pragma once
// Hover help and the words of keyboard shortcuts. Help shows once the
// pointer has rested on a widget for 0.5 s (a per-id timer in the frame's
// memory), at most 360 px wide (less in a window too narrow for that and
// its margins) with its words 8 px in from its edges, in
// the small text style, also over a disabled widget. Help beside its
// widget stays inside the panel or window the widget is drawn in and off
// the words of the other widgets there, as they stood in the last frame. A help line ending with a
// bracketed shortcut never wraps between its last word and the bracket.
//
// Outside text is drawn as typed: through TextUnformatted, never as a
// format string.
//
// hover_help_text, shortcut_text and place_hover_help are pure; the rest draw with ImGui on
// the interface thread.
#include <imgui.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/keys.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

// A widget's answer for this frame.
struct Response {
  UiId id;
  Rect rect;
  bool hovered = false;  // also while disabled
  bool clicked = false;
  bool disabled = false;
  bool changed = false;
};

// The first line's last " (" gets a no-break space (U+00A0) when that line
// ends with ")"; the rest is kept as it is.
std::string hover_help_text(std::string_view text);

// "Shift+", "Alt+", "Ctrl+" (in that order, as held) and the key's name.
std::string shortcut_text(Mods mods, Key key);

// The rest the pointer needs before help shows, and its widest.
inline constexpr double hover_help_delay = 0.5;
inline constexpr float hover_help_width = 360;

// Shows the help (reshaped by hover_help_text) once the pointer has rested
// on the widget long enough; gives the response back. `font` is the small
// text style's font, or null for the current one.
Response with_hover_help(FrameContext& ctx, const Response& r, std::string_view help,
                         ImFont* font = nullptr);
// The same with " (" + the shortcut + ")" after the help.
Response with_hover_help_and_key(FrameContext& ctx, const Response& r, std::string_view help,
                                 std::string_view shortcut, ImFont* font = nullptr);

// Where help goes first when it isn't placed by the caller: under its
// widget, or over it where what is under the widget must stay in view (a
// field's message).
enum class HelpSide : std::uint8_t { below, above };
// How far the help keeps from its frame's edges.
inline constexpr float hover_help_margin = 8;
// Where help of that size goes for a widget and the pointer on it, inside
// `frame` (the panel or window the widget is drawn in), `hover_help_margin`
// from its edges, clear of `others` (the boxes of the words of the other
// widgets there). Its row is its own height grown by that of the
// widgets beside it (a field's label, the hint under the label). The
// first spot clear of them all, in this order: under the row (over it for
// `above`), the other side, over its own row (whose words it may hide),
// then the gaps nearest the row; each from the pointer's x or by the
// widget's edges first, then against the frame's edges. Where none is
// clear it takes the spot that reaches least into any of them.
// A widget taller than 64 keeps its help by the pointer.
Rect place_hover_help(const Rect& widget, ImVec2 pointer, ImVec2 size, const Rect& frame,
                      HelpSide first, std::span<const Rect> others = {});
// with_hover_help with the help over the widget: for a field whose message
// shows under it.
Response with_hover_help_above(FrameContext& ctx, const Response& r, std::string_view help,
                               ImFont* font = nullptr);

// with_hover_help with the help under the band the widget sits in (a bar,
// the ribbon), `band_bottom` being the band's lower edge: for a widget
// whose help under its own row would hide the widgets beside and below
// it. The help starts at the widget's left, 2 under the band, and stays
// inside the window, `hover_help_margin` from its edges.
Response with_hover_help_under(FrameContext& ctx, const Response& r, std::string_view help,
                               float band_bottom, ImFont* font = nullptr);
// Where with_hover_help_under puts help of that size.
Rect place_hover_help_under(const Rect& widget, float band_bottom, ImVec2 size, const Rect& window);

// The box the help takes with its top-left corner at (left, top), as
// with_hover_help_at shows it there: wrapped as every help is, at
// hover_help_width or narrower in a window too small for it.
Rect hover_help_box(std::string_view help, float left, float top, ImFont* font = nullptr);
// with_hover_help with the help's box at (left, top) in place of beside the
// pointer: for a widget whose help there would hide what has to stay in
// view (a bar's other titles, the plan's own boxes). The caller keeps the
// box inside the window.
Response with_hover_help_at(FrameContext& ctx, const Response& r, std::string_view help, float left,
                            float top, ImFont* font = nullptr);

// The rectangle and hover of the last item drawn, as ImGui saw them,
// under our id; whether it was clicked is the widget's to say.
Response last_item_response(UiId id);

}  // namespace widgets
}  // namespace plyfold::app::ui
