/*
 * Checks when the plan canvas builds its picture again, which items its layer filter drops and in
 * what order the rest is painted. Some tests run frames of the whole pane through PaintHarness and
 * read the counters in the caches, where an unchanged count means the cached work was used again.
 * Others use SeededCanvas, which puts a hand-written draw list in the picture cache and paints it
 * through a recording painter. There the plan is filled first, then seeded, then painted, and the
 * test reads both the filtered list in the caches and the recorded shapes. The last tests look at
 * the ImGui vertex buffers and at laying out one section's numbers again.
 */
#include "app/canvas/plan_painting.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>

#include "app/ui/contrast.hpp"
#include "canvas_harness.hpp"
#include "plan/draw/box_meets.hpp"
#include "plan/draw/handles.hpp"
#include "plan/draw/mark_layout.hpp"
#include "plan/recompute_fixtures.hpp"
#include "recording_painter.hpp"
#include "tests/data/solve_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

// The whole pane, painting.
struct PaintHarness : CanvasHarness {
  explicit PaintHarness(plan::PlanEditor editor = plan::editor_fixtures::open_editor())
      : CanvasHarness(std::move(editor)) {
    // The flag belongs to the base class, so it cannot go in the initializer list and is set here,
    // before the first frame.
    paint = true;
  }
  // The count runs on over the harness's life, so a test compares it with an earlier reading or
  // with the total of the steps so far.
  std::uint64_t rebuilds() { return canvas_caches(screen).picture.rebuilds; }
};

// Each step changes one thing and the expected total follows it: 1 after the fit, still 1 after
// the pan, then 2 and 3 for two wheel notches, 4 for the new fit and 5 for the edit.
TEST(PlanPainting, PanningReusesThePictureAndZoomingRebuildsIt) {
  PaintHarness h;
  h.frame();
  EXPECT_EQ(h.rebuilds(), 1u);  // the fit's
  // Button 2 is the middle one in ImGui's numbering. It stays down over all the frames of the
  // loop, so they make one long drag.
  h.ui.mouse_down[2] = true;
  for (int i = 0; i < 60; ++i) {
    h.ui.move_to(600.0f + static_cast<float>(i), 400);
    h.frame();
  }
  h.ui.mouse_down[2] = false;
  h.frame();
  EXPECT_EQ(h.rebuilds(), 1u);
  h.ui.wheel = 1;
  h.frame();
  EXPECT_EQ(h.rebuilds(), 2u);
  // Two frames follow this notch but one rebuild is expected: the second frame finds the scale
  // unchanged and uses the picture again.
  h.ui.wheel = 1;
  h.frame();
  h.frame();
  EXPECT_EQ(h.rebuilds(), 3u);
  h.screen.view.fitted = false;  // asked to fit again
  h.frame();
  EXPECT_EQ(h.rebuilds(), 4u);
  // The plan itself stays as it was. Raising the count is enough to make the picture stale, so
  // code that edits the plan has to raise it too.
  ++h.screen.editor->change_count;  // an edit
  h.frame();
  h.frame();
  EXPECT_EQ(h.rebuilds(), 5u);
}

std::size_t hatch_lines(const plan::draw::DrawList& items) {
  std::size_t n = 0;
  for (const plan::draw::PlanDrawItem& item : items) {
    // get_if gives null for the other kinds of item, so the draw class is read on lines alone.
    const auto* line = std::get_if<plan::draw::LineItem>(&item);
    if (line && line->draw_class == plan::draw::class_wall_hatch) ++n;
  }
  return n;
}

TEST(PlanPainting, ZoomedFarInTheHatchCoversTheViewAndASmallPanKeepsThePicture) {
  PaintHarness h;
  h.frame();
  EXPECT_FALSE(canvas_caches(h.screen).picture.hatch_window);  // fitted: hatched everywhere
  for (int i = 0; i < 12; ++i) {
    h.ui.wheel = 1;
    h.frame();
  }
  // This is a reference into the live caches, so the checks further down see the state after the
  // latest frame without fetching it again.
  const PictureCache& cache = canvas_caches(h.screen).picture;
  ASSERT_TRUE(cache.hatch_window);
  // The total after the zoom is the baseline; the pans below are judged by how far the count moves
  // from it.
  const std::uint64_t zoomed = h.rebuilds();
  // The whole plan's hatch at this ratio, against the window's.
  const ui::ThemeColors& colors = h.ui.colors();
  // Built outside the cache, so the rebuild count stays put. It takes the ratio from the cached
  // key, because hatch at another scale could not be compared line for line.
  const plan::draw::PlanDrawing whole =
      build_plan_picture(h.screen.editor->plan, false, {h.ui.look.fonts, h.ui.theme(), colors},
                         cache.key->a, cache.key->b);
  // The windowed picture must hold less than a third of the lines: if the whole plan had 300, 99
  // would pass (297 < 300) and 100 would fail.
  EXPECT_LT(hatch_lines(cache.picture.items) * 3, hatch_lines(whole.items));
  // A pan of 60 points stays inside the window; one of two views' widths
  // leaves it and builds the picture once more.
  h.ui.mouse_down[2] = true;
  for (int i = 0; i < 60; ++i) {
    h.ui.move_to(600.0f + static_cast<float>(i), 400);
    h.frame();
  }
  EXPECT_EQ(h.rebuilds(), zoomed);
  // The pointer goes on from 660 down to -1640 in steps of 100 with the button still held, so this
  // belongs to the same drag.
  for (int i = 0; i < 24; ++i) {
    h.ui.move_to(660.0f - 100.0f * static_cast<float>(i), 400);
    h.frame();
  }
  h.ui.mouse_down[2] = false;
  h.frame();
  EXPECT_GT(h.rebuilds(), zoomed);
  // The upper bound matters as much as the lower one: 24 frames of panning may cost two pictures
  // at most, so a new window has to last for many frames.
  EXPECT_LE(h.rebuilds(), zoomed + 2);
}

