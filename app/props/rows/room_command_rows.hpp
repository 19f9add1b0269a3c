#pragma once
// Three small rows of the picked room that answer a click with a
// picked-room command (picked_room_action's codes) instead of an edit:
// the start corner buttons ("Start corner" 7, and "Measured start" 8 for
// a measured room whose start the user moved), the picked wall's steps
// ("Previous (Shift+Tab)" 12, "Next (Tab)" 13, "Flip arrow (F)" 9), and
// one row per changed measured number with "Revert to measured" (14, the
// row's place in the room's list). The command runs after the panel is
// drawn, where a locked room, a stale wall or a stale row is checked
// again.
//
// Interface thread only, inside a window; shows_measured_start is pure.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "app/props/rows/panel_requests.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "plan/edit/shapes/measured_edits.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::props {
inline namespace rows {

inline constexpr std::string_view locked_room_button_help =
    "A room in it is locked: pick it and press L to unlock it first.";

// "Measured start" is offered for a room neither drawn nor merged (nor a
// flight) that counts from a start corner of its own.
bool shows_measured_start(const plan::PlanRoom& room, bool own_start);

void start_corner_buttons(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          ui::UiId area, bool enabled, std::optional<PickedRoomAction>& slot,
                          const plan::PlanRoom& room, bool own_start);

void wall_step_buttons(ui::FrameContext& ctx, const ui::UiLook& look, ui::UiId area,
                       std::optional<PickedRoomAction>& slot);

// "<X or Y> <changed>" in `mark` and `mark-changed`, "Measured
// <measured>" in `small` and `muted`, both exactly as stored, and the
// button.
void changed_number_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, ui::UiId area,
                        const plan::edit::RoomMark& mark, std::string_view axis_letter,
                        std::optional<PickedRoomAction>& slot, std::size_t index);

// "Your changes to measured numbers" and a row for each, or nothing when
// the room has none.
void changed_numbers_section(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                             const ui::ThemeColors& colors, ui::UiId area,
                             std::span<const plan::edit::RoomMark> marks,
                             std::optional<PickedRoomAction>& slot);

}  // namespace rows
}  // namespace plyfold::app::props
