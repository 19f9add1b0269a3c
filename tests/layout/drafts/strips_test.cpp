/*
 * Checks how a floor is cut into strips and the strips into pieces. cut_room_into_strips slices
 * the floor into bands across the lay, joins narrow edge bands where the roll allows it, and
 * returns bands, strips and seams. room_of copies the strips and seams into a LaidRoom, and
 * cut_strips_into_pieces then fills in its pieces, butt seams and notes in place, reading the cuts
 * from narrow_strips, which must be set before the call. Some tests run that step again on the
 * same room, so it has to replace its earlier results and not add to them. Lengths count sixteen
 * to the inch: 48 is 3 inches and 2304 is 12'0.
 */
#include "layout/drafts/strips.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/arith.hpp"
#include "layout/drafts/steps.hpp"
#include "layout_fixtures.hpp"
#include "units/length.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

std::vector<Band> bands_of(std::vector<Shape> floor, Length shift, Length usable,
                           Length min_piece = 48, std::uint8_t lay = lay_along_x) {
  return cut_room_into_strips(floor, lay, shift, usable, min_piece).bands;
}

// The shift sets where the first border falls, counted from the low edge of the floor, and counts
// modulo the usable width. With shift 300 the first band is 100 to 400 and full bands follow; -300
// leaves the same remainder as 2004. The remainder must be the non-negative one, also for kMin,
// which cannot be negated.
TEST(CutRoomIntoStrips, OnlyTheRemainderOfTheShiftCounts) {
  const std::vector<Shape> floor{rect(0, 100, 3840, 100 + 5000)};
  const auto plain = bands_of(floor, 0, 2304);
  EXPECT_EQ(plain, (std::vector<Band>{{100, 2404}, {2404, 4708}, {4708, 5100}}));
  EXPECT_EQ(bands_of(floor, 2 * 2304, 2304), plain);
  EXPECT_EQ(bands_of(floor, -2304, 2304), plain);
  EXPECT_EQ(bands_of(floor, -300, 2304), bands_of(floor, 2004, 2304));
  EXPECT_EQ(bands_of(floor, 300, 2304),
            (std::vector<Band>{{100, 400}, {400, 2704}, {2704, 5008}, {5008, 5100}}));
  EXPECT_EQ(bands_of(floor, kMin, 2304), bands_of(floor, base::rem_euclid(kMin, 2304), 2304));
  // A usable width under 2 counts as 1.
  EXPECT_EQ(bands_of({rect(0, 0, 10, 3)}, 0, 0, 0).size(), 3U);
  EXPECT_TRUE(bands_of({}, 0, 2304).empty());
}

// A room laid out from its strips alone, for cutting into pieces.
LaidRoom room_of(const RoomStrips& strips, std::uint64_t number, std::uint8_t lay) {
  LaidRoom room;
  room.number = number;
  room.lay = lay;
  room.strips = strips.strips;
  room.seams = strips.seams;
  return room;
}

std::vector<std::string> names_of(const LaidRoom& room) {
  std::vector<std::string> names;
  for (const LaidPiece& p : room.pieces) names.push_back(p.name);
  return names;
}

// The seam lies on the shared border and spans the floor there. Strips are numbered from 1 in band
// order, after the room number.
TEST(CutRoomIntoStrips, TwoFullBandsMeetAtOneSeam) {
  const std::vector<Shape> floor{rect(0, 0, 3840, 4608)};
  const RoomStrips s = cut_room_into_strips(floor, lay_along_x, 0, 2304, 48);
  EXPECT_EQ(s.bands, (std::vector<Band>{{0, 2304}, {2304, 4608}}));
  ASSERT_EQ(s.strips.size(), 2U);
  EXPECT_EQ(box_or_zero(s.strips[0]), (PlanBox{0, 0, 3840, 2304}));
  EXPECT_EQ(box_or_zero(s.strips[1]), (PlanBox{0, 2304, 3840, 4608}));
  EXPECT_EQ(s.seams, (std::vector<SeamLine>{{0, 2304, 3840, 2304}}));
  LaidRoom room = room_of(s, 7, lay_along_x);
  cut_strips_into_pieces(room, plain_rules());
  EXPECT_EQ(names_of(room), (std::vector<std::string>{"7.1", "7.2"}));
  // Along y the seam runs along y.
  const std::vector<Shape> turned{rect(0, 0, 4608, 3840)};
  const RoomStrips t = cut_room_into_strips(turned, lay_along_y, 0, 2304, 48);
  EXPECT_EQ(t.seams, (std::vector<SeamLine>{{2304, 0, 2304, 3840}}));
}

