// Sections, measured rooms and the measure-sheet reader's notes and
// proposals, over the value tree and the text.
#include "job/file/records/read_sheet_section.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_write.hpp"
#include "data/job_all.hpp"
#include "job/file/job_writer.hpp"
#include "job/file/write.hpp"
#include "job/file/write_records.hpp"
#include "read_both.hpp"

namespace plyfold::job {
namespace {

// Each set lists its readers as object, array, text. The round-trip test at the end takes the text
// reader out by its member name, so a reader in the wrong place would be run on the wrong input.
constexpr Readers<Section> section{section_from_object, section_from_array, section_from_text};
constexpr Readers<Room> room_readers{room_from_object, room_from_array, room_from_text};
constexpr Readers<ReaderNotes> notes{reader_notes_from_object, reader_notes_from_array,
                                     reader_notes_from_text};
constexpr Readers<ReaderProposal> proposal{reader_proposal_from_object, reader_proposal_from_array,
                                           reader_proposal_from_text};

// Sets the id alone: the three lists stay empty and `flights` stays without a value, which is what
// a section with null or absent flights must compare equal to.
Section bare_section(std::string id) {
  Section s;
  s.id = std::move(id);
  return s;
}

// Sets the name alone: `corners` stays an empty list and the other five fields stay without a
// value.
Room bare_room(std::string name) {
  Room r;
  r.name = std::move(name);
  return r;
}

// Used in the full room both as a corner of the room and as the corner of its closet, so the same
// record is read at two depths.
const Corner corner_ab{ref_name("a"), ref_name("b")};

// Key order does not matter in an object, while an array goes by position: id, origins, marks,
// rooms, flights. Only `flights` may be left out of the object.
TEST(ReadSheetSectionTest, SectionsInBothForms) {
  const Section bare = bare_section("S");
  // Differs from the bare section only in holding an empty vector instead of no value. The
  // comparison tells the two apart, so a reader that turned `[]` into null would fail here.
  Section no_flights_yet = bare;
  no_flights_yet.flights = std::vector<Flight>{};
  expect_reads(section, {
                            {R"({"id": "S", "origins": [], "marks": [], "rooms": []})", bare},
                            {R"({"rooms": [], "marks": [], "origins": [], "id": "S",
                                 "flights": null})",
                             bare},
                            {R"(["S", [], [], [], null])", bare},
                            // An empty list of flights is not the same as none.
                            {R"({"id": "S", "origins": [], "marks": [], "rooms": [],
                                 "flights": []})",
                             no_flights_yet},
                            {R"(["S", [], [], [], []])", no_flights_yet},
                        });

  // One entry in each list, so that each kind of nested record is read through the section and not
  // only by its own reader.
  Section full = bare_section("A");
  full.origins = {Origin{"O", "0", GrowsX::left, GrowsY::up}};
  // Positional, in the same order as the array form: id, value, origin, axis, approx, transition,
  // to, on, filled, photo. The object form below names only the first four and must still give
  // this same mark.
  full.marks = {Mark{"m1", "12'3", "O", Axis::y, false, false, std::nullopt, false, std::nullopt,
                     std::nullopt}};
  full.rooms = {bare_room("Hall")};
  // The four trailing fields have no value. The object form leaves them out, while the array form
  // spells them as four nulls after the step count of 12.
  full.flights = std::vector<Flight>{
      Flight{"f1", "O", "3'0", "10", 12, std::nullopt, std::nullopt, std::nullopt, std::nullopt}};
  // The first text uses objects at every level and the second uses arrays at every level. Both
  // must give the same section, so the nested readers choose the form for themselves.
  expect_reads(section, {
                            {R"({"id": "A",
                        "origins": [{"id": "O", "at": "0", "grows_x": "left", "grows_y": "up"}],
                        "marks": [{"id": "m1", "value": "12'3", "origin": "O", "axis": "y"}],
                        "rooms": [{"name": "Hall", "corners": []}],
                        "flights": [{"id": "f1", "at": "O", "width": "3'0", "step": "10",
                                     "steps": 12}]})",
                             full},
                            {R"(["A", [["O", "0", "left", "up"]],
                        [["m1", "12'3", "O", "y", false, false, null, false, null, null]],
                        [[null, "Hall", null, null, [], null, null]],
                        [["f1", "O", "3'0", "10", 12, null, null, null, null]]])",
                             full},
                        });
}

