#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp)
// and to the small readers of other JSON texts built on its frame
// (app/store: the update document, the graphics attempt list).
// Enumeration words over the value tree: a word stands either as a JSON
// string or as an object whose one key is the word and whose value is the
// word's data (null for a word without data).
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "base/json_value.hpp"
#include "job/job.hpp"
#include "job/product.hpp"
#include "job/sheet.hpp"

namespace plyfold::job {
inline namespace values {

// What was found, worded by the kind of the JSON value ("null",
// "boolean `true`", "integer `5`", "floating point `1.5`", "string \"x\"",
// "sequence", "map").
std::string found_of_value(const base::JsonValue& value);

// An enumeration value split into its word and, for the object form, the
// value under the word. The word and content borrow from the value.
struct EnumWord {
  std::string_view word;
  const base::JsonValue* content = nullptr;  // nullptr for the string form
};
// Refuses an object without exactly one key ("invalid value: map, expected
// map with a single key") and any value that is neither a string nor an
// object ("invalid type: …, expected string or map").
std::expected<EnumWord, std::string> enum_word_of_value(const base::JsonValue& value);

// The position of a word without data: its content must be absent or null
// ("invalid type: …, expected unit" otherwise).
std::expected<std::uint8_t, std::string> plain_word_from_value(
    std::string_view word, const base::JsonValue* content, std::span<const std::string_view> words);
// The whole value read as a word without data.
std::expected<std::uint8_t, std::string> plain_word_from_value(
    const base::JsonValue& value, std::span<const std::string_view> words);

// The text that a word with data carries: refused bare ("invalid type: unit
// variant, expected newtype variant") and when not a string ("…, expected a
// string").
std::expected<std::string, std::string> word_text_from_content(const base::JsonValue* content);

// The word readers: each takes the word and, for the object form, the value
// under it; the one-argument forms take the whole value.
std::expected<Sill, std::string> sill_from_value(std::string_view word,
                                                 const base::JsonValue* content);
std::expected<Sill, std::string> sill_from_value(const base::JsonValue& value);
std::expected<GrowsX, std::string> grows_x_from_value(std::string_view word,
                                                      const base::JsonValue* content);
std::expected<GrowsX, std::string> grows_x_from_value(const base::JsonValue& value);
std::expected<GrowsY, std::string> grows_y_from_value(std::string_view word,
                                                      const base::JsonValue* content);
std::expected<GrowsY, std::string> grows_y_from_value(const base::JsonValue& value);
std::expected<Numbers, std::string> numbers_from_value(std::string_view word,
                                                       const base::JsonValue* content);
std::expected<Numbers, std::string> numbers_from_value(const base::JsonValue& value);
std::expected<ProductKind, std::string> product_kind_from_value(std::string_view word,
                                                                const base::JsonValue* content);
std::expected<ProductKind, std::string> product_kind_from_value(const base::JsonValue& value);
std::expected<Match, std::string> match_from_value(std::string_view word,
                                                   const base::JsonValue* content);
std::expected<Match, std::string> match_from_value(const base::JsonValue& value);

}  // namespace values
}  // namespace plyfold::job