// The last band is 2320 - 2304 = 16 wide, under the 48 limit, but joining it would make a strip of
// 2320 on a usable width of 2304. It therefore stays, and cutting it into pieces leaves a sliver
// note that shares the piece's spot.
TEST(CutRoomIntoStrips, ANarrowLastBandThatWouldNotFitStaysApart) {
  LayoutRules rules = plain_rules();
  rules.roll = 2352;  // usable 12'0
  const std::vector<Shape> floor{rect(0, 0, 1920, 2320)};
  const RoomStrips s = cut_room_into_strips(floor, lay_along_x, 0, 2304, 48);
  EXPECT_EQ(s.bands, (std::vector<Band>{{0, 2304}, {2304, 2320}}));
  ASSERT_EQ(s.strips.size(), 2U);
  LaidRoom room = room_of(s, 4, lay_along_x);
  cut_strips_into_pieces(room, rules);
  ASSERT_EQ(room.pieces.size(), 2U);
  EXPECT_EQ(room.pieces[1].width, 16);
  ASSERT_EQ(room.notes.size(), 1U);
  EXPECT_EQ(room.notes[0].text, "4.2 is a sliver: under 3\" wide");
  EXPECT_EQ(room.notes[0].kind, note_sliver);
  EXPECT_EQ(room.notes[0].spot, room.pieces[1].spot);
}

TEST(CutRoomIntoStrips, ANarrowFirstBandThatFitsJoinsItsNeighbour) {
  const std::vector<Shape> floor{rect(0, 0, 1920, 1152)};
  // Shift 32 would put a border at 32. That first band is under 48, and the joined width of 1152
  // fits in 2304, so both the border and its seam disappear.
  const RoomStrips s = cut_room_into_strips(floor, lay_along_x, 32, 2304, 48);
  EXPECT_EQ(s.bands, (std::vector<Band>{{0, 1152}}));
  EXPECT_EQ(s.strips.size(), 1U);
  EXPECT_TRUE(s.seams.empty());
  // With the narrowest piece at 2 inches the 2-inch band stays.
  EXPECT_EQ(bands_of(floor, 32, 2304, 32), (std::vector<Band>{{0, 32}, {32, 1152}}));
}

TEST(CutRoomIntoStrips, BothEdgeBandsJoinWhenTheyFit) {
  // Bands of 1, 12'0 and 1 inch; the floor is in two pieces that each fit
  // the roll, so the joined band is wider than the roll.
  const std::vector<Shape> floor{rect(0, 0, 1000, 1200), rect(0, 1210, 1000, 2336)};
  const auto bands = bands_of(floor, 16, 2304);
  EXPECT_EQ(bands, (std::vector<Band>{{0, 2336}}));
}

TEST(CutRoomIntoStrips, SeamsOnlyWhereBothStripsHaveFloor) {
  // An L: the upper band holds floor over the left half only.
  const std::vector<Shape> l{l_shape(0, 0, 3840, 4608)};
  const RoomStrips s = cut_room_into_strips(l, lay_along_x, 0, 2304, 48);
  EXPECT_EQ(s.seams, (std::vector<SeamLine>{{0, 2304, 1920, 2304}}));
  // A U: two arms above the border, two seams, two strips in the band by x.
  const PlanPoint u[] = {{0, 0},       {3840, 0},    {3840, 4608}, {2840, 4608},
                         {2840, 1000}, {1000, 1000}, {1000, 4608}, {0, 4608}};
  const std::vector<Shape> floor{geom::shape_from_outline(u)};
  const RoomStrips t = cut_room_into_strips(floor, lay_along_x, 0, 2304, 48);
  EXPECT_EQ(t.seams, (std::vector<SeamLine>{{0, 2304, 1000, 2304}, {2840, 2304, 3840, 2304}}));
  // One band can hold several strips. They are ordered along the lay and numbered on from the band
  // before, so the two arms become 5.2 and 5.3.
  ASSERT_EQ(t.strips.size(), 3U);
  EXPECT_EQ(box_or_zero(t.strips[1]).min_x, 0);
  EXPECT_EQ(box_or_zero(t.strips[2]).min_x, 2840);
  LaidRoom room = room_of(t, 5, lay_along_x);
  cut_strips_into_pieces(room, plain_rules());
  EXPECT_EQ(names_of(room), (std::vector<std::string>{"5.1", "5.2", "5.3"}));
}

