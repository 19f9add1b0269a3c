#include "report/seam_dimensions.hpp"

#include <gtest/gtest.h>

#include "fake_measurer.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "report/fixtures.hpp"

namespace plyfold::report {
namespace {

using fixtures::ft;
using geom::PlanBox;
using geom::PlanPoint;
using test::fake_params;

struct Room {
  plan::Plan plan = fixtures::plan_of({fixtures::rect_room("r", "Den", 0, 0, 12 * ft, 10 * ft)});
  SeamInputs inputs;
  Room() {
    SeamRoomView v;
    v.present = true;
    inputs.rooms = {v};
  }
  SeamDrawing run(std::vector<PlanBox> occupied = {}) {
    SeamDrawing d;
    add_seam_dimensions(plan, inputs, fake_params, occupied, d);
    return d;
  }
};

TEST(SeamDimensions, SpansWellOverlappingComeFirst) {
  // The seam spans 0..100 at x 50; the near wall overlaps it by 40, less
  // than half the best 100.
  std::vector<SeamSpan> spans = {{60, 0, 40}, {0, -10, 200}, {300, 0, 100}, {-5, 0, 100}};
  sort_spans_by_overlap(spans, 0, 100, 100, 50);
  EXPECT_EQ(spans,
            (std::vector<SeamSpan>{{0, -10, 200}, {-5, 0, 100}, {300, 0, 100}, {60, 0, 40}}));
}

TEST(SeamDimensions, WhichSeamsGetOne) {
  const struct {
    layout::SeamLine seam;
    std::size_t lines;
  } cases[] = {
      {{0, 7 * ft + 96, 12 * ft, 7 * ft + 96}, 1},  // to the nearer wall
      {{0, 0, 12 * ft, 0}, 1},                      // on a wall: measured to the other
      {{0, 0, 12 * ft, 10 * ft}, 0},                // diagonal
      {{4 * ft, 20 * ft, 4 * ft, 25 * ft}, 0},      // no parallel wall over its extent
  };
  for (const auto& c : cases) {
    Room r;
    r.inputs.rooms[0].seams = {c.seam};
    const SeamDrawing d = r.run();
    ASSERT_EQ(d.dimension_lines.size(), c.lines) << c.seam.y1;
    if (c.lines == 0) continue;
    const SeamSegment& line = d.dimension_lines[0];
    EXPECT_NE(line.a.y, line.b.y);
    EXPECT_TRUE(line.b.y == 0 || line.b.y == 10 * ft);
    EXPECT_NE(line.b.y, c.seam.y1) << "never to the wall it lies on";
  }
}

// A room of the given outline, its walls following it.
Room shaped(std::vector<PlanPoint> outline) {
  Room r;
  plan::PlanRoom& room = r.plan.groups[0].rooms[0];
  room.outline = std::move(outline);
  room.walls = plan::ring_walls(room.outline);
  return r;
}

TEST(SeamDimensions, LinesAcrossAnAlcoveAreNotUsed) {
  // An L: the corner x 6'..12', y 4'..10' is outside. The seam at 9' runs
  // on across it; the nearer wall (at 6') is only seen across the alcove,
  // so the seam is measured to the far wall at a quarter.
  Room r = shaped(
      {{0, 0}, {12 * ft, 0}, {12 * ft, 4 * ft}, {6 * ft, 4 * ft}, {6 * ft, 10 * ft}, {0, 10 * ft}});
  r.inputs.rooms[0].seams = {layout::SeamLine{9 * ft, 0, 9 * ft, 10 * ft}};
  const SeamDrawing d = r.run();
  ASSERT_EQ(d.dimension_lines.size(), 1u);
  EXPECT_EQ(d.dimension_lines[0], (SeamSegment{{9 * ft, 10 * ft / 4}, {0, 10 * ft / 4}}));
  EXPECT_EQ(std::get<plan::draw::LabelItem>(d.items[0]).text, "9'0");
}

TEST(SeamDimensions, FractionsTriedInOrder) {
  // Two alcoves come down from the top wall to 5', over 2'..4' and 8'..10':
  // the lines at a quarter (3') and three quarters (9') would run through
  // them, so the eighth (1'6) is the first one used.
  Room r = shaped({{0, 0},
                   {12 * ft, 0},
                   {12 * ft, 10 * ft},
                   {10 * ft, 10 * ft},
                   {10 * ft, 5 * ft},
                   {8 * ft, 5 * ft},
                   {8 * ft, 10 * ft},
                   {4 * ft, 10 * ft},
                   {4 * ft, 5 * ft},
                   {2 * ft, 5 * ft},
                   {2 * ft, 10 * ft},
                   {0, 10 * ft}});
  r.inputs.rooms[0].seams = {layout::SeamLine{0, 7 * ft, 12 * ft, 7 * ft}};
  const SeamDrawing d = r.run();
  ASSERT_EQ(d.dimension_lines.size(), 1u);
  EXPECT_EQ(d.dimension_lines[0], (SeamSegment{{ft + ft / 2, 7 * ft}, {ft + ft / 2, 0}}));
  const auto& text = std::get<plan::draw::LabelItem>(d.items[0]);
  EXPECT_EQ(text.text, "7'0");
  EXPECT_EQ(text.turned, 1);
}

TEST(SeamDimensions, ButtSeamsMeasureToTheFillEnd) {
  Room r;
  r.inputs.rooms[0].fills = {SeamFillView{0, 2 * ft}};
  r.inputs.rooms[0].butt_seams = {layout::ButtSeam{5 * ft, 0, 5 * ft, 2 * ft, 0, 0},
                                  layout::ButtSeam{8 * ft, 0, 8 * ft, 2 * ft, 3, 0}};
  const SeamDrawing d = r.run();
  ASSERT_EQ(d.dimension_lines.size(), 1u) << "the second's fill is out of range";
  EXPECT_EQ(d.dimension_lines[0], (SeamSegment{{2 * ft, ft / 2}, {5 * ft, ft / 2}}));
  EXPECT_EQ(std::get<plan::draw::LabelItem>(d.items[0]).text, "3'0");
}

TEST(SeamDimensions, TextPastTheEndOfAShortLine) {
  const Room r;
  const geom::Ring& ring = r.plan.groups[0].rooms[0].outline;
  std::vector<PlanBox> boxes;
  // A 20-unit line; "0'1" is 18 wide, 18 + 6 > 20 along the line.
  const SeamSegment line{{500, 600}, {520, 600}};
  const auto dim = build_seam_dimension(fake_params, line, boxes, ring, {});
  ASSERT_TRUE(dim.has_value());
  EXPECT_EQ(dim->text.text, "0'1");
  EXPECT_GT(dim->text.centre.x, 520);
  EXPECT_EQ(dim->text.turned, 0);
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_FALSE(build_seam_dimension(fake_params, {{5, 5}, {5, 5}}, boxes, ring, {}).has_value());
}

TEST(SeamDimensions, TwoSeamsCloseTogether) {
  Room r;
  r.inputs.rooms[0].seams = {layout::SeamLine{4 * ft, 0, 4 * ft, 10 * ft},
                             layout::SeamLine{4 * ft + 16, 0, 4 * ft + 16, 10 * ft}};
  const SeamDrawing d = r.run();
  ASSERT_EQ(d.dimension_lines.size(), 2u);
  const auto& first = std::get<plan::draw::LabelItem>(d.items[0]);
  const PlanBox first_text =
      plan::draw::box_around(first.centre, first.half_width, first.half_height);
  const auto& second = std::get<plan::draw::LabelItem>(d.items[1]);
  const PlanBox second_text =
      plan::draw::box_around(second.centre, second.half_width, second.half_height);
  const SeamSegment& l1 = d.dimension_lines[0];
  const SeamSegment& l2 = d.dimension_lines[1];
  const PlanBox line2 = box_from_corners(l2.a, l2.b);
  EXPECT_FALSE(plan::draw::boxes_overlap(line2, first_text));
  EXPECT_FALSE(plan::draw::boxes_overlap(line2, box_from_corners(l1.a, l1.b)));
  EXPECT_FALSE(plan::draw::boxes_overlap(second_text, first_text));
}

}  // namespace
}  // namespace plyfold::report
