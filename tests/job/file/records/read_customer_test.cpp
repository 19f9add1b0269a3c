// Merged rooms, start corners and the customer, over the value tree and the
// text.
#include "job/file/records/read_customer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "base/json_parse.hpp"
#include "data/job_all.hpp"
#include "job/file/job_writer.hpp"
#include "job/file/records/read_both.hpp"
#include "job/file/write.hpp"
#include "job/file/write_records.hpp"

namespace plyfold::job {

namespace {

// The fourth reader is left at its default, which read_tree uses for a value that is neither an
// object nor a list, such as the text "M1".
constexpr Readers<Merge> merge{merge_from_object, merge_from_array, merge_from_text};
constexpr Readers<Start> start{start_from_object, start_from_array, start_from_text};
constexpr Readers<Customer> customer{customer_from_object, customer_from_array, customer_from_text};

TEST(ReadCustomerTest, MergeStartIsOptionalOnlyInTheObjectForm) {
  // Expected from two spellings: an object with its keys in another order, and a list whose last
  // entry is the start, itself written as a list.
  const Merge plan{"M1", "Open plan", {"LR", "D1"}, MergeStart{"LR", 2}};
  // The object may leave the start out, while the list has to hold a null in its place.
  const Reads<Merge> reads[] = {
      {R"({"id": "M1", "name": "Open plan", "parts": ["LR", "D1"]})",
       Merge{"M1", "Open plan", {"LR", "D1"}, std::nullopt}},
      {R"(["M2", "", [], null])", Merge{"M2", "", {}, std::nullopt}},
      {R"({"start": {"part": "LR", "corner": 2}, "parts": ["LR", "D1"], "name": "Open plan",
           "id": "M1"})",
       plan},
      {R"(["M1", "Open plan", ["LR", "D1"], ["LR", 2]])", plan},
  };
  // Runs each case through both engines, the value tree first and then the text.
  expect_reads_as_written(merge, reads);
  const Refusal cases[] = {
      {"[\"M1\", \"Open plan\", [\"LR\"]\n]",
       "invalid length 3, expected struct Merge with 4 elements", 2},
      {R"({"id": "M1", "name": "x", "parts": null})", "invalid type: null, expected a sequence", 1},
      {R"({"id": "M1", "name": "x", "parts": ["LR", 3]})",
       "invalid type: integer `3`, expected a string", 1},
      {R"({"id": "M1"})", "missing field `name`", 1},
      {"{\"id\": \"M1\", \"name\": \"x\", \"parts\": [],\n \"start\": [\"LR\"]}",
       "invalid length 1, expected struct MergeStart with 2 elements", 2},
      {R"({"id": "M1", "name": "x", "parts": [], "start": "LR"})",
       "invalid type: string \"LR\", expected struct MergeStart", 1},
      {R"({"id": "M1", "room": "x"})",
       "unknown field `room`, expected one of `id`, `name`, `parts`, `start`", 1},
      {R"("M1")", "invalid type: string \"M1\", expected struct Merge", 1},
  };
  expect_refusals_as_written(merge, cases);
  // The tree's parser refuses a key met twice; only the text meets it here.
  EXPECT_EQ(
      read_as_written(
          merge,
          "{\"id\": \"M1\", \"name\": \"x\", \"parts\": [],\n \"start\": null,\n \"start\": null}")
          .error()
          .message,
      "duplicate field `start`");
}

