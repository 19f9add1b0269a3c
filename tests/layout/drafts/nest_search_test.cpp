#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include "layout/nesting/counters.hpp"
#include "layout/nesting/nest.hpp"
#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

class NestSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_nest_memo();
    set_nest_memo_bypass(false);
  }
  void TearDown() override { set_nest_memo_bypass(false); }
};

// A cut holding the given pieces at their positions, none nested.
NestCut cut_of(Length length, std::vector<std::pair<Shape, PlanPoint>> placed) {
  NestCut cut;
  cut.length = length;
  std::uint64_t i = 0;
  for (auto& [shape, at] : placed) {
    const PlanBox b = box_or_zero(shape);
    NestPiece piece{shape, b.max_y, b.max_x, false};
    add_to_cut(cut, i++, piece, at, false);
  }
  return cut;
}

TEST_F(NestSearch, NoRoomGivesNone) {
  const NestCut cut = cut_of(1000, {});
  EXPECT_EQ(nest_at_positions(cut, plain(301, 10), 300, 0, 0, 0), std::nullopt);
  EXPECT_EQ(nest_at_positions(cut, plain(10, 1001), 300, 0, 0, 0), std::nullopt);
  // Plain carpet snaps the room along down to a whole inch: 1000 - 990
  // leaves 10, which floors to 0, so the piece still fits at 0.
  EXPECT_EQ(nest_at_positions(cut, plain(10, 990), 300, 0, 0, 0), (PlanPoint{0, 0}));
}

TEST_F(NestSearch, AnEmptyCutOrAPieceOfNoExtentGoesAtTheStart) {
  EXPECT_EQ(nest_at_positions(cut_of(1000, {}), plain(100, 100), 300, 48, 48, 0),
            (PlanPoint{0, 0}));
  const NestCut full = cut_of(1000, {{rect(0, 0, 300, 1000), {0, 0}}});
  EXPECT_EQ(nest_at_positions(full, plain(0, 0), 300, 0, 0, 0), (PlanPoint{0, 0}));
  EXPECT_EQ(nest_at_positions(full, plain(16, 16), 300, 0, 0, 0), std::nullopt);
}

TEST_F(NestSearch, CandidatesAreSnappedToWholeInches) {
  // One rectangle 100 wide and 500 long at (0, 0): the piece goes at 112.
  const NestCut cut = cut_of(1000, {{rect(0, 0, 100, 500), {0, 0}}});
  EXPECT_EQ(nest_at_positions(cut, plain(50, 400), 300, 0, 0, 0), (PlanPoint{112, 0}));
  // Too wide to stand beside it (112 + 200 > 300): further along the roll.
  EXPECT_EQ(nest_at_positions(cut, plain(200, 400), 300, 0, 0, 0), (PlanPoint{0, 512}));
}

TEST_F(NestSearch, TheGapIsKeptAndTouchingTheGrownRectangleIsAllowed) {
  const NestCut cut = cut_of(1000, {{rect(0, 0, 96, 500), {0, 0}}});
  // 96 + 48 = 144: the grown rectangle of a piece at 144 touches the shape.
  const auto at = nest_at_positions(cut, plain(50, 400), 300, 48, 0, 0);
  EXPECT_EQ(at, (PlanPoint{144, 0}));
  // Along the roll the same: 500 + 48 = 548 is not a whole inch, so 560.
  const auto along = nest_at_positions(cut, plain(250, 400), 300, 48, 48, 0);
  EXPECT_EQ(along, (PlanPoint{0, 560}));
}

TEST_F(NestSearch, PatternedCarpetStartsOnWholeRepeats) {
  // R = 400, a cut 1000 long, a piece 300 long: maxY 700 is not snapped, the
  // y candidates are 0 and 400.
  const NestCut cut = cut_of(1000, {{rect(0, 0, 300, 100), {0, 0}}});
  const auto at = nest_at_positions(cut, plain(300, 300), 300, 0, 0, 400);
  EXPECT_EQ(at, (PlanPoint{0, 400}));
  const NestCut blocked = cut_of(1000, {{rect(0, 0, 300, 450), {0, 0}}});
  EXPECT_EQ(nest_at_positions(blocked, plain(300, 300), 300, 0, 0, 400), std::nullopt);
  EXPECT_EQ(repeat_offsets(400, 700 / 400), (std::vector<Length>{0, 400}));
  EXPECT_EQ(repeat_offsets(400, 0), (std::vector<Length>{0}));
  EXPECT_TRUE(repeat_offsets(400, -1).empty());
  EXPECT_EQ(repeat_offsets(kMax, 2), (std::vector<Length>{0, kMax, kMax}));
}