TEST(ReadSheetSectionTest, SectionRefusals) {
  expect_refusals(
      section,
      {
          {"{}", "missing field `id`", 1},
          {R"({"id": "S", "origins": []})", "missing field `marks`", 4},
          {R"({"id": "S", "origins": [], "marks": []})", "missing field `rooms`", 5},
          // A bad entry is reported before the fields that are missing.
          {R"({"id": 1})", "invalid type: integer `1`, expected a string", 2},
          {R"({"id": "S", "origins": [], "marks": null, "rooms": []})",
           "invalid type: null, expected a sequence", 4},
          {R"({"id": "S", "origins": [], "marks": [], "rooms": null})",
           "invalid type: null, expected a sequence", 5},
          {R"({"id": "S", "origins": [], "marks": [], "rooms": [], "flights": {}})",
           "invalid type: map, expected a sequence", 6},
          {R"({"id": "S", "origins": [], "marks": [], "rooms": [], "Flights": null})",
           "unknown field `Flights`, expected one of `id`, `origins`, `marks`, `rooms`, `flights`",
           6},
          {"[]", "invalid length 0, expected struct Section with 5 elements", 1},
          {R"(["S", [], []])", "invalid length 3, expected struct Section with 5 elements", 5},
          // `flights` has no default in an array, though it may be null.
          {R"(["S", [], [], []])", "invalid length 4, expected struct Section with 5 elements", 6},
          {R"(["S", [], [], [], null, 1])", "invalid length 6, expected fewer elements in array", 7,
           "trailing characters"},
          {R"("S")", "invalid type: string \"S\", expected struct Section", 1},
      });
}

TEST(ReadSheetSectionTest, ListElementsAreReadAsTheirRecords) {
  expect_refusals(
      section, {
                   {R"({"id": "S", "origins": ["O"], "marks": [], "rooms": []})",
                    "invalid type: string \"O\", expected struct Origin", 4},
                   {R"({"id": "S", "origins": [], "marks": [true], "rooms": []})",
                    "invalid type: boolean `true`, expected struct Mark", 5},
                   {R"({"id": "S", "origins": [], "marks": [], "rooms": [1]})",
                    "invalid type: integer `1`, expected struct Room", 6},
                   {R"({"id": "S", "origins": [], "marks": [], "rooms": [], "flights": ["f"]})",
                    "invalid type: string \"f\", expected struct Flight", 7},
                   // A nested record's own failure passes through, placed where it stopped.
                   {R"({"id": "S", "origins": [{"id": "O"}], "marks": [], "rooms": []})",
                    "missing field `at`", 6},
                   {R"({"id": "S", "origins": [], "marks": [], "rooms": [{"name": "K"}]})",
                    "missing field `corners`", 8},
                   {R"({"id": "S", "origins": [], "marks": [], "rooms": [],
               "flights": [{"id": "f1", "at": "O", "width": "3'0", "step": "10"}]})",
                    "missing field `steps`", 12},
                   {R"(["S", [], [["m1", "1", "O", "z", false, false, null, false, null, null]], [],
               null])",
                    "unknown variant `z`, expected `x` or `y`", 9},
               });
}

