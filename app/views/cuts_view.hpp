#pragma once
// The Cuts view: for every carpet with cuts, a block with its heading
// (swatch, name, square yards that copy themselves, waste), its order line
// and a table of its cuts (number, length, the rooms it covers and those
// fed from its leftover). The same blocks stand in the dock under the plan
// in the Cuts view. Rows light with the roll pictures and the plan: a row
// under the pointer names its cut to the pictures; a cut pointed at there,
// or a room on the plan, lights its rows. A click picks a cut's rooms,
// once, after every row has drawn.
//
// Room names are drawn from their ranges, never through a format.
// Interface thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "report/roll_rows.hpp"

namespace plyfold::app::views {

// The table's rows are report::cuts_table_rows of each carpet.

// "Cut <n>, <length>", or "<carpet> cut <n>, <length>" with several carpets.
std::string cuts_row_label(bool several_carpets, const std::string& carpet,
                           const report::CutsTableRow& row);

// The table's measures for a width and the spacing steps.
struct CutsTableLayout {
  float header_height = 18;
  float length_x = 34;
  float rooms_x = 92;
  float wrap_width = 60;  // the room texts'
  float first_gap = 0;    // above the first block
  float later_gap = 0;    // above every later one
};
CutsTableLayout cuts_table_layout(float width, float space_1, float space_3);
// Twice `space_1` and the tallest of the number, the length, and the rooms
// with the leftover line and 2 under them when there is one.
float cuts_row_height(float space_1, float number, float length, float rooms,
                      std::optional<float> leftover);

// The carpet blocks at the cursor of the current window. `stale` mutes the
// carpet names; `dock` puts each waste on its heading's line.
// `open_settings` opens the job's settings panel (the footer link).
void cuts_table(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                const ui::Theme& theme, const ui::ThemeColors& colors, bool stale, bool dock,
                const std::function<void(screen::JobScreen&)>& open_settings);

// The dock's body in the band: "Cuts off the roll" as its title, then the
// blocks in the "cuts dock" scroll area, or why there are none.
void cuts_dock_body(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                    const ui::Theme& theme, const ui::ThemeColors& colors, const ui::Rect& band,
                    bool stale, const std::function<void(screen::JobScreen&)>& open_settings);

}  // namespace plyfold::app::views
