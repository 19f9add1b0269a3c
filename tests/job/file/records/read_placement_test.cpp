// The plan's saved positions and the job's windows, over the value tree and
// the text.
#include "job/file/records/read_placement.hpp"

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

// Checks the saved plan positions and the windows by running each sample through a tree route and
// a text route. A Readers constant for each record type groups its object, array and text readers,
// and the shared helpers take that constant together with a table of samples. The text is read as
// it stands in the literal, so line breaks written into a sample decide the expected line numbers.
// Lists and the optional frame are read directly, and the last test feeds the writer's output back
// through both routes.
constexpr Readers<Placement> placement{placement_from_object, placement_from_array,
                                       placement_from_text};
// The readers are given in the order object, array, text, and the same holds for the constants
// that follow.
constexpr Readers<OriginId> origin_id{origin_id_from_object, origin_id_from_array,
                                      origin_id_from_text};
constexpr Readers<PlacedOrigin> placed_origin{placed_origin_from_object, placed_origin_from_array,
                                              placed_origin_from_text};
constexpr Readers<PlacedDoor> placed_door{placed_door_from_object, placed_door_from_array,
                                          placed_door_from_text};
constexpr Readers<PlacedRoom> placed_room{placed_room_from_object, placed_room_from_array,
                                          placed_room_from_text};
constexpr Readers<PlacedWindow> placed_window{placed_window_from_object, placed_window_from_array,
                                              placed_window_from_text};

TEST(ReadPlacementTest, PlacementReadsWithItsDefaults) {
  // The second room has a turn of 90 and the first a turn of 0, so that a sample which leaves the
  // turn out of the first room can still match this value.
  const Placement full{OriginId{"A", "S1"},
                       {PlacedOrigin{"A", "S2", "10'0", "-2'6", 0}},
                       {PlacedDoor{"LR", 0, "1'6"}},
                       {PlacedRoom{"LR", "", "0'0", 0}, PlacedRoom{"Hall", "-3'0", "4'0", 90}}};
  // As an object a placement may be empty, but as an array it must at least hold the frame, even
  // if that is null. The three lists default to empty and may be left off the end. Keys may come
  // in any order, and each record inside may use either form.
  const Reads<Placement> cases[] = {
      {"{}", Placement{}},
      {"[null]", Placement{}},
      {R"({"frame": null})", Placement{}},
      {R"({"rooms": []})", Placement{}},
      {R"({"frame": ["A", "S1"]})", Placement{OriginId{"A", "S1"}, {}, {}, {}}},
      {R"([{"section": "A", "origin": "S1"}, [["A", "S2", "10'0", "-2'6", 0]]])",
       Placement{OriginId{"A", "S1"}, {PlacedOrigin{"A", "S2", "10'0", "-2'6", 0}}, {}, {}}},
      {R"({"rooms": [["LR", "", "0'0"], {"room": "Hall", "x": "-3'0", "y": "4'0", "turn": 90}],
           "doors": [{"room": "LR", "opening": 0, "from_corner": "1'6"}],
           "origins": [{"section": "A", "origin": "S2", "x": "10'0", "y": "-2'6", "turn": 0}],
           "frame": {"origin": "S1", "section": "A"}})",
       full},
      {R"([["A", "S1"], [["A", "S2", "10'0", "-2'6", 0]], [["LR", 0, "1'6"]],
           [["LR", "", "0'0", 0], ["Hall", "-3'0", "4'0", 90]]])",
       full},
  };
  expect_reads_as_written(placement, cases);
}