// The array form has seven places: id, name, named, floor, corners, openings, closets. In an
// object everything but the name and the corners may be absent or null, with the same result.
TEST(ReadSheetSectionTest, RoomsInBothForms) {
  expect_reads(room_readers,
               {
                   {R"({"name": "Kitchen", "corners": []})", bare_room("Kitchen")},
                   {R"({"corners": [], "name": "Kitchen", "id": null, "named": null,
                              "floor": null, "openings": null, "closets": null})",
                    bare_room("Kitchen")},
                   {R"([null, "Kitchen", null, null, [], null, null])", bare_room("Kitchen")},
               });

  // Fills all seven fields, so that no optional part of a room goes unread.
  Room full = bare_room("Kitchen");
  full.id = "r1";
  full.named = "Kit";
  full.floor = std::vector<std::string>{"tile", "wood"};
  // The second corner has a plain name for x and a list of two names for y, so both shapes of a
  // reference are read inside one room.
  full.corners = {corner_ab,
                  Corner{ref_name("c"), Ref{std::vector<Ref>{ref_name("a"), ref_name("b")}}}};
  // Only the wall and the width are set, and the rest keep their defaults. The object form leaves
  // the other four out, and the array form gives them as nulls.
  Opening opening;
  opening.wall = WallPair{0, 1};
  opening.width = "2'8";
  full.openings = std::vector<Opening>{opening};
  full.closets = std::vector<Closet>{Closet{{corner_ab}, WallPair{1, 2}, true, std::nullopt}};
  // The two texts swap forms on purpose: a corner written as an object in one is an array in the
  // other, also inside the closet. The form of the outer record therefore does not bind the
  // records within it.
  expect_reads(room_readers,
               {
                   {R"({"id": "r1", "name": "Kitchen", "named": "Kit", "floor": ["tile", "wood"],
                        "corners": [{"x": "a", "y": "b"}, ["c", ["a", "b"]]],
                        "openings": [{"wall": [0, 1], "width": "2'8"}],
                        "closets": [{"corners": [["a", "b"]], "wall": [1, 2], "bifold": true}]})",
                    full},
                   {R"(["r1", "Kitchen", "Kit", ["tile", "wood"],
                        [["a", "b"], {"x": "c", "y": ["a", "b"]}],
                        [[[0, 1], "2'8", null, null, null, null]],
                        [[[{"x": "a", "y": "b"}], [1, 2], true, null]]])",
                    full},
               });
}

// The length in a short-array message is the index of the first element that could not be filled,
// not always the number of elements given. For `[null, "K"]` the absent `named` at index 2 is
// taken as unset, reading stops at `floor`, index 3, and the message says 3 although only two
// elements are there.
TEST(ReadSheetSectionTest, RoomRefusals) {
  expect_refusals(
      room_readers,
      {
          {"{}", "missing field `name`", 1},
          {R"({"corners": []})", "missing field `name`", 3},
          {R"({"name": "K"})", "missing field `corners`", 3},
          {R"({"name": "K", "corners": null})", "invalid type: null, expected a sequence", 3},
          {R"({"name": "K", "corners": [], "floor": "tile"})",
           "invalid type: string \"tile\", expected a sequence", 4},
          {R"({"name": "K", "corners": [], "floor": ["tile", 3]})",
           "invalid type: integer `3`, expected a string", 6},
          {R"({"name": "K", "corners": [1]})", "invalid type: integer `1`, expected struct Corner",
           4},
          {R"({"name": "K", "corners": [], "openings": ["door"]})",
           "invalid type: string \"door\", expected struct Opening", 5},
          {R"({"name": "K", "corners": [], "closets": [true]})",
           "invalid type: boolean `true`, expected struct Closet", 5},
          {R"({"name": "K", "corners": [{"x": null, "y": "b"}]})",
           "data did not match any variant of untagged enum Ref", 5},
          {R"({"Name": "K", "corners": []})",
           "unknown field `Name`, expected one of `id`, `name`, `named`, `floor`, `corners`, "
           "`openings`, `closets`",
           2},
          {"[]", "invalid length 0, expected struct Room with 7 elements", 1},
          {"[null]", "invalid length 1, expected struct Room with 7 elements", 3},
          // `named` may be cut off; `floor`, though it may be null, may not.
          {R"([null, "K"])", "invalid length 3, expected struct Room with 7 elements", 4},
          {R"([null, "K", null])", "invalid length 3, expected struct Room with 7 elements", 5},
          {R"([null, "K", null, null])", "invalid length 4, expected struct Room with 7 elements",
           6},
          {R"([null, "K", null, null, []])",
           "invalid length 5, expected struct Room with 7 elements", 7},
          {R"([null, "K", null, null, [], null])",
           "invalid length 6, expected struct Room with 7 elements", 8},
          {R"([null, "K", null, null, [], null, null, null])",
           "invalid length 8, expected fewer elements in array", 9, "trailing characters"},
          {"5", "invalid type: integer `5`, expected struct Room", 1},
      });
}

