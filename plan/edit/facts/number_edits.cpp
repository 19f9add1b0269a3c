/*
 * Erases in place by section and mark together; an entry matching only one of them stays.
 */
#include "plan/edit/facts/number_edits.hpp"

#include <algorithm>

namespace plyfold::plan::edit {
inline namespace facts {

void remove_changed_number(std::vector<job::Override>& overrides, std::string_view section,
                           std::string_view mark) {
  std::erase_if(overrides,
                [&](const job::Override& o) { return o.section == section && o.mark == mark; });
}

}  // namespace facts
}  // namespace plyfold::plan::edit
