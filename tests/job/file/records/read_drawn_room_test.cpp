// Drawn rooms, their doors and their stairs, over the value tree and the
// text: each case is read by both engines, which must agree on the record or
// on the message; the text engine also gives the line of the failure in the
// pretty-printed text, which is what names the failing field to the user.
#include "job/file/records/read_drawn_room.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json_write.hpp"
#include "read_both.hpp"

namespace plyfold::job {
namespace {

constexpr Readers<DrawnRoom> drawn_room_readers{drawn_room_from_object, drawn_room_from_array,
                                                drawn_room_from_text};
constexpr Readers<DrawnDoor> door{drawn_door_from_object, drawn_door_from_array,
                                  drawn_door_from_text};
constexpr Readers<DrawnFlight> flight{drawn_flight_from_object, drawn_flight_from_array,
                                      drawn_flight_from_text};

// Records with the required fields set and every other field none.
DrawnRoom drawn_room(std::string id, std::string name, std::string measured_by,
                     std::vector<TextPoint> corners) {
  DrawnRoom r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.measured_by = std::move(measured_by);
  r.corners = std::move(corners);
  return r;
}

// The wall is an unsigned number and 0 is a valid one, so it cannot serve as a mark for a wall
// left out.
DrawnDoor drawn_door(std::uint64_t wall, std::string from_corner, std::string width) {
  DrawnDoor d;
  d.wall = wall;
  d.from_corner = std::move(from_corner);
  d.width = std::move(width);
  return d;
}

// The style is asked for although JSON may leave it out, because a missing style reads as
// hollywood and not as none; a caller has to say which one it expects.
DrawnFlight drawn_flight(std::uint32_t steps, std::string tread, std::string riser,
                         StairStyle style) {
  DrawnFlight f;
  f.steps = steps;
  f.tread = std::move(tread);
  f.riser = std::move(riser);
  f.style = style;
  return f;
}

// The base room of this file. Tests copy it and change the copy, and its corners are texts in feet
// and inches, not lengths.
const DrawnRoom den = drawn_room("d1", "Den", "Ann", {{"3'4", "-12'0"}, {"0", "0"}});

TEST(ReadDrawnRoomTest, DrawnRoomReads) {
  // The same room with no corners. An empty outline is a valid reading, but the field itself must
  // be given, as the refusals show.
  DrawnRoom bare = den;
  bare.corners.clear();
  const DrawnRoom as_typed = drawn_room(" d1 ", "", " Ann", {{"x", " y "}});

  // Calling emplace without arguments makes a list that is present and empty. This record
  // therefore differs from `bare`, where the same fields hold nothing, and the cases with [] and
  // with null are matched against one each.
  DrawnRoom empty_lists = bare;
  empty_lists.holes.emplace();
  empty_lists.doors.emplace();
  empty_lists.open.emplace();
  empty_lists.windows.emplace();
  empty_lists.furniture.emplace();

  DrawnRoom full = den;
  // The second hole is an outline without corners. It is kept as an entry of its own, so the list
  // has two holes, not one.
  full.holes = {{{"1'0", "-1'0"}, {"2'0", "-1'0"}, {"2'0", "-2'0"}}, {}};
  full.doors = {drawn_door(0, "1'0", "3'0")};
  full.flight = drawn_flight(13, "10", "7", StairStyle::hollywood);
  full.open = {OpenWall{1, "Hall"}};
  full.windows = {Window{2, "1'6", "3'0"}};
  full.details = RoomDetails{};
  // Unlike the corners, the spot of a piece of furniture is turned into numbers, counted in
  // sixteenths of an inch: 3'4 is 40 inches, times 16 is 640, and -12'0 is -144 inches, times 16
  // is -2304. The closing false is what a field left out of the JSON reads as.
  full.furniture = {Furniture{
      "Sofa", *parse_furniture_side("7'0"), *parse_furniture_side("3'0"), {640, -2304}, false}};

  // The last two cases give the same full room with the forms swapped: what is an object in one is
  // mostly an array in the other, down to the door, the flight and the sofa. `details` written as
  // {} or [] gives a record that is present but has nothing set.
  expect_reads(
      drawn_room_readers,
      {
          {R"({"id": "d1", "name": "Den", "measured_by": "Ann",
               "corners": [["3'4", "-12'0"], ["0", "0"]]})",
           den},
          {R"({"corners": [["3'4", "-12'0"], ["0", "0"]], "measured_by": "Ann", "name": "Den",
               "id": "d1"})",
           den},
          {R"(["d1", "Den", "Ann", [["3'4", "-12'0"], ["0", "0"]]])", den},
          // Texts are kept as typed; corners are not read as lengths here, and
          // an outline of no corner reads.
          {R"([" d1 ", "", " Ann", [["x", " y "]]])", as_typed},
          {R"(["d1", "Den", "Ann", []])", bare},
          // Null is none and an empty array an empty list; the two stay apart.
          {R"({"id": "d1", "name": "Den", "measured_by": "Ann", "corners": [], "holes": null,
               "doors": null, "flight": null, "open": null, "windows": null, "details": null,
               "furniture": null})",
           bare},
          {R"(["d1", "Den", "Ann", [], [], [], null, [], [], null, []])", empty_lists},
          {R"({"id": "d1", "name": "Den", "measured_by": "Ann",
               "corners": [["3'4", "-12'0"], ["0", "0"]],
               "holes": [[["1'0", "-1'0"], ["2'0", "-1'0"], ["2'0", "-2'0"]], []],
               "doors": [[0, "1'0", "3'0"]],
               "flight": {"steps": 13, "tread": "10", "riser": "7"},
               "open": [{"wall": 1, "room": "Hall"}],
               "windows": [[2, "1'6", "3'0"]],
               "details": {},
               "furniture": [["Sofa", "7'0", "3'0", ["3'4", "-12'0"]]]})",
           full},
          {R"(["d1", "Den", "Ann", [["3'4", "-12'0"], ["0", "0"]],
               [[["1'0", "-1'0"], ["2'0", "-1'0"], ["2'0", "-2'0"]], []],
               [{"wall": 0, "from_corner": "1'0", "width": "3'0"}],
               [13, "10", "7"], [[1, "Hall"]], [{"wall": 2, "from_corner": "1'6", "width": "3'0"}],
               [], [{"name": "Sofa", "width": "7'0", "depth": "3'0", "at": ["3'4", "-12'0"]}]])",
           full},
      });
}

