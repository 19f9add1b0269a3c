#pragma once
// Unicode text helpers over UTF-8 strings. Everything here is independent
// of the process locale: never use <cctype>, std::locale or strtod on user
// or file text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold::base {

// One decoded code point and the number of bytes it took. Invalid or
// truncated sequences decode as nothing, taking one byte.
struct Decoded {
  std::optional<char32_t> cp;
  std::size_t size = 1;
};
Decoded decode_utf8_at(std::string_view s, std::size_t pos);

bool is_valid_utf8(std::string_view s);
// Bytes as text: each ill-formed sequence becomes U+FFFD, once for its
// longest well-formed start, and reading goes on at the byte that broke it.
std::string lossy_utf8(std::string_view bytes);
std::optional<std::u32string> decode_utf8(std::string_view s);
void append_utf8(std::string& out, char32_t cp);
std::string encode_utf8(std::u32string_view s);

// Unicode character classes.
bool is_white_space(char32_t c);  // the White_Space property
bool is_alphabetic(char32_t c);   // the Alphabetic property
bool is_numeric(char32_t c);      // general categories Nd, Nl and No
bool is_alphanumeric(char32_t c);
constexpr bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// White space (White_Space property) removed from both ends, or one end.
std::string_view trim(std::string_view s);
std::string_view trim_start(std::string_view s);
std::string_view trim_end(std::string_view s);

// Words separated by runs of Unicode white space; no empty words.
std::vector<std::string_view> split_white_space(std::string_view s);

// Equal lengths, ASCII letters alike whatever their case, every other byte
// the same: never the process locale.
bool same_ignoring_ascii_case(std::string_view a, std::string_view b);

// Full (not simple) case mapping, language-neutral: "ß" upper-cases to "SS".
std::string to_lower(std::string_view s);
std::string to_upper(std::string_view s);
// The first character upper-cased by the full mapping (it may become
// several), the rest as it is; a text that does not begin with a whole
// character is kept as it is.
std::string upper_first(std::string_view s);

bool is_ascii_digits(std::string_view s);  // non-empty and all 0-9

// Every `from` in `s` replaced by `to`, left to right, never overlapping.
void replace_all(std::string& s, std::string_view from, std::string_view to);

}  // namespace plyfold::base
