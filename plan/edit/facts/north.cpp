/*
 * The label depends on whether a value is present, so 0 degrees is still "set north".
 */
#include "plan/edit/facts/north.hpp"

#include "plan/rebuild/job_steps.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

bool set_north(PlanEditor& editor, std::optional<std::int16_t> north) {
  return set_north_edit(editor, north ? "set north" : "no compass", north);
}

}  // namespace facts
}  // namespace plyfold::plan::edit
