/*
 * Builds a room's outline wall by wall and checks each answer together with the corners left in
 * the drawing. Corners keep y growing upward while a step's second number counts downward, so a
 * step of (0, 192) lowers y by 192; lengths are in sixteenths of an inch, 192 to the foot. A step
 * is added, closes the outline on its start, is refused with a sentence, or is reported as running
 * into a room of the drawing's own snap set.
 */
#include "plan/walls/by_wall.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plan/model/plan.hpp"
#include "plan/snap/snap_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;
using snap_fixtures::box_room;

ByWallDrawing drawing_from(PlanPoint start, std::vector<snap::SnapRoom> set = {}) {
  return ByWallDrawing{{start}, std::move(set)};
}

const ByWallStep added{ByWallCode::added, std::nullopt, {}};
const ByWallStep closed{ByWallCode::closed, std::nullopt, {}};

ByWallStep refusal(const char* sentence) {
  return ByWallStep{ByWallCode::refused, std::nullopt, sentence};
}

TEST(ByWall, FourWallsCloseTheRoom) {
  ByWallDrawing d = drawing_from({0, 0});
  EXPECT_EQ(by_wall_add_wall(d, 192, 0), added);
  EXPECT_EQ(by_wall_add_wall(d, 0, 192), added);
  EXPECT_EQ(by_wall_add_wall(d, -192, 0), added);
  // The fourth step ends on (0, 0). The start is not stored a second time, so four corners remain
  // and wall_tool_steps lists the three walls between them, without the closing one.
  EXPECT_EQ(by_wall_add_wall(d, 0, -192), closed);
  EXPECT_EQ(d.corners, (std::vector<PlanPoint>{{0, 0}, {192, 0}, {192, -192}, {0, -192}}));
  EXPECT_EQ(wall_tool_steps(d.corners), (std::vector<PlanVector>{{192, 0}, {0, 192}, {-192, 0}}));
}

TEST(ByWall, RefusedStepsChangeNothing) {
  // 1000'0 is 192000 sixteenths: a wall ending exactly there is taken, one sixteenth more is
  // refused.
  ByWallDrawing far = drawing_from({0, 0});
  EXPECT_EQ(by_wall_add_wall(far, 192000, 0), added);
  ByWallDrawing farther = drawing_from({0, 0});
  EXPECT_EQ(by_wall_add_wall(farther, 192001, 0),
            refusal("That wall runs over 1000'0 from the start: no room runs that far."));
  EXPECT_EQ(by_wall_add_wall(farther, 0, -192001),
            refusal("That wall runs over 1000'0 from the start: no room runs that far."));
  EXPECT_EQ(farther.corners.size(), 1u);
  EXPECT_EQ(by_wall_add_wall(farther, 0, 0),
            refusal("A wall needs a length: type one, or point farther."));

  // Going back 192 lands on the start after a single wall, so the step counts as closing too early
  // and not as running back.
  ByWallDrawing one = drawing_from({0, 0});
  by_wall_add_wall(one, 192, 0);
  EXPECT_EQ(by_wall_add_wall(one, -192, 0),
            refusal("Draw two walls or more first: then C closes the room."));

  // The three walls end at (96, -192). Going up 292 would reach (96, 100) and pass through the
  // first wall at (96, 0).
  ByWallDrawing crossing = drawing_from({0, 0});
  for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{192, 0}, {0, 192}, {-96, 0}}) {
    by_wall_add_wall(crossing, dx, dy);
  }
  const std::vector<PlanPoint> kept = crossing.corners;
  EXPECT_EQ(by_wall_add_wall(crossing, 0, -292),
            refusal("That wall crosses or runs back over another: a room's walls never do."));
  EXPECT_EQ(crossing.corners, kept);

  // The step from (192, -192) ends on the start but crosses the second wall at (96, -96). Because
  // it would have closed the room, it gets the closing sentence.
  ByWallDrawing bad = drawing_from({0, 0});
  bad.corners = {{0, 0}, {192, 0}, {0, -192}, {192, -192}};
  EXPECT_EQ(by_wall_add_wall(bad, -192, -192),
            refusal("Closing here would cross or run back over another wall. Fix a wall, or take "
                    "one back."));
}

