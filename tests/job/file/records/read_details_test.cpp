// Room details, heights, noted floors and pads, over the value tree and the
// text: each case is read by both engines, which must agree on the record or
// on the message; the text engine also gives the line of the failure in the
// pretty-printed text.
#include "job/file/records/read_details.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "job/file/values/read_enum.hpp"
#include "read_both.hpp"
#include "typed_thick.hpp"

namespace plyfold::job {
namespace {

// The parse result is dereferenced without a check, so a size given here must be one that parses.
// Sizes that are refused appear as JSON in VentRefusals instead.
VentSize size(std::string_view typed) { return *parse_vent_size(typed); }
// The initialisers go in a fixed order: the value-tree reader for an object, the one for an array,
// then the text reader, a single function that takes either form.
constexpr Readers<Vent> vent{vent_from_object, vent_from_array, vent_from_text};
constexpr Readers<Named> named{named_from_object, named_from_array, named_from_text};
constexpr Readers<Appliances> appliances{appliances_from_object, appliances_from_array,
                                         appliances_from_text};
constexpr Readers<Fixtures> fixtures{fixtures_from_object, fixtures_from_array, fixtures_from_text};
constexpr Readers<RoomDetails> room_details_readers{
    room_details_from_object, room_details_from_array, room_details_from_text};
constexpr Readers<PlacedDetails> placed_details_readers{
    placed_details_from_object, placed_details_from_array, placed_details_from_text};
constexpr Readers<SubfloorProblem> problem{subfloor_problem_from_object,
                                           subfloor_problem_from_array, subfloor_problem_from_text};
constexpr Readers<BuiltIn> built_in{built_in_from_object, built_in_from_array, built_in_from_text};
constexpr Readers<Heights> heights{heights_from_object, heights_from_array, heights_from_text};
// Noted and Pad share one array reader, since by position both are a text followed by a thickness.
// Their object readers stay apart because the key of the text differs: `words` in Noted, `name` in
// Pad.
constexpr Readers<Noted> noted{noted_from_object, text_thickness_from_array<Noted>,
                               noted_from_text};
constexpr Readers<Pad> pad{pad_from_object, text_thickness_from_array<Pad>, pad_from_text};

// Takes the expected sentence from the thickness parser itself, so the cases that use it follow
// the parser's wording if that changes. The string is static because a reference is returned; a
// plain local would be gone by the time the caller read it.
const std::string& bad_thickness() {
  static const std::string text = units::thickness_or_text("thick").error();
  return text;
}

// Keys may come in either order, while an array gives the count first and then the size. Blanks
// around a size do not count: " 2 1/4 x 12 " equals the size parsed from "2 1/4 x 12". 99 is the
// highest count that reads; VentRefusals has 100.
TEST(ReadDetailsTest, VentReads) {
  expect_reads(vent, {
                         {R"({"count": 2, "size": "4x10"})", {2, size("4x10")}},
                         {R"({"size": "4x10", "count": 2})", {2, size("4x10")}},
                         {R"([2, "4x10"])", {2, size("4x10")}},
                         {R"([1, " 2 1/4 x 12 "])", {1, size("2 1/4 x 12")}},
                         {R"({"count": 99, "size": "4 x 12"})", {99, size("4 x 12")}},
                     });
}

TEST(ReadDetailsTest, VentRefusals) {
  expect_refusals(
      vent,
      {
          {R"([2])", "invalid length 1, expected struct Vent with 2 elements", 3},
          {R"([])", "invalid length 0, expected struct Vent with 2 elements", 1},
          {R"([2, "4x10", 3])", "invalid length 3, expected fewer elements in array", 4,
           "trailing characters"},
          {R"({"count": 0, "size": "4x10"})", "a count is a whole number from 1 to 99, not 0", 2},
          {R"({"count": 100, "size": "4x10"})", "a count is a whole number from 1 to 99, not 100",
           2},
          {R"({"count": -2, "size": "4x10"})", "a count is a whole number from 1 to 99, not -2", 2},
          {R"({"size": "4x10", "count": 100})", "a count is a whole number from 1 to 99, not 100",
           4},
          {R"({"count": "2", "size": "4x10"})", "invalid type: string \"2\", expected i64", 2},
          {R"({"count": 2.5, "size": "4x10"})", "invalid type: floating point `2.5`, expected i64",
           2},
          {R"({})", "missing field `count`", 1},
          {R"({"size": "4x10"})", "missing field `count`", 3},
          {R"({"count": 2})", "missing field `size`", 3},
          {R"({"count": 2, "size": null})", "invalid type: null, expected a string", 3},
          {R"({"count": 2, "size": "0x10"})", "A vent's size can't be 0.", 4},
          {R"({"count": 2, "size": " "})",
           "Type the size in inches, across x long: 4x10, 4 x 12, 2 1/4 x 12.", 4},
          {R"({"count": 2, "size": " four by ten "})",
           "Can't read \"four by ten\". Type the size in inches, across x long: 4x10, 4 x 12, 2 "
           "1/4 x 12.",
           4},
          {R"({"Count": 2, "size": "4x10"})", "unknown field `Count`, expected `count` or `size`",
           2},
          {R"("4x10")", "invalid type: string \"4x10\", expected struct Vent", 1},
      });
}

// A name that is left out reads as an empty text, and a name that is given keeps its blanks,
// unlike a vent's size.
TEST(ReadDetailsTest, Named) {
  expect_reads(named, {
                          {R"({"count": 3})", {"", 3}},
                          {R"({"name": " Bar fridge ", "count": 1})", {" Bar fridge ", 1}},
                          {R"(["Bar fridge", 2])", {"Bar fridge", 2}},
                      });
  // An empty array is reported as length 1, not 0. The missing name takes its default, so the
  // first element that cannot be done without is the count, at index 1, and that index is what the
  // message shows. A null name is not a name left out and is refused.
  expect_refusals(
      named,
      {
          {R"({"name": null, "count": 1})", "invalid type: null, expected a string", 2},
          {R"([])", "invalid length 1, expected struct Named with 2 elements", 1},
          {R"(["Bar fridge"])", "invalid length 1, expected struct Named with 2 elements", 3},
          {R"({"name": "x"})", "missing field `count`", 3},
          {R"({"name": "x", "count": 0})", "a count is a whole number from 1 to 99, not 0", 4},
          {R"({"name": "x", "count": 1, "size": 2})",
           "unknown field `size`, expected `name` or `count`", 4},
      });
}

// No field is required here, so an empty object and an empty array both give the default record,
// and a short array leaves the fields after its end at their defaults: [null, 2] sets just the
// refrigerator.
TEST(ReadDetailsTest, Appliances) {
  Appliances dishwasher_only;
  dishwasher_only.dishwasher = true;
  Appliances fridge;
  fridge.refrigerator = 2;
  // The two entries of `other` are written in different forms in the same list, an object without
  // a name and an array, to show that the form is chosen for each element by itself.
  Appliances own;
  own.oven = 1;
  own.other = {{"", 2}, {"Wine cooler", 1}};
  expect_reads(appliances, {
                               {R"({})", {}},
                               {R"([])", {}},
                               {R"({"oven": null})", {}},
                               {R"({"dishwasher": false})", {}},
                               {R"([null, null, null, null, true])", dishwasher_only},
                               {R"([null, 2])", fridge},
                               {R"({"other": [{"count": 2}, ["Wine cooler", 1]], "oven": 1})", own},
                           });
  // Null stands for none in the counts but not in `dishwasher`, a plain yes or no, nor in `other`,
  // a list that is empty rather than absent. Both may be left out, yet neither may be null.
  // `toilet` is a key of Fixtures and gets no leniency here.
  expect_refusals(
      appliances,
      {
          {R"({"dishwasher": null})", "invalid type: null, expected a boolean", 2},
          {R"({"other": null})", "invalid type: null, expected a sequence", 2},
          {R"([null, null, null, null, false, [], 1])",
           "invalid length 7, expected fewer elements in array", 8, "trailing characters"},
          {R"({"oven": 100})", "a count is a whole number from 1 to 99, not 100", 3},
          {R"({"washer": 0, "dryer": 1})", "a count is a whole number from 1 to 99, not 0", 2},
          {R"({"other": [[]]})", "invalid length 1, expected struct Named with 2 elements", 3},
          {R"({"Oven": 1})",
           "unknown field `Oven`, expected one of `oven`, `refrigerator`, `washer`, `dryer`, "
           "`dishwasher`, `other`",
           2},
          {R"({"toilet": 1})",
           "unknown field `toilet`, expected one of `oven`, `refrigerator`, `washer`, `dryer`, "
           "`dishwasher`, `other`",
           2},
      });
}

// The first `oven` leaves the field without a value, so a reader that looked for a set field to
// find duplicates would let the second one through. Duplicates have to be told by the keys already
// met.
TEST(ReadDetailsTest, AKeyWithNullStillCountsAsGiven) {
  // The value tree cannot hold a key twice; only the text meets this.
  const std::string text = "{\n  \"oven\": null,\n  \"oven\": 2\n}";
  const auto read = read_whole_text(text, appliances_from_text);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().message, "duplicate field `oven`");
  EXPECT_EQ(read.error().line, 3U);

