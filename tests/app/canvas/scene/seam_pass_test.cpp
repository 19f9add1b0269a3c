/*
 * Paints seams, room notes, measure lines and lay arrows into a recording painter and checks the
 * shapes that come out. A layout from one_room and a SeamDrawing go into paint_seam_pass through
 * the CanvasPainter that PassCanvas builds, and of_kind then picks the recorded lines, meshes or
 * texts. Shapes pile up in the painter, so a second paint in one test relies on the first having
 * recorded nothing. The last test covers the cache that keeps a finished drawing until its ratio
 * or layout changes.
 */
#include "app/canvas/scene/seam_pass.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/canvas/painters/recording_painter.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_fixtures.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::canvas {
namespace {

using Kind = PaintedShape::Kind;

// One point a sixteenth, the plan's origin at the canvas's corner.
struct PassCanvas {
  // The order of the fields matters: colors is initialised from theme, so theme has to be declared
  // before it.
  RecordingPainter painter;
  ui::Theme theme = ui::test::built_in_theme();
  ui::ThemeColors colors = theme.light;
  screen::PanZoom view;
  ui::Rect rect{0, 0, 800, 600};
  float opacity = 1;
  // A painter is made from the fields as they stand at the call, so a test that changes opacity
  // must do so before calling this.
  CanvasPainter canvas() { return {view, painter, theme, colors, rect, opacity}; }
};

layout::CarpetLayout one_room(std::vector<layout::SeamLine> seams,
                              std::vector<layout::RoomNote> notes = {}) {
  layout::CarpetLayout l;
  layout::LaidRoom room;
  room.seams = std::move(seams);
  room.notes = std::move(notes);
  l.rooms.push_back(room);
  return l;
}

TEST(SeamPass, ZeroLengthSeamShowsItsEndSquaresOnly) {
  PassCanvas c;
  paint_seam_pass(c.canvas(), one_room({{100, 100, 100, 100}}), {});
  EXPECT_TRUE(c.painter.of_kind(Kind::line).empty());
  const auto squares = c.painter.of_kind(Kind::mesh);
  ASSERT_EQ(squares.size(), 2u);
  // The first corner lies 2.5 points left of and above the end at (100, 100). Both ends coincide,
  // yet each still gets its own square.
  EXPECT_EQ(squares[0].points.front(), (ScreenPoint{97.5f, 97.5f}));
  EXPECT_EQ(squares[0].color, c.colors.accent);
}

TEST(SeamPass, SeamDashedTwoWide) {
  PassCanvas c;
  paint_seam_pass(c.canvas(), one_room({{0, 50, 100, 50}}), {});
  const auto dashes = c.painter.of_kind(Kind::line);
  // Ten dashes over 100 points, the first 6 long, fit a repeat of 10 points: 6 drawn and 4 left
  // open.
  ASSERT_EQ(dashes.size(), 10u);
  EXPECT_EQ(dashes[0].points, (std::vector<ScreenPoint>{{0, 50}, {6, 50}}));
  EXPECT_FLOAT_EQ(dashes[0].width, 2);
}

TEST(SeamPass, ZeroLengthMeasureLineOrArrowPaintsNothing) {
  PassCanvas c;
  report::SeamDrawing d;
  d.dimension_lines = {{{10, 10}, {10, 10}}};
  d.lay_arrows = {{{20, 20}, {20, 20}}};
  paint_seam_pass(c.canvas(), {}, d);
  EXPECT_TRUE(c.painter.shapes.empty());
  // A measure line 1 wide with an 8-point tick across each end.
  d.dimension_lines = {{{0, 10}, {100, 10}}};
  paint_seam_pass(c.canvas(), {}, d);
  const auto lines = c.painter.of_kind(Kind::line);
  ASSERT_EQ(lines.size(), 3u);
  // The measure line comes first and its ticks after it. This tick crosses the start at y = 10 and
  // reaches 4 points to each side, from 6 to 14.
  EXPECT_EQ(lines[1].points, (std::vector<ScreenPoint>{{0, 6}, {0, 14}}));
}

TEST(SeamPass, ArrowHeadHeldBetweenFourAndEight) {
  struct Case {
    float length, head;
  };
  // Length 15 shows the head between its limits: 6, or 0.4 of the length. At that ratio length 5
  // would give 2 and is raised to 4, while 40 would give 16 and is held to 8.
  for (const Case k : {Case{5, 4}, Case{40, 8}, Case{15, 6}}) {
    PassCanvas c;
    report::SeamDrawing d;
    d.lay_arrows = {{{0, 0}, {static_cast<std::int64_t>(k.length), 0}}};
    paint_seam_pass(c.canvas(), {}, d);
    const auto heads = c.painter.of_kind(Kind::mesh);
    ASSERT_EQ(heads.size(), 1u) << k.length;
    // The tip comes first, then the two base corners. For length 40 and head 8 they are (40, 0),
    // (32, 4.8) and (32, -4.8).
    const std::vector<ScreenPoint> want{
        {k.length, 0}, {k.length - k.head, 0.6f * k.head}, {k.length - k.head, -0.6f * k.head}};
    ASSERT_EQ(heads[0].points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(heads[0].points[i].x, want[i].x, 1e-4) << k.length;
      EXPECT_NEAR(heads[0].points[i].y, want[i].y, 1e-4) << k.length;
    }
    const auto shaft = c.painter.of_kind(Kind::line);
    ASSERT_EQ(shaft.size(), 1u);
    // The shaft stops halfway into the head, at 36 for length 40, so its blunt end stays behind
    // the tip.
    EXPECT_NEAR(shaft[0].points[1].x, k.length - k.head / 2, 1e-4);
  }
}

TEST(SeamPass, BadgeOnlyOnAFlaggedSpot) {
  PassCanvas c;
  // A note without a spot has nowhere to put a badge. With a spot, the badge shows only "!", not
  // the note's own text.
  paint_seam_pass(c.canvas(), one_room({}, {{std::nullopt, "sliver", layout::note_sliver}}), {});
  EXPECT_TRUE(c.painter.shapes.empty());
  paint_seam_pass(c.canvas(), one_room({}, {{geom::PlanPoint{200, 100}, "sliver", 1}}), {});
  const auto texts = c.painter.of_kind(Kind::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text.layout.sections.front().text, "!");
  EXPECT_EQ(texts[0].color, c.colors.plan);
  EXPECT_EQ(c.painter.of_kind(Kind::mesh).front().color, c.colors.warn_ink);
}

TEST(SeamPass, StaleLayoutAtThirtyFivePercent) {
  EXPECT_FLOAT_EQ(seam_pass_opacity(true), 0.35f);
  EXPECT_FLOAT_EQ(seam_pass_opacity(false), 1);
  PassCanvas c;
  c.opacity = seam_pass_opacity(true);
  paint_seam_pass(c.canvas(), one_room({{0, 50, 100, 50}}), {});
  EXPECT_EQ(c.painter.of_kind(Kind::line).front().color, ui::scaled(c.colors.accent, 0.35f));
}

TEST(SeamPass, AFlightsPartsMeetOnAPlainLineNotASeam) {
  PassCanvas c;
  layout::CarpetLayout l = one_room({{0, 50, 100, 50}});
  // The mere presence of a stair layout, even an empty one, changes how the room's seams are
  // painted; the same seam in a room without one comes out as ten dashes.
  l.rooms[0].stairs = layout::StairLayout{};
  paint_seam_pass(c.canvas(), l, {});
  // Where one part of the stairs' runner ends and the next begins: one
  // solid line, neither dashed nor squared off as a seam is.
  EXPECT_TRUE(c.painter.of_kind(Kind::mesh).empty());
  const auto lines = c.painter.of_kind(Kind::line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points, (std::vector<ScreenPoint>{{0, 50}, {100, 50}}));
  EXPECT_EQ(lines[0].color, c.colors.muted);
  EXPECT_FLOAT_EQ(lines[0].width, 2);
}

TEST(SeamsCache, KeptThroughAPanMadeAgainForAZoomOrAnotherLayout) {
  ui::test::UiHarness h;
  const PlanTextContext text{h.look.fonts, h.theme(), h.colors()};
  const plan::Plan plan;
  SeamsCache cache;
  layout::CarpetLayout layout = one_room({{0, 50, 100, 50}});
  cached_seams_drawing(cache, {1, 1, 4}, plan, layout, text, {});
  // A pan changes neither the layout nor the ratio.
  cached_seams_drawing(cache, {1, 1, 4}, plan, layout, text, {});
  EXPECT_EQ(cache.builds, 1u);
  cached_seams_drawing(cache, {1, 2, 4}, plan, layout, text, {});
  EXPECT_EQ(cache.builds, 2u);
  // The layout is edited in place and the key stays the same, so a cache that looked only at the
  // key or the layout's address would return the old drawing.
  layout.rooms[0].seams[0].x2 = 90;
  cached_seams_drawing(cache, {1, 2, 4}, plan, layout, text, {});
  EXPECT_EQ(cache.builds, 3u);
}

}  // namespace
}  // namespace plyfold::app::canvas