TEST(ReadPlacementTest, PlacementRefusals) {
  const Refusal cases[] = {
      {"[]", "invalid length 0, expected struct Placement with 4 elements", 1},
      {"[\n]", "invalid length 0, expected struct Placement with 4 elements", 2},
      {R"({"origins": null})", "invalid type: null, expected a sequence", 1},
      {R"([null, [], null])", "invalid type: null, expected a sequence", 1},
      {R"({"frame": "A"})", "invalid type: string \"A\", expected struct OriginId", 1},
      {R"({"frame": []})", "invalid length 0, expected struct OriginId with 2 elements", 1},
      {R"({"origins": [1]})", "invalid type: integer `1`, expected struct PlacedOrigin", 1},
      {R"({"doors": [true]})", "invalid type: boolean `true`, expected struct PlacedDoor", 1},
      {R"({"rooms": ["LR"]})", "invalid type: string \"LR\", expected struct PlacedRoom", 1},
      // A fault inside a list element names the element's record, not the placement.
      {"{\"doors\": [\n[\"LR\", 0]\n]}",
       "invalid length 2, expected struct PlacedDoor with 3 elements", 2},
      {R"({"frame": null, "windows": []})",
       "unknown field `windows`, expected one of `frame`, `origins`, `doors`, `rooms`", 1},
      {"7", "invalid type: integer `7`, expected struct Placement", 1},
  };
  expect_refusals_as_written(placement, cases);
  // The tree's parser refuses a key met twice; only the text meets it here.
  EXPECT_EQ(read_as_written(placement, "{\"frame\": null,\n \"frame\": null}").error(),
            (TextReadError{"duplicate field `frame`", 2, 8}));
  // Four elements make a full placement. The tree route counts the five it was given, while the
  // text route stops at the fifth without knowing how many there are, hence the separate checks.
  EXPECT_EQ(read_tree(placement, "[null, [], [], [], null]").error().message,
            "invalid length 5, expected fewer elements in array");
  EXPECT_EQ(read_as_written(placement, "[null, [], [], [], null]").error().message,
            "trailing characters");
}

TEST(ReadPlacementTest, OriginIdInBothFormsAndItsRefusals) {
  // Empty names are accepted, so a caller must not take a successful read as proof that the
  // section or the origin is named.
  const Reads<OriginId> reads[] = {
      {R"({"section": "A", "origin": "S1"})", OriginId{"A", "S1"}},
      {R"(["", "S1"])", OriginId{"", "S1"}},
  };
  expect_reads_as_written(origin_id, reads);
  const Refusal cases[] = {
      {"{}", "missing field `section`", 1},
      {R"({"origin": "S1"})", "missing field `section`", 1},
      {"{\"section\": \"A\"\n}", "missing field `origin`", 2},
      {R"(["A"])", "invalid length 1, expected struct OriginId with 2 elements", 1},
      {R"({"section": "A", "Origin": "S1"})",
       "unknown field `Origin`, expected `section` or `origin`", 1},
      {R"({"section": 1, "origin": "S1"})", "invalid type: integer `1`, expected a string", 1},
  };
  expect_refusals_as_written(origin_id, cases);
}

TEST(ReadPlacementTest, PlacedOriginNeedsItsTurn) {
  // The turn is limited only by the u16 range: 45, 360 and 65535 all pass, so no rule about right
  // angles or full circles is applied here. The positions x and y stay plain text, and even "x" or
  // an empty string is kept as given.
  const Reads<PlacedOrigin> reads[] = {
      {R"({"section": "A", "origin": "S2", "x": "10'0", "y": "-2'6", "turn": 360})",
       PlacedOrigin{"A", "S2", "10'0", "-2'6", 360}},
      {R"(["A", "S2", "x", "", 65535])", PlacedOrigin{"A", "S2", "x", "", 65535}},
      {R"(["A", "S2", "1", "2", 45])", PlacedOrigin{"A", "S2", "1", "2", 45}},
  };
  expect_reads_as_written(placed_origin, reads);
  // Here turn has no default, so four elements are one too few, whereas a placed room reads
  // without it. Note that -90 and 65536 are invalid values, but 90.0 is an invalid type.
  const Refusal cases[] = {
      {R"({"section": "A", "origin": "S2", "x": "1", "y": "2"})", "missing field `turn`", 1},
      {"[\"A\", \"S2\", \"1\", \"2\"\n]",
       "invalid length 4, expected struct PlacedOrigin with 5 elements", 2},
      {R"(["A", "S2", "1", "2", -90])", "invalid value: integer `-90`, expected u16", 1},
      {R"(["A", "S2", "1", "2", 65536])", "invalid value: integer `65536`, expected u16", 1},
      {R"(["A", "S2", "1", "2", 90.0])", "invalid type: floating point `90.0`, expected u16", 1},
      {R"(["A", "S2", 1, "2", 90])", "invalid type: integer `1`, expected a string", 1},
      {R"({"section": "A", "turn": 0, "side": 1})",
       "unknown field `side`, expected one of `section`, `origin`, `x`, `y`, `turn`", 1},
  };
  expect_refusals_as_written(placed_origin, cases);
}

