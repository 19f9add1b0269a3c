#pragma once
// The picked door's section of the Properties panel: its heading (what it
// leads to, or the floor past it), "Put here by you" for a door the user
// added, Width, the door panel (Kind, Exterior, the threshold), the Other
// side chips, "Carpet into doorway" with each measured carpet edge on
// offer and its "Use it", From corner, Wall and Spot on wall, the room and
// Delete buttons, the measured door's note, and the doorway heights panel.
//
// The section changes nothing: it hands back one action for the frame, the
// fields' and buttons' first, else the chips' or a "Use it", else the
// between-rooms choice; the loser is dropped. The door panel's changes and
// the heights panel's change go to the caller's slots. A door looked up
// past the plan's lists (a stale pick for the frame after an undo), or a
// record that holds no door, draws nothing and hands back nothing.
//
// Interface thread only, inside a window; carpet_edge_choice_text and
// door_section_heading are pure.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "app/props/rows/panel_requests.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "job/job.hpp"
#include "plan/edit/moves/threshold_edits.hpp"
#include "plan/model/plan.hpp"
#include "plan/walls/door_code.hpp"
#include "plan/walls/opening_between.hpp"
#include "units/thick.hpp"

namespace plyfold::app::props {
inline namespace sections {

// "Carpet edge at 0'2 CER (measured)", without a floor "Carpet edge at
// 0'2 (measured)".
std::string carpet_edge_choice_text(const plan::walls::TransitionAcross& offer);

// The heading of a door that is not between two rooms: "Door" or
// "Doorwall", then ", to " and the leads-to words trimmed, else the floor
// code's words, else nothing more.
std::string door_section_heading(const plan::PlanDoor& door);

// The frame's one action: the fields' and buttons' when there is one, else
// the chips' or a "Use it", else the opening when the between-rooms panel
// chose it.
std::optional<DoorSectionAction> first_door_section_action(std::optional<DoorSectionAction> fields,
                                                           std::optional<DoorSectionAction> offers,
                                                           bool opening_chosen);

struct DoorSectionInputs {
  const plan::Plan& plan;
  canvas::DoorAt at;
  const std::optional<screen::TypedDoorValue>& typing;
  const std::optional<plan::walls::OpeningBetweenRooms>& between;
  std::span<const plan::walls::TransitionAcross> offers;
  const job::Job& job;
  units::ThicknessUnit unit = units::ThicknessUnit::inches;
};

// What the section leaves in the caller's slots.
struct DoorSectionSlots {
  std::vector<DoorPanelChange>& door_panel;
  std::optional<plan::edit::HeightsChange>& heights;
};

std::optional<DoorSectionAction> door_properties(ui::FrameContext& ctx, const ui::UiLook& look,
                                                 const ui::Theme& theme,
                                                 const ui::ThemeColors& colors, ui::UiId area,
                                                 const DoorSectionInputs& in,
                                                 const DoorSectionSlots& slots);

// The line of "Room: <name>" and, for a drawn or added door, "Delete door".
void door_buttons_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      ui::UiId area, const plan::PlanRoom& room, bool deletable,
                      std::optional<DoorSectionAction>& slot);

// One offered carpet edge's wording and its "Use it".
void carpet_edge_choice_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                             const ui::ThemeColors& colors, ui::UiId area,
                             const plan::walls::TransitionAcross& offer,
                             std::optional<DoorSectionAction>& slot);

}  // namespace sections
}  // namespace plyfold::app::props
