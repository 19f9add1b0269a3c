#pragma once
// Editor actions on the job as a whole or on one room's switch: carpet on
// or off for the job or a room, wall lengths or running numbers on the
// plan, a quarter turn of one plan group or of the measure-sheet photo, and
// the job's own overrides of the shop's numbered settings; and the plan
// that printing and the quote use. Each change is one undo step, and
// asking for what the job already has records nothing.
//
// Thread rule: the editor's thread only.
#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "job/product.hpp"
#include "job/settings.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

// "carpet on" / "carpet off"; true when a step was recorded.
bool set_job_carpet(PlanEditor& editor, bool on);
// "carpet on in <room>" / "carpet off in <room>": the room's layout entry
// switched, an entry left with nothing set taken out.
bool set_room_carpet(PlanEditor& editor, std::string_view room, bool on);
// "show wall lengths" / "show running numbers".
bool toggle_plan_numbers(PlanEditor& editor, bool walls);

// The plan group turned a quarter clockwise, "turn <its rooms>", with the
// Less doors note after "Turned.": 0 for the group the plan is laid out
// from, 4 when it holds a locked room, 1 for no such group.
RefusalCode turn_room_edit(PlanEditor& editor, std::size_t group);

// Whether the measure sheet holds nothing measured yet: no start points,
// marks or rooms in any section, no reader proposals.
bool measure_sheet_is_empty(const PlanEditor& editor);
// The photo a quarter further round; refused (measured_room) once the sheet
// holds anything, since the numbers were read off the photo as it lies.
RefusalCode turn_sheet_photo(PlanEditor& editor);

// The job's override of setting `n` set (none takes it off); an override
// equal to the shop's value is not kept. Refused with the solver's
// sentence when the measured numbers would not solve under it. True when
// a step was recorded.
std::expected<bool, std::string> set_job_setting(PlanEditor& editor, std::uint8_t n,
                                                 const std::optional<job::SettingValue>& value);
// The value of setting `n` in force when a job sets nothing.
job::SettingValue shop_setting_value(const job::Settings& shop, std::uint8_t n);
// The first problem in words when the job's measured numbers do not solve
// under its settings over the shop's.
std::optional<std::string> settings_solve_problem(const PlanEditor& editor, const job::Job& job);

// The job's own roll width, "roll width": the carpet given (the job's main
// carpet with its roll changed, or unset to go back to the shop's) stored
// as the main carpet.
bool set_job_roll_width(PlanEditor& editor, const job::Product& carpet);
// The job's own cut gap on the roll, "cut gap on the roll": on, off or (none)
// the shop's.
bool set_job_gap_switch(PlanEditor& editor, std::optional<bool> gap);

// The plan printing and the quote draw: the editor's own, except that a
// merged room opened by its parts is shown whole.
Plan plan_for_output(const PlanEditor& editor);
// The same plan, borrowed where it can be: the editor's own (no copy) when
// no merged room is opened by its parts, else the one made into `made`.
// Good until the editor changes.
const Plan& plan_for_output(const PlanEditor& editor, std::optional<Plan>& made);

// The rooms' names joined as the undo labels join them.
std::string room_list_words(const PlanEditor& editor, std::span<const std::string> ids);

}  // namespace moves
}  // namespace plyfold::plan::edit
