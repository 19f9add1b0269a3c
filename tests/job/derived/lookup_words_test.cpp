/*
 * Checks small text helpers: possessives, name phrases, inch marks, sill and north words, the key
 * made from a case name, and the search for 9x9 tile in text and JSON. Each test is a table of
 * inputs beside the exact text or value wanted. Many rows sit at an edge, such as blank text,
 * letters outside ASCII or the ends of an integer type.
 */
#include "job/derived/lookup_words.hpp"

#include <gtest/gtest.h>

#include <string>

namespace plyfold::job {
namespace {

using base::JsonArray;
using base::JsonObject;
using base::JsonValue;

using Pair = std::pair<std::string_view, std::string_view>;

TEST(LookupWords, NonblankText) {
  // The no-break space counts as blank too, so a test for ASCII spaces alone would not do.
  const std::optional<std::string> absent, blank(" \u00a0\t"), empty(""), ann(" Ann ");
  EXPECT_EQ(nonblank_text(absent), std::nullopt);
  EXPECT_EQ(nonblank_text(blank), std::nullopt);
  EXPECT_EQ(nonblank_text(empty), std::nullopt);
  EXPECT_EQ(nonblank_text(ann), "Ann");
}

TEST(LookupWords, Possessive) {
  // A final s in either case takes a bare apostrophe. The name is not trimmed, so "Den  " keeps
  // its spaces before the 's.
  const Pair cases[] = {
      {"Kitchen", "Kitchen's"}, {"Stairs", "Stairs'"}, {"LIVING ROOMS", "LIVING ROOMS'"},
      {"Closets", "Closets'"},  {"Den  ", "Den  's"},  {"", "'s"},
      {"Boss's", "Boss's'"},    {"Café", "Café's"}};
  for (const auto& [name, want] : cases) EXPECT_EQ(possessive(name), want) << name;
}

TEST(LookupWords, TheNamePhrase) {
  // One capitalized word is lowered at its first letter, including É. "TV" and "iPad" keep their
  // inner capitals, and names of several words stay as typed. A blank name becomes "the
  // furniture".
  const Pair cases[] = {{"Sofa", "the sofa"},           {"TV", "the TV"},
                        {"Big Chair", "the Big Chair"}, {"desk", "the desk"},
                        {"   ", "the furniture"},       {"", "the furniture"},
                        {"Élan", "the élan"},           {"iPad", "the iPad"},
                        {"  Bed ", "the bed"},          {"A", "the a"},
                        {"9 Drawer", "the 9 Drawer"}};
  for (const auto& [name, want] : cases) EXPECT_EQ(the_name_phrase(name), want) << name;
}

TEST(LookupWords, WithInchMark) {
  // The mark is added only after a final digit, so "36 " with its trailing space and an already
  // marked 36" stay unchanged.
  const Pair cases[] = {
      {"36", "36\""}, {"36 ", "36 "}, {"", ""}, {"3'0", "3'0\""}, {"36\"", "36\""}};
  for (const auto& [text, want] : cases) EXPECT_EQ(with_inch_mark(text), want) << text;
}

TEST(LookupWords, SillLabel) {
  EXPECT_EQ(sill_label(Sill::of(SillKind::none)), "No sill");
  EXPECT_EQ(sill_label(Sill::of(SillKind::wood)), "Wood");
  EXPECT_EQ(sill_label(Sill::of(SillKind::metal)), "Metal");
  EXPECT_EQ(sill_label(Sill::of(SillKind::aluminum_track)), "Aluminum track");
  EXPECT_EQ(sill_label(Sill::other("  marble ")), "marble");
  EXPECT_EQ(sill_label(Sill::other("  ")), "Other");
}

TEST(LookupWords, NormalizeDegrees) {
  // Results lie above -180 and up to 180, so -180 becomes 180 and 270 becomes 270 - 360 = -90. The
  // two extremes must work without overflow, which rules out negating the input first.
  const std::pair<std::int64_t, std::int16_t> cases[] = {
      {0, 0},   {180, 180}, {270, -90}, {-180, 180}, {540, 180}, {-181, 179},    {181, -179},
      {360, 0}, {-360, 0},  {90, 90},   {-90, -90},  {719, -1},  {INT64_MAX, 7}, {INT64_MIN, -8}};
  for (const auto& [in, want] : cases) EXPECT_EQ(normalize_degrees(in), want) << in;
}

TEST(LookupWords, NorthText) {
  EXPECT_EQ(north_text(0), "North is up");
  EXPECT_EQ(north_text(180), "North is down");
  EXPECT_EQ(north_text(45), "North 45 deg right of up");
  EXPECT_EQ(north_text(-90), "North 90 deg left of up");
  EXPECT_EQ(north_text(-179), "North 179 deg left of up");
  // The size of INT16_MIN, 32768, does not fit in 16 bits, so it has to be worked out in a wider
  // type.
  EXPECT_EQ(north_text(INT16_MIN), "North 32768 deg left of up");
}

TEST(LookupWords, CaseKey) {
  // Each run of characters other than letters and digits becomes one hyphen, with none left at
  // either end; text with no letters or digits gives an empty key. Lowering also covers letters
  // such as Å and Ç.
  const Pair cases[] = {{"Oak & Pine Ave", "oak-pine-ave"},
                        {"  St. Clair  ", "st-clair"},
                        {"José", "josé"},
                        {"***", ""},
                        {"", ""},
                        {"--Lee--", "lee"},
                        {"O'Brien-Smith", "o-brien-smith"},
                        {"ÅSA 2", "åsa-2"},
                        {"Ünal\u00a0\u00a0Çelik", "ünal-çelik"}};
  for (const auto& [text, want] : cases) EXPECT_EQ(case_key(text), want) << text;
}

TEST(LookupWords, CaseKeyKeepsSixtyCharacters) {
  EXPECT_EQ(case_key(std::string(70, 'A')), std::string(60, 'a'));
  // Cutting at 60 characters would leave the hyphen after the 59 letters as the last one, so end
  // hyphens must also go after the cut.
  EXPECT_EQ(case_key(std::string(59, 'b') + " more"), std::string(59, 'b'));
  EXPECT_EQ(case_key(std::string(60, 'c')), std::string(60, 'c'));
  // Characters, not bytes: 61 two-byte letters keep 60 of them.
  std::string wide;
  for (int i = 0; i < 61; ++i) wide += "É";
  std::string want;
  for (int i = 0; i < 60; ++i) want += "é";
  EXPECT_EQ(case_key(wide), want);
}

TEST(LookupWords, Mentions9x9Tile) {
  // The three characters must stand together, with x in either case. Spaces or inch marks between
  // them mean no match.
  EXPECT_TRUE(mentions_9x9_tile("old 9X9 tile"));
  EXPECT_TRUE(mentions_9x9_tile("9x9"));
  EXPECT_FALSE(mentions_9x9_tile("9 x 9"));
  EXPECT_FALSE(mentions_9x9_tile("9\"x9\""));
  EXPECT_FALSE(mentions_9x9_tile("9x"));
  EXPECT_FALSE(mentions_9x9_tile(""));
}

TEST(LookupWords, ValueMentions9x9Tile) {
  // The search goes down through nested arrays and objects and looks at object keys as well as
  // values, so a key of "9x9" matches even with a null value. Numbers, booleans and null do not
  // match.
  EXPECT_TRUE(value_mentions_9x9_tile(JsonValue("9x9 here")));
  EXPECT_TRUE(
      value_mentions_9x9_tile(JsonValue(JsonArray{JsonValue(1), JsonArray{JsonValue("a 9X9")}})));
  EXPECT_TRUE(value_mentions_9x9_tile(JsonValue(JsonObject{{"9x9", JsonValue()}})));
  EXPECT_TRUE(
      value_mentions_9x9_tile(JsonValue(JsonObject{{"k", JsonObject{{"j", JsonValue("9x9")}}}})));
  EXPECT_FALSE(value_mentions_9x9_tile(JsonValue(99.0)));
  EXPECT_FALSE(value_mentions_9x9_tile(JsonValue(true)));
  EXPECT_FALSE(value_mentions_9x9_tile(JsonValue()));
  EXPECT_FALSE(value_mentions_9x9_tile(JsonValue(JsonObject{{"a", JsonValue("9 x 9")}})));
}

TEST(LookupWords, AsbestosWarning) {
  EXPECT_EQ(asbestos_tile_warning({"Kitchen", "Hall"}),
            "9x9 tile (asbestos) noted on the job: Kitchen, Hall.");
  // Without any places to name, the colon goes too and the sentence ends with its full stop.
  EXPECT_EQ(asbestos_tile_warning({}), "9x9 tile (asbestos) noted on the job.");
}

}  // namespace
}  // namespace plyfold::job
