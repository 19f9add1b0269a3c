#pragma once
// The legend of where the plan's numbers come from: seven entries one
// under the other, each written in the plan's dimension style with its
// digits in cells, in the colour it stands for (the one filled in by hand
// in italic), so that the entry is its own sample. The shortcut list shows
// it under its "Marks" heading.
//
// number_source_entries is pure; number_source_legend draws with ImGui at
// the cursor on the interface thread and changes nothing.
#include <array>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::settings {

struct NumberSourceEntry {
  std::string_view text;
  ui::Color ui::ThemeColors::*color;
  bool italic = false;
};

// In the order the legend shows them.
const std::array<NumberSourceEntry, 7>& number_source_entries();

// Each entry takes exactly its text's box (an italic one an eighth of the
// style's size wider, so its last letter is not cut), rounded up to whole
// points, with the entry's text as its label; the caller's item spacing
// stands between them.
void number_source_legend(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          const ui::ThemeColors& colors);

}  // namespace plyfold::app::settings
