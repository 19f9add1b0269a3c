/*
 * Decodes, encodes, trims, splits and case-maps UTF-8 text. Most readers step through
 * decode_utf8_at and differ in how they take a bad sequence: whole-string decoding gives up,
 * trimming and splitting treat it as text that isn't blank, and case mapping turns it into U+FFFD
 * on the way to UTF-16. lossy_utf8 reads by itself, since it has to know how many bytes of a
 * broken sequence belong together. Trimming and splitting return views into the caller's bytes,
 * which must outlive them.
 */
#include "base/text.hpp"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace plyfold::base {

// Reads one code point at pos, which must lie inside s. A failure gives a default Decoded without
// a code point; loops that go on after one still advance by its size, so that default must not be
// zero or they would never end.
Decoded decode_utf8_at(std::string_view s, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) return {b0, 1};
  std::size_t n;
  char32_t cp;
  char32_t min;
  // C0 and C1 are left out because they could only start overlong forms of ASCII. Each branch
  // keeps the lead byte's payload bits and the smallest value its length may encode.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2, cp = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3, cp = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return {};
  }
  if (pos + n > s.size()) return {};
  for (std::size_t i = 1; i < n; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return {};
    // Each continuation byte adds six bits: E2 80 A6 goes from 0x2 to 0x80 to 0x2026.
    cp = (cp << 6) | (b & 0x3F);
  }
  // Refuses overlong forms, such as E0 80 80, which decodes to 0 and is below 0x800, as well as
  // surrogates and values past U+10FFFF.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
  return {cp, n};
}

bool is_valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const Decoded d = decode_utf8_at(s, i);
    if (!d.cp) return false;
    i += d.size;
  }
  return true;
}

std::optional<std::u32string> decode_utf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const Decoded d = decode_utf8_at(s, i);
    if (!d.cp) return std::nullopt;
    out.push_back(*d.cp);
    i += d.size;
  }
  return out;
}

// The number of bytes follows from the value alone: U+00E9 gives C3 A9. Nothing is checked here,
// so the caller answers for passing a code point that may be encoded.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string encode_utf8(std::u32string_view s) {
  std::string out;
  for (const char32_t c : s) append_utf8(out, c);
  return out;
}

namespace {
// ICU's White_Space below 0x80 is exactly these; lengths and names are
// trimmed on every rebuild, so plain ASCII skips the property lookup.
bool is_ascii_white_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

bool is_white_space(char32_t c) {
  if (c < 0x80) return is_ascii_white_space(static_cast<unsigned char>(c));
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE);
}
bool is_alphabetic(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}
// Goes by general category, so letter-like and other numbers, such as Roman numeral signs and
// fractions, count as well as decimal digits.
bool is_numeric(char32_t c) {
  const int8_t t = u_charType(static_cast<UChar32>(c));
  return t == U_DECIMAL_DIGIT_NUMBER || t == U_LETTER_NUMBER || t == U_OTHER_NUMBER;
}
bool is_alphanumeric(char32_t c) { return is_alphabetic(c) || is_numeric(c); }

std::string_view trim_start(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      if (!is_ascii_white_space(b)) break;
      ++i;
      continue;
    }
    const Decoded d = decode_utf8_at(s, i);
    if (!d.cp || !is_white_space(*d.cp)) break;
    i += d.size;
  }
  return s.substr(i);
}

std::string_view trim_end(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0) {
    const auto b = static_cast<unsigned char>(s[end - 1]);
    if (b < 0x80) {
      if (!is_ascii_white_space(b)) break;
      --end;
      continue;
    }
    // Step back to the start of the last code point.
    std::size_t start = end - 1;
    // Goes back over continuation bytes, but to no more than four bytes in all, the longest
    // sequence there is.
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 && end - start < 4)
      --start;
    const Decoded d = decode_utf8_at(s, start);
    // The sequence must end exactly at end. In C2 A0 80 the no-break space covers two of the three
    // bytes, so the stray 80 counts as text and trimming stops.
    if (!d.cp || start + d.size != end || !is_white_space(*d.cp)) break;
    end = start;
  }
  return s.substr(0, end);
}

std::string_view trim(std::string_view s) { return trim_end(trim_start(s)); }

std::vector<std::string_view> split_white_space(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  // npos means that no word is open. Runs of blanks therefore give no empty words, and a word
  // still open at the end is added after the loop.
  std::size_t word_start = std::string_view::npos;
  while (i < s.size()) {
    const Decoded d = decode_utf8_at(s, i);
    const bool space = d.cp && is_white_space(*d.cp);
    if (space && word_start != std::string_view::npos) {
      words.push_back(s.substr(word_start, i - word_start));
      word_start = std::string_view::npos;
    } else if (!space && word_start == std::string_view::npos) {
      word_start = i;
    }
    i += d.size;
  }
  if (word_start != std::string_view::npos) words.push_back(s.substr(word_start));
  return words;
}

