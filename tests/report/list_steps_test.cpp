/*
 * Checks how names are picked for list steps, flights of stairs included, and where a roll is left
 * bare between cuts.
 */
#include "report/list_steps.hpp"

#include <gtest/gtest.h>

#include "fixtures.hpp"

namespace plyfold::report {
namespace {

TEST(StripRoomNames, StairsWording) {
  const std::vector<layout::LaidRoom> rooms = {
      fixtures::laid_stairs("a", "Stairs", {}, 3), fixtures::laid_stairs("b", "Stairs back", {}, 3),
      fixtures::laid_stairs("c", "Front", {}, 3), fixtures::laid_room("d", "Stairs", {})};
  // Index 9 lies past the four rooms and adds no name. Of the flights, "Front" alone gains the
  // word Stairs.
  const std::size_t all[] = {0, 1, 2, 3, 9};
  EXPECT_EQ(strip_room_names(rooms, all),
            (std::vector<std::string>{"Stairs", "Stairs back", "Stairs Front", "Stairs"}));
  const std::size_t some[] = {1, 0, 5};
  EXPECT_EQ(names_at_indexes({"A", "B"}, some), (std::vector<std::string>{"B", "A"}));
}

TEST(RollGaps, TouchingAndSingleCuts) {
  std::vector<SummaryCut> cuts(3);
  cuts[0].position = 0;
  cuts[0].cut_length = 100;
  cuts[1].position = 100;  // touches
  cuts[1].cut_length = 50;
  // The cut before ends at 100 + 50 = 150, so 150 to 170 is bare.
  cuts[2].position = 170;
  EXPECT_EQ(roll_gaps(cuts), (std::vector<std::pair<units::Length, units::Length>>{{150, 170}}));
  EXPECT_TRUE(roll_gaps(std::span(cuts).first(1)).empty());
  EXPECT_TRUE(roll_gaps({}).empty());
}

}  // namespace
}  // namespace plyfold::report
