#pragma once
// The note the Split tool's panel shows under "Split in two" when the
// picked room takes its shape from measured numbers: splitting turns it
// into rooms the user drew. A measured room gets it, and a merged room
// with a measured part; a drawn room, a flight and a merge of drawn rooms
// do not.
//
// Interface thread only, inside a window; shows_split_measured_note is
// pure.
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::props {
inline namespace rows {

bool shows_split_measured_note(const plan::PlanRoom& room);

// "The pieces become rooms you drew." in `small` and `ink`, and its help
// mark, on one row.
void split_measured_note(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, ui::UiId area);

}  // namespace rows
}  // namespace plyfold::app::props
