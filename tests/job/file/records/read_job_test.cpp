// The whole job over the value tree and the text: its three required
// fields, the array form's shortest reach, and the turn, day number and
// north checks with where the text reader places them.
#include "job/file/records/read_job.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/json_write.hpp"
#include "read_both.hpp"

namespace plyfold::job {
namespace {

// Tree half of each check: the JSON is parsed to a value first, and only then does the record
// reader see it.
ValueRead<Job> job_tree(std::string_view json) { return job_from_value(parsed(json)); }

// Text half of each check. The JSON is parsed and printed again before it is read, so an expected
// line number follows the pretty layout and not the spacing of the literal in the test. Text that
// is not valid JSON has to go straight to job_from_text, as TextAroundTheJob does.
TextRead<Job> job_text(std::string_view json) {
  return job_from_text(base::json_to_pretty(parsed(json)));
}

// The members every readable job needs, for cases that add one more.
std::string minimal_with(std::string_view member) {
  // The object stays open so that the extra member can follow `sections`. It is therefore the last
  // member: `"north": 181` gives `{"case": "a_b", "turn": 0, "sections": [], "north": 181}`.
  std::string out = R"({"case": "a_b", "turn": 0, "sections": [])";
  // An empty member adds no comma either, which would otherwise leave a trailing one and spoil the
  // JSON.
  if (!member.empty()) out += std::string(", ") + std::string(member);
  return out + "}";
}

// A job array reaching `count` fields, every one but the three required
// ones null; named_by_last_name is false rather than null.
std::string job_array(std::size_t count) {
  // The index is the field's position in the array form, in the key order that
  // UnknownKeyListsTheJobKeysInOrder spells out: 0 is `case`, 1 `turn`, 3 `named_by_last_name` and
  // 7 `sections`. A field added or moved ahead of any of these shifts the indexes below.
  std::string out = "[";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += ", ";
    if (i == 0)
      out += R"("a_b")";
    else if (i == 1)
      out += "90";
    else if (i == 3)
      out += "false";
    else if (i == 7)
      out += "[]";
    else
      out += "null";
  }
  return out + "]";
}

// The second text turns the key order round and sets two optional members to null. Both must equal
// a Job in which only the case text is set, so this also pins the defaults of the other members.
TEST(ReadJobTest, ThreeFieldsMakeAJob) {
  Job want;
  want.case_text = "a_b";
  for (const std::string_view json :
       {R"({"case": "a_b", "turn": 0, "sections": []})",
        R"({"sections": [], "turn": 0, "case": "a_b", "customer": null, "drawn": null})"}) {
    EXPECT_EQ(*job_tree(json), want) << json;
    EXPECT_EQ(*job_text(json), want) << json;
  }
}

// One refused job and the single message that both engines must give for it.
struct JobCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest demands.
  std::string_view name;
  std::string json;
  std::string message;
};

class JobRefusal : public testing::TestWithParam<JobCase> {};

// One message serves both engines, so input on which they word the failure differently cannot
// stand in this table; ArrayFormTooLong covers such a case. Each ASSERT comes before error() is
// read, since there is no error to read after a success.
TEST_P(JobRefusal, BothReadersStopWithTheSameWords) {
  const JobCase& c = GetParam();
  const auto tree = job_tree(c.json);
  ASSERT_FALSE(tree.has_value()) << c.json;
  EXPECT_EQ(tree.error().message, c.message);
  const auto text = job_text(c.json);
  ASSERT_FALSE(text.has_value()) << c.json;
  EXPECT_EQ(text.error().message, c.message);
  // Only the text engine has a position to give. Here it is enough that there is one; the exact
  // lines are checked in ChecksLandOnTheirKeyOrOnTheClosingBrace.
  EXPECT_TRUE(text.error().placed());
}

