/*
 * Covers the search for a place for the joist symbol in a room, and the cache that keeps its
 * answers. A request carries the room's outline, obstacles, keep-out rings, label sizes and joist
 * axis; the layout call answers from the cache when an equal request is stored, and otherwise
 * searches and stores the result. The cache outlives a single call, so the fixture clears it
 * before each of its tests. The last test checks the order in which candidate spots are tried.
 */
#include "plan/draw/figures/joist_symbol.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/draw/basics/joist_cache.hpp"
#include "plan/draw/basics/room_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;
using Result = std::optional<JoistSymbol>;

// The wanted label point is the middle of the square, so in an empty room the symbol lands there.
// The id matters too: the cache keeps one entry for a room id.
JoistRequest square_request(std::string id, units::Length side) {
  JoistRequest request;
  request.room_id = std::move(id);
  request.outline = test::origin_rect(side, side);
  request.label_sizes = {{TextStyle{std::nullopt, 0, 0, 3}, HalfSize{10, 4}}};
  request.label_point = {side / 2, side / 2};
  request.axis = job::Axis::y;
  return request;
}

class JoistSymbolTest : public ::testing::Test {
 protected:
  // Without this, entries left by earlier tests would upset the size checks below, which expect
  // exact counts.
  void SetUp() override { clear_joist_cache<JoistRequest, Result>(); }
};

TEST_F(JoistSymbolTest, RoomToSpareGetsTheLongSymbolAtTheNearestSpot) {
  const Result symbol = lay_out_joist_symbol(square_request("A", 4000));
  ASSERT_TRUE(symbol);
  const std::vector<PointPair> want = {{{2000, 1974}, {2000, 2026}}, {{2000, 1974}, {1995, 1982}},
                                       {{2000, 1974}, {2005, 1982}}, {{2000, 2026}, {1995, 2018}},
                                       {{2000, 2026}, {2005, 2018}}, {{1995, 1987}, {2005, 1987}},
                                       {{1995, 2000}, {2005, 2000}}, {{1995, 2013}, {2005, 2013}}};
  // The shaft is 52 units long, with heads 8 long and 5 to each side at both ends. The three cross
  // strokes sit at its middle and 13 units either way.
  EXPECT_EQ(symbol->segments, want);
  EXPECT_EQ(symbol->label_centre, (PlanPoint{2018, 2000}));
  // The box takes in the label as well: its centre is 18 right of the shaft and its half width 10,
  // so the right edge is 2028. That leaves 3 units between the cross strokes at 2005 and the text
  // at 2008.
  EXPECT_EQ(symbol->box, (PlanBox{1995, 1974, 2028, 2026}));
}

TEST_F(JoistSymbolTest, JoistsAlongXTurnTheSymbolAndPutTheLabelBelow) {
  JoistRequest request = square_request("A", 4000);
  request.axis = job::Axis::x;
  const Result symbol = lay_out_joist_symbol(request);
  ASSERT_TRUE(symbol);
  EXPECT_EQ(symbol->segments[0], (PointPair{{1974, 2000}, {2026, 2000}}));
  // The cross strokes reach 5 units from the shaft, the gap is 3 and the label's half height 4, so
  // the centre lies 12 units away in y.
  EXPECT_EQ(symbol->label_centre, (PlanPoint{2000, 2012}));
}

TEST_F(JoistSymbolTest, TheEightUnitGapIsTriedFirst) {
  // 6 units right of the nearest spot's box: clear at a 4-unit gap, not at 8.
  JoistRequest request = square_request("A", 4000);
  request.obstacles = {{2034, 1990, 2100, 2010}};
  const Result symbol = lay_out_joist_symbol(request);
  ASSERT_TRUE(symbol);
  // The symbol moves 100 units along y rather than staying put with the narrow gap, so spots
  // farther away are tried at 8 units before any spot is accepted at 4.
  EXPECT_EQ(symbol->segments[0], (PointPair{{2000, 1874}, {2000, 1926}}));
}

