// Furniture marks of drawn rooms and of the job, over the value tree and the
// text: each case is read by both engines, which must agree on the record or
// on the message; the text engine also gives the line of the failure in the
// pretty-printed text.
#include "job/file/records/read_furniture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "read_both.hpp"

namespace plyfold::job {
namespace {

// The three readers stand in the order object, array, text, so the shared helpers can run one
// table of cases through both engines.
constexpr Readers<Furniture> furniture{furniture_from_object, furniture_from_array,
                                       furniture_from_text};
constexpr Readers<PlacedFurniture> furniture_readers{
    placed_furniture_from_object, placed_furniture_from_array, placed_furniture_from_text};

// Unwraps the parse at once, so it must be given a side that parses, such as "7'0".
FurnitureSide side(std::string_view typed) { return *parse_furniture_side(typed); }

// Lengths are held in sixteenths of an inch: 3'4 is 40 inches, and 40 * 16 = 640; -12'0 is -144
// inches, which gives -2304.
const Furniture sofa{"Sofa", side("7'0"), side("3'0"), {640, -2304}, false};

// The message quotes the spot text without its blanks, so this one constant serves for both "x"
// and " x " below.
constexpr std::string_view spot_message =
    "Can't read \"x\" as a spot. Write it as a drawn corner is: 3'4, -12'0.";
constexpr std::string_view size_zero = "A piece of furniture can't be 0 wide or deep.";
constexpr std::string_view size_over = "A piece of furniture is at most 100'0 wide or deep.";

// Leaving out the turn and giving 0 mean the same, and 90 sets the flag. The turn is also the one
// element an array may omit, so four elements are enough. An empty name is accepted.
TEST(ReadFurnitureTest, FurnitureReads) {
  Furniture turned = sofa;
  turned.turned = true;
  Furniture wide = sofa;
  // The side's text is stored without its surrounding blanks, next to its length: 3'0 is 36
  // inches, and 36 * 16 = 576.
  wide.width = FurnitureSide{"3'0", 576};
  Furniture largest = sofa;
  // The upper limit is inclusive: 100'0 is read here, while 100'1 is refused in the next test.
  largest.width = side("100'0");
  expect_reads(
      furniture,
      {
          {R"({"name": "Sofa", "width": "7'0", "depth": "3'0", "at": ["3'4", "-12'0"]})", sofa},
          {R"({"at": ["3'4", "-12'0"], "turned": 0, "depth": "3'0", "width": "7'0",
                        "name": "Sofa"})",
           sofa},
          {R"({"name": "Sofa", "width": "7'0", "depth": "3'0", "at": ["3'4", "-12'0"],
                        "turned": 90})",
           turned},
          {R"(["Sofa", "7'0", "3'0", ["3'4", "-12'0"]])", sofa},
          {R"(["Sofa", "7'0", "3'0", ["3'4", "-12'0"], 90])", turned},
          {R"(["Sofa", "  3'0 ", "3'0", ["3'4", " -12'0"]])", wide},
          {R"(["Sofa", "100'0", "3'0", [" 3'4 ", "-12'0"]])", largest},
          {R"(["", "7'0", "3'0", ["3'4", "-12'0"]])",
           Furniture{"", side("7'0"), side("3'0"), {640, -2304}, false}},
      });
  EXPECT_EQ(side("  3'0 "), (FurnitureSide{"3'0", 576}));
}

