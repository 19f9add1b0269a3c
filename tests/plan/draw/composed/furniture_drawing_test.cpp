/*
 * Checks how furniture is drawn on a plan: the shaded box with its dashed edges, and the words
 * placed inside it. The label tests build a one-room plan, run the label code with a painter of
 * fixed character widths, and compare exact text, size and centre, so the expected numbers can be
 * worked out by hand. Words are first fitted by size and line layout, then put at the first spot
 * that keeps the margin from the obstacles. The last test covers the stepping of candidate spots
 * along a direction, which needs no plan.
 */
#include "plan/draw/composed/furniture_drawing.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plan/draw/basics/fixed_metric_painter.hpp"
#include "plan/draw/basics/room_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;
using test::FixedMetricPainter;

// The size texts stay the same whatever the box is, so a test can change the space for the words
// without changing the words. At 16 units an inch, 5' is 5 * 12 * 16 = 960 and 6'8 is 80 * 16 =
// 1280.
PlanFurniture piece_of(std::string name, PlanBox box) {
  PlanFurniture piece;
  piece.piece.name = std::move(name);
  piece.piece.width = {"5'", 960};
  piece.piece.depth = {"6'8", 1280};
  piece.box = box;
  return piece;
}

Plan plan_with(std::vector<PlanFurniture> pieces) {
  Plan plan;
  PlanGroup group;
  PlanRoom room = test::room_with_walls(test::origin_rect(4000, 4000));
  room.furniture = std::move(pieces);
  group.rooms.push_back(room);
  plan.groups.push_back(group);
  return plan;
}

// At one drawing unit a sixteenth the furniture words are 1600, 1360 and
// 1120 (9.6, 8.16 and 6.72 units a character; lines 20, 17 and 14 high),
// and the margin m is 3.
struct Furniture : ::testing::Test {
  FixedMetricPainter painter;
  // Built from the painter, which therefore has to be declared above it: members are initialised
  // in declaration order.
  DrawContext context{painter, 1, 1, room_plan_page_options};

  std::vector<LabelItem> words(const Plan& plan, DrawList list = {},
                               std::vector<PlanBox> extra = {}) {
    // Only what the call appends is returned. Items passed in are skipped, and std::get throws if
    // an appended item is not a label.
    const std::size_t before = list.size();
    furniture_label_items(plan.groups, context, list, extra);
    std::vector<LabelItem> out;
    for (std::size_t i = before; i < list.size(); ++i) out.push_back(std::get<LabelItem>(list[i]));
    return out;
  }
};

TEST_F(Furniture, BoxesAreAShadedFillAndFourDashedEdges) {
  DrawList list;
  furniture_boxes(plan_with({piece_of("Sofa", {10, 20, 110, 70})}), list);
  const DrawList want = {
      FillItem{{{10, 20}, {110, 20}, {110, 70}, {10, 70}}, class_furniture, 0},
      LineItem{{10, 20}, {110, 20}, class_furniture_outline, 0},
      LineItem{{110, 20}, {110, 70}, class_furniture_outline, 0},
      LineItem{{110, 70}, {10, 70}, class_furniture_outline, 0},
      LineItem{{10, 70}, {10, 20}, class_furniture_outline, 0},
  };
  EXPECT_EQ(list, want);
}

// At 1600 the single line of 18 characters is 172.8 wide, which fits the 200 inside a 206 box but
// not the 150 inside a 156 box. Two lines then need 40 of height; with only 30, the name is left
// alone. An inner height of 15 rules out lines of 20 and 17, so the words drop to 1120, where 18 *
// 6.72 = 120.96 fits on one line again.
TEST_F(Furniture, TheLargestSizeFirstThenOneLineTwoLinesNameAlone) {
  struct Case {
    std::string name;
    PlanBox box;  // its inner box is 6 smaller each way
    std::vector<std::string> texts;
    std::int64_t size;
  };
  const std::vector<Case> cases = {
      {"one line at 100", {0, 0, 206, 106}, {"Queen bed 5' x 6'8"}, 1600},
      {"name over size at 100", {0, 0, 156, 106}, {"Queen bed", "5' x 6'8"}, 1600},
      {"name alone at 100", {0, 0, 156, 36}, {"Queen bed"}, 1600},
      {"one line at 70", {0, 0, 156, 21}, {"Queen bed 5' x 6'8"}, 1120},
      {"nothing fits", {0, 0, 56, 16}, {}, 0},
      {"narrower than 2m", {0, 0, 5, 400}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LabelItem> got = words(plan_with({piece_of("Queen bed", c.box)}));
    ASSERT_EQ(got.size(), c.texts.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.texts[i]);
      EXPECT_EQ(text_style_of(got[i]), (TextStyle{c.size, 1, 0, 3}));
      EXPECT_EQ(got[i].subject.code, subject_furniture);
      EXPECT_EQ(got[i].ink, 9);
    }
  }
}