  // Refused at the second key, before its colon.
  const std::string twice = "{\n  \"molding\": \"T-bar\",\n  \"molding\": \"none\"\n}";
  // Column 11 is the closing quote of the second key: two blanks, the opening quote in column 3,
  // the seven letters of the word in columns 4 to 10, then the quote. A reader that looked for
  // duplicates after the colon would give a later column.
  EXPECT_EQ(read_whole_text(twice, heights_from_text).error(),
            (TextReadError{"duplicate field `molding`", 3, 11}));
}

// By position the fields run toilet, pedestal sink, laundry tub, floor drain, other, so the two
// nulls in the last reading case skip the sink and the tub and the 2 lands on the floor drain.
TEST(ReadDetailsTest, Fixtures) {
  Fixtures some;
  some.toilet = 1;
  some.floor_drain = 2;
  some.other = {{"Bidet", 1}};
  expect_reads(fixtures, {
                             {R"({})", {}},
                             {R"([])", {}},
                             {R"({"toilet": 1, "floor_drain": 2, "other": [["Bidet", 1]]})", some},
                             {R"([1, null, null, 2, [{"name": "Bidet", "count": 1}]])", some},
                         });
  // A count must be written as a whole number: 1.0 is refused although its value is whole, and the
  // message shows it as it was typed, with the decimal.
  expect_refusals(
      fixtures,
      {
          {R"({"other": null})", "invalid type: null, expected a sequence", 2},
          {R"([null, null, null, null, [], 1])",
           "invalid length 6, expected fewer elements in array", 7, "trailing characters"},
          {R"({"Toilet": 1})",
           "unknown field `Toilet`, expected one of `toilet`, `pedestal_sink`, `laundry_tub`, "
           "`floor_drain`, `other`",
           2},
          {R"({"toilet": 1.0})", "invalid type: floating point `1.0`, expected i64", 2},
      });
}

TEST(ReadDetailsTest, RoomDetailsReads) {
  // The word "none" is an answer that is stored, whereas null leaves the field without a value.
  // Both are read below and must give different records.
  RoomDetails wall_none;
  wall_none.wall_base = WallBase::of(WallBaseKind::none);
  // The same distinction holds for joists: "unknown" is a value of its own and must not fold into
  // the null that means nothing was given.
  RoomDetails joists_unknown;
  joists_unknown.joists = Joists::unknown;
  RoomDetails other_subfloor;
  other_subfloor.subfloor = Subfloor::other(" tile over slab ");
  RoomDetails concrete;
  concrete.subfloor = Subfloor::of(SubfloorKind::concrete);
  // In the array form an empty object and null differ. The `{}` in second place gives an
  // Appliances that is present with nothing in it, while the null after it leaves the fixtures
  // absent, so the expected record sets one and not the other.
  RoomDetails by_position;
  by_position.vents = {{2, size("4x10")}};
  by_position.appliances = Appliances{};
  by_position.joists = Joists::x;
  by_position.planks = Planks::along;
  // The text for this record gives its keys out of field order and mixes forms: the built-in is an
  // array whose kind is a keyed word, and the problem is an object whose kind is written with a
  // null content.
  RoomDetails full;
  full.subfloor_problems = {{ProblemKind::squeaks, "hall", std::nullopt}};
  full.built_ins = {{BuiltInKind::other("bar"), 1, BuiltInBase::furniture}};
  full.wall_base = WallBase::other("rubber");
  full.planks = Planks::across;
  expect_reads(room_details_readers,
               {
                   {R"({})", {}},
                   {R"([])", {}},
                   {R"({"appliances": null, "fixtures": null, "subfloor": null})", {}},
                   {R"({"wall_base": "none"})", wall_none},
                   {R"({"wall_base": {"none": null}})", wall_none},
                   {R"({"wall_base": null})", {}},
                   {R"({"joists": "unknown"})", joists_unknown},
                   {R"({"joists": null})", {}},
                   {R"({"subfloor": {"other": " tile over slab "}})", other_subfloor},
                   {R"({"subfloor": {"concrete": null}})", concrete},
                   {R"({"subfloor": "concrete"})", concrete},
                   {R"([[[2, "4x10"]], {}, null, null, [], null, [], "x", "along"])", by_position},
                   {R"({"planks": "across", "wall_base": {"other": "rubber"},
                     "built_ins": [[{"other": "bar"}, 1, "furniture"]],
                     "subfloor_problems": [{"kind": {"squeaks": null}, "where": "hall"}]})",
                    full},
               });
}

