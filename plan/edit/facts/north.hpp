#pragma once
// The plan's north: the compass set to a number of degrees, or taken off.
// One undoable step; nothing is recorded when the value is the one the job
// holds. Thread rule: the editor's thread only.
#include <cstdint>
#include <optional>

#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// Whole degrees from -179 to 180, stored as given, labelled "set north";
// nothing takes the compass off, labelled "no compass". A pending label
// wins. True when a step was recorded.
bool set_north(PlanEditor& editor, std::optional<std::int16_t> north);

}  // namespace facts
}  // namespace plyfold::plan::edit