bool is_number(const plan::draw::PlanDrawItem& item) {
  const auto* label = std::get_if<plan::draw::LabelItem>(&item);
  // The null test comes first, so an item that is no label gives false before its subject is read.
  return label && (label->subject.code == plan::draw::subject_mark ||
                   label->subject.code == plan::draw::subject_room_mark);
}

void carpet_off(PaintHarness& h) {
  // The layout is an optional and must hold a value before its carpet flag can be written.
  // Resetting it later brings the carpet view back.
  h.screen.editor->job.layout = job::Layout{};
  h.screen.editor->job.layout->carpet = false;
}

TEST(PlanPainting, WithTheCarpetOffTheMeasuredNumbersArePaintedAndKeptWhileStill) {
  PaintHarness h;
  carpet_off(h);
  h.frame();
  const screen::CanvasCaches& caches = canvas_caches(h.screen);
  EXPECT_EQ(caches.marks.layouts, 1u);
  std::size_t placed = 0;
  // Numbers left at their own fallback spot are not painted, so they are kept out of the count
  // that the painted list has to match.
  for (const plan::draw::PlacedPlanMark& mark : caches.marks.all.placed.plan_marks) {
    if (!mark.set_at_fallback) ++placed;
  }
  // Without a placed number the comparison below could pass as 0 equal to 0 and prove nothing.
  ASSERT_GT(placed, 0u);
  EXPECT_EQ(static_cast<std::size_t>(
                std::count_if(caches.painted.items.begin(), caches.painted.items.end(), is_number)),
            placed);
  h.ui.mouse_down[2] = true;
  for (int i = 0; i < 10; ++i) {
    h.ui.move_to(600.0f + static_cast<float>(i), 400);
    h.frame();
  }
  h.ui.mouse_down[2] = false;
  h.frame();
  EXPECT_EQ(caches.marks.layouts, 1u);
  h.ui.wheel = 1;
  h.frame();
  // A pan keeps the layout, but a zoom changes the scale the numbers are measured at, so they are
  // placed a second time.
  EXPECT_EQ(caches.marks.layouts, 2u);
  // Hiding Dimensions takes the numbers off the painted list.
  h.screen.hidden_layers = default_hidden_layers | layer_dimensions;
  h.frame();
  EXPECT_EQ(std::count_if(caches.painted.items.begin(), caches.painted.items.end(), is_number), 0);
}

TEST(PlanPainting, ThePickedRoomsNumbersAndWallLengthsKeepOffItsHandles) {
  PaintHarness h;
  carpet_off(h);
  const plan::Plan& plan = h.screen.editor->plan;
  // The pick is held by room id, while the layout and handle calls below name the same room by its
  // position, group 0 and room 0.
  h.screen.picked_rooms.ids = {plan.groups[0].rooms[0].id};
  h.frame();
  const screen::CanvasCaches& caches = canvas_caches(h.screen);
  EXPECT_EQ(caches.marks.layouts, 2u);  // every number, then the picked room's
  // The handle boxes are worked out at the scale of the cached picture. At another scale they
  // would not match the numbers placed on it.
  const plan::draw::DrawScale scale{caches.picture.key->a, caches.picture.key->b};
  const plan::draw::HandleBoxes handles = plan::draw::room_handle_boxes(plan, {0, 0}, scale);
  ASSERT_FALSE(handles.boxes.empty());
  // The numbers' own handle test: the layout's handle boxes grown by their margins.
  const std::vector<plan::RoomRef> picked{{0, 0}};
  // The layout is run once more just to get its handle boxes; the marks it places here are thrown
  // away.
  const std::vector<plan::draw::ObstacleBox> layout_handles =
      plan::draw::lay_out_marks(plan, caches.picture.picture, picked).handle_boxes;
  // Tells whether a box touches any handle once that handle is grown by its own margin. Inside the
  // inner lambda h is a handle box and hides the harness.
  const auto over = [&](const geom::PlanBox& box) {
    return std::ranges::any_of(layout_handles, [&](const plan::draw::ObstacleBox& h) {
      return plan::draw::boxes_overlap(box, plan::draw::grow_box(h.box, h.margin));
    });
  };
  for (const plan::draw::PlacedPlanMark& mark : caches.marks.picked.placed.plan_marks) {
    // A number at its fallback spot, or one the layout has itself flagged as over the handles, is
    // exempt from the rule.
    if (mark.set_at_fallback || mark.over_handles) continue;
    EXPECT_FALSE(over(plan::draw::box_around(mark.centre, mark.half_width, mark.half_height)));
  }
  for (const plan::draw::PlanDrawItem& item : caches.painted.items) {
    const auto* label = std::get_if<plan::draw::LabelItem>(&item);
    if (!label || !is_number(item)) continue;
    EXPECT_FALSE(plan::draw::box_overlaps_handle(
        handles, plan::draw::box_around(label->centre, label->half_width, label->half_height)));
  }
  // With the carpet on the wall lengths show, and the picked room's move.
  h.screen.editor->job.layout.reset();
  h.frame();
  EXPECT_EQ(caches.picked_picture.rebuilds, 1u);
  ASSERT_FALSE(caches.picked_picture.picture.wall_labels.empty());
  for (const plan::draw::PlacedWallLabel& label : caches.picked_picture.picture.wall_labels) {
    // Only the unflagged wall lengths of room 0 in group 0 have to keep clear of these handles;
    // the other labels are passed over.
    if (label.flag != 0 || label.group != 0 || label.room != 0) continue;
    EXPECT_FALSE(over(plan::draw::box_around(label.centre, label.half_width, label.half_height)));
  }
  h.frame();
  // A second still frame must not build the picked room's picture again.
  EXPECT_EQ(caches.picked_picture.rebuilds, 1u);
}

