#include "app/canvas/scene/kept_painting.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "app/canvas/painters/layers.hpp"
#include "app/canvas/scene/plan_painting.hpp"
#include "canvas_harness.hpp"

namespace plyfold::app::canvas {
namespace {

// The back end's kept layers without a texture: each layer's list is kept
// to be read, and a layer shown leaves a record of where.
struct FakeLayers final : ui::KeptLayers {
  struct Slot {
    std::optional<ui::LayerPlace> held;
    ui::LayerShift shift;
    std::unique_ptr<ImDrawList> list;
    int redraws = 0;
    int shows = 0;
  };
  std::array<Slot, 2> slots;
  std::array<std::optional<ui::Color>, 2> unders;
  std::uint64_t contents = 0;
  float ppp = 1;

  bool can_keep(const ui::Rect& shown) const override {
    return ui::layer_area(shown, ppp, 8192, false).has_value();
  }
  ImDrawList* begin_layer(int slot, std::uint64_t content, float x, float y, const ui::Rect& shown,
                          std::optional<ui::Color> paper) override {
    unders.at(static_cast<std::size_t>(slot)) = paper;
    Slot& s = slots.at(static_cast<std::size_t>(slot));
    if (s.held) {
      if (auto shift = ui::kept_layer_shift(*s.held, content, x, y, shown, ppp)) {
        s.shift = *shift;
        return nullptr;
      }
    }
    const ui::Rect area = *ui::redrawn_layer_area(s.held, content, shown, ppp, 8192);
    s.held = ui::LayerPlace{content, x, y, area, ppp};
    s.shift = {};
    ++s.redraws;
    s.list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    s.list->_ResetForNewFrame();
    s.list->PushTextureID(ImGui::GetIO().Fonts->TexID);
    s.list->PushClipRect({area.left, area.top}, {area.right, area.bottom});
    return s.list.get();
  }
  ui::Rect area(int slot) const override {
    return slots.at(static_cast<std::size_t>(slot)).held->area;
  }
  void show_layer(int slot, ImDrawList&) override {
    ++slots.at(static_cast<std::size_t>(slot)).shows;
  }
  std::uint64_t fresh_content() override { return ++contents; }
};

struct KeptHarness : CanvasHarness {
  FakeLayers layers;
  KeptHarness() {
    paint = true;
    ui.ctx.kept_layers = &layers;
  }
  int redraws(int slot) const { return layers.slots.at(static_cast<std::size_t>(slot)).redraws; }
};

TEST(KeptPainting, TheLayerHoldsTheTrianglesTheCanvasPaintsStraightIn) {
  // The graph paper covers the layer's larger area, so it is hidden here.
  CanvasHarness direct;
  direct.paint = true;
  direct.screen.hidden_layers = default_hidden_layers | layer_grid;
  direct.frame();
  const ImDrawList* straight = biggest_list();
  ASSERT_NE(straight, nullptr);
  const std::vector<ImDrawVert> painted(straight->VtxBuffer.begin(), straight->VtxBuffer.end());
  const int straight_total = ImGui::GetDrawData()->TotalVtxCount;

  KeptHarness kept;
  kept.screen.hidden_layers = default_hidden_layers | layer_grid;
  // A new picture is painted straight in; kept from the frame it held.
  kept.frame();
  ASSERT_EQ(kept.redraws(0), 0);
  EXPECT_EQ(ImGui::GetDrawData()->TotalVtxCount, straight_total);
  kept.frame();
  ASSERT_EQ(kept.redraws(0), 1);
  EXPECT_EQ(kept.layers.slots[0].shows, 1);
  const ImDrawList& layer = *kept.layers.slots[0].list;
  ASSERT_GT(layer.VtxBuffer.Size, 1000);
  // The frame's own lists lost exactly the layer's vertices.
  EXPECT_EQ(ImGui::GetDrawData()->TotalVtxCount + layer.VtxBuffer.Size, straight_total);
  // And they are the same vertices, in the same order, at the same points.
  std::size_t at = 0;
  while (at < painted.size() && painted[at].col != layer.VtxBuffer[0].col) ++at;
  bool found = false;
  for (; at + static_cast<std::size_t>(layer.VtxBuffer.Size) <= painted.size() && !found; ++at) {
    found = true;
    for (int i = 0; i < layer.VtxBuffer.Size && found; ++i) {
      const ImDrawVert& a = painted[at + static_cast<std::size_t>(i)];
      const ImDrawVert& b = layer.VtxBuffer[i];
      found = a.col == b.col && a.uv.x == b.uv.x && a.uv.y == b.uv.y &&
              std::fabs(a.pos.x - b.pos.x) < 1e-3f && std::fabs(a.pos.y - b.pos.y) < 1e-3f;
    }
  }
  EXPECT_TRUE(found);
}

TEST(KeptPainting, APanMovesTheKeptPictureAndAZoomOrAnEditDrawsItAgain) {
  KeptHarness h;
  h.frame();
  h.frame();
  h.frame();
  EXPECT_EQ(h.redraws(0), 1);
  EXPECT_EQ(h.layers.slots[0].shows, 2);
  // The pointer wandering over the plan keeps it.
  for (int i = 0; i < 30; ++i) {
    h.ui.move_to(500.0f + 7.0f * static_cast<float>(i), 300.0f + 3.0f * static_cast<float>(i));
    h.frame();
  }
  EXPECT_EQ(h.redraws(0), 1);
  // A middle-button pan: its first pixel leaves the picture, drawn just
  // over the canvas, so it is drawn again with margins; the next 59 points
  // move that picture.
  h.ui.move_to(600, 400);
  h.frame();
  h.ui.mouse_down[2] = true;
  for (int i = 1; i <= 60; ++i) {
    h.ui.move_to(600.0f + static_cast<float>(i), 400);
    h.frame();
  }
  h.ui.mouse_down[2] = false;
  h.frame();
  EXPECT_EQ(h.redraws(0), 2);
  EXPECT_EQ(h.layers.slots[0].shift, (ui::LayerShift{59, 0}));
  // A pan past the area's margin (half the canvas) draws it again.
  h.ui.mouse_down[2] = true;
  for (int i = 1; i <= 14; ++i) {
    h.ui.move_to(660.0f + 50.0f * static_cast<float>(i), 400);
    h.frame();
  }
  h.ui.mouse_down[2] = false;
  h.frame();
  EXPECT_EQ(h.redraws(0), 3);
  // A wheel notch after a rest draws the new picture into the layer at
  // once, and the frame after only shows it; an edit likewise. Neither
  // draws margins.
  h.ui.move_to(600, 400);
  h.ui.wheel = 1;
  h.frame();
  EXPECT_EQ(h.redraws(0), 4);
  EXPECT_LT(biggest_list()->VtxBuffer.Size, 1000);
  h.frame();
  EXPECT_EQ(h.redraws(0), 4);
  const ui::Rect canvas = h.layers.slots[0].held->area;
  ++h.screen.editor->change_count;
  h.frame();
  h.frame();
  EXPECT_EQ(h.redraws(0), 5);
  // Notches in a row: the second and third are painted straight in, and
  // the frame the picture holds keeps it.
  for (int i = 0; i < 3; ++i) {
    h.ui.wheel = 1;
    h.frame();
  }
  EXPECT_EQ(h.redraws(0), 6);
  EXPECT_GT(biggest_list()->VtxBuffer.Size, 1000);
  h.frame();
  EXPECT_EQ(h.redraws(0), 7);
  h.frame();
  EXPECT_EQ(h.redraws(0), 7);
  EXPECT_EQ(h.layers.slots[0].held->area, canvas);
  EXPECT_LT(canvas.width(), 1300.0f);
  EXPECT_EQ(h.redraws(1), 0);
}

TEST(KeptPainting, APickedRoomSplitsThePlanUnderAndOverItsLightAndHoveringKeepsBoth) {
  KeptHarness h;
  h.frame();
  h.frame();
  const plan::Plan& plan = h.screen.editor->plan;
  h.screen.picked_rooms.ids = {plan.groups[0].rooms[0].id};
  h.frame();
  h.frame();
  EXPECT_EQ(h.redraws(0), 2);
  EXPECT_EQ(h.redraws(1), 1);
  // The lower layer is drawn over the opaque paper and copied as it is;
  // the upper one keeps its transparency to go over the light.
  ASSERT_TRUE(h.layers.unders[0].has_value());
  EXPECT_EQ(h.layers.unders[0]->a, 255);
  EXPECT_FALSE(h.layers.unders[1].has_value());
  // The pointer over the picked room and off it again lights it and not:
  // only the light is painted anew.
  int lit = 0;
  int frames = 0;
  for (int y = 60; y < 820; y += 40) {
    for (int x = 60; x < 1240; x += 80) {
      h.ui.move_to(static_cast<float>(x), static_cast<float>(y));
      h.frame();
      ++frames;
      if (h.screen.hovered_picked_room) ++lit;
    }
  }
  EXPECT_GT(lit, 0);
  EXPECT_LT(lit, frames);
  EXPECT_EQ(h.redraws(0), 2);
  EXPECT_EQ(h.redraws(1), 1);
  // Shown from the frame the room was picked in, the first change after a rest.
  EXPECT_EQ(h.layers.slots[1].shows, frames + 2);
}

TEST(KeptPainting, ACanvasTooLargeToKeepIsPaintedStraightIn) {
  KeptHarness h;
  h.layers.ppp = 100;  // 1200 points at 100 pixels each pass any texture
  h.frame();
  EXPECT_EQ(h.redraws(0), 0);
  EXPECT_EQ(h.layers.slots[0].shows, 0);
  EXPECT_GT(biggest_list()->VtxBuffer.Size, 1000);
}

}  // namespace
}  // namespace plyfold::app::canvas