// The list of words that both unknown-subfloor messages below end with. A word added to or moved
// within the subfloor kinds changes those messages and has to be changed here too.
constexpr std::string_view subfloor_words_text =
    "one of `concrete`, `plywood`, `osb`, `plank-boards`, `particleboard`, `existing-floor`, "
    "`other`";

TEST(ReadDetailsTest, RoomDetailsRefusals) {
  static const std::string unknown_slab =
      "unknown variant `slab`, expected " + std::string(subfloor_words_text);
  static const std::string unknown_capitals =
      "unknown variant `Concrete`, expected " + std::string(subfloor_words_text);
  expect_refusals(
      room_details_readers,
      {
          {R"({"vents": null})", "invalid type: null, expected a sequence", 2},
          {R"({"subfloor_problems": null})", "invalid type: null, expected a sequence", 2},
          {R"({"built_ins": null})", "invalid type: null, expected a sequence", 2},
          {R"({"appliances": "oven"})", "invalid type: string \"oven\", expected struct Appliances",
           2},
          {R"({"fixtures": 1})", "invalid type: integer `1`, expected struct Fixtures", 2},
          {R"({"vents": [3]})", "invalid type: integer `3`, expected struct Vent", 3},
          {R"({"subfloor": "other"})", "invalid type: unit variant, expected newtype variant", 3},
          {R"({"subfloor": "other", "joists": "x"})",
           "invalid type: unit variant, expected newtype variant", 2},
          {R"({"subfloor": {"other": null}})", "invalid type: null, expected a string", 3},
          {R"({"subfloor": "slab"})", unknown_slab, 2},
          {R"({"subfloor": "Concrete"})", unknown_capitals, 2},
          {R"({"joists": "z"})", "unknown variant `z`, expected one of `x`, `y`, `unknown`", 2},
          {R"({"planks": "Across"})", "unknown variant `Across`, expected `across` or `along`", 2},
          {R"({"wall_base": {"cove": "tall"}})", "invalid type: string \"tall\", expected unit", 3},
          {R"([[], null, null, null, [], null, [], null, null, null])",
           "invalid length 10, expected fewer elements in array", 11, "trailing characters"},
          {R"({"Vents": []})",
           "unknown field `Vents`, expected one of `vents`, `appliances`, `fixtures`, "
           "`subfloor`, `subfloor_problems`, `wall_base`, `built_ins`, `joists`, `planks`",
           2},
          {R"({"room": "Kitchen"})",
           "unknown field `room`, expected one of `vents`, `appliances`, `fixtures`, "
           "`subfloor`, `subfloor_problems`, `wall_base`, `built_ins`, `joists`, `planks`",
           2},
      });
}