// A name of spaces counts as blank. The size has 8 characters, 76.8 wide at 1600, which fits in
// 100. The 50 wide box has 44 inside, and even at 1120 the size needs 53.76.
TEST_F(Furniture, ABlankNameTriesTheSizeAlone) {
  const std::vector<LabelItem> got = words(plan_with({piece_of("  ", {0, 0, 106, 46})}));
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(got[0].text, "5' x 6'8");
  // Too small for the size: no words, and no name to fall back on.
  EXPECT_TRUE(words(plan_with({piece_of("", {0, 0, 50, 46})})).empty());
}

TEST_F(Furniture, WithNothingElseTheWordsSitCentredAndStackDown) {
  std::vector<LabelItem> got = words(plan_with({piece_of("Queen bed", {0, 0, 206, 106})}));
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(got[0].centre, (PlanPoint{103, 53}));
  // Half of 172.8 is 86.4, rounded up so that the label's box covers its text.
  EXPECT_EQ(got[0].half_width, 87);
  EXPECT_EQ(got[0].half_height, 10);
  got = words(plan_with({piece_of("Queen bed", {0, 0, 156, 106})}));
  ASSERT_EQ(got.size(), 2U);
  // Two lines of 20 share the middle at 53, so their centres lie 10 above and 10 below it.
  EXPECT_EQ(got[0].centre, (PlanPoint{78, 43}));
  EXPECT_EQ(got[1].centre, (PlanPoint{78, 63}));
}