// A shared border has no area, so a band from 100 up finds no floor in a square that ends at 100.
TEST(FloorInBand, ABandThatMissesTheFloorIsEmpty) {
  const std::vector<Shape> floor{rect(0, 0, 100, 100)};
  const PlanBox box = box_or_zero(floor);
  EXPECT_TRUE(floor_in_band(floor, lay_along_x, 200, 300, box).empty());
  EXPECT_TRUE(floor_in_band(floor, lay_along_x, 100, 300, box).empty());  // touches only
  EXPECT_EQ(floor_in_band(floor, lay_along_x, 50, 300, box).size(), 1U);
  // A band without floor fits a roll of any width, even 10. With floor, the test is inclusive: 100
  // wide fits 100 but not 99.
  EXPECT_TRUE(band_fits_roll(floor, lay_along_x, 200, 300, box, 10));
  EXPECT_FALSE(band_fits_roll(floor, lay_along_x, 0, 100, box, 99));
  EXPECT_TRUE(band_fits_roll(floor, lay_along_x, 0, 100, box, 100));
}

// Floors wider than the booleans can clip give no pieces, never pieces of
// some other floor.
TEST(FloorInBand, AFloorBeyondTheBooleansRangeGivesNothing) {
  // Each end fits in a Length, but the distance between them is 2^63 + 20, more than a signed
  // 64-bit value can hold.
  constexpr Length far = Length{1} << 62;
  const std::vector<Shape> floor{rect(-far - 10, 0, far + 10, 100)};
  const PlanBox box = box_or_zero(floor);
  EXPECT_TRUE(floor_in_band(floor, lay_along_x, 0, 100, box).empty());
  const Shape strip = floor.front();
  EXPECT_TRUE(fill_segment_pieces(-far, far, strip, box, lay_along_x).empty());
}

TEST(EdgeSpansOnLine, MergedAndSorted) {
  // Three squares in a row on y = 0..10, the middle one apart: spans along
  // y = 10 of [0, 20] (two touching) and [30, 40].
  const std::vector<Shape> shapes{rect(30, 0, 40, 10), rect(0, 0, 10, 10), rect(10, 0, 20, 10)};
  EXPECT_EQ(edge_spans_on_line(shapes, 0, 10), (std::vector<Span>{{0, 20}, {30, 40}}));
  EXPECT_TRUE(edge_spans_on_line(shapes, 0, 5).empty());
  // Both squares that meet at x = 10 have a side there; the two equal spans merge into one.
  EXPECT_EQ(edge_spans_on_line(shapes, 1, 10), (std::vector<Span>{{0, 10}}));
  // More than 20 spans take the other sort; the answer is the same.
  std::vector<Shape> many;
  // Built from the far end backwards with gaps of 10, so the spans arrive in reverse order and
  // none of them merge: 25 must remain, sorted.
  for (Length i = 24; i >= 0; --i) many.push_back(rect(i * 20, 0, i * 20 + 10, 10));
  const auto spans = edge_spans_on_line(many, 0, 0);
  ASSERT_EQ(spans.size(), 25U);
  EXPECT_EQ(spans.front(), (Span{0, 10}));
  EXPECT_EQ(spans.back(), (Span{480, 490}));
}

// Spans are matched pairwise, and only overlaps of positive length count. {20, 30} meets {5, 25}
// in {20, 25} and {28, 40} in {28, 30}; spans that merely touch at 10 give nothing.
TEST(OverlappingSpans, FirstListOutermost) {
  const std::vector<Span> a{{0, 10}, {20, 30}};
  const std::vector<Span> b{{5, 25}, {28, 40}};
  EXPECT_EQ(overlapping_spans(a, b), (std::vector<Span>{{5, 10}, {20, 25}, {28, 30}}));
  EXPECT_TRUE(overlapping_spans(std::vector<Span>{{0, 10}}, std::vector<Span>{{10, 20}}).empty());
  EXPECT_TRUE(overlapping_spans({}, b).empty());
}

TEST(SliverWidthText, Table) {
  struct Case {
    Length min_piece;
    std::string want;
  };
  // Widths go to the nearest inch, halves away from zero: 184 is 11.5 inches and becomes 1'0, 183
  // becomes 11 inches, and -24 becomes -2. From 12 inches up the text changes to feet. At kMax the
  // next inch up does not fit in a Length, so the result is the whole inch below, kMax - 15.
  const Case cases[] = {
      {48, "3\""},
      {185, "1'0"},
      {1152, "6'0"},
      {184, "1'0"},
      {183, "11\""},
      {8, "1\""},
      {7, "0\""},
      {0, "0\""},
      {-24, "-2\""},
      {-7, "0\""},
      {-8, "-1\""},
      {kMin, "-576460752303423488\""},
      {kMax, units::length_text(kMax - 15)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.min_piece);
    EXPECT_EQ(sliver_width_text(c.min_piece), c.want);
  }
}

