#pragma once
// Reading a record from an object of a shop file that may hold keys the
// record doesn't have: each key the reader refuses as unknown is taken out
// (the object's last member moving into its place) and kept aside with its
// value, and the record is read again. Any other failure ends the read.
// Plain functions; any thread.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/json_value.hpp"
#include "job/file/read_error.hpp"

namespace plyfold::app::store {

// The key named by a record reader's "unknown field `<key>`, expected …",
// whatever characters the key holds; nothing for any other message.
std::optional<std::string> unknown_field_key(std::string_view message);

// Reads with `read` (taking the object) until it succeeds or fails for
// another reason than an unknown key; the keys taken out are appended to
// `aside` in the order they were met.
template <typename Read>
auto read_setting_aside(base::JsonObject& object, base::JsonObject& aside, Read&& read)
    -> decltype(read(object)) {
  for (;;) {
    auto record = read(object);
    if (record) return record;
    const std::optional<std::string> key = unknown_field_key(record.error().message);
    if (!key) return record;
    std::optional<base::JsonValue> value = base::json_swap_remove(object, *key);
    // A key the object doesn't hold would be refused again and again.
    if (!value) return record;
    aside.push_back(base::JsonMember{std::move(*key), std::move(*value)});
  }
}

}  // namespace plyfold::app::store