TEST(ReadPlacementTest, PlacedRoomTurnDefaultsToZeroAndTakesAnyU16) {
  // A left-out turn reads as 0 in both forms. Only leaving it out has this effect: a null is
  // refused, as the table of refusals shows.
  const Reads<PlacedRoom> reads[] = {
      {R"({"room": "LR", "x": "1", "y": "2"})", PlacedRoom{"LR", "1", "2", 0}},
      {R"(["LR", "1", "2"])", PlacedRoom{"LR", "1", "2", 0}},
      {R"({"room": "LR", "x": "", "y": "2", "turn": 45})", PlacedRoom{"LR", "", "2", 45}},
      {R"(["LR", "1", "2", 360])", PlacedRoom{"LR", "1", "2", 360}},
      {R"({"turn": 65535, "y": "2", "x": "1", "room": "LR"})", PlacedRoom{"LR", "1", "2", 65535}},
  };
  expect_reads_as_written(placed_room, reads);
  const Refusal cases[] = {
      {R"({"y": "2", "turn": 0})", "missing field `room`", 1},
      {R"({"room": "LR", "y": "2"})", "missing field `x`", 1},
      {R"(["LR", "1"])", "invalid length 2, expected struct PlacedRoom with 4 elements", 1},
      {R"(["LR", "1", "2", 65536])", "invalid value: integer `65536`, expected u16", 1},
      {R"(["LR", "1", "2", -90])", "invalid value: integer `-90`, expected u16", 1},
      {R"(["LR", "1", "2", 90.5])", "invalid type: floating point `90.5`, expected u16", 1},
      {R"(["LR", "1", "2", 90.0])", "invalid type: floating point `90.0`, expected u16", 1},
      {R"(["LR", "1", "2", null])", "invalid type: null, expected u16", 1},
      {R"(["LR", "1", "2", "90"])", "invalid type: string \"90\", expected u16", 1},
      {"{\"room\": \"LR\",\n \"x\": 12, \"y\": \"2\"}",
       "invalid type: integer `12`, expected a string", 2},
      {R"({"room": "LR", "x": "1", "y": "2", "z": "3"})",
       "unknown field `z`, expected one of `room`, `x`, `y`, `turn`", 1},
  };
  expect_refusals_as_written(placed_room, cases);
}