TEST(ReadDrawnRoomTest, DrawnRoomRefusals) {
  expect_refusals(
      drawn_room_readers,
      {
          // The form.
          {R"(["d1", "Den", "Ann"])",
           "invalid length 3, expected struct DrawnRoom with 11 elements", 5},
          {R"([])", "invalid length 0, expected struct DrawnRoom with 11 elements", 1},
          {R"(["d1", "Den", "Ann", [], null, null, null, null, null, null, null, null])",
           "invalid length 12, expected fewer elements in array", 13, "trailing characters"},
          {R"({"id": "d1", "measured_by": "Ann"})", "missing field `name`", 4},
          {R"({"id": "d1", "name": "Den"})", "missing field `measured_by`", 4},
          {R"({"id": "d1", "name": "Den", "measured_by": "Ann"})", "missing field `corners`", 5},
          // A faulty entry is reported before the fields that are missing.
          {R"({"id": 1})", "invalid type: integer `1`, expected a string", 2},
          {R"({"id": "d1", "Doors": []})",
           "unknown field `Doors`, expected one of `id`, `name`, `measured_by`, `corners`, "
           "`holes`, `doors`, `flight`, `open`, `windows`, `details`, `furniture`",
           3},
          {R"(7)", "invalid type: integer `7`, expected struct DrawnRoom", 1},
          // The corners.
          {R"(["d1", "Den", "Ann", null])", "invalid type: null, expected a sequence", 5},
          {R"(["d1", "Den", "Ann", ["3'4"]])",
           "invalid type: string \"3'4\", expected an array of length 2", 6},
          {R"(["d1", "Den", "Ann", [["3'4"]]])", "invalid length 1, expected an array of length 2",
           8},
          {R"(["d1", "Den", "Ann", [["3'4", "-12'0", "1'0"]]])",
           "invalid length 3, expected fewer elements in array", 9, "trailing characters"},
          {R"(["d1", "Den", "Ann", [[3, 4]]])", "invalid type: integer `3`, expected a string", 7},
          {R"(["d1", "Den", "Ann", [{"x": "3'4"}]])",
           "invalid type: map, expected an array of length 2", 6},
          // The holes: each is an outline, which refuses null.
          {R"(["d1", "Den", "Ann", [], [null]])", "invalid type: null, expected a sequence", 7},
          {R"(["d1", "Den", "Ann", [], [["3'4"]]])",
           "invalid type: string \"3'4\", expected an array of length 2", 8},
          {R"(["d1", "Den", "Ann", [], "none"])",
           "invalid type: string \"none\", expected a sequence", 6},
          // The records and lists of records inside.
          {R"(["d1", "Den", "Ann", [], null, ["door"]])",
           "invalid type: string \"door\", expected struct DrawnDoor", 8},
          {R"(["d1", "Den", "Ann", [], null, null, "stairs"])",
           "invalid type: string \"stairs\", expected struct DrawnFlight", 8},
          {R"(["d1", "Den", "Ann", [], null, null, null, ["open"]])",
           "invalid type: string \"open\", expected struct OpenWall", 10},
          {R"(["d1", "Den", "Ann", [], null, null, null, null, [true]])",
           "invalid type: boolean `true`, expected struct Window", 11},
          {R"(["d1", "Den", "Ann", [], null, null, null, null, null, 5])",
           "invalid type: integer `5`, expected struct RoomDetails", 11},
          {R"(["d1", "Den", "Ann", [], null, null, null, null, null, null, ["sofa"]])",
           "invalid type: string \"sofa\", expected struct Furniture", 13},
      });
}

