#pragma once
// Drawing the ribbon with Dear ImGui: one group of buttons laid out at the
// cursor (large buttons with the icon over the caption, small ones three to
// a column, tick boxes, the group's name and its separator), the row of
// groups of the tab in force, and the icons painted from their strokes. A
// click on an enabled button, or on an entry of its drop-down list, gives
// back its command; a refused button takes no click and no focus and shows
// its refusal on hover.
//
// Interface thread only, inside one frame and one ImGui window.
#include <imgui.h>

#include <optional>
#include <vector>

#include "app/commands/command.hpp"
#include "app/commands/ribbon_icons.hpp"
#include "app/commands/ribbon_tabs.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::commands {

// What the ribbon draws with: the Theme, the colour set in force, the
// fonts of the body and small type styles, and the widgets' look that the
// tick boxes and the drop-down lists are drawn with (without it they are
// left out).
struct RibbonLook {
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
  ImFont* body = nullptr;
  ImFont* small = nullptr;
  const ui::UiLook* widgets = nullptr;
};

// The whole look from the widgets' look, the Theme and the colour set.
RibbonLook ribbon_look(const ui::UiLook& widgets, const ui::Theme& theme,
                       const ui::ThemeColors& colors);

// Every point p at origin + scale·p, each stroke an outline 1.5 wide in the
// ink (none when the ink is clear), never filled.
void paint_icon(ImDrawList& painter, const RibbonIcon& icon, ImVec2 origin, float scale, ImU32 ink);

// Large max(w + 20, 54), small w + 36, tick box w + space-2 + 32, and 14
// more with a drop-down list; w the caption's width in the body style.
float ribbon_button_width(const RibbonLook& look, const RibbonButton& button);

// A button's hover help goes under the whole ribbon, from `help_top` down
// (the band's bottom when not given; the lowest band's where several are
// stacked), so that it never lies over the buttons beside or below it.

// One column of up to three small buttons at the cursor, from the band's
// top; the column is emptied and a chosen command recorded.
void ribbon_group_buttons(ui::FrameContext& ctx, const RibbonLook& look, float top, float help_top,
                          std::vector<const RibbonButton*>& column, std::optional<Command>& chosen);
std::optional<Command> ribbon_group(ui::FrameContext& ctx, const RibbonLook& look,
                                    const RibbonGroup& group, ui::Rect band,
                                    std::optional<float> help_top = std::nullopt);
// The groups left to right with no spacing between them; the last command
// of the frame wins.
std::optional<Command> ribbon_groups_row(ui::FrameContext& ctx, const RibbonLook& look,
                                         const std::vector<RibbonGroup>& groups, ui::Rect band,
                                         std::optional<float> help_top = std::nullopt);

}  // namespace plyfold::app::commands
