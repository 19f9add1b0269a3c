#pragma once
// The merge tools of Properties: Merge and Cut out for several picked
// rooms with the hint that moving one moves them all; Edit parts and
// Unmerge for a merged room; and, while a merged room's parts are being
// edited, the card at the panel's top naming it, with Done and Unmerge.
// None changes the job: each click leaves its value in the panel's slots,
// carried out once the panel is drawn.
//
// Interface thread only, inside a window; cut_out_help is pure.
#include <optional>
#include <string>
#include <string_view>

#include "app/props/rows/panel_requests.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::props {
inline namespace rows {

// Cut out's hover: the warning that a measured bigger room keeps its
// drawn shape, the shared tip, or why it can't be used.
std::string cut_out_help(bool allowed, bool bigger_measured);

void merge_and_cut_out_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           ui::UiId area, std::optional<PickAction>& action, bool cut_out_allowed,
                           bool bigger_measured);

void move_together_hint_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                            const ui::ThemeColors& colors, ui::UiId area);

// Edit parts (command 2) and Unmerge (3).
void merged_room_actions_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                             ui::UiId area, std::optional<PickedRoomAction>& slot);

// Done, written every frame, and Unmerge, which leaves the merge's id.
void edit_parts_buttons(ui::FrameContext& ctx, const ui::UiLook& look, ui::UiId area,
                        std::string_view merge_id, bool& done, std::optional<std::string>& unmerge);

void edit_parts_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     const ui::ThemeColors& colors, ui::UiId area, const plan::FocusMerge& focus,
                     bool& done, std::optional<std::string>& unmerge);

}  // namespace rows
}  // namespace plyfold::app::props