TEST(ReadDetailsTest, DetailWordsOutOfForm) {
  // Over the text a word's object form is read by hand, so its faults of
  // form have sentences of their own; the value tree words them as a map.
  expect_refusals(room_details_readers,
                  {
                      {R"({"subfloor": {}})", "invalid value: map, expected map with a single key",
                       2, "expected value"},
                      {R"({"subfloor": {"concrete": null, "osb": null}})",
                       "invalid value: map, expected map with a single key", 3, "expected value"},
                      {R"({"joists": 1})", "invalid type: integer `1`, expected string or map", 2,
                       "expected value"},
                      {R"({"planks": ["across"]})",
                       "invalid type: sequence, expected string or map", 2, "expected value"},
                  });
  // The kind of a problem cannot be absent, so null is not taken as none here; it is treated like
  // any other value that is neither a word nor a keyed word.
  expect_refusals(problem, {
                               {R"({"kind": null})", "invalid type: null, expected string or map",
                                2, "expected value"},
                           });
  // These texts are not valid JSON, so no value tree can be built from them and the text engine is
  // run alone. Each breaks off at a different step of reading a keyed word: the colon, the key,
  // the end of the object, the null content.
  const std::string keyed[][2] = {
      {"{\"joists\": {\"x\" null}}", "expected `:`"},
      {"{\"joists\": {1: null}}", "key must be a string"},
      {"{\"joists\": {", "EOF while parsing an object"},
      {"{\"joists\": {\"x\": nul}}", "expected ident"},
  };
  for (const auto& [text, message] : keyed) {
    const auto read = read_whole_text(text, room_details_from_text);
    // The check must stop the test, because the error is read on the next line and exists only if
    // the read failed. Streaming the text tells which row of the table was at fault.
    ASSERT_FALSE(read) << text;
    EXPECT_EQ(read.error().message, message) << text;
  }
}