TEST(PlanPainting, HidingTheGridTakesTheGridAway) {
  PaintHarness h;
  h.frame();
  EXPECT_EQ(canvas_caches(h.screen).grid.builds, 1u);
  // This replaces the whole set of hidden layers, so heights is named again beside the grid.
  h.screen.hidden_layers = layer_heights | layer_grid;
  h.ui.wheel = 1;  // a new view: a shown grid would be built again
  h.frame();
  EXPECT_EQ(canvas_caches(h.screen).grid.builds, 1u);
}

// The pane's picture seeded by hand, painted through a recording painter.
struct SeededCanvas {
  // Everything a paint needs, without the pane or its frames. The caches live as long as the
  // fixture, so later paints of one test reuse what earlier ones left there.
  ui::test::UiHarness ui;
  plan::Plan plan;
  screen::CanvasCaches caches;
  RecordingPainter painter;
  screen::PanZoom view;
  std::optional<plan::RoomRef> hovered;
  bool carpet = false;

  // The change count is fixed at 7, so a test may alter the plan after seeding and still paint the
  // seeded items. With the ratio 1 to 1 and the untouched view, plan point (30, 0) lands on screen
  // point (30, 0).
  PlanPaintInput input(Layers hidden) {
    return {.plan = plan,
            .change_count = 7,
            .carpet_view = carpet,
            .hidden = hidden,
            .ratio = {1, 1},
            .text = {ui.look.fonts, ui.theme(), ui.colors()},
            .hovered_room = hovered};
  }
  void seed(plan::draw::DrawList items) {
    const PlanPaintInput in = input(0);
    // This must come before the items are put in. It builds a picture for the plan as it stands
    // and stores its key; done afterwards, the build would replace the seeded items. It also
    // accounts for one rebuild.
    current_plan_picture(caches.picture, in);  // the key of these inputs
    caches.picture.picture.items = std::move(items);
  }
  void paint(Layers hidden, const std::function<void(PlanPaintInput&)>& more = {}) {
    // The shapes are dropped before each paint, so a test sees the latest paint alone, while the
    // caches carry over.
    painter.shapes.clear();
    const CanvasPainter canvas{view, painter, ui.theme(), ui.colors(), {0, 0, 400, 300}};
    PlanPaintInput in = input(hidden);
    // The hook runs after the defaults are filled in, so it can add to them or override them. An
    // empty function is skipped.
    if (more) more(in);
    paint_plan_on_canvas(canvas, caches, in);
  }
};

plan::draw::LabelItem mark(std::uint8_t subject) {
  plan::draw::LabelItem l;
  l.subject.code = subject;
  l.text = "3'2";
  return l;
}

TEST(PlanPainting, TheLayersFilterRunsUnlessOnlyHeightsIsHidden) {
  SeededCanvas s;
  // Of the three items, the mark with subject 15 goes when Subfloor is hidden, which leaves the
  // fill and mark 6 and so a count of 2.
  s.seed({plan::draw::FillItem{{{0, 0}, {50, 0}, {0, 50}}, 1, 0}, mark(15), mark(6)});
  s.paint(layer_heights);
  EXPECT_EQ(s.caches.painted.items.size(), 3u);
  s.paint(layer_subfloor);  // Subfloor alone takes marks 15 and 16
  EXPECT_EQ(s.caches.painted.items.size(), 2u);
  s.paint(layer_grid);  // runs, drops nothing, and paints no grid
  EXPECT_EQ(s.caches.painted.items.size(), 3u);
  EXPECT_EQ(s.caches.grid.builds, 1u);  // only the frames before built one
}

