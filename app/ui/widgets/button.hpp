#pragma once
// The app's plain push button: its label in the button text style, its
// fill and edge from the widget look's state records, drawn by us so that
// the label is shown exactly as given ("A##2" and "50% off" included) and
// the id is ours, never made from the label.
//
// Interface thread only.
#include <imgui.h>

#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

// Pushes our id on ImGui's id stack for the widgets drawn inside.
struct ScopedId {
  explicit ScopedId(UiId id);
  ~ScopedId();
  ScopedId(const ScopedId&) = delete;
  ScopedId& operator=(const ScopedId&) = delete;
};

// The width a button needs for its label.
float button_width(const UiLook& look, std::string_view label);

// The width a text button of the bars takes: its label on one line in the
// body type style, with space-3 each side.
float text_button_width(const UiLook& look, const Theme& theme, std::string_view label);

// How a button is filled, edged and lettered in each state.
struct ButtonStyle {
  StateLook rest;
  StateLook hovered;
  StateLook pressed;
  StateLook disabled;
  FontId font;
};

// The widget look's own states, the label in the button text style.
ButtonStyle plain_button_style(const UiLook& look, ThemeKind kind);

// A button at the cursor, `control-h` high (or `height` when given) and as
// wide as its label with `space-3` each side (or `width`); a disabled one
// takes no click. clicked is set on the frame the press is released over
// it, or on ImGui's keyboard activation of the focused button.
Response styled_button(FrameContext& ctx, const UiLook& look, UiId id, std::string_view label,
                       const ButtonStyle& style, bool enabled = true, float width = 0,
                       float height = 0);
Response text_button(FrameContext& ctx, const UiLook& look, UiId id, std::string_view label,
                     bool enabled = true, float width = 0, float height = 0);
// text_button for a label that may be wider than the space left on its
// line: there the button takes that space and its label wraps in it, the
// button as high as its lines need (`control-h` at least), each line
// centred. The node keeps the whole label.
Response wrapping_text_button(FrameContext& ctx, const UiLook& look, UiId id,
                              std::string_view label);

}  // namespace widgets
}  // namespace plyfold::app::ui
