/*
 * Prepares outside text for display in a sentence. One loop decodes the text, asks a CharacterForm
 * how to show each character and stops at a limit counted in shown characters; the public quoting
 * functions differ in the limit and form they pass and in how they treat an empty name.
 */
#include "base/sentence.hpp"

#include <limits>

#include "base/text.hpp"

namespace plyfold::base {

namespace {

constexpr std::string_view ellipsis = "\u2026";
constexpr std::string_view replacement = "\uFFFD";

std::string quoted(std::string_view text, CharacterForm form, std::size_t characters_max) {
  std::string out;
  std::size_t shown = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const Decoded d = decode_utf8_at(text, i);
    const char32_t c = d.cp.value_or(U'\uFFFD');
    const std::string spelled = form(c);
    // Spelled-out forms are ASCII, one character a byte.
    const std::size_t length = spelled.empty() ? 1 : spelled.size();
    // Subtracting can't wrap, since shown never exceeds the limit, while adding could overflow
    // with the unlimited size sentence_path passes. With 59 of 60 shown, a line feed needs two
    // characters, so the cut comes before it and never splits an escape.
    if (length > characters_max - shown) break;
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

}  // namespace

bool is_spelled_out(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string control_character_form(char32_t c) {
  if (c == U'\n') return "\\n";
  if (c == U'\t') return "\\t";
  if (!is_spelled_out(c)) return {};
  static constexpr char hex[] = "0123456789abcdef";
  std::string out = "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xF];
  return out;
}

std::string sentence_quote(std::string_view text, CharacterForm form) {
  return quoted(text, form, quoted_characters_max);
}

std::string sentence_path(std::string_view text) {
  return quoted(text, control_character_form, std::numeric_limits<std::size_t>::max());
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
