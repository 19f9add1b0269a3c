#pragma once
// Drawing a bar of menus with Dear ImGui over the rows the screens build
// each frame: the captions side by side, each opening its list below it,
// and the lists' rows (items with their shortcut at the right end, ticked
// rows filled with the accent, rows with a note disabled and showing the
// note on hover, headings and separators). Nothing runs here: the row
// clicked is given back and the screen runs it.
//
// Which menu is open is ImGui's popup state; while one is open, pointing
// at another caption opens that one instead, as menu bars do.
//
// Interface thread only, inside one frame and one ImGui window.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/commands/command.hpp"
#include "app/commands/menu_bar.hpp"
#include "app/commands/menu_entry.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::commands {

struct MenuLook {
  const ui::UiLook& look;
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
};

// The width of the bar: each caption in the body style + 16.
float menu_bar_width(const MenuLook& look, std::span<const commands::Menu> menus);

// One opened list; the index of the row clicked this frame (only an item
// without a note can be), or none.
std::optional<std::size_t> menu_rows(ui::FrameContext& ctx, const MenuLook& look,
                                     std::span<const commands::MenuEntry> rows);
std::optional<std::size_t> menu_rows(ui::FrameContext& ctx, const MenuLook& look,
                                     std::span<const commands::JobsMenuEntry> rows);

// The bar from the cursor, its captions centred on `middle_y`; the command
// of the row clicked this frame, or none.
std::optional<commands::Command> menu_bar_menus(ui::FrameContext& ctx, const MenuLook& look,
                                                std::span<const commands::Menu> menus,
                                                float middle_y);
// The Jobs screen's bar: the action byte of the row clicked, or none.
std::optional<std::uint8_t> menu_bar_menus(ui::FrameContext& ctx, const MenuLook& look,
                                           std::span<const commands::JobsMenu> menus,
                                           float middle_y);
float menu_bar_width(const MenuLook& look, std::span<const commands::JobsMenu> menus);

}  // namespace plyfold::app::commands
