/*
 * Checks the exact text of written jobs and of single records, including indents, line breaks and
 * the order of members. Whole jobs are built by new_job, changed and passed to write_job_text,
 * while records go straight to their own functions through a JobWriter over a string. Much of what
 * is fixed here is whether an empty, zero or false value gets a line, which differs from member to
 * member.
 */
#include "job/file/write.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/file/job_writer.hpp"
#include "job/file/write_records.hpp"
#include "job/job.hpp"

namespace plyfold::job {
namespace {

// A refused job fails the test with the writer's message and gives an empty text, so the caller's
// own comparison still runs.
std::string text_of(const Job& job) {
  const auto text = write_job_text(job);
  EXPECT_TRUE(text.has_value()) << text.error().message;
  return text.value_or("");
}

// One record written alone, as it stands at the top of a file.
template <typename Write>
std::string written(Write write) {
  // The writer fills this string while the callback runs, and nothing is added afterwards. That is
  // why the expected records end at the closing brace, without the newline that ends a whole job.
  std::string out;
  JobWriter w(out);
  write(w);
  EXPECT_TRUE(w.ok()) << w.failure()->message;
  return out;
}

// Even the bare job has its turn of 0 and its empty list of sections written out.
TEST(WriteJobTest, NewJobWithoutCustomerIsSixLines) {
  EXPECT_EQ(text_of(new_job("2026-10-02_main-floor", "")),
            "{\n  \"format\": 6,\n  \"case\": \"2026-10-02_main-floor\",\n  \"turn\": 0,\n"
            "  \"sections\": []\n}\n");
}

// The blanks around the name are gone from the file.
TEST(WriteJobTest, NewJobCustomerStandsBetweenTurnAndSections) {
  EXPECT_EQ(text_of(new_job("2026-10-02_main-floor", "  Lee ")),
            "{\n  \"format\": 6,\n  \"case\": \"2026-10-02_main-floor\",\n  \"turn\": 0,\n"
            "  \"customer\": {\n    \"last_name\": \"Lee\"\n  },\n  \"sections\": []\n}\n");
}

// The last three bytes are an em space in UTF-8, so blank here means more than the ASCII blanks.
TEST(WriteJobTest, BlankLastNameGivesNoCustomer) {
  EXPECT_EQ(text_of(new_job("x", " \t\xe2\x80\x83")), text_of(new_job("x", "")));
}

TEST(WriteJobTest, TextsTakeTheFewestEscapes) {
  Job job = new_job("q\"b\\t\tn\n\x01\xc3\xa9", "");
  EXPECT_NE(text_of(job).find("\"case\": \"q\\\"b\\\\t\\tn\\n\\u0001\xc3\xa9\","),
            std::string::npos);
}

TEST(WriteJobTest, TurnIsWrittenInDegrees) {
  const std::vector<std::pair<QuarterTurn, std::string>> cases{{QuarterTurn::deg0, "0"},
                                                               {QuarterTurn::deg90, "90"},
                                                               {QuarterTurn::deg180, "180"},
                                                               {QuarterTurn::deg270, "270"}};
  for (const auto& [turn, degrees] : cases) {
    Job job = new_job("x", "");
    job.turn = turn;
    // The line break and two blanks in front tie the match to the top level of the job.
    EXPECT_NE(text_of(job).find("\n  \"turn\": " + degrees + ",\n"), std::string::npos) << degrees;
  }
}

TEST(WriteJobTest, NorthIsLeftOutOnlyWhenAbsent) {
  Job job = new_job("x", "");
  EXPECT_EQ(text_of(job).find("north"), std::string::npos);
  // North 0 is a real direction, so it must not be taken for absent.
  job.north = 0;
  EXPECT_NE(text_of(job).find("\n  \"north\": 0\n}"), std::string::npos);
  job.north = -15;
  EXPECT_NE(text_of(job).find("\n  \"north\": -15\n}"), std::string::npos);
}

TEST(WriteJobTest, AbsentIsNotEmpty) {
  Job job = new_job("x", "");
  const std::string absent = text_of(job);
  job.notes = std::vector<std::string>{};
  job.numbers = Numbers::running;
  // A customer without any field is still a customer, and is written as an empty object.
  job.customer = Customer{};
  const std::string text = text_of(job);
  EXPECT_NE(absent, text);
  EXPECT_NE(text.find("\n  \"customer\": {},\n"), std::string::npos);
  EXPECT_NE(text.find("\n  \"notes\": [],\n"), std::string::npos);
  EXPECT_NE(text.find("\n  \"numbers\": \"running\"\n"), std::string::npos);
}

TEST(WriteJobTest, NamedByLastNameOnlyWhenTrue) {
  Job job = new_job("x", "");
  // The two flags differ: a sheet set to false is written, while named_by_last_name gets a line
  // only when true.
  job.sheet = false;
  EXPECT_EQ(text_of(job).find("named_by_last_name"), std::string::npos);
  EXPECT_NE(text_of(job).find("\"sheet\": false"), std::string::npos);
  job.named_by_last_name = true;
  EXPECT_NE(text_of(job).find("\n  \"named_by_last_name\": true,\n"), std::string::npos);
}

// Width and spot keep their lines and hold null, where many other records leave an absent member
// out.
TEST(WriteRecordsTest, OpeningWithoutWidthOrSpotWritesNulls) {
  EXPECT_EQ(written([](JobWriter& w) { serialize_opening(Opening{}, w); }),
            "{\n  \"wall\": [\n    0,\n    0\n  ],\n  \"width\": null,\n  \"at\": null\n}");
}

TEST(WriteRecordsTest, SillOfStoneIsOneMemberOverThreeLines) {
  Threshold t;
  t.sill = Sill::other("stone");
  EXPECT_EQ(written([&](JobWriter& w) { serialize_threshold(t, w); }),
            "{\n  \"sill\": {\n    \"other\": \"stone\"\n  }\n}");
  // An empty text keeps its object, so a sill of this kind without a text still differs from no
  // sill.
  t.sill = Sill::other("");
  EXPECT_EQ(written([&](JobWriter& w) { serialize_threshold(t, w); }),
            "{\n  \"sill\": {\n    \"other\": \"\"\n  }\n}");
}

// An empty pad is written as an empty object, which keeps the word "separate" in the file.
TEST(WriteRecordsTest, SeparateUnderlaymentWithEmptyPad) {
  Product p;
  p.underlayment = Underlayment::separate(Pad{});
  EXPECT_EQ(written([&](JobWriter& w) { serialize_product(p, w); }),
            "{\n  \"underlayment\": {\n    \"separate\": {}\n  }\n}");
}

// The carpet flag is the reverse of most flags here: only false gets a line.
TEST(WriteRecordsTest, LayoutOfOnlyCarpetOffHasOneMember) {
  Layout layout;
  EXPECT_EQ(written([&](JobWriter& w) { serialize_layout(layout, w); }), "{}");
  layout.carpet = false;
  EXPECT_EQ(written([&](JobWriter& w) { serialize_layout(layout, w); }),
            "{\n  \"carpet\": false\n}");
}

// The list of doors is written though empty, but room spots that are absent leave no member. An
// origin also keeps its turn of 0, unlike the placed room below.
TEST(WriteRecordsTest, PlacementWithoutRoomSpots) {
  Placement p;
  p.origins = {PlacedOrigin{"A", "S", "0'0", "0'0", 0}};
  EXPECT_EQ(written([&](JobWriter& w) { serialize_placement(p, w); }),
            "{\n  \"origins\": [\n    {\n      \"section\": \"A\",\n      \"origin\": \"S\",\n"
            "      \"x\": \"0'0\",\n      \"y\": \"0'0\",\n      \"turn\": 0\n    }\n  ],\n"
            "  \"doors\": []\n}");
}

TEST(WriteRecordsTest, PlacedRoomTurnOnlyWhenNotZero) {
  EXPECT_EQ(written([](JobWriter& w) {
              serialize_placed_room(PlacedRoom{"LR", "1'0", "-2'0", 0}, w);
            }),
            "{\n  \"room\": \"LR\",\n  \"x\": \"1'0\",\n  \"y\": \"-2'0\"\n}");
  EXPECT_EQ(written([](JobWriter& w) {
              serialize_placed_room(PlacedRoom{"LR", "1'0", "-2'0", 45}, w);
            }),
            "{\n  \"room\": \"LR\",\n  \"x\": \"1'0\",\n  \"y\": \"-2'0\",\n  \"turn\": 45\n}");
}

TEST(WriteRecordsTest, FurnitureTurnIsNinetyAndSpotsAreSignedTexts) {
  // At 192 to the foot, 640 is 3 feet and 64 over, so 3'4, and -2304 is 12 feet with the sign in
  // front. The empty name is kept.
  Furniture f{"", parse_furniture_side("3'").value(), parse_furniture_side("2'").value(),
              geom::PlanPoint{640, -2304}, true};
  EXPECT_EQ(written([&](JobWriter& w) { serialize_furniture(f, w); }),
            "{\n  \"name\": \"\",\n  \"width\": \"3'\",\n  \"depth\": \"2'\",\n"
            "  \"at\": [\n    \"3'4\",\n    \"-12'0\"\n  ],\n  \"turned\": 90\n}");
  f.turned = false;
  EXPECT_EQ(written([&](JobWriter& w) { serialize_furniture(f, w); }).find("turned"),
            std::string::npos);
  // The turn's own function does write 0, so leaving the member out is up to serialize_furniture.
  EXPECT_EQ(written([](JobWriter& w) { write_furniture_turn(false, w); }), "0");
}

// Here an empty name is left out, unlike that of a piece of furniture.
TEST(WriteRecordsTest, NamedWithoutNameHasOnlyItsCount) {
  EXPECT_EQ(written([](JobWriter& w) {
              serialize_named(Named{"", 3}, w);
            }),
            "{\n  \"count\": 3\n}");
}

TEST(WriteRecordsTest, DetailsOfOnlyJoists) {
  RoomDetails d;
  // Unknown is an answer of its own and is written as a word, not treated as absent.
  d.joists = Joists::unknown;
  EXPECT_EQ(written([&](JobWriter& w) { serialize_room_details(d, w); }),
            "{\n  \"joists\": \"unknown\"\n}");
  // Appliances with nothing set give an empty object; their counts are neither written nor refused
  // as 0.
  Appliances a;
  EXPECT_EQ(written([&](JobWriter& w) { serialize_appliances(a, w); }), "{}");
}

// A name is written as a text, a list as an array and the third form as an object, with the
// reference it goes through nested inside.
TEST(WriteRecordsTest, ReferenceInEachForm) {
  EXPECT_EQ(written([](JobWriter& w) { serialize_ref(ref_name("a"), w); }), "\"a\"");
  EXPECT_EQ(written([](JobWriter& w) { serialize_ref(ref_list({}), w); }), "[]");
  EXPECT_EQ(
      written([](JobWriter& w) {
        serialize_ref(ref_through(ref_list({ref_name("a")}), Toward::down, "0'4"), w);
      }),
      "{\n  \"through\": [\n    \"a\"\n  ],\n  \"toward\": \"down\",\n  \"wall\": \"0'4\"\n}");
}

}  // namespace
}  // namespace plyfold::job