// Words 174 by 20 inside 3 to 403 and 3 to 103 can have their centre at x 203, 90 or 316 and y 53,
// 13 or 93. At the right they start at 316 - 87 = 229: an obstacle ending at 226 leaves exactly
// the margin of 3, one ending at 227 leaves 2 and closes the spot.
TEST_F(Furniture, SpotsRowByRowMiddleLeftRightKeepingTheMargin) {
  const Plan plan = plan_with({piece_of("Queen bed", {0, 0, 406, 106})});
  const PlanBox middle_row{0, 40, 1000, 66};
  struct Case {
    std::string name;
    std::vector<PlanBox> extra;
    PlanPoint want;
  };
  const std::vector<Case> cases = {
      {"middle row blocked", {middle_row}, {203, 13}},
      {"top middle and left blocked, the margin just kept",
       {middle_row, {0, 0, 226, 30}},
       {316, 13}},
      {"the whole top row blocked", {middle_row, {0, 0, 227, 30}}, {203, 93}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LabelItem> got = words(plan, {}, c.extra);
    ASSERT_EQ(got.size(), 1U);
    EXPECT_EQ(got[0].centre, c.want);
  }
}

// Words placed earlier in the same call are obstacles too. The first words end at 103 + 87 = 190;
// the second piece's middle spot starts at 186 and its left spot at 173, so it takes the right
// one, which starts at 199.
TEST_F(Furniture, TwoPiecesSideBySideKeepTheirWordsApart) {
  const std::vector<LabelItem> got = words(plan_with(
      {piece_of("Queen bed", {0, 0, 206, 106}), piece_of("Queen bed", {170, 0, 376, 106})}));
  ASSERT_EQ(got.size(), 2U);
  EXPECT_EQ(got[0].centre, (PlanPoint{103, 53}));
  EXPECT_EQ(got[1].centre, (PlanPoint{286, 53}));
  EXPECT_EQ(got[1].subject.payload[0], 1U);
}

TEST_F(Furniture, LabelsAlreadyDrawnAreObstacles) {
  LabelItem label;
  label.centre = {203, 53};
  label.half_width = 300;
  label.half_height = 5;
  DrawList list{label};
  EXPECT_EQ(furniture_obstacle_boxes(list, std::vector<PlanBox>{{1, 2, 3, 4}}),
            (std::vector<PlanBox>{{-97, 48, 503, 58}, {1, 2, 3, 4}}));
  const std::vector<LabelItem> got =
      words(plan_with({piece_of("Queen bed", {0, 0, 406, 106})}), list);
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(got[0].centre, (PlanPoint{203, 13}));
}

// The corners come in reversed order. Once put in order they are the two boxes that leave only the
// right end of the top row in the spot test. The label in the list is not handed back.
TEST_F(Furniture, FurnitureLabelsNormaliseTheExtraBoxesAndGiveOnlyTheWords) {
  const Plan plan = plan_with({piece_of("Queen bed", {0, 0, 406, 106})});
  LabelItem other;
  other.centre = {500, 500};
  const DrawList items{other};
  const std::vector<CornerBox> extra = {{{1000, 66}, {0, 40}}, {{226, 30}, {0, 0}}};
  const DrawList got = furniture_labels(plan, context, items, {}, extra);
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(std::get<LabelItem>(got[0]).centre, (PlanPoint{316, 13}));
}

TEST_F(Furniture, RemadeWordsKeepOffOtherTextsAndTheSecondRunButNotTheOldWords) {
  const Plan plan = plan_with({piece_of("Queen bed", {0, 0, 406, 106})});
  const DrawList first = furniture_labels(plan, context, {}, {}, {});
  ASSERT_EQ(first.size(), 1U);
  DrawList items = first;  // the old words, where the new ones would go
  // This line runs through the middle of the words and still does not push them away, because only
  // texts of the list are kept clear of.
  items.push_back(LineItem{{0, 53}, {406, 53}, class_furniture_outline, 0});
  EXPECT_EQ(texts_except_furniture_labels(items).size(), 0U);
  EXPECT_EQ(remake_furniture_labels(plan, context, items, {}, {}), first);
  // A seam label over the middle sends them to the top edge.
  LabelItem seam_label;
  seam_label.centre = {203, 53};
  seam_label.half_width = 300;
  seam_label.half_height = 5;
  const DrawList more{seam_label, LineItem{{0, 0}, {406, 0}, class_wall_face, 0}};
  const DrawList got = remake_furniture_labels(plan, context, items, more, {});
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(std::get<LabelItem>(got[0]).centre, (PlanPoint{203, 13}));
  // So does a text of the list that is not a furniture word.
  items.push_back(seam_label);
  EXPECT_EQ(texts_except_furniture_labels(items), (DrawList{seam_label}));
  EXPECT_EQ(remake_furniture_labels(plan, context, items, {}, {}), got);
}

// The direction is in 1024ths, so 724 over a step of 3 moves 724 * 3 / 1024 = 2.1, cut to 2. The
// last two arguments are the first and last step, which makes 1 to 0 an empty range.
TEST(SlideSpotPairs, BothWaysForEachStep) {
  EXPECT_EQ(slide_spot_pairs({5, 5}, {1024, 0}, 10, 1, 2),
            (std::vector<PlanPoint>{{15, 5}, {-5, 5}, {25, 5}, {-15, 5}}));
  EXPECT_EQ(slide_spot_pairs({5, 5}, {724, -724}, 3, 1, 1),
            (std::vector<PlanPoint>{{7, 3}, {3, 7}}));
  EXPECT_TRUE(slide_spot_pairs({5, 5}, {1024, 0}, 10, 1, 0).empty());
  // Sums saturate; a move past 64 bits leaves the coordinate where it is.
  EXPECT_EQ(slide_spot_pairs({5, 5}, {1024, 0}, INT64_MAX, 2, 2),
            (std::vector<PlanPoint>{{INT64_MAX, 5}, {5 - INT64_MAX, 5}}));
  // The move here is 4 * INT64_MAX, too large to hold, so both spots of the pair stay at the
  // start. In the case before, step times count is capped at INT64_MAX first, hence 5 - INT64_MAX.
  EXPECT_EQ(slide_spot_pairs({5, 5}, {4096, 0}, INT64_MAX, 1, 1),
            (std::vector<PlanPoint>{{5, 5}, {5, 5}}));
}

}  // namespace
}  // namespace plyfold::plan::draw