// Shared by the proposal and the notes tests. Written as an array it is `["P", [], [], [], null]`,
// where the final null is required.
const Section section_p = bare_section("P");

// A proposal has just a region and a section, and both are required. The section may be an array
// inside an object proposal, and the keys may come in either order.
TEST(ReadSheetSectionTest, ProposalsInBothForms) {
  const ReaderProposal want{PhotoBox{1, 2, 3, 4}, section_p};
  expect_reads(proposal,
               {
                   {R"({"region": [1, 2, 3, 4], "section": {"id": "P", "origins": [], "marks": [],
                                                   "rooms": []}})",
                    want},
                   {R"({"section": ["P", [], [], [], null], "region": [1, 2, 3, 4]})", want},
                   {R"([[1, 2, 3, 4], ["P", [], [], [], null]])", want},
               });
}

TEST(ReadSheetSectionTest, ProposalRefusals) {
  // Null is not read as absent for either field: it is refused by the type expected there, whereas
  // a field that is really absent gives the missing-field message.
  expect_refusals(
      proposal,
      {
          {"{}", "missing field `region`", 1},
          {R"({"section": ["P", [], [], [], null]})", "missing field `region`", 9},
          {R"({"region": [1, 2, 3, 4]})", "missing field `section`", 8},
          {R"({"region": null, "section": ["P", [], [], [], null]})",
           "invalid type: null, expected an array of length 4", 2},
          {R"({"region": {}, "section": ["P", [], [], [], null]})",
           "invalid type: map, expected an array of length 4", 2},
          {R"({"region": [1, 2, 3], "section": ["P", [], [], [], null]})",
           "invalid length 3, expected an array of length 4", 6},
          {R"({"region": [1, 2, 3, 4294967296], "section": ["P", [], [], [], null]})",
           "invalid value: integer `4294967296`, expected u32", 6},
          {R"({"region": [-1, 2, 3, 4], "section": ["P", [], [], [], null]})",
           "invalid value: integer `-1`, expected u32", 3},
          {R"({"region": [1, 2, 3, 4, 5], "section": ["P", [], [], [], null]})",
           "invalid length 5, expected fewer elements in array", 7, "trailing characters"},
          {R"({"region": [1, 2, 3, 4], "section": "P"})",
           "invalid type: string \"P\", expected struct Section", 8},
          {R"({"region": [1, 2, 3, 4], "section": null})",
           "invalid type: null, expected struct Section", 8},
          // The section's own failure stands for the proposal's.
          {R"({"region": [1, 2, 3, 4], "section": {"origins": [], "marks": [], "rooms": []}})",
           "missing field `id`", 12},
          {R"({"region": [1, 2, 3, 4], "area": 1})",
           "unknown field `area`, expected `region` or `section`", 8},
          {"[]", "invalid length 0, expected struct ReaderProposal with 2 elements", 1},
          {"[[1, 2, 3, 4]]", "invalid length 1, expected struct ReaderProposal with 2 elements", 8},
          {R"([[1, 2, 3, 4], ["P", [], [], [], null], 1])",
           "invalid length 3, expected fewer elements in array", 15, "trailing characters"},
          // Both fields are read before the array's length is judged.
          {R"([[1, 2, 3, 4], ["P", [], [], []], 1])",
           "invalid length 4, expected struct Section with 5 elements", 13},
          {"1", "invalid type: integer `1`, expected struct ReaderProposal", 1},
      });
}

