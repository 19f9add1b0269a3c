/*
 * Exercises the last passes over a draw list: backing fills put under labels that fall on window
 * light, gaps cut in thin lines around labels and joist symbols, and segments appended as line
 * items. The passes edit the list in place, so the tests check positions as well as contents. The
 * expected numbers are label boxes grown by 3 units on each side at the unit scale.
 */
#include "plan/draw/figures/finish.hpp"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "plan/draw/basics/scale_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanPoint;

// The box is 20 by 10 units around the centre. With the 3-unit margin it reaches 13 units either
// way in x and 8 in y, which gives the cuts at 487 and 513 around a label at x 500.
LabelItem label_at(PlanPoint centre, std::uint8_t subject = subject_room_name) {
  LabelItem label;
  label.subject.code = subject;
  label.text = "Den";
  label.centre = centre;
  label.half_width = 10;
  label.half_height = 5;
  return label;
}

FillItem square(std::uint8_t draw_class, units::Length x, units::Length y, units::Length w,
                std::uint8_t shade = 0) {
  return {{{x, y}, {x + w, y}, {x + w, y + w}, {x, y + w}}, draw_class, shade};
}

using test::unit_scale;

TEST(BackLabelsOnLight, ALabelOnTheWedgeIsBackedInTheFloorsClass) {
  // The floor has to come before the light, because the backing takes its class 19 and shade 7
  // from it. The second label lies on plain floor away from the wedge and gets no backing, so four
  // items become five.
  DrawList list{square(19, 0, 0, 1000, 7), square(class_window_light, 100, 100, 100),
                label_at({150, 150}), label_at({500, 500})};
  back_labels_on_light(list, unit_scale);
  ASSERT_EQ(list.size(), 5U);
  // The label box is 140 to 160 by 145 to 155 before the margin. The backing goes in after the
  // light and before both labels, so it covers the wedge without covering any text.
  EXPECT_EQ(std::get<FillItem>(list[2]),
            (FillItem{{{137, 142}, {163, 142}, {163, 158}, {137, 158}}, 19, 7}));
  EXPECT_TRUE(std::holds_alternative<LabelItem>(list[3]));
  EXPECT_TRUE(std::holds_alternative<LabelItem>(list[4]));
  // Light before any floor backs nothing; door boxes and walls are no floor.
  DrawList before{square(class_window_light, 100, 100, 100), square(class_wall_band, 0, 0, 9),
                  label_at({150, 150})};
  const DrawList unchanged = before;
  back_labels_on_light(before, unit_scale);
  EXPECT_EQ(before, unchanged);
}

TEST(FinishDrawList, PlankAndFurnitureLinesCutAroundLabels) {
  DrawList list{LineItem{{0, 100}, {1000, 100}, class_plank, 0},
                LineItem{{0, 0}, {1000, 1000}, class_furniture_outline, 0},
                LineItem{{0, 100}, {1000, 100}, class_wall_face, 0}, label_at({500, 100})};
  // A cut line is replaced where it stood by its two pieces, so the items after it move up by one
  // and the wall face ends at index 3.
  finish_draw_list(list, unit_scale);
  ASSERT_EQ(list.size(), 5U);
  EXPECT_EQ(std::get<LineItem>(list[0]), (LineItem{{0, 100}, {487, 100}, class_plank, 0}));
  EXPECT_EQ(std::get<LineItem>(list[1]), (LineItem{{513, 100}, {1000, 100}, class_plank, 0}));
  // The slanted outline and the wall stay whole.
  EXPECT_EQ(std::get<LineItem>(list[2]).b, (PlanPoint{1000, 1000}));
  EXPECT_EQ(std::get<LineItem>(list[3]).draw_class, class_wall_face);
}

TEST(FinishDrawList, AJoistArrowAndItsTextCloseTogetherAreOneCluster) {
  LabelItem text = label_at({500, 107}, subject_joist_text);  // y 102 to 112, 2 from the arrow
  // The plank at x 550 misses the text, which spans 490 to 510, and crosses only the arrow. A gap
  // reaching 115 therefore shows that the two were joined first: the arrow alone would clear just
  // 97 to 103.
  DrawList list{LineItem{{400, 100}, {600, 100}, class_joist, 0}, text,
                LineItem{{550, 0}, {550, 300}, class_plank, 0}};
  finish_draw_list(list, unit_scale);
  // The arrow (y 100) and the text joined, grown by 3: 97 to 115.
  std::vector<LineItem> planks;
  for (const PlanDrawItem& item : list) {
    if (const auto* l = std::get_if<LineItem>(&item); l && l->draw_class == class_plank) {
      planks.push_back(*l);
    }
  }
  EXPECT_EQ(planks, (std::vector<LineItem>{{{550, 0}, {550, 97}, class_plank, 0},
                                           {{550, 115}, {550, 300}, class_plank, 0}}));
}

TEST(FinishDrawList, AListWithoutLabelsOrJoistsIsUnchanged) {
  // The plank crosses the filled square from edge to edge, yet a fill opens no gap in it.
  DrawList list{square(1, 0, 0, 100), LineItem{{0, 50}, {100, 50}, class_plank, 0}};
  const DrawList before = list;
  finish_draw_list(list, unit_scale);
  EXPECT_EQ(list, before);
}

TEST(GapLinesUnderLabels, OnlyFurnitureOutlinesAndNothingWithoutLabels) {
  DrawList list{LineItem{{0, 100}, {1000, 100}, class_furniture_outline, 0},
                LineItem{{0, 100}, {1000, 100}, class_plank, 0}};
  const DrawList before = list;
  gap_lines_under_labels(list, {}, unit_scale);
  EXPECT_EQ(list, before);
  const std::vector<PlanDrawItem> labels{label_at({500, 100})};
  // Both lines run through the label at the same height, but this pass cuts only the furniture
  // outline. Its two pieces take indexes 0 and 1, which leaves the whole plank at 2.
  gap_lines_under_labels(list, labels, unit_scale);
  ASSERT_EQ(list.size(), 3U);
  EXPECT_EQ(std::get<LineItem>(list[0]).b, (PlanPoint{487, 100}));
  EXPECT_EQ(std::get<LineItem>(list[2]).draw_class, class_plank);
}

TEST(SegmentsToLines, OneLinePerSegment) {
  DrawList list;
  const std::vector<Segment> segments{{{0, 0}, {1, 1}}, {{2, 2}, {3, 3}}};
  // Both calls append to the same list, so the lines of the second call start at index 2.
  segments_to_lines(segments, 12, 3, list);
  segments_to_gap_lines(segments, list);
  ASSERT_EQ(list.size(), 4U);
  EXPECT_EQ(std::get<LineItem>(list[1]), (LineItem{{2, 2}, {3, 3}, 12, 3}));
  EXPECT_EQ(std::get<LineItem>(list[2]), (LineItem{{0, 0}, {1, 1}, 19, 0}));
}

}  // namespace
}  // namespace plyfold::plan::draw
