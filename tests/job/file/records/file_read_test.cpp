// The job file reader end to end with the job's own readers: a written job
// reads back whole, and a job that does not read is named by its field in
// one sentence, the text reader stopping where the tree reader did.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "base/json_parse.hpp"
#include "data/job_all.hpp"
#include "job/file/records/file.hpp"
#include "job/file/records/read_job.hpp"
#include "job/file/values/file_lines.hpp"
#include "job/file/write.hpp"

namespace plyfold::job {
namespace {

// Opened as binary so that line endings arrive unchanged, since the text is later compared byte
// for byte. A file that can't be opened gives an empty text, which the first check of the test
// catches.
std::string golden_text() {
  std::ifstream in(std::string(PLYFOLD_TEST_DATA) + "/job_all.json", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileReadTest, WrittenJobReadsBackAndWritesTheSameBytes) {
  const std::string text = golden_text();
  ASSERT_FALSE(text.empty());
  const auto parsed = parse_job_text(text);
  ASSERT_TRUE(parsed.has_value()) << load_error_text(parsed.error());
  EXPECT_EQ(parsed->format, 6u);
  // The expected job is built in code, so the reader is checked against values that didn't come
  // through it.
  EXPECT_EQ(parsed->job, test_data::job_all());
  const auto again = write_job_text(parsed->job);
  ASSERT_TRUE(again.has_value());
  // Reading and writing have to undo each other exactly: a change to key order, spacing or the
  // form of a number in the writer fails here, even if the job still reads back the same.
  EXPECT_EQ(*again, text);
}

TEST(FileReadTest, OldFormatIsUpgradedThenRead) {
  // There is no format key, and such a text counts as format 1.
  const auto job = parse_job_text(R"({
  "case": "abc_smith-3",
  "turn": 0,
  "customer": {"last_name": " Smith ", "first_name": ""},
  "named_by_last_name": true,
  "sections": []
})");
  ASSERT_TRUE(job.has_value()) << load_error_text(job.error());
  // Tells the format the text came in, not the one it was upgraded to.
  EXPECT_EQ(job->format, 1u);
  // The text gives no day number of its own; the 3 is the ending of the case, abc_smith-3.
  EXPECT_EQ(job->job.day_number, 3u);
  // Reading keeps the spaces round a name; it doesn't tidy.
  EXPECT_EQ(job->job.customer->last_name, " Smith ");
}

// Left without its closing brace, so that a case can add members to the room before closing it.
const std::string drawn_room_text =
    R"({"id": "d1", "name": "Den", "measured_by": "", "corners": [["0", "0"], ["10'", "0"], ["10'", "10'"]])";
const std::string door_text = R"({"wall": 0, "from_corner": "1'", "width": "3'"})";

// A job of format 6 whose members after the three it needs are `rest`.
std::string job_file(std::string_view rest, std::string_view sections = "[]") {
  // sections is written before rest, so the last member of rest is the last of the whole job. The
  // cases about a last member depend on that order.
  std::string out = R"({"format": 6, "case": "a_b", "turn": 0, "sections": )";
  out += sections;
  // An empty rest adds no comma, since a comma before the closing brace isn't valid JSON.
  if (!rest.empty()) out += ", " + std::string(rest);
  return out + "}";
}

// One text that must not read, with the whole sentence the user gets. The name becomes part of the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct Failing {
  std::string_view name;
  std::string text;
  std::string sentence;
};

// Has no state of its own; it lets both tests below run over the same list of cases.
class FileReadFailure : public testing::TestWithParam<Failing> {};

TEST_P(FileReadFailure, SentenceNamesTheField) {
  const Failing& c = GetParam();
  const auto job = parse_job_text(c.text);
  ASSERT_FALSE(job.has_value()) << c.text;
  EXPECT_EQ(load_error_text(job.error()), c.sentence);
}

// Where the tree refuses a job, the text reader refuses its pretty text with
// the same words; a text reading that got through would name no field.
TEST_P(FileReadFailure, TextReaderStopsWhereTheTreeDid) {
  auto tree = base::parse_json(GetParam().text);
  ASSERT_TRUE(tree.has_value());
  // A list at the top has no members to take the format from, so there are no records to compare.
  if (tree->if_object() == nullptr) GTEST_SKIP() << "not a job object";
  (void)base::json_take(*tree->if_object(), "format");
  const auto by_tree = job_from_value(*tree);
  // The tree reads, so parse_job_text turned the job down on other grounds and there is no message
  // from the tree to compare with.
  if (by_tree) GTEST_SKIP() << "refused before the records are read";
  // Both readers get the same tree, without its format, so their messages can be compared word for
  // word.
  const auto by_text = job_from_text(job_lines_text(*tree));
  ASSERT_FALSE(by_text.has_value());
  EXPECT_EQ(by_text.error().message, by_tree.error().message);
}

// The opening of the sentences that name a field: the path follows, then a comma and the reason.
// Cases that end without a field, such as NorthLast and NoCase, write out a shorter opening
// themselves.
const std::string not_a_job = "It isn't a Plyfold Pro job, or part of it doesn't read: ";

// Places in a path count from 0, so the third locked name is locked[2]. The same bad north is
// named when windows follows it, but gets the sentence without a field when it comes last. Some
// cases hold two faults to pin which is told: in UnknownKeyInDoor the unknown colour comes before
// the missing from_corner and width, and in NewerFormat the format comes before the unknown key.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileReadFailure,
    testing::Values(
        Failing{"UnknownTopKey", job_file(R"("colour": "red")"),
                "This job has something Plyfold Pro doesn't know: colour. Nothing was changed."},
        Failing{"UnknownKeyInDrawnRoom",
                job_file(R"("drawn": [)" + drawn_room_text + R"(, "colour": "red"}])"),
                "This job has something Plyfold Pro doesn't know: drawn[0].colour. Nothing was "
                "changed."},
        Failing{"UnknownKeyInDoor",
                job_file(R"("drawn": [)" + drawn_room_text +
                         R"(, "doors": [{"wall": 0, "colour": 1}]}])"),
                "This job has something Plyfold Pro doesn't know: drawn[0].doors[0].colour. "
                "Nothing was changed."},
        Failing{"DoorKindArch",
                job_file(R"("drawn": [)" + drawn_room_text + R"(, "doors": [)" + door_text +
                         R"(, {"wall": 1, "from_corner": "1'", "width": "3'", "kind": "arch"}]}])"),
                not_a_job + "drawn[0].doors[1].kind, unknown variant `arch`, expected `door` or "
                            "`doorwall`."},
        Failing{"NorthWithMoreAfter", job_file(R"("north": 200, "windows": [])"),
                not_a_job + "north, north must be whole degrees from -179 to 180, not 200."},
        Failing{"NorthLast", job_file(R"("north": 200)"),
                "It isn't a Plyfold Pro job: north must be whole degrees from -179 to 180, not "
                "200."},
        Failing{"NorthMinusZero", job_file(R"("north": -0, "windows": [])"),
                not_a_job + "north, invalid type: floating point `-0.0`, expected i64."},
        // The furniture sentence has its own full stop, and as the record's
        // last member its check lands on the record's closing brace.
        Failing{"FurnitureTurnedLast",
                job_file(R"("furniture": [{"room": "d1", "name": "Bed", "width": "5'", )"
                         R"("depth": "6'", "at": ["1'", "1'"], "turned": 180}])"),
                not_a_job + "furniture[0], A piece of furniture is turned 0 or 90 (degrees), "
                            "not 180."},
        Failing{"Turn45", R"({"format": 6, "case": "a", "turn": 45, "sections": []})",
                not_a_job + "turn, turn must be 0, 90, 180 or 270, not 45."},
        Failing{"NoCase", R"({"format": 6, "turn": 0, "sections": []})",
                "It isn't a Plyfold Pro job: missing field `case`."},
        Failing{"ThirdLockedName", job_file(R"("locked": ["a", "b", 3], "looked": [])"),
                not_a_job + "locked[2], invalid type: integer `3`, expected a string."},
        Failing{"SectionWithoutId", job_file("", R"([{"origins": [], "marks": [], "rooms": []}])"),
                not_a_job + "sections[0], missing field `id`."},
        Failing{
            "RoomArrayOfTwo",
            job_file("", R"([{"id": "A", "origins": [], "marks": [], "rooms": [[null, "Den"]]}])"),
            not_a_job + "sections[0].rooms[0], invalid length 3, expected struct Room with 7 "
                        "elements."},
        Failing{"SecondDrawnRoomNoCorners",
                job_file(R"("drawn": [)" + drawn_room_text +
                         R"(}, {"id": "d2", "name": "Hall", "measured_by": ""}])"),
                not_a_job + "drawn[1], missing field `corners`."},
        Failing{"NullSections", R"({"format": 6, "case": "a", "turn": 0, "sections": null})",
                not_a_job + "sections, invalid type: null, expected a sequence."},
        Failing{"TopLevelList", "[1]",
                "It isn't a Plyfold Pro job: it isn't a set of named fields."},
        Failing{"NewerFormat", R"({"format": 7, "colour": 1})",
                "This job was saved by a newer Plyfold Pro (format 7). Update Plyfold Pro to open "
                "it."}),
    [](const testing::TestParamInfo<Failing>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plyfold::job
