/*
 * Reads enumeration values straight from the JSON text, accepting a plain string or an object with
 * one key. Each enumeration pairs a matcher, which turns a word into its number, with enum_value,
 * which picks the form by the first byte, applies the rule on words with data and builds the typed
 * value. The matcher also serves two smaller readers that stop at the number, one for each form.
 * The functions share the caller's reader and move it forward, so the order of their reads is the
 * order of the text. Failures come back as unexpected values and are passed up unchanged.
 */
#include "job/file/values/read_enum_text.hpp"

#include <string>
#include <utility>

#include "job/names_message.hpp"

namespace plyfold::job {
// Inline, so callers reach these names directly in plyfold::job, without writing `values`.
inline namespace values {

namespace {

// Word numbers are std::uint8_t and widen to 0..255 when compared with this int, so -1 equals none
// of them and the data branches of enum_value stay shut. The parameter has to remain an int:
// narrowed to eight bits, -1 would become 255, a possible word number.
constexpr int no_data_word = -1;

// The enumeration reader: a plain word at a quote, a keyed word at a brace
// (the member's value is null, or the word's data read by `data`).
template <typename T, typename Make, typename Data>
TextRead<T> enum_value(JobTextReader& reader, WordMatcher match, int data_word, Make make,
                       Data data) {
  // The first byte is looked at but not consumed: word_from_text needs the opening quote still in
  // place, and the brace is stepped over explicitly further down.
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  if (*c == '"') {
    // The plain form ends with its string, so no nesting level is taken and nothing after the
    // closing quote is looked at.
    auto n = word_from_text(reader, match);
    if (!n) return std::unexpected(std::move(n.error()));
    // The word itself is known here, but a bare string has no room for its data. This check must
    // come before `make`, which would otherwise build a value of the data-carrying kind with its
    // data missing.
    if (*n == data_word)
      return unplaced_failure(invalid_type_message(found_unit_variant, expect_newtype_variant));
    return make(*n);
  }
  // A null ends here as well, like a number or an array, so a field that may be null has to go
  // through a read_optional_* function and not call the enumeration reader directly.
  if (*c != '{') return reader.fail_next("expected value");
  // The level is taken before the brace is stepped over, so a refusal for depth comes before
  // anything inside the object is read.
  if (auto level = reader.take_level(); !level) return std::unexpected(std::move(level.error()));
  reader.bump();
  auto n = keyed_word_from_text(reader, match);
  if (!n) return std::unexpected(std::move(n.error()));
  // The lambda is called on the spot so that its three kinds of exit meet in one `value`, and the
  // closing steps below are written once for words with and without data. A word with data hands
  // the reader over just past the colon; `data` must consume exactly the member's value, because
  // the closing brace is looked for next.
  TextRead<T> value = [&]() -> TextRead<T> {
    if (*n == data_word) return data(reader);
    // An empty optional also differs from 'n', so text that ends after the colon takes this
    // wrong-kind path too.
    if (reader.skip_blanks() != 'n') return std::unexpected(wrong_kind(reader, expect_unit));
    // The 'n' alone proves nothing: read_word checks the full spelling, so `nul` fails here as a
    // JSON error and not as a wrong kind.
    if (auto word = reader.cursor().read_word("null"); !word) {
      return std::unexpected(from_json_error(std::move(word.error())));
    }
    // Same call as in the plain form, so a word without data gives the same value whether written
    // as a string or as a key with null.
    return make(*n);
  }();
  if (!value) return value;
  // Pairs with take_level above. Without it, each keyed word read would use up one level for the
  // rest of the text.
  reader.give_level();
  // Exactly one key is allowed. With a second member, as in `{"a":null,"b":null}` where `a` is a
  // known word, the reader meets the comma here and fails before `b` is read.
  const std::optional<char> close = reader.skip_blanks();
  if (!close) return reader.fail_here("EOF while parsing an object");
  if (*close != '}') return reader.fail_here("expected value");
  // Leaves the reader just past the closing brace, as the plain form leaves it just past the
  // closing quote, so callers go on the same way after either.
  reader.bump();
  return value;
}

// Builds the value for enumerations whose words all lack data. The cast checks nothing, so the
// numbers given by the matcher must equal the enumerator values; renumbering one side alone would
// silently turn words into other enumerators. The declared return type wraps the value as
// enum_value returns it.
template <typename Enum>
auto plain_make() {
  return [](std::uint8_t n) -> TextRead<Enum> { return static_cast<Enum>(n); };
}

// Needed because enum_value contains the call to `data` for every T, even where no_data_word keeps
// it from being reached.
template <typename T>
TextRead<T> no_data(JobTextReader&) {
  return unplaced_failure("no data");  // never called: no word of the list carries data
}

// `other` carrying a text.
template <typename W>
TextRead<W> other_text(JobTextReader& reader) {
  // Whatever string is read, an empty one included, is handed to W::other with no further check; a
  // value that cannot be read as a string fails with the error of string_from_text.
  auto text = string_from_text(reader);
  if (!text) return std::unexpected(std::move(text.error()));
  return W::other(std::move(*text));
}

// Counterpart of plain_make for types that pair a kind with an optional text. enum_value branches
// off at the data word before calling this, so W::of is not given the number of `other` as long as
// the data word passed along is that number.
template <typename W, typename Kind>
auto with_other_make() {
  return [](std::uint8_t n) -> TextRead<W> { return W::of(static_cast<Kind>(n)); };
}

// WordMatcher is a plain function pointer taking just the word, while match_variant also needs the
// list, so each list gets a small function that fixes it. Enumerations without one here pass a
// ready-made matcher of the same shape, such as install_variant_id.
VariantMatch grows_x_matcher(std::string_view word) { return match_variant(word, grows_x_words); }
VariantMatch grows_y_matcher(std::string_view word) { return match_variant(word, grows_y_words); }
VariantMatch axis_matcher(std::string_view word) { return match_variant(word, axis_words); }
VariantMatch numbers_matcher(std::string_view word) { return match_variant(word, numbers_words); }
VariantMatch product_kind_matcher(std::string_view word) {
  return match_variant(word, product_kind_words);
}
VariantMatch match_matcher(std::string_view word) { return match_variant(word, match_words); }
VariantMatch grid_from_matcher(std::string_view word) {
  return match_variant(word, grid_from_words);
}
VariantMatch stair_style_matcher(std::string_view word) {
  return match_variant(word, stair_style_words);
}
VariantMatch door_kind_matcher(std::string_view word) {
  return match_variant(word, door_kind_words);
}
VariantMatch laid_matcher(std::string_view word) { return match_variant(word, laid_words); }
VariantMatch joists_matcher(std::string_view word) { return match_variant(word, joists_words); }
VariantMatch planks_matcher(std::string_view word) { return match_variant(word, planks_words); }
VariantMatch underlayment_matcher(std::string_view word) {
  return match_variant(word, underlayment_words);
}
VariantMatch thickness_unit_matcher(std::string_view word) {
  return match_variant(word, thickness_unit_words);
}
VariantMatch built_in_base_matcher(std::string_view word) {
  return match_variant(word, built_in_base_words);
}

}  // namespace

TextRead<std::uint8_t> word_from_text(JobTextReader& reader, WordMatcher match) {
  auto word = string_from_text(reader);
  if (!word) return std::unexpected(std::move(word.error()));
  VariantMatch n = match(*word);
  // The string is already consumed at this point, which is what places the failure after the
  // closing quote and not at the start of the word.
  if (!n) return reader.fail_here(std::move(n.error()));
  return *n;
}

// Expects the opening brace to be consumed already. The value, the closing brace and the nesting
// level are left to the caller; enum_value handles them around this call.
TextRead<std::uint8_t> keyed_word_from_text(JobTextReader& reader, WordMatcher match) {
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing an object");
  // An empty object names no word, so `{}` is refused here, before the check for a quote could
  // report it as a bad key.
  if (*c == '}') return reader.fail_next("expected value");
  if (*c != '"') return reader.fail_next("key must be a string");
  auto key = reader.cursor().read_string();
  if (!key) return std::unexpected(from_json_error(std::move(key.error())));
  // The key is matched before the colon is read, so an unknown word is reported even when the
  // colon after it is missing as well.
  VariantMatch n = match(*key);
  if (!n) return reader.fail_here(std::move(n.error()));
  if (auto colon = read_colon(reader); !colon) return std::unexpected(std::move(colon.error()));
  return *n;
}

TextRead<std::uint8_t> grows_x_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, grows_x_matcher);
}
TextRead<std::uint8_t> grows_x_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, grows_x_matcher);
}
TextRead<GrowsX> grows_x_from_reader(JobTextReader& reader) {
  return enum_value<GrowsX>(reader, grows_x_matcher, no_data_word, plain_make<GrowsX>(),
                            no_data<GrowsX>);
}