// All three lists have a default, so an empty object, an empty array and an array holding only the
// first list are complete notes. This differs from a section, whose array form must have all five
// elements.
TEST(ReadSheetSectionTest, ReaderNotesInBothForms) {
  const ReaderNotes empty{};
  ReaderNotes unsure_only;
  unsure_only.unsure = {"the 12 by the door", "9'0?"};
  // The unplaced entry has five fields, but the array form below stops after the photo, its
  // fourth. The last one, a flag, then falls back to false, as it does when the object form leaves
  // it out.
  const ReaderNotes full{{"9'0?"},
                         {Unplaced{"u1", std::nullopt, std::nullopt, PhotoBox{1, 2, 3, 4}, false}},
                         {ReaderProposal{PhotoBox{5, 6, 7, 8}, section_p}}};
  // The keys of the full object stand in the reverse of the array order, so the lists must be
  // matched by name there and by position in the array.
  expect_reads(notes, {
                          {"{}", empty},
                          {"[]", empty},
                          {R"({"unsure": [], "unplaced": [], "proposals": []})", empty},
                          {"[[], [], []]", empty},
                          {R"({"unsure": ["the 12 by the door", "9'0?"]})", unsure_only},
                          {R"([["the 12 by the door", "9'0?"]])", unsure_only},
                          {R"({"proposals": [{"region": [5, 6, 7, 8],
                                       "section": ["P", [], [], [], null]}],
                        "unplaced": [{"id": "u1", "photo": [1, 2, 3, 4]}],
                        "unsure": ["9'0?"]})",
                           full},
                          {R"([["9'0?"], [["u1", null, null, [1, 2, 3, 4]]],
                        [[[5, 6, 7, 8], ["P", [], [], [], null]]]])",
                           full},
                      });
}

TEST(ReadSheetSectionTest, ReaderNotesRefusals) {
  expect_refusals(
      notes,
      {
          // Every list may be left out, but one that is there must be a list.
          {R"({"unsure": null})", "invalid type: null, expected a sequence", 2},
          {R"({"unplaced": null})", "invalid type: null, expected a sequence", 2},
          {R"({"proposals": null})", "invalid type: null, expected a sequence", 2},
          {"[null]", "invalid type: null, expected a sequence", 2},
          {R"({"unsure": [1]})", "invalid type: integer `1`, expected a string", 3},
          {R"({"unplaced": ["u"]})", "invalid type: string \"u\", expected struct Unplaced", 3},
          {R"({"unplaced": [{"id": "u1"}]})", "missing field `photo`", 5},
          {R"({"proposals": [7]})", "invalid type: integer `7`, expected struct ReaderProposal", 3},
          // A failure deep inside a proposal's section ends the notes.
          {R"({"proposals": [{"region": [1, 2, 3, 4], "section": {"origins": []}}]})",
           "missing field `id`", 12},
          {R"({"notes": []})",
           "unknown field `notes`, expected one of `unsure`, `unplaced`, `proposals`", 2},
          {"[[], [], [], []]", "invalid length 4, expected fewer elements in array", 5,
           "trailing characters"},
          // The three lists are read before the array's length is judged.
          {"[[], [], [1], []]", "invalid type: integer `1`, expected struct ReaderProposal", 5},
          {R"("notes")", "invalid type: string \"notes\", expected struct ReaderNotes", 1},
      });
}