TEST(ReadDrawnRoomTest, FaultsInsideARoomStandOnTheirOwnLine) {
  // The line is what names the failing field, so a fault deep in a room
  // must be placed where that field stands, not where the room ends.
  expect_refusals(
      drawn_room_readers,
      {
          {R"({"id": "d1", "name": "Den", "measured_by": "Ann", "corners": [],
               "doors": [{"wall": 0, "from_corner": "1", "width": "2", "kind": "window"}]})",
           "unknown variant `window`, expected `door` or `doorwall`", 11},
          {R"({"id": "d1", "name": "Den", "measured_by": "Ann", "corners": [],
               "doors": [{"wall": 0, "width": "2"}], "open": []})",
           "missing field `from_corner`", 10},
          {R"({"id": "d1", "name": "Den", "measured_by": "Ann", "corners": [],
               "flight": {"steps": 3, "tread": "10", "riser": "7", "tread_thickness": "7\""},
               "open": []})",
           "A thickness is at most 6\" (152.4mm).", 11},
          {R"({"id": "d1", "name": "Den", "measured_by": "Ann", "corners": [],
               "furniture": [["Sofa", "7'0", "3'0", ["x", "1'0"]]]})",
           "Can't read \"x\" as a spot. Write it as a drawn corner is: 3'4, -12'0.", 15},
      });
}

