/*
 * Draws one of two states of the split tool and returns the single choice made in this frame.
 * `tool_on` picks the state: off, it returns early with start or none; on, it goes on through the
 * notes to cancel or none. Nothing is remembered between calls, so the caller has to act on the
 * answer and pass the new `tool_on` next time.
 */
#include "app/props/sections/split_panel.hpp"

#include "app/commands/by_wall_rows.hpp"
#include "app/props/rows/split_note.hpp"
#include "app/props/rows/typing_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::props {
inline namespace sections {

SplitPanelAnswer split_room_panel(ui::FrameContext& ctx, const ui::UiLook& look,
                                  const ui::Theme& theme, const ui::ThemeColors& colors,
                                  const plan::PlanRoom& room, bool locked, bool tool_on) {
  const ui::UiId area = ui::id("split panel");
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  commands::panel_paragraph(ctx, commands::ByWallLook{look, theme, colors}, "Split in two");
  if (!tool_on) {
    const ui::Response split = ui::text_button(ctx, look, area.with("split"), "Split", !locked);
    // The locked button is still drawn so that its hover can tell why it can't be used; the K
    // shortcut is named only when the room is unlocked.
    if (locked) {
      ui::with_hover_help(ctx, split, "Locked: press L to unlock it.", small);
    } else {
      ui::with_hover_help_and_key(ctx, split, "Cut the picked room in two with a straight line",
                                  "K", small);
    }
    return split.clicked ? SplitPanelAnswer::start : SplitPanelAnswer::none;
  }
  // This comes before the drawing hint, so the consequence is read before the first click.
  if (shows_split_measured_note(room)) split_measured_note(ctx, look, theme, colors, area);
  const ui::Response how = muted_hint(ctx, look, theme, colors, area.with("how"),
                                      "Click where the line starts, then where it ends.");
  ui::with_hover_help(ctx, how,
                      "It snaps to the walls and to 45\u00b0 and 90\u00b0. Enter finishes at the "
                      "pointer, Esc cancels, Alt is free.",
                      small);
  const ui::Response cancel = ui::text_button(ctx, look, area.with("cancel"), "Cancel");
  ui::with_hover_help_and_key(ctx, cancel, "Stop: keep the room in one piece", "Esc", small);
  return cancel.clicked ? SplitPanelAnswer::cancel : SplitPanelAnswer::none;
}

}  // namespace sections
}  // namespace plyfold::app::props