TEST(ReadDetailsTest, PlacedDetails) {
  // The tread thickness is typed with its inch mark, which the JSON below has to escape.
  PlacedDetails stairs = new_room_details("Stairs");
  stairs.tread_thickness = thick("1 1/16\"");
  stairs.joists = Joists::y;
  // Only the room is required, so an array of one element reads and gives what new_room_details
  // makes for that name. The last case fills in every position, with null or an empty list for
  // what is not set, and must equal the keyed form.
  expect_reads(
      placed_details_readers,
      {
          {R"(["Kitchen"])", new_room_details("Kitchen")},
          {R"({"room": "Kitchen"})", new_room_details("Kitchen")},
          {R"({"joists": "y", "tread_thickness": "1 1/16\"", "room": "Stairs"})", stairs},
          {R"(["Stairs", "1 1/16\"", [], null, null, null, [], null, [], "y", null])", stairs},
      });
  static const std::string unreadable = bad_thickness();
  expect_refusals(
      placed_details_readers,
      {
          {R"([])", "invalid length 0, expected struct PlacedDetails with 11 elements", 1},
          {R"({"tread_thickness": "3/4\""})", "missing field `room`", 3},
          {R"({"vents": []})", "missing field `room`", 3},
          {R"({"room": null})", "invalid type: null, expected a string", 2},
          {R"({"room": "K", "tread_thickness": "thick"})", unreadable, 4},
          {R"({"room": "K", "tread_thickness": 3})", "invalid type: integer `3`, expected a string",
           3},
          {R"({"room": "K", "vents": null})", "invalid type: null, expected a sequence", 3},
          {R"(["K", null, [], null, null, null, [], null, [], null, null, 1])",
           "invalid length 12, expected fewer elements in array", 13, "trailing characters"},
          {R"({"Room": "K"})",
           "unknown field `Room`, expected one of `room`, `tread_thickness`, `vents`, "
           "`appliances`, `fixtures`, `subfloor`, `subfloor_problems`, `wall_base`, "
           "`built_ins`, `joists`, `planks`",
           2},
          {R"("K")", "invalid type: string \"K\", expected struct PlacedDetails", 1},
      });
}

