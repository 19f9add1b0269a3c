/*
 * Feeds hand-written plan draw items to paint_plan_items over a recording painter, then checks the
 * recorded shapes: their kind, order, points, colour and width. An ItemCanvas holds the painter,
 * theme, colours and view of one test, and canvas() bundles them for the code under test, so
 * scale, offset and palette must be set before painting. Other tests call class_colour,
 * split_fill_items and fill_colour_under directly and record nothing. Expected colours are read
 * from the same ItemCanvas, so they follow the theme instead of being fixed numbers.
 */
#include "app/canvas/painters/item_painter.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "app/ui/core/contrast.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_fixtures.hpp"
#include "plan/model/geometry.hpp"
#include "recording_painter.hpp"

namespace plyfold::app::canvas {
namespace {

using plan::draw::DrawList;
using plan::draw::FillItem;
using plan::draw::GridItem;
using plan::draw::LabelItem;
using plan::draw::LineItem;
using plan::draw::PlanDrawItem;
using plan::draw::RingItem;

// The order of the fields matters: colors is copied from theme, so theme has to be declared first.
// Since colors is a copy, a test can change its palette and leave theme as it was.
struct ItemCanvas {
  RecordingPainter painter;
  ui::Theme theme = ui::test::built_in_theme();
  ui::ThemeColors colors = theme.light;
  screen::PanZoom view;
  ui::Rect rect{0, 0, 800, 600};

