// A job the program writes must open again: what the readers would refuse
// is refused by the writer, which names the field and writes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/write.hpp"
#include "job/job.hpp"
#include "units/thick.hpp"

namespace plyfold::job {
namespace {

// One way to spoil a plain job. The message is compared whole, the path of the field as well as
// the reason.
struct Refusal {
  std::string what;
  std::function<void(Job&)> change;
  std::string message;
};

// Holds one of each part that the cases below change. They reach into the customer, the first
// section, room, corner, drawn flight, furniture and details without testing that these exist, so
// a part dropped here breaks them.
Job plain_job() {
  Job job = new_job("2026-10-02_main-floor", "Lee");
  Section s;
  s.id = "A";
  Room room;
  room.name = "Living";
  room.corners = {Corner{ref_name("a"), ref_name("b")}};
  s.rooms = {room};
  job.sections = {s};
  DrawnRoom d;
  d.id = "D1";
  d.flight = DrawnFlight{};
  job.drawn = std::vector<DrawnRoom>{d};
  PlacedFurniture f{"LR",
                    "Bed",
                    parse_furniture_side("5'").value(),
                    parse_furniture_side("6'").value(),
                    geom::PlanPoint{0, 0},
                    false};
  job.furniture = std::vector<PlacedFurniture>{f};
  job.details = std::vector<PlacedDetails>{new_room_details("LR")};
  job.settings = Settings{};
  return job;
}

// Counts the innermost empty array as a level: 1 gives [], 3 gives [[[]]].
base::JsonValue nested_arrays(int levels) {
  base::JsonValue v{base::JsonArray{}};
  for (int i = 1; i < levels; ++i) v = base::JsonValue(base::JsonArray{std::move(v)});
  return v;
}

// Counts as nested_arrays does, with the empty list as the first level.
Ref nested_refs(int levels) {
  Ref r = ref_list({});
  for (int i = 1; i < levels; ++i) r = ref_list({std::move(r)});
  return r;
}

// The top object and 126 arrays in the header fill the 127 levels; the
// 127th array is one too many and is refused where it would open.
std::string deep_header_message() {
  std::string path = "header";
  // The outermost array stands at "header" and each further one adds a "[0]", so 125 of them name
  // the 126th array, the one that would hold the refused array.
  for (int i = 0; i < 125; ++i) path += "[0]";
  return path + ": lists and records nest more than 127 deep";
}

// The baseline for the refusals: since the unchanged job is written, a refusal below comes from
// the one change its case makes.
TEST(WriteRefusalsTest, PlainJobIsWritten) { EXPECT_TRUE(write_job_text(plain_job()).has_value()); }

TEST(WriteRefusalsTest, WhatWouldNotReadBackIsRefusedByField) {
  const std::string bad = "caf\xc3";  // cut short inside a character
  // The cases that use the cut-short text capture it by reference and read it only when the loop
  // runs them, so it has to outlive this list.
  const std::vector<Refusal> cases{
      {"case", [&](Job& j) { j.case_text = bad; }, "case: the text isn't valid UTF-8"},
      {"customer", [&](Job& j) { j.customer->city = "\xff"; },
       "customer.city: the text isn't valid UTF-8"},
      {"notes",
       [&](Job& j) {
         // The first note is valid, so the index in the message shows which entry is refused,
         // counted from 0.
         j.notes = std::vector<std::string>{"ok", bad};
       },
       "notes[1]: the text isn't valid UTF-8"},
      {"room name", [&](Job& j) { j.sections[0].rooms[0].name = bad; },
       "sections[0].rooms[0].name: the text isn't valid UTF-8"},
      {"corner ref",
       [&](Job& j) {
         // A list inside a reference adds its index to the path just as a list of records does.
         j.sections[0].rooms[0].corners[0].y = ref_list({ref_name("a"), ref_name(bad)});
       },
       "sections[0].rooms[0].corners[0].y[1]: the text isn't valid UTF-8"},
      {"turn", [](Job& j) { j.turn = static_cast<QuarterTurn>(4); },
       "turn: the turn is not a quarter turn"},
      {"day number", [](Job& j) { j.day_number = 1; },
       "day_number: a day's number is a whole number from 2, not 1"},
      {"day number 0", [](Job& j) { j.day_number = 0; },
       "day_number: a day's number is a whole number from 2, not 0"},
      {"north high", [](Job& j) { j.north = 181; },
       "north: north must be whole degrees from -179 to 180, not 181"},
      {"north low", [](Job& j) { j.north = -180; },
       "north: north must be whole degrees from -179 to 180, not -180"},
      {"word", [](Job& j) { j.numbers = static_cast<Numbers>(2); },
       "numbers: the value has no word in the job file"},
      {"style", [](Job& j) { j.drawn->at(0).flight->style = static_cast<StairStyle>(9); },
       "drawn[0].flight.style: the value has no word in the job file"},
      {"count 0",
       [](Job& j) {
         // The size is a valid one, which leaves the count as the only thing to refuse.
         j.details->at(0).vents = {Vent{0, parse_vent_size("4x10").value()}};
       },
       "details[0].vents[0].count: a count is a whole number from 1 to 99, not 0"},
      {"count 100",
       [](Job& j) { j.details->at(0).appliances = Appliances{100, {}, {}, {}, false, {}}; },
       "details[0].appliances.oven: a count is a whole number from 1 to 99, not 100"},
      {"vent size",
       [](Job& j) {
         // The numbers are right for 4 by 10 inches at 16 to the inch, 64 and 160, so it is the
         // text that is refused. The expected reason is taken from the parser, and the writer has
         // to pass it on unchanged.
         j.details->at(0).vents = {Vent{1, VentSize{"4 by 10", 64, 160}}};
       },
       "details[0].vents[0].size: " + parse_vent_size("4 by 10").error()},
      {"thickness",
       [](Job& j) {
         // As with the vent size, the reason after the path is the parser's own.
         j.drawn->at(0).flight->tread_thickness = units::TypedThickness{"thick", 0};
       },
       "drawn[0].flight.tread_thickness: " + units::parse_thickness("thick").error()},
      {"furniture side",
       [](Job& j) {
         // Text and value agree here, so the refusal is for the zero and not for a mismatch.
         j.furniture->at(0).width = FurnitureSide{"0", 0};
       },
       "furniture[0].width: A piece of furniture can't be 0 wide or deep."},
      {"spot", [](Job& j) { j.furniture->at(0).at.x = std::numeric_limits<units::Length>::min(); },
       "furniture[0].at: the spot is too far out to read back"},
      {"setting length", [](Job& j) { j.settings->trim = -1; },
       "settings.trim: a setting's length can't be negative"},
      {"setting unit",
       [](Job& j) { j.settings->thickness_unit = static_cast<units::ThicknessUnit>(2); },
       "settings.thickness_unit: the value has no word in the job file"},
      {"header key twice",
       [](Job& j) {
         // The repeated key has the same value both times and another key between, so neither
         // equal values nor distance excuses it. The path stops at the object that holds the keys.
         j.header = base::JsonValue(
             base::JsonObject{{"x", base::JsonValue(base::JsonArray{base::JsonValue(
                                        base::JsonObject{{"a", base::JsonValue(1)},
                                                         {"b", base::JsonValue(2)},
                                                         {"a", base::JsonValue(1)}})})}});
       },
       "header.x[0]: an object holds a key twice"},
      {"header key",
       [](Job& j) {
         // The byte 0xC0 never occurs in valid UTF-8. The path stays at the holding object and
         // leaves the key out.
         j.header = base::JsonValue(base::JsonObject{{"\xc0", base::JsonValue()}});
       },
       "header: a key isn't valid UTF-8 text"},
      {"header text",
       [](Job& j) { j.header = base::JsonValue(base::JsonArray{base::JsonValue("\xed\xa0\x80")}); },
       "header[0]: the text isn't valid UTF-8"},
      {"header too deep", [](Job& j) { j.header = nested_arrays(127); }, deep_header_message()},
      // Neither has a JSON form; written, they would come back as null.
      {"header not a number",
       [](Job& j) {
         j.header = base::JsonValue(
             base::JsonArray{base::JsonValue(std::numeric_limits<double>::quiet_NaN())});
       },
       "header[0]: the number isn't finite, and JSON has no such number"},
      {"header infinite",
       [](Job& j) {
         j.header = base::JsonValue(base::JsonObject{
             {"a\x07\x1b[31mb", base::JsonValue(-std::numeric_limits<double>::infinity())}});
       },
       "header.a\\u0007\\u001b[31mb: the number isn't finite, and JSON has no such number"},
      // Text and value that disagree: a file would give the text's value.
      {"thickness differs",
       [](Job& j) {
         // The text is a valid thickness on its own; only comparing it with the stored value shows
         // the fault.
         j.drawn->at(0).flight->tread_thickness = units::TypedThickness{"3/4", 1};
       },
       "drawn[0].flight.tread_thickness: its typed text reads as another value than the one it "
       "holds"},
      {"furniture side differs",
       [](Job& j) {
         // At 192 to the foot 6' is 1152, not 1.
         j.furniture->at(0).depth = FurnitureSide{"6'", 1};
       },
       "furniture[0].depth: its typed text reads as another value than the one it holds"},
      {"vent size differs",
       [](Job& j) {
         // The text reads as 64 by 160, so a difference of a single unit, a sixteenth of an inch,
         // is enough to refuse.
         j.details->at(0).vents = {Vent{1, VentSize{"4x10", 64, 161}}};
       },
       "details[0].vents[0].size: its typed text reads as another value than the one it holds"},
  };
  for (const Refusal& c : cases) {
    // Each case starts from a new job, so that changes do not add up.
    Job job = plain_job();
    c.change(job);
    const auto text = write_job_text(job);
    // Stops the test here, because reading the error of a result that holds a text is not allowed.
    ASSERT_FALSE(text.has_value()) << c.what;
    EXPECT_EQ(text.error().message, c.message) << c.what;
  }
}

// The accepted neighbours of the refused values. The header's 126 arrays and the top object make
// 127 levels. A corner's reference starts deeper, below the top object and the list and record of
// section, room and corner, which is 7 levels, so 120 lists fill the rest.
TEST(WriteRefusalsTest, LimitsThemselvesAreWritten) {
  const std::vector<std::pair<std::string, std::function<void(Job&)>>> cases{
      {"north 180", [](Job& j) { j.north = 180; }},
      {"north -179", [](Job& j) { j.north = -179; }},
      {"day number 2", [](Job& j) { j.day_number = 2; }},
      {"counts 1 and 99",
       [](Job& j) {
         // Both vents take their size from new_vent, so that only the counts stand at their
         // limits.
         j.details->at(0).vents = {Vent{1, new_vent().size}, Vent{99, new_vent().size}};
       }},
      {"header 126 deep", [](Job& j) { j.header = nested_arrays(126); }},
      {"reference 120 deep",
       [](Job& j) { j.sections[0].rooms[0].corners[0].x = nested_refs(120); }},
      {"spot far out",
       [](Job& j) {
         // The lowest value itself is refused above. One more than it is the largest value with
         // its sign turned, so both of these can be written as a sign and a size.
         j.furniture->at(0).at = {std::numeric_limits<units::Length>::max(),
                                  std::numeric_limits<units::Length>::min() + 1};
       }},
      {"setting length 0", [](Job& j) { j.settings->wall = 0; }},
  };
  for (const auto& [what, change] : cases) {
    Job job = plain_job();
    change(job);
    const auto text = write_job_text(job);
    EXPECT_TRUE(text.has_value()) << what << ": " << (text ? "" : text.error().message);
  }
}

// One list more than the limit above allows: 7 levels and 121 lists make 128.
TEST(WriteRefusalsTest, ReferenceNestedPastTheLimit) {
  Job job = plain_job();
  job.sections[0].rooms[0].corners[0].x = nested_refs(121);
  const auto text = write_job_text(job);
  ASSERT_FALSE(text.has_value());
  // Only the two ends of the message are compared, as the path between them is a long run of
  // "[0]".
  EXPECT_TRUE(text.error().message.starts_with("sections[0].rooms[0].corners[0].x[0][0]"));
  EXPECT_TRUE(text.error().message.ends_with(": lists and records nest more than 127 deep"));
}

// A moved-from box holds no reference, and the writer has to report that instead of following it.
TEST(WriteRefusalsTest, MovedFromReferenceIsRefusedNotRead) {
  Job job = plain_job();
  Through through{Box<Ref>(ref_name("a")), Toward::left, std::nullopt};
  // Empties the box inside the record. This has to come before the record is moved into the
  // corner, or the corner would get a whole reference and be written.
  Box<Ref> taken = std::move(through.through);
  job.sections[0].rooms[0].corners[0].x = Ref{std::move(through)};
  const auto text = write_job_text(job);
  ASSERT_FALSE(text.has_value());
  EXPECT_EQ(text.error().message,
            "sections[0].rooms[0].corners[0].x.through: the value is missing");
}

TEST(WriteRefusalsTest, HeaderOfNullIsNotWritten) {
  Job job = plain_job();
  // Written before the header is set, since the same job is changed next.
  const std::string without = write_job_text(job).value();
  job.header = base::JsonValue();
  const auto text = write_job_text(job);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, without);
  EXPECT_EQ(text->find("\"header\""), std::string::npos);
}

// Other spellings than the program's own are accepted as long as they read as the stored value: "4
// X 10" as 64 by 160, and "5'0" as 5 times 192, which is 960.
TEST(WriteRefusalsTest, TypedTextsReadAsWhatTheyHold) {
  Job job = plain_job();
  // Takes text and value from one call, so the two agree.
  job.drawn->at(0).flight->tread_thickness = units::thickness_or_text("3/4").value();
  job.details->at(0).vents = {Vent{1, VentSize{"4 X 10", 64, 160}}};
  job.furniture->at(0).width = FurnitureSide{"5'0", 960};
  const auto text = write_job_text(job);
  EXPECT_TRUE(text.has_value()) << (text ? "" : text.error().message);
}

}  // namespace
}  // namespace plyfold::job