// For a problem, "other" is a word without content, unlike the "other" of a subfloor or a wall
// base. So the bare word and the form with null both read, while a text inside it is refused as
// not a unit.
TEST(ReadDetailsTest, SubfloorProblem) {
  expect_reads(
      problem,
      {
          {R"({"kind": "other"})", {ProblemKind::other, std::nullopt, std::nullopt}},
          {R"({"kind": {"other": null}})", {ProblemKind::other, std::nullopt, std::nullopt}},
          {R"(["moisture"])", {ProblemKind::moisture, std::nullopt, std::nullopt}},
          {R"(["soft-spots", "by the tub", null])",
           {ProblemKind::soft_spots, "by the tub", std::nullopt}},
          {R"({"words": "w", "kind": "old-adhesive", "where": null})",
           {ProblemKind::old_adhesive, std::nullopt, "w"}},
      });
  // The capital in `Cracks` and `Where` is enough for a refusal: words and keys are matched by
  // exact case.
  expect_refusals(
      problem,
      {
          {R"([])", "invalid length 0, expected struct SubfloorProblem with 3 elements", 1},
          {R"({"where": "hall"})", "missing field `kind`", 3},
          {R"({"kind": "Cracks"})",
           "unknown variant `Cracks`, expected one of `cracks`, `uneven`, `moisture`, `squeaks`, "
           "`soft-spots`, `old-adhesive`, `other`",
           2},
          {R"({"kind": {"other": "gap"}})", "invalid type: string \"gap\", expected unit", 3},
          {R"(["cracks", null, null, null])", "invalid length 4, expected fewer elements in array",
           5, "trailing characters"},
          {R"({"kind": "cracks", "Where": "x"})",
           "unknown field `Where`, expected one of `kind`, `where`, `words`", 3},
      });
}

// The base may be null or left off the end of the array. For the kind, "other" carries a text, so
// it has to be written in the keyed form, while the fixed words read bare or keyed with null.
TEST(ReadDetailsTest, BuiltIn) {
  expect_reads(built_in, {
                             {R"({"count": 2, "what": "vanity"})",
                              {BuiltInKind::of(BuiltInWhat::vanity), 2, std::nullopt}},
                             {R"(["cabinets", 2])",
                              {BuiltInKind::of(BuiltInWhat::cabinets), 2, std::nullopt}},
                             {R"([{"other": "bar"}, 1, "furniture"])",
                              {BuiltInKind::other("bar"), 1, BuiltInBase::furniture}},
                             {R"({"what": {"kitchen-island": null}, "count": 1, "base": null})",
                              {BuiltInKind::of(BuiltInWhat::kitchen_island), 1, std::nullopt}},
                         });
  expect_refusals(
      built_in,
      {
          {R"({"count": 2})", "missing field `what`", 3},
          {R"({})", "missing field `what`", 1},
          {R"({"what": "vanity"})", "missing field `count`", 3},
          {R"(["vanity"])", "invalid length 1, expected struct BuiltIn with 3 elements", 3},
          {R"([])", "invalid length 0, expected struct BuiltIn with 3 elements", 1},
          {R"({"what": "vanity", "count": 0})", "a count is a whole number from 1 to 99, not 0", 4},
          {R"(["vanity", 0, null])", "a count is a whole number from 1 to 99, not 0", 4},
          {R"({"what": "other", "count": 1})",
           "invalid type: unit variant, expected newtype variant", 2},
          {R"({"what": "vanity", "count": 1, "base": "wall"})",
           "unknown variant `wall`, expected `cabinet` or `furniture`", 4},
          {R"(["vanity", 1, null, null])", "invalid length 4, expected fewer elements in array", 5,
           "trailing characters"},
      });
}

// Each of the three fields may be absent, so an empty object, an empty array and an array of three
// nulls must all give the default record. The same Noted value is expected in either side's place,
// written by key and by position.
TEST(ReadDetailsTest, Heights) {
  const Noted oak{"Oak", thick("3/4\"")};
  expect_reads(heights,
               {
                   {R"({"other_side": ["Oak", "3/4\""]})", {oak, std::nullopt, std::nullopt}},
                   {R"({"other_side": {"words": "Oak", "thickness": "3/4\""}})",
                    {oak, std::nullopt, std::nullopt}},
                   {R"({})", {}},
                   {R"([])", {}},
                   {R"([null, null, null])", {}},
                   {R"([null, {"thickness": "3/4\"", "words": "Oak"}, "T-bar"])",
                    {std::nullopt, oak, "T-bar"}},
               });
  expect_refusals(
      heights,
      {
          {R"({"other_side": "Oak"})", "invalid type: string \"Oak\", expected struct Noted", 2},
          {R"([null, null, null, null])", "invalid length 4, expected fewer elements in array", 5,
           "trailing characters"},
          {R"({"Molding": "T-bar"})",
           "unknown field `Molding`, expected one of `other_side`, `there_now`, `molding`", 2},
          {R"({"there_now": {"name": "Oak"}})",
           "unknown field `name`, expected `words` or `thickness`", 3},
          {R"({"molding": 1})", "invalid type: integer `1`, expected a string", 2},
          {R"("Oak")", "invalid type: string \"Oak\", expected struct Heights", 1},
      });
}

