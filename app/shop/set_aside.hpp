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
#include "job/file/values/read_error.hpp"

namespace plyfold::app::shop {

// The key named by a record reader's "unknown field `<key>`, expected …",
// whatever characters the key holds; nothing for any other message.
std::optional<std::string> unknown_field_key(std::string_view message);

// Takes out of the object (by swap removal) the member whose key a
// refusal shows as `shown`, the first such in the object's order: the
// refusal quotes a long key cut short and spells out control characters,
// so the key itself need not be in it. The reader refuses the first key it
// doesn't know, so no earlier member can show the same.
std::optional<base::JsonMember> take_refused_member(base::JsonObject& object,
                                                    std::string_view shown);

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
    std::optional<base::JsonMember> member = take_refused_member(object, *key);
    // A key the object doesn't hold would be refused again and again.
    if (!member) return record;
    aside.push_back(std::move(*member));
  }
}

}  // namespace plyfold::app::shop