// Turn fails in two stages: -90, 90.0 and 65536 do not fit a u16 and get the type's message, while
// 45 and 360 fit and get the quarter-turn message. A day number of -3 or 4294967296 gets the day's
// own message instead. For short arrays the length reported is the index of the field that stopped
// the read: three elements give 5, as `named_by_last_name` and `day_number` at 3 and 4 may be
// absent but `header` at 5 may not, and thirteen stop at `baked`, index 13.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobRefusal,
    testing::Values(
        JobCase{"Empty", "{}", "missing field `case`"},
        JobCase{"OnlyCase", R"({"case": "a"})", "missing field `turn`"},
        JobCase{"NoSections", R"({"case": "a", "turn": 0})", "missing field `sections`"},
        JobCase{"NoCaseNoTurn", R"({"sections": []})", "missing field `case`"},
        JobCase{"Turn45", R"({"case": "a", "turn": 45, "sections": []})",
                "turn must be 0, 90, 180 or 270, not 45"},
        JobCase{"Turn360", R"({"case": "a", "turn": 360, "sections": []})",
                "turn must be 0, 90, 180 or 270, not 360"},
        JobCase{"TurnNegative", R"({"case": "a", "turn": -90, "sections": []})",
                "invalid value: integer `-90`, expected u16"},
        JobCase{"TurnFraction", R"({"case": "a", "turn": 90.0, "sections": []})",
                "invalid type: floating point `90.0`, expected u16"},
        JobCase{"TurnTooBig", R"({"case": "a", "turn": 65536, "sections": []})",
                "invalid value: integer `65536`, expected u16"},
        JobCase{"DayOne", minimal_with(R"("day_number": 1)"),
                "a day's number is a whole number from 2, not 1"},
        JobCase{"DayNegative", minimal_with(R"("day_number": -3)"),
                "a day's number is a whole number from 2, not -3"},
        JobCase{"DayPast32Bits", minimal_with(R"("day_number": 4294967296)"),
                "a day's number is a whole number from 2, not 4294967296"},
        JobCase{"NorthMinus180", minimal_with(R"("north": -180)"),
                "north must be whole degrees from -179 to 180, not -180"},
        JobCase{"North181", minimal_with(R"("north": 181)"),
                "north must be whole degrees from -179 to 180, not 181"},
        JobCase{"NullFlag", minimal_with(R"("named_by_last_name": null)"),
                "invalid type: null, expected a boolean"},
        JobCase{"NullSections", R"({"case": "a", "turn": 0, "sections": null})",
                "invalid type: null, expected a sequence"},
        JobCase{"NumbersCase", minimal_with(R"("numbers": "Walls")"),
                "unknown variant `Walls`, expected `running` or `walls`"},
        JobCase{"TextListElement", minimal_with(R"("locked": ["a", "b", 3])"),
                "invalid type: integer `3`, expected a string"},
        JobCase{"NotARecord", R"("job")", "invalid type: string \"job\", expected struct Job"},
        JobCase{"EmptyArray", "[]", "invalid length 0, expected struct Job with 27 elements"},
        JobCase{"ArrayOfThree", job_array(3),
                "invalid length 5, expected struct Job with 27 elements"},
        JobCase{"ArrayOfFive", job_array(5),
                "invalid length 5, expected struct Job with 27 elements"},
        JobCase{"ArrayToBeforeBaked", job_array(13),
                "invalid length 13, expected struct Job with 27 elements"}),
    [](const testing::TestParamInfo<JobCase>& info) { return std::string(info.param.name); });

// The order here is also the order of the array form. A new job key changes this list, the count
// of 27 in the length messages and the positions in job_array.
TEST(ReadJobTest, UnknownKeyListsTheJobKeysInOrder) {
  const std::string json = minimal_with(R"("colour": 1)");
  const std::string want =
      "unknown field `colour`, expected one of `case`, `turn`, `customer`, "
      "`named_by_last_name`, `day_number`, `header`, `notes`, `sections`, `placement`, `drawn`, "
      "`merges`, `starts`, `locked`, `baked`, `layout`, `overrides`, `numbers`, `sheet`, "
      "`settings`, `quoted`, `handed_off`, `looked`, `reader`, `north`, `windows`, `details`, "
      "`furniture`";
  EXPECT_EQ(job_tree(json).error().message, want);
  EXPECT_EQ(job_text(json).error().message, want);
}

// The accepting side of the limits in JobRefusal: 2 and 4294967295 are the ends for the day
// number, -179 and 180 for north. Null for `day_number`, `drawn` or `header` reads the same as
// leaving the key out.
TEST(ReadJobTest, ChecksReadTheirWholeRange) {
  struct Case {
    std::string member;
    Job want;
  };
  Job base;
  base.case_text = "a_b";
  // Each call changes its own copy of the base job, so no case carries over a member set by
  // another.
  const auto with = [&](auto set) {
    Job j = base;
    set(j);
    return j;
  };
  const Case cases[] = {
      {R"("turn": 90)", with([](Job& j) { j.turn = QuarterTurn::deg90; })},
      {R"("turn": 180)", with([](Job& j) { j.turn = QuarterTurn::deg180; })},
      {R"("turn": 270)", with([](Job& j) { j.turn = QuarterTurn::deg270; })},
      {R"("day_number": 2)", with([](Job& j) { j.day_number = 2; })},
      {R"("day_number": 4294967295)", with([](Job& j) { j.day_number = 4294967295u; })},
      {R"("day_number": null)", base},
      {R"("north": 180)", with([](Job& j) { j.north = 180; })},
      {R"("north": -179)", with([](Job& j) { j.north = -179; })},
      {R"("drawn": null)", base},
      {R"("header": null)", base},
  };
  for (const Case& c : cases) {
    // The turn replaces the minimal job's own.
    std::string json = minimal_with(c.member);
    // Appending this member would name `turn` twice in one object, so the whole object is written
    // out instead.
    if (c.member.starts_with("\"turn\""))
      json = "{\"case\": \"a_b\", " + c.member + ", \"sections\": []}";
    EXPECT_EQ(*job_tree(json), c.want) << json;
    EXPECT_EQ(*job_text(json), c.want) << json;
  }
}

