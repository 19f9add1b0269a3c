#pragma once
// Writing JSON text, in two layouts.
//
// Pretty: two spaces of indent per level, one member or element per line,
// "key": value with one space after the colon, a container opening on the
// line of its key, its closing bracket alone on a line at the indent of the
// line that opened it, "{}" and "[]" for empty containers, line feeds only,
// no trailing spaces. Compact: no blanks at all ({"a":[1,2]}).
//
// Strings get the fewest escapes: \" and \\; \b \t \n \f \r for U+0008,
// U+0009, U+000A, U+000C, U+000D; \u00xx (lower-case hex) for the other
// controls below U+0020; every other byte, U+007F and "/" included, raw.
//
// JsonWriter streams: a record writer can emit its keys in a fixed order
// without building a tree. The tree writers below are built on it.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_value.hpp"

namespace plyfold::base {

enum class JsonLayout : std::uint8_t { pretty, compact };

void append_json_string(std::string& out, std::string_view text);
void append_json_integer(std::string& out, std::uint64_t n);
void append_json_integer(std::string& out, std::int64_t n);

// Appends to `out`, which it borrows. Calls must form one well-built value:
// inside an object every value is preceded by key(); end_* closes the
// innermost open container. The text ends right after the last closing
// bracket or value, with no line feed.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out, JsonLayout layout = JsonLayout::pretty)
      : out_(out), layout_(layout) {}

  void begin_object() { open('{'); }
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }
  void key(std::string_view k);

  void value(std::nullptr_t);
  void value(bool b);
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) void value(T n) {
    before_value();
    if constexpr (std::is_signed_v<T>) {
      append_json_integer(out_, static_cast<std::int64_t>(n));
    } else {
      append_json_integer(out_, static_cast<std::uint64_t>(n));
    }
  }
  void value(double x);
  void value(std::string_view s);
  void value(const char* s) { value(std::string_view(s)); }
  void value(const std::string& s) { value(std::string_view(s)); }
  void value(const JsonValue& v);  // the whole tree, members in their order

  template <typename T>
  void member(std::string_view k, const T& v) {
    key(k);
    value(v);
  }

  std::size_t depth() const noexcept { return open_.size(); }

 private:
  void open(char bracket);
  void close(char bracket);
  void before_value();  // separator, line break and indent before an item
  void new_line();

  std::string& out_;
  JsonLayout layout_;
  std::vector<bool> open_;  // per open container: has it an item yet
  bool after_key_ = false;
};

// A whole value as text; the pretty form has no final line feed.
std::string json_to_text(const JsonValue& v, JsonLayout layout);
std::string json_to_pretty(const JsonValue& v);
std::string json_to_compact(const JsonValue& v);
// The pretty form as a file's whole text: ended by one line feed.
std::string json_to_pretty_document(const JsonValue& v);

}  // namespace plyfold::base
