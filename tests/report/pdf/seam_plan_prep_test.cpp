/*
 * Tests the steps before a seam plan is fitted: laying out the page upright and turned, and
 * finding variants that would give the same drawing. Small layouts are copied and changed in one
 * field at a time, so each result can be traced to that field. A variant counts as a repeat only
 * if both its plan and its layout match.
 */
#include "report/pdf/seam_plan_prep.hpp"

#include <gtest/gtest.h>

#include "report/fixtures.hpp"
#include "report/pdf/pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

TEST(SeamPlanPrep, PageBothWays) {
  const std::vector<LegendEntry> key{{4, 0, "Wall"}};
  const PageLayoutsBothWays both = page_layouts_both_ways(test::page_context(), {"Sizes"}, key);
  EXPECT_LT(both.upright.page_width, both.upright.page_height);
  EXPECT_GT(both.turned.page_width, both.turned.page_height);
  EXPECT_TRUE(both.upright.cells.empty());
  EXPECT_EQ(both.upright.legend.size(), 1u);
  EXPECT_EQ(both.turned.legend.size(), 1u);
  EXPECT_GT(both.turned.drawing_width, both.upright.drawing_width);
}

TEST(SeamPlanPrep, EqualLayoutsAndSameAs) {
  const plan::Plan a =
      fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 12 * ft, 10 * ft)});
  // The same room with its sides swapped, so a variant can differ by its plan alone while sharing
  // the layout.
  const plan::Plan b =
      fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 10 * ft, 12 * ft)});
  layout::CarpetLayout l;
  l.rooms = {fixtures::laid_room("r", "Living", {fixtures::piece("1.1", 1920, 2304)})};
  l.cuts = {fixtures::roll_cut(0, 2304, {{0, 0, 0, 0, 1}})};
  l.length = 2304;
  layout::CarpetLayout other_length = l;
  other_length.length = 2400;
  layout::CarpetLayout other_trim = l;
  other_trim.second_length = 10;  // not compared
  EXPECT_TRUE(seam_layouts_equal(l, other_trim));
  EXPECT_FALSE(seam_layouts_equal(l, other_length));
  layout::CarpetLayout other_cut = l;
  // Only the cut changes, so the rooms of this copy must still compare equal.
  other_cut.cuts[0].length = 2200;
  EXPECT_FALSE(roll_cuts_equal(l.cuts, other_cut.cuts));
  EXPECT_TRUE(laid_rooms_equal(l.rooms, other_cut.rooms));

  const std::array<SeamVariantSource, 3> v{SeamVariantSource{a, l}, SeamVariantSource{b, l},
                                           SeamVariantSource{a, other_trim}};
  // Each entry is the index of the first variant it matches, or its own index. The second differs
  // by its plan and keeps 1; the third differs only in the uncompared length and points to 0.
  EXPECT_EQ(seam_variants_same_as(v), (std::array<std::uint8_t, 3>{0, 1, 0}));
  const std::array<SeamVariantSource, 3> w{SeamVariantSource{a, l},
                                           SeamVariantSource{a, other_length},
                                           SeamVariantSource{a, other_length}};
  // The third matches the second but not the first, so it points to 1: a match is looked for among
  // all earlier variants.
  EXPECT_EQ(seam_variants_same_as(w), (std::array<std::uint8_t, 3>{0, 1, 1}));
}

}  // namespace
}  // namespace plyfold::report::pdf
