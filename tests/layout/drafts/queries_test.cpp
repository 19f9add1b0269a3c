/*
 * Checks the queries that read a finished layout: its waste and area texts, a room's lay and
 * shift, piece sizes, the cut that holds a piece, and where a butt seam or stair split lands when
 * moved. Most tests are tables run over small layouts built in place. Lengths are in sixteenths of
 * an inch, so 192 is a foot and 2304 is 12'0. Many rows sit on a rounding half or at the ends of
 * the 64-bit range, where a result is either held at a limit or given as no value.
 */
#include "layout/drafts/queries.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/derived/room_product.hpp"
#include "layout/drafts/layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

CarpetLayout carpet_of(Length roll, Length length, std::vector<LaidPiece> pieces = {}) {
  CarpetLayout layout;
  layout.rules = plain_rules();
  layout.rules.roll = roll;
  layout.length = length;
  // With no pieces the layout has no room at all, not an empty one.
  if (!pieces.empty()) layout.rooms.push_back(strip_room(1, std::move(pieces)));
  return layout;
}

// Waste is the share of roll * length that the pieces do not cover, rounded to tenths of a percent
// with halves away from zero. Pieces larger than the roll give a negative waste.
TEST(WasteText, Table) {
  struct Case {
    const char* name;
    CarpetLayout layout;
    std::optional<std::string> want;
    std::optional<std::int64_t> tenths;
  };
  // On an area of 1000 * 100 = 100000, pieces of 99950 leave 0.05%, which becomes 0.1, and pieces
  // of 100050 give -0.1. A result that rounds to zero carries no minus sign. A roll area of zero
  // or less gives no value, since there is nothing to divide by. In the sliver row 90000 + 2000
  // are covered, leaving 8.0%.
  const Case cases[] = {
      {"no rooms", carpet_of(2304, 1920), "Waste 100.0%", 1000},
      {"no length", carpet_of(2304, 0), std::nullopt, std::nullopt},
      {"a negative roll area", carpet_of(2304, -1), std::nullopt, std::nullopt},
      {"pieces over the roll", carpet_of(100, 100, {flight_piece("1.1", 1025, 10)}), "Waste -2.5%",
       -25},
      {"a waste of -0.04% rounds to zero", carpet_of(1000, 100, {flight_piece("1.1", 100004, 1)}),
       "Waste 0.0%", 0},
      {"half a tenth rounds up", carpet_of(1000, 100, {flight_piece("1.1", 99950, 1)}),
       "Waste 0.1%", 1},
      {"half a tenth below zero rounds down",
       carpet_of(1000, 100, {flight_piece("1.1", 100050, 1)}), "Waste -0.1%", -1},
      {"a shaped piece", carpet_of(2304, 1920, {strip_piece("1.1", rect(0, 0, 1920, 2256))}),
       "Waste 2.1%", 21},
      // Kept as written: a sliver the nesting never cuts counts all the same.
      {"a sliver counts",
       carpet_of(
           1000, 100,
           {strip_piece("1.1", rect(0, 0, 100, 900)), strip_piece("1.2", rect(0, 900, 100, 920))}),
       "Waste 8.0%", 80},
      {"the roll area held at 64 bits", carpet_of(kMax, kMax), "Waste 100.0%", 1000},
      {"a percent past 64 bits", carpet_of(1, 1, {flight_piece("1.1", kMax, 4)}), std::nullopt,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both forms are checked on the same layout, so the text and the number cannot drift apart.
    EXPECT_EQ(waste_text(c.layout), c.want);
    EXPECT_EQ(waste_tenths(c.layout), c.tenths);
  }
}

TEST(AreaSyText, Table) {
  struct Case {
    const char* name;
    Length roll;
    Length length;
    const char* want;
  };
  // A yard is 576, so a square yard is 576² = 331776. 216 * 192 = 41472 is exactly 0.125 of that
  // and rounds up to 0.13, while 41471 falls to 0.12. The count of hundredths is held at the
  // largest 64-bit value, which explains the digits of the kMax row.
  const Case cases[] = {
      {"12'0 roll, 10'0 length", 2304, 1920, "13.33 SY"},
      {"exactly half a hundredth rounds up", 216, 192, "0.13 SY"},
      {"just under half a hundredth", 41471, 1, "0.12 SY"},
      {"nothing", 2304, 0, "0.00 SY"},
      {"whole yards", 2304, 2880, "20.00 SY"},
      {"held at the largest value", kMax, kMax, "92233720368547758.07 SY"},
      {"a negative length", 2304, -1920, "-13.33 SY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(area_sy_text(carpet_of(c.roll, c.length)), c.want);
  }
}

TEST(JobAreaSyText, SumsEachRollsRoundedHundredths) {
  JobCarpetLayout job;
  job.rolls.push_back({0, carpet_of(2304, 1920)});  // 13.333… SY
  job.rolls.push_back({1, carpet_of(2304, 960)});   // 6.666… SY
  // Its area is 0, so a sum that read it instead of the rolls would show 0.00 SY.
  job.whole = carpet_of(2304, 0);                   // never read
  EXPECT_EQ(area_sy_text(job.rolls[0].layout), "13.33 SY");
  EXPECT_EQ(area_sy_text(job.rolls[1].layout), "6.67 SY");
  // In hundredths, 1333 + 667 = 2000, the sum of the two texts above.
  EXPECT_EQ(job_area_sy_text(job), "20.00 SY");
  EXPECT_EQ(job_area_sy_text(JobCarpetLayout{}), "0.00 SY");
}

// The result is {lay, shift}, with lay 0 along x, 1 along y and 2 when none is set. The shift text
// is turned into sixteenths of an inch.
TEST(RoomLayAndShift, Table) {
  const auto layout_with = [](std::optional<job::Axis> lay, std::optional<std::string> shift) {
    job::Layout layout;
    job::RoomLayout entry = job::new_room_layout("r1");
    entry.lay = lay;
    entry.shift = std::move(shift);
    layout.rooms.push_back(entry);
    return std::optional<job::Layout>(layout);
  };
  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    const char* id;
    LayAndShift want;
  };
  // 1'0 is 192 and -0'6 is -96. A shift that does not read, or is not a whole inch, counts as 0
  // but leaves the lay in force: both such rows still answer 0, not 2.
  const Case cases[] = {
      {"no layout", std::nullopt, "r1", {2, 0}},
      {"no entry for the room", layout_with(job::Axis::x, "1'0"), "r2", {2, 0}},
      {"the entry's lay and shift", layout_with(job::Axis::y, "1'0"), "r1", {1, 192}},
      {"lay along x", layout_with(job::Axis::x, std::nullopt), "r1", {0, 0}},
      {"no lay set", layout_with(std::nullopt, "2'0"), "r1", {2, 384}},
      {"a negative shift", layout_with(job::Axis::x, "-0'6"), "r1", {0, -96}},
      {"12.5 inches is no whole inch", layout_with(job::Axis::x, "12 1/2\""), "r1", {0, 0}},
      {"a shift that does not read", layout_with(job::Axis::x, "wide"), "r1", {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(room_lay_and_shift(c.layout, c.id), c.want);
  }
}

TEST(LaidRoomById, FirstRoomWithTheIdByteForByte) {
  CarpetLayout layout;
  layout.rooms = {strip_room(1, {}), strip_room(2, {}), strip_room(3, {})};
  // Gives the third room the second one's id, so the search has two matches and must return the
  // earlier, number 2.
  layout.rooms[2].id = "r2";
  ASSERT_NE(laid_room_by_id(layout, "r2"), nullptr);
  EXPECT_EQ(laid_room_by_id(layout, "r2")->number, 2U);
  // Neither letter case nor a trailing space is forgiven, and a miss is a null pointer.
  EXPECT_EQ(laid_room_by_id(layout, "R2"), nullptr);
  EXPECT_EQ(laid_room_by_id(layout, "r2 "), nullptr);
  EXPECT_EQ(laid_room_by_id(CarpetLayout{}, ""), nullptr);
}

TEST(PieceTexts, Table) {
  const auto steps_piece = [](std::uint32_t steps, bool riser) {
    LaidPiece piece = flight_piece("2.1", 400, 576, 1, steps);
    // Only the riser flag is changed; the step count comes from flight_piece. One step reads
    // "step", more read "steps".
    piece.steps->top_riser = riser;
    return piece;
  };
  struct StepsCase {
    const char* name;
    LaidPiece piece;
    std::optional<std::string> want;
  };
  const StepsCase steps_cases[] = {
      {"one step", steps_piece(1, false), "1 step"},
      {"one step with the riser", steps_piece(1, true), "1 step + top riser"},
      {"three steps with the riser", steps_piece(3, true), "3 steps + top riser"},
      {"twelve steps", steps_piece(12, false), "12 steps"},
      {"a strip piece", strip_piece("1.1", rect(0, 0, 960, 960)), std::nullopt},
  };
  for (const StepsCase& c : steps_cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cut_steps_text(c.piece), c.want);
  }

  const auto sized = [](Length width, Length cut_length) {
    LaidPiece piece;
    piece.width = width;
    piece.cut_length = cut_length;
    return piece;
  };
  struct SizeCase {
    const char* name;
    LaidPiece piece;
    const char* want;
  };
  // Each side is rounded to the inch on its own. 2263 is 141.4 inches, so 11'9, and 2264 is 141.5,
  // so 11'10. For negatives -8 is half an inch and becomes -0'1, while -7 becomes 0'0 without a
  // sign.
  const SizeCase size_cases[] = {
      {"11'9 by 10'3", sized(2256, 1968), "11'9 x 10'3"},
      {"under half an inch rounds down", sized(2263, 1975), "11'9 x 10'3"},
      {"half an inch rounds up", sized(2264, 1976), "11'10 x 10'4"},
      {"nothing", sized(0, 0), "0'0 x 0'0"},
      {"negative halves away from zero", sized(-8, -7), "-0'1 x 0'0"},
  };
  for (const SizeCase& c : size_cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cut_size_text(c.piece), c.want);
    // The same numbers go through a narrow strip, which must print the same text as a piece. Its
    // length differs from its cut length to show which of the two is used.
    NarrowStrip strip;
    strip.width = c.piece.width;
    strip.cut_length = c.piece.cut_length;
    strip.length = 1;  // never read
    EXPECT_EQ(strip_size_text(strip), c.want);
  }

  RollCut cut;
  cut.length = 1975;
  EXPECT_EQ(roll_cut_length_text(cut), "10'3");
  EXPECT_EQ(layout_inches_text(2264), "11'10");
  // Rounding up would pass the range, so the value is held at the last whole inch, 2^59 - 1, which
  // leaves 7 inches over the feet and not 8.
  EXPECT_EQ(layout_inches_text(kMax), "48038396025285290'7");
}

// The position is the cut's start plus the piece's offset. A missing offset counts as 0, and a sum
// past the range is held at kMax.
TEST(PiecePositionInCut, Table) {
  RollCut cut;
  cut.start = 100;
  cut.along = {5, 7};
  EXPECT_EQ(piece_position_in_cut(cut, 0), 105);
  EXPECT_EQ(piece_position_in_cut(cut, 1), 107);
  EXPECT_EQ(piece_position_in_cut(cut, 2), 100);  // along shorter than the index
  cut.start = kMax;
  EXPECT_EQ(piece_position_in_cut(cut, 1), kMax);
}

// `nested` runs parallel to `pieces` but may be shorter; a slot it does not reach reads as 0.
TEST(RollCutOfPiece, FirstCutHoldingThePair) {
  CarpetLayout layout;
  layout.cuts.resize(3);
  layout.cuts[0].pieces = {{0, 0}, {0, 1}};
  layout.cuts[0].nested = {0, 1};
  layout.cuts[1].pieces = {{1, 0}, {0, 1}};  // nested shorter than pieces
  layout.cuts[2].pieces = {{2, 0}};
  layout.cuts[2].nested = {1};

  // The pair {0, 1} is in cuts 0 and 1, and the first must win.
  const auto second = roll_cut_of_piece(layout, {0, 1});
  ASSERT_TRUE(second);
  // The result points at the layout's own cut and not at a copy, so it is only usable while that
  // layout lives.
  EXPECT_EQ(second->cut, &layout.cuts[0]);
  EXPECT_EQ(second->cut_index, 0U);
  EXPECT_EQ(second->slot, 1U);
  EXPECT_EQ(second->nested, 1);

  const auto short_nested = roll_cut_of_piece(layout, {1, 0});
  ASSERT_TRUE(short_nested);
  EXPECT_EQ(short_nested->cut_index, 1U);
  EXPECT_EQ(short_nested->slot, 0U);
  EXPECT_EQ(short_nested->nested, 0);

  EXPECT_EQ(roll_cut_of_piece(layout, {2, 0})->nested, 1);
  EXPECT_EQ(roll_cut_of_piece(layout, {2, 1}), std::nullopt);
  EXPECT_EQ(roll_cut_of_piece(CarpetLayout{}, {0, 0}), std::nullopt);
}

// The new position is rounded to a whole inch and then kept six inches, 96, from the neighbouring
// cuts or the strip's ends. The other cuts come back unchanged.
TEST(MoveButtSeam, Table) {
  const auto strip_of = [](Length length, std::vector<Length> cuts) {
    NarrowStrip strip;
    strip.length = length;
    strip.cuts = std::move(cuts);
    return strip;
  };
  struct Case {
    const char* name;
    NarrowStrip strip;
    std::size_t index;
    Length distance;
    std::optional<std::vector<Length>> want;
  };
  // It is the moved position that is rounded, not the distance: 960 - 8 = 952 is 59.5 inches and
  // returns to 960, while 951 falls to 944. Limits are rounded inward: 600 + 96 = 696 rises to
  // 704, and 1930 - 96 = 1834 drops to 1824. A strip of 176 would need at least 96 and at most 80,
  // so the cut stays at 88.
  const Case cases[] = {
      {"to six inches from the end", strip_of(1920, {960}), 0, 960, std::vector<Length>{1824}},
      {"to six inches from the start", strip_of(1920, {960}), 0, -1920, std::vector<Length>{96}},
      {"moved to the whole inch", strip_of(1920, {960}), 0, 7, std::vector<Length>{960}},
      {"half an inch back rounds away from zero", strip_of(1920, {960}), 0, -8,
       std::vector<Length>{960}},
      {"past half an inch back", strip_of(1920, {960}), 0, -9, std::vector<Length>{944}},
      {"a strip shorter than a foot", strip_of(176, {88}), 0, 40, std::vector<Length>{88}},
      {"up to the next cut less six inches", strip_of(1920, {600, 1200}), 0, 1000,
       std::vector<Length>{1104, 1200}},
      {"down to the cut before, six inches on, whole inches", strip_of(1920, {600, 1200}), 1, -1000,
       std::vector<Length>{600, 704}},
      {"the end less six inches rounded down", strip_of(1930, {600}), 0, 5000,
       std::vector<Length>{1824}},
      {"the largest distance", strip_of(1920, {960}), 0, kMax, std::vector<Length>{1824}},
      {"the least distance", strip_of(1920, {960}), 0, kMin, std::vector<Length>{96}},
      {"an index past the end", strip_of(1920, {960}), 1, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(move_butt_seam(c.strip, c.index, c.distance), c.want);
  }
}

// A split may go from one past the split before it, or 1, to one below the next split, or the
// flight's step count less one.
TEST(MoveStairSplit, Table) {
  const auto flight_of = [](std::uint32_t steps, std::vector<std::uint32_t> splits) {
    StairLayout stairs;
    stairs.step_count = steps;
    stairs.splits = std::move(splits);
    return stairs;
  };
  using Splits = std::vector<std::uint32_t>;
  struct Case {
    const char* name;
    StairLayout stairs;
    std::size_t index;
    std::int64_t steps;
    std::optional<Splits> want;
  };
  constexpr std::uint32_t u32_max = std::numeric_limits<std::uint32_t>::max();
  // In {4, 8} of 13 steps the first split stops at 7 and the second at 12 or 5. Where the bounds
  // cross, the low bound wins, unlike a butt seam, which stays put. A split after u32_max would
  // have to be at least 2^32, which does not fit, so there is no result.
  const Case cases[] = {
      {"first up to below the second", flight_of(13, {4, 8}), 0, 10, Splits{7, 8}},
      {"second up to the last step", flight_of(13, {4, 8}), 1, 10, Splits{4, 12}},
      {"first down to step 1", flight_of(13, {4, 8}), 0, -10, Splits{1, 8}},
      {"second down to above the first", flight_of(13, {4, 8}), 1, -10, Splits{4, 5}},
      {"no room: the low bound", flight_of(0, {4}), 0, 3, Splits{1}},
      {"the least step count", flight_of(13, {4}), 0, kMin, Splits{1}},
      {"the largest step count", flight_of(u32_max, {4}), 0, kMax, Splits{u32_max - 1}},
      {"a split past 32 bits", flight_of(13, {u32_max, 5}), 1, 0, std::nullopt},
      {"an index past the end", flight_of(13, {4, 8}), 2, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(move_stair_split(c.stairs, c.index, c.steps), c.want);
  }
}

TEST(EvenStairSplits, Table) {
  using Splits = std::vector<std::uint32_t>;
  constexpr std::uint32_t u32_max = std::numeric_limits<std::uint32_t>::max();
  struct Case {
    const char* name;
    std::uint32_t n;
    std::uint64_t k;
    Splits want;
  };
  // Split i of k is n * i / k rounded up: 13 steps in 3 give 4.33 and 8.67, so 5 and 9, and the
  // longer piece comes first. There are never more pieces than steps, so 20 pieces of 13 steps
  // become 13 pieces with 12 splits.
  const Case cases[] = {
      {"13 steps in 3", 13, 3, {5, 9}},
      {"20 pieces of 13 steps", 13, 20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"12 steps in 2", 12, 2, {6}},
      {"one piece", 13, 1, {}},
      {"no pieces", 13, 0, {}},
      {"no steps", 0, 5, {}},
      {"pieces past 32 bits count as one", 13, std::uint64_t{1} << 40, {}},
      // 32-bit products would wrap here.
      {"the most steps in 3", u32_max, 3, {1431655765, 2863311530}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(even_stair_splits(c.n, c.k), c.want);
  }
  // Here n * i / k is i * 65536 less a fraction below 1, so rounding up lands exactly on multiples
  // of 65536; rounding down would miss each by one. The last is 65535 * 65536 = 4294901760.
  const Splits many = even_stair_splits(u32_max, 65536);
  ASSERT_EQ(many.size(), 65535U);
  EXPECT_EQ(many.front(), 65536U);
  EXPECT_EQ(many[1], 131072U);
  EXPECT_EQ(many.back(), 4294901760U);
}

}  // namespace
}  // namespace plyfold::layout