TextRead<std::uint8_t> grows_y_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, grows_y_matcher);
}
TextRead<std::uint8_t> grows_y_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, grows_y_matcher);
}
TextRead<GrowsY> grows_y_from_reader(JobTextReader& reader) {
  return enum_value<GrowsY>(reader, grows_y_matcher, no_data_word, plain_make<GrowsY>(),
                            no_data<GrowsY>);
}

TextRead<std::uint8_t> axis_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, axis_matcher);
}
TextRead<std::uint8_t> axis_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, axis_matcher);
}
TextRead<Axis> axis_from_reader(JobTextReader& reader) {
  return enum_value<Axis>(reader, axis_matcher, no_data_word, plain_make<Axis>(), no_data<Axis>);
}
// axis_from_reader refuses null itself, so the empty case has to be settled before it is called;
// that is the part read_optional adds.
TextRead<std::optional<Axis>> read_optional_axis(JobTextReader& reader) {
  return read_optional(reader, axis_from_reader);
}

TextRead<std::uint8_t> numbers_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, numbers_matcher);
}
TextRead<std::uint8_t> numbers_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, numbers_matcher);
}
TextRead<Numbers> numbers_from_reader(JobTextReader& reader) {
  return enum_value<Numbers>(reader, numbers_matcher, no_data_word, plain_make<Numbers>(),
                             no_data<Numbers>);
}
TextRead<std::optional<Numbers>> read_optional_numbers(JobTextReader& reader) {
  return read_optional(reader, numbers_from_reader);
}