  // At half scale a plan length and its screen length differ, so a painter that forgot to map
  // would be caught: plan (100, 0) must land on (50, 0).
  ItemCanvas() { view.scale = 0.5f; }
  CanvasPainter canvas() { return {view, painter, theme, colors, rect}; }
  void paint(const DrawList& items) { paint_plan_items(canvas(), items); }
};

TEST(ItemPainter, AGridMarkerPaintsNothing) {
  ItemCanvas c;
  c.paint({GridItem{192}});
  EXPECT_TRUE(c.painter.shapes.empty());
}

TEST(ItemPainter, AFillIsOneMeshOfItsTriangles) {
  ItemCanvas c;
  c.paint({FillItem{{{0, 0}, {100, 0}, {0, 100}}, 2, 0}, FillItem{{{0, 0}, {100, 0}}, 2, 0},
           FillItem{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 3, 0}});
  const auto meshes = c.painter.of_kind(PaintedShape::Kind::mesh);
  // The two-corner fill still counts here. If it were skipped instead of recorded as an empty
  // mesh, the square would move from index 2 to index 1.
  ASSERT_EQ(meshes.size(), 3u);
  EXPECT_EQ(meshes[0].indices, (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_EQ(meshes[0].points[1], (ScreenPoint{50, 0}));
  EXPECT_EQ(meshes[0].color, c.colors.room_fill_none);
  EXPECT_TRUE(meshes[1].indices.empty());  // fewer than three corners: an empty mesh
  // The order of the triangles is pinned too: corner 0 is cut off first as 3, 0, 1, which leaves
  // 1, 2, 3.
  EXPECT_EQ(meshes[2].indices, (std::vector<std::uint32_t>{3, 0, 1, 1, 2, 3}));
  EXPECT_EQ(meshes[2].color, c.colors.room_fill_hard);
}

TEST(ItemPainter, LinesTakeTheirStylesColourWidthAndDashes) {
  struct Case {
    const char* name;
    std::uint8_t style, second;
    // A pointer to member, so a row names a colour field and the loop reads it from that row's own
    // canvas.
    ui::Color ui::ThemeColors::*colour;
    float width;
    bool dashed;
  };
  // For styles 0 and 1 the second number picks between the bar colour and the filled one, and both
  // 1 and 3 count as filled. For style 8 it picks the colour too: 6 gives muted and 0 gives
  // mark_measured_text.
  const Case cases[] = {
      {"19: dashed accent", 19, 0, &ui::ThemeColors::accent, 1.0f, true},
      {"17: a solid thick wall", 17, 0, &ui::ThemeColors::wall, 3.6f, false},
      {"0: a dashed door bar", 0, 0, &ui::ThemeColors::door_bar, 1.6f, true},
      {"0 filled in", 0, 1, &ui::ThemeColors::mark_filled, 1.6f, true},
      {"1: solid door bar", 1, 0, &ui::ThemeColors::door_bar, 1.6f, false},
      {"1 filled in", 1, 3, &ui::ThemeColors::mark_filled, 1.6f, false},
      {"8 with mark kind 6", 8, 6, &ui::ThemeColors::muted, 1.0f, true},
      {"8 with mark kind 0", 8, 0, &ui::ThemeColors::mark_measured_text, 1.0f, true},
      {"6 paints as 0", 6, 0, &ui::ThemeColors::door_bar, 1.6f, true},
      {"12: planks", 12, 0, &ui::ThemeColors::plank, 0.6f, false},
      {"20: joists", 20, 0, &ui::ThemeColors::room_name, 1.6f, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ItemCanvas c;
    c.view.scale = 1;
    // Twenty points leave room for a pattern to repeat: 2 on, 2 off gives five dashes and 4 on, 3
    // off gives three. So more than one recorded line means dashed.
    c.paint({LineItem{{0, 0}, {20, 0}, k.style, k.second}});
    const auto lines = c.painter.of_kind(PaintedShape::Kind::line);
    // Without this a style that painted nothing would pass as a solid one, since the loop below
    // would have nothing to check.
    ASSERT_FALSE(lines.empty());
    for (const PaintedShape& l : lines) {
      EXPECT_EQ(l.color, c.colors.*k.colour);
      EXPECT_FLOAT_EQ(l.width, k.width);
    }
    EXPECT_EQ(lines.size() > 1, k.dashed);
  }
}

TEST(ItemPainter, DashesStartWithAFullDash) {
  ItemCanvas c;
  c.view.scale = 1;
  // The second line runs down the canvas, which shows that dashes follow the line's direction and
  // that the pattern starts afresh with each item.
  c.paint({LineItem{{0, 0}, {9, 0}, 19, 0}, LineItem{{0, 0}, {0, 10}, 0, 0}});
  const auto lines = c.painter.of_kind(PaintedShape::Kind::line);
  // 2 on, 2 off over 9 points: 0–2, 4–6, 8–9; then 4 on, 3 off over 10: 0–4, 7–10.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].points, (std::vector<ScreenPoint>{{0, 0}, {2, 0}}));
  EXPECT_EQ(lines[1].points, (std::vector<ScreenPoint>{{4, 0}, {6, 0}}));
  EXPECT_EQ(lines[2].points, (std::vector<ScreenPoint>{{8, 0}, {9, 0}}));
  EXPECT_EQ(lines[3].points, (std::vector<ScreenPoint>{{0, 0}, {0, 4}}));
  EXPECT_EQ(lines[4].points, (std::vector<ScreenPoint>{{0, 7}, {0, 10}}));
}

TEST(ItemPainter, ALineFarPastTheCanvasIsDashedOnlyOverIt) {
  // Zoomed right in, a dashed plan line runs some 10^11 points each way;
  // stroking every dash would never end.
  ItemCanvas c;
  c.view.scale = 64;
  // Puts the plan's origin in the middle of the 800 × 600 canvas, so the line runs off both sides
  // and has to be cut at both.
  c.view.offset = {400, 300};
  c.paint({LineItem{{-2'000'000'000, 0}, {2'000'000'000, 0}, 19, 0}});
  const auto lines = c.painter.of_kind(PaintedShape::Kind::line);
  ASSERT_FALSE(lines.empty());
  // One dash every 4 points makes 200 over the canvas, and 5 more are allowed for the cut ends.
  EXPECT_LE(lines.size(), 205u);  // 800 points of 2 on, 2 off, and the ends
  for (const auto& line : lines) {
    EXPECT_GE(line.points[0].x, -8.0f);
    EXPECT_LE(line.points[1].x, 808.0f);
    EXPECT_EQ(line.points[0].y, 300.0f);
  }
}

TEST(ItemPainter, ColourClassesFollowTheTable) {
  ItemCanvas c;
  // One colour in the palette makes index 0 the last valid one and index 1 the first past the end.
  c.colors.palette = {ui::opaque(200, 10, 10)};
  const ui::ThemeColors& k = c.colors;
  // Class 0, class 23 and the largest byte, 255, all fall back to the grid colour.
  EXPECT_EQ(class_colour(k, 0, 0), k.plan_grid);
  EXPECT_EQ(class_colour(k, 23, 0), k.plan_grid);
  EXPECT_EQ(class_colour(k, 255, 0), k.plan_grid);
  EXPECT_EQ(class_colour(k, 1, 0), k.laid_room_fill);
  EXPECT_EQ(class_colour(k, 19, 0), ui::product_room_fill(k, 0));
  EXPECT_EQ(class_colour(k, 19, 1), k.laid_room_fill);  // past the palette
  EXPECT_EQ(class_colour(k, 20, 0), k.window_light);
  EXPECT_EQ(class_colour(k, 21, 0), k.plan);
  EXPECT_EQ(class_colour(k, 22, 0), k.furniture);
}

TEST(ItemPainter, ARingIsAStartColouredCircleOutline) {
  ItemCanvas c;
  c.paint({RingItem{{100, 40}, 12}});
  const auto circles = c.painter.of_kind(PaintedShape::Kind::circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].points[0], (ScreenPoint{50, 20}));
  EXPECT_FLOAT_EQ(circles[0].radius, 6);
  // The centre and radius are halved by the view, but the stroke is not: it stays 1.4 points at
  // this scale.
  EXPECT_FLOAT_EQ(circles[0].width, 1.4f);
  EXPECT_EQ(circles[0].color, c.colors.start);
}

// Builds a label centred on plan (200, 100), which is (100, 50) on screen at half scale. The ink
// is a colour class. The shade of 5 is the palette index that class 19 looks up, and the other
// inks used below ignore it.
LabelItem label(std::string text, std::uint8_t ink, std::uint8_t turned = 0) {
  LabelItem l;
  l.style = 1;
  l.text = std::move(text);
  l.centre = {200, 100};
  l.ink = ink;
  l.ink_shade = 5;
  l.turned = turned;
  return l;
}

TEST(ItemPainter, TextsAreCentredOnTheirAnchorInTheirClassColour) {
  ItemCanvas c;
  c.paint({label("Kitchen", 9), label("Kitchen", 9, 1), label("12'4", 18), label("Den", 19)});
  const auto texts = c.painter.of_kind(PaintedShape::Kind::text);
  ASSERT_EQ(texts.size(), 4u);
  // 7 bytes of 6 points in a 16-point style, centred on (100, 50).
  EXPECT_EQ(texts[0].text.top_left, (ScreenPoint{100 - 21, 50 - 8}));
  EXPECT_EQ(texts[0].color, c.colors.room_name);
  EXPECT_FALSE(texts[0].text.turned);
  // The turned one has the same upright box: the painter turns it about
  // its middle, which stays on the anchor.
  EXPECT_EQ(texts[1].text.top_left, texts[0].text.top_left);
  EXPECT_TRUE(texts[1].text.turned);
  EXPECT_TRUE(texts[2].text.underlined);
  EXPECT_EQ(texts[2].color, c.colors.mark_changed);
  EXPECT_FALSE(texts[0].text.underlined);
  EXPECT_EQ(texts[3].color, c.colors.laid_room_fill);  // product 5 is past the palette
}

TEST(ItemPainter, SplitPutsRoomFillsFirstAndFurnitureWithTheRest) {
  const DrawList items{FillItem{{}, 1, 0}, LineItem{}, FillItem{{}, 22, 0}, FillItem{{}, 20, 0},
                       LabelItem{}};
  ItemRefs refs;
  // The refs point into items, so the list must outlive them and must not grow while they are in
  // use.
  for (const PlanDrawItem& item : items) refs.push_back(&item);
  const auto [fills, rest] = split_fill_items(refs);
  // Compares addresses, so this checks which items were chosen and that they keep their order. The
  // fills have no corners, which shows that the style alone decides: 1 and 20 are room fills, 22
  // is not.
  EXPECT_EQ(fills, (ItemRefs{&items[0], &items[3]}));
  EXPECT_EQ(rest, (ItemRefs{&items[1], &items[2], &items[4]}));
}

TEST(ItemPainter, TheFillUnderARoomIsTheLastFillHoldingItsLabelPoint) {
  ItemCanvas c;
  c.colors.palette = {ui::opaque(200, 10, 10)};
  const std::vector<geom::PlanPoint> room{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const std::vector<geom::PlanPoint> far{{500, 500}, {600, 500}, {600, 600}};
  EXPECT_EQ(fill_colour_under({}, c.colors, room), c.colors.laid_room_fill);
  // Read from the end: the empty fill and the far one do not hold the point, and class 22 is
  // furniture and does not count. That leaves the class 19 fill, which wins over the class 2 fill
  // listed before it.
  const DrawList under{FillItem{room, 2, 0}, FillItem{room, 19, 0}, FillItem{room, 22, 0},
                       FillItem{far, 3, 0}, FillItem{{}, 3, 0}};
  EXPECT_EQ(fill_colour_under(under, c.colors, room), ui::product_room_fill(c.colors, 0));
  const DrawList only_furniture{FillItem{room, 22, 0}};
  EXPECT_EQ(fill_colour_under(only_furniture, c.colors, room), c.colors.laid_room_fill);
}

// Where two fills meet on the label point, only the crossing count decides:
// a fill whose edge runs through the point holds it only when an edge
// crosses strictly to the point's right, so of two fills side by side the
// one to the right holds it, and of two fills one over the other the one
// with the larger y, whichever is listed last.
TEST(ItemPainter, AFillEdgeThroughTheLabelPointCountsByCrossings) {
  ItemCanvas c;
  const std::vector<geom::PlanPoint> room{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  // The boxes below are built round this point, so the cases only mean something while
  // fill_colour_under tests the same interior point of the room.
  const geom::PlanPoint p = plan::outline_interior_point(room);
  const auto box = [](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    return std::vector<geom::PlanPoint>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  };
  // The left box has its sides at p.x − 40 and p.x, neither strictly right of the point: no
  // crossings, so outside. The right box has one at p.x + 40: one crossing, so inside.
  const auto left = box(p.x - 40, p.y - 40, p.x, p.y + 40);
  const auto right = box(p.x, p.y - 40, p.x + 40, p.y + 40);
  // Both of these have a side at p.x + 40, but a side counts at its smaller y end and not at its
  // larger one. So the box from p.y up to p.y + 40 holds the point and the other does not.
  const auto below = box(p.x - 40, p.y - 40, p.x + 40, p.y);
  const auto above = box(p.x - 40, p.y, p.x + 40, p.y + 40);
  struct Case {
    const char* what;
    DrawList items;
    ui::Color expected;
  };
  // In the paired cases the fill that should win has class 2 and the other class 3, so a wrong
  // choice shows up as room_fill_hard.
  const Case cases[] = {
      {"the right fill listed first",
       {FillItem{right, 2, 0}, FillItem{left, 3, 0}},
       c.colors.room_fill_none},
      {"the right fill listed last",
       {FillItem{left, 3, 0}, FillItem{right, 2, 0}},
       c.colors.room_fill_none},
      {"the fill with the larger y listed first",
       {FillItem{above, 2, 0}, FillItem{below, 3, 0}},
       c.colors.room_fill_none},
      {"only the fill to the left", {FillItem{left, 3, 0}}, c.colors.laid_room_fill},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(fill_colour_under(k.items, c.colors, room), k.expected) << k.what;
  }
}

TEST(ItemPainter, TheOpacityFadesEveryColour) {
  ItemCanvas c;
  CanvasPainter faded = c.canvas();
  faded.opacity = 0.5f;
  // Style 17 is solid, so exactly one shape is recorded. It lands in c.painter although faded is a
  // separate CanvasPainter, because both draw to the same recorder.
  paint_plan_items(faded, DrawList{LineItem{{0, 0}, {10, 0}, 17, 0}});
  ASSERT_EQ(c.painter.shapes.size(), 1u);
  EXPECT_EQ(c.painter.shapes[0].color, ui::scaled(c.colors.wall, 0.5f));
}

}  // namespace
}  // namespace plyfold::app::canvas
