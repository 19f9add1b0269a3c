/*
 * Reads enumeration values as ValueRead results, in two layers. The _from_variant readers take a
 * word and its content, match the word to a number, check the content and cast the number to the
 * enum. The _from_value readers split a whole value through `whole` and pass the parts to the
 * matching _from_variant reader. Words come in three shapes: without data, with an `other` that
 * carries a text, and the underlayment word that carries a pad. In each shape the word is judged
 * before its content.
 */
#include "job/file/values/read_enum.hpp"

#include <cstdint>
#include <string>
#include <utility>

#include "job/file/values/names_value.hpp"
#include "job/names_message.hpp"
#include "job/names_words.hpp"

namespace plyfold::job {
inline namespace values {

namespace {

// Turns the string error of a match into a read failure, so the callers below can pass it on
// whatever enum they return.
ValueRead<std::uint8_t> word_number(VariantMatch m) {
  if (!m) return read_failure(std::move(m.error()));
  return *m;
}

// A word without data: the content, when there is one, must be null.
template <typename Enum>
ValueRead<Enum> plain(VariantMatch m, const base::JsonValue* content) {
  // An unknown word returns here, so the content is not looked at and only one fault is reported.
  auto n = word_number(std::move(m));
  if (!n) return std::unexpected(std::move(n.error()));
  // For a word without data, a missing content and a null one are equal: "a" and {"a": null} give
  // the same result, while {"a": []} is refused as a sequence.
  if (content != nullptr && !content->is_null())
    return read_failure(invalid_type_message(found_of_value(*content), expect_unit));
  // Nothing checks the cast, so the matcher that produced the number must count in the order of
  // Enum's values.
  return static_cast<Enum>(*n);
}

// For enums whose word table is in EnumSpec. The others bring a VariantMatch from a matcher of
// their own and call the overload above; the type of the first argument chooses between the two.
template <typename Enum>
ValueRead<Enum> plain(std::string_view word, const base::JsonValue* content) {
  return plain<Enum>(match_variant(word, EnumSpec<Enum>::words), content);
}

// A choice whose `other` carries a text.
template <typename W, typename Kind>
ValueRead<W> with_other(VariantMatch m, const base::JsonValue* content, std::uint8_t other) {
  // `other` is a number in the numbering of the same matcher that made `m`; a constant from
  // another list would send the wrong word down the text branch.
  auto n = word_number(std::move(m));
  if (!n) return std::unexpected(std::move(n.error()));
  // Must come before the null check: {"other": "x"} has content that is not null and would be
  // refused there.
  if (*n == other) {
    auto text = word_text_from_content(content);
    if (!text) return read_failure(std::move(text.error()));
    return W::other(std::move(*text));
  }
  // Here the word is one of the fixed choices, so a text under it is an error and is not dropped
  // silently.
  if (content != nullptr && !content->is_null())
    return read_failure(invalid_type_message(found_of_value(*content), expect_unit));
  return W::of(static_cast<Kind>(*n));
}

// The word and content passed to `read` point into `value`, so what `read` returns has to own its
// data or copy it.
template <typename T, typename Read>
ValueRead<T> whole(const base::JsonValue& value, Read read) {
  const auto w = enum_word_of_value(value);
  // Reached by a number, an array, null, or an object without exactly one key; `read` is not
  // called for these.
  if (!w) return read_failure(w.error());
  return read(w->word, w->content);
}

}  // namespace

// Each reader has a name of its own and is not an overload, because `whole` deduces its Read type
// from the bare function name, which an overloaded name would not allow.
ValueRead<Axis> axis_from_variant(std::string_view word, const base::JsonValue* content) {
  return plain<Axis>(word, content);
}
// Passes a finished match, so the words accepted are decided by match_toward_variant and not by an
// EnumSpec table. The same holds for the other readers here that call a matcher.
ValueRead<Toward> toward_from_variant(std::string_view word, const base::JsonValue* content) {
  return plain<Toward>(match_toward_variant(word), content);
}
ValueRead<StairStyle> stair_style_from_variant(std::string_view word,
                                               const base::JsonValue* content) {
  return plain<StairStyle>(word, content);
}
ValueRead<DoorKind> door_kind_from_variant(std::string_view word, const base::JsonValue* content) {
  return plain<DoorKind>(match_door_kind_variant(word), content);
}
ValueRead<GridFrom> grid_from_from_variant(std::string_view word, const base::JsonValue* content) {
  return plain<GridFrom>(match_pattern_variant(word), content);
}
ValueRead<BoxCorner> box_corner_from_variant(std::string_view word,
                                             const base::JsonValue* content) {
  return plain<BoxCorner>(box_corner_variant_id(word), content);
}
ValueRead<Install> install_from_variant(std::string_view word, const base::JsonValue* content) {
  return plain<Install>(install_variant_id(word), content);
}
ValueRead<Laid> laid_from_variant(std::string_view word, const base::JsonValue* content) {
  return plain<Laid>(word, content);
}
ValueRead<units::ThicknessUnit> thickness_unit_from_variant(std::string_view word,
                                                            const base::JsonValue* content) {
  return plain<units::ThicknessUnit>(thickness_unit_variant_id(word), content);
}
ValueRead<BuiltInBase> built_in_base_from_variant(std::string_view word,
                                                  const base::JsonValue* content) {
  return plain<BuiltInBase>(word, content);
}
ValueRead<ProblemKind> problem_kind_from_variant(std::string_view word,
                                                 const base::JsonValue* content) {
  return plain<ProblemKind>(problem_kind_variant_id(word), content);
}
ValueRead<Joists> joists_from_variant(std::string_view word, const base::JsonValue* content) {
  return plain<Joists>(word, content);
}
ValueRead<Planks> planks_from_variant(std::string_view word, const base::JsonValue* content) {
  return plain<Planks>(word, content);
}
// Match, ProductKind, Numbers, GrowsX, GrowsY and Sill have no whole-value reader here.
// names_value.hpp already declares those _from_value names in this namespace with a string error,
// and a second function differing only in its return type would not compile.
ValueRead<Match> match_from_variant(std::string_view word, const base::JsonValue* content) {
  return plain<Match>(word, content);
}
ValueRead<ProductKind> product_kind_from_variant(std::string_view word,
                                                 const base::JsonValue* content) {
  return plain<ProductKind>(word, content);
}
ValueRead<Numbers> numbers_from_variant(std::string_view word, const base::JsonValue* content) {
  return plain<Numbers>(word, content);
}
ValueRead<GrowsX> grows_x_from_variant(std::string_view word, const base::JsonValue* content) {
  return plain<GrowsX>(word, content);
}
ValueRead<GrowsY> grows_y_from_variant(std::string_view word, const base::JsonValue* content) {
  return plain<GrowsY>(word, content);
}

// The matcher, the kind enum and the `other` constant of each call from here to
// built_in_kind_from_variant belong together; the compiler doesn't notice if one is taken from
// another set.
ValueRead<Sill> sill_from_variant(std::string_view word, const base::JsonValue* content) {
  return with_other<Sill, SillKind>(match_sill_variant(word), content, sill_other);
}
ValueRead<Subfloor> subfloor_from_variant(std::string_view word, const base::JsonValue* content) {
  return with_other<Subfloor, SubfloorKind>(subfloor_variant_id(word), content, subfloor_other);
}
ValueRead<WallBase> wall_base_from_variant(std::string_view word, const base::JsonValue* content) {
  return with_other<WallBase, WallBaseKind>(wall_base_variant_id(word), content, wall_base_other);
}
// The choice type is BuiltInKind, but its fixed words are cast to BuiltInWhat.
ValueRead<BuiltInKind> built_in_kind_from_variant(std::string_view word,
                                                  const base::JsonValue* content) {
  return with_other<BuiltInKind, BuiltInWhat>(built_in_kind_variant_id(word), content,
                                              built_in_kind_other);
}

// Neither plain nor with_other fits, since one word carries a record and not a text. The record is
// read by `pad`, which the caller supplies and which must be callable whenever that word can
// occur.
ValueRead<Underlayment> underlayment_from_variant(std::string_view word,
                                                  const base::JsonValue* content,
                                                  PadFromValue pad) {
  auto n = word_number(match_variant(word, underlayment_words));
  if (!n) return std::unexpected(std::move(n.error()));
  // Every word but the one for a separate pad follows the usual rule of absent or null content.
  if (*n != underlayment_separate) {
    if (content != nullptr && !content->is_null())
      return read_failure(invalid_type_message(found_of_value(*content), expect_unit));
    return Underlayment::of(static_cast<UnderlaymentKind>(*n));
  }
  // The pointer is tested before it is used below: the bare word has no content to read a pad
  // from.
  if (content == nullptr)
    return read_failure(invalid_type_message(found_unit_variant, expect_newtype_variant));
  // A null, number, boolean or string is refused here, before `pad` runs, with a message that
  // names the record. Objects and arrays both go on, and `pad` decides whether their contents will
  // do.
  if (!content->is_object() && !content->is_array())
    return read_failure(invalid_type_message(found_of_value(*content), struct_expected("Pad")));
  auto p = pad(*content);
  // The failure is returned as `pad` made it, with nothing added about the word around it.
  if (!p) return std::unexpected(std::move(p.error()));
  return Underlayment::separate(std::move(*p));
}

// The readers from here on only add the split into word and content, so a rule for an enum belongs
// in its _from_variant reader, where both forms meet it.
ValueRead<Axis> axis_from_value(const base::JsonValue& v) {
  return whole<Axis>(v, axis_from_variant);
}
ValueRead<Toward> toward_from_value(const base::JsonValue& v) {
  return whole<Toward>(v, toward_from_variant);
}
ValueRead<StairStyle> stair_style_from_value(const base::JsonValue& v) {
  return whole<StairStyle>(v, stair_style_from_variant);
}
ValueRead<DoorKind> door_kind_from_value(const base::JsonValue& v) {
  return whole<DoorKind>(v, door_kind_from_variant);
}
ValueRead<GridFrom> grid_from_from_value(const base::JsonValue& v) {
  return whole<GridFrom>(v, grid_from_from_variant);
}
ValueRead<BoxCorner> box_corner_from_value(const base::JsonValue& v) {
  return whole<BoxCorner>(v, box_corner_from_variant);
}
ValueRead<Install> install_from_value(const base::JsonValue& v) {
  return whole<Install>(v, install_from_variant);
}
ValueRead<Laid> laid_from_value(const base::JsonValue& v) {
  return whole<Laid>(v, laid_from_variant);
}
ValueRead<units::ThicknessUnit> thickness_unit_from_value(const base::JsonValue& v) {
  return whole<units::ThicknessUnit>(v, thickness_unit_from_variant);
}
ValueRead<BuiltInBase> built_in_base_from_value(const base::JsonValue& v) {
  return whole<BuiltInBase>(v, built_in_base_from_variant);
}
ValueRead<ProblemKind> problem_kind_from_value(const base::JsonValue& v) {
  return whole<ProblemKind>(v, problem_kind_from_variant);
}
ValueRead<Joists> joists_from_value(const base::JsonValue& v) {
  return whole<Joists>(v, joists_from_variant);
}
ValueRead<Planks> planks_from_value(const base::JsonValue& v) {
  return whole<Planks>(v, planks_from_variant);
}
ValueRead<Subfloor> subfloor_from_value(const base::JsonValue& v) {
  return whole<Subfloor>(v, subfloor_from_variant);
}
ValueRead<WallBase> wall_base_from_value(const base::JsonValue& v) {
  return whole<WallBase>(v, wall_base_from_variant);
}
ValueRead<BuiltInKind> built_in_kind_from_value(const base::JsonValue& v) {
  return whole<BuiltInKind>(v, built_in_kind_from_variant);
}
// `whole` calls its reader with just a word and a content, so the lambda carries `pad` along as
// the third argument.
ValueRead<Underlayment> underlayment_from_value(const base::JsonValue& v, PadFromValue pad) {
  return whole<Underlayment>(v, [pad](std::string_view word, const base::JsonValue* content) {
    return underlayment_from_variant(word, content, pad);
  });
}

}  // namespace values
}  // namespace plyfold::job