TEST(ReadDetailsTest, NotedAndPad) {
  static const std::string unreadable = bad_thickness();
  expect_reads(noted, {
                          {R"([])", {}},
                          {R"(["Tile"])", {"Tile", std::nullopt}},
                          {R"({"thickness": "12mm"})", {std::nullopt, thick("12mm")}},
                      });
  // Neither field is required, so what can fail is the form, the key or the thickness text.
  expect_refusals(
      noted,
      {
          {R"(["a", null, null])", "invalid length 3, expected fewer elements in array", 4,
           "trailing characters"},
          {R"({"words": "Tile", "thickness": "thick"})", unreadable, 4},
          {R"({"name": "Tile"})", "unknown field `name`, expected `words` or `thickness`", 2},
      });
  expect_reads(pad, {
                        {R"(["Rebond"])", {"Rebond", std::nullopt}},
                        {R"({})", {}},
                        {R"(["Rebond", "7/16\""])", {"Rebond", thick("7/16\"")}},
                    });
  expect_refusals(
      pad, {
               {R"(["a", null, null])", "invalid length 3, expected fewer elements in array", 4,
                "trailing characters"},
               {R"({"thickness": "thick"})", unreadable, 3},
               {R"({"thickness": "thick", "name": "x"})", unreadable, 2},
               {R"(["a", "thick"])", unreadable, 4},
               {R"(["a", "thick", 1])", unreadable, 4},
               {R"({"name": null, "Name": "x"})",
                "unknown field `Name`, expected `name` or `thickness`", 3},
               {R"({"words": "x"})", "unknown field `words`, expected `name` or `thickness`", 2},
               {R"(1)", "invalid type: integer `1`, expected struct Pad", 1},
           });
}

TEST(ReadDetailsTest, ListsRefuseNullAndReadEachElement) {
  EXPECT_EQ(vent_list_from_value(parsed("null")).error().message,
            "invalid type: null, expected a sequence");
  // The first element is good and the second is not: the list gives no partial result, and the
  // element's own message comes through unchanged, without its index.
  EXPECT_EQ(named_list_from_value(parsed(R"([{"count": 1}, 2])")).error().message,
            "invalid type: integer `2`, expected struct Named");
  EXPECT_EQ(*subfloor_problem_list_from_value(parsed(R"([["uneven"]])")),
            (std::vector<SubfloorProblem>{{ProblemKind::uneven, std::nullopt, std::nullopt}}));
  EXPECT_EQ(built_in_list_from_value(parsed(R"([["vanity"]])")).error().message,
            "invalid length 1, expected struct BuiltIn with 3 elements");
  // This call passes the array itself instead of the value that holds it, and mixes both forms of
  // the record in one list. The order of the rooms is kept.
  EXPECT_EQ(*placed_details_list_from_value(*parsed(R"([["A"], {"room": "B"}])").if_array()),
            (std::vector<PlacedDetails>{new_room_details("A"), new_room_details("B")}));
}

// The reader for the content of `separate` is handed in as an argument, so this checks that
// pad_from_value fits that slot and that a pad in array form reads there too.
TEST(ReadDetailsTest, PadAsTheContentOfSeparate) {
  const auto separate =
      underlayment_from_value(parsed(R"({"separate": ["Rebond"]})"), pad_from_value);
  ASSERT_TRUE(separate);
  EXPECT_EQ(*separate, Underlayment::separate(Pad{"Rebond", std::nullopt}));
}

}  // namespace
}  // namespace plyfold::job