// A header may be any JSON value and is compared as a tree with the same text parsed alone. Null
// is not among the samples because it reads as no header at all. On the text side `-0.0` and
// `1.5e3` must also survive being printed and read again.
TEST(ReadJobTest, HeaderIsKeptWhole) {
  for (const std::string_view header : {R"({"z": [1, 2.5, {"b": null, "a": -0.0}], "a": "x"})",
                                        "[1, [2]]", "-7", "1.5e3", R"("text")", "true"}) {
    const std::string json = minimal_with(std::string(R"("header": )") + std::string(header));
    const base::JsonValue want = parsed(header);
    // Stops the test if the header is absent, as the lines below look inside the optional.
    ASSERT_TRUE(job_tree(json)->header.has_value()) << header;
    EXPECT_EQ(*job_tree(json)->header, want) << header;
    EXPECT_EQ(*job_text(json)->header, want) << header;
  }
}

TEST(ReadJobTest, ArrayFormReachingBakedReads) {
  Job want;
  want.case_text = "a_b";
  want.turn = QuarterTurn::deg90;
  // Fourteen elements cover indexes 0 to 13 and so end exactly at `baked`. The fields after it may
  // be cut off, and an array that spells them out as null up to the full 27 gives the same job.
  for (const std::size_t count : {14u, 20u, 27u}) {
    EXPECT_EQ(*job_tree(job_array(count)), want) << count;
    EXPECT_EQ(*job_text(job_array(count)), want) << count;
  }
}

// One element more than the 27 fields. The tree engine knows the array's size and reports 28,
// while the text engine meets another element where the array should end, so each message is
// checked on its own.
TEST(ReadJobTest, ArrayFormTooLong) {
  const std::string json = job_array(28);
  EXPECT_EQ(job_tree(json).error().message, "invalid length 28, expected fewer elements in array");
  EXPECT_EQ(job_text(json).error().message, "trailing characters");
}

// Over the pretty text each member has a line of its own: line 1 is `{`.
TEST(ReadJobTest, ChecksLandOnTheirKeyOrOnTheClosingBrace) {
  struct Case {
    std::string json;
    // Counted from 1 in the pretty text, not in the literal above it.
    std::uint64_t line;
  };
  const Case cases[] = {
      // `turn` on line 3, with members after it.
      {R"({"case": "a", "turn": 45, "sections": []})", 3},
      // `north` last: the closing brace on line 6.
      {R"({"case": "a", "turn": 0, "sections": [], "north": 181})", 6},
      {R"({"case": "a", "turn": 0, "north": 181, "sections": []})", 4},
      // A missing key lands on the closing brace.
      {R"({"case": "a", "turn": 0})", 4},
  };
  for (const Case& c : cases) {
    const auto text = job_text(c.json);
    ASSERT_FALSE(text.has_value()) << c.json;
    EXPECT_EQ(text.error().line, c.line) << c.json;
  }
}

// These texts go to the reader as they are: printing them anew would drop the outer white space,
// and the stray `x` is not JSON. White space on either side of the job is accepted, anything else
// after it is refused.
TEST(ReadJobTest, TextAroundTheJob) {
  EXPECT_TRUE(
      job_from_text("\n  {\"case\": \"a\", \"turn\": 0, \"sections\": []}  \n").has_value());
  const auto tail = job_from_text("{\"case\": \"a\", \"turn\": 0, \"sections\": []} x");
  ASSERT_FALSE(tail.has_value());
  EXPECT_EQ(tail.error().message, "trailing characters");
  EXPECT_EQ(tail.error().line, 1u);
}

}  // namespace
}  // namespace plyfold::job
