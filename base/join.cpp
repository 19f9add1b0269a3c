/*
 * Builds one string by appending the items in order; the sentence form reuses the plain join for
 * all but the last item.
 */
#include "base/join.hpp"

namespace plyfold::base {

std::string joined(std::span<const std::string> items, std::string_view between) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i != 0) out += between;
    out += items[i];
  }
  return out;
}

std::string joined_with_and(std::span<const std::string> items) {
  // back() below needs a non-empty span.
  if (items.size() < 2) return joined(items, "");
  return joined(items.first(items.size() - 1), ", ") + " and " + items.back();
}

}  // namespace plyfold::base