TEST(ByWall, ClosingWallsKinds) {
  // The answer holds how many walls would close the room and the offset from the last corner to
  // the start, down being positive. From (96, -192) that is 96 left and 192 up, off both axes, so
  // two walls; from (0, -192) one wall is enough.
  const auto kind_after = [](std::vector<PlanPoint> corners) {
    return closing_walls(ByWallDrawing{std::move(corners), {}});
  };
  EXPECT_EQ(kind_after({{0, 0}, {192, 0}}), std::nullopt);
  EXPECT_EQ(kind_after({{0, 0}, {192, 0}, {192, -192}}), (ClosingWalls{2, {-192, -192}}));
  EXPECT_EQ(kind_after({{0, 0}, {192, 0}, {192, -192}, {96, -192}}),
            (ClosingWalls{2, {-96, -192}}));
  EXPECT_EQ(kind_after({{0, 0}, {192, 0}, {192, -192}, {0, -192}}), (ClosingWalls{1, {0, -192}}));
  ByWallDrawing square{{{0, 0}, {192, 0}, {192, -192}, {0, -192}}, {}};
  EXPECT_TRUE(by_wall_close_command(square).has_value());
  EXPECT_TRUE(by_wall_close_on_start(ByWallDrawing{{{0, 0}, {192, 0}, {192, -192}}, {}}));
  EXPECT_EQ(by_wall_close_on_start(ByWallDrawing{{{0, 0}, {192, 0}}, {}}),
            std::unexpected(std::string("Draw two walls or more first: then C closes the room.")));
}

TEST(ByWall, ChangingAWallMovesTheCornersAfterIt) {
  ByWallDrawing d = drawing_from({0, 0});
  for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{192, 0}, {0, 192}, {-96, 0}}) {
    by_wall_add_wall(d, dx, dy);
  }
  // Wall 0 grows by 192, so the corners after it all move 192 to the right and the later walls
  // keep their steps.
  EXPECT_EQ(by_wall_edit_wall(d, 0, 384, 0), added);
  EXPECT_EQ(d.corners, (std::vector<PlanPoint>{{0, 0}, {384, 0}, {384, -192}, {288, -192}}));
  EXPECT_EQ(by_wall_edit_wall(d, 3, 10, 0), refusal("There's no such wall."));
  EXPECT_EQ(by_wall_edit_wall(d, 1, 0, 0),
            refusal("A wall needs a length: type one, or point farther."));
  EXPECT_EQ(by_wall_edit_wall(d, 2, -384, 0), added);
  // Ending on the start closes it, without repeating the start.
  EXPECT_EQ(by_wall_add_wall(d, 0, -192), closed);
}

TEST(ByWall, WallsRunningIntoARoomAndTheStopOffered) {
  // The den's footprint spans x -64..1984, y -1984..64 in the drawing frame.
  const std::vector<snap::SnapRoom> set =
      snap_fixtures::snap_set_of({box_room("Den", 0, 0, 1920, 1920)});
  // The slanted wall meets the den's side at x -64 after 36 of its 200, where y has changed by 3 *
  // 36 / 200 = 0.54: no whole sixteenth lies there.
  ByWallDrawing odd = drawing_from({-100, 1}, set);
  const ByWallStep no_stop = by_wall_add_wall(odd, 200, 3);
  EXPECT_EQ(no_stop.code, ByWallCode::runs_into);
  ASSERT_TRUE(no_stop.runs_into.has_value());
  EXPECT_FALSE(no_stop.runs_into->stop_offered);
  EXPECT_EQ(no_stop.runs_into->room_name, "Den");
  EXPECT_EQ(odd.corners.size(), 1u);

  ByWallDrawing d = drawing_from({-500, 500}, set);
  EXPECT_EQ(by_wall_add_wall(d, 200, 0), added);
  EXPECT_EQ(by_wall_add_wall(d, 0, 600), added);
  // Wall 0 at 500 would carry the next wall to x 0, where it enters the den below y 64. The index
  // passed counts from 0 but the sentence counts from 1, so the moved wall is called wall 2.
  EXPECT_EQ(by_wall_edit_wall(d, 0, 500, 0),
            refusal("Then wall 2 runs into Den's wall (4\"). Rooms never overlap."));
  EXPECT_EQ(d.corners, (std::vector<PlanPoint>{{-500, 500}, {-300, 500}, {-300, -100}}));
  EXPECT_EQ(snap_set_max_number(d), 64);
  EXPECT_EQ(snap_set_max_number(ByWallDrawing{}), 0);
}

