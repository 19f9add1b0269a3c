/*
 * Pins the numbers canvas_action_kind gives to some of the CanvasAction alternatives, and how many
 * alternatives there are.
 */
#include "app/screen/session/canvas_action.hpp"

#include <gtest/gtest.h>

namespace plyfold::app::screen {
namespace {

TEST(CanvasAction, KindsFollowTheirNumbers) {
  // A default CanvasAction holds its variant's first alternative.
  EXPECT_EQ(canvas_action_kind(CanvasAction{}), 0);
  EXPECT_EQ(canvas_action_kind(MoveWall{"D1", 2, 16, 0}), 4);
  EXPECT_EQ(canvas_action_kind(AddOnWall{}), 8);
  EXPECT_EQ(canvas_action_kind(CanvasMessage{"Click inside a room: furniture goes in a room."}),
            15);
  EXPECT_EQ(canvas_action_kind(ByWallPoint{}), 17);
  // Numbered 255, outside the range of the variant's 19 indexes.
  EXPECT_EQ(canvas_action_kind(NoCanvasAction{}), 255);
  EXPECT_EQ(std::variant_size_v<CanvasAction>, 19u);
}

}  // namespace
}  // namespace plyfold::app::screen
