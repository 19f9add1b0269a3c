/*
 * Pins down the exact sentence shown for each kind of job problem. A table holds one sample record
 * and its sentence per kind, in kind order, and a single loop checks the wording, the kind number
 * and the punctuation of each row. The tests after it cover what one sample per kind can't show: a
 * kind with a second sentence, names that end in a full stop, the limits of counting from one, and
 * equality between problems. Changing a sentence or the order of kinds means changing the table
 * with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/checks/problems.hpp"

namespace plyfold::job {
namespace {

using namespace problem;
using units::LengthError;

// One sample problem and the full sentence expected for it. The row's place in the table matters
// as much as its content, because it is compared with the kind number.
struct Row {
  JobProblem problem;
  std::string text;
};

// One row per kind, in kind order, so the row number is the kind number.
std::vector<Row> every_kind() {
  // Lengths in the records are sixteenths of an inch and are worded in feet and inches: 1744 is 9
  // x 192 + 16, so 9'1; 2305 is 12 x 192 + 1, so 12'0 1/16; 200 is 192 + 8, so 1'0 1/2. Door,
  // corner and hole positions count from zero and are worded one higher, so door 1 reads "door 2".
  // Fill numbers are worded as they stand: fill 2 stays "fill 2". A new kind needs its row at the
  // matching place, or the rows after it fail.
  return {
      {RoomNamedTwice{"Den"}, "Two rooms are both called Den."},
      {MarkNamedTwice{"A", "m3"}, "Section A: two marks are both called m3."},
      {MarkOriginNotStart{"A", "m3", "S9"},
       "Section A: mark m3 counts from S9, which isn't a start point."},
      {UnknownMarkName{"A", "rooms[0].corners[1].x", "q7"},
       "Section A, rooms[0].corners[1].x: q7 isn't a mark or start point."},
      {NoNumbersGiven{"A", "rooms[0].corners[1].y"},
       "Section A, rooms[0].corners[1].y: no numbers given."},
      {WrongAxisMark{"A", "rooms[0].corners[0].x", "m2", Axis::y, Axis::x},
       "Section A, rooms[0].corners[0].x: m2 is a up-down number, but this needs a left-right "
       "one."},
      {WrongAxisWall{"A", "rooms[0].corners[0].y", Axis::y, Toward::left},
       "Section A, rooms[0].corners[0].y: a up-down wall can't run left."},
      {TransitionAsWall{"A", "rooms[0].corners[2].x", "t1"},
       "Section A, rooms[0].corners[2].x: t1 is a transition, and transitions never make a room's "
       "walls."},
      {SectionNumberNotLength{"A", "rooms[0].corners[0].x", "12'6x", LengthError::NotALength},
       "Section A, rooms[0].corners[0].x: \"12'6x\" isn't a length (not a length)."},
      {TooFewCorners{"A", "rooms[1]", 3},
       "Section A, rooms[1]: only 3 corners; a room needs 4 or more."},
      {NotARoomWall{"A", "rooms[0].openings[0].wall", 2, 0, 4},
       "Section A, rooms[0].openings[0].wall: that wall isn't one of the room's walls."},
      {OnAndTransition{"A", "m5"},
       "Section A: m5 is marked both on (over nose) and as a transition."},
      {EdgeNotTransition{"A", "rooms[0].openings[0].edge", "m1"},
       "Section A, rooms[0].openings[0].edge: the carpet edge m1 isn't a transition."},
      {EdgeNotMeasured{"A", "rooms[0].openings[0].edge"},
       "Section A, rooms[0].openings[0].edge: a carpet edge must be one of the measured transition "
       "numbers."},
      {BifoldDoorCloset{"A", "rooms[0].closets[0]"},
       "Section A, rooms[0].closets[0]: a closet can't be both bifold and a door closet."},
      {OneDoorStub{"A", "rooms[0].closets[0].door"},
       "Section A, rooms[0].closets[0].door: the closet door has one stub number; give both, or "
       "neither for a "
       "3'0 door."},
      {FilledWithoutReason{"A", "m4"}, "Section A: m4 was filled in with no reason given."},
      {FilledTransition{"A", "t2"},
       "Section A: t2 is a transition; only a measure gives those, it can't be filled in."},
      {FilledOnMark{"A", "n1"},
       "Section A: n1 is an on mark; only a measure gives those, it can't be filled in."},
      {FlightNoSteps{"A", "ST1"}, "Section A: stairs ST1 have no steps."},
      {FlightTooManySteps{"A", "ST1", 100},
       "Section A: stairs ST1 have 100 steps; a flight has 99 at most."},
      {FlightNamedTwice{"ST1"}, "Two flights of stairs are both called ST1."},
      {RoomAndFlightName{"ST1"}, "ST1 is the name of both a room and a flight of stairs."},
      // 23
      {SavedSectionMissing{"B", "placement.origins[0]"},
       "A saved position names section B, which isn't in the job."},
      {SavedStartMissing{"S2", "placement.origins[1]", "A"},
       "A saved position names start point S2, which isn't in the job."},
      {AnchorMoved{"S1", "A"}, "Start point S1 is the plan's anchor; it can't be moved."},
      {StartSavedTwice{"S2", "A"}, "Start point S2 has two saved positions; the first is used."},
      {StartTurnNotQuarter{"S2", 45, "A"},
       "Start point S2 is turned 45\u00B0; only quarter turns work."},
      {SavedNumberNotLength{"placement.doors[0].from_corner", "3x", LengthError::NotALength},
       "placement.doors[0].from_corner: \"3x\" isn't a length (not a length)."},
      {SavedRoomMissing{"Hall"},
       "A saved spot names room Hall, which isn't a measured room in the job."},
      {SavedDoorMissing{"Hall", 2}, "Hall has no door 3."},
      {RoomSavedTwice{"Hall"}, "Hall: two saved spots; the first is used."},
      {RoomTurnNotQuarter{"Hall", 30}, "Hall: a turn of 30\u00B0 isn't a quarter turn."},
      {DoorSavedTwice{"Hall", 0}, "Hall, door 1: two saved spots; the first is used."},
      {DoorPastWallMoved{"Hall", 1, 1744, 576, 2304},
       "Hall, door 2: runs past its wall (9'1 from the corner + 3'0 wide on a 12'0 wall). It's "
       "back at its "
       "default spot."},
      // 35
      {DrawnTooFewCorners{"D1", 2}, "D1: only 2 corners; a room needs 3 or more."},
      {DrawnNumberNotLength{"drawn[0].corners[1].x", "", LengthError::Empty},
       "drawn[0].corners[1].x: \"\" isn't a length (empty length)."},
      {WallsCross{"D1", 0, 1, 2, 3}, "D1: two of its walls cross."},
      {NoFloorArea{"D1"}, "D1: it has no floor area."},
      {TooBigToWorkOut{"D1"}, "D1: too big to work out."},
      {StartRoomMissing{"Gone"}, "A start corner is set for Gone, which isn't in the job."},
      {StartCornerMissing{"D1", 4, 4}, "D1: start corner 5 but the room has 4 corners."},
      {StartSetTwice{"D1"}, "D1 has two start corners; the first is used."},
      {BoxStartNotDrawn{"Den", 2, false},
       "Den: a start outside the room is for rooms you drew; its numbers count from its corner 3."},
      {LockedMissing{"Gone"}, "Gone is locked but isn't in the job."},
      {LockedTwice{"Den"}, "Den is locked twice."},
      {MergePartMissing{"M1", "Gone"}, "M1: part Gone isn't in the job."},
      {PartInTwoMerges{"M2", "Den"}, "M2: Den is in more than one merge; the first counts."},
      {MergeStartNotPart{"M1", "Hall"},
       "M1: its start corner is on Hall, which isn't one of its parts."},
      {MergeStartCornerMissing{"M1", 6, "Den", 4},
       "M1: start corner 7 on Den, which has 4 corners."},
      {HoleTooFewCorners{"D1", 0, 2}, "D1, hole 1: only 2 corners; a hole needs 3 or more."},
      {HoleOutside{"D1", 1},
       "D1, hole 2: it isn't inside the room, or it touches a wall or another hole."},
      {DrawnDoorNoWall{"D1", 0, 4, 7},
       "D1, door 1: it's on a wall the room doesn't have (it has 4 walls)."},
      {DoorPastWall{"D1", 0, 1744, 576, 2304},
       "D1, door 1: runs past its wall (9'1 from the corner + 3'0 wide on a 12'0 wall)."},
      {RedrawnNotMeasured{"D1"}, "D1 is marked as redrawn but isn't a measured room."},
      {RedrawnTwice{"Den"}, "Den is marked as redrawn twice."},
      {MergePartRedrawn{"M1", "Den"},
       "M1: part Den was redrawn, so it isn't on the plan as a measured room."},
      // 57
      {ProductNumberNotLength{"layout.products[0].roll", "12", LengthError::NotALength},
       "layout.products[0].roll: \"12\" isn't a length (not a length)."},
      {RollWidthOutOfRange{384},
       "A 2'0 roll can't be laid out (2'3 to 30'0): the carpet is laid out on 12'0 until "
       "it's fixed."},
      {RepeatOutOfRange{"Product 2", RepeatWord::length, 2305},
       "Product 2: a length repeat of 12'0 1/16 can't be (over 0, up to 12'0): it's laid out as "
       "plain carpet "
       "until it's fixed."},
      {MatchWithoutRepeat{"Berber"},
       "Berber: a pattern match with no length repeat: it's laid out as plain carpet until one is "
       "typed."},
      {BadBoxSf{"Oak", "lots"},
       "Oak: \"lots\" isn't SF on a box (over 0, up to 1000): boxes are NOT SET until it's "
       "fixed."},
      {BadWaste{"Oak", "120"},
       "Oak: \"120\" isn't a waste percent (0 to 100): the waste is NOT SET until it's fixed."},
      {UnknownProductName{"Den", "Maple"},
       "Den: the job has no product named \"Maple\": it takes the job's first product."},
      {ShiftNotWholeInches{"Den", 200}, "Den: seam shift 1'0 1/2 isn't whole inches."},
      {LayoutRoomTwice{"Den"}, "Den has two layout entries; the first counts."},
      {FillPieceCount{"Den", 2, 6}, "Den, fill 2: 6 pieces can't be: 1 to 5."},
      {FillSetTwice{"Den", 1}, "Den, fill 1: set twice; the first counts."},
      {BadSplit{"ST1", {3, 1}},
       "ST1: split after step 3, 1 can't be: up to 2 splits, low to high, after step 1 or more. "
       "The draft's is "
       "used."},
      // 69
      {ChangedMarkMissing{"m9", "A"},
       "A changed number names m9 (section A), which isn't in the job."},
      {ChangedNumberNotLength{"m2", "5'12", LengthError::InchesOver11, "A"},
       "Your number for m2: \"5'12\" isn't a length (inches must be under 12 when feet are "
       "given)."},
      {ChangedTwice{"m2", "A"}, "m2 was changed twice; the first counts."},
      {StairsNoSteps{"ST2"}, "Stairs ST2 have no steps."},
      {StairsTooManySteps{"ST2", 120}, "Stairs ST2 have 120 steps; a flight has 99 at most."},
      {StairsNoTread{"ST2"}, "Stairs ST2 have no tread depth."},
      {StairsBoxMismatch{"ST2"}, "Stairs ST2: the box doesn't match the steps x tread."},
      {StairsMerged{"M1", "ST2"}, "M1: ST2 is stairs; stairs aren't merged."},
  };
}

TEST(ProblemText, EveryKindHasItsSentence) {
  const std::vector<Row> rows = every_kind();
  // A kind added without a row, or a row too many, stops the test here, before rows and kinds are
  // compared out of step.
  ASSERT_EQ(rows.size(), job_problem_kind_count);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Names the row in a failure message, since the loop runs the same checks for all of them.
    SCOPED_TRACE("kind " + std::to_string(i));
    // Ties the table's order to the order of the kinds: a swapped pair of rows fails here even if
    // both sentences are right.
    EXPECT_EQ(job_problem_kind(rows[i].problem), i);
    const std::string text = job_problem_text(rows[i].problem);
    EXPECT_EQ(text, rows[i].text);
    // The checks below read the last two characters, so a shorter text has to end the test first.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.back(), '.');
    // Together with the line above: the sentence ends in one full stop, not two.
    EXPECT_NE(text[text.size() - 2], '.');
    // A problem has to fit on one line, so a line break inside the sentence is an error.
    EXPECT_EQ(text.find('\n'), std::string::npos);
  }
}

// The last field chooses the sentence. The table's sample has it false and gets the wording for
// rooms, which names the corner; true gives the wording for stairs, which leaves the corner number
// out.
TEST(ProblemText, SecondSentenceOfABoxStartOnStairs) {
  EXPECT_EQ(job_problem_text(BoxStartNotDrawn{"ST1", 0, true}),
            "ST1: a start outside the room is for rooms, not stairs; it isn't used.");
}

// The sentence would normally add its own full stop after the name. When the name already ends in
// one, "Rm." must not become "Rm..".
TEST(ProblemText, NameEndingInAFullStopGetsNoSecondOne) {
  EXPECT_EQ(job_problem_text(RoomNamedTwice{"Rm."}), "Two rooms are both called Rm.");
  EXPECT_EQ(job_problem_text(FlightNamedTwice{"St."}), "Two flights of stairs are both called St.");
}

TEST(ProblemText, ShiftWordsAreTheSameForAFillCut) {
  // The check makes the same kind for a fill's cut position as for a shift.
  EXPECT_EQ(job_problem_text(ShiftNotWholeInches{"Den", 8}),
            "Den: seam shift 0'0 1/2 isn't whole inches.");
}

TEST(ProblemText, NumbersInSentencesCountFromOne) {
  // The lowest position, 0, is worded as door 1.
  EXPECT_EQ(job_problem_text(SavedDoorMissing{"Den", 0}), "Den has no door 1.");
  // A room with 4 corners has positions 0 to 3, so position 4 is the first one missing and reads
  // as corner 5.
  EXPECT_EQ(job_problem_text(StartCornerMissing{"Den", 4, 4}),
            "Den: start corner 5 but the room has 4 corners.");
  // The largest position a file can hold is still worded one past it.
  EXPECT_EQ(job_problem_text(SavedDoorMissing{"Den", 18446744073709551615ULL}),
            "Den has no door 18446744073709551616.");
}

// Two problems are equal when they are of the same kind and all their fields match; the sentence
// plays no part in it.
TEST(ProblemText, EqualityComparesKindAndFields) {
  const JobProblem a = WallsCross{"D1", 0, 1, 2, 3};
  EXPECT_EQ(a, JobProblem(WallsCross{"D1", 0, 1, 2, 3}));
  // The same numbers in another order make a different problem: the last two fields are swapped,
  // and nothing sorts them before comparing.
  EXPECT_NE(a, JobProblem(WallsCross{"D1", 0, 1, 3, 2}));
  EXPECT_NE(a, JobProblem(NoFloorArea{"D1"}));
  // Kinds that share a sentence are still different problems.
  const JobProblem saved = SavedNumberNotLength{"p", "x", LengthError::NotALength};
  // Holds the same three values as the saved one, so the kind is all that tells them apart.
  const JobProblem drawn = DrawnNumberNotLength{"p", "x", LengthError::NotALength};
  EXPECT_EQ(job_problem_text(saved), job_problem_text(drawn));
  // Anything that drops repeated problems by comparing sentences would merge these two; comparing
  // the records keeps both.
  EXPECT_NE(saved, drawn);
}

}  // namespace
}  // namespace plyfold::job