TEST(ReadCustomerTest, StartBoxCornerMayBeLeftOff) {
  // Unlike a merge, a start may be a list without its last entry: two entries read the same as
  // three with a null at the end.
  const Reads<Start> reads[] = {
      {R"({"room": "D1", "corner": 0})", Start{"D1", 0, std::nullopt}},
      {R"({"room": "D1", "corner": 0, "box_corner": null})", Start{"D1", 0, std::nullopt}},
      {R"(["D1", 3])", Start{"D1", 3, std::nullopt}},
      {R"(["D1", 3, null])", Start{"D1", 3, std::nullopt}},
      {R"(["D1", 0, "lower_left"])", Start{"D1", 0, BoxCorner::lower_left}},
      {R"({"box_corner": "lower_right", "corner": 1, "room": "D2"})",
       Start{"D2", 1, BoxCorner::lower_right}},
      {R"(["D3", 2, "upper_right"])", Start{"D3", 2, BoxCorner::upper_right}},
      {R"(["M1", 3, "upper_left"])", Start{"M1", 3, BoxCorner::upper_left}},
  };
  expect_reads_as_written(start, reads);
  // One entry is too few, yet the message names the full 3. A whole number out of range, -1, is an
  // invalid value, while 1.5 and "1" are of the wrong type. Names of box corners must match in
  // case.
  const Refusal cases[] = {
      {R"(["D1"])", "invalid length 1, expected struct Start with 3 elements", 1},
      {R"([])", "invalid length 0, expected struct Start with 3 elements", 1},
      {R"(["D1", -1])", "invalid value: integer `-1`, expected usize", 1},
      {R"(["D1", 1.5])", "invalid type: floating point `1.5`, expected usize", 1},
      {R"(["D1", "1"])", "invalid type: string \"1\", expected usize", 1},
      {"[\"D1\", 0,\n \"LOWER_LEFT\"]",
       "unknown variant `LOWER_LEFT`, expected one of `lower_left`, `lower_right`, "
       "`upper_right`, `upper_left`",
       2},
      {R"({"corner": 0})", "missing field `room`", 1},
      {R"({"room": "D1"})", "missing field `corner`", 1},
      {R"({"room": "D1", "corner": 0, "box": 1})",
       "unknown field `box`, expected one of `room`, `corner`, `box_corner`", 1},
  };
  expect_refusals_as_written(start, cases);
  // An entry too many is worded differently by the two engines, so it can't go into the table
  // above and is checked over the tree alone.
  EXPECT_EQ(read_tree(start, R"(["D1", 0, null, 1])").error().message,
            "invalid length 4, expected fewer elements in array");
}

TEST(ReadCustomerTest, CustomerArrayNeedsAllSixPositions) {
  // Nothing given and an empty text are different customers, and the cases below make sure that
  // neither turns into the other.
  const Customer none{};
  const Customer blank{"", "", "", "", "", ""};
  // In the object a missing key and a null both mean nothing given. The list has no missing keys,
  // so it needs a null in each empty place. Texts are taken as they are: " Lee " keeps its blanks.
  const Reads<Customer> reads[] = {
      {"{}", none},
      {"[null, null, null, null, null, null]", none},
      {R"({"last_name": null, "city": "Springfield"})",
       Customer{std::nullopt, std::nullopt, std::nullopt, std::nullopt, "Springfield",
                std::nullopt}},
      {R"(["", "", "", "", "", ""])", blank},
      {R"({"entry_code": "", "city": "", "address": "", "name": "", "first_name": "",
           "last_name": ""})",
       blank},
      {R"([" Lee ", "Ann", null, "12 Elm St", null, "#4321"])",
       Customer{" Lee ", "Ann", std::nullopt, "12 Elm St", std::nullopt, "#4321"}},
  };
  expect_reads_as_written(customer, reads);
  // Five entries are refused even though all six may be null. The bracket on the second line is
  // where the list turns out to be short.
  const Refusal cases[] = {
      {"[]", "invalid length 0, expected struct Customer with 6 elements", 1},
      {"[null, null, null, null, null\n]",
       "invalid length 5, expected struct Customer with 6 elements", 2},
      {R"({"phone": "555"})",
       "unknown field `phone`, expected one of `last_name`, `first_name`, `name`, `address`, "
       "`city`, `entry_code`",
       1},
      {R"({"last_name": 5})", "invalid type: integer `5`, expected a string", 1},
      {"true", "invalid type: boolean `true`, expected struct Customer", 1},
  };
  expect_refusals_as_written(customer, cases);
  // The first value is null and the key still counts as written, so a repeat is told by the key
  // and not by whether a value was stored.
  EXPECT_EQ(read_as_written(customer, "{\"city\": null,\n \"city\": \"x\"}").error().message,
            "duplicate field `city`");
  // The tree has the whole list at hand and can give its length of 7.
  EXPECT_EQ(read_tree(customer, "[null, null, null, null, null, null, null]").error().message,
            "invalid length 7, expected fewer elements in array");
  // The text engine has its six entries and meets a seventh where the list should end, so it
  // speaks of what is left over.
  EXPECT_EQ(read_as_written(customer, "[null, null, null, null, null, null, null]").error().message,
            "trailing characters");
  // The star takes the value out of a read that succeeded: a null is a good read holding no
  // customer, not an error. The next line asks the same of the tree.
  EXPECT_EQ(*read_whole_text("null", read_optional_customer), std::nullopt);
  EXPECT_EQ(*read_optional_customer_value(base::JsonValue{}), std::nullopt);
}

