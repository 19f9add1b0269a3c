#pragma once
// The open job's ribbon band, in the "ribbon" panel: the tab strip (the
// Jobs button, the five tabs, and at the right end the fold button and
// Settings) and, unless the band is folded, the current tab's groups of
// buttons under it. What was clicked is applied in a fixed order: a tab
// double-clicked (fold toggled), else a tab clicked (the drop moved when
// folded), the fold button, Settings, Jobs, then a button's command.
//
// Interface thread only, inside the frame and the panel's window.
#include <cstdint>
#include <functional>
#include <optional>

#include "app/commands/command_host.hpp"
#include "app/commands/ribbon_group.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::commands {

// The band folds when the choice says so, or, never chosen, while the
// screen is under 900 high.
bool ribbon_is_folded(screen::RibbonFold fold, float screen_height);

// What the tab strip reports for one frame; a double click is reported
// without the single click of the same tab.
struct TabRowReport {
  std::optional<std::uint8_t> tab_clicked;
  std::optional<std::uint8_t> tab_double_clicked;
  bool fold_clicked = false;
  bool settings_clicked = false;
  bool back_asked = false;
};

// The tab strip over the rectangle (30 high): folded, every tab has the
// folded look and only a dropped current tab shows selected, its caption in
// the strong style. The strip's hover help goes under the ribbon, from
// `help_top` down, clear of the buttons.
TabRowReport ribbon_tab_row(ui::FrameContext& ctx, const commands::RibbonLook& look, ImFont* strong,
                            ui::Rect row, float help_top, std::uint8_t tab, std::uint8_t drop,
                            bool folded, bool settings_open,
                            const commands::SettingsButtonPart& settings_part = {});

// The fold recorded at once (the drop closed) and handed to the screen's
// worker that saves it to the view file of the shop's folder the screen
// keeps; a failed save shows as a toast on a later frame, and the handle
// wakes the window for it.
void set_ribbon_folded(screen::JobScreen& js, bool folded, const ui::RepaintHandle& repaint);

// The band in the panel's rectangle; a command runs through the host.
void ribbon_panel(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                  commands::CommandHost& host);

}  // namespace plyfold::app::commands