// The first three fields are required and the other five may be null or left out. The blanks typed
// before 1'0 and after 3'0 must survive, since the door keeps its lengths as texts.
TEST(ReadDrawnRoomTest, DrawnDoorReads) {
  DrawnDoor full = drawn_door(2, " 1'0", "3'0 ");
  full.to = "CPT-1";
  full.into = "2'0";
  full.kind = DoorKind::doorwall;
  // Here emplace returns the record it has just made, so one field can be set on it while the
  // others stay at their defaults.
  full.exterior.emplace().leads_to = "Porch";
  full.heights.emplace().molding = "quarter round";
  // A door whose kind is given as "door" is not equal to one without a kind. The reader fills in
  // no default for the kind, unlike the style of a flight.
  DrawnDoor plain_door = drawn_door(0, "1'0", "3'0");
  plain_door.kind = DoorKind::door;

  expect_reads(
      door,
      {
          {R"([0, "1'0", "3'0"])", drawn_door(0, "1'0", "3'0")},
          {R"({"width": "3'0", "from_corner": "1'0", "wall": 0})", drawn_door(0, "1'0", "3'0")},
          {R"({"wall": 0, "from_corner": "1'0", "width": "3'0", "to": null, "into": null,
                        "kind": null, "exterior": null, "heights": null})",
           drawn_door(0, "1'0", "3'0")},
          {R"({"wall": 0, "from_corner": "1'0", "width": "3'0", "kind": {"door": null}})",
           plain_door},
          {R"({"wall": 2, "from_corner": " 1'0", "width": "3'0 ", "to": "CPT-1",
                        "into": "2'0", "kind": "doorwall", "exterior": {"leads_to": "Porch"},
                        "heights": {"molding": "quarter round"}})",
           full},
          {R"([2, " 1'0", "3'0 ", "CPT-1", "2'0", "doorwall", ["Porch"],
                        [null, null, "quarter round"]])",
           full},
      });
}

