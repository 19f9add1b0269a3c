/*
 * Checks small layout steps one at a time: flipping choices by bit mask, picking between trial
 * layouts, working out cut records and piece keys, clipping strips to segments, finding edges on a
 * line and moving rings. Most tests build shapes or rooms from the shared fixtures, call one
 * function and compare the whole result, so the order of entries matters as much as their values.
 * Lengths count sixteen to the inch, so 640 is 40 inches. Several tests use the ends of the
 * integer range, where sums have to saturate instead of wrapping.
 */
#include "layout/drafts/steps.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

// Masks come from a half-open range, and a set bit inverts its byte, whatever the byte was. Mask 5
// is 101 in binary, so {0, 1, 0} becomes {1, 1, 1}; mask 6 is 110 and gives {0, 0, 1}. Results are
// indexed from the start of the range, which is why part[0] belongs to mask 5.
TEST(LayMaskCombinations, BitKFlipsByteK) {
  const std::vector<std::uint8_t> choice{0, 1, 0};
  const std::vector<std::uint8_t> shift{1, 0};
  const auto combos = lay_mask_combinations(choice, shift, 0, 8);
  ASSERT_EQ(combos.size(), 8U);
  for (std::uint64_t m = 0; m < 8; ++m) {
    SCOPED_TRACE(m);
    for (std::size_t k = 0; k < 3; ++k) {
      const bool flip = ((m >> k) & 1U) != 0;
      EXPECT_EQ(combos[m].choice[k], flip ? 1 - choice[k] : choice[k]);
    }
    // The shift bytes are passed through untouched; the mask applies to the choice bytes alone.
    EXPECT_EQ(combos[m].shift_mask, shift);
  }
  const auto part = lay_mask_combinations(choice, shift, 5, 7);
  ASSERT_EQ(part.size(), 2U);
  EXPECT_EQ(part[0].choice, (std::vector<std::uint8_t>{1, 1, 1}));
  EXPECT_EQ(part[1].choice, (std::vector<std::uint8_t>{0, 0, 1}));
  // Equal ends make an empty range, not a range of one.
  EXPECT_TRUE(lay_mask_combinations(choice, shift, 3, 3).empty());
}

// A 64-bit mask has no bit for byte 64 and later, and shifting by 64 or more is undefined in C++,
// so those bytes must be left alone.
TEST(LayMaskCombinations, BytesPastSixtyFourBitsStay) {
  const std::vector<std::uint8_t> choice(70, 0);
  // The largest 64-bit value can only be the open end of a range, so this call yields nothing and
  // the highest mask that can be asked for is the one below it.
  const auto combos = lay_mask_combinations(choice, {}, ~std::uint64_t{0}, ~std::uint64_t{0});
  EXPECT_TRUE(combos.empty());
  // This mask has every bit set but bit 0: byte 0 stays 0, byte 63 turns to 1, and bytes 64 to 69
  // have no bit.
  const auto all = lay_mask_combinations(choice, {}, ~std::uint64_t{0} - 1, ~std::uint64_t{0});
  ASSERT_EQ(all.size(), 1U);
  EXPECT_EQ(all[0].choice[0], 0);
  EXPECT_EQ(all[0].choice[63], 1);
  EXPECT_EQ(all[0].choice[64], 0);
  EXPECT_EQ(all[0].choice[69], 0);
}

CarpetLayout of_length(Length length) {
  CarpetLayout layout;
  layout.length = length;
  layout.second_length = length + 1;
  return layout;
}

