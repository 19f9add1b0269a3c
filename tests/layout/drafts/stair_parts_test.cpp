/*
 * Checks how a flight of stairs is cut into carpet pieces at its split steps, and how a list of
 * step positions is put together. The cutting function rewrites a room in place: pieces and seams
 * are made anew from the room's stairs on each call, which lets several tests call it repeatedly
 * on one room with other rules or another floor. Split parts take their shape from the step lines,
 * while an unsplit flight takes it from the floor passed in.
 */
#include "layout/drafts/stair_parts.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

TEST(CutFlightIntoParts, TwelveStepsSplitAfterFourAndEight) {
  LaidRoom room = laid_flight(7, 12, 256, 576, {4, 8}, 32);
  cut_flight_into_parts(room, std::nullopt, 576, plain_rules());
  ASSERT_EQ(room.pieces.size(), 3U);
  const LaidPiece& top = room.pieces[0];
  EXPECT_EQ(top.name, "7.1");
  EXPECT_EQ(top.length, 4 * 256 + 32);
  // The cut length is the length brought up to the cut step: 1056 stays as it is, and the 1024 of
  // the second part also becomes 1056.
  EXPECT_EQ(top.cut_length, 1056);
  EXPECT_EQ(top.steps, (StairSteps{1, 4, true}));
  EXPECT_EQ(top.width, 576);
  EXPECT_EQ(top.pattern_offset, 0);
  // The shape covers only the four steps, 4 * 256 = 1024. The extra 32 at the top counts in the
  // length but not in the shape, and the spot is the middle of the shape.
  EXPECT_EQ(top.shape, rect(0, 0, 576, 1024));
  EXPECT_EQ(top.spot, (PlanPoint{288, 512}));
  EXPECT_EQ(room.pieces[1].name, "7.2");
  EXPECT_EQ(room.pieces[1].steps, (StairSteps{5, 4, false}));
  EXPECT_EQ(room.pieces[1].length, 1024);
  EXPECT_EQ(room.pieces[1].cut_length, 1056);
  EXPECT_EQ(room.pieces[2].name, "7.3");
  EXPECT_EQ(room.pieces[2].steps, (StairSteps{9, 4, false}));
  EXPECT_EQ(room.seams, (std::vector<SeamLine>{{0, 1024, 576, 1024}, {0, 2048, 576, 2048}}));
  // Running it again gives the same room.
  const LaidRoom once = room;
  // Pieces and seams must be replaced and not appended to, or a second run would double them.
  cut_flight_into_parts(room, std::nullopt, 576, plain_rules());
  EXPECT_EQ(room, once);
}

TEST(CutFlightIntoParts, NoSplitsOnePartWithTheRoomsFloorAndSpot) {
  LaidRoom room = laid_flight(2, 12, 256, 576);
  // A leftover seam that must be gone afterwards, since an unsplit flight has none.
  room.seams = {SeamLine{1, 2, 3, 4}};
  const FlightFloor floor{rect(10, 20, 586, 3092), {300, 1500}};
  cut_flight_into_parts(room, floor, 576, plain_rules());
  ASSERT_EQ(room.pieces.size(), 1U);
  EXPECT_EQ(room.pieces[0].name, "2.1");
  EXPECT_EQ(room.pieces[0].shape, floor.shape);
  EXPECT_EQ(room.pieces[0].spot, floor.spot);
  EXPECT_EQ(room.pieces[0].steps, (StairSteps{1, 12, false}));
  EXPECT_EQ(room.pieces[0].length, 3072);
  EXPECT_TRUE(room.seams.empty());
  // No floor: no shape and no spot.
  cut_flight_into_parts(room, std::nullopt, 576, plain_rules());
  // The shape and spot from the first call must not linger when the second call has no floor.
  EXPECT_FALSE(room.pieces[0].shape.has_value());
  EXPECT_FALSE(room.pieces[0].spot.has_value());
}

TEST(CutFlightIntoParts, WholeRepeatsOrTheCutStep) {
  LaidRoom room = laid_flight(1, 12, 256, 576, {4, 8}, 32);
  cut_flight_into_parts(room, std::nullopt, 576, plain_rules(384));
  // Lengths 1056 and 1024 both need three repeats, 3 * 384 = 1152. Without a repeat the cut step
  // decides, and a step of 100 gives 1100 for both.
  EXPECT_EQ(room.pieces[0].cut_length, 1152);
  EXPECT_EQ(room.pieces[1].cut_length, 1152);
  EXPECT_EQ(room.pieces[0].pattern_offset, 0);
  LayoutRules step = plain_rules();
  step.settings.cut_step = 100;
  cut_flight_into_parts(room, std::nullopt, 576, step);
  EXPECT_EQ(room.pieces[0].cut_length, 1100);
  EXPECT_EQ(room.pieces[1].cut_length, 1100);
}

TEST(CutFlightIntoParts, MissingStepLinesGiveNoShape) {
  LaidRoom room = laid_flight(1, 12, 256, 576, {4, 8});
  room.stairs->step_lines.resize(5);  // lines 0 to 4 only
  cut_flight_into_parts(room, std::nullopt, 576, plain_rules());
  ASSERT_EQ(room.pieces.size(), 3U);
  EXPECT_TRUE(room.pieces[0].shape.has_value());
  EXPECT_FALSE(room.pieces[1].shape.has_value());
  EXPECT_FALSE(room.pieces[2].spot.has_value());
  // Line 8 is missing, so only line 4 is a seam.
  EXPECT_EQ(room.seams, (std::vector<SeamLine>{{0, 1024, 576, 1024}}));
}

TEST(CutFlightIntoParts, ARoomWithoutStairsIsLeftAlone) {
  LaidRoom room = strip_room(1, {strip_piece("1.1", rect(0, 0, 100, 100))});
  const LaidRoom before = room;
  cut_flight_into_parts(room, std::nullopt, 576, plain_rules());
  EXPECT_EQ(room, before);
}

TEST(CutFlightIntoParts, LengthsSaturate) {
  constexpr Length kMax = std::numeric_limits<Length>::max();
  LaidRoom room = laid_flight(1, 2, 1, 576, {}, 1);
  room.stairs->step_length = kMax;
  cut_flight_into_parts(room, std::nullopt, 576, plain_rules(384));
  EXPECT_EQ(room.pieces[0].length, kMax);
  // Rounding the held length up would leave the range, so the cut length is the largest multiple
  // of 384 that fits and ends up shorter than the length itself.
  EXPECT_EQ(room.pieces[0].cut_length, kMax - kMax % 384);
}

// An absent start or end adds nothing, whereas a start of 0 is a real position and is kept.
TEST(ChainedPositions, StartMiddleEnd) {
  const std::vector<std::uint32_t> middle{4, 8};
  EXPECT_EQ(chained_positions(0, middle, 12), (std::vector<std::uint32_t>{0, 4, 8, 12}));
  EXPECT_EQ(chained_positions(std::nullopt, middle, 12), (std::vector<std::uint32_t>{4, 8, 12}));
  EXPECT_EQ(chained_positions(0, {}, std::nullopt), (std::vector<std::uint32_t>{0}));
  EXPECT_TRUE(chained_positions(std::nullopt, {}, std::nullopt).empty());
}

}  // namespace
}  // namespace plyfold::layout
