/*
 * Pins the exact sentences shown for merge problems, refusals across a wall and doors turned into
 * openings, and the halving of doubled areas. The functions only turn values into text or numbers,
 * so each test compares a result with the full wording. Lengths are in sixteenths of an inch and
 * the areas passed in are doubled.
 */
#include "plan/merge/merge_words.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace plyfold::plan::merge {
namespace {

TEST(MergeWords, ProblemsForTheNeedsALookList) {
  struct Case {
    MergeProblem problem;
    const char* text;
  };
  // A name ending in s takes a bare apostrophe, as in "Glass' start point", and "Hall" takes 's.
  // The last two kinds concern the rooms together and leave the part's name empty.
  const Case cases[] = {
      {{MergeProblemKind::PartNotOnPlan, "D9", "M1"}, "M1: part D9 isn't on the plan."},
      {{MergeProblemKind::PartNotPlaced, "Glass", "M1"},
       "M1: Glass' start point isn't placed on the plan."},
      {{MergeProblemKind::PartNotPlaced, "Hall", "M2"},
       "M2: Hall's start point isn't placed on the plan."},
      {{MergeProblemKind::PartsDontTouch, "", "M1"}, "M1: These rooms don't touch."},
      {{MergeProblemKind::HoleInside, "", "M1"},
       "M1: These rooms would make one room with a hole in it. Use Cut out for a hole."},
  };
  for (const Case& c : cases) EXPECT_EQ(merge_problem_text(c.problem), c.text);
}

TEST(MergeWords, RefusalsAcrossAWall) {
  struct Case {
    bool apart;
    units::Length gap;
    bool door_way_out;
    bool a_locked;
    bool b_locked;
    const char* text;
  };
  // The advice depends on the gap as well as the locks. At 72, which is 4 1/2", it is to draw a
  // room again, with no unlock words though both rooms are locked. At 64, which is 4", it is to
  // drag, after unlocking if need be. `door_way_out` chooses between putting a door on the wall
  // and drawing a box across it. The slanted cases mention neither the gap nor a door.
  const Case cases[] = {
      {false, 0, true, true, false,
       "Not merged: Den and Hall face each other across slanted walls a wall apart or less. "
       "Merge doesn't move rooms: unlock Den, then move one against the other first, then "
       "merge."},
      {false, 0, true, true, true,
       "Not merged: Den and Hall face each other across slanted walls a wall apart or less. "
       "Merge doesn't move rooms: unlock Den or Hall, then move one against the other first, "
       "then merge."},
      {true, 72, true, true, true,
       "Not merged: Den and Hall are 4 1/2\" apart across a wall with no door in it. Merge "
       "doesn't move rooms: draw one of them again against the other (the Box tool's corners "
       "snap onto a wall), or put a door on that wall, then merge."},
      {true, 64, false, false, true,
       "Not merged: Den and Hall are 4\" apart across a wall with no door in it. Merge doesn't "
       "move rooms: unlock Hall first, then drag one against the other with Alt held, or draw "
       "a box across that wall and pick it too, then merge."},
      {true, 64, true, false, false,
       "Not merged: Den and Hall are 4\" apart across a wall with no door in it. Merge doesn't "
       "move rooms: drag one against the other with Alt held, or put a door on that wall, then "
       "merge."},
  };
  for (const Case& c : cases) {
    // The name of the key to hold is passed in, and appears only where the advice is to drag.
    EXPECT_EQ(merge_refusal_text("Den", "Hall", c.apart, c.gap, c.door_way_out, "Alt", c.a_locked,
                                 c.b_locked),
              c.text);
  }
}

// Across slanted walls the unlock words are made as for a gap and then
// every " first, then " in them reads ", then ", a name's own included.
TEST(MergeWords, SlantedWallsTurnEveryFirstThenOfTheUnlockWords) {
  // The name keeps its own " first, then " at the start of the sentence; only its second mention,
  // inside the unlock words, is altered.
  EXPECT_EQ(merge_refusal_text("Den first, then Hall", "Study", false, 0, true, "Alt", true, true),
            "Not merged: Den first, then Hall and Study face each other across slanted walls a "
            "wall apart or less. Merge doesn't move rooms: unlock Den, then Hall or Study, then "
            "move one against the other first, then merge.");
}

geom::Shape strip(units::Length width, units::Length depth) {
  const std::vector<geom::PlanPoint> ring{{0, 0}, {width, 0}, {width, depth}, {0, depth}};
  return geom::shape_from_outline(ring);
}

TEST(MergeWords, OpeningsOneByOneAndAcrossOneWall) {
  // A 3'0 door across a 4-inch wall adds 1.00 SF.
  EXPECT_EQ(
      opening_change_text(576, job::DoorKind::door, false, "Den", "Hall", base::i128{2} * 576 * 64),
      "The 3'0 door between Den and Hall is now an opening in the wall, which stays: 1.00 "
      "SF added.");
  // A square foot is 192 x 192 = 36,864 square sixteenths. The opening covers 960 x 64 = 61,440,
  // which is 1.67 SF once the doubling is taken out.
  EXPECT_EQ(opening_change_text(960, job::DoorKind::doorwall, true, "Den", "Hall",
                                base::i128{2} * 960 * 64),
            "The 5'0 doorwall between Den and Hall, drawn on both rooms, is now one opening in the "
            "wall, which stays: 1.67 SF added.");

  MergeOpening a;
  a.strip = strip(576, 64);
  a.kind = job::DoorKind::doorwall;
  a.drawn_on_both = true;
  a.room_a = "Den";
  a.room_b = "Hall";
  MergeOpening b = a;
  // The area is the sum over the strips: each is 576 x 64, exactly 1.00 SF, so two make 2.00.
  EXPECT_EQ(openings_change_text(std::vector{a, b}),
            "The 2 doorwalls between Den and Hall, each drawn on both rooms, are now openings in "
            "the wall, which stays: 2.00 SF added.");
  // With the kinds mixed both are named, and "each drawn on both rooms" is left out because it no
  // longer holds for every opening.
  b.kind = job::DoorKind::door;
  b.drawn_on_both = false;
  EXPECT_EQ(openings_change_text(std::vector{a, b}),
            "The 2 doors and doorwalls between Den and Hall are now openings in the wall, which "
            "stays: 2.00 SF added.");
}

TEST(MergeWords, AHalfPastSixtyFourBitsIsHeldAtTheTop) {
  // Halving rounds toward zero, so -3 gives -1 and not -2. Half of 2^80 is 2^79, far above what an
  // `Area` holds, and gives the largest `Area` instead of wrapping.
  EXPECT_EQ(halved_area(-3), -1);
  EXPECT_EQ(halved_area(base::i128{1} << 80), std::numeric_limits<units::Area>::max());
}

}  // namespace
}  // namespace plyfold::plan::merge
