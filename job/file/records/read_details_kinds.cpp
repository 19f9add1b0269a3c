/*
 * Turns job text into the counts, sizes, thicknesses and enumeration words of a room's details.
 * Two private templates carry the text side: tested reads a JSON value and hands it to a check,
 * while word_from_text walks a bare word or a one-key object and builds the result through a make
 * function. The public text functions only choose the reader, matcher and builder to plug in. Both
 * templates advance the one JobTextReader they are given, so the order of peeks and bumps matters.
 * The from_value members at the end forward to the value-tree readers instead.
 */
#include "job/file/records/read_details_kinds.hpp"

#include <string_view>
#include <utility>

#include "job/file/values/read_checked.hpp"
#include "job/file/values/read_enum.hpp"
#include "job/names_message.hpp"
#include "job/names_words.hpp"

namespace plyfold::job {
inline namespace records {
namespace {

using WordMatcher = VariantMatch (*)(std::string_view);
// Passed as `other` when no word carries a text. It is compared with the matched index, so it
// works only while no word has index 255.
inline constexpr std::uint8_t no_other = 0xFF;

// A value read as its JSON kind, then tested; the test's refusal is left
// unplaced.
template <typename T, typename Read, typename Test>
TextRead<T> tested(JobTextReader& reader, Read read, Test test) {
  // A value of the wrong JSON kind leaves on the next line, so test is only ever called with a
  // value that was read whole.
  auto raw = read(reader);
  if (!raw) return std::unexpected(std::move(raw.error()));
  auto out = test(*raw);
  if (!out) return unplaced_failure(std::string(out.error()));
  return std::move(*out);
}

// The word of a string at the reader (its quote peeked), placed just after
// the closing quote when it is none of the words.
TextRead<std::uint8_t> matched_word(JobTextReader& reader, WordMatcher match) {
  auto word = reader.cursor().read_string();
  if (!word) return std::unexpected(from_json_error(std::move(word.error())));
  auto n = match(*word);
  if (!n) return reader.fail_here(std::move(n.error()));
  return *n;
}

// The value under a keyed word without data: null only.
TextRead<void> unit_content(JobTextReader& reader) {
  // An empty optional also differs from 'n', so text that ends here gets the wrong-kind failure
  // too. A word such as `nul` passes this one-letter check and is refused by read_word.
  const std::optional<char> c = reader.skip_blanks();
  if (c != 'n') return std::unexpected(wrong_kind(reader, expect_unit));
  if (auto w = reader.cursor().read_word("null"); !w)
    return std::unexpected(from_json_error(std::move(w.error())));
  return {};
}

// An enumeration value: a bare word, or an object of one key, the word, over
// null or (for `other`, when `other` is not no_other) a text.
template <typename Out, typename Make>
TextRead<Out> word_from_text(JobTextReader& reader, WordMatcher match, std::uint8_t other,
                             Make make) {
  // skip_blanks only peeks: the quote is left for read_string to consume, and the brace for bump.
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  if (*c == '"') {
    auto n = matched_word(reader, match);
    if (!n) return std::unexpected(std::move(n.error()));
    // A word that carries a text can't stand bare. If `other` is 3, the bare word of index 3 fails
    // here, while the same word as a key over "abc" ends in make(3, "abc").
    if (*n == other)
      return unplaced_failure(invalid_type_message(found_unit_variant, expect_newtype_variant));
    return make(*n, std::string{});
  }
  if (*c != '{') return reader.fail_next("expected value");
  // The level is taken before the brace is consumed and given back once the value under the key is
  // read, so the two calls must stay paired on the path that succeeds.
  if (auto level = reader.take_level(); !level) return std::unexpected(std::move(level.error()));
  reader.bump();
  const std::optional<char> k = reader.skip_blanks();
  if (!k) return reader.fail_next("EOF while parsing an object");
  // Tested ahead of the quote so that `{}` gets its own message and not the one about keys.
  if (*k == '}') return reader.fail_next("expected value");
  if (*k != '"') return reader.fail_next("key must be a string");
  // The word is matched before the colon is looked for, so an unknown word is reported even when
  // what follows it is malformed too.
  auto n = matched_word(reader, match);
  if (!n) return std::unexpected(std::move(n.error()));
  const std::optional<char> colon = reader.skip_blanks();
  if (!colon) return reader.fail_next("EOF while parsing an object");
  if (*colon != ':') return reader.fail_next("expected `:`");
  reader.bump();
  std::string text;
  // Which value is allowed depends on the word just matched: a string for `other`, null for the
  // rest, whose text stays empty.
  if (*n == other) {
    auto s = string_from_text(reader);
    if (!s) return std::unexpected(std::move(s.error()));
    text = std::move(*s);
  } else if (auto unit = unit_content(reader); !unit) {
    return std::unexpected(std::move(unit.error()));
  }
  reader.give_level();
  const std::optional<char> end = reader.skip_blanks();
  if (!end) return reader.fail_here("EOF while parsing an object");
  // A second key is refused here: after `{"a":null` a comma is found where the brace must be.
  if (*end != '}') return reader.fail_here("expected value");
  reader.bump();
  return make(*n, std::move(text));
}

// The matched index is cast straight to Kind, so the word list must keep the order of the
// enumerators. The text is dropped unless n is Kind::other.
template <typename W, typename Kind>
W with_other(std::uint8_t n, std::string text) {
  return n == static_cast<std::uint8_t>(Kind::other) ? W::other(std::move(text))
                                                     : W::of(static_cast<Kind>(n));
}

// Same cast without a text. The unnamed parameter is there to fit the make call, and is empty
// because the users of plain pass no_other.
template <typename Enum>
Enum plain(std::uint8_t n, std::string) {
  return static_cast<Enum>(n);
}

// WordMatcher is a bare function pointer taking only the word, so these wrappers fix the word
// table for match_variant.
VariantMatch built_in_base_match(std::string_view w) {
  return match_variant(w, built_in_base_words);
}
VariantMatch joists_match(std::string_view w) { return match_variant(w, joists_words); }
VariantMatch planks_match(std::string_view w) { return match_variant(w, planks_words); }

}  // namespace

// A 0 is a valid whole number, so it gets through the first step and is left to test_count.
TextRead<DetailCount> detail_count_from_text(JobTextReader& reader) {
  return tested<DetailCount>(reader, whole_number_from_text, test_count);
}
TextRead<VentSize> detail_vent_size_from_text(JobTextReader& reader) {
  return tested<VentSize>(reader, string_from_text,
                          [](const std::string& s) { return parse_vent_size(s); });
}
TextRead<units::TypedThickness> detail_thickness_from_text(JobTextReader& reader) {
  return tested<units::TypedThickness>(
      reader, string_from_text, [](const std::string& s) { return units::thickness_or_text(s); });
}

// subfloor_other steers the parsing and SubfloorKind::other the building. The two must be equal,
// or a text that was read would be lost.
TextRead<Subfloor> detail_subfloor_from_text(JobTextReader& reader) {
  return word_from_text<Subfloor>(reader, subfloor_variant_id, subfloor_other,
                                  with_other<Subfloor, SubfloorKind>);
}
// With no_other, a word alone and the same word over null give the same value, and a text under
// the word is refused.
TextRead<ProblemKind> detail_problem_kind_from_text(JobTextReader& reader) {
  return word_from_text<ProblemKind>(reader, problem_kind_variant_id, no_other, plain<ProblemKind>);
}
TextRead<WallBase> detail_wall_base_from_text(JobTextReader& reader) {
  return word_from_text<WallBase>(reader, wall_base_variant_id, wall_base_other,
                                  with_other<WallBase, WallBaseKind>);
}
TextRead<BuiltInKind> detail_built_in_kind_from_text(JobTextReader& reader) {
  return word_from_text<BuiltInKind>(reader, built_in_kind_variant_id, built_in_kind_other,
                                     with_other<BuiltInKind, BuiltInWhat>);
}
TextRead<BuiltInBase> detail_built_in_base_from_text(JobTextReader& reader) {
  return word_from_text<BuiltInBase>(reader, built_in_base_match, no_other, plain<BuiltInBase>);
}
TextRead<Joists> detail_joists_from_text(JobTextReader& reader) {
  return word_from_text<Joists>(reader, joists_match, no_other, plain<Joists>);
}
TextRead<Planks> detail_planks_from_text(JobTextReader& reader) {
  return word_from_text<Planks>(reader, planks_match, no_other, plain<Planks>);
}

namespace details_kind {

ValueRead<DetailCount> Count::from_value(const base::JsonValue& v) { return count_from_value(v); }
ValueRead<VentSize> VentSizeText::from_value(const base::JsonValue& v) {
  return vent_size_from_value(v);
}
ValueRead<units::TypedThickness> Thickness::from_value(const base::JsonValue& v) {
  return read_thickness_value(v);
}
// Inside details_kind the plain name Subfloor means this struct, so the value type needs its job::
// prefix, as do the enumerations below.
ValueRead<job::Subfloor> Subfloor::from_value(const base::JsonValue& v) {
  return subfloor_from_value(v);
}
ValueRead<job::ProblemKind> ProblemKind::from_value(const base::JsonValue& v) {
  return problem_kind_from_value(v);
}
ValueRead<job::WallBase> WallBase::from_value(const base::JsonValue& v) {
  return wall_base_from_value(v);
}
ValueRead<job::BuiltInKind> BuiltInKind::from_value(const base::JsonValue& v) {
  return built_in_kind_from_value(v);
}
ValueRead<job::BuiltInBase> BuiltInBase::from_value(const base::JsonValue& v) {
  return built_in_base_from_value(v);
}
ValueRead<job::Joists> Joists::from_value(const base::JsonValue& v) { return joists_from_value(v); }
ValueRead<job::Planks> Planks::from_value(const base::JsonValue& v) { return planks_from_value(v); }

}  // namespace details_kind
}  // namespace records
}  // namespace plyfold::job
