/*
 * Reads corner references by sorting each node by its JSON type and recursing into its children,
 * with `ref_of` as the hub that the list and object forms call back into. Inside that recursion a
 * failure is just an empty optional, with no reason attached; `read_ref_value` and
 * `ref_list_from_buffered` turn it into the one reference message. The text readers buffer a value
 * first and pass it down the same path, so both sources accept the same shapes.
 */
#include "job/file/records/read_ref.hpp"

#include <array>
#include <string>
#include <utility>

#include "job/file/records/read_kinds.hpp"
#include "job/file/values/read_enum.hpp"
#include "job/names_fields.hpp"
#include "job/names_message.hpp"

namespace plyfold::job {
inline namespace records {

namespace {

// Declared ahead because the recursion is mutual: `ref_of` calls the array and object readers
// below, and they call it for their elements.
std::optional<Ref> ref_of(const base::JsonValue& value);

// The list form of an array. When it fails, the first element's Ref (if
// it read) is handed back for the array form of a Through, so that no
// element is ever read twice.
struct ListTry {
  // Set but empty for `[]`, which is a valid list; unset means some element was no Ref.
  std::optional<std::vector<Ref>> list;
  std::optional<Ref> first;
};

ListTry try_list(const base::JsonArray& items) {
  std::vector<Ref> out;
  if (!items.empty()) out.reserve(first_reservation<Ref>(items.size()));
  for (const base::JsonValue& item : items) {
    std::optional<Ref> r = ref_of(item);
    if (!r) {
      ListTry failed;
      // Elements are read in order, so whenever `out` holds anything its front came from
      // `items[0]`.
      if (!out.empty()) failed.first = std::move(out.front());
      return failed;
    }
    out.push_back(std::move(*r));
  }
  return ListTry{std::move(out), std::nullopt};
}

// A wall: absent or null is none, a string is the text, anything else
// does not fit.
bool read_wall(const base::JsonValue& value, std::optional<std::string>& wall) {
  // `wall` is left untouched, so it stays none as the caller set it up.
  if (value.is_null()) return true;
  const std::string* s = value.if_string();
  if (s == nullptr) return false;
  wall = *s;
  return true;
}

std::optional<Ref> through_from_members(const base::JsonObject& members) {
  std::array<bool, 3> met{};
  std::optional<Ref> through;
  std::optional<Toward> toward;
  std::optional<std::string> wall;
  for (const base::JsonMember& m : members) {
    const FieldMatch field = match_through_field_bytes(m.key);
    // An unknown key or a repeated one spoils the whole object. The empty match is tested first,
    // since `met` may only be indexed with a real field.
    if (!field || met[*field]) return std::nullopt;
    met[*field] = true;
    switch (*field) {
      case 0:
        through = ref_of(m.value);
        if (!through) return std::nullopt;
        break;
      case 1: {
        auto t = toward_from_value(m.value);
        if (!t) return std::nullopt;
        toward = *t;
        break;
      }
      default:
        if (!read_wall(m.value, wall)) return std::nullopt;
    }
  }
  // Keys may come in any order, so the parts are gathered first and joined only here; a missing
  // `wall` is fine.
  if (!through || !toward) return std::nullopt;
  return ref_through(std::move(*through), *toward, std::move(wall));
}

std::optional<Ref> through_from_items(const base::JsonArray& items, std::optional<Ref> first) {
  // `first` is empty when element 0 itself was no Ref, so that case fails without reading it
  // again.
  if (items.size() != 3 || !first) return std::nullopt;
  const auto toward = toward_from_value(items[1]);
  if (!toward) return std::nullopt;
  std::optional<std::string> wall;
  if (!read_wall(items[2], wall)) return std::nullopt;
  return ref_through(std::move(*first), *toward, std::move(wall));
}

std::optional<Ref> ref_of(const base::JsonValue& value) {
  if (const std::string* s = value.if_string()) return ref_name(*s);
  if (const base::JsonArray* items = value.if_array()) {
    ListTry tried = try_list(*items);
    // The list wins over a Through: three strings become a list of three names. The array form of
    // a Through is reached only when some element is no Ref, as the null in `["A", <toward word>,
    // null]`, where "A" arrives through `tried.first`.
    if (tried.list) return ref_list(std::move(*tried.list));
    return through_from_items(*items, std::move(tried.first));
  }
  if (const base::JsonObject* members = value.if_object()) return through_from_members(*members);
  return std::nullopt;
}

}  // namespace

ValueRead<Ref> read_ref_value(const base::JsonValue& value) {
  std::optional<Ref> r = ref_of(value);
  if (!r) return read_failure(std::string(ref_mismatch_message));
  return std::move(*r);
}

ValueRead<std::optional<Ref>> read_optional_ref_value(const base::JsonValue& value) {
  // Null has to be caught here, because `ref_of` fits it to no form and would fail.
  if (value.is_null()) return std::optional<Ref>{};
  auto r = read_ref_value(value);
  if (!r) return std::unexpected(std::move(r.error()));
  return std::optional<Ref>(std::move(*r));
}

ValueRead<std::vector<Ref>> ref_list_from_buffered(const base::JsonArray& items) {
  ListTry tried = try_list(items);
  if (!tried.list) return read_failure(std::string(ref_mismatch_message));
  return std::move(*tried.list);
}

TextRead<Ref> ref_from_reader(JobTextReader& reader) {
  auto buffered = json_from_text(reader);
  if (!buffered) return std::unexpected(std::move(buffered.error()));
  auto r = read_ref_value(*buffered);
  // Only the message is carried over, as the buffered copy is what was being read; a fault from
  // the buffering step above keeps its own error.
  if (!r) return unplaced_failure(std::move(r.error().message));
  return std::move(*r);
}

TextRead<std::optional<Ref>> read_optional_ref(JobTextReader& reader) {
  return read_optional(reader, ref_from_reader);
}

ValueRead<std::optional<base::JsonValue>> read_optional_header_value(const base::JsonValue& value) {
  if (value.is_null()) return std::optional<base::JsonValue>{};
  return std::optional<base::JsonValue>(value);
}

TextRead<std::optional<base::JsonValue>> read_optional_header(JobTextReader& reader) {
  return read_optional(reader, json_from_text);
}

}  // namespace records
}  // namespace plyfold::job