TEST(ReadPlacementTest, PlacedDoorOpeningIsAListPosition) {
  // The position counts from 0 and may be as large as 2^64 - 1. The reader sees no list of
  // openings, so a position beyond the end of the room's list is not refused here.
  const Reads<PlacedDoor> reads[] = {
      {R"({"room": "LR", "opening": 0, "from_corner": "1'6"})", PlacedDoor{"LR", 0, "1'6"}},
      {R"(["LR", 18446744073709551615, ""])", PlacedDoor{"LR", 18446744073709551615u, ""}},
  };
  expect_reads_as_written(placed_door, reads);
  // The position must be a whole number in the JSON itself: "2" and 2.0 are refused even though
  // they look like 2. The array [“LR”, 2] lacks from_corner, which has no default.
  const Refusal cases[] = {
      {R"(["LR", "2", "1'6"])", "invalid type: string \"2\", expected usize", 1},
      {R"(["LR", -1, "1'6"])", "invalid value: integer `-1`, expected usize", 1},
      {R"(["LR", 2.0, "1'6"])", "invalid type: floating point `2.0`, expected usize", 1},
      {R"(["LR", 2])", "invalid length 2, expected struct PlacedDoor with 3 elements", 1},
      {R"({"room": "LR", "from_corner": "1"})", "missing field `opening`", 1},
      {R"({"door": 1})", "unknown field `door`, expected one of `room`, `opening`, `from_corner`",
       1},
  };
  expect_refusals_as_written(placed_door, cases);
}

TEST(ReadPlacementTest, PlacedWindowInBothFormsAndItsRefusals) {
  const Reads<PlacedWindow> reads[] = {
      {R"({"room": "LR", "wall": 2, "from_corner": "1'6", "width": "3'0"})",
       PlacedWindow{"LR", 2, "1'6", "3'0"}},
      {R"(["LR", 2, "1'6", "3'0"])", PlacedWindow{"LR", 2, "1'6", "3'0"}},
  };
  expect_reads_as_written(placed_window, reads);
  // None of the four fields has a default, so an array of three elements is refused, and so is an
  // object without width. A null is no window either; it is refused as not being a struct.
  const Refusal cases[] = {
      {"[\"LR\", 2, \"1'6\"\n]", "invalid length 3, expected struct PlacedWindow with 4 elements",
       2},
      {R"(["LR", "2", "1'6", "3'0"])", "invalid type: string \"2\", expected usize", 1},
      {R"(["LR", -1, "1'6", "3'0"])", "invalid value: integer `-1`, expected usize", 1},
      {R"(["LR", 2.0, "1'6", "3'0"])", "invalid type: floating point `2.0`, expected usize", 1},
      {R"({"room": "LR", "wall": 2, "from_corner": "1'6"})", "missing field `width`", 1},
      {R"({"Room": "LR"})",
       "unknown field `Room`, expected one of `room`, `wall`, `from_corner`, `width`", 1},
      {R"(null)", "invalid type: null, expected struct PlacedWindow", 1},
  };
  expect_refusals_as_written(placed_window, cases);
}

TEST(ReadPlacementTest, ListsAndTheOptionalFrame) {
  // Both rooms leave out the turn, one as an array and one as an object, so the list must give 0
  // for each.
  const auto rooms = base::parse_json(R"([["LR", "1", "2"], {"room": "D", "x": "3", "y": "4"}])");
  ASSERT_TRUE(rooms);
  const std::vector<PlacedRoom> want{{"LR", "1", "2", 0}, {"D", "3", "4", 0}};
  EXPECT_EQ(*placed_room_list_from_value(*rooms), want);
  // The list reader also takes the array itself, for a caller that has already unpacked the value,
  // and must give the same rooms.
  EXPECT_EQ(*placed_room_list_from_value(*rooms->if_array()), want);
  // A default-constructed JsonValue is a null, which these two list readers refuse instead of
  // returning an empty list.
  EXPECT_EQ(placed_origin_list_from_value(base::JsonValue{}).error().message,
            "invalid type: null, expected a sequence");
  EXPECT_EQ(placed_door_list_from_value(base::JsonValue{}).error().message,
            "invalid type: null, expected a sequence");

  // Over the text the list reader stands past the `[` and leaves the `]`.
  const std::string_view list =
      R"([["LR", 0, "1"], {"room": "D", "opening": 1, "from_corner": "2"}])";
  JobTextReader reader(list);
  reader.skip_blanks();
  reader.bump();
  EXPECT_EQ(*placed_door_list_from_text(reader),
            (std::vector<PlacedDoor>{{"LR", 0, "1"}, {"D", 1, "2"}}));
  EXPECT_EQ(reader.skip_blanks(), ']');

  // Only the frame may be null: over the tree and over the text a null gives no value, and an
  // array in its place gives an origin that is present.
  EXPECT_EQ(*read_optional_origin_id_value(base::JsonValue{}), std::nullopt);
  EXPECT_EQ(*read_whole_text("null", read_optional_origin_id), std::nullopt);
  EXPECT_EQ(*read_whole_text(R"(["A", "S1"])", read_optional_origin_id), (OriginId{"A", "S1"}));
}

TEST(ReadPlacementTest, ReadsWhatTheWriterWrites) {
  const Job job = test_data::job_all();
  // The placement is dereferenced several times below, so the test stops here if the sample job
  // has none.
  ASSERT_TRUE(job.placement);
  std::string out;
  JobWriter w(out);
  serialize_placement(*job.placement, w);
  // The output is read back only once the writer reports no failure, so that a writing fault is
  // not mistaken for a reading fault.
  ASSERT_TRUE(w.ok());
  // The writer's text is read exactly as it was produced, then parsed and read as a tree. Both
  // must equal the placement that was written, so a field that only one side knows, or a changed
  // order or default, shows up here if the sample job uses it.
  EXPECT_EQ(*read_as_written(placement, out), *job.placement);
  EXPECT_EQ(*read_tree(placement, out), *job.placement);
}

}  // namespace
}  // namespace plyfold::job
