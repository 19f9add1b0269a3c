/*
 * Checks how the kinds of drawing item are told apart, assigned to layers and measured. Layers
 * follow from an item's kind together with its class or subject code, so the long table pins that
 * mapping code by code. The measuring tests build on each other: items give points, points give
 * bounds, and bounds with a scale give the extent. A grid item adds nothing to any of these
 * measures.
 */
#include "plan/draw/basics/draw_item.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "plan/draw/basics/scale.hpp"
#include "plan/model/coordinate_limits.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanPoint;

using ::plyfold::plan::test::kMax;

// The sizes are halves, so the label's box runs from centre minus half to centre plus half on each
// axis.
LabelItem label_at(PlanPoint centre, units::Length hw, units::Length hh) {
  LabelItem label;
  label.text = "10'4";
  label.centre = centre;
  label.half_width = hw;
  label.half_height = hh;
  return label;
}

TEST(DrawItemKind, LabelsTakeTheirSizeFlag) {
  LabelItem sized = label_at({0, 0}, 1, 1);
  sized.size = 1500;
  struct Case {
    std::string_view name;
    PlanDrawItem item;
    std::uint8_t want;
  };
  // Labels take two kind numbers, 0 without a size and 1 with one, so is_label must hold for
  // exactly the kinds below 2.
  const Case cases[] = {
      {"label without a size", label_at({0, 0}, 1, 1), 0},
      {"label with a size", sized, 1},
      {"grid", GridItem{192}, 2},
      {"fill", FillItem{{{0, 0}, {1, 0}, {0, 1}}, class_carpet_floor, 0}, 3},
      {"line", LineItem{{0, 0}, {1, 1}, class_wall_face, 0}, 4},
      {"ring", RingItem{{0, 0}, 5}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(draw_item_kind(c.item), c.want);
    EXPECT_EQ(is_label(c.item), c.want < 2);
  }
}

LabelItem label_of(std::uint8_t subject) {
  LabelItem label;
  label.subject.code = subject;
  return label;
}

TEST(DrawItemLayer, Table) {
  struct Case {
    std::string_view name;
    PlanDrawItem item;
    DrawLayer want;
  };
  const auto line = [](std::uint8_t c) { return LineItem{{0, 0}, {1, 0}, c, 0}; };
  const auto fill = [](std::uint8_t c) { return FillItem{{}, c, 0}; };
  // Class 11 shows that the code alone does not settle a line's layer: with a last field of 1 it
  // moves from dimensions to rooms. Codes outside the known ones differ by kind, as line class 21
  // is never drawn while fill class 40 goes with the rooms. The same number can also mean
  // different layers, such as 20, which is joists for a line and windows for a fill.
  const Case cases[] = {
      {"dashed doorway bar", line(0), DrawLayer::doors},
      {"solid doorway bar", line(1), DrawLayer::doors},
      {"paper-only line", line(2), DrawLayer::never},
      {"wall face", line(3), DrawLayer::walls},
      {"band outline", line(4), DrawLayer::walls},
      {"hatch", line(5), DrawLayer::walls},
      {"class 6 is never a line", line(6), DrawLayer::never},
      {"start arms", line(7), DrawLayer::dimensions},
      {"shaded dash", line(8), DrawLayer::dimensions},
      {"treads", line(9), DrawLayer::rooms},
      {"stairs arrow", line(10), DrawLayer::rooms},
      {"leader", line(11), DrawLayer::dimensions},
      {"a room tag's leader", LineItem{{0, 0}, {1, 0}, 11, 1}, DrawLayer::rooms},
      {"plank", line(12), DrawLayer::rooms},
      {"paper's over-floor line", line(13), DrawLayer::rooms},
      {"window", line(14), DrawLayer::windows_and_doorwalls},
      {"doorwall panels", line(15), DrawLayer::windows_and_doorwalls},
      {"doorwall width", line(16), DrawLayer::windows_and_doorwalls},
      {"threshold", line(17), DrawLayer::doors},
      {"door box edge", line(18), DrawLayer::doors},
      {"furniture outline", line(19), DrawLayer::furniture},
      {"joist", line(20), DrawLayer::joists},
      {"unknown line class", line(21), DrawLayer::never},
      {"carpet floor", fill(1), DrawLayer::rooms},
      {"floor off", fill(2), DrawLayer::rooms},
      {"hard floor", fill(3), DrawLayer::rooms},
      {"wall band", fill(4), DrawLayer::rooms},
      {"picked colour", fill(19), DrawLayer::rooms},
      {"window light", fill(20), DrawLayer::windows_and_doorwalls},
      {"door box", fill(21), DrawLayer::doors},
      {"furniture", fill(22), DrawLayer::furniture},
      {"other fill", fill(40), DrawLayer::rooms},
      {"measured number", label_of(0), DrawLayer::dimensions},
      {"measured number of a room", label_of(1), DrawLayer::dimensions},
      {"zero mark", label_of(2), DrawLayer::dimensions},
      {"room name", label_of(3), DrawLayer::rooms},
      {"room sf", label_of(4), DrawLayer::rooms},
      {"group name", label_of(5), DrawLayer::dimensions},
      {"wall length", label_of(6), DrawLayer::dimensions},
      {"text with the rooms", label_of(7), DrawLayer::rooms},
      {"window width", label_of(8), DrawLayer::windows_and_doorwalls},
      {"doorwall width", label_of(9), DrawLayer::windows_and_doorwalls},
      {"door text", label_of(10), DrawLayer::doors},
      {"furniture words", label_of(11), DrawLayer::furniture},
      {"joist text", label_of(12), DrawLayer::joists},
      {"paper only", label_of(13), DrawLayer::never},
      {"ring", RingItem{{0, 0}, 3}, DrawLayer::dimensions},
      {"grid", GridItem{192}, DrawLayer::never},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(draw_item_layer(c.item), c.want);
  }
}

TEST(DrawItemPoints, EachKindInOrderBetweenLeadingAndTrailing) {
  const std::vector<PlanDrawItem> items{
      GridItem{192},
      FillItem{{{0, 0}, {10, 0}, {10, 10}}, class_carpet_floor, 0},
      LineItem{{-5, 2}, {3, 4}, class_wall_face, 0},
      RingItem{{100, 100}, 4},
      label_at({50, 60}, 0, 0),
  };
  const std::vector<PlanPoint> leading{{1, 1}};
  const std::vector<PlanPoint> trailing{{2, 2}};
  // Fills and lines give their own points, but rings and labels give two opposite corners of their
  // box: the ring at (100, 100) with radius 4 gives (96, 96) and (104, 104). A label of zero size
  // therefore gives its centre twice, and the grid gives nothing.
  const std::vector<PlanPoint> want{{1, 1},   {0, 0},     {10, 0},  {10, 10}, {-5, 2}, {3, 4},
                                    {96, 96}, {104, 104}, {50, 60}, {50, 60}, {2, 2}};
  EXPECT_EQ(draw_item_points(leading, items, trailing), want);
  EXPECT_TRUE(draw_item_points({}, {}, {}).empty());
}

TEST(DrawItemPoints, BoxCornersSaturate) {
  const std::vector<PlanDrawItem> items{label_at({kMax - 1, 0}, 10, 10)};
  // The left side is kMax - 1 - 10 = kMax - 11. The right side would pass the limit and is held at
  // kMax instead of wrapping to a negative number.
  const std::vector<PlanPoint> want{{kMax - 11, -10}, {kMax, 10}};
  EXPECT_EQ(draw_item_points({}, items, {}), want);
}

TEST(DrawingBounds, NoneWithoutPoints) {
  EXPECT_FALSE(drawing_bounds({}).has_value());
  // A drawing holding only a grid counts as empty: it has no bounds, and its extent is zero by
  // zero and not an error.
  const std::vector<PlanDrawItem> grid_only{GridItem{192}};
  EXPECT_FALSE(drawing_bounds(grid_only).has_value());
  EXPECT_EQ(drawing_extent(grid_only, {1, 3}), (DrawSize{0, 0}));
}

TEST(DrawingBounds, EveryItemAddsItsBox) {
  const std::vector<PlanDrawItem> items{
      GridItem{192},
      LineItem{{0, 0}, {100, 0}, class_wall_face, 0},
      RingItem{{0, 0}, 4},
      label_at({50, 30}, 6, 5),
  };
  // The ring sets the left and lower limits at -4, the line's end sets 100, and the label's top
  // sets 30 + 5 = 35.
  EXPECT_EQ(drawing_bounds(items), (geom::PlanBox{-4, -4, 100, 35}));
}

TEST(DrawingExtent, Table) {
  struct Case {
    std::string_view name;
    std::vector<PlanDrawItem> items;
    DrawScale scale;
    DrawSize want;
  };
  // Extents round up so that nothing is cut off: 100 / 3 becomes 34. A scale of 0 over -4 counts
  // as 1 over 1 and leaves 7 by 9, which avoids a zero or negative divisor. The last span is
  // already twice kMax before it is multiplied by 4, so both steps have to hold at the limit.
  const Case cases[] = {
      {"a 100-unit span at 1/3 rounds up", {LineItem{{0, 0}, {100, 0}, 3, 0}}, {1, 3}, {34, 0}},
      {"both spans at 2/1", {LineItem{{-10, -5}, {10, 5}, 3, 0}}, {2, 1}, {40, 20}},
      {"scale values below 2 count as 1", {LineItem{{0, 0}, {7, 9}, 3, 0}}, {0, -4}, {7, 9}},
      {"a span past 64 bits is held", {LineItem{{-kMax, 0}, {kMax, 0}, 3, 0}}, {4, 1}, {kMax, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(drawing_extent(c.items, c.scale), c.want);
  }
}

}  // namespace
}  // namespace plyfold::plan::draw