TEST(PlanPainting, FillsArePaintedBeforeEveryLineAndText) {
  SeededCanvas s;
  // The list is out of painting order on purpose. The class 1 fill stands third but is painted
  // first, while the class 22 fill, in the furniture colour, comes after the line and the text.
  s.seed({plan::draw::LineItem{{0, 0}, {100, 0}, 4, 0}, mark(6),
          plan::draw::FillItem{{{0, 0}, {50, 0}, {0, 50}}, 1, 0},
          plan::draw::FillItem{{{0, 0}, {50, 0}, {0, 50}}, 22, 0}});
  s.paint(layer_heights | layer_grid);
  std::vector<PaintedShape::Kind> kinds;
  for (const PaintedShape& shape : s.painter.shapes) kinds.push_back(shape.kind);
  EXPECT_EQ(kinds,
            (std::vector<PaintedShape::Kind>{PaintedShape::Kind::mesh, PaintedShape::Kind::line,
                                             PaintedShape::Kind::text, PaintedShape::Kind::mesh}));
  EXPECT_EQ(s.painter.shapes[0].color, s.ui.colors().laid_room_fill);
  EXPECT_EQ(s.painter.shapes[3].color, s.ui.colors().furniture);
}

using Kind = PaintedShape::Kind;
// With the grid hidden the recorded shapes are the plan's alone, so the tests below can count them
// and pick them by index.
constexpr Layers no_grid = layer_heights | layer_grid;

std::vector<geom::PlanPoint> square_at(units::Length x, units::Length side = 100) {
  // The corner (x, 0) comes first, and tests tell one square from another by that first point.
  return {{x, 0}, {x + side, 0}, {x + side, side}, {x, side}};
}

// Rooms side by side, one a group, each its floor in the picture.
void seed_rooms(SeededCanvas& s, int count, plan::draw::DrawList more = {}) {
  // Room i covers x from 200 * i to 200 * i + 100, so room 1 runs from 200 to 300 with a gap on
  // either side. The floors go in first, so the fill of group i is item i and the extra items
  // follow.
  plan::draw::DrawList items;
  for (int i = 0; i < count; ++i) {
    s.plan.groups.emplace_back();
    s.plan.groups.back().rooms.emplace_back();
    s.plan.groups.back().rooms.back().outline = square_at(200 * i);
    items.push_back(plan::draw::FillItem{square_at(200 * i), 1, 0});
  }
  for (plan::draw::PlanDrawItem& item : more) items.push_back(std::move(item));
  // Seeding comes last, because it builds a picture from the plan and the rooms must be there by
  // then.
  s.seed(std::move(items));
}

std::size_t count_of(const std::vector<PaintedShape>& shapes, Kind kind, ui::Color color) {
  // The count comes back as a signed type; the cast lets tests compare it with unsigned numbers.
  return static_cast<std::size_t>(std::ranges::count_if(
      shapes, [&](const PaintedShape& p) { return p.kind == kind && p.color == color; }));
}

TEST(PlanPainting, LitRoomsAndOutlinesAreLitOnceOverTheFills) {
  SeededCanvas s;
  seed_rooms(s, 3, {plan::draw::LineItem{{0, 0}, {100, 0}, 4, 0}});
  const ui::Color lit = ui::readable_overlay_color(s.ui.colors(), s.ui.colors().laid_room_fill);
  s.hovered = plan::RoomRef{1, 0};
  s.paint(no_grid, [&](PlanPaintInput& in) {
    // Room 1 is also under the pointer; room 9 is gone from the plan.
    in.lit_rooms = {{0, 0}, {1, 0}, {9, 0}};
    in.lit_outlines = {square_at(400, 50)};
  });
  // Three floors, then room 0, the outline, the hovered room 1; the line last.
  ASSERT_EQ(s.painter.shapes.size(), 7u);
  // Room 1 is both in the list and under the pointer but adds one mesh, and the missing room 9
  // adds none: room 0, the outline and room 1 make 3.
  EXPECT_EQ(count_of(s.painter.shapes, Kind::mesh, lit), 3u);
  EXPECT_EQ(s.painter.shapes[3].points, s.painter.shapes[0].points);
  EXPECT_EQ(s.painter.shapes[4].points.size(), 4u);
  EXPECT_EQ(s.painter.shapes[5].points, s.painter.shapes[1].points);
  EXPECT_EQ(s.painter.shapes.back().kind, Kind::line);
}

TEST(PlanPainting, RoomsOnTheMoveAreDrawnAgainAndOutlinedInTheAccent) {
  SeededCanvas s;
  seed_rooms(s, 2);
  const ui::Color accent = s.ui.colors().accent;
  const ui::Color lit = ui::readable_overlay_color(s.ui.colors(), s.ui.colors().laid_room_fill);
  s.paint(no_grid, [&](PlanPaintInput& in) {
    in.moving_rooms = {{1, 0}};
    in.lit_rooms = {{1, 0}};                 // among the moving rooms: not lit under them
    in.lit_outlines = {square_at(210, 50)};  // inside room 1: lit over it, once
  });
  const std::vector<PaintedShape> outlines = s.painter.of_kind(Kind::polyline);
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_EQ(outlines[0].color, accent);
  EXPECT_EQ(outlines[0].width, 3);
  EXPECT_TRUE(outlines[0].closed);
  // The outline covers 210 to 260, inside room 1's 200 to 300, and gives the one lit mesh. A
  // second would mean that the moving room was lit as well, or the outline drawn twice.
  EXPECT_EQ(count_of(s.painter.shapes, Kind::mesh, lit), 1u);
  EXPECT_EQ(s.painter.shapes.back().kind, Kind::polyline);
  // A box select with Rooms hidden draws no rooms on top.
  s.paint(no_grid | layer_rooms, [&](PlanPaintInput& in) {
    in.moving_rooms = {{1, 0}};
    in.box_select = true;
  });
  EXPECT_TRUE(s.painter.of_kind(Kind::polyline).empty());
}

