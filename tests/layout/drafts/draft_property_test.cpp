// Properties of the room draft over seeded rectilinear rooms with
// doorways, both lays: the pieces cover the carpet floor exactly, every
// strip lies within its band, and neither drafting again nor leaving the
// intersection memo out changes the room.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "layout/drafts/draft.hpp"
#include "layout/drafts/segment_memo.hpp"
#include "layout/drafts/strips.hpp"
#include "layout/nesting/counters.hpp"
#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

constexpr std::uint32_t draft_seed = 7'340'033;

// Draws are made one statement at a time so their order is fixed; two of them in one argument list
// could run in either order and swap width and height. An added or dropped draw changes the rooms
// after it too.
plan::PlanRoom random_room(std::mt19937& rng, int n) {
  std::uniform_int_distribution<Length> feet(4, 40);
  std::uniform_int_distribution<Length> inches(0, 11);
  // 192 units to the foot and 16 to the inch, so sides run from 768 to 7856 in whole inches.
  const auto length = [&] { return feet(rng) * 192 + inches(rng) * 16; };
  const Length w = length();
  const Length h = length();
  const Length x0 = std::uniform_int_distribution<Length>(-2000, 2000)(rng);
  const Length y0 = std::uniform_int_distribution<Length>(-2000, 2000)(rng);
  plan::PlanRoom room = std::uniform_int_distribution<int>(0, 1)(rng)
                            ? rect_room(std::to_string(n), x0, y0, x0 + w, y0 + h)
                            : l_room(std::to_string(n), x0, y0, w, h);
  // A doorway on the bottom wall and one on the left wall.
  const Length run = std::uniform_int_distribution<Length>(0, 6)(rng) * 16;
  // The narrowest room, 768, just holds this doorway: it starts 192 in and its 576 end on the
  // corner.
  const Length a = x0 + w / 4;
  room.doors.push_back(doorway({a, y0}, {a + 576, y0}, {0, 1024}, run, "Hall"));
  const Length b = y0 + h / 8;
  room.doors.push_back(doorway({x0, b}, {x0, b + 480}, {1024, 0}, run));
  return room;
}

LayoutRules random_rules(std::mt19937& rng) {
  LayoutRules rules = plain_rules();
  if (std::uniform_int_distribution<int>(0, 1)(rng)) {
    // A repeat of 96 to 576 units. Rules without one draw two numbers fewer, so the draws per room
    // vary.
    rules.length_repeat = std::uniform_int_distribution<Length>(6, 36)(rng) * 16;
    rules.half_drop = std::uniform_int_distribution<int>(0, 1)(rng) != 0;
  }
  return rules;
}

// The bypass is switched by a free function and not kept in the fixture, so it is cleared before
// and after: a test that stops early cannot pass it on to the next one.
class DraftProperty : public ::testing::Test {
 protected:
  void SetUp() override { set_segment_memo_bypass(false); }
  void TearDown() override { set_segment_memo_bypass(false); }
};

TEST_F(DraftProperty, PiecesCoverTheFloorStripsStayInTheirBands) {
  std::mt19937 rng(draft_seed);
  for (int n = 0; n < 40; ++n) {
    SCOPED_TRACE(::testing::Message() << "seed " << draft_seed << ", room " << n);
    const plan::PlanRoom room = random_room(rng, n);
    const LayoutRules rules = random_rules(rng);
    const PatternAnchor anchor{{0, 0}, static_cast<std::uint8_t>(n % 2), 1};
    const std::vector<Shape> floor = carpet_floor(room);
    // shape_area gives twice the area in whole numbers, so the two sums can be compared exactly,
    // with no tolerance.
    base::i128 floor_area = 0;
    for (const Shape& s : floor) floor_area += geom::shape_area(s);
    for (const std::uint8_t lay : {lay_along_x, lay_along_y}) {
      SCOPED_TRACE(static_cast<int>(lay));
      const LaidRoom laid =
          draft_room(room, {0, 0}, 1, rules, std::nullopt, anchor, lay, n % 3 == 0);
      ASSERT_EQ(laid.lay, lay);
      base::i128 pieces_area = 0;
      for (const LaidPiece& p : laid.pieces) pieces_area += geom::shape_area(*p.shape);
      EXPECT_EQ(pieces_area, floor_area);

      // Cut straight from the floor with no shift, so the bands checked here do not move when the
      // draft above uses its shift option.
      const RoomStrips strips =
          cut_room_into_strips(floor, lay, 0, usable_roll_width(rules), rules.settings.min_piece);
      // Carried over from strip to strip, so a strip may not step back to an earlier band. One
      // that starts where a band ends belongs to the next: with bands 0 to 2256 and 2256 to 4512,
      // a strip at 2256 skips the first.
      std::size_t next_band = 0;
      for (const Shape& strip : strips.strips) {
        const PlanBox box = box_or_zero(strip);
        while (next_band < strips.bands.size() &&
               strips.bands[next_band].to <= across_min(box, lay)) {
          ++next_band;
        }
        ASSERT_LT(next_band, strips.bands.size());
        EXPECT_GE(across_min(box, lay), strips.bands[next_band].from);
        EXPECT_LE(across_max(box, lay), strips.bands[next_band].to);
      }
    }
  }
}

TEST_F(DraftProperty, DraftingAgainOrWithoutTheMemoGivesEqualRooms) {
  std::mt19937 rng(draft_seed + 1);
  // The counters run on across tests, so only the growth from here counts. Without a hit, the
  // comparison with the bare draft would show nothing about the memo.
  const LayoutCounters before = layout_counters();
  for (int n = 0; n < 24; ++n) {
    SCOPED_TRACE(::testing::Message() << "seed " << draft_seed + 1 << ", room " << n);
    const plan::PlanRoom room = random_room(rng, n);
    const LayoutRules rules = random_rules(rng);
    const PatternAnchor anchor{{0, 0}, 1, 1};
    const LaidRoom first =
        draft_room(room, {0, 0}, 2, rules, std::nullopt, anchor, lay_unset, true);
    const LaidRoom again =
        draft_room(room, {0, 0}, 2, rules, std::nullopt, anchor, lay_unset, true);
    // Covers this draft alone: left on, the later rooms would compare one bypassed draft with
    // another.
    set_segment_memo_bypass(true);
    const LaidRoom bare = draft_room(room, {0, 0}, 2, rules, std::nullopt, anchor, lay_unset, true);
    set_segment_memo_bypass(false);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first, bare);
  }
  // Scoring both lays and cutting the strips ask the same bands again.
  EXPECT_GT(layout_counters().segment_memo_hits, before.segment_memo_hits);
}

}  // namespace
}  // namespace plyfold::layout