TEST(ReadFurnitureTest, FurnitureRefusals) {
  expect_refusals(
      furniture,
      {
          // The spot: both texts, the first refused named; not an array.
          {R"(["Sofa", "7'0", "3'0", ["x", "1'0"]])", spot_message, 9},
          {R"(["Sofa", "7'0", "3'0", [" x ", "y"]])", spot_message, 9},
          {R"(["Sofa", "7'0", "3'0", "3'4, -12'0"])",
           "invalid type: string \"3'4, -12'0\", expected an array of length 2", 5},
          {R"(["Sofa", "7'0", "3'0", ["3'4"]])", "invalid length 1, expected an array of length 2",
           7},
          {R"(["Sofa", "7'0", "3'0", ["3'4", "1'0", "2'0"]])",
           "invalid length 3, expected fewer elements in array", 8, "trailing characters"},
          {R"(["Sofa", "7'0", "3'0", [3, 4]])", "invalid type: integer `3`, expected a string", 6},
          {R"(["Sofa", "7'0", "3'0", null])", "invalid type: null, expected an array of length 2",
           5},
          // The sides.
          {R"(["Sofa", "0", "3'0", ["3'4", "-12'0"]])", size_zero, 4},
          {R"(["Sofa", "7'0", "100'1", ["3'4", "-12'0"]])", size_over, 5},
          {R"(["Sofa", 36, "3'0", ["3'4", "-12'0"]])",
           "invalid type: integer `36`, expected a string", 3},
          // The turn.
          {R"(["Sofa", "7'0", "3'0", ["3'4", "-12'0"], 45])",
           "A piece of furniture is turned 0 or 90 (degrees), not 45.", 10},
          {R"(["Sofa", "7'0", "3'0", ["3'4", "-12'0"], 180])",
           "A piece of furniture is turned 0 or 90 (degrees), not 180.", 10},
          {R"(["Sofa", "7'0", "3'0", ["3'4", "-12'0"], 270])",
           "A piece of furniture is turned 0 or 90 (degrees), not 270.", 10},
          {R"(["Sofa", "7'0", "3'0", ["3'4", "-12'0"], 70000])",
           "invalid value: integer `70000`, expected u16", 9},
          {R"(["Sofa", "7'0", "3'0", ["3'4", "-12'0"], -90])",
           "invalid value: integer `-90`, expected u16", 9},
          {R"(["Sofa", "7'0", "3'0", ["3'4", "-12'0"], 90.0])",
           "invalid type: floating point `90.0`, expected u16", 9},
          {R"(["Sofa", "7'0", "3'0", ["3'4", "-12'0"], null])", "invalid type: null, expected u16",
           9},
          // The form.
          {R"(["Sofa", "7'0", "3'0"])",
           "invalid length 3, expected struct Furniture with 5 elements", 5},
          {R"([])", "invalid length 0, expected struct Furniture with 5 elements", 1},
          {R"(["Sofa", "7'0", "3'0", ["3'4", "-12'0"], 0, 1])",
           "invalid length 6, expected fewer elements in array", 10, "trailing characters"},
          {R"({"name": "Sofa", "room": "Den"})",
           "unknown field `room`, expected one of `name`, `width`, `depth`, `at`, `turned`", 3},
          {R"({"width": "7'0", "at": ["3'4", "-12'0"]})", "missing field `name`", 7},
          {R"({"name": "Sofa", "width": "7'0", "at": ["3'4", "-12'0"]})", "missing field `depth`",
           8},
          {R"("sofa")", "invalid type: string \"sofa\", expected struct Furniture", 1},
      });
}

// The room comes first in the array form and moves the other elements back by one, so five
// elements are needed and the turn is the sixth.
TEST(ReadFurnitureTest, PlacedFurnitureReads) {
  const PlacedFurniture want{"r1", "Bed", side("5'0"), side("6'8"), {640, -2304}, false};
  PlacedFurniture turned = want;
  turned.turned = true;
  expect_reads(furniture_readers,
               {
                   {R"({"room": "r1", "name": "Bed", "width": "5'0", "depth": "6'8",
                        "at": ["3'4", "-12'0"]})",
                    want},
                   {R"(["r1", "Bed", "5'0", "6'8", ["3'4", "-12'0"]])", want},
                   {R"(["r1", "Bed", "5'0", "6'8", ["3'4", "-12'0"], 90])", turned},
                   {R"({"turned": 90, "at": ["3'4", "-12'0"], "depth": "6'8", "width": "5'0",
                        "name": "Bed", "room": "r1"})",
                    turned},
               });
}

TEST(ReadFurnitureTest, PlacedFurnitureRefusals) {
  expect_refusals(
      furniture_readers,
      {
          {R"(["r1", "Bed", "5'0", "6'8"])",
           "invalid length 4, expected struct PlacedFurniture with 6 elements", 6},
          {R"(["r1", "Bed", "5'0", "6'8", ["3'4", "-12'0"], 90, 0])",
           "invalid length 7, expected fewer elements in array", 11, "trailing characters"},
          {R"({"width": "5'0", "depth": "6'8", "at": ["3'4", "-12'0"]})", "missing field `room`",
           8},
          {R"({"Room": "r1"})",
           "unknown field `Room`, expected one of `room`, `name`, `width`, `depth`, `at`, `turned`",
           2},
          {R"({"room": "r1", "wall": 2})",
           "unknown field `wall`, expected one of `room`, `name`, `width`, `depth`, `at`, `turned`",
           3},
          {R"(["r1", "Bed", "5'0", "6'8", ["x", "y"]])", spot_message, 10},
          {R"(["r1", "Bed", "5'0", "0'0", ["3'4", "-12'0"]])", size_zero, 6},
          {R"(["r1", "Bed", "5'0", "6'8", ["3'4", "-12'0"], 45])",
           "A piece of furniture is turned 0 or 90 (degrees), not 45.", 11},
          {R"(7)", "invalid type: integer `7`, expected struct PlacedFurniture", 1},
      });
}

// Covers the value tree lists. Objects and arrays may be mixed in one list, and here both spell
// the same sofa.
TEST(ReadFurnitureTest, Lists) {
  const base::JsonValue list = parsed(
      R"([{"name": "Sofa", "width": "7'0", "depth": "3'0", "at": ["3'4", "-12'0"]},
          ["Sofa", "7'0", "3'0", ["3'4", "-12'0"]]])");
  const auto read = furniture_list_from_value(list);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, (std::vector<Furniture>{sofa, sofa}));
  // A faulty element is refused under the name of its struct, which tells the two list readers
  // apart.
  EXPECT_EQ(furniture_list_from_value(parsed(R"(["sofa"])")).error().message,
            "invalid type: string \"sofa\", expected struct Furniture");
  EXPECT_EQ(placed_furniture_list_from_value(parsed(R"(["bed"])")).error().message,
            "invalid type: string \"bed\", expected struct PlacedFurniture");
  // Null does not stand for an empty list.
  EXPECT_EQ(furniture_list_from_value(parsed("null")).error().message,
            "invalid type: null, expected a sequence");
}

}  // namespace
}  // namespace plyfold::job