// When more than one required field is missing, the first in field order is named: with just a
// width given, that is `wall`. An unknown key is reported ahead of missing ones, because it is met
// while the entries are still being read.
TEST(ReadDrawnRoomTest, DrawnDoorRefusals) {
  expect_refusals(
      door,
      {
          {R"([0, "1'0"])", "invalid length 2, expected struct DrawnDoor with 8 elements", 4},
          {R"([0, "1'0", "3'0", null, null, null, null, null, null])",
           "invalid length 9, expected fewer elements in array", 10, "trailing characters"},
          {R"({"width": "3'0"})", "missing field `wall`", 3},
          {R"({"wall": 0, "width": "3'0"})", "missing field `from_corner`", 4},
          {R"({"wall": 0, "from_corner": "1'0"})", "missing field `width`", 4},
          {R"({"wall": 0, "side": "left"})",
           "unknown field `side`, expected one of `wall`, `from_corner`, `width`, `to`, `into`, "
           "`kind`, `exterior`, `heights`",
           3},
          {R"([-1, "1'0", "3'0"])", "invalid value: integer `-1`, expected usize", 2},
          {R"([[1, 2], "1'0", "3'0"])", "invalid type: sequence, expected usize", 2},
          {R"([0, 12, "3'0"])", "invalid type: integer `12`, expected a string", 3},
          {R"([0, "1'0", "3'0", null, null, "window"])",
           "unknown variant `window`, expected `door` or `doorwall`", 7},
          {R"([0, "1'0", "3'0", null, null, null, true])",
           "invalid type: boolean `true`, expected struct Threshold", 8},
          {R"([0, "1'0", "3'0", null, null, null, {"leads_to": 1}])",
           "invalid type: integer `1`, expected a string", 9},
          {R"([0, "1'0", "3'0", null, null, null, null, "high"])",
           "invalid type: string \"high\", expected struct Heights", 9},
      });
}

// A flight left without a style must equal one with the style "hollywood" written out, so `stairs`
// is the expected record for three different texts.
TEST(ReadDrawnRoomTest, DrawnFlightReads) {
  const DrawnFlight stairs = drawn_flight(13, "10", "7", StairStyle::hollywood);
  DrawnFlight waterfall = stairs;
  waterfall.style = StairStyle::waterfall;
  // Zero steps are accepted: the reader checks that the number fits its type, not that the stairs
  // make sense.
  DrawnFlight full = drawn_flight(0, " 10 ", "7", StairStyle::waterfall);
  full.top_riser = "6";
  full.add_riser = true;
  // The thickness is parsed, so the blanks in " 3/4 " are dropped and the text is kept beside its
  // number. The tread in the same record is a plain text and keeps the blanks of " 10 ".
  full.tread_thickness = units::TypedThickness{"3/4", 152'400};
  DrawnFlight most = stairs;
  // The largest number that 32 bits without a sign can hold. The next one up, 4294967296, is among
  // the refusals and must not wrap round to 0.
  most.steps = 4'294'967'295;

  expect_reads(
      flight,
      {
          {R"({"steps": 13, "tread": "10", "riser": "7"})", stairs},
          {R"([13, "10", "7"])", stairs},
          {R"({"steps": 13, "tread": "10", "riser": "7", "style": "hollywood",
                        "top_riser": null, "add_riser": null, "tread_thickness": null})",
           stairs},
          {R"({"style": "waterfall", "riser": "7", "tread": "10", "steps": 13})", waterfall},
          {R"({"steps": 13, "tread": "10", "riser": "7", "style": {"waterfall": null}})",
           waterfall},
          {R"([13, "10", "7", "waterfall"])", waterfall},
          {R"([4294967295, "10", "7"])", most},
          {R"({"steps": 0, "tread": " 10 ", "riser": "7", "style": "waterfall",
                        "top_riser": "6", "add_riser": true, "tread_thickness": " 3/4 "})",
           full},
          {R"([0, " 10 ", "7", "waterfall", "6", true, "3/4"])", full},
      });
}

// The first three fields are required. The steps must be written as a whole number: 13.0 and "13"
// are refused by type, and -1 and 4294967296 by value.
TEST(ReadDrawnRoomTest, DrawnFlightRefusals) {
  // The sentence for a thickness over the limit, met here by 7 inches. It is the same in three
  // places of the record, so that only the expected line varies: 6 at the closing brace, 2 on its
  // own line with a comma behind it, and 9 at the closing bracket of the array.
  constexpr std::string_view too_thick = "A thickness is at most 6\" (152.4mm).";
  expect_refusals(
      flight,
      {
          {R"([13, "10"])", "invalid length 2, expected struct DrawnFlight with 7 elements", 4},
          {R"([13, "10", "7", "hollywood", null, null, null, null])",
           "invalid length 8, expected fewer elements in array", 9, "trailing characters"},
          {R"({"tread": "10", "riser": "7"})", "missing field `steps`", 4},
          {R"({"steps": 13, "riser": "7"})", "missing field `tread`", 4},
          {R"({"steps": 13, "tread": "10"})", "missing field `riser`", 4},
          {R"({"steps": 13, "stairs": 2})",
           "unknown field `stairs`, expected one of `steps`, `tread`, `riser`, `style`, "
           "`top_riser`, `add_riser`, `tread_thickness`",
           3},
          // The style has a default but is never none. Over the text any value
          // that is neither a word nor a keyed word stops where it starts.
          {R"({"steps": 13, "tread": "10", "riser": "7", "style": null})",
           "invalid type: null, expected string or map", 5, "expected value"},
          {R"({"steps": 13, "tread": "10", "riser": "7", "style": "Waterfall"})",
           "unknown variant `Waterfall`, expected `waterfall` or `hollywood`", 5},
          {R"({"steps": 13, "tread": "10", "riser": "7", "style": 5})",
           "invalid type: integer `5`, expected string or map", 5, "expected value"},
          // The steps.
          {R"([13.0, "10", "7"])", "invalid type: floating point `13.0`, expected u32", 2},
          {R"([-1, "10", "7"])", "invalid value: integer `-1`, expected u32", 2},
          {R"([4294967296, "10", "7"])", "invalid value: integer `4294967296`, expected u32", 2},
          {R"(["13", "10", "7"])", "invalid type: string \"13\", expected u32", 2},
          // The other fields.
          {R"([13, "10", "7", "hollywood", 6])", "invalid type: integer `6`, expected a string", 6},
          {R"([13, "10", "7", "hollywood", null, "yes"])",
           "invalid type: string \"yes\", expected a boolean", 7},
          {R"([13, "10", "7", "hollywood", null, null, 1])",
           "invalid type: integer `1`, expected a string", 8},
          // A thickness that does not parse is placed on its own line unless it
          // closes the record, where the record's closing brace stands.
          {R"({"steps": 13, "tread": "10", "riser": "7", "tread_thickness": "7\""})", too_thick, 6},
          {R"({"tread_thickness": "7\"", "steps": 13, "tread": "10", "riser": "7"})", too_thick, 2},
          {R"([13, "10", "7", "hollywood", null, null, "7\""])", too_thick, 9},
          {R"("stairs")", "invalid type: string \"stairs\", expected struct DrawnFlight", 1},
      });
}