// Gives the number of `other` like that of any known word: the rule that `other` needs a text
// lives in enum_value, so a caller using this reader alone has to apply it.
TextRead<std::uint8_t> sill_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, match_sill_variant);
}
TextRead<std::uint8_t> sill_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, match_sill_variant);
}
// With sill_other as the data word, `"other"` fails as a bare word, while `{"other":"abc"}` goes
// to other_text and becomes Sill::other with the text abc. The remaining words go through
// Sill::of.
TextRead<Sill> sill_from_reader(JobTextReader& reader) {
  return enum_value<Sill>(reader, match_sill_variant, sill_other, with_other_make<Sill, SillKind>(),
                          other_text<Sill>);
}
TextRead<std::optional<Sill>> read_optional_sill(JobTextReader& reader) {
  return read_optional(reader, sill_from_reader);
}

TextRead<std::uint8_t> product_kind_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, product_kind_matcher);
}
TextRead<std::uint8_t> product_kind_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, product_kind_matcher);
}
TextRead<ProductKind> product_kind_from_reader(JobTextReader& reader) {
  return enum_value<ProductKind>(reader, product_kind_matcher, no_data_word,
                                 plain_make<ProductKind>(), no_data<ProductKind>);
}
TextRead<std::optional<ProductKind>> read_optional_product_kind(JobTextReader& reader) {
  return read_optional(reader, product_kind_from_reader);
}

TextRead<std::uint8_t> match_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, match_matcher);
}
TextRead<std::uint8_t> match_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, match_matcher);
}
TextRead<Match> match_from_reader(JobTextReader& reader) {
  return enum_value<Match>(reader, match_matcher, no_data_word, plain_make<Match>(),
                           no_data<Match>);
}
TextRead<std::optional<Match>> read_optional_match(JobTextReader& reader) {
  return read_optional(reader, match_from_reader);
}

TextRead<std::uint8_t> grid_from_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, grid_from_matcher);
}
TextRead<std::uint8_t> grid_from_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, grid_from_matcher);
}
TextRead<GridFrom> grid_from_from_reader(JobTextReader& reader) {
  return enum_value<GridFrom>(reader, grid_from_matcher, no_data_word, plain_make<GridFrom>(),
                              no_data<GridFrom>);
}
TextRead<std::optional<GridFrom>> read_optional_grid_from(JobTextReader& reader) {
  return read_optional(reader, grid_from_from_reader);
}