TEST(PlanPainting, AClearAccentDrawsTheMovingRoomsWithoutOutlines) {
  SeededCanvas s;
  seed_rooms(s, 1);
  // The canvas is put together by hand because the fixture's paint takes the theme's own colours.
  // The changed copy has to outlive the paint.
  ui::ThemeColors colors = s.ui.colors();
  colors.accent = {};
  const CanvasPainter canvas{s.view, s.painter, s.ui.theme(), colors, {0, 0, 400, 300}};
  PlanPaintInput in = s.input(no_grid);
  in.moving_rooms = {{0, 0}};
  paint_plan_on_canvas(canvas, s.caches, in);
  EXPECT_TRUE(s.painter.of_kind(Kind::polyline).empty());
  EXPECT_EQ(s.painter.of_kind(Kind::mesh).size(), 2u);  // the floor, and again on top
}

TEST(PlanPainting, RoomsAMoveWouldChangeGetAFaintFillAndADashedOutline) {
  SeededCanvas s;
  seed_rooms(s, 2);
  // The plan has two groups, so the room in group 5 does not exist and must be skipped without
  // adding a fill or a dash.
  s.paint(no_grid, [&](PlanPaintInput& in) { in.changed_rooms = {{1, 0}, {5, 0}}; });
  const ui::Color warn = s.ui.colors().warn_ink;
  EXPECT_EQ(count_of(s.painter.shapes, Kind::mesh, tenth_of(warn)), 1u);
  const std::vector<PaintedShape> lines = s.painter.of_kind(Kind::line);
  // 400 points round at 7 on, 4 off: 10 dashes an edge.
  EXPECT_EQ(lines.size(), 40u);
  for (const PaintedShape& line : lines) {
    EXPECT_EQ(line.color, warn);
    EXPECT_EQ(line.width, 2);
  }
  // Alpha is divided like the colour channels, and the result is rounded, not cut: 25.5 gives 26,
  // 1.5 gives 2 and 0.4 gives 0.
  EXPECT_EQ(tenth_of({255, 15, 4, 200}), (ui::Color{26, 2, 0, 20}));
}

TEST(PlanPainting, TheDraggedSeamIsDrawnAtItsNewPlace) {
  SeededCanvas s;
  seed_rooms(s, 1);
  const std::vector<SeamSegment> seam{{{10, 0}, {10, 100}}};
  s.paint(no_grid, [&](PlanPaintInput& in) { in.seam_segments = seam; });
  EXPECT_TRUE(s.painter.of_kind(Kind::line).empty());  // moved by nothing yet
  s.paint(no_grid, [&](PlanPaintInput& in) {
    in.seam_segments = seam;
    in.seam_offset = 20;
  });
  std::vector<PaintedShape> lines = s.painter.of_kind(Kind::line);
  ASSERT_EQ(lines.size(), 1u);
  // Without seam_across the offset goes to x: 10 + 20 = 30, with both y values kept.
  EXPECT_EQ(lines[0].points, (std::vector<ScreenPoint>{{30, 0}, {30, 100}}));
  EXPECT_EQ(lines[0].color, s.ui.colors().accent);
  EXPECT_EQ(lines[0].width, 3);
  s.paint(no_grid, [&](PlanPaintInput& in) {
    in.seam_segments = seam;
    in.seam_offset = -5;
    in.seam_across = true;
  });
  lines = s.painter.of_kind(Kind::line);
  ASSERT_EQ(lines.size(), 1u);
  // With seam_across it goes to y: 0 - 5 = -5 and 100 - 5 = 95, while x stays at 10.
  EXPECT_EQ(lines[0].points, (std::vector<ScreenPoint>{{10, -5}, {10, 95}}));
}

plan::draw::LabelItem furniture_words() {
  plan::draw::LabelItem l = mark(plan::draw::subject_furniture);
  // The text differs from that of the other marks, so the test can recognise the furniture's words
  // among the painted shapes.
  l.text = "Sofa";
  return l;
}

