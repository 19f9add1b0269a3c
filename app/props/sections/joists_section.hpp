#pragma once
// The Joists section of a picked room laid nailed or stapled with a hard
// surface: the product and its install, "Which way do the joists run?"
// as a grid (compass words when the job has a north), the plank direction
// against the joists, and which way the planks then run on the plan. It
// changes nothing: its answer goes to the panel's joists slot, a planks
// pick winning over a joists pick of the same frame.
//
// Interface thread only (the section inside the Properties panel); the
// choice lists and texts are pure.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/props/rows/panel_requests.hpp"
#include "app/props/sections/room_notes_panel.hpp"
#include "app/ui/widgets/choice_grid.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::props {
inline namespace sections {

// "North-south" then "East-west", each with the plan axis it means at the
// north angle: the north counts as up-down within 45 degrees of it.
std::array<std::pair<std::string, job::Joists>, 2> joist_direction_choice(std::int16_t north);

// The three joists choices and the two planks choices of the entry.
std::vector<ui::ChoiceItem<job::Joists>> joists_choices(const plan::HardSurfaceEntry& entry,
                                                        std::optional<std::int16_t> north);
std::vector<ui::ChoiceItem<job::Planks>> planks_choices(const plan::HardSurfaceEntry& entry);

// "Planks run up and down on the plan.", or the planks' way waiting.
std::string plank_line(const plan::HardSurfaceEntry& entry, std::optional<std::int16_t> north);

// Nothing drawn for a room with no hard-surface entry or whose install is
// not nail-down or staple-down.
std::optional<JoistsAnswer> joists_and_install(ui::FrameContext& ctx, const NoteLook& nl,
                                               const plan::Plan& plan, const job::Job& job,
                                               std::string_view room_id);

// The joists command: picks the next room after the picked one, in plan
// order and wrapping, whose joists are unknown or not answered, opens
// Properties and says where the question is; with nothing to ask, the
// refusal's sentence and the pick untouched.
void ask_next_joists(screen::JobScreen& js, ui::FrameContext& ctx, commands::CommandHost& host);

}  // namespace sections
}  // namespace plyfold::app::props
