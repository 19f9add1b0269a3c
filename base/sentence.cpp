#include "base/sentence.hpp"

#include "base/text.hpp"

namespace plyfold::base {

namespace {

constexpr std::string_view ellipsis = "\u2026";
constexpr std::string_view replacement = "\uFFFD";

}  // namespace

std::string control_character_form(char32_t c) {
  if (c == U'\n') return "\\n";
  if (c == U'\t') return "\\t";
  if (c >= 0x20 && c != 0x7F) return {};
  static constexpr char hex[] = "0123456789abcdef";
  std::string out = "\\u00";
  out += hex[(c >> 4) & 0xF];
  out += hex[c & 0xF];
  return out;
}

std::string sentence_quote(std::string_view text, CharacterForm form) {
  std::string out;
  std::size_t shown = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const Decoded d = decode_utf8_at(text, i);
    const char32_t c = d.cp.value_or(U'\uFFFD');
    const std::string spelled = form(c);
    // Spelled-out forms are ASCII, one character a byte.
    const std::size_t length = spelled.empty() ? 1 : spelled.size();
    if (shown + length > quoted_characters_max) break;
    shown += length;
    if (!spelled.empty()) {
      out += spelled;
    } else if (d.cp) {
      out.append(text, i, d.size);
    } else {
      out += replacement;
    }
    i += d.size;
  }
  if (i < text.size()) out += ellipsis;
  return out;
}

std::string sentence_name(std::string_view name) {
  if (name.empty()) return "\"\"";
  return sentence_quote(name);
}

std::string_view without_final_stops(std::string_view reason) {
  while (!reason.empty() && reason.back() == '.') reason.remove_suffix(1);
  return reason;
}

}  // namespace plyfold::base
