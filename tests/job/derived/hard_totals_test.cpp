/*
 * Checks the order totals for hardwood: floor area, area with waste, and cartons. Areas are in
 * square sixteenths of an inch, so 36864 (192 x 192) is one square foot, and waste is in
 * thousandths. Box sizes and the reported areas are in hundredths of a square foot. Cartons need
 * both a known waste sum and a box size above zero.
 */
#include "job/derived/hard_totals.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace plyfold::job {
namespace {

constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();

TEST(HardTotals, ANegativeRoomWithoutWasteIsPassedOver) {
  const std::vector<HardRoomArea> rooms = {{36864, 100}, {-5, std::nullopt}};
  const HardOrderTotals t = hard_order_totals(rooms, 2000, 9);
  EXPECT_EQ(t.area, 36864);
  ASSERT_TRUE(t.waste_sum);
  // One square foot at 100 thousandths waste is 36864 x (1000 + 100) = 40,550,400, reported as 110
  // hundredths. The room of -5 adds nothing, and its missing waste does no harm.
  EXPECT_TRUE(*t.waste_sum == 40'550'400);
  EXPECT_EQ(t.box_sf, 2000);
  EXPECT_EQ(t.cartons, 1);
  EXPECT_EQ(t.pieces, 9u);
  EXPECT_EQ(area_with_waste_hundredths(t), 110);
  EXPECT_EQ(floor_area_hundredths(t), 100);
}

TEST(HardTotals, ARoomWithFloorAndNoWasteMakesTheWasteUnknownForGood) {
  const std::vector<HardRoomArea> rooms = {
      {36864, 100}, {-5, std::nullopt}, {10, std::nullopt}, {36864, 50}};
  const HardOrderTotals t = hard_order_totals(rooms, 2000, std::nullopt);
  // The 10 is added and the -5 is not. The last room has a waste again, but the sum must stay
  // unset once a room with floor lacked one.
  EXPECT_EQ(t.area, 36864 * 2 + 10);
  EXPECT_FALSE(t.waste_sum);
  EXPECT_FALSE(t.cartons);
  EXPECT_EQ(t.box_sf, 2000);
  EXPECT_FALSE(area_with_waste_hundredths(t));
}

TEST(HardTotals, BoxOfZeroOrNoneGivesNoCartons) {
  const std::vector<HardRoomArea> rooms = {{36864, 0}};
  // A zero or negative box is treated like no box, which also keeps zero from being used as a
  // divisor.
  for (const auto box : {std::optional<std::int64_t>{}, std::optional<std::int64_t>{0},
                         std::optional<std::int64_t>{-100}}) {
    const HardOrderTotals t = hard_order_totals(rooms, box, std::nullopt);
    EXPECT_FALSE(t.box_sf);
    EXPECT_FALSE(t.cartons);
    EXPECT_EQ(area_with_waste_hundredths(t), 100);
  }
}

TEST(HardTotals, CartonsAreACeiling) {
  // 45 SF exactly in 22.5 SF cartons is 2; a square sixteenth more is 3.
  const std::vector<HardRoomArea> exact = {{36864 * 45, 0}};
  EXPECT_EQ(hard_order_totals(exact, 2250, std::nullopt).cartons, 2);
  const std::vector<HardRoomArea> over = {{36864 * 45 + 1, 0}};
  EXPECT_EQ(hard_order_totals(over, 2250, std::nullopt).cartons, 3);
  // The area with waste rounds up as well, so one square sixteenth over 45 SF reads 4501.
  EXPECT_EQ(area_with_waste_hundredths(hard_order_totals(over, 2250, std::nullopt)), 4501);
}

TEST(HardTotals, SumsSaturateInsteadOfWrapping) {
  const std::uint32_t huge_waste = 4'000'000'000;
  const std::vector<HardRoomArea> rooms = {{i64_max, huge_waste}, {i64_max, huge_waste}};
  const HardOrderTotals t = hard_order_totals(rooms, 1, std::nullopt);
  EXPECT_EQ(t.area, i64_max);
  ASSERT_TRUE(t.waste_sum);
  // The cast comes before the multiplication so that the product is worked out in 128 bits; in 64
  // bits it would overflow.
  EXPECT_TRUE(*t.waste_sum == static_cast<base::u128>(i64_max) * (1000 + huge_waste) * 2);
  EXPECT_EQ(t.cartons, i64_max);
  EXPECT_EQ(area_with_waste_hundredths(t), i64_max);
}

TEST(HardTotals, NoRooms) {
  const HardOrderTotals t = hard_order_totals({}, 2250, 9);
  EXPECT_EQ(t.area, 0);
  // With no rooms the waste sum is known to be zero, not unknown, so cartons come out as 0 instead
  // of unset.
  ASSERT_TRUE(t.waste_sum);
  EXPECT_EQ(t.cartons, 0);
  EXPECT_EQ(area_with_waste_hundredths(t), 0);
  EXPECT_EQ(floor_area_hundredths(t), 0);
}

}  // namespace
}  // namespace plyfold::job