TEST_F(NestSearch, InsideAnOutlineIsRefusedInsideAHoleAccepted) {
  const PlanPoint outer[] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  const Shape ring = geom::shape_with_holes(
      outer, std::vector<geom::Ring>{{{320, 320}, {320, 640}, {640, 640}, {640, 320}}});
  NestCut cut;
  cut.length = 1000;
  add_to_cut(cut, 0, NestPiece{ring, 1000, 1000, false}, {0, 0}, false);
  // The hole [320, 640]² holds a piece 320 square exactly.
  EXPECT_EQ(nest_at_positions(cut, plain(320, 320), 1000, 0, 0, 0), (PlanPoint{320, 320}));
  // A solid square: the only candidates inside it are refused by the centre.
  NestCut solid;
  solid.length = 1000;
  add_to_cut(solid, 0, NestPiece{rect(0, 0, 1000, 1000), 1000, 1000, false}, {0, 0}, false);
  EXPECT_EQ(nest_at_positions(solid, plain(320, 320), 1000, 0, 0, 0), std::nullopt);
}

TEST_F(NestSearch, LeastRowThenLeastX) {
  // Two free spots in the first row: left of a block and right of it.
  const NestCut cut = cut_of(1000, {{rect(0, 0, 64, 1000), {160, 0}}});
  EXPECT_EQ(nest_at_positions(cut, plain(64, 200), 400, 0, 0, 0), (PlanPoint{0, 0}));
  // The first row is taken at x = 0 by another shape: the row is still the
  // lowest, so the right spot wins over anything further along.
  const NestCut two =
      cut_of(1000, {{rect(0, 0, 64, 1000), {160, 0}}, {rect(0, 0, 160, 300), {0, 0}}});
  EXPECT_EQ(nest_at_positions(two, plain(64, 200), 400, 0, 0, 0), (PlanPoint{224, 0}));
  // No spot in the first row: the lowest free row wins.
  const NestCut wide = cut_of(1000, {{rect(0, 0, 400, 300), {0, 0}}});
  EXPECT_EQ(nest_at_positions(wide, plain(64, 200), 400, 0, 0, 0), (PlanPoint{0, 304}));
}

TEST_F(NestSearch, SlantedEdgesBlockByTheirExactX) {
  // A triangle with its slanted edge from (400, 0) to (0, 400).
  const PlanPoint tri[] = {{0, 0}, {400, 0}, {0, 400}};
  const NestCut cut = cut_of(1000, {{geom::shape_from_outline(tri), {0, 0}}});
  const auto at = nest_at_positions(cut, plain(100, 100), 600, 0, 0, 0);
  ASSERT_TRUE(at.has_value());
  // The piece's corner nearest the edge stays on or beyond x + y = 400.
  EXPECT_GE(at->x + at->y, 400);
  EXPECT_EQ(at->y, 0);
  EXPECT_EQ(at->x, 400);
  const auto tall = nest_at_positions(cut, plain(550, 100), 600, 0, 0, 0);
  ASSERT_TRUE(tall.has_value());
  EXPECT_EQ(tall->x, 0);
  EXPECT_EQ(tall->y, 400);
}

