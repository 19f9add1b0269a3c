/*
 * Checks the arithmetic that turns the shape of a strip into a piece to cut. The piece's phase is
 * where it starts within the pattern repeat, and the cut length is that phase plus the piece,
 * rounded up to whole repeats. The phase depends on an origin shared by the room and an offset for
 * the strip's band, which the later tests derive from an anchor and the half drop. Several rows
 * use the extreme values of Length, where the sums have to saturate instead of overflowing.
 */
#include "layout/drafts/cut_shapes.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

// Without a repeat the length rounds up to a multiple of 48: 1936 becomes 41 * 48 = 1968. With a
// repeat of 384 and a start at 80, 80 + 1920 = 2000 needs six repeats, 2304. Starting 48 before
// the origin gives phase 336, and 336 + 1920 = 2256 also fits in six.
TEST(LaidPieceFromShape, SizesAndCutLengths) {
  struct Case {
    const char* name;
    Shape shape;
    std::uint8_t lay;
    Length repeat, origin, offset;
    Length length, width, cut_length, pattern_offset;
  };
  const Case cases[] = {
      {"plain, 10'1 rounds up to the 3-inch step", rect(0, 0, 1936, 100), lay_along_x, 0, 0, 0,
       1936, 100, 1968, 0},
      {"plain, exactly 10'0 stays", rect(0, 0, 1920, 100), lay_along_x, 0, 0, 0, 1920, 100, 1920,
       0},
      {"repeat 24 inches, 5 inches past the origin", rect(80, 0, 2000, 100), lay_along_x, 384, 0, 0,
       1920, 100, 2304, 80},
      {"3 inches before the origin: R - 48, not negative", rect(-48, 0, 1872, 100), lay_along_x,
       384, 0, 0, 1920, 100, 2304, 336},
      {"the strip offset comes off the phase", rect(80, 0, 2000, 100), lay_along_x, 384, 0, 200,
       1920, 100, 2304, 264},
      {"the origin comes off the phase", rect(80, 0, 2000, 100), lay_along_x, 384, 100, 0, 1920,
       100, 2304, 364},
      {"lay 1 measures along y", rect(0, 80, 100, 2000), lay_along_y, 384, 0, 0, 1920, 100, 2304,
       80},
      {"lay 1 across is x", rect(0, 0, 300, 50), lay_along_y, 0, 0, 0, 50, 300, 96, 0},
      {"a whole number of repeats from the repeat's start", rect(0, 0, 384, 10), lay_along_x, 384,
       0, 0, 384, 10, 384, 0},
      {"negative coordinates saturate in the phase", rect(kMin, 0, kMin + 10, 10), lay_along_x, 384,
       kMax, 0, 10, 10, 384, 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LayoutRules rules = plain_rules(c.repeat);
    // Origin and offset are both subtracted from the start: 80 - 200 = -120, which one repeat
    // brings up to 264, and 80 - 100 = -20, which becomes 364.
    const LaidPiece piece = laid_piece_from_shape(c.shape, "2.1", c.lay, rules, c.origin, c.offset);
    EXPECT_EQ(piece.name, "2.1");
    EXPECT_EQ(piece.length, c.length);
    EXPECT_EQ(piece.width, c.width);
    EXPECT_EQ(piece.cut_length, c.cut_length);
    EXPECT_EQ(piece.pattern_offset, c.pattern_offset);
    EXPECT_EQ(piece.shape, c.shape);
    EXPECT_FALSE(piece.steps.has_value());
  }
}

TEST(LaidPieceFromShape, SpotIsInsideTheShape) {
  const LaidPiece piece = strip_piece("1.1", rect(0, 0, 1936, 100));
  EXPECT_EQ(piece.spot, (PlanPoint{968, 50}));
  // The middle of an L's bounding box can miss the carpet, so the spot has to avoid the missing
  // quarter, where x and y both pass 200.
  const LaidPiece l = strip_piece("1.2", l_shape(0, 0, 400, 400));
  ASSERT_TRUE(l.spot.has_value());
  EXPECT_FALSE(l.spot->x > 200 && l.spot->y > 200);
}

// Only the extents are zero. The start counts as 0, so with an origin of 5 the phase is -5 + 384 =
// 379, and that phase alone already takes up one repeat of cut length.
TEST(LaidPieceFromShape, AShapeWithoutPointsIsAllZero) {
  const LaidPiece piece =
      laid_piece_from_shape(Shape{}, "1.1", lay_along_x, plain_rules(384), 5, 0);
  EXPECT_EQ(piece.length, 0);
  EXPECT_EQ(piece.width, 0);
  EXPECT_EQ(piece.pattern_offset, 379);
  EXPECT_EQ(piece.cut_length, 384);
}

// Near the top of the range the next multiple would overflow, so the result stops at the largest
// one that fits. For such input the answer is smaller than the length asked for, and callers can't
// rely on it covering the length.
TEST(RoundUpToRepeat, Table) {
  struct Case {
    const char* name;
    Length m, r, want;
  };
  const Case cases[] = {
      {"2000 to six repeats", 2000, 384, 2304},
      {"a whole number stays", 768, 384, 768},
      {"one past", 769, 384, 1152},
      {"0 gives 0", 0, 384, 0},
      {"negative gives 0", -5, 384, 0},
      {"the most negative gives 0", kMin, 384, 0},
      {"past the largest stays at the largest multiple", kMax - 10, 384, kMax - kMax % 384},
      {"the largest value", kMax, 384, kMax - kMax % 384},
      {"a repeat of one", 17, 1, 17},
      {"the largest repeat", 5, kMax, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(round_up_to_repeat(c.m, c.r), c.want);
  }
}

// The result lies from 0 up to but not including the repeat, even for a negative start, where the
// plain C++ remainder would be negative: -48 becomes 336. No repeat gives 0, which avoids dividing
// by zero.
TEST(PatternPhase, Table) {
  struct Case {
    const char* name;
    Length start, origin, offset, r, want;
  };
  const Case cases[] = {
      {"no repeat", 100, 0, 0, 0, 0},
      {"forward", 80, 0, 0, 384, 80},
      {"backward is brought up", -48, 0, 0, 384, 336},
      {"a whole repeat back", -384, 0, 0, 384, 0},
      {"the offset", 0, 0, 200, 384, 184},
      {"negative ends saturate", kMin, kMax, kMax, 384, 256},
      {"positive ends saturate", kMax, kMin, kMin, 384, kMax % 384},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pattern_phase(c.start, c.origin, c.offset, c.r), c.want);
  }
}

// Strips of six bands of 100 across y (lay 0), one per band.
RoomStrips six_bands() {
  RoomStrips s;
  for (Length i = 0; i < 6; ++i) {
    s.bands.push_back({i * 100, i * 100 + 100});
    // Each strip starts 10 further along than the one before, so an origin taken from the wrong
    // strip would show.
    s.strips.push_back(rect(10 * i, i * 100, 1000, i * 100 + 100));
  }
  return s;
}

// Odd bands move by half a repeat, rounded half up: 401 gives 201. For the largest repeat the
// expected value is kMax / 2 + 1, since adding one before halving would overflow.
TEST(PatternOriginAndOffsets, HalfDropDropsEveryOddBand) {
  struct Case {
    const char* name;
    Length repeat;
    bool half_drop;
    std::vector<Length> want;
  };
  const Case cases[] = {
      {"repeat 400", 400, true, {0, 200, 0, 200, 0, 200}},
      {"repeat 401 rounds half up", 401, true, {0, 201, 0, 201, 0, 201}},
      {"straight match", 400, false, {0, 0, 0, 0, 0, 0}},
      {"the largest repeat", kMax, true, {0, kMax / 2 + 1, 0, kMax / 2 + 1, 0, kMax / 2 + 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutRules rules = plain_rules(c.repeat);
    rules.half_drop = c.half_drop;
    const PatternStart start = pattern_origin_and_offsets(six_bands(), lay_along_x, {}, rules);
    EXPECT_EQ(start.offsets, c.want);
    EXPECT_EQ(start.origin, 0);
  }
}

TEST(PatternOriginAndOffsets, NoRepeatGivesNothing) {
  // The anchor is deliberately not empty, to show that without a repeat it is ignored and that no
  // offsets are made either.
  PatternAnchor anchor{{50, 60}, 1, 1};
  EXPECT_EQ(pattern_origin_and_offsets(six_bands(), lay_along_x, anchor, plain_rules()),
            PatternStart{});
}

// With a 0 after the point, the origin is the point's coordinate along the lay: x for lay_along_x
// and y for lay_along_y.
TEST(PatternOriginAndOffsets, OriginFromTheAnchorPoint) {
  const PatternAnchor anchor{{50, 60}, 0, 0};
  EXPECT_EQ(pattern_origin_and_offsets(six_bands(), lay_along_x, anchor, plain_rules(400)).origin,
            50);
  EXPECT_EQ(pattern_origin_and_offsets(six_bands(), lay_along_y, anchor, plain_rules(400)).origin,
            60);
}

// With a 1 after the point, the origin comes from the strips instead, and the 999s must not show
// up in any result. Slivers under 48 are passed over so that the pattern starts on a strip wide
// enough to show it.
TEST(PatternOriginAndOffsets, FromTheFirstFullStrip) {
  LayoutRules rules = plain_rules(400);
  rules.half_drop = true;
  const PatternAnchor anchor{{999, 999}, 1, 0};
  // A first strip 2 inches wide, then a full one in band 1 starting at 700.
  RoomStrips s;
  s.bands = {{0, 32}, {32, 500}};
  s.strips = {rect(100, 0, 900, 32), rect(700, 32, 900, 500)};
  // The full strip lies in band 1, which is dropped by 200. Taking that off the origin gives the
  // strip phase 700 - 500 - 200 = 0, so it begins at the start of the repeat.
  EXPECT_EQ(pattern_origin_and_offsets(s, lay_along_x, anchor, rules).origin, 700 - 200);
  // Every strip narrower than 3 inches: the first strip's start.
  s.bands = {{0, 32}, {32, 64}};
  s.strips = {rect(100, 0, 900, 32), rect(700, 32, 900, 64)};
  EXPECT_EQ(pattern_origin_and_offsets(s, lay_along_x, anchor, rules).origin, 100);
  // A strip exactly 3 inches wide is full.
  s.strips = {rect(100, 0, 900, 48), rect(700, 48, 900, 64)};
  s.bands = {{0, 48}, {48, 64}};
  EXPECT_EQ(pattern_origin_and_offsets(s, lay_along_x, anchor, rules).origin, 100);
  // No strips: 0.
  EXPECT_EQ(pattern_origin_and_offsets(RoomStrips{}, lay_along_x, anchor, rules).origin, 0);
}

// The second argument names the coordinate that is read, 1 for y and 0 for x. It is the axis
// across the strips, so it is the opposite of the lay number. Bands include their lower end but
// not their upper one.
TEST(StripPatternOffset, ByTheBandOfTheLeastAcrossCoordinate) {
  const std::vector<Band> bands{{0, 100}, {100, 200}};
  EXPECT_EQ(strip_pattern_offset(rect(0, 100, 10, 150), 1, bands, 7), 7);
  // Starting at 99 puts the strip in band 0, although nearly all of it lies in band 1; only the
  // least coordinate decides.
  EXPECT_EQ(strip_pattern_offset(rect(0, 99, 10, 150), 1, bands, 7), 0);
  EXPECT_EQ(strip_pattern_offset(rect(0, 200, 10, 250), 1, bands, 7), 0);  // no band
  EXPECT_EQ(strip_pattern_offset(rect(100, 0, 150, 10), 0, bands, 7), 7);
  // No point: 0, which lies in band 0.
  EXPECT_EQ(strip_pattern_offset(Shape{}, 1, bands, 7), 0);
  // Here 0 falls in the second band, as the first ends just before it, so even a shape without
  // points gets the offset.
  EXPECT_EQ(strip_pattern_offset(Shape{}, 1, std::vector<Band>{{-10, 0}, {0, 5}}, 7), 7);
}

}  // namespace
}  // namespace plyfold::layout
