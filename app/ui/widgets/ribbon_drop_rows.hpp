#pragma once
// The body of a ribbon button's drop-down list: one plain row per entry,
// its label in the body type style and its hint as hover help, at least
// 200 points wide and `control-h-sm` tall, with 8 by 4 points around the
// words. It runs nothing: it gives back which row was clicked (with the
// primary button, or activated from the keyboard), and the caller raises
// that entry's command. The caller opens and closes the pop-up.
//
// Interface thread only, inside one frame and one ImGui window.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_id.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

struct DropRow {
  std::string_view label;
  std::string_view hint;
};

// The rows under one another from the cursor; the index of the row clicked
// this frame, if any. Each row's id is `list` folded with its index.
std::optional<std::size_t> ribbon_drop_rows(FrameContext& ctx, const UiLook& look,
                                            const Theme& theme, const ThemeColors& colors,
                                            UiId list, std::span<const DropRow> rows);

}  // namespace widgets
}  // namespace plyfold::app::ui
