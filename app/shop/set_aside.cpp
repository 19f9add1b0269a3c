#include "app/shop/set_aside.hpp"

#include "base/sentence.hpp"

namespace plyfold::app::shop {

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

std::optional<base::JsonMember> take_refused_member(base::JsonObject& object,
                                                    std::string_view shown) {
  for (const base::JsonMember& m : object) {
    // A short printable key is shown as itself.
    if (base::sentence_quote(m.key) != shown) continue;
    std::string key = m.key;
    std::optional<base::JsonValue> value = base::json_swap_remove(object, key);
    return base::JsonMember{std::move(key), std::move(*value)};
  }
  return std::nullopt;
}

}  // namespace plyfold::app::shop
