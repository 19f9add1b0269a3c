/*
 * Exercises the text readers of enum words, which accept a word either plain, as `"metal"`, or as
 * the single key of an object, as `{"metal": null}`. Most successful reads go through
 * read_whole_text, while most refusals go through `failure`, which runs a reader over a fresh
 * JobTextReader and turns the outcome into a `Placed` value that can be compared and printed.
 * Other tests check where the reader stands after a word, how null reads as an absent value, how
 * nesting is limited, and that text and value tree agree. The tests share no state and can run in
 * any order.
 */
#include "job/file/values/read_enum_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/json_parse.hpp"
#include "job/file/records/read_enum_kinds.hpp"
#include "job/file/values/read_enum.hpp"

namespace plyfold::job {
namespace {

// A message with its place in the text. Line and column stay 0 when the reader gave a failure
// without a place, so an expected value that lists just a message also checks that the failure is
// unplaced.
struct Placed {
  std::string message;
  std::uint64_t line = 0;
  std::uint64_t column = 0;
  friend bool operator==(const Placed&, const Placed&) = default;
};

// Lets a failed comparison print as message @line:column instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Placed& p) {
  return os << p.message << " @" << p.line << ":" << p.column;
}

// The failure of reading `text` alone, as a record would see it: unplaced
// failures are left unplaced.
template <typename Read>
Placed failure(std::string_view text, Read read) {
  // Calls the reader directly and not through read_whole_text, so text left over after a
  // successful read goes unnoticed here.
  JobTextReader reader(text);
  auto r = read(reader);
  // A read that succeeds gets a marker message, so a case that should have failed shows up as an
  // ordinary mismatch and error() is never taken from a good result.
  if (r) return Placed{"(read)"};
  return Placed{r.error().message, r.error().line, r.error().column};
}

TEST(ReadEnumText, PlainAndKeyedFormsReadAlike) {
  EXPECT_EQ(*read_whole_text(R"("metal")", sill_from_reader), Sill::of(SillKind::metal));
  EXPECT_EQ(*read_whole_text(R"( { "metal" : null } )", sill_from_reader),
            Sill::of(SillKind::metal));
  EXPECT_EQ(*read_whole_text(R"({"other": "stone"})", sill_from_reader), Sill::other("stone"));
  EXPECT_EQ(*read_whole_text(R"("none")", match_from_reader), Match::none);
  EXPECT_EQ(*read_whole_text(R"({"half-drop": null})", match_from_reader), Match::half_drop);
  EXPECT_EQ(*read_whole_text(R"("\u006cef\u0074")", grows_x_from_reader), GrowsX::left);
  EXPECT_EQ(*read_whole_text(R"({"\u0064own": null})", grows_y_from_reader), GrowsY::down);
  EXPECT_EQ(*read_whole_text(R"("y")", axis_from_reader), Axis::y);
  EXPECT_EQ(*read_whole_text(R"("walls")", numbers_from_reader), Numbers::walls);
  EXPECT_EQ(*read_whole_text(R"("boxed")", product_kind_from_reader), ProductKind::boxed);
  EXPECT_EQ(*read_whole_text(R"("own")", grid_from_from_reader), GridFrom::own);
  EXPECT_EQ(*read_whole_text(R"("waterfall")", stair_style_from_reader), StairStyle::waterfall);
  EXPECT_EQ(*read_whole_text(R"("doorwall")", door_kind_from_reader), DoorKind::doorwall);
  EXPECT_EQ(*read_whole_text(R"("upper_right")", box_corner_from_reader), BoxCorner::upper_right);
  EXPECT_EQ(*read_whole_text(R"("herringbone")", laid_from_reader), Laid::herringbone);
  EXPECT_EQ(*read_whole_text(R"("staple-down")", install_from_reader), Install::staple_down);
  EXPECT_EQ(*read_whole_text(R"("unknown")", joists_from_reader), Joists::unknown);
  EXPECT_EQ(*read_whole_text(R"("across")", planks_from_reader), Planks::across);
  EXPECT_EQ(*read_whole_text(R"("inches")", thickness_unit_from_reader),
            units::ThicknessUnit::inches);
  EXPECT_EQ(*read_whole_text(R"({"other": "slab"})", subfloor_from_reader),
            Subfloor::other("slab"));
  EXPECT_EQ(*read_whole_text(R"("existing-floor")", subfloor_from_reader),
            Subfloor::of(SubfloorKind::existing_floor));
  // For a problem kind, `other` is a plain word without a text, so both forms are accepted. For a
  // sill or subfloor, `other` carries a text, and the bare word is refused in the Failures test.
  EXPECT_EQ(*read_whole_text(R"("other")", problem_kind_from_reader), ProblemKind::other);
  EXPECT_EQ(*read_whole_text(R"({"other": null})", problem_kind_from_reader), ProblemKind::other);
  EXPECT_EQ(*read_whole_text(R"("ceramic-tile")", wall_base_from_reader),
            WallBase::of(WallBaseKind::ceramic_tile));
  EXPECT_EQ(*read_whole_text(R"({"other": "bench"})", built_in_kind_from_reader),
            BuiltInKind::other("bench"));
  EXPECT_EQ(*read_whole_text(R"("cabinet")", built_in_base_from_reader), BuiltInBase::cabinet);
}

// The word readers return the index of the word in its list, so `right` after `left` and `y` after
// `x` both give 1.
TEST(ReadEnumText, WordReadersLeaveTheReaderJustPastTheirToken) {
  JobTextReader plain(R"(  "right" ,)");
  EXPECT_EQ(*grows_x_word_from_text(plain), 1);
  // Two blanks and the seven characters of `"right"` with its quotes make 9; the blank and the
  // comma behind it are untouched.
  EXPECT_EQ(plain.position(), 9u);
  JobTextReader keyed(R"({ "y" : null})");
  // The keyed reader starts inside the object, so the caller steps over `{` first. It consumes the
  // key and the colon: the colon has offset 6, which leaves the reader at 7 with the value still
  // unread.
  keyed.bump();
  EXPECT_EQ(*axis_keyed_word_from_text(keyed), 1);
  EXPECT_EQ(keyed.position(), 7u);
}

TEST(ReadEnumText, UnderlaymentSeparateIsReadByThePadReader) {
  // A stand-alone pad reader that takes a bare string as the pad's name. It shows that the value
  // under `separate` is read by whatever reader the caller passes in.
  const PadFromText pad = [](JobTextReader& r) -> TextRead<Pad> {
    auto name = string_from_text(r);
    if (!name) return std::unexpected(std::move(name.error()));
    Pad p;
    p.name = *name;
    return p;
  };
  EXPECT_EQ(*read_whole_text(R"("none")",
                             [&](JobTextReader& r) { return underlayment_from_reader(r, pad); }),
            Underlayment::of(UnderlaymentKind::none));
  Pad felt;
  felt.name = "felt";
  EXPECT_EQ(*read_whole_text(R"({"separate": "felt"})",
                             [&](JobTextReader& r) { return underlayment_from_reader(r, pad); }),
            Underlayment::separate(felt));
  // The bare word lacks the pad it should carry. This failure comes back without a place, so line
  // and column are 0.
  EXPECT_EQ(
      failure(R"("separate")", [&](JobTextReader& r) { return underlayment_from_reader(r, pad); }),
      (Placed{"invalid type: unit variant, expected newtype variant"}));
  EXPECT_FALSE(read_whole_text("null", [&](JobTextReader& r) {
                 return read_optional_underlayment(r, pad);
               })->has_value());
}

TEST(ReadEnumText, Failures) {
  struct Case {
    Placed got;
    Placed expected;
  };
  const std::string unit = "invalid type: unit variant, expected newtype variant";
  // The column is that of the last character taken or of the one that offends. `"Left"` is refused
  // at its closing quote, column 6, once the whole word is known. In `{"x": null, "y": null}` the
  // reader wants `}` after the first value and reports column 10, the last letter of null, not the
  // comma in column 11. In `{"x": nul}` the brace in column 10 breaks the word.
  const Case cases[] = {
      {failure(R"("Left")", grows_x_from_reader),
       {"unknown variant `Left`, expected `left` or `right`", 1, 6}},
      {failure(R"(" left")", grows_x_from_reader),
       {"unknown variant ` left`, expected `left` or `right`", 1, 7}},
      {failure(R"("left ")", grows_x_from_reader),
       {"unknown variant `left `, expected `left` or `right`", 1, 7}},
      {failure(R"("")", grows_x_from_reader),
       {"unknown variant ``, expected `left` or `right`", 1, 2}},
      {failure(R"("lower-left")", box_corner_from_reader),
       {"unknown variant `lower-left`, expected one of `lower_left`, `lower_right`, `upper_right`, "
        "`upper_left`",
        1, 12}},
      {failure(R"({"nail_down": null})", install_from_reader),
       {"unknown variant `nail_down`, expected one of `floating`, `nail-down`, `staple-down`, "
        "`glue-down`",
        1, 12}},
      {failure(R"("z")", axis_from_reader), {"unknown variant `z`, expected `x` or `y`", 1, 3}},
      {failure(R"("z")", joists_from_reader),
       {"unknown variant `z`, expected one of `x`, `y`, `unknown`", 1, 3}},
      {failure("null", stair_style_from_reader), {"expected value", 1, 1}},
      {failure("  5", laid_from_reader), {"expected value", 1, 3}},
      {failure("[]", laid_from_reader), {"expected value", 1, 1}},
      {failure("  ", laid_from_reader), {"EOF while parsing a value", 1, 2}},
      {failure(R"({"x": null, "y": null})", axis_from_reader), {"expected value", 1, 10}},
      {failure(R"({"metal": null, "wood": null})", sill_from_reader), {"expected value", 1, 14}},
      {failure(R"({"x": null)", axis_from_reader), {"EOF while parsing an object", 1, 10}},
      {failure(R"({"x": "a"})", axis_from_reader),
       {"invalid type: string \"a\", expected unit", 1, 9}},
      {failure(R"({"metal": 1})", sill_from_reader),
       {"invalid type: integer `1`, expected unit", 1, 11}},
      {failure(R"({"x": nul})", axis_from_reader), {"expected ident", 1, 10}},
      {failure(R"({})", axis_from_reader), {"expected value", 1, 2}},
      {failure(R"({"x" null})", axis_from_reader), {"expected `:`", 1, 6}},
      {failure(R"({5: null})", axis_from_reader), {"key must be a string", 1, 2}},
      {failure(R"({)", axis_from_reader), {"EOF while parsing an object", 1, 1}},
      {failure(R"({"x")", axis_from_reader), {"EOF while parsing an object", 1, 4}},
      {failure(R"("other")", sill_from_reader), {unit}},
      {failure(R"("other")", subfloor_from_reader), {unit}},
      {failure(R"("other")", wall_base_from_reader), {unit}},
      {failure(R"("other")", built_in_kind_from_reader), {unit}},
      {failure(R"({"other": 5})", wall_base_from_reader),
       {"invalid type: integer `5`, expected a string", 1, 11}},
  };
  // The reads already ran while the table was built. EXPECT_EQ lets the loop go on, so one run
  // shows all mismatches.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(ReadEnumText, OptionalNullIsNothing) {
  EXPECT_FALSE(read_whole_text(" null", read_optional_axis)->has_value());
  EXPECT_FALSE(read_whole_text("null", read_optional_sill)->has_value());
  // The first star unwraps the read, the second the optional inside it.
  EXPECT_EQ(**read_whole_text(R"("x")", read_optional_axis), Axis::x);
  // A leading `n` commits the reader to null, so `nil` fails at its second letter instead of being
  // refused as a value of the wrong type.
  EXPECT_EQ(failure("nil", read_optional_match), (Placed{"expected ident", 1, 2}));
}

TEST(ReadEnumText, TheNestingBudgetCoversTheKeyedForm) {
  JobTextReader reader(R"({"x": null})");
  // With a budget of 1 the object is already one level too deep. It is refused before `{` is
  // consumed, so the position stays 0.
  reader.depth_left() = 1;
  const auto r = axis_from_reader(reader);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message, "recursion limit exceeded");
  EXPECT_EQ(reader.position(), 0u);
  JobTextReader fine(R"({"x": null})");
  ASSERT_TRUE(axis_from_reader(fine).has_value());
  // A finished read must give back the level it took; otherwise a long run of keyed words side by
  // side would use up the budget as if they were nested.
  EXPECT_EQ(fine.depth_left(), JobTextReader::depth_at_start);
}

