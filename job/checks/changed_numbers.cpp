/*
 * Copies the job and writes override values into the copy's marks, so the caller's job stays as it
 * was. Each mark looks up its own override by section and mark id.
 */
#include "job/checks/changed_numbers.hpp"

#include "units/length.hpp"

namespace plyfold::job {
inline namespace checks {

namespace {

const Override* first_override(const std::vector<Override>& overrides, const std::string& section,
                               const std::string& mark) {
  for (const Override& o : overrides) {
    if (o.section == section && o.mark == mark) return &o;
  }
  return nullptr;
}

}  // namespace

Job apply_changed_numbers(const Job& job) {
  Job out = job;
  if (!out.overrides) return out;
  for (Section& section : out.sections) {
    for (Mark& mark : section.marks) {
      const Override* changed = first_override(*out.overrides, section.id, mark.id);
      // A first override that doesn't read blocks later ones, since the search has already settled
      // on it.
      if (changed && units::parse_length(changed->value)) mark.value = changed->value;
    }
  }
  return out;
}

}  // namespace checks
}  // namespace plyfold::job