TEST(SlantBlockedSpan, Table) {
  struct Case {
    const char* name;
    PlanPoint p, q;
    Length band_lo, band_hi, gx, grown;
    std::optional<XSpan> want;
  };
  const Case cases[] = {
      {"an edge from (0, 0) to (100, 100), the whole band",
       {0, 0},
       {100, 100},
       -10,
       200,
       0,
       10,
       XSpan{-9, 99}},
      {"clipped to the band", {0, 0}, {100, 100}, 20, 50, 0, 10, XSpan{11, 49}},
      {"rounded outward", {0, 0}, {3, 2}, 1, 2, 0, 1, XSpan{1, 2}},
      {"below the band", {0, 0}, {100, 100}, 100, 200, 0, 10, std::nullopt},
      {"above the band", {0, 0}, {100, 100}, -50, 0, 0, 10, std::nullopt},
      {"the gap widens it", {0, 0}, {100, 100}, 20, 50, 5, 15, XSpan{6, 54}},
      {"extreme ends saturate",
       {kMin, kMin},
       {kMax, kMax},
       kMin,
       kMax,
       0,
       10,
       XSpan{kMin + 1, kMax - 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(slant_blocked_span(c.p, c.q, c.band_lo, c.band_hi, c.gx, c.grown), c.want);
  }
}

TEST(RowEvents, BlocksThenSlantedEdges) {
  const std::vector<RowBlock> blocks{{10, 20, 0, 1}, {5, kMax, 1, 2}};
  const std::vector<SlantedEdge> slanted{{{0, 0}, {1, 1}, 3, 7}, {{0, 0}, {1, 1}, 0, kMax}};
  EXPECT_EQ(row_events(blocks, slanted), (std::vector<Length>{11, 20, 6, kMax, 8, kMax}));
}

TEST_F(NestSearch, TheMemoAnswersAgainWithTheSameResultNoneIncluded) {
  const NestCut cut = cut_of(1000, {{rect(0, 0, 300, 1000), {0, 0}}});
  const LayoutCounters before = layout_counters();
  EXPECT_EQ(nest_at_positions(cut, plain(100, 100), 300, 0, 0, 0), std::nullopt);
  EXPECT_EQ(nest_at_positions(cut, plain(100, 100), 300, 0, 0, 0), std::nullopt);
  const LayoutCounters after = layout_counters();
  EXPECT_EQ(after.nest_memo_misses - before.nest_memo_misses, 1U);
  EXPECT_EQ(after.nest_memo_hits - before.nest_memo_hits, 1U);
  EXPECT_EQ(after.nest_at_positions_calls - before.nest_at_positions_calls, 2U);
  const MemoAnswer stored = nest_memo_get(cut, plain(100, 100), 300, 0, 0, 0);
  EXPECT_TRUE(stored.hit);
  EXPECT_EQ(stored.position, std::nullopt);
}

TEST_F(NestSearch, CutsWithTheSameGeometryShareEntries) {
  NestCut a = cut_of(1000, {{rect(0, 0, 100, 500), {0, 0}}});
  NestCut b = a;
  b.pieces = {42};
  b.refused = {{7, 7}};
  b.used_width = 999;
  b.own_cut = true;
  EXPECT_FALSE(nest_memo_get(a, plain(50, 400), 300, 0, 0, 0).hit);
  nest_memo_put(PlanPoint{112, 0});
  const MemoAnswer shared = nest_memo_get(b, plain(50, 400), 300, 0, 0, 0);
  EXPECT_TRUE(shared.hit);
  EXPECT_EQ(shared.position, (PlanPoint{112, 0}));
  // Another length of cut is another key.
  b.length = 1001;
  EXPECT_FALSE(nest_memo_get(b, plain(50, 400), 300, 0, 0, 0).hit);
  nest_memo_put(std::nullopt);
}

TEST_F(NestSearch, AddingAPieceMakesANewKey) {
  NestCut cut = cut_of(1000, {{rect(0, 0, 100, 500), {0, 0}}});
  ASSERT_TRUE(nest_at_positions(cut, plain(50, 400), 300, 0, 0, 0).has_value());
  add_to_cut(cut, 1, plain(50, 400), {112, 0}, true);
  EXPECT_FALSE(nest_memo_get(cut, plain(50, 400), 300, 0, 0, 0).hit);
  nest_memo_put(std::nullopt);
}

TEST_F(NestSearch, ClearingEmptiesOnlyThisThreadsTable) {
  const NestCut cut = cut_of(1000, {{rect(0, 0, 100, 500), {0, 0}}});
  nest_at_positions(cut, plain(50, 400), 300, 0, 0, 0);
  // Another thread clears its own table; ours keeps its entry.
  std::thread([] { clear_nest_memo(); }).join();
  EXPECT_TRUE(nest_memo_get(cut, plain(50, 400), 300, 0, 0, 0).hit);
  clear_nest_memo();
  EXPECT_FALSE(nest_memo_get(cut, plain(50, 400), 300, 0, 0, 0).hit);
  nest_memo_put(std::nullopt);

  // Clearing ours while another thread holds an entry leaves it there.
  std::atomic<int> stage{0};
  std::thread other([&] {
    nest_at_positions(cut, plain(60, 400), 300, 0, 0, 0);
    stage = 1;
    while (stage.load() != 2) std::this_thread::yield();
    EXPECT_TRUE(nest_memo_get(cut, plain(60, 400), 300, 0, 0, 0).hit);
  });
  while (stage.load() != 1) std::this_thread::yield();
  clear_nest_memo();
  stage = 2;
  other.join();
  // Its entry was never ours.
  EXPECT_FALSE(nest_memo_get(cut, plain(60, 400), 300, 0, 0, 0).hit);
  nest_memo_put(std::nullopt);
}

TEST_F(NestSearch, TheBypassNeitherReadsNorFills) {
  const NestCut cut = cut_of(1000, {{rect(0, 0, 100, 500), {0, 0}}});
  set_nest_memo_bypass(true);
  const LayoutCounters before = layout_counters();
  EXPECT_EQ(nest_at_positions(cut, plain(50, 400), 300, 0, 0, 0), (PlanPoint{112, 0}));
  EXPECT_EQ(nest_at_positions(cut, plain(50, 400), 300, 0, 0, 0), (PlanPoint{112, 0}));
  const LayoutCounters after = layout_counters();
  EXPECT_EQ(after.nest_memo_hits, before.nest_memo_hits);
  set_nest_memo_bypass(false);
  EXPECT_FALSE(nest_memo_get(cut, plain(50, 400), 300, 0, 0, 0).hit);
  nest_memo_put(std::nullopt);
}

TEST_F(NestSearch, SaturatedCoordinatesBlockConservatively) {
  const NestCut cut = cut_of(kMax, {{rect(0, 0, 160, kMax), {0, 0}}});
  const auto at = nest_at_positions(cut, plain(64, 64), 320, kMax, kMax, 0);
  EXPECT_EQ(at, std::nullopt);
  const auto near = nest_at_positions(cut, plain(64, 64), 320, 0, 0, 0);
  EXPECT_EQ(near, (PlanPoint{160, 0}));
}

}  // namespace
}  // namespace plyfold::layout
