// The small plan picture as a table of mapped points over a recording
// painter: empty lists, flat and far-apart rooms, rooms at the ends of the
// 64-bit range, a box too small to draw in, and a hole left plan-coloured.
#include "app/canvas/painters/plan_preview.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/ui/core/contrast.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "recording_painter.hpp"

namespace plyfold::app::canvas {
namespace {

using geom::PlanPoint;
using Outline = std::vector<PlanPoint>;

// Builds outlines with no hole flags given. The hole test calls preview_outlines itself to pass
// one flag per room.
std::vector<PreviewOutline> floors(const std::vector<Outline>& rooms) {
  return preview_outlines(rooms, {});
}

TEST(PlanPreview, NothingToDrawSaysNoRoomsYet) {
  const ui::Rect box{0, 0, 300, 186};
  EXPECT_TRUE(plan_preview_picture(box, {}).no_rooms);
  // Rooms without a single point count as no rooms at all, and their bounds are nullopt rather
  // than zero, which would be a real coordinate.
  const std::vector<Outline> pointless = {{}, {}};
  EXPECT_TRUE(plan_preview_picture(box, floors(pointless)).no_rooms);
  EXPECT_EQ(outlines_min_x(floors(pointless)), std::nullopt);
  const std::vector<Outline> one = {{{5, 7}}};
  const PreviewPicture dot = plan_preview_picture(box, floors(one));
  EXPECT_FALSE(dot.no_rooms);  // a point is something, but nothing is drawn
  EXPECT_TRUE(dot.shapes.empty());
}

TEST(PlanPreview, TheBoundsReachOverEveryPoint) {
  // The lone point (−20, 70) sets both the least x and the greatest y although a room of one point
  // is never drawn. The empty room adds nothing to the bounds.
  const std::vector<Outline> rooms = {{{0, 0}, {100, 0}, {100, 50}}, {{-20, 70}}, {}};
  const std::vector<PreviewOutline> o = floors(rooms);
  EXPECT_EQ(outlines_min_x(o), -20);
  EXPECT_EQ(outlines_max_x(o), 100);
  EXPECT_EQ(outlines_min_y(o), 0);
  EXPECT_EQ(outlines_max_y(o), 70);
}

TEST(PlanPreview, MappedPoints) {
  struct Case {
    const char* name;
    ui::Rect box;
    std::vector<Outline> rooms;
    // One list for each shape drawn, so a room that is left out has no entry here.
    std::vector<std::vector<ScreenPoint>> want;
  };
  // Each side keeps a margin of 16. In the first case the room is 50 × 2.68 = 134 high in a space
  // of 154, so 10 is left above and below: y runs from 16 + 10 = 26 to 160. In the third the
  // bounds are 1000 × 100, drawn 26.8 high, which puts the top at 16 + 63.6 = 79.6.
  const std::vector<Case> cases = {
      // Inner box 268 × 154; a 100 × 50 room scales by 2.68 (x) against
      // 3.08 (y): 2.68, centred up and down.
      {"a wide room",
       {0, 0, 300, 186},
       {{{0, 0}, {100, 0}, {100, 50}, {0, 50}}},
       {{{16, 26}, {284, 26}, {284, 160}, {16, 160}}}},
      // A room of no width: the x span is held at 1, the scale comes from
      // y (1.54), and its one point of width is centred: 150 − 0.77.
      {"zero width",
       {0, 0, 300, 186},
       {{{10, 0}, {10, 100}, {10, 50}}},
       {{{149.23f, 16}, {149.23f, 170}, {149.23f, 93}}}},
      // Two rooms far apart are both drawn, smaller (0.268); a two-point
      // room widens the bounds (y to 100) but is not drawn.
      {"far apart",
       {0, 0, 300, 186},
       {{{0, 0}, {10, 0}, {10, 10}}, {{990, 0}, {1000, 0}, {1000, 10}}, {{0, 0}, {0, 100}}},
       {{{16, 79.6f}, {18.68f, 79.6f}, {18.68f, 82.28f}},
        {{281.32f, 79.6f}, {284, 79.6f}, {284, 82.28f}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PreviewPicture picture = plan_preview_picture(c.box, floors(c.rooms));
    // The loops below run over want and index into picture, so the counts have to match before
    // anything is read.
    ASSERT_EQ(picture.shapes.size(), c.want.size());
    for (std::size_t s = 0; s < c.want.size(); ++s) {
      ASSERT_EQ(picture.shapes[s].points.size(), c.want[s].size());
      for (std::size_t i = 0; i < c.want[s].size(); ++i) {
        EXPECT_NEAR(picture.shapes[s].points[i].x, c.want[s][i].x, 0.01) << s << "," << i;
        EXPECT_NEAR(picture.shapes[s].points[i].y, c.want[s][i].y, 0.01) << s << "," << i;
      }
    }
  }
}

TEST(PlanPreview, RoomsAtTheEndsOfTheRangeMapWithoutOverflow) {
  // Each coordinate fits in 64 bits, but the width, twice this value, does not. Subtracting the
  // bounds as signed 64-bit integers would overflow, which is undefined in C++.
  constexpr std::int64_t far = std::numeric_limits<std::int64_t>::max() - 15;
  const std::vector<Outline> rooms = {{{-far, -far}, {far, -far}, {far, far}, {-far, far}}};
  const PreviewPicture picture = plan_preview_picture({0, 0, 300, 300}, floors(rooms));
  ASSERT_EQ(picture.shapes.size(), 1u);
  const std::vector<ScreenPoint>& p = picture.shapes[0].points;
  // The square fills the inner box exactly, 300 − 2 × 16 = 268 each way, so its corners stand at
  // 16 and 284.
  EXPECT_NEAR(p[0].x, 16, 0.01);
  EXPECT_NEAR(p[0].y, 16, 0.01);
  EXPECT_NEAR(p[2].x, 284, 0.01);
  EXPECT_NEAR(p[2].y, 284, 0.01);
}

TEST(PlanPreview, ABoxTooSmallPaintsNothingInIt) {
  const std::vector<Outline> rooms = {{{0, 0}, {100, 0}, {100, 50}}};
  // With the margins of 16 taken off, the first box has a height of −12 and the second a width of
  // exactly 0. Neither leaves a scale to draw at, yet there are rooms, so no_rooms must stay
  // false.
  for (const ui::Rect box : {ui::Rect{0, 0, 300, 20}, ui::Rect{0, 0, 32, 200}}) {
    const PreviewPicture picture = plan_preview_picture(box, floors(rooms));
    EXPECT_FALSE(picture.no_rooms);
    EXPECT_TRUE(picture.shapes.empty());
  }
}

TEST(PlanPreview, FloorIsFilledAndAHoleIsLeftPlanColoured) {
  const std::vector<Outline> rooms = {{{0, 0}, {100, 0}, {100, 100}, {0, 100}},
                                      {{40, 40}, {60, 40}, {60, 60}, {40, 60}}};
  const PreviewPicture picture =
      plan_preview_picture({0, 0, 300, 186}, preview_outlines(rooms, {false, true}));
  // Shapes keep the order of the rooms. The painter relies on this: the hole is a mesh in the plan
  // colour laid over the floor, and drawn first it would be covered.
  ASSERT_EQ(picture.shapes.size(), 2u);
  EXPECT_TRUE(picture.shapes[1].hole);
  ui::ThemeColors colors;
  colors.plan = {250, 250, 245, 255};
  colors.wall = {40, 40, 40, 255};
  const ui::Color fill{200, 100, 50, 255};
  RecordingPainter painter;
  paint_plan_preview(painter, picture, fill, colors);
  const std::vector<PaintedShape> meshes = painter.of_kind(PaintedShape::Kind::mesh);
  const std::vector<PaintedShape> lines = painter.of_kind(PaintedShape::Kind::polyline);
  ASSERT_EQ(meshes.size(), 2u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(meshes[0].color, fill);
  // Four corners make two triangles of three indices each.
  EXPECT_EQ(meshes[0].indices.size(), 6u);  // two triangles
  EXPECT_EQ(meshes[1].color, colors.plan);
  for (const PaintedShape& line : lines) {
    EXPECT_TRUE(line.closed);
    EXPECT_EQ(line.color, colors.wall);
    EXPECT_FLOAT_EQ(line.width, 1.2f);
  }
  // A wall colour that can't be seen strokes nothing.
  colors.wall.a = 0;
  // A fresh recorder, so that index 0 below is a line from this second call and not one left from
  // the first.
  RecordingPainter clear;
  paint_plan_preview(clear, picture, fill, colors);
  // The outline is still recorded, with a width of 0, so the number of shapes does not depend on
  // the wall colour.
  EXPECT_FLOAT_EQ(clear.of_kind(PaintedShape::Kind::polyline)[0].width, 0);
}

TEST(PlanPreview, HeightsAndFill) {
  // 186 is 0.62 of 300. The same share of 200 would be 124 and of 500 would be 310, so the next
  // two lines show the limits, 160 and 260.
  EXPECT_FLOAT_EQ(plan_preview_height(300), 186);
  EXPECT_FLOAT_EQ(plan_preview_height(200), 160);
  EXPECT_FLOAT_EQ(plan_preview_height(500), 260);
  ui::ThemeColors colors;
  colors.room_fill = {1, 2, 3, 255};
  EXPECT_EQ(preview_fill(colors, std::nullopt), colors.room_fill);
  // Five digits, or six without the leading #, are not read as a colour, and the plain room fill
  // is used as if none had been given.
  EXPECT_EQ(preview_fill(colors, "#12345"), colors.room_fill);
  EXPECT_EQ(preview_fill(colors, "12345a"), colors.room_fill);
  // A valid colour is not used as it stands: its three bytes go through room_fill_for_color
  // together with the theme's colours.
  EXPECT_EQ(preview_fill(colors, "#12345a"),
            ui::room_fill_for_color(colors, {0x12, 0x34, 0x5a, 255}));
}

TEST(PlanPreview, DrawnInAWindow) {
  ui::test::UiHarness h;
  const std::vector<Outline> rooms = {{{0, 0}, {100, 0}, {100, 50}}};
  // The empty frame comes first on the same harness, so the second frame also shows that the
  // message goes away once there are rooms.
  for (const bool empty : {true, false}) {
    h.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 20});
      const std::vector<PreviewOutline> o = empty ? std::vector<PreviewOutline>{} : floors(rooms);
      plan_preview(ctx, h.look, h.theme(), h.colors(), o, h.colors().room_fill, 186);
    });
    const ui::AccessNode* box = h.ctx.find_node(ui::AccessRole::image, "Plan");
    ASSERT_TRUE(box);
    // The box takes the height it was given whether or not there is anything to draw in it.
    EXPECT_FLOAT_EQ(box->rect.height(), 186);
    const ui::AccessNode* text = h.ctx.find_node(ui::AccessRole::label, "No rooms yet");
    EXPECT_EQ(text != nullptr, empty);
    if (text) {
      // Centred on the box.
      EXPECT_NEAR((text->rect.left + text->rect.right) / 2, (box->rect.left + box->rect.right) / 2,
                  0.5);
      EXPECT_NEAR((text->rect.top + text->rect.bottom) / 2, (box->rect.top + box->rect.bottom) / 2,
                  0.5);
    }
  }
}

}  // namespace
}  // namespace plyfold::app::canvas
