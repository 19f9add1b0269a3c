#pragma once
// One row of a dialog's form: the label in a cell of its own, then a
// one-line text field editing the caller's text in place, with its hint
// while empty, its hover help and, while it has the keyboard focus, the
// focus ring (its rectangle grown by focus-gap, outlined focus-ring wide in
// accent). The row keeps nothing: the caller says when the field takes the
// focus and reads back whether it changed or has the focus.
//
// The texts are drawn as given (TextUnformatted); the field's ImGui id is
// pushed from our id, never made from the label. Interface thread only,
// inside a window.
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace fields {

// The label cell: 72 wide and 32 tall by default.
inline constexpr float form_label_width = 72;
inline constexpr float form_row_height = 32;

struct FormRowLook {
  const UiLook& look;
  const Theme& theme;
  const ThemeColors& colors;
};

struct FormField {
  std::string_view label;
  std::string_view hint;
  std::string_view help;
  float label_width = form_label_width;
  float field_width = 0;
  bool take_focus = false;  // the field takes the keyboard focus now
};

// The field's answer: its rectangle and hover, `changed` when its text was
// edited this frame, `focused` while it holds the keyboard focus,
// `lost_focus` in the frame it gave the focus up.
struct FormFieldResponse {
  Response response;
  bool focused = false;
  bool lost_focus = false;
};

// The label in `style` and `colour`, laid out left to right in a cell
// `width` wide and form_row_height tall, centred from top to bottom.
void field_row_label(FrameContext& ctx, const FormRowLook& fl, UiId id, float width,
                     std::string_view label, StyleName style, Color colour);

// The label (body, ink), space-3, then the field: field_width wide, at
// least form_row_height tall.
FormFieldResponse labelled_field_row(FrameContext& ctx, const FormRowLook& fl, UiId id,
                                     const FormField& field, std::string& text);

}  // namespace fields
}  // namespace plyfold::app::ui