TEST(ReadDrawnRoomTest, Lists) {
  // The same room twice, once as an object and once as an array, so that a single expected value
  // covers both forms within one list.
  const base::JsonValue rooms = parsed(
      R"([{"id": "d1", "name": "Den", "measured_by": "Ann",
           "corners": [["3'4", "-12'0"], ["0", "0"]]},
          ["d1", "Den", "Ann", [["3'4", "-12'0"], ["0", "0"]]]])");
  const auto tree = drawn_room_list_from_value(rooms);
  // Stops the test before the list is dereferenced if the read failed, and prints the reader's
  // message as the reason.
  ASSERT_TRUE(tree) << tree.error().message;
  EXPECT_EQ(*tree, (std::vector<DrawnRoom>{den, den}));
  // The list reader takes the value or the array inside it; both ways must give the same rooms.
  EXPECT_EQ(*drawn_room_list_from_value(*rooms.if_array()), *tree);

  // Over the text the list reader stands past the `[` and leaves the `]`.
  const std::string text = base::json_to_pretty(rooms);
  JobTextReader reader(text);
  // Moves past the opening bracket, which the list reader expects to be behind it: skip_blanks
  // stops at the bracket and bump steps over it.
  reader.skip_blanks();
  reader.bump();
  const auto over_text = drawn_room_list_from_text(reader);
  ASSERT_TRUE(over_text) << over_text.error().message;
  EXPECT_EQ(*over_text, *tree);
  // The reader must be left at the closing bracket, for the caller to take. If the list consumed
  // it, a caller that reads an enclosing record would be out of step by one character.
  EXPECT_EQ(reader.skip_blanks(), ']');

  // The second door is an object spread over several lines in the pretty-printed text, so the text
  // reader has to change form between elements.
  const base::JsonValue doors = parsed(R"([[0, "1'0", "3'0"], {"wall": 1, "from_corner": "2",
                                            "width": "2'6"}])");
  const std::vector<DrawnDoor> want{drawn_door(0, "1'0", "3'0"), drawn_door(1, "2", "2'6")};
  EXPECT_EQ(*drawn_door_list_from_value(doors), want);
  EXPECT_EQ(*drawn_door_list_from_value(*doors.if_array()), want);
  const std::string door_text = base::json_to_pretty(doors);
  JobTextReader door_reader(door_text);
  door_reader.skip_blanks();
  door_reader.bump();
  // The text reader is checked against the same expected doors as the two tree readers above, so
  // all three have to agree.
  EXPECT_EQ(*drawn_door_list_from_text(door_reader), want);
  EXPECT_EQ(door_reader.skip_blanks(), ']');

  // A list that is called for by itself has no absent state: null is refused here, although
  // `doors` inside a room may be null.
  EXPECT_EQ(drawn_room_list_from_value(parsed("null")).error().message,
            "invalid type: null, expected a sequence");
  EXPECT_EQ(drawn_room_list_from_value(parsed(R"(["den"])")).error().message,
            "invalid type: string \"den\", expected struct DrawnRoom");
  // The fault is in the second element, after a good one, and the whole list fails with that
  // element's message.
  EXPECT_EQ(drawn_door_list_from_value(parsed(R"([[0, "1'0", "3'0"], 4])")).error().message,
            "invalid type: integer `4`, expected struct DrawnDoor");
}

}  // namespace
}  // namespace plyfold::job
