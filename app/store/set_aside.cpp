#include "app/store/set_aside.hpp"

namespace plyfold::app::store {

std::optional<std::string> unknown_field_key(std::string_view message) {
  constexpr std::string_view prefix = "unknown field `";
  constexpr std::string_view separator = "`, expected ";
  if (!message.starts_with(prefix)) return std::nullopt;
  // The key list after the separator holds none, so the last one ends the
  // key even when the key holds backticks of its own.
  const std::size_t end = message.rfind(separator);
  if (end == std::string_view::npos || end < prefix.size()) return std::nullopt;
  return std::string(message.substr(prefix.size(), end - prefix.size()));
}

}  // namespace plyfold::app::store