// The list readers are called directly here, without the set of readers used above. Each list
// mixes or varies the forms of its elements, since the form is chosen element by element.
TEST(ReadSheetSectionTest, ListsOfSectionsRoomsAndProposals) {
  const base::JsonValue sections =
      parsed(R"([{"id": "A", "origins": [], "marks": [], "rooms": []}, ["B", [], [], [], null]])");
  const std::vector<Section> want{bare_section("A"), bare_section("B")};
  // A list can be read from a whole value, which may turn out not to be a list, or from an array
  // already taken out of one. Both calls must give the same sections.
  EXPECT_EQ(*section_list_from_value(sections), want);
  EXPECT_EQ(*section_list_from_value(*sections.if_array()), want);

  // Over the text the list reader stands past the `[` and leaves the `]`.
  const std::string text = base::json_to_pretty(sections);
  // The caller steps over the opening bracket itself, because the list reader begins at the first
  // element. Without the bump it would meet the bracket as if it were the first section.
  JobTextReader reader(text);
  reader.skip_blanks();
  reader.bump();
  EXPECT_EQ(*section_list_from_text(reader), want);
  // The skip returns the next character without taking it. Finding the bracket here proves that
  // the list reader stopped in front of it and leaves the closing to its caller.
  EXPECT_EQ(reader.skip_blanks(), ']');

  // The text is given as it is, without pretty-printing, since no line number is checked. The
  // first room is an object and the second an array.
  JobTextReader rooms(R"([{"name": "K", "corners": []}, [null, "L", null, null, [], null, null]])");
  rooms.skip_blanks();
  rooms.bump();
  EXPECT_EQ(*room_list_from_text(rooms), (std::vector<Room>{bare_room("K"), bare_room("L")}));
  EXPECT_EQ(rooms.skip_blanks(), ']');

  // Three brackets open the text: the list, the proposal and its region. Only the first is stepped
  // over by hand, and the proposal reader takes the other two.
  JobTextReader proposals(R"([[[1, 2, 3, 4], ["P", [], [], [], null]]])");
  proposals.skip_blanks();
  proposals.bump();
  EXPECT_EQ(*reader_proposal_list_from_text(proposals),
            (std::vector<ReaderProposal>{{PhotoBox{1, 2, 3, 4}, section_p}}));
  EXPECT_EQ(proposals.skip_blanks(), ']');

  // With a whole value the kind is checked first, so null is refused as not being a sequence. With
  // an array in hand, as in the next check, only the elements can fail.
  EXPECT_EQ(section_list_from_value(parsed("null")).error().message,
            "invalid type: null, expected a sequence");
  EXPECT_EQ(section_list_from_value(*parsed("[1]").if_array()).error().message,
            "invalid type: integer `1`, expected struct Section");
  // A single room is not taken as a list of one. The map is refused before its fields are looked
  // at, so the missing `corners` is not mentioned.
  EXPECT_EQ(room_list_from_value(parsed(R"({"name": "K"})")).error().message,
            "invalid type: map, expected a sequence");
  EXPECT_EQ(*room_list_from_value(parsed(R"([{"name": "K", "corners": []}])")),
            std::vector<Room>{bare_room("K")});
  EXPECT_EQ(reader_proposal_list_from_value(parsed(R"(["p"])")).error().message,
            "invalid type: string \"p\", expected struct ReaderProposal");
}

// Writes each record of the sample job and reads it back by both engines. A field that is written
// under another name, in another place or in another form than the readers expect would show up
// here as a refusal or an unequal record.
TEST(ReadSheetSectionTest, ReadsWhatTheWriterWrites) {
  const Job job = test_data::job_all();
  // The notes are dereferenced further down, so the test must end here if the job has none.
  ASSERT_TRUE(job.reader);
  // Serializes one record into a string of its own. The check on the writer is an EXPECT because a
  // fatal assertion needs a function returning void, and this lambda returns the text.
  const auto written = [](auto serialize, const auto& record) {
    std::string out;
    JobWriter w(out);
    serialize(record, w);
    EXPECT_TRUE(w.ok());
    return out;
  };
  // The fatal assertions guard the dereferences below them, but they leave only this lambda. The
  // failure is recorded and the calling loops still go on to the next record, which is why each
  // message carries the JSON.
  const auto both_read = [](const auto& readers, const std::string& json, const auto& want) {
    const auto tree = read_tree(readers, json);
    const auto text = read_whole_text(json, readers.text);
    ASSERT_TRUE(tree) << json << ": " << tree.error().message;
    ASSERT_TRUE(text) << json << ": " << text.error().message;
    EXPECT_EQ(*tree, want) << json;
    EXPECT_EQ(*text, want) << json;
  };
  // With no sections the loop would run zero times and the test would pass without having checked
  // one.
  ASSERT_FALSE(job.sections.empty());
  for (const Section& s : job.sections) {
    both_read(section, written(serialize_section, s), s);
    // Rooms are already read as part of their section, but reading each one alone also covers the
    // room's own entry points.
    for (const Room& r : s.rooms) both_read(room_readers, written(serialize_room, r), r);
  }
  both_read(notes, written(serialize_reader_notes, *job.reader), *job.reader);
  // Each proposal is read again by itself, after having been read within the notes.
  for (const ReaderProposal& p : job.reader->proposals)
    both_read(proposal, written(serialize_reader_proposal, p), p);
}

}  // namespace
}  // namespace plyfold::job
