#pragma once
// What the about window says: the program's icon (when its texture was
// made), its name and version, the maker's rights line, what it is for,
// the credit line and, unfolded, the notices of the free software and
// fonts inside it, with the toggle that unfolds them and Close. It is 440
// wide, 640 while the notices show; the notices stand in a scroll area at
// most 380 high, painted paragraph by paragraph (notices_layout.hpp).
//
// The content keeps nothing: the host owns the two flags it is handed and
// closes the window (dropping the notices with it) when it finds close
// asked. Interface thread only, inside the host's modal.
#include <imgui.h>

#include <optional>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::settings {

// 440, or 640 while the notices show.
float about_width(bool notices_shown);

// The content at the cursor. The toggle flips `notices_shown` (the width
// follows on the next frame); Close sets `close_asked`. `icon` is the
// 64 × 64 "icon-small" texture, or none.
void about_contents(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, bool& notices_shown, bool& close_asked,
                    std::optional<ImTextureID> icon);

}  // namespace plyfold::app::settings
