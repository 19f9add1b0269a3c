#pragma once
// The window's text size: three steps (Normal 100 %, Large 115 %, Larger
// 130 %) that scale everything at once through the interface zoom; the
// words of the note a change gives; the "Text size" choice of the Settings
// page; and the window's resize grip, the hatched corner of the job
// screen's bottom bar. Remembering the choice in the view file is the
// caller's (it lives with the shop files).
//
// The tables and words are pure; the rest runs on the interface thread
// inside the frame.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::ui {
inline namespace fields {

// "Normal", "Large", "Larger".
std::string_view text_size_name(TextSize size);
// 100, 115, 130.
int text_size_percent(TextSize size);
// The byte as stored and back; an unknown byte is Normal.
TextSize text_size_from_byte(std::uint8_t value);

// What a change reports: a warning goes to the message strip, a plain note
// is the status text.
struct TextSizeNote {
  bool warning = false;
  std::string text;
  friend bool operator==(const TextSizeNote&, const TextSizeNote&) = default;
};
// "Text size Large: it wasn't saved, so it holds until Plyfold Pro
// closes." when the choice wasn't stored, else "Text size: Large.".
TextSizeNote text_size_note(TextSize size, bool stored);

// Sets the interface zoom to the step's factor, only when it differs from
// the one in force by more than 0.001.
void apply_text_size(FrameContext& ctx, TextSize size);

// The Settings page's "Text size" control at the cursor: the step clicked,
// nothing when none was or it was the current one.
std::optional<TextSize> text_size_menu(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                       const ThemeColors& colors, UiId area, TextSize current);

// The three diagonals of the grip in the rectangle, for k = 1, 2, 3: from
// (c.x − d, c.y) to (c.x, c.y − d), with c 3 inside the bottom-right corner
// and d = k × s / 3, s the smaller side less 4 (the width when the height
// isn't a number).
struct GripLine {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  friend bool operator==(const GripLine&, const GripLine&) = default;
};
std::array<GripLine, 3> resize_grip_lines(const Rect& rect);

// Draws the grip and senses a drag on it: the frame a drag begins asks the
// window to resize from its bottom-right corner, once per drag.
void resize_grip(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId area,
                 const Rect& rect);

}  // namespace fields
}  // namespace plyfold::app::ui
