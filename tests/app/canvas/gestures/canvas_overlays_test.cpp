/*
 * Paints the canvas overlays into a painter that records shapes, then reads back their points,
 * widths, colours and words. OverlayCanvas holds a hand-made plan, the view and the switches; a
 * test changes them, calls paint() and finds its shapes by kind or line width, since they all land
 * in one list. That list grows with each paint, so tests that compare frames clear it in between.
 * Some helpers, such as the badge search, are called directly. The last test runs one script on
 * two canvases to compare remembered height labels with freshly placed ones.
 */
#include "app/canvas/gestures/canvas_overlays.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "app/canvas/painters/handle_painters.hpp"
#include "app/canvas/painters/layers.hpp"
#include "app/canvas/painters/point_lists.hpp"
#include "app/canvas/painters/recording_painter.hpp"
#include "app/canvas/scene/plan_painting.hpp"
#include "app/commands/command.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_fixtures.hpp"
#include "plan/model/notes_fixtures.hpp"
#include "plan/model/room.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
namespace {

using Kind = PaintedShape::Kind;
constexpr units::Thickness inch = units::thickness_per_inch;

plan::Ring box_ring(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The source is fixed to room k, so this makes doorways of the kitchen only, and number is given
// to match the door's place in its list. Callers pass {0, -1024} as the inward normal, pointing up
// from the bottom wall into the room, as y grows downward.
plan::PlanDoor doorway(std::string across, std::size_t number, geom::PlanPoint a, geom::PlanPoint b,
                       plan::PlanVector inward) {
  plan::PlanDoor door;
  door.across_room = std::move(across);
  door.source = plan::DoorSource{"k", number};
  door.span = plan::PointPair{a, b};
  door.centre = geom::PlanPoint{(a.x + b.x) / 2, (a.y + b.y) / 2};
  door.normal = inward;
  return door;
}

// Kitchen 12'0 × 10'0, locked, with a doorway to the hall (a thinner
// floor: not level) and one to the den (the same floor: level) on its
// bottom wall; a locked closet of 4" × 4"; the hall and den beside.
struct OverlayCanvas {
  RecordingPainter painter;
  // Has to stand before colors, which is filled from it: members are initialised in the order they
  // are declared.
  ui::Theme theme = ui::test::built_in_theme();
  ui::ThemeColors colors = theme.light;
  ui::Rect rect{0, 0, 1200, 800};
  screen::JobScreen screen;
  ui::FrameContext ctx;
  std::optional<geom::PlanPoint> pointer;
  bool carpet = false;
  SubfloorTagsPainter tags;

  OverlayCanvas() {
    using plan::notes_fixtures::hard_floor;
    using plan::notes_fixtures::plan_of;
    using plan::notes_fixtures::room_entry;
    // The layout and the plan of the fixture's editor are replaced by hand, not rebuilt from the
    // drawn rooms, so the room ids k, h, d and c must agree between the two.
    screen.editor = plan::editor_fixtures::open_editor();
    plan::PlanEditor& editor = *screen.editor;
    editor.job.layout = job::Layout{};
    // Half an inch apart, which makes the hall's doorway a step, while the den has Oak like the
    // kitchen and is level.
    editor.job.layout->products = {hard_floor("Oak", 3 * inch / 4), hard_floor("Vinyl", inch / 4)};
    editor.job.layout->rooms = {room_entry("k", "Oak"), room_entry("h", "Vinyl"),
                                room_entry("d", "Oak"), room_entry("c", "Oak")};
    plan::PlanRoom kitchen = plan::notes_fixtures::room_of("k", "Kitchen");
    kitchen.outline = box_ring(0, 0, 2304, 1920);
    kitchen.locked = true;
    // Tests reach these by position, 0 for the hall and 1 for the den. The den lies to the right,
    // so across_room, not the wall, says where its doorway leads.
    kitchen.doors = {doorway("h", 0, {400, 1920}, {800, 1920}, {0, -1024}),
                     doorway("d", 1, {1400, 1920}, {1800, 1920}, {0, -1024})};
    plan::PlanRoom hall = plan::notes_fixtures::room_of("h", "Hall");
    hall.outline = box_ring(0, 1920, 2304, 2880);
    plan::PlanRoom den = plan::notes_fixtures::room_of("d", "Den");
    den.outline = box_ring(2304, 0, 3840, 1920);
    plan::PlanRoom closet = plan::notes_fixtures::room_of("c", "Closet");
    closet.outline = box_ring(2400, 2000, 2464, 2064);
    closet.locked = true;
    editor.plan = plan_of({kitchen, hall, den, closet});
    // A plan point lands at 100 + a quarter of it: the kitchen covers (100, 100) to (676, 580) on
    // screen, and the closet is 64 / 4 = 16 points wide.
    screen.view.scale = 0.25f;
    screen.view.offset = {100, 100};
  }
  CanvasPainter canvas() { return {screen.view, painter, theme, colors, rect}; }
  void paint() {
    const OverlayFrame frame{.plan = screen.editor->plan,
                             .pointer = pointer,
                             .edge_snap = 48,
                             .alt = false,
                             .carpet_layout = carpet,
                             .moving = false,
                             .subfloor_tags = tags};
    paint_canvas_overlays(screen, ctx, canvas(), frame);
  }
  // Clears the layer's bit, as hidden_layers holds what is not shown; the cast brings the inverted
  // value back to 16 bits.
  void show(Layers layer) { screen.hidden_layers &= static_cast<std::uint16_t>(~layer); }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const PaintedShape& s : painter.of_kind(Kind::text))
      out.push_back(s.text.layout.sections.front().text);
    return out;
  }
  // The width must match exactly, which is how tests tell overlays apart: 5 for the hovered door,
  // 6 for the picked one, 1.6 for a drawn box, 1.4 for box select and 1.8 for a split cut.
  std::vector<PaintedShape> lines_of(float width) const {
    std::vector<PaintedShape> out;
    for (const PaintedShape& s : painter.of_kind(Kind::line))
      if (s.width == width) out.push_back(s);
    return out;
  }
};

