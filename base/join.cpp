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

}  // namespace plyfold::base
