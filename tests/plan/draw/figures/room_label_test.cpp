/*
 * Checks how a room's label is fitted at a given spot: the first size whose text box stays inside
 * the outline and off the stairs arrow wins, and nothing is returned when none does.
 * fit_room_label gives two stacked lines, fit_room_line the area line alone, and stairs_label_line
 * the text a caller may pass in as the second line. The fixed painter makes text sizes
 * predictable, so the rooms can be cut to fit exactly or to miss by a little.
 */
#include "plan/draw/figures/room_label.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plan/draw/basics/painter_fixtures.hpp"
#include "plan/draw/basics/scale_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanPoint;
using test::FixedMetricPainter;

// At 1/1 and size 1000 the fixed painter's two-letter texts are 12 × 12,
// so each line's half sizes are 6 × 6 and the two lines stack 12 × 24.
PlanRoom room_around(units::Length hw, units::Length hh) {
  // The arguments are half sizes about the origin, so a room of (6, 12) is exactly the 12 × 24
  // that both lines need at size 1000.
  PlanRoom room;
  room.name = "AB";
  room.area_text = "CD";
  room.outline = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  return room;
}

PlanRoom stairs_room(std::uint32_t steps) {
  PlanRoom room = room_around(100, 100);
  room.stairs = PlanStairs{};
  room.stairs->flight.steps = steps;
  // The shaft runs down x 60 and both head strokes meet at its lower end, (60, 50). That leaves
  // the middle of the room free for a label.
  room.stairs->arrow = {{{60, -50}, {60, 50}}, {{60, 50}, {55, 40}}, {{60, 50}, {65, 40}}};
  return room;
}

using test::unit_scale;
const std::vector<SizePair> one_pair{{1000, 1000}};

TEST(FitRoomLabel, TheFirstPairThatFitsGivesBothLinesStacked) {
  const FixedMetricPainter painter;
  const PlanRoom room = room_around(6, 12);
  const auto got =
      fit_room_label(painter, unit_scale, one_pair, "AB", room, {0, 0}, {2, 3}, std::nullopt, 0);
  ASSERT_TRUE(got);
  LabelItem first;
  first.size = 1000;
  first.style = 1;
  first.subject.code = subject_room_name;
  first.subject.payload = {2, 3, 0, 0, 0};
  first.text = "AB";
  first.centre = {0, -6};
  first.half_width = 6;
  first.half_height = 6;
  first.ink = 9;
  EXPECT_EQ((*got)[0], first);
  // Starting from a copy demands that size, payload and half sizes are the same on both lines.
  LabelItem second = first;
  second.flag = 1;
  second.style = 2;
  second.subject.code = subject_room_sf;
  second.text = "CD";
  second.centre = {0, 6};
  second.ink = 10;
  EXPECT_EQ((*got)[1], second);
  // Touching the outline from inside fits only without a margin.
  EXPECT_FALSE(
      fit_room_label(painter, unit_scale, one_pair, "AB", room, {0, 0}, {}, std::nullopt, 1));
}

TEST(FitRoomLabel, TriesThePairsInOrderAndGivesNoneWhenNoneFits) {
  const FixedMetricPainter painter;
  // Order decides, not best fit: 2000 is too big for the 12 × 24 room, and 1000 is taken although
  // 500 would fit as well.
  const std::vector<SizePair> pairs{{2000, 2000}, {1000, 1000}, {500, 500}};
  const auto got = fit_room_label(painter, unit_scale, pairs, "AB", room_around(6, 12), {0, 0}, {},
                                  std::nullopt, 0);
  ASSERT_TRUE(got);
  EXPECT_EQ((*got)[0].size, 1000);
  EXPECT_FALSE(fit_room_label(painter, unit_scale, pairs, "AB", room_around(1, 1), {0, 0}, {},
                              std::nullopt, 0));
  // With no sizes to try there is no label, however large the room.
  EXPECT_FALSE(fit_room_label(painter, unit_scale, {}, "AB", room_around(100, 100), {0, 0}, {},
                              std::nullopt, 0));
}

