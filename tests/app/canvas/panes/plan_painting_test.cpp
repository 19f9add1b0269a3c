#include "app/canvas/scene/plan_painting.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/canvas/gestures/canvas_clicks.hpp"
#include "app/canvas/painters/recording_painter.hpp"
#include "app/screen/session/screen_fixtures.hpp"
#include "app/ui/core/contrast.hpp"
#include "canvas_harness.hpp"
#include "layout/trials/rolls.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/draw/basics/leader_fixtures.hpp"
#include "plan/draw/composed/mark_layout.hpp"
#include "plan/draw/figures/room_tags.hpp"
#include "plan/edit/moves/stairs_edits.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/drag_snap.hpp"
#include "plan/snap/snap_set.hpp"
#include "report/fixtures.hpp"
#include "tests/data/solve_fixtures.hpp"

namespace plyfold::app::canvas {
namespace {

// The whole pane, painting.
struct PaintHarness : CanvasHarness {
  explicit PaintHarness(plan::PlanEditor editor = plan::editor_fixtures::open_editor())
      : CanvasHarness(std::move(editor)) {
    paint = true;
  }
  std::uint64_t rebuilds() { return canvas_caches(screen).picture.rebuilds; }
};

TEST(PlanPainting, PanningReusesThePictureAndZoomingRebuildsIt) {
  PaintHarness h;
  h.frame();
  EXPECT_EQ(h.rebuilds(), 1u);  // the fit's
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
  h.ui.wheel = 1;
  h.frame();
  h.frame();
  EXPECT_EQ(h.rebuilds(), 3u);
  h.screen.view.fitted = false;  // asked to fit again
  h.frame();
  EXPECT_EQ(h.rebuilds(), 4u);
  ++h.screen.editor->change_count;  // an edit
  h.frame();
  h.frame();
  EXPECT_EQ(h.rebuilds(), 5u);
}

std::size_t hatch_lines(const plan::draw::DrawList& items) {
  std::size_t n = 0;
  for (const plan::draw::PlanDrawItem& item : items) {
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
  const PictureCache& cache = canvas_caches(h.screen).picture;
  ASSERT_TRUE(cache.hatch_window);
  const std::uint64_t zoomed = h.rebuilds();
  // The whole plan's hatch at this ratio, against the window's.
  const ui::ThemeColors& colors = h.ui.colors();
  const plan::draw::PlanDrawing whole =
      build_plan_picture(h.screen.editor->plan, false, {h.ui.look.fonts, h.ui.theme(), colors},
                         cache.key->a, cache.key->b);
  EXPECT_LT(hatch_lines(cache.picture.items) * 3, hatch_lines(whole.items));
  // A pan of 60 points stays inside the window; one of two views' widths
  // leaves it and builds the picture once more.
  h.ui.mouse_down[2] = true;
  for (int i = 0; i < 60; ++i) {
    h.ui.move_to(600.0f + static_cast<float>(i), 400);
    h.frame();
  }
  EXPECT_EQ(h.rebuilds(), zoomed);
  for (int i = 0; i < 24; ++i) {
    h.ui.move_to(660.0f - 100.0f * static_cast<float>(i), 400);
    h.frame();
  }
  h.ui.mouse_down[2] = false;
  h.frame();
  EXPECT_GT(h.rebuilds(), zoomed);
  EXPECT_LE(h.rebuilds(), zoomed + 2);
}

bool is_number(const plan::draw::PlanDrawItem& item) {
  const auto* label = std::get_if<plan::draw::LabelItem>(&item);
  return label && (label->subject.code == plan::draw::subject_mark ||
                   label->subject.code == plan::draw::subject_room_mark);
}

void carpet_off(PaintHarness& h) {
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
  for (const plan::draw::PlacedPlanMark& mark : caches.marks.all.placed.plan_marks) {
    if (!mark.set_at_fallback) ++placed;
  }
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
  h.screen.picked_rooms.ids = {plan.groups[0].rooms[0].id};
  h.frame();
  const screen::CanvasCaches& caches = canvas_caches(h.screen);
  EXPECT_EQ(caches.marks.layouts, 2u);  // every number, then the picked room's
  const plan::draw::DrawScale scale{caches.picture.key->a, caches.picture.key->b};
  const plan::draw::HandleBoxes handles = plan::draw::room_handle_boxes(plan, {0, 0}, scale);
  ASSERT_FALSE(handles.boxes.empty());
  // The numbers' own handle test: the layout's handle boxes grown by their margins.
  const std::vector<plan::RoomRef> picked{{0, 0}};
  const std::vector<plan::draw::ObstacleBox> layout_handles =
      plan::draw::lay_out_marks(plan, caches.picture.picture, picked).handle_boxes;
  const auto over = [&](const geom::PlanBox& box) {
    return std::ranges::any_of(layout_handles, [&](const plan::draw::ObstacleBox& h) {
      return plan::draw::boxes_overlap(box, plan::draw::grow_box(h.box, h.margin));
    });
  };
  for (const plan::draw::PlacedPlanMark& mark : caches.marks.picked.placed.plan_marks) {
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
    if (label.flag != 0 || label.group != 0 || label.room != 0) continue;
    EXPECT_FALSE(over(plan::draw::box_around(label.centre, label.half_width, label.half_height)));
  }
  h.frame();
  EXPECT_EQ(caches.picked_picture.rebuilds, 1u);
}

TEST(PlanPainting, HidingTheGridTakesTheGridAway) {
  PaintHarness h;
  h.frame();
  EXPECT_EQ(canvas_caches(h.screen).grid.builds, 1u);
  h.screen.hidden_layers = layer_heights | layer_grid;
  h.ui.wheel = 1;  // a new view: a shown grid would be built again
  h.frame();
  EXPECT_EQ(canvas_caches(h.screen).grid.builds, 1u);
}

// The pane's picture seeded by hand, painted through a recording painter.
struct SeededCanvas {
  ui::test::UiHarness ui;
  plan::Plan plan;
  screen::CanvasCaches caches;
  RecordingPainter painter;
  screen::PanZoom view;
  std::optional<plan::RoomRef> hovered;
  bool carpet = false;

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
    current_plan_picture(caches.picture, in);  // the key of these inputs
    caches.picture.picture.items = std::move(items);
  }
  void paint(Layers hidden, const std::function<void(PlanPaintInput&)>& more = {}) {
    painter.shapes.clear();
    const CanvasPainter canvas{view, painter, ui.theme(), ui.colors(), {0, 0, 400, 300}};
    PlanPaintInput in = input(hidden);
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
constexpr Layers no_grid = layer_heights | layer_grid;

std::vector<geom::PlanPoint> square_at(units::Length x, units::Length side = 100) {
  return {{x, 0}, {x + side, 0}, {x + side, side}, {x, side}};
}

// Rooms side by side, one a group, each its floor in the picture.
void seed_rooms(SeededCanvas& s, int count, plan::draw::DrawList more = {}) {
  plan::draw::DrawList items;
  for (int i = 0; i < count; ++i) {
    s.plan.groups.emplace_back();
    s.plan.groups.back().rooms.emplace_back();
    s.plan.groups.back().rooms.back().outline = square_at(200 * i);
    items.push_back(plan::draw::FillItem{square_at(200 * i), 1, 0});
  }
  for (plan::draw::PlanDrawItem& item : more) items.push_back(std::move(item));
  s.seed(std::move(items));
}

std::size_t count_of(const std::vector<PaintedShape>& shapes, Kind kind, ui::Color color) {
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
  EXPECT_EQ(lines[0].points, (std::vector<ScreenPoint>{{10, -5}, {10, 95}}));
}

plan::PlanFurniture sofa(const geom::PlanBox& box) {
  plan::PlanFurniture piece;
  piece.piece.name = "Sofa";
  piece.box = box;
  return piece;
}

plan::draw::LabelItem furniture_words() {
  plan::draw::LabelItem l = mark(plan::draw::subject_furniture);
  l.text = "Sofa";
  return l;
}

TEST(PlanPainting, OverACarpetLayoutTheFurnitureGoesOverTheSeamsAndPlanLabelsGo) {
  SeededCanvas s;
  s.carpet = true;  // as always over a layout
  const layout::CarpetLayout carpet;
  seed_rooms(s, 1,
             {plan::draw::LineItem{{0, 0}, {50, 0}, plan::draw::class_furniture_outline, 0},
              furniture_words(), mark(plan::draw::subject_wall_length),
              plan::draw::LineItem{{0, 0}, {9, 9}, plan::draw::class_mark_leader, 0},
              plan::draw::LineItem{{0, 50}, {100, 50}, plan::draw::class_wall_face, 0}});
  s.plan.groups[0].rooms[0].furniture.push_back(sofa({0, 0, 100, 100}));  // whose words these are
  const auto with_layout = [&](PlanPaintInput& in) {
    in.carpet_layout = &carpet;
    in.moving_rooms = {{0, 0}};  // painted before the furniture
  };
  s.paint(no_grid, with_layout);
  // The wall length and the leader go; the furniture outline and words
  // leave the list and come last, after the rooms on the move.
  EXPECT_EQ(s.caches.painted.items.size(), 2u);
  ASSERT_GE(s.painter.shapes.size(), 3u);
  const std::size_t n = s.painter.shapes.size();
  ASSERT_EQ(s.painter.shapes[n - 1].kind, Kind::text);
  ASSERT_FALSE(s.painter.shapes[n - 1].text.layout.sections.empty());
  EXPECT_TRUE(s.painter.shapes[n - 1].text.layout.sections.front().text.starts_with("Sofa"));
  // Before it the outline's dashes, after the moving room's outline.
  std::size_t k = n - 1;
  while (k > 0 && s.painter.shapes[k - 1].kind == Kind::line) --k;
  EXPECT_LT(k, n - 1);
  ASSERT_GT(k, 0u);
  EXPECT_EQ(s.painter.shapes[k - 1].kind, Kind::polyline);
  // With the Seams layer hidden the furniture stays in the list.
  s.paint(no_grid | layer_seams, with_layout);
  EXPECT_EQ(s.caches.painted.items.size(), 4u);
  EXPECT_TRUE(s.caches.painted.aside.labels.empty());
  EXPECT_EQ(s.painter.shapes.back().kind, Kind::polyline);
}

bool boxes_meet(const geom::PlanBox& a, const geom::PlanBox& b, units::Length margin) {
  return a.min_x - margin < b.max_x && b.min_x - margin < a.max_x && a.min_y - margin < b.max_y &&
         b.min_y - margin < a.max_y;
}

geom::PlanBox label_box(const plan::draw::PlanDrawItem& item) {
  const auto& l = std::get<plan::draw::LabelItem>(item);
  return plan::draw::box_around(l.centre, l.half_width, l.half_height);
}

// A room wider than the roll, laid with one seam, and a sofa across it.
TEST(PlanPainting, InTheSeamsViewFurnitureWordsAcrossASeamArePlacedAgainClearOfIt) {
  using report::fixtures::ft;
  job::Product berber = report::fixtures::carpet("Berber");
  berber.roll = "12'";
  const job::Job job = report::fixtures::job_with({berber});
  SeededCanvas s;
  s.plan = report::fixtures::plan_of(
      {report::fixtures::rect_room("r", "Living", 0, 0, 20 * ft, 16 * ft)});
  const layout::JobCarpetLayout laid =
      layout::lay_out_carpets(s.plan, {}, job.layout, job::ResolvedSettings{});
  ASSERT_EQ(laid.whole.rooms.size(), 1u);
  ASSERT_FALSE(laid.whole.rooms[0].seams.empty());
  const layout::SeamLine seam = laid.whole.rooms[0].seams[0];
  const geom::PlanBox seam_box{std::min(seam.x1, seam.x2), std::min(seam.y1, seam.y2),
                               std::max(seam.x1, seam.x2), std::max(seam.y1, seam.y2)};
  // The sofa's middle on the seam, well inside the room.
  const geom::PlanPoint mid{(seam.x1 + seam.x2) / 2, (seam.y1 + seam.y2) / 2};
  plan::PlanFurniture piece =
      sofa({mid.x - 3 * ft, mid.y - 2 * ft, mid.x + 3 * ft, mid.y + 2 * ft});
  piece.piece.width = {"6'", 6 * ft};
  piece.piece.depth = {"4'", 4 * ft};
  s.plan.groups[0].rooms[0].furniture.push_back(piece);
  s.carpet = true;
  s.view.scale = 0.075f;  // the room in the canvas
  const auto seams_view = [&](PlanPaintInput& in) {
    in.carpet_layout = &laid.whole;
    in.seams_or_cuts_view = true;
    in.ratio = {1, 4};
  };
  s.paint(no_grid, seams_view);
  // The picture's words sat on the seam; those painted keep clear of it
  // and of the seams drawing's labels.
  const FurnitureAside& aside = s.caches.painted.aside;
  ASSERT_FALSE(aside.labels.empty());
  EXPECT_TRUE(std::ranges::any_of(aside.labels, [&](const plan::draw::PlanDrawItem& item) {
    return boxes_meet(label_box(item), seam_box, 0);
  }));
  const FurnitureAside& over = s.caches.seams.furniture;
  ASSERT_EQ(over.labels.size(), aside.labels.size());
  const units::Length margin = plan::draw::scale_round_up(1, 4, 3);
  for (const plan::draw::PlanDrawItem& item : over.labels) {
    EXPECT_FALSE(boxes_meet(label_box(item), seam_box, margin - 1));
    for (const plan::draw::PlanDrawItem& seam_label : s.caches.seams.drawing.items) {
      if (std::holds_alternative<plan::draw::LabelItem>(seam_label)) {
        EXPECT_FALSE(boxes_meet(label_box(item), label_box(seam_label), margin - 1));
      }
    }
    // The words painted last are these.
    const auto& words = std::get<plan::draw::LabelItem>(item);
    EXPECT_TRUE(std::ranges::any_of(s.painter.of_kind(Kind::text), [&](const PaintedShape& t) {
      std::string all;
      for (const TextSection& section : t.text.layout.sections) all += section.text;
      return all == words.text;
    })) << words.text;
  }
  // A pan keeps the seams drawing and the words.
  s.view.offset = {3, 2};
  s.paint(no_grid, seams_view);
  EXPECT_EQ(s.caches.seams.builds, 1u);
  EXPECT_EQ(s.caches.seams.furniture_builds, 1u);
}

TEST(SeamsStep, FurnitureLinesAreCutUnderTheSeamLabels) {
  ui::test::UiHarness ui;
  const PlanTextContext text{ui.look.fonts, ui.theme(), ui.colors()};
  FurnitureAside aside;
  aside.lines.push_back(
      plan::draw::LineItem{{0, 50}, {400, 50}, plan::draw::class_furniture_outline, 0});
  report::SeamDrawing drawing;
  plan::draw::LabelItem label;
  label.centre = {200, 50};
  label.half_width = 40;
  label.half_height = 8;
  drawing.items.push_back(label);
  const FurnitureAside over = furniture_over_seams(
      plan::Plan{}, text, plan::draw::plan_canvas_options, 1, 1, {}, aside, drawing, {});
  EXPECT_TRUE(over.labels.empty());  // none set aside, none made
  ASSERT_EQ(over.lines.size(), 2u);
  for (const plan::draw::PlanDrawItem& item : over.lines) {
    const auto& line = std::get<plan::draw::LineItem>(item);
    EXPECT_TRUE(std::max(line.a.x, line.b.x) <= 160 || std::min(line.a.x, line.b.x) >= 240);
  }
}

std::size_t lines_of_class(const plan::draw::DrawList& items, std::uint8_t c) {
  return static_cast<std::size_t>(
      std::ranges::count_if(items, [&](const plan::draw::PlanDrawItem& item) {
        const auto* line = std::get_if<plan::draw::LineItem>(&item);
        return line && line->draw_class == c;
      }));
}

TEST(PlanPainting, WithThePatternShownMatchedRoomsGetTheirRepeatLinesAfterTheLeadingFills) {
  SeededCanvas s;
  seed_rooms(s, 2,
             {plan::draw::LineItem{{0, 10}, {100, 10}, plan::draw::class_plank, 0},
              plan::draw::LineItem{{0, 0}, {100, 0}, plan::draw::class_wall_face, 0}});
  s.plan.groups[0].rooms[0].id = "living";
  s.plan.groups[1].rooms[0].id = "den";
  // The living room was laid 10 to the left of where it is now; the den
  // has been reshaped since.
  report::PatternRoom living;
  living.room = "living";
  living.outline = square_at(-10);
  living.length_repeat = 40;
  living.length_lines = {{{30, 0}, {30, 100}}};
  report::PatternRoom den = living;
  den.room = "den";
  den.outline = square_at(200, 50);
  report::PatternRoom fine = living;  // a repeat under 3 points on screen
  fine.length_repeat = 2;
  fine.length_lines = {{{20, 0}, {20, 100}}};
  const report::PatternPlan pattern{living, den, fine};
  s.paint(no_grid, [&](PlanPaintInput& in) { in.pattern = &pattern; });
  const plan::draw::DrawList& items = s.caches.painted.items;
  ASSERT_EQ(items.size(), 5u);
  EXPECT_TRUE(std::holds_alternative<plan::draw::FillItem>(items[0]));
  EXPECT_TRUE(std::holds_alternative<plan::draw::FillItem>(items[1]));
  EXPECT_EQ(std::get<plan::draw::LineItem>(items[2]).draw_class, plan::draw::class_plank);
  EXPECT_EQ(items[3], (plan::draw::PlanDrawItem{plan::draw::LineItem{
                          {40, 0}, {40, 100}, plan::draw::class_over_floor, 0}}));
  EXPECT_EQ(std::get<plan::draw::LineItem>(items[4]).draw_class, plan::draw::class_wall_face);
  // The rooms on the move carry their own lines over them.
  const auto painted_at_40 = [&] {
    return std::ranges::count_if(s.painter.shapes, [](const PaintedShape& p) {
      return !p.points.empty() && p.points.front() == ScreenPoint{40, 0};
    });
  };
  const auto still = painted_at_40();
  EXPECT_GT(still, 0);
  s.paint(no_grid, [&](PlanPaintInput& in) {
    in.pattern = &pattern;
    in.moving_rooms = {{0, 0}};
  });
  EXPECT_EQ(painted_at_40(), 2 * still);
  // Off: none, and the list is made again.
  s.paint(no_grid);
  EXPECT_EQ(lines_of_class(s.caches.painted.items, plan::draw::class_over_floor), 0u);
  EXPECT_EQ(painted_at_40(), 0);
}

TEST(PlanPainting, TheRoomsOnTheMoveCarryTheirNamesAndWallLengthsOverThem) {
  SeededCanvas s;
  plan::draw::LabelItem name = mark(plan::draw::subject_room_name);
  name.text = "Den";
  name.centre = {250, 50};
  name.subject.payload = {1, 0};
  plan::draw::LabelItem length = mark(plan::draw::subject_wall_length);
  length.centre = {250, 90};
  plan::draw::LabelItem other = mark(plan::draw::subject_room_name);
  other.text = "Hall";
  other.centre = {50, 50};
  seed_rooms(s, 2, {name, length, other});
  const auto painted = [&](std::string_view text) {
    return std::ranges::count_if(s.painter.of_kind(Kind::text), [&](const PaintedShape& t) {
      return !t.text.layout.sections.empty() && t.text.layout.sections.front().text == text;
    });
  };
  s.paint(no_grid, [&](PlanPaintInput& in) { in.moving_rooms = {{1, 0}}; });
  EXPECT_EQ(painted("Den"), 2);
  EXPECT_EQ(painted("3'2"), 2);
  EXPECT_EQ(painted("Hall"), 1);
}

// A job of two measured sections, each a row of rooms.
struct TwoSections {
  CanvasHarness h{plan::editor_fixtures::open_editor(
      plan::recompute_fixtures::job_of({plan::recompute_fixtures::row_section("S1", "A"),
                                        plan::recompute_fixtures::row_section("S2", "B")}))};
  const plan::Plan& plan() const { return h.screen.editor->plan; }
  // The second section's group.
  std::size_t second() const {
    for (std::size_t g = 0; g < plan().groups.size(); ++g) {
      if (plan().groups[g].section_id == "S2") return g;
    }
    return plan().groups.size();
  }
  PlanTextContext text() { return {h.ui.look.fonts, h.ui.theme(), h.ui.colors()}; }
};

// A move's preview: the moved group's numbers go with it, drawn over it.
TEST(PlanPainting, DuringAMoveTheMovedGroupsNumbersAreDrawnAtTheNewPlace) {
  TwoSections t;
  const plan::Plan& plan = t.plan();
  const PlanTextContext text = t.text();
  screen::CanvasCaches caches;
  RecordingPainter painter;
  screen::PanZoom view;
  view.scale = 1.0f / 16;
  const CanvasPainter canvas{view, painter, t.h.ui.theme(), t.h.ui.colors(), {0, 0, 4000, 3000}};
  // The room names and areas hidden: the texts left are the numbers.
  PlanPaintInput in{
      .plan = plan, .change_count = 3, .ratio = {1, 16}, .text = text, .hovered_room = {}};
  in.hidden = no_grid | layer_rooms;
  paint_plan_on_canvas(canvas, caches, in);
  const std::vector<PaintedShape> still = painter.of_kind(Kind::text);
  const std::size_t group = 0;
  const geom::PlanPoint offset{1600, 0};
  plan::Plan moved = plan;
  plan::snap::shift_groups_in_plan(moved, std::vector<std::size_t>{group}, offset.x, offset.y);
  in.preview = &moved;
  in.moving = true;
  in.moving_groups = {group};
  in.move_offset = offset;
  for (std::size_t r = 0; r < plan.groups[group].rooms.size(); ++r)
    in.moving_rooms.push_back({group, r});
  painter.shapes.clear();
  paint_plan_on_canvas(canvas, caches, in);
  const std::vector<PaintedShape> during = painter.of_kind(Kind::text);
  const ScreenPoint d{plan_to_screen(canvas, offset).x - plan_to_screen(canvas, {0, 0}).x, 0};
  const auto painted_at = [&](const PaintedShape& t, ScreenPoint shift) {
    return std::ranges::count_if(during, [&](const PaintedShape& u) {
      return u.text.layout == t.text.layout &&
             std::abs(u.text.top_left.x - t.text.top_left.x - shift.x) < 0.01f &&
             std::abs(u.text.top_left.y - t.text.top_left.y - shift.y) < 0.01f;
    });
  };
  // Some numbers now stand moved by the offset, painted twice there (in
  // the plan and over the moving rooms) and no longer where they were;
  // the other group's stay.
  std::size_t travelled = 0, stayed = 0;
  for (const PaintedShape& t : still) {
    if (painted_at(t, d) == 2 && painted_at(t, {}) == 0) ++travelled;
    if (painted_at(t, {}) == 1) ++stayed;
  }
  EXPECT_GT(travelled, 0u);
  EXPECT_GT(stayed, 0u);
}

// A wall drag's preview of a measured room: its section's numbers are
// laid out against the preview, the other section's stay.
TEST(PlanPainting, DuringAWallDragTheDraggedSectionsNumbersFollowThePreview) {
  TwoSections t;
  const plan::Plan& plan = t.plan();
  const std::size_t section = t.second();
  ASSERT_LT(section, plan.groups.size());
  const PlanTextContext text = t.text();
  const plan::draw::PlanDrawing current = build_plan_picture(plan, false, text, 1, 16);
  const plan::draw::PlacedMarks old = lay_out_marks_on_screen(plan, current, text);
  plan::Plan preview = plan;
  plan::snap::shift_groups_in_plan(preview, std::vector<std::size_t>{section}, 0, 3200);
  const plan::draw::PlanDrawing picture = build_plan_picture(preview, false, text, 1, 16);
  PlanPaintInput in{.plan = plan, .ratio = {1, 16}, .text = text, .hovered_room = {}};
  in.preview = &preview;
  // Not a wall or corner drag, or a drawn room's: none.
  in.dragged_section = section;
  EXPECT_FALSE(dragged_section_marks(in, picture, &old));
  in.wall_or_corner_drag = true;
  in.dragged_section = std::nullopt;
  EXPECT_FALSE(dragged_section_marks(in, picture, &old));
  in.dragged_section = section;
  EXPECT_FALSE(dragged_section_marks(in, picture, nullptr));  // the numbers not shown
  const std::optional<plan::draw::PlacedMarks> got = dragged_section_marks(in, picture, &old);
  ASSERT_TRUE(got);
  std::size_t followed = 0;
  for (const plan::draw::PlacedPlanMark& m : got->plan_marks) {
    if (m.group != section) {
      EXPECT_TRUE(std::ranges::find(old.plan_marks, m) != old.plan_marks.end());
    } else if (!m.set_at_fallback) {
      EXPECT_GT(m.centre.y, 1600);
      ++followed;
    }
  }
  EXPECT_GT(followed, 0u);
}

TEST(PlanPainting, TheCanvasOwnStartMarkLeavesThePicture) {
  SeededCanvas s;
  seed_rooms(s, 1, {plan::draw::RingItem{{0, 0}, 3}});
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
  const PickedStart start{0, plan::StartPoint{{0, 0}, {1, 0}, {0, 1}}};
  s.paint(no_grid, [&](PlanPaintInput& in) { in.canvas_start = start; });
  std::vector<geom::PlanPoint> arms;
  for (const plan::draw::PlanDrawItem& item : s.caches.painted.items) {
    const auto* line = std::get_if<LineItem>(&item);
    if (line && line->draw_class == plan::draw::class_start_arms) arms.push_back(line->a);
  }
  EXPECT_EQ(arms, (std::vector<geom::PlanPoint>{{502, 500}}));
}

TEST(PlanPainting, APreviewPlanIsDrawnInsteadAndNeverCached) {
  SeededCanvas s;
  seed_rooms(s, 1);
  plan::Plan preview = s.plan;
  preview.groups[0].rooms[0].outline = square_at(50);
  const auto starts_at = [&](ScreenPoint p) {
    return std::ranges::any_of(s.painter.of_kind(Kind::mesh), [&](const PaintedShape& m) {
      return !m.points.empty() && m.points.front() == p;
    });
  };
  s.paint(no_grid, [&](PlanPaintInput& in) { in.preview = &preview; });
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
  entry.room_id = "hall";
  entry.joists = std::optional<job::Joists>(job::Joists::y);
  entry.install = 0;
  s.plan.hard_surface.push_back(entry);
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
    DrawListPainter painter(*ImGui::GetWindowDrawList());
    std::vector<MeshVertex> quad{{{0, 0}, ui.colors().wall},
                                 {{9, 0}, ui.colors().wall},
                                 {{0, 9}, ui.colors().wall},
                                 {{9, 9}, ui.colors().wall}};
    const std::vector<std::uint32_t> indices{0, 1, 2, 2, 1, 3};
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
  TwoSections t;
  const plan::Plan& plan = t.plan();
  const std::size_t section = t.second();
  ASSERT_LT(section, plan.groups.size());
  const PlanTextContext text = t.text();
  const plan::draw::PlanDrawing before = build_plan_picture(plan, false, text, 1, 16);
  const plan::draw::PlanDrawing after = build_plan_picture(plan, false, text, 1, 24);
  const plan::draw::PlacedMarks old = lay_out_marks_on_screen(plan, before, text);
  const plan::draw::PlacedMarks again =
      lay_out_section_marks_on_screen(plan, after, text, section, old);
  const plan::draw::PlacedMarks fresh = lay_out_marks_on_screen(plan, after, text);

  const auto of = [](const plan::draw::PlacedMarks& p, std::size_t g, bool in) {
    std::vector<plan::draw::PlacedPlanMark> out;
    for (const plan::draw::PlacedPlanMark& m : p.plan_marks) {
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
  ASSERT_GE(again.zero_marks.size(), kept_zeros.size());
  EXPECT_TRUE(std::equal(kept_zeros.begin(), kept_zeros.end(), again.zero_marks.begin()));
  // The section's own: as many as before, measured at the new scale.
  const std::vector<plan::draw::PlacedPlanMark> redone = of(again, section, true);
  ASSERT_EQ(redone.size(), of(old, section, true).size());
  ASSERT_FALSE(redone.empty());
  EXPECT_GT(redone.front().half_width, of(old, section, true).front().half_width);
  EXPECT_EQ(redone.front().half_width, of(fresh, section, true).front().half_width);
  EXPECT_TRUE(std::is_sorted(again.plan_marks.begin(), again.plan_marks.end(),
                             plan::draw::mark_owner_order));
  // Clear of the kept numbers placed beside their walls.
  for (const plan::draw::PlacedPlanMark& n : redone) {
    if (n.set_at_fallback) continue;
    const geom::PlanBox nb = plan::draw::box_around(n.centre, n.half_width, n.half_height);
    for (const plan::draw::PlacedPlanMark& k : kept) {
      if (k.set_at_fallback) continue;
      const geom::PlanBox kb = plan::draw::box_around(k.centre, k.half_width, k.half_height);
      EXPECT_FALSE(nb.min_x < kb.max_x && kb.min_x < nb.max_x && nb.min_y < kb.max_y &&
                   kb.min_y < nb.max_y);
    }
  }
}

// The picked room's start mark as the canvas paints it, in screen points:
// its ring of 8 round the spot, then each arm from 9 to 21 out with its
// head 3.5 to either side.
std::vector<ui::Rect> painted_start_mark_boxes(const screen::JobScreen& screen, plan::RoomRef ref) {
  for (const plan::StartMarkRecord& m : screen.editor->plan.groups[ref.group].start_marks) {
    if (m.room_index != ref.room) continue;
    const ScreenPoint p = anchor_screen_point({m.corner, m.x_direction, m.y_direction, 255},
                                              screen.view, screen.canvas_rect);
    std::vector<ui::Rect> boxes{{p.x - 8, p.y - 8, p.x + 8, p.y + 8}};
    for (const plan::PlanVector& d : {m.x_direction, m.y_direction}) {
      const float dx = static_cast<float>(d.x), dy = static_cast<float>(d.y);
      const ScreenPoint a{p.x + 9 * dx, p.y + 9 * dy}, b{p.x + 21 * dx, p.y + 21 * dy};
      boxes.push_back({std::min(a.x, b.x) - 3.5f, std::min(a.y, b.y) - 3.5f,
                       std::max(a.x, b.x) + 3.5f, std::max(a.y, b.y) + 3.5f});
    }
    return boxes;
  }
  return {};
}

TEST(PlanPainting, NoLabelLiesUnderThePickedRoomsStartMarkHoweverSmallTheRoom) {
  // Den, 12'0 across, zoomed out notch by notch until its start mark
  // fills much of it: with the numbers and with the wall lengths, no
  // painted label meets the mark.
  for (const bool carpet : {false, true}) {
    SCOPED_TRACE(carpet ? "wall lengths" : "numbers");
    PaintHarness h;
    if (!carpet) carpet_off(h);
    const plan::Plan& plan = h.screen.editor->plan;
    const std::optional<plan::RoomRef> den = plan::snap::room_ref_by_id(plan, "D1");
    ASSERT_TRUE(den);
    h.screen.picked_rooms.ids = {"D1"};
    h.frame();
    for (int notch = 0; notch < 6; ++notch) {
      SCOPED_TRACE(notch);
      // Too small at this zoom, the room shows no mark.
      const std::vector<ui::Rect> mark = start_targets(h.screen, {})
                                             ? painted_start_mark_boxes(h.screen, *den)
                                             : std::vector<ui::Rect>{};
      if (notch == 0) {
        ASSERT_EQ(mark.size(), 3u);  // fitted, Den shows its mark
      }
      for (const plan::draw::PlanDrawItem& item : canvas_caches(h.screen).painted.items) {
        const auto* label = std::get_if<plan::draw::LabelItem>(&item);
        if (!label) continue;
        const ScreenPoint lo = plan_to_screen(
            h.screen.view, h.screen.canvas_rect,
            {label->centre.x - label->half_width, label->centre.y - label->half_height});
        const ScreenPoint hi = plan_to_screen(
            h.screen.view, h.screen.canvas_rect,
            {label->centre.x + label->half_width, label->centre.y + label->half_height});
        for (const ui::Rect& m : mark) {
          EXPECT_FALSE(lo.x < m.right && m.left < hi.x && lo.y < m.bottom && m.top < hi.y)
              << "\"" << label->text << "\" under the start mark at " << m.left << "," << m.top
              << " " << lo.x << "," << lo.y << "-" << hi.x << "," << hi.y;
        }
      }
      h.ui.wheel = -1;
      h.frame();
      h.frame();
    }
  }
}

// A practice job's plan, opened as the Jobs screen opens it.
plan::PlanEditor practice_editor(std::string_view file) {
  std::optional<plan::PlanEditor> editor = screen::test::opened_sample(file).editor;
  EXPECT_TRUE(editor) << file;
  return editor ? std::move(*editor) : plan::editor_fixtures::open_editor();
}

const plan::draw::LabelItem* painted_name(const plan::draw::DrawList& items, plan::RoomRef ref) {
  for (const plan::draw::PlanDrawItem& item : items) {
    const auto* label = std::get_if<plan::draw::LabelItem>(&item);
    if (label && label->subject.code == plan::draw::subject_room_name &&
        label->subject.payload[0] == ref.group && label->subject.payload[1] == ref.room) {
      return label;
    }
  }
  return nullptr;
}

std::vector<plan::draw::LineItem> painted_leaders_of(const plan::draw::DrawList& items,
                                                     const plan::draw::LabelItem& name) {
  const geom::PlanBox box = plan::draw::box_around(name.centre, name.half_width, name.half_height);
  std::vector<plan::draw::LineItem> out;
  for (const plan::draw::PlanDrawItem& item : items) {
    if (plan::draw::leader_ends_in_box(item, box))
      out.push_back(std::get<plan::draw::LineItem>(item));
  }
  return out;
}

// A flight placed by the Stairs tool at the middle of Nguyen's upstairs
// hall ("HL"), painted: its id, or none when it was refused.
std::optional<std::string> flight_over_the_hall(PaintHarness& h) {
  const plan::Plan& plan = h.screen.editor->plan;
  const std::optional<plan::RoomRef> hall = plan::snap::room_ref_by_id(plan, "HL");
  EXPECT_TRUE(hall);
  if (!hall) return std::nullopt;
  const geom::PlanBox hall_box =
      plan::draw::points_bounds(plan.groups[hall->group].rooms[hall->room].outline);
  const std::expected<std::string, plan::RefusalCode> id = plan::edit::place_stairs_at(
      *h.screen.editor,
      {(hall_box.min_x + hall_box.max_x) / 2, (hall_box.min_y + hall_box.max_y) / 2}, 96);
  h.frame();
  h.frame();
  if (!id) return std::nullopt;
  return *id;
}

TEST(PlanPainting, ANewFlightOverTheHallKeepsALeaderToItsName) {
  // Nguyen's upstairs hall, a flight placed by the Stairs tool where the
  // hall is clicked: the flight's name fits in neither, so it goes up out
  // of the hall, and a leader runs to it from the flight, not the hall.
  PaintHarness h(practice_editor("2026-09-22_stairs-hall.json"));
  h.frame();
  const plan::Plan& plan = h.screen.editor->plan;
  const std::optional<std::string> id = flight_over_the_hall(h);
  ASSERT_TRUE(id);
  const std::optional<plan::RoomRef> flight = plan::snap::room_ref_by_id(plan, *id);
  ASSERT_TRUE(flight);
  const plan::PlanRoom& room = plan.groups[flight->group].rooms[flight->room];
  const plan::draw::DrawList& items = canvas_caches(h.screen).painted.items;
  const plan::draw::LabelItem* name = painted_name(items, *flight);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text, room.name + " \u00b7 " + room.area_text);
  const std::vector<plan::draw::LineItem> leaders = painted_leaders_of(items, *name);
  ASSERT_EQ(leaders.size(), 1u);
  EXPECT_TRUE(plan::point_on_ring_edge(room.outline, leaders[0].a));
  // Well off the flight on screen: the leader is what ties the name to it.
  const ScreenPoint a = plan_to_screen(h.screen.view, h.screen.canvas_rect, leaders[0].a);
  const ScreenPoint b = plan_to_screen(h.screen.view, h.screen.canvas_rect, leaders[0].b);
  EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 40.0f);
  // With the rooms hidden, the name and its leader go together.
  h.screen.hidden_layers |= layer_rooms;
  h.frame();
  const plan::draw::DrawList& hidden = canvas_caches(h.screen).painted.items;
  EXPECT_EQ(painted_name(hidden, *flight), nullptr);
  EXPECT_TRUE(std::ranges::none_of(hidden, [](const plan::draw::PlanDrawItem& item) {
    return plan::draw::is_room_tag_leader(item);
  }));
}

TEST(PlanPainting, ZoomedOutANameSetOffItsRoomKeepsALeaderToIt) {
  // Lopez zoomed out notch by notch: the Hall's and the Bath's names end
  // up well above them, over the rooms beyond. Every name whose box stands
  // more than 30 points off its room's box has one leader from the room's
  // edge to it.
  PaintHarness h(practice_editor("2026-06-22_whole-house.json"));
  h.frame();
  const plan::Plan& plan = h.screen.editor->plan;
  std::size_t far_names = 0;
  for (int notch = 0; notch < 7; ++notch) {
    SCOPED_TRACE(notch);
    const plan::draw::DrawList& items = canvas_caches(h.screen).painted.items;
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
      for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
        const plan::PlanRoom& room = plan.groups[g].rooms[r];
        const plan::draw::LabelItem* name = painted_name(items, {g, r});
        if (!name) continue;
        SCOPED_TRACE(name->text);
        const geom::PlanBox room_box = plan::draw::points_bounds(room.outline);
        const ScreenPoint r0 =
            plan_to_screen(h.screen.view, h.screen.canvas_rect, {room_box.min_x, room_box.min_y});
        const ScreenPoint r1 =
            plan_to_screen(h.screen.view, h.screen.canvas_rect, {room_box.max_x, room_box.max_y});
        const ScreenPoint n0 =
            plan_to_screen(h.screen.view, h.screen.canvas_rect,
                           {name->centre.x - name->half_width, name->centre.y - name->half_height});
        const ScreenPoint n1 =
            plan_to_screen(h.screen.view, h.screen.canvas_rect,
                           {name->centre.x + name->half_width, name->centre.y + name->half_height});
        const float gap = std::max({r0.x - n1.x, n0.x - r1.x, r0.y - n1.y, n0.y - r1.y});
        const std::vector<plan::draw::LineItem> leaders = painted_leaders_of(items, *name);
        if (gap <= 30) continue;
        ++far_names;
        ASSERT_EQ(leaders.size(), 1u) << gap << " points off";
        EXPECT_TRUE(plan::point_on_ring_edge(room.outline, leaders[0].a));
      }
    }
    h.ui.wheel = -1;
    h.frame();
    h.frame();
  }
  EXPECT_GE(far_names, 4u);
}

TEST(PlanPainting, ZoomedOutALeaderRunsToItsNameOverNoOtherRoom) {
  // Lopez zoomed out notch by notch: the names of the rooms below the
  // Living, Dining and Kitchen are set off them. Each goes where its
  // leader reaches it without running over another room or across another
  // label: up the wall between two of the rooms above, or round beside
  // them.
  PaintHarness h(practice_editor("2026-06-22_whole-house.json"));
  h.frame();
  std::size_t leaders = 0;
  for (int notch = 0; notch < 8; ++notch) {
    SCOPED_TRACE(notch);
    const plan::draw::DrawList& items = canvas_caches(h.screen).painted.items;
    leaders += static_cast<std::size_t>(std::ranges::count_if(
        items, [](const auto& item) { return plan::draw::is_room_tag_leader(item); }));
    EXPECT_EQ(plan::draw::test::leaders_across(h.screen.editor->plan, items),
              std::vector<std::string>{});
    h.ui.wheel = -1;
    h.frame();
    h.frame();
  }
  EXPECT_GE(leaders, 6u);
}

TEST(PlanPainting, AMeasuredNumberKeepsOffTheRoomTagLeaders) {
  // Lopez zoomed out notch by notch (the Hall's leader runs up over the
  // Living room), and Nguyen's hall with a new flight whose name goes up
  // out of it: no wall length, and with the carpet off no running number
  // nor start's "0", sits on a leader.
  for (const bool carpet : {true, false}) {
    SCOPED_TRACE(carpet ? "wall lengths" : "numbers");
    {
      PaintHarness h(practice_editor("2026-06-22_whole-house.json"));
      if (!carpet) carpet_off(h);
      h.frame();
      for (int notch = 0; notch < 8; ++notch) {
        SCOPED_TRACE(notch);
        EXPECT_EQ(plan::draw::test::numbers_on_leaders(canvas_caches(h.screen).painted.items),
                  std::vector<std::string>{});
        h.ui.wheel = -1;
        h.frame();
        h.frame();
      }
    }
    PaintHarness h(practice_editor("2026-09-22_stairs-hall.json"));
    if (!carpet) carpet_off(h);
    h.frame();
    ASSERT_TRUE(flight_over_the_hall(h));
    EXPECT_EQ(plan::draw::test::numbers_on_leaders(canvas_caches(h.screen).painted.items),
              std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace plyfold::app::canvas