TEST(PlanPainting, OverACarpetLayoutTheFurnitureGoesOverTheSeamsAndPlanLabelsGo) {
  SeededCanvas s;
  s.carpet = true;  // as always over a layout
  const layout::CarpetLayout carpet;
  // Six items with the floor. Over the layout the floor and the wall face stay in the list, which
  // makes 2; with Seams hidden the furniture outline and words stay too, which makes 4.
  seed_rooms(s, 1,
             {plan::draw::LineItem{{0, 0}, {50, 0}, plan::draw::class_furniture_outline, 0},
              furniture_words(), mark(plan::draw::subject_wall_length),
              plan::draw::LineItem{{0, 0}, {9, 9}, plan::draw::class_mark_leader, 0},
              plan::draw::LineItem{{0, 50}, {100, 50}, plan::draw::class_wall_face, 0}});
  const auto with_layout = [&](PlanPaintInput& in) {
    in.carpet_layout = &carpet;
    in.moving_rooms = {{0, 0}};  // painted before the furniture
  };
  s.paint(no_grid, with_layout);
  // The wall length and the leader go; the furniture outline and words
  // leave the list and come last, after the rooms on the move.
  EXPECT_EQ(s.caches.painted.items.size(), 2u);
  // The checks below index back from the end, so a short list has to stop the test here.
  ASSERT_GE(s.painter.shapes.size(), 3u);
  const std::size_t n = s.painter.shapes.size();
  ASSERT_EQ(s.painter.shapes[n - 1].kind, Kind::text);
  ASSERT_FALSE(s.painter.shapes[n - 1].text.layout.sections.empty());
  EXPECT_EQ(s.painter.shapes[n - 1].text.layout.sections.front().text, "Sofa");
  // Before it the outline's dashes, after the moving room's outline.
  std::size_t k = n - 1;
  while (k > 0 && s.painter.shapes[k - 1].kind == Kind::line) --k;
  // By now k has stepped back over the run of lines just before the words. A value below n - 1
  // means there was at least one dash, and shape k - 1 is what was painted before them.
  EXPECT_LT(k, n - 1);
  ASSERT_GT(k, 0u);
  EXPECT_EQ(s.painter.shapes[k - 1].kind, Kind::polyline);
  // With the Seams layer hidden the furniture stays in the list.
  s.paint(no_grid | layer_seams, with_layout);
  EXPECT_EQ(s.caches.painted.items.size(), 4u);
  EXPECT_TRUE(s.caches.painted.aside.labels.empty());
  EXPECT_EQ(s.painter.shapes.back().kind, Kind::polyline);
}

TEST(PlanPainting, TheCanvasOwnStartMarkLeavesThePicture) {
  SeededCanvas s;
  seed_rooms(s, 1, {plan::draw::RingItem{{0, 0}, 3}});
  // The start lies at (0, 0), the same point as the seeded ring's centre, so the ring counts as
  // the picture's own drawing of this start.
  const PickedStart start{0, plan::StartPoint{{0, 0}, {1, 0}, {0, 1}}};
  s.paint(no_grid, [&](PlanPaintInput& in) { in.canvas_start = start; });
  EXPECT_EQ(s.caches.painted.items.size(), 1u);
  EXPECT_TRUE(s.painter.of_kind(Kind::circle).empty());
  // While a wall is dragged the picture keeps its own.
  s.paint(no_grid, [&](PlanPaintInput& in) {
    in.canvas_start = start;
    in.wall_or_corner_drag = true;
  });
  EXPECT_EQ(s.caches.painted.items.size(), 2u);
  EXPECT_EQ(s.painter.of_kind(Kind::circle).size(), 1u);
}

TEST(PlanPainting, OnlyThePickedStartsArmsLeaveThePicture) {
  SeededCanvas s;
  using plan::draw::LineItem;
  seed_rooms(s, 1,
             {LineItem{{2, 0}, {8, 0}, plan::draw::class_start_arms, 0},
              LineItem{{502, 500}, {508, 500}, plan::draw::class_start_arms, 0}});
  // The first pair of arms begins 2 units from this start and goes; the second, near (500, 500),
  // belongs elsewhere and has to stay.
  const PickedStart start{0, plan::StartPoint{{0, 0}, {1, 0}, {0, 1}}};
  s.paint(no_grid, [&](PlanPaintInput& in) { in.canvas_start = start; });
  std::vector<geom::PlanPoint> arms;
  for (const plan::draw::PlanDrawItem& item : s.caches.painted.items) {
    const auto* line = std::get_if<LineItem>(&item);
    // The line's first point is kept, so the check shows which arms survived and not just how
    // many.
    if (line && line->draw_class == plan::draw::class_start_arms) arms.push_back(line->a);
  }
  EXPECT_EQ(arms, (std::vector<geom::PlanPoint>{{502, 500}}));
}

TEST(PlanPainting, APreviewPlanIsDrawnInsteadAndNeverCached) {
  SeededCanvas s;
  seed_rooms(s, 1);
  plan::Plan preview = s.plan;
  // Moving the copy's room to x = 50 lets its floor be told from the cached one at x = 0.
  preview.groups[0].rooms[0].outline = square_at(50);
  const auto starts_at = [&](ScreenPoint p) {
    return std::ranges::any_of(s.painter.of_kind(Kind::mesh), [&](const PaintedShape& m) {
      return !m.points.empty() && m.points.front() == p;
    });
  };
  s.paint(no_grid, [&](PlanPaintInput& in) { in.preview = &preview; });
  // The one rebuild is the seeding's. Painting the preview neither counts as a build nor replaces
  // the seeded picture, which the next paint still finds.
  EXPECT_EQ(s.caches.picture.rebuilds, 1u);
  EXPECT_TRUE(s.caches.painted.items.empty());
  EXPECT_TRUE(starts_at({50, 0}));
  EXPECT_FALSE(starts_at({0, 0}));
  s.paint(no_grid);
  EXPECT_EQ(s.caches.picture.rebuilds, 1u);
  EXPECT_EQ(s.caches.painted.items.size(), 1u);
  EXPECT_TRUE(starts_at({0, 0}));
}