TEST(LockBadge, SmallRoomGetsTheFirstSpotAndTheShackleIsAnArc) {
  OverlayCanvas c;
  c.paint();
  // The closet is 16 points square on screen, at (700, 600).
  const std::vector<PaintedShape> shackles = c.painter.of_kind(Kind::polyline);
  ASSERT_EQ(shackles.size(), 2u);
  const PaintedShape& closet = shackles[1];
  // No spot fits in 16 points, so the badge takes the first one, 10 in from the closet's corner,
  // and runs past its right edge: 710 + 12 = 722 against 716.
  EXPECT_EQ(closet.points, arc_points({710, 610}, 0, 12));
  EXPECT_EQ(closet.points.size(), 13u);
  EXPECT_FALSE(closet.closed);
  EXPECT_FLOAT_EQ(closet.width, 1.6f);
  EXPECT_EQ(closet.color, c.colors.muted);
  // The kitchen's badge finds its place at the first candidate that fits.
  EXPECT_EQ(shackles[0].points, arc_points({110, 110}, 0, 12));
  // The body: 12 × 9 under the shackle, filled in the muted colour.
  const std::vector<PaintedShape> bodies = c.painter.of_kind(Kind::mesh);
  ASSERT_EQ(bodies.size(), 2u);
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  for (const ScreenPoint p : bodies[1].points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  EXPECT_FLOAT_EQ(left, 710);
  EXPECT_FLOAT_EQ(right, 722);
  EXPECT_FLOAT_EQ(top, 616);
  EXPECT_FLOAT_EQ(bottom, 625);
  EXPECT_EQ(bodies[1].color, c.colors.muted);
}

TEST(LockBadge, SearchStopsAtFortyEachWay) {
  const std::vector<ScreenPoint> huge{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};
  // Blocks every candidate up to i, j = 40; the 41st column would be free.
  const ui::Rect blocked{-100, -100, 250, 250};
  // The 40th column stands at 10 + 40 * 6 = 250, still blocked, so the search gives up and returns
  // the first spot although that is blocked too.
  EXPECT_EQ(lock_badge_spot(huge, {&blocked, 1}), (ScreenPoint{10, 10}));
  // One column less blocked, and the search finds it in the 40th.
  const ui::Rect fewer{-100, -100, 243, 250};
  EXPECT_EQ(lock_badge_spot(huge, {&fewer, 1}), (ScreenPoint{250, 10}));
  // NaN corners count no steps.
  const std::vector<ScreenPoint> nan{{NAN, NAN}, {NAN, 0.0f}, {0.0f, NAN}};
  // Converting NaN to a whole number is undefined in C++, so no step count may be made from such
  // corners; the first spot comes back instead.
  EXPECT_EQ(lock_badge_spot(nan, {}), (ScreenPoint{10, 10}));
}

TEST(LeftoverWall, StraightenedAtTheMeanRoundedTowardZero) {
  struct Case {
    geom::PlanPoint low, high;
    bool vertical;
    std::pair<geom::PlanPoint, geom::PlanPoint> want;
  };
  // The vertical flag picks the coordinate that is averaged, x when true and y when false; the
  // other keeps its ends. (5 + 6) / 2 gives 5, and (-6 - 5) / 2 gives -5, not the -6 that rounding
  // down would give.
  const Case cases[] = {
      {{5, 0}, {6, 96}, true, {{5, 0}, {5, 96}}},
      {{-6, 0}, {-5, 96}, true, {{-5, 0}, {-5, 96}}},
      {{0, 7}, {96, 8}, false, {{0, 7}, {96, 7}}},
      {{0, -8}, {96, -7}, false, {{0, -7}, {96, -7}}},
  };
  for (const Case& k : cases) {
    plan::walls::LeftoverWall wall;
    wall.low = k.low;
    wall.high = k.high;
    wall.vertical = k.vertical;
    EXPECT_EQ(straightened_leftover_wall(wall), k.want);
  }
}

TEST(DoorHighlight, NothingWithoutASpan) {
  OverlayCanvas c;
  plan::PlanRoom& kitchen = c.screen.editor->plan.groups[0].rooms[0];
  // Door 0 is hovered and door 1 picked, so one frame shows both highlights. Door 0 runs from x
  // 400 to 800 at y 1920, which is (200, 580) to (300, 580) on screen.
  c.screen.hovered_hit = screen::CanvasHit{screen::hit_kinds::hit_door, 0, {0, 0, 0}};
  c.screen.picked_door = *measured_opening_ref(c.screen.editor->plan.groups, 0, 0, 1);
  c.paint();
  ASSERT_EQ(c.lines_of(5).size(), 1u);
  EXPECT_EQ(c.lines_of(5)[0].points, (std::vector<ScreenPoint>{{200, 580}, {300, 580}}));
  EXPECT_EQ(c.lines_of(5)[0].color, c.colors.accent);
  ASSERT_EQ(c.lines_of(6).size(), 1u);
  EXPECT_EQ(c.painter.of_kind(Kind::circle).size(), 2u);

  // The hover and the pick still name these doors, so it is the missing span alone that has to
  // stop the painting.
  kitchen.doors[0].span.reset();
  kitchen.doors[1].span.reset();
  c.painter.shapes.clear();
  c.paint();
  EXPECT_TRUE(c.lines_of(5).empty());
  EXPECT_TRUE(c.lines_of(6).empty());
  EXPECT_TRUE(c.painter.of_kind(Kind::circle).empty());
}

TEST(HeightsLabels, LevelDoorwayShortOnlyAndHiddenDrawsNothing) {
  OverlayCanvas c;
  c.paint();
  for (const std::string& t : c.texts()) EXPECT_EQ(t.find("lower"), std::string::npos) << t;
  EXPECT_TRUE(c.texts().empty());

  // The painter needs no clearing here: the first paint recorded no text, so both labels counted
  // below come from the second.
  c.show(layer_heights);
  c.paint();
  const std::vector<std::string> texts = c.texts();
  ASSERT_EQ(texts.size(), 2u);
  // The hall's doorway does not read level: first; the den's after it.
  EXPECT_NE(texts[0], "Level");
  EXPECT_EQ(texts[1], "Level");
  EXPECT_EQ(texts[0].find("Kitchen"), std::string::npos);
}

TEST(HeightsLabels, LongFormWhenTheShortOneDoesNotFitInside) {
  OverlayCanvas c;
  // The kitchen shrinks to 1'0 × 0'6 (48 × 24 points): the words do not
  // fit inside.
  plan::PlanRoom& kitchen = c.screen.editor->plan.groups[0].rooms[0];
  // The bottom wall stays at y 1920, and the doorways are moved onto its 192 units in the same
  // order, hall first.
  kitchen.outline = box_ring(0, 1824, 192, 1920);
  kitchen.doors[0] = doorway("h", 0, {20, 1920}, {80, 1920}, {0, -1024});
  kitchen.doors[1] = doorway("d", 1, {110, 1920}, {170, 1920}, {0, -1024});
  c.show(layer_heights);
  c.paint();
  const std::vector<std::string> texts = c.texts();
  ASSERT_EQ(texts.size(), 2u);
  // Searching back from position 0 can match only at the very start, so this checks a prefix.
  EXPECT_EQ(texts[0].rfind("Kitchen: ", 0), 0u) << texts[0];
  // A level doorway never takes the long form.
  EXPECT_EQ(texts[1], "Level");
}

TEST(SubfloorTags, NotAskedForOverACarpetLayout) {
  OverlayCanvas c;
  c.show(layer_subfloor);
  int asked = 0;
  c.tags = [&](const CanvasPainter&, const plan::Plan&, const job::Job&, std::vector<ui::Rect>) {
    ++asked;
    return std::vector<ui::Rect>{};
  };
  c.paint();
  EXPECT_EQ(asked, 1);
  c.carpet = true;
  c.paint();
  EXPECT_EQ(asked, 1);
  // Turned back off so that the hidden layer alone accounts for the call not coming.
  c.carpet = false;
  c.screen.hidden_layers |= layer_subfloor;
  c.paint();
  EXPECT_EQ(asked, 1);
}

TEST(RubberBands, DrawABoxDashedWithItsSize) {
  OverlayCanvas c;
  plan::snap::PointSnap snap;
  // 192 units are 1'0 and 144 are 0'9; on screen the corner is at (100 + 48, 100 + 36).
  snap.point = {192, 144};
  c.screen.canvas_drag = screen::DrawBoxDrag{{0, 0}, snap};
  c.paint();
  const std::vector<PaintedShape> dashes = c.lines_of(1.6f);
  ASSERT_FALSE(dashes.empty());
  for (const PaintedShape& d : dashes) {
    EXPECT_EQ(d.color, c.colors.accent);
    EXPECT_LE(std::hypot(d.points[1].x - d.points[0].x, d.points[1].y - d.points[0].y), 6.001f);
  }
  // The box is 48 × 36 points: 5 dashes a long side, 4 a short one.
  EXPECT_EQ(dashes.size(), 18u);
  EXPECT_EQ(c.texts(), std::vector<std::string>{"1'0 x 0'9"});
  // The label's corner 12 right of and 28 above the snapped corner.
  EXPECT_EQ(c.painter.of_kind(Kind::text)[0].points[0], (ScreenPoint{148 + 12 + 6, 136 - 28 + 3}));
}

// Near the plan's edges the size label turns to the other side of the
// corner, and it always stands inside the plan, 8 points from its edges.
TEST(RubberBands, TheSizeLabelKeepsInsideThePlan) {
  struct Case {
    std::string_view name;
    geom::PlanPoint corner;  // on screen: 100 + a quarter of it
  };
  // x 4360 lands at 1190, where a label 12 to the right would pass the limit of 1192; y -360 lands
  // at 10, where one 28 above would leave the top. x 4800 lands at 1300, beyond the canvas itself.
  const Case cases[] = {
      {"at the right edge", {4360, 1200}},
      {"at the top edge", {1200, -360}},
      {"at the top right corner", {4360, -360}},
      {"past the right edge", {4800, 1200}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    OverlayCanvas c;
    plan::snap::PointSnap snap;
    snap.point = k.corner;
    c.screen.canvas_drag = screen::DrawBoxDrag{{0, 0}, snap};
    c.paint();
    const std::vector<PaintedShape> texts = c.painter.of_kind(Kind::text);
    ASSERT_EQ(texts.size(), 1u);
    const std::string text = texts[0].text.layout.sections.front().text;
    const ScreenPoint size = label_box_size(c.canvas(), text);
    // The text starts 6 right of and 3 below its box's corner, so this goes back to the box.
    const ScreenPoint at{texts[0].points[0].x - 6, texts[0].points[0].y - 3};
    EXPECT_GE(at.x, c.rect.left + 8);
    EXPECT_GE(at.y, c.rect.top + 8);
    EXPECT_LE(at.x + size.x, c.rect.right - 8);
    EXPECT_LE(at.y + size.y, c.rect.bottom - 8);
  }
}

TEST(RubberBands, BoxSelectFaintFillAndThinDashes) {
  OverlayCanvas c;
  c.screen.canvas_drag = screen::BoxSelectDrag{{0, 0}, {400, 400}, false};
  c.paint();
  const std::vector<PaintedShape> meshes = c.painter.of_kind(Kind::mesh);
  ASSERT_FALSE(meshes.empty());
  // The lock badges are meshes too, so the fill is looked for as the last one painted.
  EXPECT_EQ(meshes.back().color, ui::scaled(c.colors.accent, 0.08f));
  EXPECT_FALSE(c.lines_of(1.4f).empty());
  EXPECT_TRUE(c.lines_of(1.6f).empty());
}

TEST(SplitPreview, DotsDashedCutAndItsLength) {
  OverlayCanvas c;
  c.screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::split);
  c.screen.split = screen::SplitDraft{"h", std::nullopt};
  // On the hall's bottom wall.
  c.pointer = geom::PlanPoint{1000, 2880};
  c.paint();
  EXPECT_TRUE(c.lines_of(1.8f).empty());
  EXPECT_TRUE(c.texts().empty());
  // This baseline also holds the lock badges' bodies, so the next frame is judged by the
  // difference.
  const std::size_t dots = c.painter.of_kind(Kind::mesh).size();

  c.painter.shapes.clear();
  // On the hall's top wall, straight above the pointer: 2880 - 1920 = 960 units, which is 5'0.
  c.screen.split->first = geom::PlanPoint{1000, 1920};
  c.paint();
  // The first end's dot, and the length label's box.
  EXPECT_EQ(c.painter.of_kind(Kind::mesh).size(), dots + 2);
  EXPECT_FALSE(c.lines_of(1.8f).empty());
  EXPECT_EQ(c.texts(), std::vector<std::string>{"5'0"});

  // The ends are farther apart than a 64-bit number can hold, so the text is a question mark and
  // not a wrapped length.
  const SplitCutPreview far{{std::numeric_limits<std::int64_t>::max(), 0},
                            geom::PlanPoint{std::numeric_limits<std::int64_t>::min(), 0},
                            {}};
  EXPECT_EQ(split_cut_length_text(far), "?");
}

TEST(SplitPreview, SecondEndSnapsFromTheFirst) {
  OverlayCanvas c;
  const screen::SplitDraft split{"h", geom::PlanPoint{0, 2400}};
  // Near the bottom wall, a little off the 45° line from the first end.
  const std::optional<SplitCutPreview> cut =
      split_cut_preview(c.screen.editor->plan, split, {470, 2880}, 48, false);
  ASSERT_TRUE(cut);
  // From y 2400 down to 2880 is 480, so the 45° line meets the wall at x 480, 10 units from the
  // pointer and within the snap of 48.
  EXPECT_EQ(cut->snapped, (geom::PlanPoint{480, 2880}));
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

// The same frames painted twice: once with the Heights memo kept, once
// with it emptied before every frame. Every frame must paint the same.
TEST(HeightsMemo, KeptLabelsEqualFreshOnesFrameByFrame) {
  OverlayCanvas kept, fresh;
  // Each step runs on both canvases, so they differ only in the memo. Between them the steps
  // change the layers, view, pick and plan, and one changes nothing.
  const std::vector<std::function<void(OverlayCanvas&)>> script{
      [](OverlayCanvas& c) { c.show(layer_heights); },
      [](OverlayCanvas& c) {
        c.screen.view.offset = {137, 88};
      },
      [](OverlayCanvas&) {},
      [](OverlayCanvas& c) { plan::walls::add_picked_room(c.screen.picked_rooms, "d"); },
      [](OverlayCanvas& c) {
        plan::PlanEditor& editor = *c.screen.editor;
        editor.plan.groups[0].rooms[0].doors[0] =
            doorway("h", 0, {1000, 1920}, {1300, 1920}, {0, -1024});
        // The door is written straight into the plan, which does not raise the count by itself.
        ++editor.change_count;
      },
      [](OverlayCanvas& c) { c.screen.hidden_layers |= layer_furniture; },
      [](OverlayCanvas& c) { c.screen.view.scale = 0.3f; },
  };
  std::uint64_t last = 0;
  for (std::size_t step = 0; step < script.size(); ++step) {
    script[step](kept);
    script[step](fresh);
    kept.painter.shapes.clear();
    fresh.painter.shapes.clear();
    kept.paint();
    // Emptied before each paint, so this canvas has no earlier labels to reuse.
    canvas_caches(fresh.screen).heights = {};
    fresh.paint();
    EXPECT_EQ(kept.painter.shapes, fresh.painter.shapes) << "frame " << step;
    EXPECT_EQ(canvas_caches(kept.screen).heights.labels.size(), 2u) << "frame " << step;
    // The count starts at 0 and the first frame makes it 1. Step 2 in the check below is the empty
    // lambda, so that number has to follow it if the script's order changes.
    const std::uint64_t placed = canvas_caches(kept.screen).heights.placements;
    // The still frame places nothing; every other one places afresh.
    EXPECT_EQ(placed, step == 2 ? last : last + 1) << "frame " << step;
    last = placed;
  }
}

}  // namespace
}  // namespace plyfold::app::canvas
