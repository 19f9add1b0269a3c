// Lists of plain items and the list frame, over the value tree and the text.
#include "job/file/records/read_lists.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "job/file/records/read_drawn.hpp"
#include "job/file/values/read_print.hpp"
#include "kind_both.hpp"

namespace plyfold::job {

namespace {

using NumberList = kind::List<kind::U32>;
using Pairs = kind::List<kind::TextPair>;
using Outlines = kind::List<kind::List<kind::TextPair>>;

// Broken punctuation cannot pass through parsed, so these texts reach the reader raw.
TEST(ReadListsTest, ListPunctuationOverTheText) {
  struct Case {
    std::string_view text;
    // Compared whole: message, line and column.
    TextReadError error;
  };
  // Columns count from 1 and point at the offending character: in `[1,]` that is the bracket at 4,
  // in `[1 2]` the second number at 4. Where the text runs out, the column is that of the last
  // character, so `[1,` gives 3 and the empty text gives 0. A cut after a comma lacks a value; a
  // cut after an element lacks the rest of the list.
  const Case cases[] = {
      {"[1,]", {"trailing comma", 1, 4}},
      {"[1 2]", {"expected `,` or `]`", 1, 4}},
      {"[1,", {"EOF while parsing a value", 1, 3}},
      {"[1", {"EOF while parsing a list", 1, 2}},
      {"", {"EOF while parsing a value", 1, 0}},
      {"[,1]", {"expected value", 1, 2}},
      {"null", {"invalid type: null, expected a sequence", 1, 4}},
  };
  for (const Case& c : cases) {
    const auto r = read_whole_text(c.text, NumberList::from_text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error(), c.error) << c.text;
  }
}

// The capacity is checked as well as the size, so that an empty list in a job costs no allocation.
// White space between the brackets changes nothing.
TEST(ReadListsTest, EmptyListsReserveNothing) {
  for (const std::string_view text : {"[]", "[ \n ]"}) {
    EXPECT_EQ(*read_whole_text(text, NumberList::from_text), std::vector<std::uint32_t>{});
    const auto tree = number_list_from_value(parsed(text));
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->empty());
    EXPECT_EQ(tree->capacity(), 0u);
  }
}

TEST(ReadListsTest, NumberListsTakeTheWholeUnsigned32BitRange) {
  EXPECT_EQ(*number_list_from_value(parsed("[0, 4294967295]")),
            (std::vector<std::uint32_t>{0, 4294967295u}));
  EXPECT_EQ(*read_whole_text("[0, 4294967295]", NumberList::from_text),
            (std::vector<std::uint32_t>{0, 4294967295u}));
  // One step past either end of the range, -1 and 4294967296, is refused with the number quoted,
  // and neither a fraction nor a quoted number is converted.
  expect_both<NumberList>("[-1]", "invalid value: integer `-1`, expected u32");
  expect_both<NumberList>("[4294967296]", "invalid value: integer `4294967296`, expected u32");
  expect_both<NumberList>("[1.5]", "invalid type: floating point `1.5`, expected u32");
  expect_both<NumberList>("[\"1\"]", "invalid type: string \"1\", expected u32");
  expect_both<NumberList>("{}", "invalid type: map, expected a sequence");
}

// Text is kept exactly, leading space and empty string included.
TEST(ReadListsTest, TextLists) {
  EXPECT_EQ(*text_list_from_value(parsed(R"([" a", ""])")), (std::vector<std::string>{" a", ""}));
  expect_both<kind::List<kind::Text>>(R"(["a", null])", "invalid type: null, expected a string");
}

TEST(ReadListsTest, TextPairs) {
  const std::vector<TextPoint> want{{"3'4", "-12'0"}, {"0", "0"}};
  const std::string_view json = R"([["3'4", "-12'0"], ["0", "0"]])";
  EXPECT_EQ(*text_pair_list_from_value(parsed(json)), want);
  EXPECT_EQ(*read_whole_text(json, Pairs::from_text), want);
  expect_both<Pairs>(R"([["a"]])", "invalid length 1, expected an array of length 2");
  expect_both<Pairs>(R"([[]])", "invalid length 0, expected an array of length 2");
  expect_both<Pairs>(R"([["a", 1]])", "invalid type: integer `1`, expected a string");
  // The element's type is checked before the length: `[[1]]` is too short as well, yet the message
  // is about the number.
  expect_both<Pairs>(R"([[1]])", "invalid type: integer `1`, expected a string");
  expect_both<Pairs>(R"(["a"])", "invalid type: string \"a\", expected an array of length 2");
  // A third element splits the engines. The tree counts three, while the text reader has its two
  // and finds more where the bracket should be, so expect_both cannot be used.
  EXPECT_EQ(tree_message<Pairs>(R"([["a", "b", "c"]])"),
            "invalid length 3, expected fewer elements in array");
  EXPECT_EQ(text_message<Pairs>(R"([["a", "b", "c"]])"), "trailing characters");
}

TEST(ReadListsTest, ATextPairTooShortIsPlacedAfterItsBracket) {
  const auto r = read_whole_text(base::json_to_pretty(parsed(R"([["a"]])")), Pairs::from_text);
  // [ / [ / "a" / ] <- here
  EXPECT_EQ(r.error(), (TextReadError{"invalid length 1, expected an array of length 2", 4, 3}));
}

// An inner list may be empty. With one level of brackets too few, the text `"0"` turns up where a
// pair is expected, and the message speaks of the pair.
TEST(ReadListsTest, ListsOfTextPairs) {
  const std::string_view json = R"([[["0", "0"], ["1", "0"]], []])";
  const std::vector<std::vector<TextPoint>> want{{{"0", "0"}, {"1", "0"}}, {}};
  EXPECT_EQ(*text_pair_list_list_from_value(parsed(json)), want);
  EXPECT_EQ(*read_whole_text(json, Outlines::from_text), want);
  expect_both<Outlines>(R"([["0", "0"]])",
                        "invalid type: string \"0\", expected an array of length 2");
  expect_both<Outlines>(R"([null])", "invalid type: null, expected a sequence");
}

// The named readers expect the opening bracket to be consumed already, so each reader is bumped
// once first. They stop short of the closing bracket: in `[1, 2]` position 5 is the `]`, which is
// left to the caller.
TEST(ReadListsTest, NamedTextReadersStandInsideTheBrackets) {
  JobTextReader numbers("[1, 2]");
  numbers.bump();
  EXPECT_EQ(*number_list_from_text(numbers), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(numbers.position(), 5u);
  JobTextReader texts(R"(["a"])");
  texts.bump();
  EXPECT_EQ(*text_list_from_text(texts), std::vector<std::string>{"a"});
  JobTextReader pairs(R"([["a", "b"]])");
  pairs.bump();
  EXPECT_EQ(*text_pair_list_from_text(pairs), (std::vector<TextPoint>{{"a", "b"}}));
  JobTextReader outlines(R"([[]])");
  outlines.bump();
  EXPECT_EQ(*text_pair_list_list_from_text(outlines), (std::vector<std::vector<TextPoint>>{{}}));
}

// A long input may ask for only a limited block up front. Small counts are reserved exactly, while
// 100,000 windows get as many as fit in list_reservation_bytes, at most 1,048,576 bytes.
TEST(ReadListsTest, TheFirstReservationIsCapped) {
  EXPECT_EQ(first_reservation<Window>(0), 0u);
  EXPECT_EQ(first_reservation<Window>(10), 10u);
  EXPECT_EQ(first_reservation<Window>(100'000), list_reservation_bytes / sizeof(Window));
  EXPECT_LT(first_reservation<Window>(100'000), 100'000u);
  EXPECT_LE(first_reservation<Window>(100'000) * sizeof(Window), 1'048'576u);
}

// This count is above the capped first reservation, so the list has to grow while it is read and
// still keep every window.
TEST(ReadListsTest, AnArrayOfAHundredThousandRecordsReads) {
  const base::JsonArray windows(100'000, parsed(R"([1, "2'0", "3'0"])"));
  const auto list = window_list_from_value(windows);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 100'000u);
  EXPECT_EQ(list->front(), (Window{1, "2'0", "3'0"}));
}

// The first window reads and the second fails on its 2, so the refusal comes partway through. The
// tree must still equal its copy, which it would not if texts were moved out of it.
TEST(ReadListsTest, AFailedReadLeavesTheTreeWhole) {
  const base::JsonValue before = parsed(R"([[1, "a", "b"], [1, 2, "b"]])");
  const base::JsonValue tree = before;
  EXPECT_FALSE(window_list_from_value(tree));
  EXPECT_EQ(tree, before);
}

}  // namespace
}  // namespace plyfold::job
