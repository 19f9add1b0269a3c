/*
 * Turns a JSON value into an enumeration value, or into a sentence saying why it can't. A whole
 * value is first split by enum_word_of_value into a word and the content under it; the word is
 * then matched against a table, and the content is judged last. A value with both an unknown word
 * and unwanted content is therefore refused for its word. Failures are plain strings that carry no
 * position. The two-argument readers start from a word already split off, and the one-argument
 * readers do the split and reach the same checks.
 */
#include "job/file/values/names_value.hpp"

#include "job/names_message.hpp"
#include "job/names_words.hpp"

namespace plyfold::job {
inline namespace values {

// Each case dereferences only the accessor of its own kind, so a case that asked for another
// kind's accessor would read through a null pointer.
std::string found_of_value(const base::JsonValue& value) {
  switch (value.kind()) {
    case base::JsonKind::null:
      return std::string(found_null);
    case base::JsonKind::boolean:
      return found_boolean(*value.if_bool());
    case base::JsonKind::unsigned_integer:
      return found_unsigned(*value.if_unsigned());
    case base::JsonKind::negative_integer:
      return found_integer(*value.if_negative());
    case base::JsonKind::floating:
      return found_float(*value.if_floating());
    case base::JsonKind::string:
      return found_string(*value.if_string());
    case base::JsonKind::array:
      return std::string(found_sequence);
    case base::JsonKind::object:
      return std::string(found_map);
  }
  // Reached only by a kind that no case names; it gives such a value a wording too.
  return std::string(found_null);
}

// The view and the pointer in the result reach into `value`, which must outlive them. The string
// "a" gives word a with no content, and {"a": 5} gives word a with content 5.
std::expected<EnumWord, std::string> enum_word_of_value(const base::JsonValue& value) {
  if (const std::string* s = value.if_string()) return EnumWord{*s, nullptr};
  if (const base::JsonObject* o = value.if_object()) {
    // The size is tested before front() is used, since an empty object has no first member. {} and
    // {"a": 1, "b": 2} get the same message.
    if (o->size() != 1)
      return std::unexpected(invalid_value_message(found_map, expect_single_key_map));
    // The pointer is set even when the member is null, so {"a": null} stays distinct from the bare
    // string "a". word_text_from_content words its refusal differently for the two.
    return EnumWord{o->front().key, &o->front().value};
  }
  return std::unexpected(invalid_type_message(found_of_value(value), expect_string_or_map));
}

// The number returned is cast to an enum by plain_enum, so a word table must keep the order of its
// enum's values. Inserting a word in the middle shifts the ones after it.
std::expected<std::uint8_t, std::string> plain_word_from_value(
    std::string_view word, const base::JsonValue* content,
    std::span<const std::string_view> words) {
  const VariantMatch m = match_variant(word, words);
  if (!m) return std::unexpected(m.error());
  // Both "a" and {"a": null} pass; {"a": 5} is refused as an integer where a unit was expected.
  if (content != nullptr && !content->is_null())
    return std::unexpected(invalid_type_message(found_of_value(*content), expect_unit));
  return *m;
}

std::expected<std::uint8_t, std::string> plain_word_from_value(
    const base::JsonValue& value, std::span<const std::string_view> words) {
  const auto w = enum_word_of_value(value);
  if (!w) return std::unexpected(w.error());
  return plain_word_from_value(w->word, w->content, words);
}

// A null pointer means the word stood bare, while a JSON null under the word falls through to the
// last line and is reported as null. An empty string is accepted and returned.
std::expected<std::string, std::string> word_text_from_content(const base::JsonValue* content) {
  if (content == nullptr)
    return std::unexpected(invalid_type_message(found_unit_variant, expect_newtype_variant));
  if (const std::string* s = content->if_string()) return *s;
  return std::unexpected(invalid_type_message(found_of_value(*content), expect_string));
}

std::expected<Sill, std::string> sill_from_value(std::string_view word,
                                                 const base::JsonValue* content) {
  const VariantMatch m = match_sill_variant(word);
  if (!m) return std::unexpected(m.error());
  // This word is handled ahead of the null rule below because it needs content, which the other
  // words refuse.
  if (*m == sill_other) {
    auto text = word_text_from_content(content);
    if (!text) return std::unexpected(text.error());
    return Sill::other(std::move(*text));
  }
  if (content != nullptr && !content->is_null())
    return std::unexpected(invalid_type_message(found_of_value(*content), expect_unit));
  // The cast relies on match_sill_variant numbering its words as SillKind does.
  return Sill::of(static_cast<SillKind>(*m));
}

std::expected<Sill, std::string> sill_from_value(const base::JsonValue& value) {
  const auto w = enum_word_of_value(value);
  if (!w) return std::unexpected(w.error());
  return sill_from_value(w->word, w->content);
}

namespace {

// Enum appears only in the return type, so callers must name it. Nothing checks that it belongs to
// the table passed beside it.
template <typename Enum>
std::expected<Enum, std::string> plain_enum(std::string_view word, const base::JsonValue* content,
                                            std::span<const std::string_view> words) {
  const auto n = plain_word_from_value(word, content, words);
  if (!n) return std::unexpected(n.error());
  return static_cast<Enum>(*n);
}

template <typename Enum>
std::expected<Enum, std::string> plain_enum(const base::JsonValue& value,
                                            std::span<const std::string_view> words) {
  const auto n = plain_word_from_value(value, words);
  if (!n) return std::unexpected(n.error());
  return static_cast<Enum>(*n);
}

}  // namespace

// The readers from here on differ only in their enum and word table, which have to be changed
// together.
std::expected<GrowsX, std::string> grows_x_from_value(std::string_view word,
                                                      const base::JsonValue* content) {
  return plain_enum<GrowsX>(word, content, grows_x_words);
}
std::expected<GrowsX, std::string> grows_x_from_value(const base::JsonValue& value) {
  return plain_enum<GrowsX>(value, grows_x_words);
}
std::expected<GrowsY, std::string> grows_y_from_value(std::string_view word,
                                                      const base::JsonValue* content) {
  return plain_enum<GrowsY>(word, content, grows_y_words);
}
std::expected<GrowsY, std::string> grows_y_from_value(const base::JsonValue& value) {
  return plain_enum<GrowsY>(value, grows_y_words);
}

std::expected<Numbers, std::string> numbers_from_value(std::string_view word,
                                                       const base::JsonValue* content) {
  return plain_enum<Numbers>(word, content, numbers_words);
}
std::expected<Numbers, std::string> numbers_from_value(const base::JsonValue& value) {
  return plain_enum<Numbers>(value, numbers_words);
}
std::expected<ProductKind, std::string> product_kind_from_value(std::string_view word,
                                                                const base::JsonValue* content) {
  return plain_enum<ProductKind>(word, content, product_kind_words);
}
std::expected<ProductKind, std::string> product_kind_from_value(const base::JsonValue& value) {
  return plain_enum<ProductKind>(value, product_kind_words);
}
std::expected<Match, std::string> match_from_value(std::string_view word,
                                                   const base::JsonValue* content) {
  return plain_enum<Match>(word, content, match_words);
}
std::expected<Match, std::string> match_from_value(const base::JsonValue& value) {
  return plain_enum<Match>(value, match_words);
}

}  // namespace values
}  // namespace plyfold::job
