#include "plan/draw/figures/window_light.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plan/draw/basics/room_fixtures.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanPoint;

// A window from (x, y) along +x, with the room on its +y side.
PlacedSpan window_at(units::Length x, units::Length y, units::Length width, PlanPoint wall_start,
                     PlanPoint wall_end, PlanVector inward = {0, 1024}) {
  PlacedSpan window;
  window.start = {x, y};
  window.end = {x + width, y};
  window.width = width;
  window.wall_start = wall_start;
  window.wall_end = wall_end;
  window.inward = inward;
  return window;
}

std::vector<FillItem> fills(const DrawList& list) {
  std::vector<FillItem> out;
  for (const PlanDrawItem& item : list) {
    if (const auto* fill = std::get_if<FillItem>(&item)) out.push_back(*fill);
  }
  return out;
}

TEST(WindowLight, DepthAndFlareFollowTheWindowAndTheRoomAcross) {
  struct Case {
    std::string name;
    units::Length room_depth;
    units::Length width;
    units::Length depth;
    units::Length flare;
  };
  const std::vector<Case> cases = {
      {"3'0 in a deep room", 2000, 576, 432, 108},
      {"3'0 before exactly 720", 720, 576, 432, 108},
      {"8'0 capped at four feet", 1280, 1536, 768, 192},
      {"3'0 in a room 2'0 deep", 384, 576, 230, 57},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlanRoom room = test::room_with_walls(test::origin_rect(4000, c.room_depth));
    const PlacedSpan window = window_at(1000, 0, c.width, {0, 0}, {4000, 0});
    EXPECT_EQ(wall_clear_depth(room, {0, 0}, {4000, 0}, {0, 1024}), c.room_depth);
    DrawList list;
    window_light_items(room, window, list);
    const std::vector<FillItem> got = fills(list);
    ASSERT_EQ(got.size(), 1U);
    EXPECT_EQ(got[0].draw_class, class_window_light);
    const std::vector<PlanPoint> want = {{1000, 0},
                                         {1000 + c.width, 0},
                                         {1000 + c.width + c.flare, c.depth},
                                         {1000 - c.flare, c.depth}};
    EXPECT_EQ(got[0].points, want);
  }
}

TEST(WindowLight, AWindowOnOpenFloorGetsTheUncutWedgeAtThreeFifthsOfItsWidth) {
  // The wall lies outside the room and faces away from it: nothing lies
  // across it, and its probe point is in no ring.
  const PlanRoom room = test::room_with_walls(test::origin_rect(2000, 2000));
  const PlacedSpan window = window_at(100, -500, 576, {0, -500}, {2000, -500}, {0, -1024});
  EXPECT_EQ(wall_clear_depth(room, window.wall_start, window.wall_end, window.inward),
            std::nullopt);
  DrawList list;
  window_light_items(room, window, list);
  const std::vector<FillItem> got = fills(list);
  ASSERT_EQ(got.size(), 1U);
  const std::vector<PlanPoint> want = {{100, -500}, {676, -500}, {762, -845}, {14, -845}};
  EXPECT_EQ(got[0].points, want);
}

TEST(WindowLight, AWindowOneSixteenthWideGetsNoLight) {
  const PlanRoom room = test::room_with_walls(test::origin_rect(2000, 2000));
  DrawList list;
  window_light_items(room, window_at(100, 0, 1, {0, 0}, {2000, 0}), list);
  EXPECT_TRUE(list.empty());
}

TEST(WindowLight, AWedgeRunningIntoAJogIsCutToTheRoom) {
  // An L: the right part of the room is only 300 deep, the wall's middle
  // looks across the deep part.
  const PlanRoom room =
      test::room_with_walls({{0, 0}, {2400, 0}, {2400, 300}, {1400, 300}, {1400, 2000}, {0, 2000}});
  DrawList list;
  window_light_items(room, window_at(1000, 0, 576, {0, 0}, {2400, 0}), list);
  const std::vector<FillItem> got = fills(list);
  ASSERT_EQ(got.size(), 1U);
  const std::vector<PlanPoint> want = {{1000, 0},   {1576, 0},   {1651, 300},
                                       {1400, 300}, {1400, 432}, {892, 432}};
  EXPECT_EQ(got[0].points, want);
  for (const PlanPoint& p : got[0].points) EXPECT_TRUE(point_in_ring(room.outline, p));
}

TEST(WindowLight, AWindowOfAClosetLightsTheClosetAlone) {
  // The closet is a further ring beside the outline, 100 deep: its window
  // looks across nothing of the outline (c = w = 300, so t = 180 and the
  // flare 45), and the wedge is cut to the closet, not to the room.
  PlanRoom room = test::room_with_walls(test::origin_rect(2000, 2000));
  room.closet_outlines = {{{2000, 0}, {2600, 0}, {2600, 100}, {2000, 100}}};
  DrawList list;
  window_light_items(room, window_at(2100, 0, 300, {2000, 0}, {2600, 0}), list);
  const std::vector<FillItem> got = fills(list);
  ASSERT_EQ(got.size(), 1U);
  const std::vector<PlanPoint> want = {{2100, 0}, {2400, 0}, {2425, 100}, {2075, 100}};
  EXPECT_EQ(got[0].points, want);
}

TEST(WallClearDepth, SkipsTheOwnWallEitherWayAndMeetingsAtTheMiddle) {
  const PlanRoom room = test::room_with_walls(test::origin_rect(1000, 600));
  // The wall given backwards is still skipped.
  EXPECT_EQ(wall_clear_depth(room, {1000, 0}, {0, 0}, {0, 5}), 600);
  // A side wall looks across the room along x.
  EXPECT_EQ(wall_clear_depth(room, {0, 0}, {0, 600}, {1024, 0}), 1000);
}

}  // namespace
}  // namespace plyfold::plan::draw
