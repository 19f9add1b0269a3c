#pragma once
// The fixed orders of the nesting and the search. Which piece goes first
// decides the whole nesting, so every order here has a settled key,
// direction and tie-break; lists of up to 20 entries are sorted by
// insertion, which allocates nothing. Pure functions; any thread.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "plan/rooms/sort_orders.hpp"
#include "units/length.hpp"

namespace plyfold::layout {
inline namespace nesting {

// A piece as the nesting orders it: its extent along the roll, then across.
struct PieceSize {
  units::Length length = 0;
  units::Length width = 0;

  friend bool operator==(const PieceSize&, const PieceSize&) = default;
};

// The indices 0 … n - 1 in nesting order, stable: by length, longest
// first; or, by_area, by length × width (exact), largest first, equal areas
// longest first.
std::vector<std::size_t> piece_order(std::span<const PieceSize> sizes, bool by_area);

// A sort where equal elements are indistinguishable, so stability does not
// matter: insertion up to 20 entries, std::sort above.
template <typename T, typename Less>
void sort_small(std::vector<T>& items, Less less) {
  if (items.size() > 20) {
    std::sort(items.begin(), items.end(), less);
    return;
  }
  for (std::size_t i = 1; i < items.size(); ++i) {
    T item = std::move(items[i]);
    std::size_t j = i;
    while (j > 0 && less(item, items[j - 1])) {
      items[j] = std::move(items[j - 1]);
      --j;
    }
    items[j] = std::move(item);
  }
}

// Ascending, repeats removed: the candidate lists of the free-position
// search.
void sort_unique_ascending(std::vector<std::int64_t>& values);

// Descending, a value equal to the one before it removed: fit lengths.
void sort_descending_unique(std::vector<std::int64_t>& values);

// Results of parallel work back in item order: the pairs sorted by their
// index (stable), the indices dropped.
template <typename T>
std::vector<T> sort_by_job_index(std::vector<std::pair<std::uint64_t, T>> pairs) {
  plan::stable_sort_small(pairs, [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> out;
  out.reserve(pairs.size());
  for (auto& pair : pairs) out.push_back(std::move(pair.second));
  return out;
}

}  // namespace nesting
}  // namespace plyfold::layout