TextRead<std::uint8_t> stair_style_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, stair_style_matcher);
}
TextRead<std::uint8_t> stair_style_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, stair_style_matcher);
}
TextRead<StairStyle> stair_style_from_reader(JobTextReader& reader) {
  return enum_value<StairStyle>(reader, stair_style_matcher, no_data_word, plain_make<StairStyle>(),
                                no_data<StairStyle>);
}

TextRead<std::uint8_t> door_kind_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, door_kind_matcher);
}
TextRead<std::uint8_t> door_kind_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, door_kind_matcher);
}
TextRead<DoorKind> door_kind_from_reader(JobTextReader& reader) {
  return enum_value<DoorKind>(reader, door_kind_matcher, no_data_word, plain_make<DoorKind>(),
                              no_data<DoorKind>);
}
TextRead<std::optional<DoorKind>> read_optional_door_kind(JobTextReader& reader) {
  return read_optional(reader, door_kind_from_reader);
}

TextRead<std::uint8_t> box_corner_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, box_corner_variant_id);
}
TextRead<std::uint8_t> box_corner_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, box_corner_variant_id);
}
// The matcher is handed over as it stands, but its numbers are still cast directly to BoxCorner,
// so they are bound to the enumerator values just as those of a word list are.
TextRead<BoxCorner> box_corner_from_reader(JobTextReader& reader) {
  return enum_value<BoxCorner>(reader, box_corner_variant_id, no_data_word, plain_make<BoxCorner>(),
                               no_data<BoxCorner>);
}
TextRead<std::optional<BoxCorner>> read_optional_box_corner(JobTextReader& reader) {
  return read_optional(reader, box_corner_from_reader);
}

TextRead<std::uint8_t> laid_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, laid_matcher);
}
TextRead<std::uint8_t> laid_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, laid_matcher);
}
TextRead<Laid> laid_from_reader(JobTextReader& reader) {
  return enum_value<Laid>(reader, laid_matcher, no_data_word, plain_make<Laid>(), no_data<Laid>);
}
TextRead<std::optional<Laid>> read_optional_laid(JobTextReader& reader) {
  return read_optional(reader, laid_from_reader);
}

TextRead<std::uint8_t> install_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, install_variant_id);
}
TextRead<std::uint8_t> install_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, install_variant_id);
}
TextRead<Install> install_from_reader(JobTextReader& reader) {
  return enum_value<Install>(reader, install_variant_id, no_data_word, plain_make<Install>(),
                             no_data<Install>);
}
TextRead<std::optional<Install>> read_optional_install(JobTextReader& reader) {
  return read_optional(reader, install_from_reader);
}

TextRead<std::uint8_t> joists_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, joists_matcher);
}
TextRead<std::uint8_t> joists_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, joists_matcher);
}
TextRead<Joists> joists_from_reader(JobTextReader& reader) {
  return enum_value<Joists>(reader, joists_matcher, no_data_word, plain_make<Joists>(),
                            no_data<Joists>);
}
TextRead<std::optional<Joists>> read_optional_joists(JobTextReader& reader) {
  return read_optional(reader, joists_from_reader);
}

TextRead<std::uint8_t> planks_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, planks_matcher);
}
TextRead<std::uint8_t> planks_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, planks_matcher);
}
TextRead<Planks> planks_from_reader(JobTextReader& reader) {
  return enum_value<Planks>(reader, planks_matcher, no_data_word, plain_make<Planks>(),
                            no_data<Planks>);
}
TextRead<std::optional<Planks>> read_optional_planks(JobTextReader& reader) {
  return read_optional(reader, planks_from_reader);
}

TextRead<std::uint8_t> underlayment_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, underlayment_matcher);
}
TextRead<std::uint8_t> underlayment_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, underlayment_matcher);
}
// `pad` is called unchecked, so it must point to a real reader. For `{"separate":{...}}` it starts
// just past the colon and must stop right after the inner record, since enum_value then looks for
// the outer closing brace. A null under `separate` is passed to `pad` too and does not count as
// the word without data.
TextRead<Underlayment> underlayment_from_reader(JobTextReader& reader, PadFromText pad) {
  return enum_value<Underlayment>(
      reader, underlayment_matcher, underlayment_separate,
      [](std::uint8_t n) -> TextRead<Underlayment> {
        return Underlayment::of(static_cast<UnderlaymentKind>(n));
      },
      [pad](JobTextReader& r) -> TextRead<Underlayment> {
        auto p = pad(r);
        if (!p) return std::unexpected(std::move(p.error()));
        return Underlayment::separate(std::move(*p));
      });
}
TextRead<std::optional<Underlayment>> read_optional_underlayment(JobTextReader& reader,
                                                                 PadFromText pad) {
  // The lambda binds `pad`, because read_optional is given a reader that takes the JobTextReader
  // alone. The pointer is captured by value.
  return read_optional(reader,
                       [pad](JobTextReader& r) { return underlayment_from_reader(r, pad); });
}

