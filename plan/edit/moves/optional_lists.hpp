#pragma once
// Edits on the job's optional lists, which are left out (nothing) rather
// than kept empty. Pure; any thread.
#include <cstddef>
#include <optional>
#include <vector>

namespace plyfold::plan::edit {
inline namespace moves {

// Erases the item at index, when there is one, and drops the list once it
// is empty.
template <typename T>
void erase_at(std::optional<std::vector<T>>& list, std::size_t index) {
  if (!list || index >= list->size()) return;
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
  if (list->empty()) list.reset();
}

}  // namespace moves
}  // namespace plyfold::plan::edit