TEST(ReadCustomerTest, ListsOfMergesAndStarts) {
  // One list mixes the two forms, so each entry is read by its own shape.
  const auto starts = base::parse_json(R"([["D1", 0], {"room": "D2", "corner": 1}])");
  ASSERT_TRUE(starts);
  const std::vector<Start> want{{"D1", 0, std::nullopt}, {"D2", 1, std::nullopt}};
  EXPECT_EQ(*start_list_from_value(*starts), want);
  // The same reader also takes the array itself, without the value around it.
  EXPECT_EQ(*start_list_from_value(*starts->if_array()), want);
  // Null is refused here rather than taken as an empty list.
  EXPECT_EQ(merge_list_from_value(base::JsonValue{}).error().message,
            "invalid type: null, expected a sequence");
  JobTextReader reader(R"([["M", "n", [], null]])");
  reader.skip_blanks();
  // Steps over the opening bracket, which the list reader expects to be behind it already.
  reader.bump();
  EXPECT_EQ(*merge_list_from_text(reader), (std::vector<Merge>{{"M", "n", {}, std::nullopt}}));
  // The list reader leaves the closing bracket for its caller.
  EXPECT_EQ(reader.skip_blanks(), ']');
}

TEST(ReadCustomerTest, ReadsWhatTheWriterWrites) {
  const Job job = test_data::job_all();
  // The lines below dereference all three, so a sample job without one of them has to end the test
  // here.
  ASSERT_TRUE(job.customer && job.merges && job.starts);
  // Runs one record through the real writer and returns its text. The writer works on `out`, so
  // the text is complete once serialize has returned, and ok() tells whether the writing went
  // well.
  const auto written = [](auto serialize, const auto& record) {
    std::string out;
    JobWriter w(out);
    serialize(record, w);
    EXPECT_TRUE(w.ok());
    return out;
  };
  // From here each record goes out and comes back through both engines. Equality with the original
  // means that no field is lost and none is written in a form the readers refuse.
  const std::string c = written(serialize_customer, *job.customer);
  EXPECT_EQ(*read_as_written(customer, c), *job.customer);
  EXPECT_EQ(*read_tree(customer, c), *job.customer);
  for (const Merge& m : *job.merges) {
    const std::string s = written(serialize_merge, m);
    EXPECT_EQ(*read_as_written(merge, s), m);
    EXPECT_EQ(*read_tree(merge, s), m);
  }
  for (const Start& st : *job.starts) {
    const std::string s = written(serialize_start, st);
    EXPECT_EQ(*read_as_written(start, s), st);
    EXPECT_EQ(*read_tree(start, s), st);
  }
}

}  // namespace
}  // namespace plyfold::job
