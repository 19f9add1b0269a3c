/*
 * Small wording and text-matching helpers that keep no state. Names are handled as UTF-8 by code
 * point, through code_points, last_char and lower_char, so letters outside ASCII are not split.
 * The tile search works on plain bytes and walks JSON values recursively.
 */
#include "job/derived/lookup_words.hpp"

#include "base/letter_case.hpp"
#include "base/text.hpp"

namespace plyfold::job {
inline namespace derived {
namespace {

// The code points of a valid text; ill-formed bytes are passed over.
std::u32string code_points(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const base::Decoded d = base::decode_utf8_at(text, i);
    if (d.cp) out.push_back(*d.cp);
    i += d.size;
  }
  return out;
}

// The last code point of a text, if it has one.
std::optional<char32_t> last_char(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0) {
    --start;
    // Bytes of the form 10xxxxxx continue a character, so the loop steps back until it reaches the
    // byte that starts the last one.
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
  }
  if (start == text.size()) return std::nullopt;
  return base::decode_utf8_at(text, start).cp;
}

std::string lower_char(char32_t c) {
  std::string one;
  base::append_utf8(one, c);
  return base::to_lower(one);
}

void trim_trailing_dashes(std::string& s) {
  while (!s.empty() && s.back() == '-') s.pop_back();
}

}  // namespace

std::optional<std::string_view> nonblank_text(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string_view t = base::trim(*text);
  if (t.empty()) return std::nullopt;
  // The view points into the caller's string, so it is valid only while that string lives
  // unchanged.
  return t;
}

std::string possessive(std::string_view name) {
  std::string out(name);
  const std::optional<char32_t> last = last_char(name);
  out += (last == U's' || last == U'S') ? "'" : "'s";
  return out;
}

std::string the_name_phrase(std::string_view name) {
  const std::string_view trimmed = base::trim(name);
  if (trimmed.empty()) return "the furniture";
  const std::u32string chars = code_points(trimmed);
  // A name is lowered only when its first letter is its sole capital: "Sofa" gives "the sofa",
  // while "TV" and "King Bed" keep their capitals.
  bool only_first_upper = !chars.empty() && base::is_uppercase(chars[0]);
  for (std::size_t i = 1; only_first_upper && i < chars.size(); ++i)
    if (base::is_uppercase(chars[i])) only_first_upper = false;
  std::string out = "the ";
  if (only_first_upper) {
    // The first character is skipped by its size in the original text, since its lower-case form
    // may take a different number of bytes.
    const std::size_t first_size = base::decode_utf8_at(trimmed, 0).size;
    out += lower_char(chars[0]);
    out += trimmed.substr(first_size);
  } else {
    out += trimmed;
  }
  return out;
}

std::string with_inch_mark(std::string_view text) {
  std::string out(text);
  if (!text.empty() && text.back() >= '0' && text.back() <= '9') out += '"';
  return out;
}

std::string sill_label(const Sill& sill) {
  switch (sill.kind()) {
    case SillKind::none:
      return "No sill";
    case SillKind::wood:
      return "Wood";
    case SillKind::metal:
      return "Metal";
    case SillKind::aluminum_track:
      return "Aluminum track";
    case SillKind::other: {
      const std::string_view t = base::trim(sill.text());
      return t.empty() ? std::string("Other") : std::string(t);
    }
  }
  // Reached only if the kind holds a value outside the cases above.
  return "Other";
}

std::int16_t normalize_degrees(std::int64_t degrees) {
  // The remainder keeps the sign of the input, so it is first moved into 0 to 359 and then values
  // from 181 up go negative: 270 gives -90, and -180 gives 180.
  std::int64_t r = degrees % 360;
  if (r < 0) r += 360;
  if (r >= 181) r -= 360;
  return static_cast<std::int16_t>(r);
}

std::string north_text(std::int16_t degrees) {
  if (degrees == 0) return "North is up";
  if (degrees == 180) return "North is down";
  // Expects degrees already in the range normalize_degrees returns; there 180 is the one form of
  // straight down, so -180 needs no case here.
  const std::int32_t n = degrees;
  if (n > 0) return "North " + std::to_string(n) + " deg right of up";
  return "North " + std::to_string(-n) + " deg left of up";
}

std::string case_key(std::string_view text) {
  std::string key;
  for (const char32_t c : code_points(base::trim(text))) {
    if (base::is_alphanumeric(c)) {
      key += lower_char(c);
    } else if (!key.empty() && key.back() != '-') {
      key += '-';
    }
  }
  trim_trailing_dashes(key);
  // Cut by characters, not bytes, so a name in any script keeps whole
  // characters.
  std::size_t chars = 0;
  for (std::size_t i = 0; i < key.size(); i += base::decode_utf8_at(key, i).size) {
    // Reaching this with 60 characters counted means a 61st starts at byte i, so a key of exactly
    // 60 is left whole. The cut can leave a dash at the end, so dashes are trimmed again.
    if (chars == 60) {
      key.resize(i);
      trim_trailing_dashes(key);
      break;
    }
    ++chars;
  }
  return key;
}

bool mentions_9x9_tile(std::string_view text) {
  // Only ASCII capitals are folded, so "9X9" counts and nothing else moves.
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    const char x = text[i + 1];
    if (text[i] == '9' && (x == 'x' || x == 'X') && text[i + 2] == '9') return true;
  }
  return false;
}

bool value_mentions_9x9_tile(const base::JsonValue& value) {
  if (const std::string* s = value.if_string()) return mentions_9x9_tile(*s);
  if (const base::JsonArray* a = value.if_array()) {
    for (const base::JsonValue& v : *a)
      if (value_mentions_9x9_tile(v)) return true;
    return false;
  }
  if (const base::JsonObject* o = value.if_object()) {
    // Keys are checked as well as values, and the first match ends the whole walk.
    for (const base::JsonMember& m : *o)
      if (mentions_9x9_tile(m.key) || value_mentions_9x9_tile(m.value)) return true;
  }
  return false;
}

std::string asbestos_tile_warning(const std::vector<std::string>& places) {
  if (places.empty()) return "9x9 tile (asbestos) noted on the job.";
  std::string out = "9x9 tile (asbestos) noted on the job: ";
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i > 0) out += ", ";
    out += places[i];
  }
  out += '.';
  return out;
}

}  // namespace derived
}  // namespace plyfold::job