namespace {

std::u16string to_utf16(std::string_view s) {
  std::u16string out;
  for (std::size_t i = 0; i < s.size();) {
    const Decoded d = decode_utf8_at(s, i);
    const char32_t c = d.cp.value_or(0xFFFD);
    // Code points past U+FFFF need a surrogate pair: U+1F600 becomes D83D DE00. from_utf16 joins
    // such a pair again and skips its second half.
    if (c >= 0x10000) {
      out.push_back(static_cast<char16_t>(U16_LEAD(c)));
      out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
    i += d.size;
  }
  return out;
}

std::string from_utf16(std::u16string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (U16_IS_LEAD(c) && i + 1 < s.size() && U16_IS_TRAIL(s[i + 1])) {
      c = U16_GET_SUPPLEMENTARY(c, s[i + 1]);
      ++i;
    }
    append_utf8(out, c);
  }
  return out;
}

template <class Map>
std::string map_case(std::string_view s, Map map) {
  const std::u16string in = to_utf16(s);
  // Case mapping can lengthen text, as when ß becomes SS, and one unit can grow to three, hence
  // the factor. If ICU still reports an error, the input comes back unchanged.
  std::u16string out(in.size() * 3 + 4, u'\0');
  UErrorCode err = U_ZERO_ERROR;
  const int32_t n =
      map(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
          reinterpret_cast<const UChar*>(in.data()), static_cast<int32_t>(in.size()), "", &err);
  if (U_FAILURE(err)) return std::string(s);
  out.resize(static_cast<std::size_t>(n));
  return from_utf16(out);
}

}  // namespace

// Folds only A to Z and compares the other bytes as they are, so É and é differ. That folding
// never changes a length, which is why unequal sizes settle the answer at once.
bool same_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

namespace {

// Length of a well-formed sequence led by b0, and the range its second byte
// must lie in; 0 when b0 can start none.
struct Lead {
  std::size_t size;
  unsigned char low;
  unsigned char high;
};

// The narrowed second-byte ranges rule out what decode_utf8_at refuses after decoding: overlong
// forms after E0 and F0, surrogates after ED, and values past U+10FFFF after F4. ED must be tested
// before the wider E1 to EF range that contains it.
Lead lead_of(unsigned char b0) {
  if (b0 >= 0xC2 && b0 <= 0xDF) return {2, 0x80, 0xBF};
  if (b0 == 0xE0) return {3, 0xA0, 0xBF};
  if (b0 == 0xED) return {3, 0x80, 0x9F};
  if (b0 >= 0xE1 && b0 <= 0xEF) return {3, 0x80, 0xBF};
  if (b0 == 0xF0) return {4, 0x90, 0xBF};
  if (b0 >= 0xF1 && b0 <= 0xF3) return {4, 0x80, 0xBF};
  if (b0 == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

}  // namespace

std::string lossy_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    if (b0 < 0x80) {
      out += static_cast<char>(b0);
      ++i;
      continue;
    }
    const Lead lead = lead_of(b0);
    if (lead.size == 0) {
      out += replacement_character;
      ++i;
      continue;
    }
    // Take as much of the sequence as is well formed; a broken one is
    // replaced once, as one maximal part, and reading resumes at the byte
    // that broke it.
    std::size_t taken = 1;
    while (taken < lead.size && i + taken < bytes.size()) {
      const auto b = static_cast<unsigned char>(bytes[i + taken]);
      // Only the second byte has a range that depends on the lead; later ones may be anything from
      // 80 to BF.
      const unsigned char low = taken == 1 ? lead.low : 0x80;
      const unsigned char high = taken == 1 ? lead.high : 0xBF;
      if (b < low || b > high) break;
      ++taken;
    }
    if (taken == lead.size) {
      out.append(bytes.substr(i, taken));
    } else {
      out += replacement_character;
    }
    // For E2 80 41, taken stops at 2: one U+FFFD stands for both bytes, and the 41 is read next as
    // A. taken starts at 1, so the loop always moves on.
    i += taken;
  }
  return out;
}

std::string to_lower(std::string_view s) { return map_case(s, u_strToLower); }
std::string to_upper(std::string_view s) { return map_case(s, u_strToUpper); }

std::string upper_first(std::string_view s) {
  const Decoded first = decode_utf8_at(s, 0);
  if (s.empty() || !first.cp) return std::string(s);
  // Only the first code point is mapped, and it may grow: ßa becomes SSa.
  return to_upper(s.substr(0, first.size)) + std::string(s.substr(first.size));
}

bool is_ascii_digits(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

void replace_all(std::string& s, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t i = 0;
  // Searching resumes after the match in the old text, so inserted text is never searched again
  // and matches don't overlap: replacing aa by b in aaa gives ba.
  for (std::size_t at; (at = s.find(from, i)) != std::string::npos; i = at + from.size()) {
    out.append(s, i, at - i);
    out += to;
  }
  out.append(s, i, std::string::npos);
  s = std::move(out);
}

}  // namespace plyfold::base
