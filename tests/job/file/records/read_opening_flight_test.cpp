// Measured flights of stairs over the value tree and the text.
#include "job/file/records/read_opening_flight.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "job/file/values/read_print.hpp"

namespace plyfold::job {
namespace {

// Runs JSON samples for a flight of stairs through two routes and expects the same Flight, or the
// same refusal message, from both. flight_tree parses a sample and picks the reader for its shape,
// while flight_text prints the parsed value back as indented text and reads that. The two table
// tests send their rows through both helpers. A sample on which the routes word the refusal
// differently stands outside the tables, and lists of flights are checked last.
ValueRead<Flight> flight_tree(std::string_view json) {
  const base::JsonValue v = parsed(json);
  if (const auto* o = v.if_object()) return flight_from_object(*o);
  if (const auto* a = v.if_array()) return flight_from_array(*a);
  return kind::Record<Flight>::from_value(v);
}

// Because the sample is parsed and printed again before it is read, an expected line number counts
// lines of the printed text, not of the literal in the table.
TextRead<Flight> flight_text(std::string_view json) {
  return read_whole_text(base::json_to_pretty(parsed(json)), flight_from_text);
}

// The values follow the member order of Flight. The last four, riser, top_riser, add_riser and
// notes, stay empty, and both a left-out key and a null must read as that.
Flight basement() { return Flight{"F1", "Hall", "3'0", "10\"", 13, {}, {}, {}, {}}; }

TEST(ReadFlightTest, FlightInBothForms) {
  Flight full = basement();
  full.riser = "7 1/2";
  full.top_riser = "7";
  // An explicit false has to stay distinct from the unset add_riser of basement(), just as the
  // empty second note has to stay in the list.
  full.add_riser = false;
  full.notes = std::vector<std::string>{"open left", ""};
  const struct {
    std::string_view json;
    Flight want;
  } cases[] = {
      {R"({"id": "F1", "at": "Hall", "width": "3'0", "step": "10\"", "steps": 13})", basement()},
      {R"(["F1", "Hall", "3'0", "10\"", 13, null, null, null, null])", basement()},
      {R"(["F1", "Hall", "3'0", "10\"", 13, "7 1/2", "7", false, ["open left", ""]])", full},
      {R"({"notes": ["open left", ""], "add_riser": false, "top_riser": "7", "riser": "7 1/2",
          "steps": 13, "step": "10\"", "width": "3'0", "at": "Hall", "id": "F1"})",
       full},
      {R"({"id": "F1", "at": "Hall", "width": "3'0", "step": "10\"", "steps": 4294967295})",
       [] {
         // 4294967295 is 2^32 - 1, the largest count a u32 holds; the refusal table tries the next
         // number up.
         Flight most = basement();
         most.steps = 4294967295U;
         return most;
       }()},
  };
  for (const auto& c : cases) {
    const auto t = flight_tree(c.json);
    ASSERT_TRUE(t) << c.json << ": " << t.error().message;
    EXPECT_EQ(*t, c.want) << c.json;
    const auto x = flight_text(c.json);
    ASSERT_TRUE(x) << c.json << ": " << x.error().message;
    EXPECT_EQ(*x, c.want) << c.json;
  }
}

struct FlightRefusal {
  std::string_view json;
  std::string_view message;
  std::uint64_t line = 0;  // in the pretty text; 0 when not checked
};

TEST(ReadFlightTest, FlightRefusals) {
  // The number in the message is not the length of the array. Five to eight elements all report 8
  // while four report 4: riser, top_riser and add_riser may be left off the end, but notes at
  // index 8 must be present in an array, though an object may omit it.
  constexpr std::string_view too_short_8 =
      "invalid length 8, expected struct Flight with 9 elements";
  const FlightRefusal cases[] = {
      {"[]", "invalid length 0, expected struct Flight with 9 elements"},
      {R"(["F1"])", "invalid length 1, expected struct Flight with 9 elements"},
      {R"(["F1", "Hall", "3'0", "10\""])",
       "invalid length 4, expected struct Flight with 9 elements"},
      {R"(["F1", "Hall", "3'0", "10\"", 13])", too_short_8, 7},
      {R"(["F1", "Hall", "3'0", "10\"", 13, null])", too_short_8},
      {R"(["F1", "Hall", "3'0", "10\"", 13, null, null])", too_short_8},
      {R"(["F1", "Hall", "3'0", "10\"", 13, null, null, null])", too_short_8},
      {"{}", "missing field `id`", 1},
      {R"({"id": "F1", "width": "3'0", "step": "1", "steps": 1})", "missing field `at`"},
      {R"({"id": "F1", "at": "H", "width": "3'0", "step": "1"})", "missing field `steps`"},
      {R"({"id": "F1", "at": "H", "width": "3'0", "step": "1", "steps": -1})",
       "invalid value: integer `-1`, expected u32"},
      {R"({"id": "F1", "at": "H", "width": "3'0", "step": "1", "steps": 4294967296})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"id": "F1", "at": "H", "width": "3'0", "step": "1", "steps": 13.5})",
       "invalid type: floating point `13.5`, expected u32"},
      {R"({"id": "F1", "at": "H", "width": "3'0", "step": "1", "steps": "13"})",
       "invalid type: string \"13\", expected u32"},
      {R"({"id": null})", "invalid type: null, expected a string"},
      {R"({"notes": "x"})", "invalid type: string \"x\", expected a sequence"},
      {R"({"notes": [1]})", "invalid type: integer `1`, expected a string"},
      {R"({"Id": "F1"})",
       "unknown field `Id`, expected one of `id`, `at`, `width`, `step`, `steps`, `riser`, "
       "`top_riser`, `add_riser`, `notes`"},
      {"\"F1\"", "invalid type: string \"F1\", expected struct Flight"},
  };
  // Both routes must give the same message, and the text route must also say where the fault lies.
  // A failed ASSERT ends the whole test, so later rows are then not tried.
  for (const FlightRefusal& c : cases) {
    const auto t = flight_tree(c.json);
    ASSERT_FALSE(t) << c.json;
    EXPECT_EQ(t.error().message, c.message) << c.json;
    const auto x = flight_text(c.json);
    ASSERT_FALSE(x) << c.json;
    EXPECT_EQ(x.error().message, c.message) << c.json;
    EXPECT_TRUE(x.error().placed()) << c.json;
    if (c.line != 0) {
      EXPECT_EQ(x.error().line, c.line) << c.json;
    }
  }
  // The tree route knows the array has ten elements and reports that count, whereas the text route
  // meets a tenth element where it needs the closing bracket. One expected message cannot cover
  // both.
  const std::string_view ten = R"(["F1", "H", "3'0", "1", 13, null, null, null, null, 1])";
  EXPECT_EQ(flight_tree(ten).error().message,
            "invalid length 10, expected fewer elements in array");
  EXPECT_EQ(flight_text(ten).error().message, "trailing characters");
}

TEST(ReadFlightTest, ListsOfFlights) {
  const base::JsonValue list =
      parsed(R"([["F1", "Hall", "3'0", "10\"", 13, null, null, null, null]])");
  EXPECT_EQ(*flight_list_from_value(list), std::vector<Flight>{basement()});
  EXPECT_EQ(*flight_list_from_value(*list.if_array()), std::vector<Flight>{basement()});
  const std::string pretty = base::json_to_pretty(list);
  // The list reader expects to start inside the array, so the opening bracket is consumed by hand
  // first.
  JobTextReader reader(pretty);
  reader.skip_blanks();
  reader.bump();
  EXPECT_EQ(*flight_list_from_text(reader), std::vector<Flight>{basement()});
  EXPECT_EQ(flight_list_from_value(parsed("[7]")).error().message,
            "invalid type: integer `7`, expected struct Flight");
}

}  // namespace
}  // namespace plyfold::job
