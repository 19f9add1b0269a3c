/*
 * Compares JSON values exactly, and finds or removes object members by a front-to-back scan, so
 * the first of two equal keys wins. Both removals shift or replace members in the vector, so a
 * pointer json_find gave earlier may afterwards refer to another member or to none.
 */
#include "base/json_value.hpp"

#include <algorithm>
#include <bit>

namespace plyfold::base {

bool operator==(const JsonValue& a, const JsonValue& b) noexcept {
  // With equal kinds, b.if_floating() below can't be null once a holds a double.
  if (a.kind() != b.kind()) return false;
  // Floats compare by their bits: -0.0 and 0.0 are two values, and a value
  // always equals its own copy.
  if (const double* x = a.if_floating()) {
    return std::bit_cast<std::uint64_t>(*x) == std::bit_cast<std::uint64_t>(*b.if_floating());
  }
  // Arrays and objects come back to this operator for their elements and member values, so nested
  // floats are compared by bits too.
  return a.v_ == b.v_;
}

const JsonValue* json_find(const JsonObject& object, std::string_view key) noexcept {
  for (const JsonMember& m : object) {
    if (m.key == key) return &m.value;
  }
  return nullptr;
}

JsonValue* json_find(JsonObject& object, std::string_view key) noexcept {
  for (JsonMember& m : object) {
    if (m.key == key) return &m.value;
  }
  return nullptr;
}

std::optional<JsonValue> json_take(JsonObject& object, std::string_view key) {
  const auto it =
      std::find_if(object.begin(), object.end(), [&](const JsonMember& m) { return m.key == key; });
  if (it == object.end()) return std::nullopt;
  JsonValue taken = std::move(it->value);
  object.erase(it);
  return taken;
}

std::optional<JsonValue> json_swap_remove(JsonObject& object, std::string_view key) {
  const auto it =
      std::find_if(object.begin(), object.end(), [&](const JsonMember& m) { return m.key == key; });
  if (it == object.end()) return std::nullopt;
  JsonValue taken = std::move(it->value);
  // Taking b from a, b, c, d leaves a, d, c. When the match is the last member, the test avoids
  // moving it onto itself.
  if (it != object.end() - 1) *it = std::move(object.back());
  object.pop_back();
  return taken;
}

}  // namespace plyfold::base
