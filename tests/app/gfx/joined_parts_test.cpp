/*
 * Gives joined_parts a list of pixel rectangles and compares the returned list as a vector, so the
 * order of the expected rectangles counts too.
 */
#include <gtest/gtest.h>

#include "app/gfx/shown_frame.hpp"

namespace plyfold::app::gfx {
namespace {

TEST(JoinedParts, NearPartsJoinFarOnesStayApartAndTooManyBecomeTheirBounds) {
  struct Case {
    const char* name;
    std::vector<PixelRect> in;
    std::vector<PixelRect> out;
  };
  // The third case joins across ten empty columns, x 10 to 20; in the fourth the rectangle from 8
  // to 205 bridges two that lie 190 columns apart.
  const std::vector<Case> cases = {
      {"apart", {{0, 0, 10, 10}, {100, 100, 120, 110}}, {{0, 0, 10, 10}, {100, 100, 120, 110}}},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 20, 20}}, {{0, 0, 20, 20}}},
      {"within the gap", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {{0, 0, 30, 10}}},
      {"a join that meets a third",
       {{0, 0, 10, 10}, {200, 0, 210, 10}, {8, 0, 205, 4}},
       {{0, 0, 210, 10}}},
      {"seven apart",
       {{0, 0, 1, 1},
        {100, 0, 101, 1},
        {200, 0, 201, 1},
        {300, 0, 301, 1},
        {400, 0, 401, 1},
        {500, 0, 501, 1},
        {600, 0, 601, 900}},
       {{0, 0, 601, 900}}},
  };
  for (const Case& c : cases) EXPECT_EQ(joined_parts(c.in), c.out) << c.name;
}

}  // namespace
}  // namespace plyfold::app::gfx