TextRead<std::uint8_t> thickness_unit_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, thickness_unit_matcher);
}
TextRead<std::uint8_t> thickness_unit_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, thickness_unit_matcher);
}
TextRead<units::ThicknessUnit> thickness_unit_from_reader(JobTextReader& reader) {
  return enum_value<units::ThicknessUnit>(reader, thickness_unit_matcher, no_data_word,
                                          plain_make<units::ThicknessUnit>(),
                                          no_data<units::ThicknessUnit>);
}
TextRead<std::optional<units::ThicknessUnit>> read_optional_thickness_unit(JobTextReader& reader) {
  return read_optional(reader, thickness_unit_from_reader);
}

TextRead<std::uint8_t> subfloor_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, subfloor_variant_id);
}
TextRead<std::uint8_t> subfloor_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, subfloor_variant_id);
}
// Three arguments belong together: the matcher, the number of its data-carrying word and the kind
// that the other numbers are cast to. Mixing in one from another enumeration could still compile,
// since the matcher and the number have the same types throughout.
TextRead<Subfloor> subfloor_from_reader(JobTextReader& reader) {
  return enum_value<Subfloor>(reader, subfloor_variant_id, subfloor_other,
                              with_other_make<Subfloor, SubfloorKind>(), other_text<Subfloor>);
}
TextRead<std::optional<Subfloor>> read_optional_subfloor(JobTextReader& reader) {
  return read_optional(reader, subfloor_from_reader);
}

TextRead<std::uint8_t> problem_kind_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, problem_kind_variant_id);
}
TextRead<std::uint8_t> problem_kind_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, problem_kind_variant_id);
}
TextRead<ProblemKind> problem_kind_from_reader(JobTextReader& reader) {
  return enum_value<ProblemKind>(reader, problem_kind_variant_id, no_data_word,
                                 plain_make<ProblemKind>(), no_data<ProblemKind>);
}

TextRead<std::uint8_t> wall_base_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, wall_base_variant_id);
}
TextRead<std::uint8_t> wall_base_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, wall_base_variant_id);
}
TextRead<WallBase> wall_base_from_reader(JobTextReader& reader) {
  return enum_value<WallBase>(reader, wall_base_variant_id, wall_base_other,
                              with_other_make<WallBase, WallBaseKind>(), other_text<WallBase>);
}
TextRead<std::optional<WallBase>> read_optional_wall_base(JobTextReader& reader) {
  return read_optional(reader, wall_base_from_reader);
}

TextRead<std::uint8_t> built_in_kind_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, built_in_kind_variant_id);
}
TextRead<std::uint8_t> built_in_kind_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, built_in_kind_variant_id);
}
// The cast goes to BuiltInWhat, the bare kind, while BuiltInKind is the type that can also hold
// the text of `other`.
TextRead<BuiltInKind> built_in_kind_from_reader(JobTextReader& reader) {
  return enum_value<BuiltInKind>(reader, built_in_kind_variant_id, built_in_kind_other,
                                 with_other_make<BuiltInKind, BuiltInWhat>(),
                                 other_text<BuiltInKind>);
}

TextRead<std::uint8_t> built_in_base_word_from_text(JobTextReader& reader) {
  return word_from_text(reader, built_in_base_matcher);
}
TextRead<std::uint8_t> built_in_base_keyed_word_from_text(JobTextReader& reader) {
  return keyed_word_from_text(reader, built_in_base_matcher);
}
TextRead<BuiltInBase> built_in_base_from_reader(JobTextReader& reader) {
  return enum_value<BuiltInBase>(reader, built_in_base_matcher, no_data_word,
                                 plain_make<BuiltInBase>(), no_data<BuiltInBase>);
}
TextRead<std::optional<BuiltInBase>> read_optional_built_in_base(JobTextReader& reader) {
  return read_optional(reader, built_in_base_from_reader);
}

}  // namespace values
}  // namespace plyfold::job