// The layouts lie in one flat list, three to a seam pay, so the options for the second pay start
// at index 3. The last option of each group has length 1 and would win a plain search for the
// shortest; it must not be picked here. For pay 60, option (1, 0) at 200 beats (0, 0) at 300,
// which is layouts[4].
TEST(ShorterThresholdTrial, TheCoreOptionOnlyWhenStrictlyShorter) {
  // Two seam pays, three options each: (0, 0), (1, 0), (1, 1).
  const std::vector<CarpetLayout> layouts{of_length(100), of_length(100), of_length(1),
                                          of_length(300), of_length(200), of_length(1)};
  const std::vector<std::uint16_t> pays{0, 60};
  const auto picked = shorter_threshold_trial(layouts, 3, pays);
  ASSERT_EQ(picked.size(), 2U);
  EXPECT_EQ(picked[0].first, 0);
  EXPECT_EQ(picked[0].second, layouts[0]);  // equal lengths: the (0, 0) option
  EXPECT_EQ(picked[1].first, 60);
  EXPECT_EQ(picked[1].second, layouts[4]);
}

TEST(StripCutRecord, Table) {
  const std::vector<Length> offsets{0, 200};
  struct Case {
    const char* name;
    Shape strip;
    std::size_t index;
    Length repeat, origin;
    std::uint8_t lay;
    StripCutRecord want;
  };
  // The wanted record is cut length, width, then start less the strip's offset. With a repeat, the
  // cut covers the phase plus the strip in whole repeats: 160 + 640 = 800 needs three of 288, or
  // 864, while 256 + 640 = 896 needs four, or 1152. With offset 200 the start is 160 - 200 = -40,
  // whose phase is 248; 248 + 640 = 888 again takes 1152. The start is stored as it is, not
  // reduced to its phase.
  const Case cases[] = {
      {"40 inches, 18-inch repeat, phase 0",
       rect(0, 0, 640, 100),
       0,
       288,
       0,
       lay_along_x,
       {864, 100, 0}},
      {"phase 10 inches", rect(160, 0, 800, 100), 0, 288, 0, lay_along_x, {864, 100, 160}},
      {"phase 16 inches", rect(256, 0, 896, 100), 0, 288, 0, lay_along_x, {1152, 100, 256}},
      {"no repeat, 3-inch step, 40 inches",
       rect(0, 0, 640, 100),
       0,
       0,
       0,
       lay_along_x,
       {672, 100, 0}},
      {"the strip's offset comes off its start",
       rect(160, 0, 800, 100),
       1,
       288,
       0,
       lay_along_x,
       {1152, 100, -40}},
      {"past the offsets' end: offset 0",
       rect(160, 0, 800, 100),
       5,
       288,
       0,
       lay_along_x,
       {864, 100, 160}},
      {"lay 1", rect(0, 160, 100, 800), 0, 288, 0, lay_along_y, {864, 100, 160}},
      {"the start saturates", rect(kMin, 0, kMin + 10, 100), 1, 0, 0, lay_along_x, {48, 100, kMin}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(strip_cut_record(c.strip, c.index, offsets, plain_rules(c.repeat), c.lay, c.origin),
              c.want);
  }
}

// Two pieces that share a key must be interchangeable on the roll, so the order of the numbers is
// part of the contract: cut length, offset, width, then for each contour its point count and its
// points. A piece without a shape, such as the flight piece, stops after the first three.
TEST(PieceKey, CutLengthOffsetWidthThenContoursInTheRollsFrame) {
  const LayoutRules rules = plain_rules(384);
  LaidRoom room = strip_room(
      1, {laid_piece_from_shape(rect(80, 0, 300, 100), "1.1", lay_along_x, rules, 0, 0)});
  LaidPiece bare = flight_piece("1.2", 50, 30);
  room.pieces.push_back(bare);
  const auto key = piece_key(room.pieces, room);
  ASSERT_EQ(key.size(), 2U);
  // 220 long at offset 80: one repeat; turned a quarter, moved to (0, 80).
  std::vector<std::int64_t> want{384, 80, 100, 4};
  const Shape placed = *shape_to_layout_frame(rect(80, 0, 300, 100), lay_along_x, {0, 80});
  for (const PlanPoint p : placed.outline) {
    want.push_back(p.x);
    want.push_back(p.y);
  }
  EXPECT_EQ(key[0], want);
  EXPECT_EQ(box_or_zero(placed), (PlanBox{0, 80, 100, 300}));
  EXPECT_EQ(key[1], (std::vector<std::int64_t>{50, 0, 30}));
}

// The point count before each contour keeps outline and hole apart in the flat list. Here index 3
// holds 4 for the outline, its eight coordinates fill 4 to 11, index 12 holds 3 for the hole, and
// its six coordinates follow.
TEST(PieceKey, HolesFollowTheOutline) {
  const PlanPoint outer[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const geom::Ring hole{{10, 10}, {10, 20}, {20, 20}};
  LaidRoom room =
      strip_room(1,
                 {strip_piece("1.1", geom::shape_with_holes(outer, std::vector<geom::Ring>{hole}),
                              lay_along_y)},
                 lay_along_y);
  const auto key = piece_key(room.pieces, room);
  ASSERT_EQ(key.size(), 1U);
  ASSERT_EQ(key[0].size(), 3U + 1 + 8 + 1 + 6);
  EXPECT_EQ(key[0][3], 4);
  EXPECT_EQ(key[0][12], 3);
  EXPECT_EQ(std::vector<std::int64_t>(key[0].begin() + 13, key[0].end()),
            (std::vector<std::int64_t>{10, 10, 10, 20, 20, 20}));
}

TEST(FillSegmentPieces, PositiveAreaOnlyOrderedAcross) {
  // A U lying along x: two arms along x joined at the left.
  const PlanPoint u[] = {{0, 0},     {600, 0},   {600, 100}, {100, 100},
                         {100, 200}, {600, 200}, {600, 300}, {0, 300}};
  const Shape strip = geom::shape_from_outline(u);
  const PlanBox box = box_or_zero(strip);
  // Between x = 200 and 400 the U has only its two arms, so the clip falls apart into two shapes,
  // ordered by y because the strip runs along x.
  const auto arms = fill_segment_pieces(200, 400, strip, box, lay_along_x);
  ASSERT_EQ(arms.size(), 2U);
  EXPECT_EQ(box_or_zero(arms[0]), (PlanBox{200, 0, 400, 100}));
  EXPECT_EQ(box_or_zero(arms[1]), (PlanBox{200, 200, 400, 300}));
  // The whole joined part is one piece; a segment outside the strip none.
  EXPECT_EQ(fill_segment_pieces(-1, 100, strip, box, lay_along_x).size(), 1U);
  EXPECT_TRUE(fill_segment_pieces(700, 800, strip, box, lay_along_x).empty());
  // A segment of no length has no area.
  EXPECT_TRUE(fill_segment_pieces(300, 300, strip, box, lay_along_x).empty());
  // Along y the pieces are ordered by x.
  const Shape turned = *shape_to_layout_frame(strip, lay_along_x, {0, 0});
  const auto ys = fill_segment_pieces(200, 400, turned, box_or_zero(turned), lay_along_y);
  ASSERT_EQ(ys.size(), 2U);
  EXPECT_LT(box_or_zero(ys[0]).min_x, box_or_zero(ys[1]).min_x);
}

// Edges come back in the order of the shapes and keep their ring's direction, so the top side of a
// rectangle runs from high x to low x. Touching edges are not merged, and a side shared by two
// rectangles is reported for both.
TEST(AxisEdgesOnLine, OnlyEdgesOnTheLineThatRunAlongIt) {
  const std::vector<Shape> shapes{rect(0, 0, 100, 50), rect(100, 0, 200, 50)};
  // k = 0: edges along x on the line y = 50.
  const auto top = axis_edges_on_line(shapes, 0, 50);
  ASSERT_EQ(top.size(), 2U);
  EXPECT_EQ(top[0], (RingEdge{{100, 50}, {0, 50}}));
  EXPECT_EQ(top[1], (RingEdge{{200, 50}, {100, 50}}));
  // k = 1: edges along y on the line x = 100, one of each rectangle.
  EXPECT_EQ(axis_edges_on_line(shapes, 1, 100).size(), 2U);
  // A corner that only touches the line gives nothing.
  const PlanPoint tri[] = {{0, 0}, {10, 0}, {5, 10}};
  EXPECT_TRUE(axis_edges_on_line(std::vector<Shape>{geom::shape_from_outline(tri)}, 0, 10).empty());
  // A ring of one point has an edge to itself, which does not run along.
  Shape dot;
  dot.outline = {{5, 5}};
  EXPECT_TRUE(axis_edges_on_line(std::vector<Shape>{dot}, 0, 5).empty());
  // Holes count too.
  const PlanPoint outer[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const geom::Ring hole{{10, 10}, {10, 20}, {20, 20}, {20, 10}};
  const auto holed = geom::shape_with_holes(outer, std::vector<geom::Ring>{hole});
  // The outer square has no side on y = 20, so the one edge found belongs to the hole.
  EXPECT_EQ(axis_edges_on_line(std::vector<Shape>{holed}, 0, 20).size(), 1U);
}

// An entry is 1 when at least one variant of that room has the same lay and strips; the shift is
// not compared. Room 1 matches through its second variant, room 2 fails because one outline point
// moved by a single unit, and room 3 has no variants.
TEST(ShiftedVariantMask, Table) {
  LaidRoom a = strip_room(1, {strip_piece("1.1", rect(0, 0, 100, 50))});
  LaidRoom b = strip_room(2, {});
  LaidRoom c = strip_room(3, {strip_piece("3.1", rect(0, 0, 100, 50))});
  LaidRoom a_same = a;
  a_same.shift = 32;  // other fields may differ
  LaidRoom b_none = b;
  LaidRoom b_other_lay = b;
  b_other_lay.lay = lay_along_y;
  LaidRoom c_moved = c;
  c_moved.strips[0].outline[0].x += 1;
  const std::vector<LaidRoom> rooms{a, b, c, a};
  const std::vector<std::vector<LaidRoom>> variants{{a_same}, {b_other_lay, b_none}, {c_moved}, {}};
  EXPECT_EQ(shifted_variant_mask(rooms, variants, 0, 4), (std::vector<std::uint8_t>{1, 1, 0, 0}));
  // The result covers just the asked range, so its first entry is room 1.
  EXPECT_EQ(shifted_variant_mask(rooms, variants, 1, 2), (std::vector<std::uint8_t>{1}));
  // The variant list may be shorter than the room list; rooms past its end count as having no
  // variants.
  const std::vector<std::vector<LaidRoom>> only_other{{}, {b_other_lay}};
  EXPECT_EQ(shifted_variant_mask(rooms, only_other, 0, 4), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

// move_rings adds the offset and rings_to_corner subtracts the corner, and each coordinate is
// clamped on its own: kMin - 10 stays kMin while 1 + 10 is simply 11. An empty ring keeps its
// place, so indices still match the input.
TEST(MoveRings, SaturatingBothWays) {
  const std::vector<geom::Ring> rings{{{1, 2}, {kMax, kMin}}, {}};
  EXPECT_EQ(move_rings(rings, {10, -10}), (std::vector<geom::Ring>{{{11, -8}, {kMax, kMin}}, {}}));
  EXPECT_EQ(rings_to_corner(rings, {1, 2}),
            (std::vector<geom::Ring>{{{0, 0}, {kMax - 1, kMin}}, {}}));
  // Subtracting a negative corner moves up, so here it is kMax that has to saturate.
  EXPECT_EQ(rings_to_corner(rings, {-1, 1}), (std::vector<geom::Ring>{{{2, 1}, {kMax, kMin}}, {}}));
}

}  // namespace
}  // namespace plyfold::layout
