#pragma once
// The records of the design-token text and their reader. The reader takes
// only what the theme uses: keys it does not know are skipped whole, so the
// text may carry notes and descriptions. It neither checks nor converts the
// texts it keeps (sizes, colours, opacities and "{name}" references stay as
// written); the theme loader (theme.hpp) gives them meaning.
//
// Each record reads from an object by keys, in any order, or from an array
// by position in the declared field order. In the object form a known key
// met twice is "duplicate field `…`", a required key not met is "missing
// field `…`" (the first in declared order); an unknown key may come any
// number of times. In the array form every field must be given
// (`letterSpacing` as null for none): fewer is "invalid length {n},
// expected struct R with N elements", more is "trailing characters".
//
// The screen's theme reads the whole text (`File`); the printed pages read
// only its type styles (`TokenFile`), so that the rest may change freely.
//
// Pure functions; any thread.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_scan.hpp"

namespace plyfold::assets {

struct Pair {
  std::string light;
  std::string dark;
  friend bool operator==(const Pair&, const Pair&) = default;
};

struct ColorToken {
  std::string name;
  Pair value;
  friend bool operator==(const ColorToken&, const ColorToken&) = default;
};

// The colour table; the opacity table has the same shape.
struct ColorTable {
  std::vector<ColorToken> tokens;
  friend bool operator==(const ColorTable&, const ColorTable&) = default;
};

struct TypeToken {
  std::string name;
  std::string fontSize;
  std::uint16_t fontWeight = 0;
  std::optional<std::string> letterSpacing;  // absent or null: none
  friend bool operator==(const TypeToken&, const TypeToken&) = default;
};

struct TypeGroup {
  std::vector<TypeToken> styles;
  friend bool operator==(const TypeGroup&, const TypeGroup&) = default;
};

struct TypeTable {
  std::vector<TypeGroup> groups;
  friend bool operator==(const TypeTable&, const TypeTable&) = default;
};

struct Token {
  std::string name;
  std::string value;
  friend bool operator==(const Token&, const Token&) = default;
};

struct Table {
  std::vector<Token> tokens;
  friend bool operator==(const Table&, const Table&) = default;
};

// The whole token text.
struct File {
  ColorTable color;
  ColorTable opacity;
  TypeTable type;
  Table spacing;
  Table radius;
  Table size;
  friend bool operator==(const File&, const File&) = default;
};

// The whole text as a File, or the first problem met with its line and
// column; base::json_error_text gives "{message} at line {l} column {c}".
// Only blanks may follow the value.
std::expected<File, base::JsonError> parse_token_file(std::string_view text);

// The part of the text the paper reads: the object's `type` table, every
// other key skipped whatever it holds.
struct TokenFile {
  TypeTable type;
  friend bool operator==(const TokenFile&, const TokenFile&) = default;
};
std::expected<TokenFile, base::JsonError> parse_paper_tokens(std::string_view text);

}  // namespace plyfold::assets
