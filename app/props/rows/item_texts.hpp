#pragma once
// The texts the item panels open with: a title in `title` and `ink`, a
// wrapping note in `small` and `muted`, and the `space-1` gap after them.
// Each label is logged for assistive technology and drawn as typed.
//
// Interface thread only, inside a window.
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::props {
inline namespace rows {

void item_label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                ui::Color colour, ui::StyleName style, ui::UiId id, std::string_view text);
void item_title(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                const ui::ThemeColors& colors, ui::UiId area, std::string_view text);
void item_note(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
               const ui::ThemeColors& colors, ui::UiId area, std::string_view text);
void item_space(const ui::Theme& theme);

}  // namespace rows
}  // namespace plyfold::app::props
