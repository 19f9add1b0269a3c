/*
 * Turns JSON values into text appended to a string the caller owns. Keys, values and opening
 * brackets pass through before_value, which settles the comma, line break and indent from two
 * pieces of state: the stack open_ and the flag after_key_. Whole trees are written by recursion
 * over the same calls a streaming caller makes, so both give the same layout.
 */
#include "base/json_write.hpp"

#include <array>
#include <charconv>

#include "base/json_float.hpp"

namespace plyfold::base {

void append_json_string(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // start of the bytes not yet copied
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
    // and would pass for controls below 0x20.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    // Copies the plain bytes since the last escape in one piece; run then starts after the byte
    // being escaped.
    out.append(text, run, i - run);
    run = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case 0x08:
        out += "\\b";
        break;
      case 0x09:
        out += "\\t";
        break;
      case 0x0A:
        out += "\\n";
        break;
      case 0x0C:
        out += "\\f";
        break;
      case 0x0D:
        out += "\\r";
        break;
      default:
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 0xF];
    }
  }
  out.append(text, run);
  out += '"';
}

void append_json_integer(std::string& out, std::uint64_t n) {
  // 24 characters hold any 64-bit number: the longest unsigned one has 20 digits, and -2^63 takes
  // 19 digits and a sign.
  std::array<char, 24> buf{};
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), n);
  out.append(buf.data(), r.ptr);
}

void append_json_integer(std::string& out, std::int64_t n) {
  std::array<char, 24> buf{};
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), n);
  out.append(buf.data(), r.ptr);
}

void JsonWriter::new_line() {
  out_ += '\n';
  out_.append(2 * open_.size(), ' ');
}

void JsonWriter::before_value() {
  // A value after its key stays on the key's line and takes no comma, because key() already placed
  // the separator for the whole member.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (open_.empty()) return;  // the top-level value
  if (open_.back()) out_ += ',';
  // Set only after the comma test: for [1,2] the 1 finds false and writes no comma, the 2 finds
  // true and writes one.
  open_.back() = true;
  if (layout_ == JsonLayout::pretty) new_line();
}

void JsonWriter::key(std::string_view k) {
  before_value();
  append_json_string(out_, k);
  out_ += layout_ == JsonLayout::pretty ? ": " : ":";
  after_key_ = true;
}

void JsonWriter::open(char bracket) {
  before_value();
  out_ += bracket;
  // Pushed after before_value, which must mark the item in the enclosing container and indent by
  // that container's depth.
  open_.push_back(false);
}

void JsonWriter::close(char bracket) {
  if (open_.empty()) return;  // nothing open: a caller's slip, not worth bad text
  const bool had_items = open_.back();
  // Popped before the line break, so the bracket lands at the indent of the line that opened it.
  // An empty container gets no break and stays {} or [].
  open_.pop_back();
  if (had_items && layout_ == JsonLayout::pretty) new_line();
  out_ += bracket;
}

void JsonWriter::value(std::nullptr_t) {
  before_value();
  out_ += "null";
}

void JsonWriter::value(bool b) {
  before_value();
  out_ += b ? "true" : "false";
}

void JsonWriter::value(double x) {
  before_value();
  append_json_float(out_, x);
}

void JsonWriter::value(std::string_view s) {
  before_value();
  append_json_string(out_, s);
}

void JsonWriter::value(const JsonValue& v) {
  switch (v.kind()) {
    case JsonKind::null:
      value(nullptr);
      return;
    case JsonKind::boolean:
      value(*v.if_bool());
      return;
    case JsonKind::unsigned_integer:
      value(*v.if_unsigned());
      return;
    case JsonKind::negative_integer:
      value(*v.if_negative());
      return;
    case JsonKind::floating:
      value(*v.if_floating());
      return;
    case JsonKind::string:
      value(std::string_view(*v.if_string()));
      return;
    case JsonKind::array:
      begin_array();
      for (const JsonValue& e : *v.if_array()) value(e);
      end_array();
      return;
    case JsonKind::object:
      begin_object();
      for (const JsonMember& m : *v.if_object()) member(m.key, m.value);
      end_object();
      return;
  }
}

std::string json_to_text(const JsonValue& v, JsonLayout layout) {
  std::string out;
  JsonWriter w(out, layout);
  w.value(v);
  return out;
}

std::string json_to_pretty(const JsonValue& v) { return json_to_text(v, JsonLayout::pretty); }

std::string json_to_compact(const JsonValue& v) { return json_to_text(v, JsonLayout::compact); }

std::string json_to_pretty_document(const JsonValue& v) {
  std::string out = json_to_pretty(v);
  out += '\n';
  return out;
}

}  // namespace plyfold::base