TEST(PlanPainting, ANailedRoomShowsItsJoistsUnlessJoistsAreHidden) {
  SeededCanvas s;
  s.plan.groups.emplace_back();
  plan::PlanRoom& room = s.plan.groups[0].rooms.emplace_back();
  room.id = "hall";
  room.outline = square_at(0, 4000);
  room.label_point = {2000, 2000};
  plan::HardSurfaceEntry entry;
  // The entry finds its room by this id, so it must match the one given to the room above.
  entry.room_id = "hall";
  entry.joists = std::optional<job::Joists>(job::Joists::y);
  entry.install = 0;
  s.plan.hard_surface.push_back(entry);
  // The seeded list holds the floor and no joists, so any joist found in the painted list was
  // added while painting.
  s.seed({plan::draw::FillItem{square_at(0, 4000), plan::draw::class_hard_floor, 0}});
  const auto joists = [&] {
    return std::ranges::count_if(s.caches.painted.items, [](const plan::draw::PlanDrawItem& item) {
      const auto* line = std::get_if<plan::draw::LineItem>(&item);
      return line && line->draw_class == plan::draw::class_joist;
    });
  };
  s.paint(no_grid);
  EXPECT_GT(joists(), 0);
  s.paint(no_grid | layer_joists);
  EXPECT_EQ(joists(), 0);
}

// How often the list's commands step to a higher vertex offset; never down.
int vertex_offset_rises(const ImDrawList& list) {
  // ImGui adds a command's vertex offset to its indices, which is how a list with 16-bit indices
  // can reach past 65,536 vertices. Each rise marks a place where the list was split.
  unsigned int offset = 0;
  int rises = 0;
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    EXPECT_GE(cmd.VtxOffset, offset);
    if (cmd.VtxOffset > offset) ++rises;
    offset = cmd.VtxOffset;
  }
  return rises;
}

TEST(PlanPainting, ThePickedRoomUnderThePointerIsLitOverTheFills) {
  SeededCanvas s;
  const std::vector<geom::PlanPoint> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  s.plan.groups.emplace_back();
  s.plan.groups[0].rooms.emplace_back();
  s.plan.groups[0].rooms[0].outline = square;
  s.seed({plan::draw::FillItem{square, 1, 0}, plan::draw::LineItem{{0, 0}, {100, 0}, 4, 0}});
  s.hovered = plan::RoomRef{0, 0};
  s.paint(layer_heights | layer_grid);
  ASSERT_EQ(s.painter.shapes.size(), 3u);
  EXPECT_EQ(s.painter.shapes[0].color, s.ui.colors().laid_room_fill);
  EXPECT_EQ(s.painter.shapes[1].kind, PaintedShape::Kind::mesh);
  EXPECT_EQ(s.painter.shapes[1].color,
            ui::readable_overlay_color(s.ui.colors(), s.ui.colors().laid_room_fill));
  EXPECT_EQ(s.painter.shapes[2].kind, PaintedShape::Kind::line);

  // The change count stays the same, so the seeded items remain and only the lit mesh goes: 3
  // shapes become 2.
  s.plan.groups[0].rooms[0].locked = true;  // a locked room is not lit
  s.paint(layer_heights | layer_grid);
  EXPECT_EQ(s.painter.shapes.size(), 2u);
  s.hovered = plan::RoomRef{3, 0};  // gone from the plan: skipped
  s.paint(layer_heights | layer_grid);
  EXPECT_EQ(s.painter.shapes.size(), 2u);
}

