/*
 * Places flights of stairs, changes their numbers, names and top risers, and looks them up, each
 * time on an editor opened from a fixture job. Results are read from the job's drawn rooms, where
 * a flight's corners follow from its steps, tread and width. After_of sums up what an edit left
 * behind: one finished change gives a count of 1 and its label, and an edit that changes nothing
 * gives 0 and no label. Drawn flights and measured ones, such as ST1, follow different rules.
 */
#include "plan/edit/moves/stairs_edits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;
using geom::PlanPoint;

// Adds the flight S9, "Back stairs", at the end of the drawn list. The order matters because
// stairs_of finds it by position.
job::Job stairs_job() {
  job::Job job = open_job();
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  return job;
}

// Takes the last drawn room, so it fits only while nothing has been added after the stairs. The
// reference reaches into the editor's job and should not be held across an edit.
const job::DrawnRoom& stairs_of(const PlanEditor& editor) { return editor.job.drawn->back(); }

using editor_fixtures::box_texts;

TEST(PlaceStairsAt, TheStandardFlightCentredOnTheClickOnWholeInches) {
  const job::Job job = open_job();
  PlanEditor editor = open_editor(job);
  const PlanPoint c = editor.plan.centre;
  // Far from every room, so no wall lines it up.
  const auto id = place_stairs_at(editor, {c.x + 200 * 192 + 288, c.y + 1040}, 96);
  ASSERT_EQ(id, "S1");
  const job::DrawnRoom& added = editor.job.drawn->back();
  EXPECT_EQ(added.name, "Stairs 1");
  // The click is at 201'6 across and 1040 units, 5'5, down. Thirteen treads of 0'10 make 10'10,
  // and half of that is 5'5, so the top lands on 0'0. Half the 3'0 width to either side gives
  // 200'0 and 203'0.
  EXPECT_EQ(added.corners, box_texts("200'0", "0'0", "203'0", "-10'10"));
  ASSERT_TRUE(added.flight.has_value());
  EXPECT_EQ(added.flight->steps, 13u);
  EXPECT_EQ(added.flight->tread, "0'10");
  EXPECT_EQ(added.flight->style, job::StairStyle::hollywood);
  EXPECT_EQ(after_of(editor), (After{1, "place Stairs 1", 0, 1}));

  EXPECT_EQ(place_stairs_at(editor, {c.x + 300 * 192, c.y}, 96), "S2");
  EXPECT_EQ(editor.job.drawn->back().name, "Stairs 2");
  // Each placing is a step of its own, so two undos are needed to get back to the opened job.
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(PlaceStairsAt, AClickBetweenTwoInchesPutsTheCornerAwayFromTheCentre) {
  PlanEditor editor = open_editor();
  const PlanPoint c = editor.plan.centre;
  // No reach: the front room's north wall line is 1/2" away.
  ASSERT_TRUE(place_stairs_at(editor, {c.x + 200 * 192 + 288 + 8, c.y + 1040 - 8}, 0));
  // Half an inch past the earlier click puts the corner at 200'0 1/2, 0'0 1/2. Both round up to
  // 200'1 and 0'1, and the other corner follows at the full 3'0 and 10'10, so rounding never
  // changes the size.
  EXPECT_EQ(editor.job.drawn->back().corners, box_texts("200'1", "0'1", "203'1", "-10'9"));
  ASSERT_TRUE(place_stairs_at(editor, {c.x - 200 * 192 + 288 - 8, c.y + 1040 + 8}, 0));
  // West and south of the centre the same half inch rounds to -200'1 and -0'1: away from zero, not
  // toward the larger number.
  EXPECT_EQ(editor.job.drawn->back().corners, box_texts("-200'1", "-0'1", "-197'1", "-10'11"));
}

TEST(EditStairs, StepsTreadAndRiserInRange) {
  struct Case {
    const char* what;
    StairsChange change;
    bool taken;
  };
  // Steps run from 1 to 99, and tread and width must be above zero. A riser of 0 is accepted,
  // unlike a tread of 0. A name of blanks is refused with the same code as a number out of range.
  const Case cases[] = {
      {"no steps", stairs_change::Steps{0}, false},
      {"100 steps", stairs_change::Steps{100}, false},
      {"one step", stairs_change::Steps{1}, true},
      {"99 steps", stairs_change::Steps{99}, true},
      {"no tread", stairs_change::Tread{0}, false},
      {"no riser", stairs_change::Riser{0}, true},
      {"no width", stairs_change::Width{0}, false},
      {"a blank name", stairs_change::Rename{" \t "}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const job::Job job = stairs_job();
    // A fresh editor for each case, so the step counts below belong to that one change.
    PlanEditor editor = open_editor(job);
    const RefusalCode done = edit_stairs(editor, "S9", c.change);
    if (!c.taken) {
      EXPECT_EQ(done, RefusalCode::flight_out_of_range);
      EXPECT_EQ(editor.job, job);
      EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
      continue;
    }
    EXPECT_EQ(done, RefusalCode::done);
    EXPECT_EQ(editor.undo_steps.size(), 1u);
    ASSERT_TRUE(undo_edit(editor));
    EXPECT_EQ(editor.job, job);
  }
}

TEST(EditStairs, FewerStepsKeepTheTopLeftAndTheWayTheFlightRuns) {
  PlanEditor editor = open_editor(stairs_job());
  EXPECT_EQ(edit_stairs(editor, "S9", stairs_change::Steps{6}), RefusalCode::done);
  // Six treads of 0'10 make 5'0, so only the far edge moves, from -10'10 to -5'0.
  EXPECT_EQ(stairs_of(editor).corners, box_texts("40'0", "0'0", "43'0", "-5'0"));
  EXPECT_EQ(stairs_of(editor).flight->steps, 6u);
  EXPECT_EQ(after_of(editor), (After{1, "steps on Back stairs", 0, 1}));
  EXPECT_EQ(edit_stairs(editor, "S9", stairs_change::Width{4 * 192}), RefusalCode::done);
  // Widening to 4'0 moves the right edge from 43'0 to 44'0. The left edge stays put, and so does
  // the depth set by the step before.
  EXPECT_EQ(stairs_of(editor).corners, box_texts("40'0", "0'0", "44'0", "-5'0"));
  EXPECT_EQ(after_of(editor).last_label, "width of Back stairs");
}

TEST(EditStairs, ARenameIsTrimmedAndLabelledWithTheOldName) {
  PlanEditor editor = open_editor(stairs_job());
  EXPECT_EQ(edit_stairs(editor, "S9", stairs_change::Rename{"  Cellar stairs "}),
            RefusalCode::done);
  EXPECT_EQ(stairs_of(editor).name, "Cellar stairs");
  // The label has the name from before the change, so the undo step speaks of the stairs as they
  // were then known. The next edit already uses the new name.
  EXPECT_EQ(after_of(editor), (After{1, "rename Back stairs", 0, 1}));
  EXPECT_EQ(edit_stairs(editor, "S9", stairs_change::Style{job::StairStyle::waterfall}),
            RefusalCode::done);
  EXPECT_EQ(after_of(editor).last_label, "style of Cellar stairs");
}

TEST(EditStairs, LockedOrNoFlight) {
  job::Job job = stairs_job();
  job.locked = std::vector<std::string>{"S9"};
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(edit_stairs(editor, "S9", stairs_change::Steps{4}), RefusalCode::locked);
  // D1 is a drawn room without a flight. ST1 has a flight, but a measured one, which edit_stairs
  // does not change.
  EXPECT_EQ(edit_stairs(editor, "D1", stairs_change::Steps{4}), RefusalCode::nothing_to_do);
  EXPECT_EQ(edit_stairs(editor, "ST1", stairs_change::Steps{4}), RefusalCode::nothing_to_do);
  EXPECT_EQ(editor.job, job);
}

TEST(SetTopRiser, ADrawnFlightsHeightAndSwitch) {
  const job::Job job = stairs_job();
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(set_top_riser(editor, "S9", top_riser_change::Height{128}), RefusalCode::done);
  // 128 units at 16 to the inch are 8 inches. The height is enough to turn the riser on, so
  // add_riser stays unset.
  EXPECT_EQ(stairs_of(editor).flight->top_riser, "0'8");
  EXPECT_EQ(stairs_of(editor).flight->add_riser, std::nullopt);
  EXPECT_EQ(after_of(editor), (After{1, "top riser on Back stairs", 0, 1}));
  EXPECT_EQ(set_top_riser(editor, "S9", top_riser_change::On{false}), RefusalCode::done);
  // Switching off keeps the height and only records false beside it, so the number is not lost.
  EXPECT_EQ(stairs_of(editor).flight->top_riser, "0'8");
  EXPECT_EQ(stairs_of(editor).flight->add_riser, false);
  EXPECT_EQ(set_top_riser(editor, "S9", top_riser_change::Height{0}),
            RefusalCode::flight_out_of_range);
  // Two undos for three calls: the refused height of 0 made no step.
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(SetTopRiser, ClearingADrawnHeightWhileOnKeepsItOn) {
  job::Job job = stairs_job();
  job.drawn->back().flight->top_riser = "0'8";
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(set_top_riser(editor, "S9", top_riser_change::Clear{}), RefusalCode::done);
  EXPECT_EQ(stairs_of(editor).flight->top_riser, std::nullopt);
  // With add_riser unset the height alone kept the riser on. Taking it away would turn the riser
  // off, so the switch is written as true in its place.
  EXPECT_EQ(stairs_of(editor).flight->add_riser, true);
}

TEST(SetTopRiser, AMeasuredFlightWithAMeasuredRiserOnlySwitches) {
  job::Job job = open_job();
  job.sections[0].flights->front().riser = "0'7";
  PlanEditor editor = open_editor(job);
  // Looks the flight up anew on each call, so it shows the job after the latest edit. It
  // dereferences the result, so ST1 has to exist.
  const auto flight = [&] { return *flight_by_id(editor, "ST1"); };
  EXPECT_EQ(set_top_riser(editor, "ST1", top_riser_change::On{true}), RefusalCode::done);
  // The measured riser already counts as on, so this call reports done but writes nothing and
  // makes no undo step.
  EXPECT_EQ(flight().add_riser, std::nullopt);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
  EXPECT_EQ(set_top_riser(editor, "ST1", top_riser_change::On{false}), RefusalCode::done);
  EXPECT_EQ(flight().add_riser, false);
  EXPECT_EQ(after_of(editor), (After{1, "top riser on ST1", 0, 1}));
  EXPECT_EQ(set_top_riser(editor, "ST1", top_riser_change::Height{128}),
            RefusalCode::numbers_refuse);
  EXPECT_EQ(set_top_riser(editor, "ST1", top_riser_change::Clear{}), RefusalCode::numbers_refuse);
  EXPECT_EQ(set_top_riser(editor, "ST9", top_riser_change::On{true}), RefusalCode::nothing_to_do);
  // Of all the calls above only switching off changed the job, so one undo is enough.
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(FlightLookUps, MeasuredAndDrawn) {
  const PlanEditor editor = open_editor(stairs_job());
  EXPECT_EQ(flight_by_id(editor, "ST1"), recompute_fixtures::hall_flight());
  // The two look-ups do not stand in for each other: flight_by_id finds the measured flight and
  // not the drawn one, which drawn_flight_of finds by its room's id.
  EXPECT_EQ(flight_by_id(editor, "S9"), std::nullopt);
  EXPECT_EQ(drawn_flight_of(editor, "S9"), recompute_fixtures::drawn_stairs().flight);
  EXPECT_EQ(drawn_flight_of(editor, "D1"), std::nullopt);
}

}  // namespace
}  // namespace plyfold::plan::edit
