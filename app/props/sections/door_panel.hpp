#pragma once
// Two panels of the picked door's section. The door panel: what kind of
// door it is, whether it goes outside, and for an exterior door its
// threshold (where it leads, the sill, how high the sill and the door
// bottom sit off the subfloor, the transition). The doorway heights panel:
// the finished floor on each side of the doorway, their difference, and
// the notes on what lies past it, what is in it today and the molding.
//
// Neither changes the job. The door panel gives this frame's changes, the
// typed rows' in their order and then at most one of Kind, Exterior and
// Sill (the sill pick wins); the heights panel gives the change of the
// last row that made one. The Properties panel applies them afterwards.
// A door the job has no record for draws nothing and gives nothing. For a
// locked drawn room every typed row is read only with the way to unlock
// in its hover; Kind, Exterior and Sill still answer (their edits refuse).
// Rows the door gains (the threshold, "Sill is") show from the next frame.
//
// Every typed row's id is ("door-field", the door's record, the row's
// key), so a text being typed stays with its row and door.
//
// Interface thread only, inside a window.
#include <optional>
#include <string_view>
#include <vector>

#include "app/props/rows/panel_requests.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "job/job.hpp"
#include "plan/edit/moves/threshold_edits.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "units/thick.hpp"

namespace plyfold::app::props {
inline namespace sections {

ui::UiId door_field_id(const plan::DoorSource& source, std::string_view key);

// The name of the door's room when it is a drawn room the job lists as
// locked.
std::optional<std::string_view> door_locked_room(const job::Job& job, const plan::PlanRoom& room,
                                                 const plan::PlanDoor& door);

std::vector<DoorPanelChange> door_panel(ui::FrameContext& ctx, const ui::UiLook& look,
                                        const ui::Theme& theme, const ui::ThemeColors& colors,
                                        ui::UiId area, const plan::PlanDoor& door,
                                        std::optional<std::string_view> locked_room);

std::optional<plan::edit::HeightsChange> doorway_heights_panel(
    ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
    const ui::ThemeColors& colors, ui::UiId area, const plan::Plan& plan, const job::Job& job,
    const plan::PlanRoom& room, const plan::PlanDoor& door, units::ThicknessUnit unit);

}  // namespace sections
}  // namespace plyfold::app::props