TEST_F(JoistSymbolTest, KeepOutRingsAndTooSmallRoomsGetNothingThere) {
  // The 52-unit shaft is longer than this room is wide, and the answer is an empty result rather
  // than a symbol that sticks out.
  EXPECT_FALSE(lay_out_joist_symbol(square_request("small", 40)));
  JoistRequest holed = square_request("holed", 400);
  holed.keep_out = {{{100, 100}, {300, 100}, {300, 300}, {100, 300}}};
  const Result symbol = lay_out_joist_symbol(holed);
  ASSERT_TRUE(symbol);
  const PlanBox b = symbol->box;
  // The ring spans 100 to 300 both ways, so the whole box, label included, must lie more than 6
  // units outside it on at least one side.
  EXPECT_TRUE(b.max_x < 94 || b.min_x > 306 || b.max_y < 94 || b.min_y > 306);
}

TEST_F(JoistSymbolTest, AnUnchangedRequestIsNotWorkedOutAgain) {
  const JoistRequest request = square_request("A", 4000);
  const Result first = lay_out_joist_symbol(request);
  EXPECT_EQ(first, search_joist_symbol(request));
  // There are two layers of optional here: the outer one tells whether the request is stored, the
  // inner one whether a symbol was found.
  EXPECT_EQ(joist_cache_lookup<Result>(request), std::optional<Result>{first});
  // A moved wall is worked out again and takes the room's place: the old
  // request is forgotten, so a drag never grows the cache.
  JoistRequest moved = request;
  moved.outline[1].x = 3900;
  const Result second = lay_out_joist_symbol(moved);
  EXPECT_EQ(second, search_joist_symbol(moved));
  EXPECT_EQ(joist_cache_lookup<Result>(request), std::nullopt);
  EXPECT_EQ(joist_cache_lookup<Result>(moved), std::optional<Result>{second});
  EXPECT_EQ((joist_cache_size<JoistRequest, Result>()), 1u);
  EXPECT_EQ((joist_cache_entries<JoistRequest, Result>("A")), 1u);
  // The stored answer is given back without a search: the first stored
  // stand-in for an equal request answers.
  const JoistRequest other = square_request("B", 4000);
  JoistSymbol stand_in;
  // A search of this 4000-unit square would put the label at 2018, 2000, so getting 7, 7 back
  // proves that no search ran.
  stand_in.label_centre = {7, 7};
  joist_cache_store<JoistRequest, Result>(other, stand_in);
  EXPECT_EQ(lay_out_joist_symbol(other), Result{stand_in});
}

TEST_F(JoistSymbolTest, AFullCacheIsEmptiedForANewRoom) {
  for (std::size_t i = 0; i < joist_cache_keys; ++i) {
    joist_cache_store<JoistRequest, Result>(square_request(std::to_string(i), 40), std::nullopt);
  }
  EXPECT_EQ((joist_cache_size<JoistRequest, Result>()), 1024u);
  // Room 7 is already stored, so its changed request replaces the old one and the full cache is
  // kept.
  joist_cache_store<JoistRequest, Result>(square_request("7", 80), std::nullopt);
  EXPECT_EQ((joist_cache_size<JoistRequest, Result>()), 1024u);
  static_cast<void>(lay_out_joist_symbol(square_request("new", 40)));
  EXPECT_EQ((joist_cache_size<JoistRequest, Result>()), 1u);
  // This holds although a 40-unit room gets no symbol: the empty answer is stored too, which
  // spares a second search for rooms that are too small.
  EXPECT_TRUE(joist_cache_lookup<Result>(square_request("new", 40)));
  EXPECT_FALSE(joist_cache_lookup<Result>(square_request("0", 40)));
}

TEST(JoistSpotOrder, EqualDistancesKeepGridOrder) {
  // The grid includes both edges, so a side of 2 with step 1 gives three spots each way, listed
  // row by row with x running fastest.
  std::vector<PlanPoint> spots = joist_spot_grid({0, 0, 2, 2}, 1);
  ASSERT_EQ(spots.size(), 9u);
  EXPECT_EQ(spots[1], (PlanPoint{1, 0}));
  joist_spot_order(spots, {1, 1});
  // The squared distances from the middle are 0, then 1 four times, then 2 four times. Within each
  // group the spots keep their grid order, which makes the chosen spot repeatable.
  const std::vector<PlanPoint> want = {{1, 1}, {1, 0}, {0, 1}, {2, 1}, {1, 2},
                                       {0, 0}, {2, 0}, {0, 2}, {2, 2}};
  EXPECT_EQ(spots, want);
}

}  // namespace
}  // namespace plyfold::plan::draw
