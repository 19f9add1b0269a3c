#include "app/canvas/plan_painting.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>

#include "app/ui/contrast.hpp"
#include "canvas_harness.hpp"
#include "plan/draw/box_meets.hpp"
#include "plan/draw/handles.hpp"
#include "plan/draw/mark_layout.hpp"
#include "recording_painter.hpp"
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

  PlanPaintInput input(Layers hidden) {
    return {.plan = plan,
            .change_count = 7,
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
  void paint(Layers hidden) {
    painter.shapes.clear();
    const CanvasPainter canvas{view, painter, ui.theme(), ui.colors(), {0, 0, 400, 300}};
    paint_plan_on_canvas(canvas, caches, input(hidden));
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

// The draw lists of the last frame's data, the biggest first.
const ImDrawList* biggest_list() {
  const ImDrawData* data = ImGui::GetDrawData();
  const ImDrawList* biggest = nullptr;
  for (int i = 0; data && i < data->CmdListsCount; ++i) {
    if (!biggest || data->CmdLists[i]->VtxBuffer.Size > biggest->VtxBuffer.Size) {
      biggest = data->CmdLists[i];
    }
  }
  return biggest;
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
  const ImDrawList* list = biggest_list();
  ASSERT_NE(list, nullptr);
  EXPECT_GT(list->VtxBuffer.Size, 10'000);
  vertex_offset_rises(*list);
  EXPECT_EQ(h.rebuilds(), 1u);
}

}  // namespace
}  // namespace plyfold::app::canvas