TEST(SliverNote, NameTextSpotAndKind) {
  const LaidPiece piece = strip_piece("4.2", rect(0, 0, 1920, 16));
  const RoomNote note = sliver_note(48, piece);
  EXPECT_EQ(note.text, "4.2 is a sliver: under 3\" wide");
  EXPECT_EQ(note.spot, piece.spot);
  EXPECT_EQ(note.kind, note_sliver);
  // The text quotes the limit, not the piece's own width: the same 16-wide piece now reads "under
  // 6'0".
  EXPECT_EQ(sliver_note(1152, piece).text, "4.2 is a sliver: under 6'0 wide");
}

// Three strips 600 wide and 12'0 long along x, every one narrow.
LaidRoom three_narrow_strips(std::uint64_t number) {
  LaidRoom room;
  room.number = number;
  room.lay = lay_along_x;
  for (Length i = 0; i < 3; ++i) room.strips.push_back(rect(0, i * 600, 2304, i * 600 + 600));
  // Records name their strip counting from 1, while ButtSeam refers to a record by its index from
  // 0. Each record starts with no cuts and one piece, so a test must set both cuts and pieces
  // before the strip is split.
  for (std::uint64_t d = 1; d <= 3; ++d) {
    room.narrow_strips.push_back(NarrowStrip{{}, d, 0, 2304, 1, 3, 600, 2304, false});
  }
  return room;
}

// The first piece keeps the strip's own number and the others take numbers after the last strip,
// so cutting one strip does not rename its neighbours. The list still follows the strips, which
// puts 3.4 and 3.5 before 3.3. The last two fields of a butt seam are the index of its record and
// the index of the cut within it.
TEST(CutStripsIntoPieces, ACutNarrowStripIsNumberedAfterTheLastStrip) {
  LaidRoom room = three_narrow_strips(3);
  room.narrow_strips[1].cuts = {768, 1536};
  room.narrow_strips[1].pieces = 3;
  cut_strips_into_pieces(room, plain_rules());
  EXPECT_EQ(names_of(room), (std::vector<std::string>{"3.1", "3.2", "3.4", "3.5", "3.3"}));
  EXPECT_EQ(room.butt_seams,
            (std::vector<ButtSeam>{{768, 600, 768, 1200, 1, 0}, {1536, 600, 1536, 1200, 1, 1}}));
  EXPECT_EQ(room.pieces[2].length, 768);
  EXPECT_EQ(box_or_zero(*room.pieces[2].shape), (PlanBox{768, 600, 1536, 1200}));
  // A second cut strip goes on with 6 and 7.
  room.narrow_strips[2].cuts = {768, 1536};
  room.narrow_strips[2].pieces = 3;
  cut_strips_into_pieces(room, plain_rules());
  EXPECT_EQ(names_of(room),
            (std::vector<std::string>{"3.1", "3.2", "3.4", "3.5", "3.3", "3.6", "3.7"}));
  // Four, not six: the two butt seams from the first run are replaced, not kept beside the new
  // ones.
  EXPECT_EQ(room.butt_seams.size(), 4U);
  EXPECT_EQ(room.butt_seams[2].narrow_strip, 2U);
}

// A strip is split only if its record has more than one piece and at least one cut; either
// condition alone leaves it whole.
TEST(CutStripsIntoPieces, OnePieceOrNoCutsLeavesTheStripWhole) {
  LaidRoom room = three_narrow_strips(1);
  room.narrow_strips[0].cuts = {768};
  room.narrow_strips[0].pieces = 1;
  room.narrow_strips[1].cuts = {};
  room.narrow_strips[1].pieces = 3;
  cut_strips_into_pieces(room, plain_rules());
  EXPECT_EQ(names_of(room), (std::vector<std::string>{"1.1", "1.2", "1.3"}));
  EXPECT_TRUE(room.butt_seams.empty());
  // The first record that would cut the strip counts, wherever it stands.
  room.narrow_strips.push_back(NarrowStrip{{768}, 1, 0, 2304, 2, 3, 600, 2304, true});
  room.narrow_strips[0].pieces = 2;
  room.narrow_strips[0].cuts = {};
  cut_strips_into_pieces(room, plain_rules());
  EXPECT_EQ(room.pieces.size(), 4U);
  EXPECT_EQ(room.butt_seams[0].narrow_strip, 3U);
}