TEST(PlanPainting, MeshesPastSixteenBitIndicesSplitByVertexOffset) {
  ui::test::UiHarness ui;
  ui.frame([&](ui::FrameContext&) {
    // The window's draw list exists only while a frame is open, so the painting is done inside the
    // callback.
    DrawListPainter painter(*ImGui::GetWindowDrawList());
    std::vector<MeshVertex> quad{{{0, 0}, ui.colors().wall},
                                 {{9, 0}, ui.colors().wall},
                                 {{0, 9}, ui.colors().wall},
                                 {{9, 9}, ui.colors().wall}};
    const std::vector<std::uint32_t> indices{0, 1, 2, 2, 1, 3};
    // Every quad brings four vertices and indices that start again at 0, so the painter has to
    // shift them. 17,500 * 4 = 70,000 is past what 16 bits can number.
    for (int i = 0; i < 17'500; ++i) painter.mesh(quad, indices);  // 70,000 vertices
  });
  const ImDrawList* list = biggest_list();
  ASSERT_NE(list, nullptr);
  EXPECT_GE(list->VtxBuffer.Size, 70'000);
  EXPECT_GE(vertex_offset_rises(*list), 1);
}

TEST(PlanPainting, AHundredRoomPlanPaintsInOneFrame) {
  PaintHarness h(plan::editor_fixtures::open_editor(test_data::many_rooms_job(100)));
  h.frame();
  EXPECT_EQ(h.rebuilds(), 1u);
  // Four notches in, the walls' hatch takes the list past 16-bit indices.
  for (int i = 0; i < 4; ++i) {
    h.ui.wheel = 1;
    h.frame();
  }
  // One picture for the fit and one for each of the four notches.
  EXPECT_EQ(h.rebuilds(), 5u);
  const ImDrawList* list = biggest_list();
  ASSERT_NE(list, nullptr);
  EXPECT_GT(list->VtxBuffer.Size, 65'535);
  EXPECT_GE(list->CmdBuffer.Size, 2);
  EXPECT_GE(vertex_offset_rises(*list), 1);
}

// One section laid out again against a picture at another scale: the
// other section's numbers and zeros stay exactly as they were and first,
// the section's own are placed anew, clear of them.
TEST(PlanPainting, OneSectionsNumbersAreLaidOutAgainAndTheOthersKept) {
  CanvasHarness h(plan::editor_fixtures::open_editor(
      plan::recompute_fixtures::job_of({plan::recompute_fixtures::row_section("S1", "A"),
                                        plan::recompute_fixtures::row_section("S2", "B")})));
  const plan::Plan& plan = h.screen.editor->plan;
  // The group count stands for not found, since no valid index reaches it; the check after the
  // loop relies on that.
  std::size_t section = plan.groups.size();
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    if (plan.groups[g].section_id == "S2") section = g;
  }
  ASSERT_LT(section, plan.groups.size());
  const PlanTextContext text{h.ui.look.fonts, h.ui.theme(), h.ui.colors()};
  const plan::draw::PlanDrawing before = build_plan_picture(plan, false, text, 1, 16);
  const plan::draw::PlanDrawing after = build_plan_picture(plan, false, text, 1, 24);
  const plan::draw::PlacedMarks old = lay_out_marks_on_screen(plan, before, text);
  // The old marks are passed in so that the other section's are taken over from them, though they
  // were measured on the picture at 1 to 16.
  const plan::draw::PlacedMarks again =
      lay_out_section_marks_on_screen(plan, after, text, section, old);
  // A full layout at the new scale gives the sizes that the section's own numbers should come out
  // with.
  const plan::draw::PlacedMarks fresh = lay_out_marks_on_screen(plan, after, text);

  const auto of = [](const plan::draw::PlacedMarks& p, std::size_t g, bool in) {
    std::vector<plan::draw::PlacedPlanMark> out;
    for (const plan::draw::PlacedPlanMark& m : p.plan_marks) {
      // Comparing the match with the flag makes one filter serve both ways: true picks the marks
      // of group g, false all the others. The order is kept.
      if ((m.group == g) == in) out.push_back(m);
    }
    return out;
  };
  const std::vector<plan::draw::PlacedPlanMark> kept = of(old, section, false);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(of(again, section, false), kept);
  std::vector<plan::draw::PlacedZeroMark> kept_zeros;
  for (const plan::draw::PlacedZeroMark& z : old.zero_marks) {
    if (z.group != section) kept_zeros.push_back(z);
  }
  // This has to stop the test when there are too few zeros, because the std::equal below would
  // otherwise read past the end.
  ASSERT_GE(again.zero_marks.size(), kept_zeros.size());
  EXPECT_TRUE(std::equal(kept_zeros.begin(), kept_zeros.end(), again.zero_marks.begin()));
  // The section's own: as many as before, measured at the new scale.
  const std::vector<plan::draw::PlacedPlanMark> redone = of(again, section, true);
  ASSERT_EQ(redone.size(), of(old, section, true).size());
  ASSERT_FALSE(redone.empty());
  // Text keeps its size on screen, so it covers more of the plan at a smaller scale: 30 points are
  // 480 units at 1 to 16 and 720 at 1 to 24.
  EXPECT_GT(redone.front().half_width, of(old, section, true).front().half_width);
  EXPECT_EQ(redone.front().half_width, of(fresh, section, true).front().half_width);
  // The kept and the new numbers must come back merged in owner order, not simply one group after
  // the other.
  EXPECT_TRUE(std::is_sorted(again.plan_marks.begin(), again.plan_marks.end(),
                             plan::draw::mark_owner_order));
  // Clear of the kept numbers placed beside their walls.
  for (const plan::draw::PlacedPlanMark& n : redone) {
    if (n.set_at_fallback) continue;
    const geom::PlanBox nb = plan::draw::box_around(n.centre, n.half_width, n.half_height);
    for (const plan::draw::PlacedPlanMark& k : kept) {
      if (k.set_at_fallback) continue;
      const geom::PlanBox kb = plan::draw::box_around(k.centre, k.half_width, k.half_height);
      // The comparisons are strict, so boxes that merely touch pass: one ending at x = 110 and one
      // starting at 110 do not overlap.
      EXPECT_FALSE(nb.min_x < kb.max_x && kb.min_x < nb.max_x && nb.min_y < kb.max_y &&
                   kb.min_y < nb.max_y);
    }
  }
}

}  // namespace
}  // namespace plyfold::app::canvas
