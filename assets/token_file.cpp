/*
 * Reads the design-token JSON into plain records, stopping at the first problem. One template,
 * record_at, handles both the object and the array form; each record type adds a Shape with its
 * key names and a callback that reads field i. The callbacks call one another down the nesting,
 * from the whole file through tables and lists to single texts, all moving the same reader
 * forward. Errors come back up unchanged, and whole_text turns them into the JsonError that
 * callers see.
 */
#include "assets/token_file.hpp"

#include <array>
#include <cstddef>
#include <utility>

#include "job/file/records/read_kinds.hpp"
#include "job/file/values/read_text.hpp"
#include "job/names_message.hpp"

namespace plyfold::assets {
namespace {

using job::JobTextReader;
using job::TextRead;

// One record's shape: its name for the messages, its keys in declared order
// and which of them may be left out of the object form.
template <std::size_t N>
struct Shape {
  std::string_view name;
  // A key's position here is the field number handed to the callback and also its place in the
  // array form. Reordering keys therefore means reordering the callback's cases and changes which
  // arrays are accepted.
  std::array<std::string_view, N> keys;
  // Left out of a Shape, this is all false, so every field is required.
  std::array<bool, N> optional{};
};

// Reads the record at the reader in either form; `field(record, i)` reads
// field i's value at the reader into the record.
template <typename R, std::size_t N, typename Field>
TextRead<R> record_at(JobTextReader& reader, const Shape<N>& shape, Field&& field) {
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  if (*c != '{' && *c != '[') {
    return std::unexpected(job::wrong_kind(reader, job::struct_expected(shape.name)));
  }
  // Value-initialised, so an optional key that never appears leaves its field at the default, such
  // as an empty letterSpacing.
  R record{};
  const bool object = *c == '{';
  auto object_body = [&]() -> TextRead<void> {
    std::array<bool, N> met{};
    for (bool first = true;; first = false) {
      auto more = job::next_member(reader, first);
      if (!more) return std::unexpected(std::move(more.error()));
      if (!*more) break;
      auto key = reader.cursor().read_string();
      if (!key) return std::unexpected(job::from_json_error(std::move(key.error())));
      // N stands for "no such key", as valid positions run from 0 to N - 1.
      std::size_t index = N;
      for (std::size_t i = 0; i < N; ++i) {
        if (shape.keys[i] == *key) index = i;
      }
      // Testing index < N first keeps met[] within bounds for unknown keys. The repeat is reported
      // before its colon and value are read, so the first value is never overwritten.
      if (index < N && met[index]) {
        return job::unplaced_failure(job::duplicate_field_message(*key));
      }
      if (auto colon = job::read_colon(reader); !colon) return colon;
      if (index == N) {
        // A key the record does not take: its value is read and dropped.
        if (auto skipped = job::json_from_text(reader); !skipped) {
          return std::unexpected(std::move(skipped.error()));
        }
        continue;
      }
      met[index] = true;
      if (auto value = field(record, index); !value) return value;
    }
    // Runs only after the closing of the object is seen, since keys may come in any order. A type
    // token with just a name and a fontWeight is reported as missing fontSize, the first gap in
    // declared order.
    for (std::size_t i = 0; i < N; ++i) {
      if (!met[i] && !shape.optional[i]) {
        return job::unplaced_failure(job::missing_field_message(shape.keys[i]));
      }
    }
    return {};
  };
  auto array_body = [&]() -> TextRead<void> {
    for (std::size_t i = 0; i < N; ++i) {
      auto more = job::next_element(reader, i == 0);
      if (!more) return std::unexpected(std::move(more.error()));
      // i is the number of elements already read: a type token given as two elements fails at i ==
      // 2 with length 2 where 4 are expected. The optional flags play no part in this form.
      if (!*more) {
        return job::unplaced_failure(
            job::invalid_length_message(i, job::struct_elements_expected(shape.name, N)));
      }
      if (auto value = field(record, i); !value) return value;
    }
    // Returns after N elements without looking for another, so a surplus one is left for
    // in_brackets to meet where the closing bracket should be.
    return {};
  };
  auto done = job::in_brackets(reader, object ? job::Closing::object : job::Closing::array,
                               [&] { return object ? object_body() : array_body(); });
  if (!done) return std::unexpected(std::move(done.error()));
  return record;
}

// Stores a value that was read, or passes its error on and leaves the slot untouched. This gives
// all field callbacks the same result type whatever they read. T is deduced from both arguments,
// so the reader's value type must be exactly the field's type.
template <typename T>
TextRead<void> into(T& slot, TextRead<T> value) {
  if (!value) return std::unexpected(std::move(value.error()));
  slot = std::move(*value);
  return {};
}

TextRead<Pair> pair_at(JobTextReader& r) {
  static constexpr Shape<2> shape{"Pair", {"light", "dark"}};
  return record_at<Pair>(r, shape, [&](Pair& p, std::size_t i) {
    return into(i == 0 ? p.light : p.dark, job::string_from_text(r));
  });
}

// The form is chosen afresh at each level, so ["accent", {"light": "#fff", "dark": "#000"}] is a
// valid colour token: an array holding an object.
TextRead<ColorToken> color_token_at(JobTextReader& r) {
  static constexpr Shape<2> shape{"ColorToken", {"name", "value"}};
  return record_at<ColorToken>(r, shape, [&](ColorToken& t, std::size_t i) {
    return i == 0 ? into(t.name, job::string_from_text(r)) : into(t.value, pair_at(r));
  });
}

TextRead<TypeToken> type_token_at(JobTextReader& r) {
  // The four flags line up with the four keys, so only letterSpacing may be missing from an
  // object.
  static constexpr Shape<4> shape{"TypeToken",
                                  {"name", "fontSize", "fontWeight", "letterSpacing"},
                                  {false, false, false, true}};
  return record_at<TypeToken>(r, shape, [&](TypeToken& t, std::size_t i) -> TextRead<void> {
    switch (i) {
      case 0:
        return into(t.name, job::string_from_text(r));
      case 1:
        return into(t.fontSize, job::string_from_text(r));
      case 2:
        return into(t.fontWeight, job::short_number_from_text(r));
      default:
        // Index 3, the only one left. The optional reader is what lets an array, which must give
        // every field, say null here.
        return into(t.letterSpacing, job::read_optional_text(r));
    }
  });
}

TextRead<Token> token_at(JobTextReader& r) {
  static constexpr Shape<2> shape{"Token", {"name", "value"}};
  return record_at<Token>(r, shape, [&](Token& t, std::size_t i) {
    return into(i == 0 ? t.name : t.value, job::string_from_text(r));
  });
}

// The list kinds for job::list_from_text.
struct ColorTokenKind {
  using type = ColorToken;
  static TextRead<type> from_text(JobTextReader& r) { return color_token_at(r); }
};
struct TypeTokenKind {
  using type = TypeToken;
  static TextRead<type> from_text(JobTextReader& r) { return type_token_at(r); }
};
struct TokenKind {
  using type = Token;
  static TextRead<type> from_text(JobTextReader& r) { return token_at(r); }
};

TextRead<ColorTable> color_table_at(JobTextReader& r) {
  static constexpr Shape<1> shape{"ColorTable", {"tokens"}};
  return record_at<ColorTable>(r, shape, [&](ColorTable& t, std::size_t) {
    return into(t.tokens, job::list_from_text<ColorTokenKind>(r));
  });
}

TextRead<TypeGroup> type_group_at(JobTextReader& r) {
  static constexpr Shape<1> shape{"TypeGroup", {"styles"}};
  return record_at<TypeGroup>(r, shape, [&](TypeGroup& g, std::size_t) {
    return into(g.styles, job::list_from_text<TypeTokenKind>(r));
  });
}

// Wraps type_group_at for the list reader, so type tables nest two lists: groups, then the styles
// in each group.
struct TypeGroupKind {
  using type = TypeGroup;
  static TextRead<type> from_text(JobTextReader& r) { return type_group_at(r); }
};

TextRead<TypeTable> type_table_at(JobTextReader& r) {
  static constexpr Shape<1> shape{"TypeTable", {"groups"}};
  return record_at<TypeTable>(r, shape, [&](TypeTable& t, std::size_t) {
    return into(t.groups, job::list_from_text<TypeGroupKind>(r));
  });
}

// With a single field the index is not needed. In array form the table is a one-element array
// around its list, so one token reads as [[["gap", "4px"]]]: table, list, token.
TextRead<Table> table_at(JobTextReader& r) {
  static constexpr Shape<1> shape{"Table", {"tokens"}};
  return record_at<Table>(r, shape, [&](Table& t, std::size_t) {
    return into(t.tokens, job::list_from_text<TokenKind>(r));
  });
}

// All six tables are required in an object, and an empty list still counts as present. Colour and
// opacity share one reader, so an opacity also needs a light and a dark text.
TextRead<File> file_at(JobTextReader& r) {
  static constexpr Shape<6> shape{"File",
                                  {"color", "opacity", "type", "spacing", "radius", "size"}};
  return record_at<File>(r, shape, [&](File& f, std::size_t i) -> TextRead<void> {
    switch (i) {
      case 0:
        return into(f.color, color_table_at(r));
      case 1:
        return into(f.opacity, color_table_at(r));
      case 2:
        return into(f.type, type_table_at(r));
      case 3:
        return into(f.spacing, table_at(r));
      case 4:
        return into(f.radius, table_at(r));
      default:
        return into(f.size, table_at(r));
    }
  });
}

// Only `type` is known here, so the other tables take the unknown-key path of record_at and may
// change shape. That holds for the object form alone: an array must hold the type table as its
// single element.
TextRead<TokenFile> paper_tokens_at(JobTextReader& r) {
  static constexpr Shape<1> shape{"TokenFile", {"type"}};
  return record_at<TokenFile>(
      r, shape, [&](TokenFile& f, std::size_t) { return into(f.type, type_table_at(r)); });
}

// R is named by the caller while Reader is deduced from the function passed in. The failure's
// message, line and column are carried over into a JsonError.
template <typename R, typename Reader>
std::expected<R, base::JsonError> whole_text(std::string_view text, Reader reader) {
  auto read = job::read_whole_text(text, reader);
  if (!read) {
    job::TextReadError& e = read.error();
    return std::unexpected(base::JsonError{std::move(e.message), e.line, e.column, false, {}});
  }
  return std::move(*read);
}

}  // namespace

std::expected<File, base::JsonError> parse_token_file(std::string_view text) {
  return whole_text<File>(text, file_at);
}

std::expected<TokenFile, base::JsonError> parse_paper_tokens(std::string_view text) {
  return whole_text<TokenFile>(text, paper_tokens_at);
}

}  // namespace plyfold::assets
