/*
 * Pins down the arithmetic and the equality of carpet layout records with small numbers worked out
 * by hand. The arithmetic tests build rooms and shapes with the shared fixtures, pass them to one
 * function and compare the result, including at the ends of the number range, where values must be
 * held and not wrap. The equality tests start from a filled record, change one field of a copy and
 * expect the two to differ. A field added to a record is not picked up by itself: it needs a value
 * in the base record and a row in the table of changes.
 */
#include "layout/nesting/records.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

// The width is roll minus trim, held to the number range and then raised to at least 16. The 16 is
// a lower bound and not a rounding step: 65 - 48 stays 17, while 48 - 48 = 0 and 48 - 96 = -48
// both become 16. With kMin - kMax a wrapped difference would come out as 1 and so still give 16,
// but with kMax - (-5) wrapping would turn the widest roll into the narrowest.
TEST(UsableRollWidth, Table) {
  struct Case {
    const char* name;
    Length roll, trim, want;
  };
  const Case cases[] = {
      {"a 12-foot roll, 3 inches of trim", 2304, 48, 2256},
      {"trim as wide as the roll", 48, 48, 16},
      {"one inch left exactly", 64, 48, 16},
      {"one inch and a sixteenth left", 65, 48, 17},
      {"trim wider than the roll", 48, 96, 16},
      {"the sum saturates, not wraps", kMin, kMax, 16},
      {"the largest roll, negative trim", kMax, -5, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutRules rules;
    rules.roll = c.roll;
    rules.settings.trim = c.trim;
    EXPECT_EQ(usable_roll_width(rules), c.want);
  }
}

// An absent axis gets a byte of its own, 2, so it can't be mistaken for x, which is 0.
TEST(LayByte, FromARoomEntry) {
  EXPECT_EQ(lay_byte(job::Axis::x), 0);
  EXPECT_EQ(lay_byte(job::Axis::y), 1);
  EXPECT_EQ(lay_byte(std::nullopt), 2);
}

TEST(LaidArea, Table) {
  LaidPiece no_shape = strip_piece("1.2", rect(0, 0, 10, 10));
  // Only the shape is cleared. A strip piece's area is read from its shape, so without one it adds
  // 0, whatever length and width it still holds.
  no_shape.shape.reset();
  struct Case {
    const char* name;
    std::vector<LaidPiece> pieces;
    units::Area want;
  };
  const Case cases[] = {
      {"a flight piece counts length times width", {flight_piece("1.1", 300, 40)}, 12'000},
      {"a strip piece counts its shape's area", {strip_piece("1.1", rect(0, 0, 100, 30))}, 3'000},
      {"a strip piece without a shape counts 0", {no_shape}, 0},
      {"the sum of both kinds",
       {flight_piece("1.1", 10, 10), strip_piece("1.2", rect(0, 0, 5, 4))},
       120},
      {"the 128-bit sum clamps to the largest value",
       {flight_piece("1.1", kMax, kMax), flight_piece("1.2", kMax, kMax)},
       kMax},
      {"a shape past 64 bits counts the largest value",
       {strip_piece("1.1", rect(0, 0, kMax / 2, kMax / 2))},
       kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row goes in as a single strip room, even where it holds flight pieces: the way a piece
    // is measured follows from the piece and not from the kind of room around it.
    EXPECT_EQ(laid_area(layout_of({strip_room(1, c.pieces)})), c.want);
  }
}

TEST(LaidArea, HalvesAnOddDoubledAreaTowardZero) {
  // A right triangle with legs 3 and 1: doubled area 3, area 1.
  const PlanPoint corners[] = {{0, 0}, {3, 0}, {0, 1}};
  // The halving has to come after the shoelace sum, in whole numbers: 3 / 2 gives 1, and the half
  // unit is dropped.
  LaidPiece piece = strip_piece("1.1", geom::shape_from_outline(corners));
  EXPECT_EQ(laid_area(layout_of({strip_room(1, {piece})})), 1);
}

// Kept as the layout has it: a sliver the nesting never cuts from the roll
// still counts in the laid area.
TEST(LaidArea, CountsSliversTheNestingNeverCuts) {
  const LaidPiece sliver = strip_piece("1.2", rect(0, 0, 100, 16));
  // Guards the premise of the test: if the fixture's smallest piece were no wider than this one,
  // the piece would not be a sliver and the area below would prove nothing.
  ASSERT_LT(sliver.width, plain_rules().settings.min_piece);
  EXPECT_EQ(laid_area(layout_of({strip_room(1, {sliver})})), 1'600);
}

// Seams and butt seams are added up for the strip room, 2 + 1 = 3. The flight room has one of each
// as well, so a count that took in either list would give 4 or 5 for both rooms and more than 0
// for the flight alone.
TEST(SeamCount, LeavesOutTheStepLinesOfFlights) {
  LaidRoom room = strip_room(1, {strip_piece("1.1", rect(0, 0, 10, 10))});
  room.seams = {SeamLine{0, 5, 10, 5}, SeamLine{0, 7, 10, 7}};
  room.butt_seams = {ButtSeam{3, 0, 3, 5, 0, 0}};
  LaidRoom flight = flight_room(2, {flight_piece("2.1", 100, 40), flight_piece("2.2", 100, 40)});
  flight.seams = {SeamLine{0, 100, 40, 100}};
  flight.butt_seams = {ButtSeam{}};
  EXPECT_EQ(seam_count(layout_of({room, flight})), 3U);
  EXPECT_EQ(seam_count(layout_of({flight})), 0U);
  EXPECT_EQ(seam_count(layout_of({})), 0U);
}

// The shape's lowest corner lands on the given spot, wherever the shape lay before: x runs from 7
// to 7 + (150 - 100) = 57 and y from 9 to 9 + (600 - 200) = 409.
TEST(ShapeToLayoutFrame, LayOneOnlyMovesTheShape) {
  const auto moved = shape_to_layout_frame(rect(100, 200, 150, 600), lay_along_y, {7, 9});
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(*moved, rect(7, 9, 57, 409));
}

TEST(ShapeToLayoutFrame, LayZeroTurnsAStripAlongXToRunAlongY) {
  // 400 along x, 50 across: in the roll's frame 50 across and 400 along.
  const auto moved = shape_to_layout_frame(rect(100, 200, 500, 250), lay_along_x, {0, 30});
  ASSERT_TRUE(moved.has_value());
  // With max y 250 and min x 100, y from 200 to 250 becomes x from 50 down to 0, and x from 100 to
  // 500 becomes y from 30 to 430.
  EXPECT_EQ(box_or_zero(*moved), (PlanBox{0, 30, 50, 430}));
  // Each point goes to (dx + max y - y, dy + x - min x).
  const PlanPoint l[] = {{100, 200}, {300, 200}, {300, 225}, {100, 250}};
  const auto turned = shape_to_layout_frame(geom::shape_from_outline(l), lay_along_x, {0, 0});
  ASSERT_TRUE(turned.has_value());
  const PlanPoint want[] = {{50, 0}, {50, 200}, {25, 200}, {0, 0}};
  EXPECT_EQ(*turned, geom::shape_from_outline(want));
  // A quarter turn keeps the direction in which the outline runs, so the sum stays positive. A
  // swap of x and y without the subtraction would mirror the shape and make it negative.
  EXPECT_GT(geom::shoelace_sum(turned->outline), 0);
}

TEST(ShapeToLayoutFrame, MovesTheHolesWithTheOutline) {
  const PlanPoint outer[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  // The hole runs the opposite way round to the outline. Its points must move by the same amount
  // as the outline, not be measured from the hole's own corner, which would put it at (5, 5)
  // instead of (15, 15).
  const geom::Ring hole{{10, 10}, {10, 20}, {20, 20}, {20, 10}};
  const Shape shape = geom::shape_with_holes(outer, std::vector<geom::Ring>{hole});
  const auto moved = shape_to_layout_frame(shape, lay_along_y, {5, 5});
  ASSERT_TRUE(moved.has_value());
  ASSERT_EQ(moved->holes.size(), 1U);
  EXPECT_EQ(moved->holes[0], (geom::Ring{{15, 15}, {15, 25}, {25, 25}, {25, 15}}));
}

// Without a point there is no lowest corner to measure from, so the result is absent and not an
// empty shape. Callers have to check it in either lay.
TEST(ShapeToLayoutFrame, NoPointGivesNone) {
  EXPECT_FALSE(shape_to_layout_frame(Shape{}, lay_along_x, {0, 0}).has_value());
  EXPECT_FALSE(shape_to_layout_frame(Shape{}, lay_along_y, {0, 0}).has_value());
}

TEST(ShapeToLayoutFrame, SaturatesAtBothEnds) {
  const Shape wide = rect(kMin, kMin, kMax, kMax);
  const auto moved = shape_to_layout_frame(wide, lay_along_y, {0, 0});
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(box_or_zero(*moved), (PlanBox{0, 0, kMax, kMax}));
  const auto turned = shape_to_layout_frame(wide, lay_along_x, {kMin, kMax});
  // Here max y - y runs from 0 to a held kMax, and adding kMin gives kMin to -1. Along the other
  // axis x - min x is never negative, so adding kMax holds every point at kMax and the box has no
  // height.
  ASSERT_TRUE(turned.has_value());
  // max y - y reaches past the range and is held; the offset then adds.
  EXPECT_EQ(box_or_zero(*turned), (PlanBox{kMin, kMax, -1, kMax}));
  const auto far = shape_to_layout_frame(rect(0, 0, 10, 10), lay_along_y, {kMax, kMin});
  ASSERT_TRUE(far.has_value());
  EXPECT_EQ(box_or_zero(*far), (PlanBox{kMax, kMin, kMax, kMin + 10}));
}

// Base record for the equality tests. The lists the changes index into must not be empty, and each
// value must differ from the one its change writes, or the change would leave the room as it was
// and the test would fail.
LaidRoom full_room() {
  LaidRoom room = strip_room(
      3, {strip_piece("3.1", rect(0, 0, 100, 50)), strip_piece("3.2", rect(0, 50, 100, 90))});
  room.seams = {SeamLine{0, 50, 100, 50}};
  room.notes = {RoomNote{PlanPoint{5, 5}, "A seam runs through the doorway", note_doorway_seam}};
  room.narrow_strips = {NarrowStrip{{32}, 2, 0, 100, 2, 3, 40, 144, true}};
  room.butt_seams = {ButtSeam{32, 50, 32, 90, 0, 0}};
  room.strip_offsets = {0, 200};
  room.shift = 16;
  room.pattern_origin = 7;
  return room;
}

TEST(LaidRoomEq, EveryFieldCounts) {
  struct Change {
    const char* name;
    std::function<void(LaidRoom&)> apply;
  };
  const Change changes[] = {
      {"room_ref absent", [](LaidRoom& r) { r.room_ref.reset(); }},
      {"room_ref group", [](LaidRoom& r) { r.room_ref->group = 9; }},
      {"room_ref room", [](LaidRoom& r) { r.room_ref->room = 9; }},
      {"id", [](LaidRoom& r) { r.id = "other"; }},
      {"name", [](LaidRoom& r) { r.name = "Other"; }},
      {"one piece fewer", [](LaidRoom& r) { r.pieces.pop_back(); }},
      {"piece name", [](LaidRoom& r) { r.pieces[0].name = "3.9"; }},
      {"piece shape absent", [](LaidRoom& r) { r.pieces[0].shape.reset(); }},
      {"piece shape point", [](LaidRoom& r) { r.pieces[0].shape->outline[1].x += 1; }},
      {"piece shape hole",
       [](LaidRoom& r) {
         r.pieces[0].shape->holes.push_back({{1, 1}});
       }},
      {"piece spot absent", [](LaidRoom& r) { r.pieces[0].spot.reset(); }},
      {"piece spot", [](LaidRoom& r) { r.pieces[0].spot->y += 1; }},
      {"piece length", [](LaidRoom& r) { r.pieces[0].length += 1; }},
      {"piece cut_length", [](LaidRoom& r) { r.pieces[0].cut_length += 1; }},
      {"piece pattern_offset", [](LaidRoom& r) { r.pieces[0].pattern_offset += 1; }},
      {"piece width", [](LaidRoom& r) { r.pieces[0].width += 1; }},
      {"piece steps present", [](LaidRoom& r) { r.pieces[0].steps = StairSteps{}; }},
      {"seams", [](LaidRoom& r) { r.seams[0].y2 += 1; }},
      {"seams count", [](LaidRoom& r) { r.seams.push_back(r.seams[0]); }},
      {"note kind", [](LaidRoom& r) { r.notes[0].kind = note_sliver; }},
      {"note spot", [](LaidRoom& r) { r.notes[0].spot.reset(); }},
      {"note text", [](LaidRoom& r) { r.notes[0].text += "."; }},
      {"strip point", [](LaidRoom& r) { r.strips[1].outline[0].y -= 1; }},
      {"strip hole", [](LaidRoom& r) { r.strips[1].holes.push_back({}); }},
      {"narrow cuts", [](LaidRoom& r) { r.narrow_strips[0].cuts[0] = 48; }},
      {"narrow strip", [](LaidRoom& r) { r.narrow_strips[0].strip = 1; }},
      {"narrow start", [](LaidRoom& r) { r.narrow_strips[0].start = 1; }},
      {"narrow length", [](LaidRoom& r) { r.narrow_strips[0].length = 1; }},
      {"narrow pieces", [](LaidRoom& r) { r.narrow_strips[0].pieces = 1; }},
      {"narrow max_pieces", [](LaidRoom& r) { r.narrow_strips[0].max_pieces = 5; }},
      {"narrow width", [](LaidRoom& r) { r.narrow_strips[0].width = 1; }},
      {"narrow cut_length", [](LaidRoom& r) { r.narrow_strips[0].cut_length = 1; }},
      {"narrow fixed", [](LaidRoom& r) { r.narrow_strips[0].fixed = false; }},
      {"butt seam line", [](LaidRoom& r) { r.butt_seams[0].x1 = 1; }},
      {"butt seam strip", [](LaidRoom& r) { r.butt_seams[0].narrow_strip = 1; }},
      {"butt seam cut", [](LaidRoom& r) { r.butt_seams[0].cut = 1; }},
      {"strip_offsets", [](LaidRoom& r) { r.strip_offsets[1] = 0; }},
      {"strip_offsets count", [](LaidRoom& r) { r.strip_offsets.pop_back(); }},
      {"stairs present", [](LaidRoom& r) { r.stairs = StairLayout{}; }},
      {"number", [](LaidRoom& r) { r.number = 4; }},
      {"shift", [](LaidRoom& r) { r.shift = 0; }},
      {"pattern_origin", [](LaidRoom& r) { r.pattern_origin = 0; }},
      {"lay", [](LaidRoom& r) { r.lay = lay_along_y; }},
      {"free_lay", [](LaidRoom& r) { r.free_lay = lay_along_y; }},
      {"lay_reason", [](LaidRoom& r) { r.lay_reason = reason_user; }},
  };
  const LaidRoom base = full_room();
  // The second room is built afresh, so equality has to come from the contents and not from shared
  // storage.
  EXPECT_TRUE(laid_room_eq(base, full_room()));
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each row keeps the changes from adding up; otherwise one noticed field
    // would hide later ones that the comparison skips.
    LaidRoom other = base;
    c.apply(other);
    EXPECT_FALSE(laid_room_eq(base, other));
    // Compared both ways round, because a check led by one side's list or optional could miss what
    // only the other side has.
    EXPECT_FALSE(laid_room_eq(other, base));
  }
}

TEST(LaidRoomEq, EveryStairsFieldCounts) {
  LaidRoom base = flight_room(1, {flight_piece("1.1", 100, 40)});
  // The changes below write to the first step line, so there must be one, and the split is 4 so
  // that {5} differs in value and not in count.
  base.stairs->splits = {4};
  base.stairs->step_lines = {SeamLine{0, 10, 40, 10}};
  const std::function<void(StairLayout&)> changes[] = {
      [](StairLayout& s) { s.splits = {5}; },    [](StairLayout& s) { s.step_lines[0].x2 = 1; },
      [](StairLayout& s) { s.step_length = 1; }, [](StairLayout& s) { s.top_length = 1; },
      [](StairLayout& s) { s.most_parts = 2; },  [](StairLayout& s) { s.step_count = 2; },
      [](StairLayout& s) { s.flight_flag = 2; }, [](StairLayout& s) { s.split_kept = true; },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    LaidRoom other = base;
    changes[i](*other.stairs);
    EXPECT_FALSE(laid_room_eq(base, other));
  }
  LaidRoom steps = base;
  // Reaches a field inside steps that are present on both sides; the other table only covers steps
  // being present or absent.
  steps.pieces[0].steps->top_riser = true;
  EXPECT_FALSE(laid_room_eq(base, steps));
}

TEST(CarpetLayoutEq, ACopyStaysEqual) {
  CarpetLayout layout = layout_of({full_room(), flight_room(4, {flight_piece("4.1", 10, 10)})});
  layout.cuts = {RollCut{{{0, 0}}, {0}, {0}, {0}, 0, 144}};
  layout.rules = plain_rules(384);
  layout.length = 144;
  layout.second_length = 160;
  const CarpetLayout copy = layout;
  EXPECT_EQ(copy, layout);
  JobCarpetLayout job{{RollLayout{0, layout}}, layout};
  const JobCarpetLayout job_copy = job;
  EXPECT_EQ(job_copy, job);
  // Clearing one optional inside a roll must be enough to make the jobs differ. The copy was taken
  // before, so it still holds the product.
  job.rolls[0].product.reset();
  EXPECT_NE(job_copy, job);
}

TEST(RollCutsEqual, PairByPairOverTheCount) {
  // The four lists run side by side, one entry for each piece in the cut; start and length belong
  // to the cut as a whole.
  const RollCut a{{{0, 1}}, {16}, {0}, {1}, 0, 100};
  const std::vector<RollCut> one{a};
  const std::vector<RollCut> two{a, a};
  EXPECT_TRUE(roll_cuts_equal(one, one, 1));
  EXPECT_TRUE(roll_cuts_equal(two, two, 2));
  EXPECT_TRUE(roll_cuts_equal({}, {}, 0));
  // The count must match the length of both lists. Here the first pair is equal and the count is
  // 1, yet the second list holds two cuts, so the answer is false; two equal lists of two fail
  // with a count of 1 as well.
  EXPECT_FALSE(roll_cuts_equal(one, two, 1));
  EXPECT_FALSE(roll_cuts_equal(two, two, 1));
  const std::function<void(RollCut&)> changes[] = {
      [](RollCut& c) { c.pieces[0].second = 2; },
      [](RollCut& c) { c.across[0] = 0; },
      [](RollCut& c) { c.along[0] = 1; },
      [](RollCut& c) { c.nested[0] = 0; },
      [](RollCut& c) { c.start = 1; },
      [](RollCut& c) { c.length = 1; },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    std::vector<RollCut> other = two;
    // The change goes into the second cut, so a comparison that stopped after the first pair would
    // miss it.
    changes[i](other[1]);
    EXPECT_FALSE(roll_cuts_equal(two, other, 2));
  }
}

// A zero box stands for no points, but zero must not be mixed into a real box: the last case keeps
// its lower y at 3, where a box grown from the origin would give 0.
TEST(BoxOrZero, ZeroForNoPoint) {
  EXPECT_EQ(box_or_zero(Shape{}), PlanBox{});
  EXPECT_EQ(box_or_zero(std::vector<Shape>{}), PlanBox{});
  EXPECT_EQ(box_or_zero(rect(-5, 3, 7, 9)), (PlanBox{-5, 3, 7, 9}));
}

}  // namespace
}  // namespace plyfold::layout
