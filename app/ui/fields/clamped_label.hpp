#pragma once
// A label wrapped at the space left and held to a number of lines: past
// them the last line kept is cut with "…" (U+2026), and only then does
// hovering it show the whole text. Drawn as typed; its node carries the
// whole text.
//
// Interface thread only, inside a window; clamped_lines is pure (given a
// font).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

struct ImFont;

namespace plyfold::app::ui {
inline namespace fields {

struct ClampedLines {
  std::vector<std::string> lines;
  bool cut = false;
};

// The text as wrapped at the width, at most `most` lines (at least one).
ClampedLines clamped_lines(ImFont* font, std::string_view text, float width, std::size_t most);

Response clamped_label(FrameContext& ctx, const UiLook& look, const Theme& theme, StyleName style,
                       Color colour, UiId id, std::string_view text, std::size_t most = 2);

}  // namespace fields
}  // namespace plyfold::app::ui
