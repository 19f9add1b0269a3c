/*
 * Checks the small helpers behind plan edits: wall corner indices, rounding to whole inches, typed
 * sizes, rectangle outlines, a heading text and the filter for snapping targets. The tests share
 * no state, and the longer ones walk a table of named cases. Lengths are integers with 16 to the
 * inch, so expected coordinates come in steps of 16 from the plan's centre.
 */
#include "plan/snap/small_edits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <expected>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/coordinate_limits.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::snap {
namespace {

using geom::PlanPoint;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

TEST(WallEnds, WrapsAndNeverDividesByZero) {
  EXPECT_EQ(wall_ends(4, 3), (std::pair<std::uint64_t, std::uint64_t>{3, 0}));
  EXPECT_EQ(wall_ends(4, 1), (std::pair<std::uint64_t, std::uint64_t>{1, 2}));
  // With no corners a plain modulo would divide by zero; the next index is 0 instead, and the
  // first index comes back unreduced.
  EXPECT_EQ(wall_ends(0, 5), (std::pair<std::uint64_t, std::uint64_t>{5, 0}));
  const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
  // 2^64 - 1 is 3 mod 4, so its next corner is 0.
  EXPECT_EQ(wall_ends(4, top), (std::pair<std::uint64_t, std::uint64_t>{top, 0}));
}

TEST(SnapPointWholeInches, NearestInchFromTheCentreHalvesAwayFromIt) {
  struct Case {
    const char* name;
    PlanPoint centre;
    PlanPoint point;
    std::uint32_t flags;
    PlanPoint want;
  };
  // Rounding acts on the difference from the centre, not on the raw coordinate: 13 - 5 = 8 becomes
  // 16, so x lands on 5 + 16 = 21. An axis whose flag is unset keeps its value, as y = 7 does. In
  // the last case the difference is held at kMax, rounds down to a multiple of 16, and adding the
  // centre -kMax leaves -15.
  const Case cases[] = {
      {"a difference of 8 goes up", {5, 0}, {13, 7}, snap_x, {21, 7}},
      {"a difference of -8 goes down", {5, 0}, {-3, 7}, snap_x, {-11, 7}},
      {"a difference of 7 stays", {5, 0}, {12, 7}, snap_x, {5, 7}},
      {"y only, seen from the centre", {5, 10}, {13, 2}, snap_y, {13, -6}},
      {"y only, a tie below the centre", {5, 10}, {13, 18}, snap_y, {13, 26}},
      {"both", {0, 0}, {9, -9}, snap_x | snap_y, {16, -16}},
      {"neither", {5, 0}, {13, 3}, 0, {13, 3}},
      {"the top of the range stops at the last whole inch",
       {0, 0},
       {kMax, 0},
       snap_x,
       {kMax & ~std::int64_t{15}, 0}},
      {"the bottom of the range likewise",
       {0, 0},
       {kMin, 0},
       snap_x,
       {-(kMax & ~std::int64_t{15}), 0}},
      {"a difference past the range saturates", {-kMax, 0}, {kMax, 0}, snap_x, {-15, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan;
    plan.centre = c.centre;
    EXPECT_EQ(snap_point_whole_inches(plan, c.point, c.flags), c.want);
  }
}

TEST(ParseSizeWxL, SizesAndMessages) {
  struct Case {
    const char* text;
    std::expected<TypedSize, std::string> want;
  };
  // 12'0 is 144 inches, 144 * 16 = 2304, and 10'6 is 126 * 16 = 2016. A wrong number of pieces
  // quotes the whole text in the message, while a zero size quotes just its own piece, with the
  // outer spaces trimmed.
  const Case cases[] = {
      {"12'0 x 10'6", TypedSize{2304, 2016}},
      {"12'0X10'6", TypedSize{2304, 2016}},
      {"12'0 \xC3\x97 10'6", TypedSize{2304, 2016}},
      {"12'0", std::unexpected(std::string("12'0: type W x L, like 12'0 x 12'0"))},
      {"12 x 10 x 8", std::unexpected(std::string("12 x 10 x 8: type W x L, like 12'0 x 12'0"))},
      {"0 x 10'0", std::unexpected(std::string("0: must be more than 0"))},
      {"10'0 x  0'0 ", std::unexpected(std::string("0'0: must be more than 0"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_size_w_x_l(c.text), c.want);
  }
  // A text that starts with the x has an empty first piece: the length
  // reader's own message.
  const auto empty = parse_size_w_x_l("x 10'0");
  // Comparing with the length reader's own error, not a copied text, lets its wording change
  // without breaking this test.
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error(), units::parse_length_input("", false).error());
}

TEST(RectangleRing, StartsAtTheFirstCornerAndNeverTurnsNegative) {
  EXPECT_EQ(rectangle_ring(0, 0, 10, 10),
            (std::vector<PlanPoint>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  // Going x first from (0, 10) would turn the ring the other way and make its signed area -100;
  // going y first keeps it at +100 from the same starting corner.
  EXPECT_EQ(rectangle_ring(0, 10, 10, 0),
            (std::vector<PlanPoint>{{0, 10}, {0, 0}, {10, 0}, {10, 10}}));
  // A box with no width still yields four points, two pairs of equal ones, so callers can't count
  // on distinct corners.
  EXPECT_EQ(rectangle_ring(0, 0, 0, 10),
            (std::vector<PlanPoint>{{0, 0}, {0, 0}, {0, 10}, {0, 10}}));
}

TEST(CarpetEdgeHeading, WithAndWithoutTheSecondText) {
  EXPECT_EQ(carpet_edge_heading("12'6", std::nullopt), "Carpet edge at 12'6 (measured)");
  EXPECT_EQ(carpet_edge_heading("12'6", "from A"), "Carpet edge at 12'6 from A (measured)");
}

TEST(PlacedGroupFilter, AnUnplacedSectionIsNoTarget) {
  // The group has no rooms and just its kind changes, so the answer can't depend on its contents.
  PlanGroup group;
  for (const auto kind : {PlanGroupKind::anchor, PlanGroupKind::placed, PlanGroupKind::drawn,
                          PlanGroupKind::merged, PlanGroupKind::stairs}) {
    group.kind = kind;
    EXPECT_TRUE(placed_group_filter(group));
  }
  group.kind = PlanGroupKind::unplaced;
  EXPECT_FALSE(placed_group_filter(group));
}

}  // namespace
}  // namespace plyfold::plan::snap