TEST(FitRoomLabel, AStairsArrowOverTheSpotOrWithinTheMarginRefusesIt) {
  const FixedMetricPainter painter;
  // The walls are 100 from the centre, beyond the reach of a centred label even with a margin of
  // 54, so only the arrow can refuse it there. Its box ends at x 6, and 6 + 54 = 60 just touches
  // the shaft, which already counts as blocked.
  const PlanRoom room = stairs_room(3);
  EXPECT_TRUE(
      fit_room_label(painter, unit_scale, one_pair, "AB", room, {0, 0}, {}, std::nullopt, 3));
  EXPECT_FALSE(
      fit_room_label(painter, unit_scale, one_pair, "AB", room, {60, 0}, {}, std::nullopt, 3));
  // The shaft at x 60 is 54 from the box: a larger margin reaches it.
  EXPECT_FALSE(
      fit_room_label(painter, unit_scale, one_pair, "AB", room, {0, 0}, {}, std::nullopt, 54));
  // So do the head strokes.
  EXPECT_FALSE(
      fit_room_label(painter, unit_scale, one_pair, "AB", room, {55, 40}, {}, std::nullopt, 0));
}

TEST(FitRoomLabel, TheStairsLineIsTheSecondLineOnlyUnderAnotherName) {
  const FixedMetricPainter painter;
  PlanRoom room = stairs_room(1);
  const std::optional<std::string> line = stairs_label_line(room);
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, "1 step \u00b7 CD");
  // "AB" is the room's own name, so the stairs line passed in is ignored and the area stays
  // second.
  const auto own = fit_room_label(painter, unit_scale, one_pair, "AB", room, {0, 0}, {}, line, 0);
  ASSERT_TRUE(own);
  EXPECT_EQ((*own)[1].text, "CD");
  const auto other =
      fit_room_label(painter, unit_scale, one_pair, "Main", room, {0, 0}, {}, line, 0);
  ASSERT_TRUE(other);
  EXPECT_EQ((*other)[1].text, "1 step \u00b7 CD");
  // Under another name but without a stairs line, the second line falls back to the area.
  const auto none =
      fit_room_label(painter, unit_scale, one_pair, "Main", room, {0, 0}, {}, std::nullopt, 0);
  ASSERT_TRUE(none);
  EXPECT_EQ((*none)[1].text, "CD");
}

TEST(StairsLabelLine, StepsWordedByCount) {
  // An empty optional never equals a text, so these checks also fail if no line is given at all.
  EXPECT_EQ(stairs_label_line(stairs_room(12)), "12 steps \u00b7 CD");
  EXPECT_EQ(stairs_label_line(stairs_room(0)), "0 steps \u00b7 CD");
  EXPECT_FALSE(stairs_label_line(room_around(5, 5)));
}

TEST(FitRoomLine, TheSquareFeetAloneAtTheFirstSizeThatFits) {
  const FixedMetricPainter painter;
  const std::vector<std::int64_t> sizes{2000, 1000};
  // One line is centred on the spot itself and needs only 12 × 12, which this room just holds at
  // size 1000. The 10 × 10 room at the end refuses both sizes.
  const auto got = fit_room_line(painter, unit_scale, sizes, room_around(6, 6), {0, 0}, {1, 0}, 0);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->size, 1000);
  EXPECT_EQ(got->style, 2);
  EXPECT_EQ(got->flag, 1);
  EXPECT_EQ(got->subject.code, subject_room_sf);
  EXPECT_EQ(got->subject.payload[0], 1U);
  EXPECT_EQ(got->text, "CD");
  EXPECT_EQ(got->centre, (PlanPoint{0, 0}));
  EXPECT_EQ(got->ink, 10);
  EXPECT_FALSE(fit_room_line(painter, unit_scale, sizes, room_around(5, 5), {0, 0}, {}, 0));
}

}  // namespace
}  // namespace plyfold::plan::draw
