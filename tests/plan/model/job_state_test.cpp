/*
 * Takes a JobState out of a Job, compares two states, writes one back and names the first part in
 * which two differ, checking the rules of these steps against one richly filled sample job. Two
 * tables drive the broad tests: part_changes alters a Job before its state is taken, and
 * named_parts alters a JobState directly. The first feeds the equality and round-trip tests, the
 * second the naming test, where the row order is itself what is checked. The riser values of
 * flights sit in a state twice, inside its sections and in flight_risers, and several tests set
 * the two against each other.
 */
#include "plan/model/job_state.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json_value.hpp"
#include "job/job.hpp"

namespace plyfold::plan {
namespace {

using job::Job;

// Both riser values are optional because absent, false and empty text must stay distinct: the
// sample holds a flight with neither value and one with false and "".
job::Flight flight(std::string id, std::optional<bool> add_riser,
                   std::optional<std::string> top_riser) {
  job::Flight f;
  f.id = std::move(id);
  f.steps = 12;
  f.add_riser = add_riser;
  f.top_riser = std::move(top_riser);
  return f;
}

// The one room gives the tables something to rename through rooms[0]. Absent flights and an empty
// list are different values here, so the optional is passed on as it is.
job::Section section(std::string id, std::optional<std::vector<job::Flight>> flights) {
  job::Section s;
  s.id = std::move(id);
  s.origins.push_back({"A", "0", job::GrowsX::right, job::GrowsY::down});
  job::Room room;
  room.name = "kitchen";
  s.rooms.push_back(room);
  s.flights = std::move(flights);
  return s;
}

job::DrawnRoom drawn_room(std::string id) {
  job::DrawnRoom room;
  // The id is copied here and moved only on the next line; the other way round, room.id would take
  // a moved-from string.
  room.id = id;
  room.name = std::move(id);
  room.corners = {{"0", "0"}, {"10'0", "0"}, {"10'0", "8'0"}};
  return room;
}

// Something in every part a state carries, so a change to any one of them
// is a change from a present value.
Job sample_job() {
  // Nothing below sets job.customer, yet a row of named_parts writes through s.customer, so the
  // customer has to come from this call.
  Job job = job::new_job("2026-10-02_main-floor", "Lee");
  job.header = base::JsonValue("kept");
  job.day_number = 3;
  job.notes = std::vector<std::string>{"call first"};
  // Walking these sections gives the flights s1, s2, s3 at riser indices 0, 1 and 2. Section "2"
  // has no flight list at all, so index 2 belongs to sections[2].flights[0]; the tests that use
  // riser indices depend on this layout.
  job.sections = {
      section("1", std::vector{flight("s1", true, "7"), flight("s2", std::nullopt, std::nullopt)}),
      section("2", std::nullopt),
      section("3", std::vector{flight("s3", false, "")}),
  };
  job.placement =
      job::Placement{{job::OriginId{"1", "A"}}, {}, {}, {{"kitchen", "1'0", "2'0", 90}}};
  job.drawn = std::vector{drawn_room("d1"), drawn_room("d2")};
  job.merges = std::vector{job::Merge{"m1", "Great room", {"kitchen", "d1"}, std::nullopt}};
  job.starts = std::vector{job::Start{"kitchen", 2, std::nullopt}};
  job.locked = std::vector<std::string>{"d2"};
  job.baked = std::vector<std::string>{"kitchen"};
  job.turn = job::QuarterTurn::deg90;
  // The optional has to hold a layout before the next line can write a field through it; settings
  // is filled the same way further down.
  job.layout = job::Layout{};
  job.layout->roll = "12'0";
  job.overrides = std::vector{job::Override{"1", "m3", "10'2"}};
  job.numbers = job::Numbers::walls;
  // A present false lets two different changes be tried: to true, and to absent.
  job.sheet = false;
  job.settings = job::Settings{};
  job.settings->flush = true;
  job.quoted = "2026-10-03";
  job.handed_off = "2026-10-04";
  job.looked = std::vector<std::string>{"doors"};
  // The first list is the one the "reader" row clears through unsure, so it must not be empty, or
  // that row would change nothing.
  job.reader = job::ReaderNotes{{"m2"}, {}, {}};
  job.north = 45;
  job.windows = std::vector{job::PlacedWindow{"kitchen", 1, "2'0", "3'0"}};
  job::PlacedDetails details;
  details.room = "kitchen";
  job.details = std::vector{details};
  job::PlacedFurniture sofa;
  sofa.room = "kitchen";
  sofa.name = "sofa";
  job.furniture = std::vector{sofa};
  return job;
}

// Section "2" contributes no placeholder: the pairs are s1's, s2's and s3's, with s2 kept as an
// absent pair although it has neither value.
TEST(PlanJobStateRisers, WalkSectionsThenFlightsInOrder) {
  const std::vector<FlightRiser> expected{
      {true, "7"},
      {std::nullopt, std::nullopt},
      {false, ""},
  };
  EXPECT_EQ(job_state_of(sample_job()).flight_risers, expected);
}

// An absent flight list, an empty one and a job with no sections lead to the same empty result, so
// the pairs alone can't tell these cases apart.
TEST(PlanJobStateRisers, SectionsWithoutFlightsGiveNone) {
  Job job = sample_job();
  job.sections = {section("1", std::nullopt), section("2", std::vector<job::Flight>{})};
  EXPECT_TRUE(job_state_of(job).flight_risers.empty());
  job.sections.clear();
  EXPECT_TRUE(job_state_of(job).flight_risers.empty());
}

// The job is const and the state is changed at three depths: a corner of a drawn room, a flight
// inside a section and the notes list.
TEST(PlanJobStateOf, CopiesEveryPartAndLeavesTheJobAlone) {
  const Job job = sample_job();
  JobState state = job_state_of(job);
  EXPECT_EQ(state.placement, job.placement);
  EXPECT_EQ(state.drawn, job.drawn);
  EXPECT_EQ(state.sections, job.sections);
  EXPECT_EQ(state.furniture, job.furniture);
  EXPECT_EQ(state.turn, job.turn);
  EXPECT_EQ(state.day_number, job.day_number);

  // The state owns what it holds: changing it reaches nothing of the job.
  state.drawn->at(0).corners[0].x = "1";
  state.sections[0].flights->at(0).top_riser = "8";
  state.notes->push_back("more");
  // The comparison needs a freshly built sample, because data shared with the state would have
  // changed in job itself.
  EXPECT_EQ(job, sample_job());
}

// Every part of a state, changed in the ways the user can change it; each
// change alone must make the two states differ, whichever comes first.
const std::vector<std::pair<const char*, std::function<void(Job&)>>> part_changes{
    {"placement absent", [](Job& j) { j.placement.reset(); }},
    {"placement room turn", [](Job& j) { j.placement->rooms[0].turn = 0; }},
    {"drawn corner", [](Job& j) { j.drawn->at(1).corners[2].y = "8'1"; }},
    {"drawn order", [](Job& j) { std::swap(j.drawn->at(0), j.drawn->at(1)); }},
    {"merges empty", [](Job& j) { j.merges->clear(); }},
    {"starts corner", [](Job& j) { j.starts->at(0).corner = 3; }},
    {"locked absent", [](Job& j) { j.locked.reset(); }},
    {"locked empty", [](Job& j) { j.locked->clear(); }},
    {"baked case", [](Job& j) { j.baked->at(0) = "Kitchen"; }},
    {"turn", [](Job& j) { j.turn = job::QuarterTurn::deg0; }},
    {"layout roll", [](Job& j) { j.layout->roll.reset(); }},
    {"overrides value", [](Job& j) { j.overrides->at(0).value = "10'2 "; }},
    {"numbers absent", [](Job& j) { j.numbers.reset(); }},
    {"sheet", [](Job& j) { j.sheet = true; }},
    {"sheet absent", [](Job& j) { j.sheet.reset(); }},
    {"top riser absent to empty", [](Job& j) { j.sections[0].flights->at(1).top_riser = ""; }},
    {"add riser absent to false", [](Job& j) { j.sections[0].flights->at(1).add_riser = false; }},
    {"notes", [](Job& j) { j.notes->at(0) = "call First"; }},
    {"customer empty", [](Job& j) { j.customer = job::Customer{}; }},
    {"day number absent", [](Job& j) { j.day_number.reset(); }},
    {"settings", [](Job& j) { j.settings->flush = false; }},
    {"quoted empty", [](Job& j) { j.quoted = ""; }},
    {"handed off absent", [](Job& j) { j.handed_off.reset(); }},
    {"looked", [](Job& j) { j.looked->push_back("doors"); }},
    {"section room", [](Job& j) { j.sections[1].rooms[0].name = "kitchen2"; }},
    {"reader", [](Job& j) { j.reader->unsure.clear(); }},
    {"reader absent", [](Job& j) { j.reader.reset(); }},
    {"reader proposal section",
     [](Job& j) {
       // A proposal carries a whole section inside the reader's notes, so a comparison that looked
       // only at the unsure marks would miss this one.
       j.reader->proposals.push_back({{1, 2, 3, 4}, job::Section{}});
     }},
    {"north", [](Job& j) { j.north = -45; }},
    {"windows", [](Job& j) { j.windows->at(0).width = "3'1"; }},
    {"details", [](Job& j) { j.details->at(0).joists = job::Joists::unknown; }},
    {"furniture", [](Job& j) { j.furniture->at(0).turned = true; }},
};

TEST(PlanJobStateEqual, EachPartOnItsOwnMakesStatesDiffer) {
  const JobState before = job_state_of(sample_job());
  // Two samples built separately must compare equal first; otherwise the expectations below could
  // hold for a reason that has nothing to do with the change.
  ASSERT_TRUE(jobs_equal(before, job_state_of(sample_job())));
  for (const auto& [what, change] : part_changes) {
    // A fresh job per row keeps the changes from adding up, so a failure points at the one part
    // named by what.
    Job changed = sample_job();
    change(changed);
    const JobState after = job_state_of(changed);
    EXPECT_FALSE(jobs_equal(before, after)) << what;
    EXPECT_FALSE(jobs_equal(after, before)) << what;
  }
}

// The three fields are changed together and the states still compare equal, so a difference in
// them alone doesn't count as a change of state.
TEST(PlanJobStateEqual, CaseTextNameOrderAndHeaderAreNotPartOfTheState) {
  Job changed = sample_job();
  changed.case_text = "2026-10-09_upstairs";
  changed.named_by_last_name = true;
  changed.header = base::JsonValue(7);
  EXPECT_TRUE(jobs_equal(job_state_of(sample_job()), job_state_of(changed)));
}

// The optional itself is compared, not just its contents: no list and a list of nothing are two
// values.
TEST(PlanJobStateEqual, LockedAbsentDiffersFromLockedEmpty) {
  Job absent = sample_job();
  absent.locked.reset();
  Job empty = sample_job();
  empty.locked = std::vector<std::string>{};
  EXPECT_FALSE(jobs_equal(job_state_of(absent), job_state_of(empty)));
}

TEST(PlanJobStateEqual, TopRiserAbsentDiffersFromEmptyEvenWithSectionsSetEqual) {
  JobState a = job_state_of(sample_job());
  JobState b = a;
  // Only the pair list is touched, so the sections of a and b stay equal and the difference can be
  // found in flight_risers alone. Index 1 is s2, whose top riser is absent in the sample; the
  // reset below therefore brings back equality.
  b.flight_risers[1].top_riser = "";
  EXPECT_FALSE(jobs_equal(a, b));
  b.flight_risers[1].top_riser.reset();
  EXPECT_TRUE(jobs_equal(a, b));
}

// The target starts with its own locked names and a section "9", so anything merged in or left
// behind instead of replaced would show in the final comparison.
TEST(PlanJobStateRestore, ReplacesEveryPartButTheCaseTextNameOrderAndHeader) {
  const Job source = sample_job();
  Job target = job::new_job("2025-01-01_other", "");
  target.named_by_last_name = true;
  target.header = base::JsonValue("target's");
  target.locked = std::vector<std::string>{"x", "y"};
  target.sections = {section("9", std::vector{flight("t", true, "1")})};

  restore_job_state(job_state_of(source), target);

  EXPECT_EQ(target.case_text, "2025-01-01_other");
  EXPECT_TRUE(target.named_by_last_name);
  EXPECT_EQ(target.header, base::JsonValue("target's"));
  // Starting from the source and putting back just the three fields that stay with the target
  // makes the whole-job comparison cover the remaining parts without listing them.
  Job expected = source;
  expected.case_text = target.case_text;
  expected.named_by_last_name = true;
  expected.header = target.header;
  EXPECT_EQ(target, expected);
}

// Tried in both directions: a true flag isn't carried into a job that has false, and a false one
// doesn't clear a job that has true.
TEST(PlanJobStateRestore, NameOrderStaysWithTheJob) {
  Job named = sample_job();
  named.named_by_last_name = true;
  Job job = sample_job();
  restore_job_state(job_state_of(named), job);
  EXPECT_FALSE(job.named_by_last_name);
  restore_job_state(job_state_of(sample_job()), named);
  EXPECT_TRUE(named.named_by_last_name);
}

// Five pairs meet three flights. The pair at index 2 replaces the false and "" that s3 has in the
// state's own sections, which shows that the pairs win over the sections; the last two find no
// flight and vanish.
TEST(PlanJobStateRestore, ExtraRiserPairsAreDropped) {
  JobState state = job_state_of(sample_job());
  state.flight_risers[2] = {true, "6"};
  state.flight_risers.push_back({true, "5"});
  state.flight_risers.push_back({std::nullopt, "4"});
  Job job = sample_job();
  restore_job_state(std::move(state), job);

  const std::vector<FlightRiser> expected{{true, "7"}, {std::nullopt, std::nullopt}, {true, "6"}};
  EXPECT_EQ(flight_risers_of(job.sections), expected);
  // Surplus pairs must not create a flight list in the section that has none.
  EXPECT_EQ(job.sections[1].flights, std::nullopt);
}

// One pair meets three flights: s1 takes false and "9", while s2 and s3 keep what the restored
// sections say, absent values for s2 and false with "" for s3.
TEST(PlanJobStateRestore, FlightsBeyondThePairsKeepTheirSectionsValues) {
  JobState state = job_state_of(sample_job());
  state.flight_risers = {{false, "9"}};
  Job job = job::new_job("c", "");
  restore_job_state(std::move(state), job);

  const std::vector<FlightRiser> expected{{false, "9"}, {std::nullopt, std::nullopt}, {false, ""}};
  EXPECT_EQ(flight_risers_of(job.sections), expected);
}

// With no pairs to lay over them, the sections arrive exactly as the state holds them, risers
// included.
TEST(PlanJobStateRestore, NoPairsLeavesEveryFlightAsItsSectionHasIt) {
  JobState state = job_state_of(sample_job());
  state.flight_risers.clear();
  Job job = job::new_job("c", "");
  restore_job_state(std::move(state), job);
  EXPECT_EQ(job.sections, sample_job().sections);
}

TEST(PlanJobStateRestore, RoundTripThroughAChangedCopy) {
  const Job job = sample_job();
  const JobState state = job_state_of(job);
  for (const auto& [what, change] : part_changes) {
    Job copy = job::clone_job(job);
    change(copy);
    restore_job_state(state, copy);
    EXPECT_TRUE(jobs_equal(job_state_of(copy), state)) << what;
    // Full job equality can be asked for because no row of part_changes touches the case text, the
    // name order or the header, which a restore would not bring back.
    EXPECT_EQ(copy, job) << what;
  }
}

// The parts in the order they are named, each with a change of its own.
struct NamedPart {
  // The exact text name_job_change has to return when this part is the first to differ.
  const char* words;
  std::function<void(JobState&)> change;
};

// A row's position is part of the expectation, since an earlier row wins over a later one. A
// change must also stay within its own part: "top riser" alters flight_risers and leaves the
// sections alone, so it gives no other part a difference.
const std::vector<NamedPart> named_parts{
    {"notes", [](JobState& s) { s.notes.reset(); }},
    {"customer", [](JobState& s) { s.customer->last_name = "Li"; }},
    {"quoted mark", [](JobState& s) { s.quoted = ""; }},
    {"handed off mark", [](JobState& s) { s.handed_off.reset(); }},
    {"looked at", [](JobState& s) { s.looked->clear(); }},
    {"job settings", [](JobState& s) { s.settings->flush.reset(); }},
    {"numbers on the plan", [](JobState& s) { s.numbers = job::Numbers::running; }},
    {"turn the photo", [](JobState& s) { s.turn = job::QuarterTurn::deg270; }},
    {"a measured number", [](JobState& s) { s.overrides->at(0).mark = "m4"; }},
    {"carpet layout", [](JobState& s) { s.layout->gap = true; }},
    {"start corner", [](JobState& s) { s.starts->at(0).box_corner = job::BoxCorner::upper_left; }},
    {"lock", [](JobState& s) { s.locked->push_back("d1"); }},
    {"merge", [](JobState& s) { s.merges->at(0).name = "Great Room"; }},
    {"drawn room", [](JobState& s) { s.drawn->pop_back(); }},
    {"move", [](JobState& s) { s.placement->frame.reset(); }},
    {"top riser", [](JobState& s) { s.flight_risers[0].add_riser.reset(); }},
    {"furniture", [](JobState& s) { s.furniture->at(0).name = "Sofa"; }},
};

TEST(PlanJobStateNames, FirstDifferingPartInOrderWhicheverStateComesFirst) {
  const JobState before = job_state_of(sample_job());
  for (std::size_t first = 0; first < named_parts.size(); ++first) {
    // This part and every part after it differ; the earlier ones do not.
    JobState after = before;
    // With first at 2, the changes from "quoted mark" to "furniture" are applied while notes and
    // customer stay equal, so the answer must be "quoted mark".
    for (std::size_t i = first; i < named_parts.size(); ++i) named_parts[i].change(after);
    EXPECT_EQ(name_job_change(before, after), named_parts[first].words) << first;
    EXPECT_EQ(name_job_change(after, before), named_parts[first].words) << first;

    // And alone.
    JobState alone = before;
    named_parts[first].change(alone);
    EXPECT_EQ(name_job_change(before, alone), named_parts[first].words) << first;
  }
}

// The day number has no words of its own. Going from 3 to 4 and from 3 to absent both answer
// "customer".
TEST(PlanJobStateNames, DayNumberCountsAsTheCustomer) {
  JobState before = job_state_of(sample_job());
  JobState after = before;
  after.day_number = 4;
  EXPECT_EQ(name_job_change(before, after), "customer");
  after.day_number.reset();
  EXPECT_EQ(name_job_change(before, after), "customer");
}

TEST(PlanJobStateNames, PartsNotLookedAtAreMeasuredRooms) {
  const JobState before = job_state_of(sample_job());
  // Equal states get the fallback words too, so the words alone don't prove that anything changed;
  // jobs_equal has to answer that.
  EXPECT_EQ(name_job_change(before, before), "measured rooms");
  const std::vector<std::pair<const char*, std::function<void(JobState&)>>> unnamed{
      {"sections", [](JobState& s) { s.sections[0].rooms[0].name = "den"; }},
      {"reader", [](JobState& s) { s.reader.reset(); }},
      {"baked", [](JobState& s) { s.baked->clear(); }},
      {"sheet", [](JobState& s) { s.sheet = true; }},
      {"north", [](JobState& s) { s.north.reset(); }},
      {"windows", [](JobState& s) { s.windows->at(0).wall = 2; }},
      {"details", [](JobState& s) { s.details->clear(); }},
  };
  for (const auto& [what, change] : unnamed) {
    JobState after = before;
    change(after);
    // Without this check a row whose change had no effect would still pass, because equal states
    // give the same words.
    ASSERT_FALSE(jobs_equal(before, after)) << what;
    EXPECT_EQ(name_job_change(before, after), "measured rooms") << what;
  }
}

// Both parts have words of their own, and notes comes earlier in the order.
TEST(PlanJobStateNames, NotesWinOverDrawnRooms) {
  const JobState before = job_state_of(sample_job());
  JobState after = before;
  after.notes->push_back("bring samples");
  after.drawn->at(0).name = "Den";
  EXPECT_EQ(name_job_change(before, after), "notes");
}

// The riser is changed in the Job, so job_state_of carries it into the sections and into
// flight_risers. A difference in sections alone would read "measured rooms"; the differing pair
// gives the more exact words.
TEST(PlanJobStateNames, MeasuredTopRiserIsNamedThoughSectionsDifferToo) {
  Job changed = sample_job();
  changed.sections[2].flights->at(0).top_riser = "7 1/2";
  const JobState before = job_state_of(sample_job());
  const JobState after = job_state_of(changed);
  ASSERT_NE(before.sections, after.sections);
  EXPECT_EQ(name_job_change(before, after), "top riser");
}

}  // namespace
}  // namespace plyfold::plan
