/*
 * Covers the matchers for fields that take one of a fixed set of words. A match gives the word's
 * position in its list; a refusal gives a message with the word as typed and the accepted words in
 * order. Twelve named matchers go through a table, while match_variant is called directly with a
 * list where the exact wording or position is what counts. Since callers get a bare position, the
 * order of a list matters as much as its words.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "job/names.hpp"

namespace plyfold::job {
namespace {

// Pairs a matcher with the list it is supposed to use. The name only labels failures and needn't
// follow the function's name.
struct WordCase {
  const char* name;
  std::function<VariantMatch(std::string_view)> match;
  WordList words;
};

// Toward is listed twice because it can be matched from text or from raw bytes; both forms must
// give the same positions.
std::vector<WordCase> named_matchers() {
  return {
      {"Toward", match_toward_variant, toward_words},
      {"Toward bytes", match_toward_variant_bytes, toward_words},
      {"Sill", match_sill_variant, sill_words},
      {"GridFrom", match_pattern_variant, grid_from_words},
      {"DoorKind", match_door_kind_variant, door_kind_words},
      {"Subfloor", subfloor_variant_id, subfloor_words},
      {"ProblemKind", problem_kind_variant_id, problem_kind_words},
      {"WallBase", wall_base_variant_id, wall_base_words},
      {"BuiltInKind", built_in_kind_variant_id, built_in_kind_words},
      {"Install", install_variant_id, install_words},
      {"BoxCorner", box_corner_variant_id, box_corner_words},
      {"ThicknessUnit", thickness_unit_variant_id, thickness_unit_words},
  };
}

TEST(NamesWords, EveryWordGivesItsPosition) {
  for (const WordCase& c : named_matchers()) {
    SCOPED_TRACE(c.name);
    // The expected position is read off the list itself, so this proves that matcher and list
    // agree. Fixed numbers are pinned in ThirdWordsAndSharedWords.
    for (std::size_t i = 0; i < c.words.size(); ++i)
      EXPECT_EQ(c.match(c.words[i]), VariantMatch(i));
    // Refused by all of them, and the message has to carry the matcher's own list.
    const VariantMatch m = c.match("nope");
    ASSERT_FALSE(m.has_value());
    EXPECT_EQ(m.error(), unknown_variant_message("nope", c.words));
  }
}

// The list is part of the case, so a word can be tried against a list that has no matcher of its
// own in the table above.
struct Refusal {
  std::string_view word;
  WordList words;
  const char* message;
};

// Many rows are near misses. `up` is a Toward word but not a GrowsX one, and blanks or capitals
// aren't forgiven. Hyphen and underscore aren't interchangeable either: corners are spelled
// `lower_left`, while `nail-down` and `half-drop` take the hyphen, and the swapped spelling is
// refused in all three.
TEST(NamesWords, RefusalsNameTheWordAndTheListInOrder) {
  const Refusal cases[] = {
      {"up", grows_x_words, "unknown variant `up`, expected `left` or `right`"},
      {"arch", door_kind_words, "unknown variant `arch`, expected `door` or `doorwall`"},
      {"north", toward_words,
       "unknown variant `north`, expected one of `left`, `right`, `up`, `down`"},
      {"Left", grows_x_words, "unknown variant `Left`, expected `left` or `right`"},
      {" left", grows_x_words, "unknown variant ` left`, expected `left` or `right`"},
      {"left ", grows_x_words, "unknown variant `left `, expected `left` or `right`"},
      {"", grows_x_words, "unknown variant ``, expected `left` or `right`"},
      {"z", axis_words, "unknown variant `z`, expected `x` or `y`"},
      {"z", joists_words, "unknown variant `z`, expected one of `x`, `y`, `unknown`"},
      {"lower-left", box_corner_words,
       "unknown variant `lower-left`, expected one of `lower_left`, `lower_right`, `upper_right`, "
       "`upper_left`"},
      {"nail_down", install_words,
       "unknown variant `nail_down`, expected one of `floating`, `nail-down`, `staple-down`, "
       "`glue-down`"},
      {"half_drop", match_words,
       "unknown variant `half_drop`, expected one of `straight`, `half-drop`, `none`"},
      {"MM", thickness_unit_words, "unknown variant `MM`, expected `inches` or `mm`"},
      {"stone", sill_words,
       "unknown variant `stone`, expected one of `none`, `wood`, `metal`, `aluminum-track`, "
       "`other`"},
      {"x", WordList{}, "unknown variant `x`, there are no variants"},
  };
  for (const Refusal& c : cases) {
    const VariantMatch m = match_variant(c.word, c.words);
    // Stops the test if the word was accepted, since there would be no message to compare.
    ASSERT_FALSE(m.has_value()) << c.word;
    EXPECT_EQ(m.error(), c.message);
  }
}

TEST(NamesWords, ThirdWordsAndSharedWords) {
  // The same word sits at a different place in each list: `none` is 2, 0 and 3 in these three. A
  // position means something only together with the list it came from.
  EXPECT_EQ(match_variant("none", match_words), VariantMatch(2));
  EXPECT_EQ(match_variant("none", underlayment_words), VariantMatch(0));
  EXPECT_EQ(match_variant("none", wall_base_words), VariantMatch(3));
  EXPECT_EQ(problem_kind_variant_id("other"), VariantMatch(6));
  // The constants must keep pointing at their word. `other` comes after none, wood, metal and
  // aluminum-track, so sill_other has to be 4; inserting a word before it without moving the
  // constant fails here.
  EXPECT_EQ(match_sill_variant("other"), VariantMatch(sill_other));
  EXPECT_EQ(subfloor_variant_id("other"), VariantMatch(subfloor_other));
  EXPECT_EQ(wall_base_variant_id("other"), VariantMatch(wall_base_other));
  EXPECT_EQ(built_in_kind_variant_id("other"), VariantMatch(built_in_kind_other));
  EXPECT_EQ(match_variant("separate", underlayment_words), VariantMatch(underlayment_separate));
}

TEST(NamesWords, TowardBytesNameBadBytesAsReplacement) {
  EXPECT_EQ(match_toward_variant_bytes("down"), VariantMatch(3));
  // c3 opens a two-byte character, but the bracket can't complete it. Only the c3 is replaced and
  // the bracket stays in the message.
  const VariantMatch m = match_toward_variant_bytes("\xc3(");
  ASSERT_FALSE(m.has_value());
  EXPECT_EQ(m.error(), "unknown variant `\uFFFD(`, expected one of `left`, `right`, `up`, `down`");
}

}  // namespace
}  // namespace plyfold::job
