#pragma once
// The one-line text box every typed entry field types into: the field's
// `plan` ground, the text being typed, and an edge in the widget look's
// state colour, or, while the field holds a refused text, in `mark-filled`
// `stroke-control` wide in every state, so a refused entry stands out in
// red pen. It edits the caller's text in place and keeps nothing itself.
//
// Dear ImGui 1.86 cannot right-align an InputText: a right-aligned box
// draws its text itself while idle and places a frameless InputText
// against its right end while typed into.
//
// Call inside the field's own id scope; the box's ImGui item is "##typed"
// there. Interface thread only.
#include <optional>
#include <string>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace fields {

struct TypingBoxOptions {
  float width = 0;  // 0: the width available; also the least width
  float min_height = 0;
  float margin = 0;  // the inner margin left and right of the text
  bool right_aligned = false;
};

struct TypingBox {
  Response response;  // the box's rectangle and hover; changed when the text was edited
  bool active = false;
};

// Whether the box of the current id scope holds the toolkit's focus,
// before it is drawn this frame.
bool typing_box_active();

TypingBox typing_box(const UiLook& look, const std::optional<std::string>& refusal,
                     const ThemeColors& colors, std::string& text, UiId id,
                     const TypingBoxOptions& options);

}  // namespace fields
}  // namespace plyfold::app::ui
