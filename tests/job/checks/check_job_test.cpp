/*
 * Tests check_job as a whole: the sentences it gives for a job with many faults, their order, and
 * the note built from a list of problems. faulty_job takes the sound section from kitchen_section
 * and breaks it, then adds faulty overrides, layout, drawn room, start and placement; two tests
 * share the result. Lists are compared as whole vectors, so a lost, extra or moved problem fails
 * the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "job/checks/check.hpp"
#include "job_check_fixtures.hpp"
#include "problem_print.hpp"

namespace plyfold::job {
namespace {

using namespace problem;
using units::LengthError;

Mark mark(std::string id, std::string value, Axis axis) {
  Mark m;
  m.id = std::move(id);
  m.value = std::move(value);
  m.origin = "S";
  m.axis = axis;
  return m;
}

// A 12' by 10' rectangle whose corners run S,S then x1,S then x1,y1 then S,y1. Corner indexes
// count from 0, which matters to the tests that break a corner by index. S2 is used by no corner;
// it gives the placement a second start point to turn.
Section kitchen_section() {
  Section s;
  s.id = "A";
  s.origins = {Origin{"S", "0'0", GrowsX::right, GrowsY::down},
               Origin{"S2", "0'0", GrowsX::right, GrowsY::down}};
  s.marks = {mark("x1", "12'", Axis::x), mark("y1", "10'", Axis::y)};
  Room r;
  r.id = "R1";
  r.name = "Kitchen";
  r.corners = {corner("S", "S"), corner("x1", "S"), corner("x1", "y1"), corner("S", "y1")};
  s.rooms = {r};
  return s;
}

// A job with faults in every part of the check, each part's faults given
// in the job before those of the parts checked earlier, so only the
// check's own order puts the sentences in the order below.
Job faulty_job() {
  Job job;
  Section a = kitchen_section();
  // Breaks the value of x1 but keeps its id, so the corners that name x1 still find it and add no
  // problems of their own.
  a.marks[0].value = "12'6x";
  // Corner 3 was S,y1. With y1 as its x, an up-down mark stands where a left-right one is needed.
  a.rooms[0].corners[3] = corner("y1", "y1");
  job.sections = {a};

  job.overrides = std::vector<Override>{
      Override{"A", "x1", "x"},  // the first counts even though it does not read
      Override{"A", "x1", "13'"},
      Override{"A", "zz", "1'"},
  };

  Layout layout;
  // One sixteenth of an inch under the 2'3 minimum.
  layout.roll = "2'2 15/16";
  Product p;
  // The product has no name, so its sentence calls it "Product 1". Zero does read as a length but
  // lies outside the range, which must be over 0.
  p.width_repeat = "0";
  layout.products = {p};
  RoomLayout room;
  room.room = "R1";
  room.shift = "-3";
  layout.rooms = {room};
  job.layout = layout;

  DrawnRoom d;
  d.id = "Kitchen";
  // The last x has both a leading minus and a stray trailing dash; the expected reason is the
  // negative one.
  d.corners = {{"0'0", "0'0"}, {"10'", "0'0"}, {"-12'6-", "10'"}};
  job.drawn = std::vector<DrawnRoom>{d};
  // Corner 4 counts from 0, so it is one past the room's last corner, 3. The sentence counts from
  // 1 and says corner 5.
  job.starts = std::vector<Start>{Start{"R1", 4, std::nullopt}};

  Placement placement;
  // S is at fault for being placed at all, since it is the anchor, while S2 may be placed but not
  // at 45°.
  placement.origins = {PlacedOrigin{"A", "S", "1'", "1'", 0},
                       PlacedOrigin{"A", "S2", "1'", "1'", 45}};
  placement.rooms = {PlacedRoom{"R1", "0'0", "0'0", 45}};
  job.placement = placement;
  return job;
}

TEST(CheckJob, ManyFaultsInTheCheckOrder) {
  const std::vector<std::string> want = {
      "Section A, mark x1 value: \"12'6x\" isn't a length (not a length).",
      "Section A, room R1 corner 3 x: y1 is a up-down number, but this needs a left-right one.",
      "Start point S is the plan's anchor; it can't be moved.",
      "Start point S2 is turned 45°; only quarter turns work.",
      "R1: a turn of 45° isn't a quarter turn.",
      "drawn Kitchen corner 2 x: \"-12'6-\" isn't a length (negative length).",
      "R1: start corner 5 but the room has 4 corners.",
      "A 2'2 15/16 roll can't be laid out (2'3 to 30'0): the carpet is laid out on 12'0 until it's "
      "fixed.",
      "Product 1: a width repeat of 0'0 can't be (over 0, up to 12'0): it's laid out as plain "
      "carpet until "
      "it's fixed.",
      "layout room R1 shift: \"-3\" isn't a length (not a length).",
      "Your number for x1: \"x\" isn't a length (not a length).",
      "x1 was changed twice; the first counts.",
      "A changed number names zz (section A), which isn't in the job.",
  };
  const Job job = faulty_job();
  // The copy lets the last expectation show that checking leaves the job as it was.
  const Job before = job;
  const auto problems = check_job(job);
  EXPECT_EQ(sentences(problems), want);
  EXPECT_EQ(job, before);
}

TEST(CheckJob, JoinsTheBuildersInOrder) {
  const Job job = faulty_job();
  // The order of this list is the contract: sections, placement, drawn rooms, products and layout,
  // changed numbers. A new builder has to be added here at the same place as in check_job.
  std::vector<JobProblem> joined = check_sections(job);
  for (auto list : {placement_problems(job), check_drawn_rooms(job), check_products_and_layout(job),
                    check_changed_numbers(job)}) {
    joined.insert(joined.end(), list.begin(), list.end());
  }
  EXPECT_EQ(check_job(job), joined);
}

TEST(CheckJob, ChangedNumbers) {
  Job job;
  job.sections = {kitchen_section()};
  Section b = kitchen_section();
  b.id = "B";
  job.sections.push_back(b);
  // Problems come in the order of the overrides. The second A x1 is reported as a repeat though
  // its text reads, while B x1 is no repeat because marks are told apart by section and id
  // together. C fails because the job has no such section.
  job.overrides = std::vector<Override>{
      Override{"A", "x1", "12'x"}, Override{"A", "x1", "12'"}, Override{"B", "x1", "-1'"},
      Override{"C", "x1", "1'"},   Override{"B", "S", "1'"},  // a start point is no mark
      Override{"A", "y1", "9'"},
  };
  const std::vector<JobProblem> want = {
      ChangedNumberNotLength{"x1", "12'x", LengthError::NotALength, "A"},
      ChangedTwice{"x1", "A"},
      ChangedNumberNotLength{"x1", "-1'", LengthError::Negative, "B"},
      ChangedMarkMissing{"x1", "C"},
      ChangedMarkMissing{"S", "B"},
  };
  EXPECT_EQ(check_changed_numbers(job), want);
}

TEST(CheckJob, OpeningNote) {
  struct Case {
    std::size_t count;
    std::string want;
  };
  const std::string one = "Two rooms are both called R1.";
  // The note spells out up to three problems and counts the rest: 5 problems give three sentences
  // and "And 2 more."
  const std::vector<Case> cases = {
      {1, "This job file needs fixing: " + one},
      {3, "This job file needs fixing: " + one + " " + one + " " + one},
      {4, "This job file needs fixing: " + one + " " + one + " " + one + " And 1 more."},
      {5, "This job file needs fixing: " + one + " " + one + " " + one + " And 2 more."},
  };
  for (const auto& c : cases) {
    const std::vector<JobProblem> problems(c.count, RoomNamedTwice{"R1"});
    EXPECT_EQ(job_check_note(problems), c.want) << c.count;
  }
  // With no problems there is no note at all, rather than an empty string.
  EXPECT_EQ(job_check_note({}), std::nullopt);
}

}  // namespace
}  // namespace plyfold::job
