#pragma once
// A folded ribbon's dropped band: the buttons of the tab picked in the
// folded strip, shown over the plan in a window of their own ("ribbon
// drop") under the strip, their groups wrapped into rows when the band's
// width can't hold them. A button's command closes the drop and runs;
// Escape (no dialog up) or a press away from the strip, the drop and an
// open button list closes it. The drop never outlives the fold, nor a tab
// change.
//
// Interface thread only, inside the frame, after the ribbon's panel.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/commands/ribbon_group.hpp"
#include "app/commands/ribbon_tabs.hpp"
#include "app/screen/actions/job_frame.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

// The groups in rows no wider than the width: a group is 14 wide, plus
// each large button's width + 2 and each column of up to three small
// buttons' widest + 4. A group that would make a row too wide starts the
// next; each row is (first, end) and the last ends at the count.
std::vector<std::pair<std::size_t, std::size_t>> ribbon_group_rows(
    const commands::RibbonLook& look, const std::vector<commands::RibbonGroup>& groups,
    float width);

// Whether a press at (x, y) lies outside the tab strip, the drop and the
// open button list (none when no list is open).
bool ribbon_drop_is_away(const ui::Rect& strip, const ui::Rect& drop,
                         const std::optional<ui::Rect>& open_menu, float x, float y);

void ribbon_drop(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                 commands::CommandHost& host);

}  // namespace panes
}  // namespace plyfold::app::canvas
