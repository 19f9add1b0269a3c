/*
 * Checks the enum readers as a family: the two forms a word can take, the words that carry data,
 * and the wording of refusals. The _from_value readers take a whole JSON value, and the
 * _from_variant ones take the word and a pointer to its content. Underlayment also needs a reader
 * for the pad inside it, which the caller passes in, so a small stand-alone one is defined here.
 * The refusal helper turns a result into its message, which lets readers with different error
 * types share one table.
 */
#include "job/file/values/read_enum.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/json_parse.hpp"
#include "job/file/values/names_value.hpp"
#include "read_print.hpp"

namespace plyfold::job {
namespace {

// Gives the message of a failed read. A successful one gives "(read)", which matches none of the
// expected messages, so a value accepted by mistake shows up as a plain mismatch and error() is
// never called on it.
template <typename T>
std::string refusal(const ValueRead<T>& r) {
  return r ? std::string("(read)") : r.error().message;
}
// The same for readers whose error is the bare string; overloading lets a call look alike for both
// kinds.
template <typename T>
std::string refusal(const std::expected<T, std::string>& r) {
  return r ? std::string("(read)") : r.error();
}

// Names the pad after the object's first key, so a test can see that the content reached this
// reader. It never refuses: a value that is not an object, or an empty one, gives an unnamed pad.
ValueRead<Pad> test_pad(const base::JsonValue& v) {
  Pad pad;
  if (const base::JsonObject* o = v.if_object(); o != nullptr && !o->empty())
    pad.name = o->front().key;
  return pad;
}

// The bare word and the object with null content must give the same value. Spelling differs
// between enums: box corners are written with an underscore and installs with a hyphen.
TEST(ReadEnumValue, BothFormsOfAWordReadAlike) {
  EXPECT_EQ(*sill_from_value(parsed(R"("metal")")), Sill::of(SillKind::metal));
  EXPECT_EQ(*sill_from_value(parsed(R"({"metal": null})")), Sill::of(SillKind::metal));
  EXPECT_EQ(*laid_from_value(parsed(R"({"straight": null})")), Laid::straight);
  EXPECT_EQ(*match_from_value(parsed(R"("none")")), Match::none);
  EXPECT_EQ(*match_from_variant("none", nullptr), Match::none);
  EXPECT_EQ(*box_corner_from_value(parsed(R"("upper_left")")), BoxCorner::upper_left);
  EXPECT_EQ(*install_from_value(parsed(R"("glue-down")")), Install::glue_down);
  EXPECT_EQ(*thickness_unit_from_value(parsed(R"("mm")")), units::ThicknessUnit::mm);
  EXPECT_EQ(*joists_from_value(parsed(R"({"unknown": null})")), Joists::unknown);
  EXPECT_EQ(*planks_from_value(parsed(R"("along")")), Planks::along);
  EXPECT_EQ(*built_in_base_from_value(parsed(R"("furniture")")), BuiltInBase::furniture);
  EXPECT_EQ(*door_kind_from_value(parsed(R"("doorwall")")), DoorKind::doorwall);
  EXPECT_EQ(*grid_from_from_value(parsed(R"("own")")), GridFrom::own);
  EXPECT_EQ(*stair_style_from_value(parsed(R"("hollywood")")), StairStyle::hollywood);
  EXPECT_EQ(*axis_from_value(parsed(R"({"y": null})")), Axis::y);
  EXPECT_EQ(*toward_from_value(parsed(R"("down")")), Toward::down);
  EXPECT_EQ(*problem_kind_from_value(parsed(R"("other")")), ProblemKind::other);
  // For this enum "other" is a plain word with no text, so both forms read, unlike the "other" of
  // a sill or a subfloor.
  EXPECT_EQ(*problem_kind_from_value(parsed(R"({"other": null})")), ProblemKind::other);
}

// A word with data has nowhere to put it in the bare form, so the string alone is refused, while
// the object form carries the text.
TEST(ReadEnumValue, WordsWithDataOnlyInTheObjectForm) {
  EXPECT_EQ(*sill_from_value(parsed(R"({"other": "stone"})")), Sill::other("stone"));
  EXPECT_EQ(*subfloor_from_value(parsed(R"({"other": "tile over slab"})")),
            Subfloor::other("tile over slab"));
  EXPECT_EQ(*wall_base_from_value(parsed(R"({"other": ""})")), WallBase::other(""));
  // The text is kept exactly, outer spaces included, just as the empty text above is accepted.
  EXPECT_EQ(*built_in_kind_from_value(parsed(R"({"other": " bench "})")),
            BuiltInKind::other(" bench "));
  // Enums that have an "other" still read their remaining words in either form.
  EXPECT_EQ(*wall_base_from_value(parsed(R"("none")")), WallBase::of(WallBaseKind::none));
  EXPECT_EQ(*subfloor_from_value(parsed(R"({"osb": null})")), Subfloor::of(SubfloorKind::osb));
  const std::string bare = "invalid type: unit variant, expected newtype variant";
  EXPECT_EQ(refusal(sill_from_variant("other", nullptr)), bare);
  EXPECT_EQ(refusal(subfloor_from_value(parsed(R"("other")"))), bare);
  EXPECT_EQ(refusal(wall_base_from_value(parsed(R"("other")"))), bare);
  EXPECT_EQ(refusal(built_in_kind_from_value(parsed(R"("other")"))), bare);
  EXPECT_EQ(refusal(subfloor_from_value(parsed(R"({"other": 3})"))),
            "invalid type: integer `3`, expected a string");
  // A pointer to a null value is not the same as no pointer. With nullptr there is no content and
  // the bare-word message is given; here there is content, and it is the wrong type.
  const base::JsonValue null_content;
  EXPECT_EQ(refusal(sill_from_variant("other", &null_content)),
            "invalid type: null, expected a string");
}

// Attached and none are plain words; separate holds a pad, which is read by the function passed
// in.
TEST(ReadEnumValue, UnderlaymentSeparateCarriesAPad) {
  EXPECT_EQ(*underlayment_from_value(parsed(R"("attached")"), test_pad),
            Underlayment::of(UnderlaymentKind::attached));
  EXPECT_EQ(*underlayment_from_value(parsed(R"({"none": null})"), test_pad),
            Underlayment::of(UnderlaymentKind::none));
  Pad pad;
  pad.name = "felt";
  // The key "felt" becomes the pad's name, so equality here shows that the content of separate,
  // not the whole value, was handed to test_pad.
  EXPECT_EQ(*underlayment_from_value(parsed(R"({"separate": {"felt": 1}})"), test_pad),
            Underlayment::separate(pad));
  EXPECT_EQ(refusal(underlayment_from_value(parsed(R"("separate")"), test_pad)),
            "invalid type: unit variant, expected newtype variant");
  // Since test_pad refuses nothing, this message and the next must come from
  // underlayment_from_value, which checks that the content is an object.
  EXPECT_EQ(refusal(underlayment_from_value(parsed(R"({"separate": null})"), test_pad)),
            "invalid type: null, expected struct Pad");
  EXPECT_EQ(refusal(underlayment_from_value(parsed(R"({"separate": "felt"})"), test_pad)),
            "invalid type: string \"felt\", expected struct Pad");
}

// The checks are seen one at a time: the kind of value, a single key, a known word, and null
// content for a plain word. Words must match exactly, so "Straight" fails on its capital,
// "lower-left" on its hyphen and "nail_down" on its underscore.
TEST(ReadEnumValue, Refusals) {
  // The message is worked out while the table is built, so rows can hold results from readers of
  // different types.
  struct Case {
    std::string got;
    std::string_view message;
  };
  const Case cases[] = {
      {refusal(sill_from_value(parsed(R"({"metal": 1})"))),
       "invalid type: integer `1`, expected unit"},
      {refusal(axis_from_value(parsed(R"({"x": 1})"))), "invalid type: integer `1`, expected unit"},
      {refusal(sill_from_value(parsed(R"({"metal": null, "wood": null})"))),
       "invalid value: map, expected map with a single key"},
      {refusal(joists_from_value(parsed(R"({})"))),
       "invalid value: map, expected map with a single key"},
      {refusal(laid_from_value(parsed("5"))), "invalid type: integer `5`, expected string or map"},
      {refusal(laid_from_value(parsed("null"))), "invalid type: null, expected string or map"},
      {refusal(laid_from_value(parsed("[]"))), "invalid type: sequence, expected string or map"},
      {refusal(laid_from_value(parsed(R"("Straight")"))),
       "unknown variant `Straight`, expected one of `straight`, `diagonal`, `herringbone`"},
      {refusal(door_kind_from_value(parsed(R"("arch")"))),
       "unknown variant `arch`, expected `door` or `doorwall`"},
      {refusal(toward_from_value(parsed(R"("north")"))),
       "unknown variant `north`, expected one of `left`, `right`, `up`, `down`"},
      {refusal(box_corner_from_value(parsed(R"("lower-left")"))),
       "unknown variant `lower-left`, expected one of `lower_left`, `lower_right`, `upper_right`, "
       "`upper_left`"},
      {refusal(install_from_value(parsed(R"("nail_down")"))),
       "unknown variant `nail_down`, expected one of `floating`, `nail-down`, `staple-down`, "
       "`glue-down`"},
      {refusal(thickness_unit_from_value(parsed(R"({"cm": null})"))),
       "unknown variant `cm`, expected `inches` or `mm`"},
      {refusal(grows_x_from_variant("up", nullptr)),
       "unknown variant `up`, expected `left` or `right`"},
      {refusal(planks_from_value(parsed(R"({"across": "yes"})"))),
       "invalid type: string \"yes\", expected unit"},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the failure prints both messages.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.message);
}

}  // namespace
}  // namespace plyfold::job
