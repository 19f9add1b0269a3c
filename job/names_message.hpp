#pragma once
// The reader's message frames, shared by the readers over the value tree and
// over the text, so that both refuse the same field with the same words.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/text.hpp"

namespace plyfold::job {

// Expected parts used by several readers.
inline constexpr std::string_view expect_string = "a string";
inline constexpr std::string_view expect_boolean = "a boolean";
inline constexpr std::string_view expect_sequence = "a sequence";
inline constexpr std::string_view expect_string_or_map = "string or map";
inline constexpr std::string_view expect_single_key_map = "map with a single key";
inline constexpr std::string_view expect_array_of_2 = "an array of length 2";
inline constexpr std::string_view expect_array_of_4 = "an array of length 4";
inline constexpr std::string_view expect_fewer_elements = "fewer elements in array";
// Whole numbers read at a fixed width; each width keeps its one name.
inline constexpr std::string_view expect_u16 = "u16";
inline constexpr std::string_view expect_u32 = "u32";
inline constexpr std::string_view expect_u64 = "u64";
inline constexpr std::string_view expect_usize = "usize";
inline constexpr std::string_view expect_i64 = "i64";
// The null that must follow a word without data in its object form.
inline constexpr std::string_view expect_unit = "unit";
// A word that carries data, found without it.
inline constexpr std::string_view expect_newtype_variant = "newtype variant";
inline constexpr std::string_view found_unit_variant = "unit variant";

// The one message for a corner reference that fits none of its forms.
inline constexpr std::string_view ref_mismatch_message =
    "data did not match any variant of untagged enum Ref";

// A list of keys or words in declaration order: "`a`", "`a` or `b`",
// "one of `a`, `b`, `c`". An empty list gives the empty text.
std::string name_list_text(std::span<const std::string_view> names);

// "unknown field `key`, expected …" (", there are no fields" for none).
std::string unknown_field_message(std::string_view key, std::span<const std::string_view> keys);
// "unknown variant `word`, expected …" (", there are no variants" for none).
std::string unknown_variant_message(std::string_view word, std::span<const std::string_view> words);

std::string invalid_type_message(std::string_view found, std::string_view expected);
std::string invalid_value_message(std::string_view found, std::string_view expected);
std::string invalid_length_message(std::uint64_t count, std::string_view expected);
std::string missing_field_message(std::string_view key);
std::string duplicate_field_message(std::string_view key);

// "struct Name", the expected part for a record of the wrong kind.
std::string struct_expected(std::string_view record);
// "struct Name with N elements" ("element" for one), for a short array.
std::string struct_elements_expected(std::string_view record, std::size_t fields);

// What was found, worded by the kind of the JSON value.
inline constexpr std::string_view found_null = "null";
inline constexpr std::string_view found_sequence = "sequence";
inline constexpr std::string_view found_map = "map";
std::string found_boolean(bool value);
std::string found_integer(std::int64_t value);
std::string found_unsigned(std::uint64_t value);
// Shortest form that reads back to the same value, as the job file writes
// its numbers (base::json_float_text): 6.0, 1.5, 1e16, 5e-324, and 2^64 as
// 1.8446744073709552e19, the spelling the format check shows too.
std::string found_float(double value);
// The number as found_float shows it, between its backquotes.
std::string found_float_digits(double value);
// The text in double quotes with \\ \" \t \r \n \0 escaped and every other
// character base::is_spelled_out names written as \u{hex}, cut as
// base::sentence_quote cuts.
std::string found_string(std::string_view text);

// Bytes as text: each ill-formed sequence becomes U+FFFD.
using base::lossy_utf8;

}  // namespace plyfold::job