// The two engines read the same values and refuse with the same words.
TEST(ReadEnumText, BothEnginesAgree) {
  const std::string_view texts[] = {
      R"("metal")",
      R"({"metal": null})",
      R"({"metal": 1})",
      R"("other")",
      R"({"other": "stone"})",
      R"({"other": 2})",
      R"("Metal")",
      R"({"metal": null, "wood": null})",
  };
  for (std::string_view text : texts) {
    const auto tree = kind::Word<Sill>::from_value(*base::parse_json(text));
    const auto from_text = read_whole_text(text, kind::Word<Sill>::from_text);
    // Both engines must accept or both refuse before the branches below may take a value or an
    // error from either result.
    ASSERT_EQ(tree.has_value(), from_text.has_value()) << text;
    if (tree) {
      EXPECT_EQ(*tree, *from_text) << text;
    } else if (text != R"({"metal": null, "wood": null})") {
      // Only messages are compared, since a value tree has no lines or columns to report.
      EXPECT_EQ(tree.error().message, from_text.error().message) << text;
    } else {
      // Over the text the second key is not reached as a key.
      EXPECT_EQ(tree.error().message, "invalid value: map, expected map with a single key");
      EXPECT_EQ(from_text.error().message, "expected value");
    }
  }
  EXPECT_EQ(*kind::Word<Match>::from_value(*base::parse_json(R"("none")")), Match::none);
  EXPECT_EQ(*read_whole_text(R"("none")", kind::Word<Match>::from_text), Match::none);
}

}  // namespace
}  // namespace plyfold::job