TEST(ByWall, ARoomWouldCoverAnother) {
  const std::vector<snap::SnapRoom> set =
      snap_fixtures::snap_set_of({box_room("Small", 50, 50, 100, 100)});
  // The square spans -500 to 500 both ways and its walls stay clear of Small, so the overlap shows
  // only once the last wall closes the outline around it.
  ByWallDrawing d = drawing_from({-500, 500}, set);
  by_wall_add_wall(d, 1000, 0);
  by_wall_add_wall(d, 0, 1000);
  by_wall_add_wall(d, -1000, 0);
  EXPECT_EQ(by_wall_add_wall(d, 0, -1000),
            refusal("That room would cover Small. Rooms never overlap."));
  EXPECT_EQ(close_with_one_wall(d),
            std::unexpected(std::string("That room would cover Small. Rooms never overlap.")));
}

TEST(ByWall, ARoomRightOfAndBelowTheCentreIsMetInTheDrawingFrame) {
  // In the plan the den spans 2000..3920 both ways with the centre at
  // (1000, 1000): in the drawing frame x 1000..2920, y -1000..-2920.
  const std::vector<snap::SnapRoom> set =
      snap_fixtures::snap_set_of({box_room("Den", 2000, 2000, 3920, 3920)}, PlanPoint{1000, 1000});
  ByWallDrawing d = drawing_from({500, -1500}, set);
  const ByWallStep into = by_wall_add_wall(d, 1000, 0);
  EXPECT_EQ(into.code, ByWallCode::could_stop);
  ASSERT_TRUE(into.runs_into.has_value());
  // The den's outer face is at 1000 - 64 = 936, and 936 - 500 gives 436. A wall that ends on the
  // face touches without overlapping, so that step is added.
  EXPECT_EQ(into.runs_into->stop, (PlanVector{436, 0}));
  EXPECT_EQ(by_wall_add_wall(d, 436, 0), added);
  EXPECT_EQ(d.corners.back(), (PlanPoint{936, -1500}));
  // The closing wall slants back to (500, -1500) and cuts the den's outer corner between (1064,
  // -936) and (936, -1064).
  EXPECT_EQ(close_with_one_wall(ByWallDrawing{{{500, -1500}, {1500, -1500}, {1500, -500}}, set}),
            std::unexpected(std::string("That runs into Den's wall (4\"). Rooms never overlap.")));
}

TEST(ByWall, OffsetDirectionWords) {
  // A move along one axis names the direction first; a move along both names the lengths first.
  EXPECT_EQ(offset_direction_text(-384, 0), "Left 2'0");
  EXPECT_EQ(offset_direction_text(384, 0), "Right 2'0");
  EXPECT_EQ(offset_direction_text(0, 288), "Down 1'6");
  EXPECT_EQ(offset_direction_text(0, -288), "Up 1'6");
  EXPECT_EQ(offset_direction_text(384, -288), "2'0 right, 1'6 up");
  EXPECT_EQ(offset_direction_text(0, 0), "0'0 , 0'0 ");
}

}  // namespace
}  // namespace plyfold::plan::walls
