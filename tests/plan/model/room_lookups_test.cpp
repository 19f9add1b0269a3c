// The words of a room's Floor column, first match winning: no product yet,
// a hard surface by its product's name, carpet, no carpet.
#include "plan/model/room_lookups.hpp"

#include <gtest/gtest.h>

namespace plyfold::plan {
namespace {

TEST(RoomFloorText, FirstMatchWins) {
  plan::Plan plan;
  plan::HardSurfaceEntry hard;
  hard.room_id = "K";
  hard.product = 1;
  plan.hard_surface = {hard};
  plan.carpet_off = {"B"};

  job::Layout layout;
  layout.products.resize(2);
  layout.products[1].name = "  Oak plank ";
  job::RoomLayout none;
  none.room = "N";
  none.no_product = true;
  layout.rooms = {none};

  EXPECT_EQ(room_floor_text(plan, &layout, "N"), "No product yet");
  EXPECT_EQ(room_floor_text(plan, &layout, "K"), "Oak plank");
  EXPECT_EQ(room_floor_text(plan, nullptr, "K"), "Hard surface") << "no layout at all";
  EXPECT_EQ(room_floor_text(plan, &layout, "L"), "Carpet");
  EXPECT_EQ(room_floor_text(plan, &layout, "B"), "No carpet");

  layout.products[1].name = "   ";
  EXPECT_EQ(room_floor_text(plan, &layout, "K"), "Hard surface") << "a blank name";
  plan.hard_surface[0].product = 5;
  EXPECT_EQ(room_floor_text(plan, &layout, "K"), "Hard surface") << "past the list's end";

  plan.carpet_on = false;
  EXPECT_EQ(room_floor_text(plan, &layout, "L"), "No carpet") << "the job's carpet off";
}

}  // namespace
}  // namespace plyfold::plan