// When the strip itself is narrow, a note for every piece would repeat the same fact, so just its
// first piece, 2.2, is named.
TEST(CutStripsIntoPieces, ANarrowSliverCutInThreeIsNotedOnce) {
  LaidRoom room;
  room.number = 2;
  room.lay = lay_along_x;
  room.strips = {rect(0, 0, 2304, 2256), rect(0, 2256, 2304, 2288)};
  room.narrow_strips = {NarrowStrip{{768, 1536}, 2, 0, 2304, 3, 3, 32, 2304, true}};
  cut_strips_into_pieces(room, plain_rules());
  EXPECT_EQ(names_of(room), (std::vector<std::string>{"2.1", "2.2", "2.3", "2.4"}));
  ASSERT_EQ(room.notes.size(), 1U);
  EXPECT_EQ(room.notes[0].text, "2.2 is a sliver: under 3\" wide");
  // A wide strip cut into pieces notes its narrow piece alone.
  LaidRoom wide;
  wide.number = 9;
  wide.lay = lay_along_x;
  // The strip is 600 wide up to x = 1200 and 32 wide beyond it. Cut there, only the second piece
  // is under the limit, so the note has to go by the piece's width and not the strip's.
  const PlanPoint step[] = {{0, 0}, {2304, 0}, {2304, 32}, {1200, 32}, {1200, 600}, {0, 600}};
  wide.strips = {geom::shape_from_outline(step)};
  wide.narrow_strips = {NarrowStrip{{1200}, 1, 0, 2304, 2, 3, 600, 2304, true}};
  cut_strips_into_pieces(wide, plain_rules());
  ASSERT_EQ(wide.pieces.size(), 2U);
  ASSERT_EQ(wide.notes.size(), 1U);
  EXPECT_EQ(wide.notes[0].text, "9.2 is a sliver: under 3\" wide");
}

// Notes of kind note_sliver belong to this step: old ones are dropped and fresh ones go in front,
// while other notes keep their order. The comparison of whole rooms shows that a second run
// changes nothing.
TEST(CutStripsIntoPieces, RunningTwiceKeepsOneSliverNoteEachFirst) {
  LaidRoom room = room_of(
      cut_room_into_strips(std::vector<Shape>{rect(0, 0, 1920, 2320)}, lay_along_x, 0, 2304, 48), 4,
      lay_along_x);
  room.notes = {RoomNote{PlanPoint{1, 1}, "A seam runs through the doorway (Hall)", 0},
                RoomNote{PlanPoint{2, 2}, "old sliver", note_sliver},
                RoomNote{PlanPoint{3, 3}, "A seam runs through the doorway", 0}};
  cut_strips_into_pieces(room, plain_rules());
  const auto once = room;
  cut_strips_into_pieces(room, plain_rules());
  EXPECT_EQ(room, once);
  ASSERT_EQ(room.notes.size(), 3U);
  EXPECT_EQ(room.notes[0].kind, note_sliver);
  EXPECT_EQ(room.notes[0].text, "4.2 is a sliver: under 3\" wide");
  EXPECT_EQ(room.notes[1].text, "A seam runs through the doorway (Hall)");
  EXPECT_EQ(room.notes[2].text, "A seam runs through the doorway");
}

// A room without strips must still be cleared, or pieces, butt seams and sliver notes from an
// earlier floor would linger. Notes of other kinds stay.
TEST(CutStripsIntoPieces, NoFloorNoPiecesOldSliversGo) {
  LaidRoom room;
  room.notes = {RoomNote{std::nullopt, "old", note_sliver}, RoomNote{std::nullopt, "door", 0}};
  room.butt_seams = {ButtSeam{}};
  room.pieces = {strip_piece("1.1", rect(0, 0, 1, 1))};
  cut_strips_into_pieces(room, plain_rules());
  EXPECT_TRUE(room.pieces.empty());
  EXPECT_TRUE(room.butt_seams.empty());
  ASSERT_EQ(room.notes.size(), 1U);
  EXPECT_EQ(room.notes[0].text, "door");
}

// With this lay the cuts are positions along y, so the butt seam runs along x at y = 768 over the
// strip's full width of 600.
TEST(CutStripsIntoPieces, LayOneCutsAcrossY) {
  LaidRoom room;
  room.number = 1;
  room.lay = lay_along_y;
  room.strips = {rect(0, 0, 600, 2304)};
  room.narrow_strips = {NarrowStrip{{768}, 1, 0, 2304, 2, 3, 600, 2304, true}};
  cut_strips_into_pieces(room, plain_rules());
  ASSERT_EQ(room.pieces.size(), 2U);
  EXPECT_EQ(room.pieces[0].length, 768);
  EXPECT_EQ(room.pieces[1].length, 2304 - 768);
  EXPECT_EQ(room.butt_seams, (std::vector<ButtSeam>{{0, 768, 600, 768, 0, 0}}));
}

}  // namespace
}  // namespace plyfold::layout
