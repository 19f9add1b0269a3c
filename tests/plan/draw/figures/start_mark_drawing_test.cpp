#include "plan/draw/figures/start_mark_drawing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "plan/draw/basics/path_spots.hpp"
#include "plan/draw/basics/scale_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanPoint;

// At one drawing unit a sixteenth: ring 5, gap 6, arms 24, heads 18.
using test::unit_scale;
constexpr PlanVector along_x{1, 0};
constexpr PlanVector along_y{0, 1};

LineItem wall(PlanPoint a, PlanPoint b) { return LineItem{a, b, class_wall_face, 0}; }

LabelItem room_name(PlanPoint centre, units::Length hw, units::Length hh) {
  LabelItem label;
  label.subject.code = subject_room_name;
  label.centre = centre;
  label.half_width = hw;
  label.half_height = hh;
  return label;
}

DrawList drawn(const DrawList& list, std::size_t from) {
  return DrawList(list.begin() + static_cast<std::ptrdiff_t>(from), list.end());
}

TEST(PlaceStartMark, PlainSitsOnTheStartPointWhateverLiesAround) {
  DrawList list{wall({-100, 100}, {300, 100}), room_name({110, 110}, 20, 20)};
  const PlacedStartMark placed =
      place_start_mark({100, 100}, along_x, along_y, unit_scale, false, std::nullopt, list);
  EXPECT_EQ(placed, (PlacedStartMark{{100, 100}, 1000}));
  const DrawList want = {
      RingItem{{100, 100}, 5},
      LineItem{{106, 100}, {124, 100}, class_start_arms, 0},
      LineItem{{124, 100}, {121, 98}, class_start_arms, 0},
      LineItem{{124, 100}, {121, 102}, class_start_arms, 0},
      LineItem{{100, 106}, {100, 124}, class_start_arms, 0},
      LineItem{{100, 124}, {102, 121}, class_start_arms, 0},
      LineItem{{100, 124}, {98, 121}, class_start_arms, 0},
  };
  EXPECT_EQ(drawn(list, 2), want);
}

