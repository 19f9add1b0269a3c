/*
 * Writes a JSON value with one member or element a line and no indent, so that a line number leads
 * back to a field.
 */
#include "job/file/values/file_lines.hpp"

#include "base/json_write.hpp"

namespace plyfold::job {
inline namespace values {

namespace {

// Recurses once for each level of nesting. {"a":[1]} becomes the five lines `{`, `"a": [`, `1`,
// `]` and `}`.
void append_lines(std::string& out, const base::JsonValue& v) {
  if (const base::JsonArray* items = v.if_array()) {
    if (items->empty()) {
      out += "[]";
      return;
    }
    out += "[\n";
    for (std::size_t i = 0; i < items->size(); ++i) {
      append_lines(out, (*items)[i]);
      // The caller's loop ends the line, so a nested value's closing bracket gets its comma on the
      // same line.
      out += i + 1 < items->size() ? ",\n" : "\n";
    }
    out += ']';
  } else if (const base::JsonObject* members = v.if_object()) {
    if (members->empty()) {
      out += "{}";
      return;
    }
    out += "{\n";
    for (std::size_t i = 0; i < members->size(); ++i) {
      base::append_json_string(out, (*members)[i].key);
      out += ": ";
      append_lines(out, (*members)[i].value);
      out += i + 1 < members->size() ? ",\n" : "\n";
    }
    out += '}';
  } else {
    // A scalar takes one line; line feeds inside a string are escaped and don't shift the count.
    base::JsonWriter(out, base::JsonLayout::compact).value(v);
  }
}

}  // namespace

std::string job_lines_text(const base::JsonValue& value) {
  std::string out;
  append_lines(out, value);
  out += '\n';
  return out;
}

}  // namespace values
}  // namespace plyfold::job
