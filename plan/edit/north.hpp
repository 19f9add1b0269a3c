#pragma once
// The plan's north: the compass set to a number of degrees, or taken off.
// One undoable step; nothing is recorded when the value is the one the job
// holds. Thread rule: the editor's thread only.
#include <cstdint>
#include <optional>
#include <string_view>

#include "plan/editor.hpp"

namespace plyfold::plan::edit {

// Stores the north under the label (a pending label wins); true when a
// step was recorded.
bool set_north_edit(PlanEditor& editor, std::string_view label, std::optional<std::int16_t> north);

// Whole degrees from -179 to 180, stored as given, labelled "set north";
// nothing takes the compass off, labelled "no compass".
bool set_north(PlanEditor& editor, std::optional<std::int16_t> north);

}  // namespace plyfold::plan::edit