TEST(PlaceStartMark, RoomTextsNearAheadMakeItTwoThirds) {
  struct Case {
    std::string name;
    LabelItem text;
    std::int64_t factor;
  };
  const std::vector<Case> cases = {
      {"30 ahead on both axes", room_name({340, 335}, 10, 5), 667},
      {"37 ahead along x", room_name({347, 335}, 10, 5), 1000},
      {"37 ahead along y", room_name({340, 342}, 10, 5), 1000},
      {"behind on both axes", room_name({200, 200}, 10, 10), 667},
      {"not a room text",
       [] {
         LabelItem l = room_name({340, 335}, 10, 5);
         l.subject.code = subject_wall_length;
         return l;
       }(),
       1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list{c.text};
    EXPECT_EQ(
        place_start_mark({300, 300}, along_x, along_y, unit_scale, true, std::nullopt, list).factor,
        c.factor);
  }
}

TEST(FitStartMarkArms, ATextDownTheLaneShortensTheArmOrTakesTheArmsAway) {
  // Its near side 10 ahead along x: arm 0 stops 4 short, at 6, under the
  // shortest arm of 15.
  const DrawList close{room_name({20, 0}, 10, 3)};
  EXPECT_EQ(fit_start_mark_arms({0, 0}, along_x, along_y, unit_scale, 1000, close),
            (StartArms{false, 0, 0, 1000}));
  // 20 ahead: an arm of 16, kept.
  const DrawList farther{room_name({30, 0}, 10, 3)};
  EXPECT_EQ(fit_start_mark_arms({0, 0}, along_x, along_y, unit_scale, 1000, farther),
            (StartArms{true, 16, 24, 1000}));
  // Out of the lane (the clearance is 4 + 3 beyond its half height), or 4
  // or more behind the spot: it does not count.
  const DrawList beside{room_name({20, 10}, 10, 3)};
  EXPECT_EQ(fit_start_mark_arms({0, 0}, along_x, along_y, unit_scale, 1000, beside),
            (StartArms{true, 24, 24, 1000}));
  // Its far sides just 4 behind on both axes, in both lanes.
  const DrawList behind{room_name({-14, -7}, 10, 3)};
  EXPECT_EQ(fit_start_mark_arms({0, 0}, along_x, along_y, unit_scale, 1000, behind),
            (StartArms{true, 24, 24, 1000}));
  const DrawList less_behind{room_name({-13, -6}, 10, 3)};
  EXPECT_EQ(fit_start_mark_arms({0, 0}, along_x, along_y, unit_scale, 1000, less_behind).present,
            false);
}

TEST(PlaceStartMark, WithoutArmsTheMarkIsDrawnAsItsRing) {
  DrawList list{room_name({20, 0}, 10, 3)};
  const PlacedStartMark placed =
      place_start_mark({0, 0}, along_x, along_y, unit_scale, true, std::nullopt, list);
  EXPECT_EQ(placed.factor, 667);
  EXPECT_EQ(drawn(list, 1), (DrawList{RingItem{placed.spot, 3}}));
}

TEST(StartMarkSpot, OffAWallAlongTheDiagonal) {
  const StartArms arms{true, 24, 24, 1000};
  struct Case {
    std::string name;
    DrawList items;
    PlanPoint want;
  };
  const std::vector<Case> cases = {
      {"nothing near", {}, {0, 0}},
      {"on a wall: 8 along the diagonal", {wall({-100, 0}, {100, 0})}, {8, 8}},
      {"then 2 at a time", {wall({-100, 0}, {100, 0}), wall({-100, 9}, {100, 9})}, {16, 16}},
      {"nowhere free: 8 along anyway", {wall({-1000, -1000}, {1000, 1000})}, {8, 8}},
      {"a doorway bar minds only the ring",
       {LineItem{{-100, -7}, {100, -7}, class_doorway_bar_solid, 0}},
       {8, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(start_mark_spot({0, 0}, along_x, along_y, unit_scale, arms, c.items, std::nullopt),
              c.want);
  }
}

TEST(StartMarkSpot, AFurtherMarkSearchesTheFourDiagonalsInsideItsRoom) {
  const StartArms arms{false, 0, 0, 1000};
  // The room lies to the lower left of the corner: (1, 1) leaves it.
  const std::vector<PlanPoint> room = {{-500, -500}, {0, -500}, {0, 0}, {-500, 0}};
  const DrawList items{wall({0, 0}, {0, -500}), wall({0, 0}, {-500, 0})};
  EXPECT_EQ(start_mark_spot({0, 0}, along_x, along_y, unit_scale, arms, items, room),
            (PlanPoint{-8, -8}));
}

TEST(LabelSpotAlongPath, RingEdgeFlaggedSegmentsAndShortSides) {
  SampleSetup setup;
  setup.anchor_radius = 5;
  setup.anchor_flagged_radius = 9;
  setup.sides = {{{1, 0}, 20}};
  setup.side_radius = 3;
  setup.spacing = 2;
  // The anchor on the ring's edge passes the inside test.
  const std::vector<PlanPoint> ring = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  EXPECT_EQ(label_spot_along_path({1, 0}, 0, 10, 0, 3, {0, 50}, ring, setup, unit_scale, {}),
            (PlanPoint{0, 50}));
  EXPECT_EQ(label_spot_along_path({-1, 0}, 10, 10, 0, 3, {0, 50}, ring, setup, unit_scale, {}),
            std::nullopt);
  EXPECT_EQ(
      label_spot_along_path({-1, 0}, 10, 10, 0, 3, {0, 50}, std::nullopt, setup, unit_scale, {}),
      (PlanPoint{-10, 50}));
  // A flagged segment 4 below the side's samples blocks none of them; a
  // plain one does. The anchor keeps its own radii.
  const std::vector<ClearanceSegment> bar = {{{{10, 54}, {30, 54}}, true}};
  EXPECT_TRUE(samples_clear({0, 50}, setup, unit_scale, bar));
  const std::vector<ClearanceSegment> plain = {{{{10, 53}, {30, 53}}, false}};
  EXPECT_FALSE(samples_clear({0, 50}, setup, unit_scale, plain));
  const std::vector<ClearanceSegment> near_bar = {{{{-20, 59}, {-10, 59}}, true}};
  EXPECT_FALSE(samples_clear({-10, 50}, setup, unit_scale, near_bar));
  // A side shorter than D0 (6) has its end sample only: a sample at 6
  // would be 2 from the segment.
  setup.sides = {{{1, 0}, 4}};
  const std::vector<ClearanceSegment> at_six = {{{{8, 40}, {8, 60}}, false}};
  EXPECT_TRUE(samples_clear({0, 50}, setup, unit_scale, at_six));
}

// Wall lines keep every sample off; doorway and door lines only the anchor.
TEST(LineItemSegments, WallsPlainDoorsFlaggedTheRestLeftOut) {
  DrawList items{LabelItem{}, FillItem{{{0, 0}, {4, 0}, {0, 4}}, 3, 0}};
  std::vector<ClearanceSegment> expected;
  for (std::uint8_t c = 0; c <= 22; ++c) {
    const Segment s{{c, 0}, {c, 9}};
    items.push_back(LineItem{s.a, s.b, c, 0});
    if (c == 3 || c == 4) expected.push_back({s, false});
    if (c == 0 || c == 1 || c == 6) expected.push_back({s, true});
  }
  EXPECT_EQ(line_item_segments(items), expected);
}

TEST(DiscClearOfSegment, TouchingIsNotClear) {
  EXPECT_FALSE(disc_clear_of_segment({0, 5}, 5, {{-10, 0}, {10, 0}}));
  EXPECT_TRUE(disc_clear_of_segment({0, 6}, 5, {{-10, 0}, {10, 0}}));
  // Beyond an end the distance is to the end: 3, 4, 5.
  EXPECT_FALSE(disc_clear_of_segment({13, 4}, 5, {{-10, 0}, {10, 0}}));
  EXPECT_TRUE(disc_clear_of_segment({13, 4}, 4, {{-10, 0}, {10, 0}}));
  EXPECT_TRUE(disc_clear_of_segment({3, 4}, 4, {{0, 0}, {0, 0}}));
}

}  // namespace
}  // namespace plyfold::plan::draw
